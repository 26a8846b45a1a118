#include "device/ManipulaDadosVexo.h"

#include <algorithm>

#include "device/DecodificaBloco.h"
#include "device/LayoutBloco.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "platform/Cp1252.h"

namespace {

constexpr std::uint8_t kCmdNome = '*';
constexpr std::uint8_t kCmdNomeSlot = '+';
constexpr std::uint8_t kCmdCabecalho = ',';
constexpr std::uint8_t kCmdBlocoUnico = codec::kCmdBlocoUnico;
constexpr std::uint8_t kCmdBloco = codec::kCmdBloco;
constexpr std::uint8_t kCmdApaga = '}';
constexpr std::size_t kTamanhoApaga = 8;
constexpr std::uint8_t kApagado = 0xFF;

const char* const kFalhaComunicacao = "Não foi possível comunicar com a Nexilo.";
const char* const kNomeLongo = "Nome da Nexilo deve ter no máximo 50 caracteres.";

// A text field of the device: empty when erased (its leading bytes, all but
// the last two, are 0xFF), otherwise up to its first zero byte; a text that
// only starts with 0xFF ("ÿ") is a text.
QString TextoDispositivo(const std::uint8_t* campo, std::size_t tamanho) {
  const std::size_t apagados = tamanho - 2;
  if (std::all_of(campo, campo + apagados, [](std::uint8_t b) { return b == kApagado; })) return {};
  const auto fim = std::find(campo, campo + tamanho, 0);
  return platform::fromCp1252(
      QByteArrayView(reinterpret_cast<const char*>(campo), static_cast<qsizetype>(fim - campo)));
}

// A text as the device keeps it: Windows-1252 bytes, at most `length` of them.
QByteArray BytesDispositivo(const QString& texto, int length) {
  QByteArray bytes = platform::toCp1252(texto);
  bytes.truncate(std::max(length, 0));
  return bytes;
}

// The command bytes and the text's bytes, cut to the field and padded with zeros.
std::vector<std::uint8_t> ComandoTexto(std::vector<std::uint8_t> inicio, const QByteArray& bytes,
                                       std::size_t campo) {
  const std::size_t n = std::min(static_cast<std::size_t>(bytes.size()), campo);
  const std::size_t tamanho = inicio.size() + campo;
  inicio.insert(inicio.end(), bytes.begin(), bytes.begin() + static_cast<qsizetype>(n));
  inicio.resize(tamanho, 0);
  return inicio;
}

// The header a reply carries, by its length byte: 9 bytes, or 10 with the
// extended length.
std::size_t TamanhoCabecalho(const BlocoTransferencia& resposta, int bytes) {
  const bool estendido = bytes > static_cast<int>(CabecalhoSlot::Comprimento) &&
                         resposta[CabecalhoSlot::Comprimento] == CabecalhoSlot::kComprimentoEstendido;
  return estendido ? CabecalhoSlot::kTamanho : CabecalhoSlot::kTamanho - 1;
}

// The header behind its marker, or erased memory, which an erased slot's
// header reads as; false leaves the header cleared.
bool CabecalhoDaResposta(const BlocoTransferencia& resposta, int bytes, CabecalhoSlot& cabecalho) {
  const bool apagado = bytes >= static_cast<int>(CabecalhoSlot::kTamanho) &&
                       std::all_of(resposta.data(), resposta.data() + CabecalhoSlot::kTamanho,
                                   [](std::uint8_t b) { return b == kApagado; });
  cabecalho.Limpa();
  return (resposta[0] == CabecalhoSlot::kMarcador || apagado) &&
         cabecalho.LeFio(resposta.data(), static_cast<std::size_t>(bytes));
}

std::vector<std::uint8_t> PedidoBloco(std::uint8_t slot, int bloco) {
  if (bloco == ManipulaDadosVexo::kBlocoUnico) return {kCmdBlocoUnico, slot};
  return {kCmdBloco, static_cast<std::uint8_t>(bloco), slot};
}

}  // namespace

bool MostraFalhaComunicacao() {
  TdmGlobal::Mensagem(kFalhaComunicacao, QString(), platform::MessageKind::Error);
  return false;
}

ManipulaDadosVexo::ManipulaDadosVexo() : usb(std::make_unique<TComUSB>()) {}

ManipulaDadosVexo::~ManipulaDadosVexo() = default;

TGrupo* ManipulaDadosVexo::GetGrupo() const {
  return grupos && !grupos->empty() ? grupos->front() : nullptr;
}

int ManipulaDadosVexo::TamanhoNomeSlot() const {
  return Firmware44() ? 200 : 50;
}

// The parameter query's reply comes after every reply the device owed
// before it: the library took it alone, so nothing older is still to come
// but the replies to its own asks, which are the reply taken.
bool ManipulaDadosVexo::Conecta() {
  usb->SetActive(false);
  usb->SetDeviceId(kIdDispositivo);
  usb->SetActive(true);
  if (usb->Handle() == -1) return false;
  respostas = Respostas::Desconhecidas;  // another device may answer now
  int devidasParametros = 0;
  parametros.clear();
  const std::int32_t v = usb->GetParams(&devidasParametros, &parametros);
  if (v == -1) return Falha();
  Limpo(devidasParametros);
  versaoMaior = (v >> 8) & 0xFF;
  versaoMenor = v & 0xFF;
  return true;
}

void ManipulaDadosVexo::Limpo(int devidasParametros) {
  devidas.clear();
  sobra.clear();
  incerto = false;
  const std::size_t tamanho = parametros.size();
  const MedidaResposta propria = [tamanho](const BlocoTransferencia&, int) { return tamanho; };
  for (int i = 0; i < devidasParametros; ++i) devidas.push_back({{}, propria, {}, parametros});
}

// A reply owed that did not come may come later, and nothing tells it from
// the next: the parameter query, whose reply the device sends after it, is
// asked until it comes alone, as known from the connect.
bool ManipulaDadosVexo::Ressincroniza() {
  int devidasParametros = 0;
  std::vector<std::uint8_t> resposta;
  if (usb->GetParams(&devidasParametros, &resposta) == -1 || resposta != parametros) return false;
  Limpo(devidasParametros);
  return true;
}

// Bytes still waiting are dropped before a command, unless the device owes
// them: those are told from the next reply by counting.
bool ManipulaDadosVexo::Envia(const std::vector<std::uint8_t>& dados, bool limpa) {
  if (!incerto) AguardaDevidas(dados);
  if (incerto && !Ressincroniza()) return false;
  if (limpa && devidas.empty()) {
    usb->Flush();
    sobra.clear();
  }
  const auto n = static_cast<std::int32_t>(dados.size());
  return usb->Write(dados.data(), n, 1) == n;
}

int ManipulaDadosVexo::Consulta(const std::vector<std::uint8_t>& comando, BlocoTransferencia& destino,
                                const MedidaResposta& propria, const AceitaResposta& aceita) {
  for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
    if (!Envia(comando)) return -1;
    devidas.push_back({comando, propria, {}, {}});
    buffer.Limpa();
    destino.Limpa();
    const int bytes = LeResposta(comando, destino, aceita);
    if (bytes >= 0) return bytes;
  }
  return -1;
}

int ManipulaDadosVexo::Consulta(const std::vector<std::uint8_t>& comando, std::size_t propria) {
  return Consulta(comando, buffer, [propria](const BlocoTransferencia&, int) { return propria; });
}

// The replies ahead of the last try's are waited for beyond the quiet time:
// the device sends nothing of that try's before them.
int ManipulaDadosVexo::LeResposta(const std::vector<std::uint8_t>& comando, BlocoTransferencia& destino,
                                  const AceitaResposta& aceita) {
  while (!devidas.empty()) {
    Devida& devida = devidas.front();
    const Chegada chegada = LeDevida(devida, devidas.size() == 1 ? 0 : kEsperaDevidaMs);
    if (chegada == Chegada::Falhou) return -1;
    if (chegada == Chegada::Divergente) {
      devidas.pop_front();
      continue;
    }
    const bool minha = devida.comando == comando;
    const std::size_t n = std::min(devida.recebidos.size(), destino.bytes.size());
    if (minha) std::copy_n(devida.recebidos.begin(), n, destino.bytes.begin());
    const int bytes = static_cast<int>(n);
    if (chegada == Chegada::Incompleta) {
      // Taken as it came only where the command takes part of a reply; the rest is still owed.
      return minha && aceita && bytes > 0 && aceita(destino, bytes, false) ? bytes : -1;
    }
    const std::vector<std::uint8_t> recebidos = std::move(devida.recebidos);
    devidas.pop_front();
    if (!minha || (aceita && !aceita(destino, bytes, true))) {
      destino.Limpa();
      continue;
    }
    Tomada(comando, recebidos);
    return bytes;
  }
  return -1;
}

void ManipulaDadosVexo::Tomada(const std::vector<std::uint8_t>& comando,
                               const std::vector<std::uint8_t>& bytes) {
  for (Devida& d : devidas) {
    if (d.comando != comando || !d.esperada.empty()) continue;
    if (std::equal(d.recebidos.begin(), d.recebidos.end(), bytes.begin(), bytes.end()) ||
        (d.recebidos.size() <= bytes.size() &&
         std::equal(d.recebidos.begin(), d.recebidos.end(), bytes.begin())))
      d.esperada = bytes;
  }
}

void ManipulaDadosVexo::AguardaDevidas(const std::vector<std::uint8_t>& comando) {
  while (!devidas.empty() && devidas.front().esperada.empty() && devidas.front().comando != comando) {
    const Chegada chegada = LeDevida(devidas.front(), kEsperaDevidaMs);
    if (chegada == Chegada::Falhou) return;
    // Those after it come after it: none is waited for once one did not come.
    incerto = chegada == Chegada::Incompleta;
    if (incerto) return;
    devidas.pop_front();
  }
}

std::size_t ManipulaDadosVexo::Faltam(const Devida& devida) const {
  const std::size_t tem = devida.recebidos.size();
  std::size_t total = BlocoTransferencia::kTamanho;
  if (!devida.esperada.empty()) {
    total = devida.esperada.size();
  } else if (respostas == Respostas::Proprias) {
    BlocoTransferencia lido;
    std::copy_n(devida.recebidos.begin(), std::min(tem, lido.bytes.size()), lido.bytes.begin());
    total = std::max<std::size_t>(devida.propria(lido, static_cast<int>(tem)), 1);
  }
  return total > tem ? total - tem : 0;
}

// Reads until the reply is whole or the device has been quiet for the read's
// time and `esperaExtraMs`. Before the device's way of answering is known,
// a reply is whole at 512 bytes, or at its own length where the device then
// stays quiet; the first whole reply tells it.
ManipulaDadosVexo::Chegada ManipulaDadosVexo::LeDevida(Devida& devida, int esperaExtraMs) {
  for (std::size_t faltam = Faltam(devida); faltam > 0; faltam = Faltam(devida)) {
    const std::size_t antes = devida.recebidos.size();
    devida.recebidos.resize(antes + faltam);
    std::size_t vieram = 0;
    const bool lido = LeBytes(devida.recebidos.data() + antes, faltam, vieram, esperaExtraMs);
    devida.recebidos.resize(antes + vieram);
    if (!lido) {
      devidas.clear();
      sobra.clear();
      return Chegada::Falhou;
    }
    if ((devida.parada || !devida.esperada.empty()) && !Continua(devida, antes)) {
      const auto novos = devida.recebidos.begin() + static_cast<std::ptrdiff_t>(antes);
      sobra.insert(sobra.begin(), novos, devida.recebidos.end());
      devida.recebidos.erase(novos, devida.recebidos.end());
      return Chegada::Divergente;
    }
    devida.parada = vieram < faltam;
    if (devida.parada) break;
  }
  const std::size_t tem = devida.recebidos.size();
  if (Faltam(devida) == 0) {
    return respostas == Respostas::Desconhecidas && devida.esperada.empty() ? Aprende(Respostas::Blocos)
                                                                            : Chegada::Inteira;
  }
  if (respostas != Respostas::Desconhecidas || !devida.esperada.empty() || tem == 0)
    return Chegada::Incompleta;
  // A block goes on with erased memory behind the reply; other bytes are the next reply's.
  BlocoTransferencia lido;
  std::copy_n(devida.recebidos.begin(), std::min(tem, lido.bytes.size()), lido.bytes.begin());
  const std::size_t propria = devida.propria(lido, static_cast<int>(tem));
  const auto fim = devida.recebidos.begin() + static_cast<std::ptrdiff_t>(std::min(propria, tem));
  if (propria > tem || std::all_of(fim, devida.recebidos.end(), [](std::uint8_t b) { return b == kApagado; }))
    return propria == tem ? Aprende(Respostas::Proprias) : Chegada::Incompleta;
  sobra.insert(sobra.begin(), fim, devida.recebidos.end());
  devida.recebidos.erase(fim, devida.recebidos.end());
  return Aprende(Respostas::Proprias);
}

ManipulaDadosVexo::Chegada ManipulaDadosVexo::Aprende(Respostas comoResponde) {
  respostas = comoResponde;
  return Chegada::Inteira;
}

// Whether the bytes from `antes` on, after the device went quiet inside the
// reply, go on it: they are its known bytes, or, for a reply known only in
// part, they do not start it over (a reply cut short, the next one coming
// whole). A start of one byte repeated cannot tell the two apart, and is
// taken to go on.
bool ManipulaDadosVexo::Continua(const Devida& devida, std::size_t antes) {
  const auto& r = devida.recebidos;
  const auto novos = r.begin() + static_cast<std::ptrdiff_t>(antes);
  if (!devida.esperada.empty())
    return std::equal(novos, r.end(), devida.esperada.begin() + static_cast<std::ptrdiff_t>(antes));
  const auto n = static_cast<std::ptrdiff_t>(std::min(antes, r.size() - antes));
  const bool repetido = std::all_of(r.begin(), novos, [&](std::uint8_t b) { return b == r.front(); });
  return n < 2 || repetido || !std::equal(novos, novos + n, r.begin());
}

// What an earlier read left over comes first; false when the transport failed.
bool ManipulaDadosVexo::LeBytes(std::uint8_t* destino, std::size_t length, std::size_t& count,
                                int esperaExtraMs) {
  count = std::min(length, sobra.size());
  std::copy_n(sobra.begin(), count, destino);
  sobra.erase(sobra.begin(), sobra.begin() + static_cast<std::ptrdiff_t>(count));
  if (count == length) return true;
  std::int32_t vieram = 0;
  usb->ReadWaiting(static_cast<std::int16_t>(length - count), destino + count, &vieram, esperaExtraMs);
  if (usb->Falhou() || usb->Encerrado()) return false;
  count += static_cast<std::size_t>(std::max(vieram, 0));
  return true;
}

// Any byte of the header's reply says that the device answers.
bool ManipulaDadosVexo::VerificaComunicacao() {
  BlocoTransferencia resposta;
  const auto algum = [](const BlocoTransferencia&, int bytes, bool) { return bytes > 0; };
  return Consulta({kCmdCabecalho}, resposta, TamanhoCabecalho, algum) > 0 || Falha();
}

// Only where the name starts is known of its reply: the bytes ahead of the
// name are not looked at.
bool ManipulaDadosVexo::LeNome(QString& nome) {
  nome.clear();
  if (Consulta({kCmdNome}, 1 + kTamanhoNome) < 0) return Falha();
  nome = TextoDispositivo(buffer.data() + 1, kTamanhoNome);
  return true;
}

bool ManipulaDadosVexo::GravaNome(const QString& texto, int length) {
  const QByteArray bytes = BytesDispositivo(texto, length);
  if (bytes.size() > kMaximoNome) throw ErroDispositivo(kNomeLongo);
  return Envia(ComandoTexto({kCmdNome}, bytes, kMaximoNome)) || Falha();
}

bool ManipulaDadosVexo::LeNomeReceita(std::uint8_t slot, QString& nome) {
  nome.clear();
  const int tamanho = TamanhoNomeSlot();
  if (Consulta({kCmdNomeSlot, slot}, static_cast<std::size_t>(2 + tamanho)) < 0) return Falha();
  nome = TextoDispositivo(buffer.data() + 2, static_cast<std::size_t>(tamanho));
  return true;
}

bool ManipulaDadosVexo::GravaNomeReceita(const QString& texto, int length, std::uint8_t slot) {
  const auto campo = static_cast<std::size_t>(TamanhoNomeSlot());
  return Envia(ComandoTexto({kCmdNomeSlot, slot}, BytesDispositivo(texto, length), campo)) || Falha();
}

// The header must come whole: 9 bytes, or 10 when byte 3 announces the
// extended length, behind its marker. An erased slot's header reads as
// erased memory and is taken as it is.
bool ManipulaDadosVexo::LeCabecalho(CabecalhoSlot& cabecalho) {
  const auto doSlot = [&cabecalho](const BlocoTransferencia& resposta, int bytes, bool inteira) {
    return inteira && CabecalhoDaResposta(resposta, bytes, cabecalho);
  };
  if (Consulta({kCmdCabecalho}, buffer, TamanhoCabecalho, doSlot) >= 0) return true;
  cabecalho.Limpa();
  return Falha();
}

bool ManipulaDadosVexo::SolicitaBloco(std::uint8_t slot, int bloco) {
  return Envia(PedidoBloco(slot, bloco));
}

int ManipulaDadosVexo::RecebeBloco(const CabecalhoSlot& cabecalho, std::uint8_t slot, int i) {
  const int modelo = cabecalho[CabecalhoSlot::Modelo];
  const auto declarado = [modelo](const BlocoTransferencia& bloco, int) {
    return codec::TamanhoDeclarado(bloco, modelo);
  };
  const auto pedido = [&cabecalho, i](const BlocoTransferencia& bloco, int bytes, bool inteira) {
    return inteira && codec::BlocoInteiro(bloco, cabecalho, i, bytes);
  };
  return Consulta(PedidoBloco(slot, cabecalho.VariosBlocos() ? i : kBlocoUnico), buffer, declarado, pedido);
}

bool ManipulaDadosVexo::RecebeBlocos(const CabecalhoSlot& cabecalho, std::uint8_t slot,
                                     const Decodificador& decodifica) {
  const CabecalhoSlot pedido = cabecalho;  // the decoder may change the caller's header
  const int blocos = pedido.QuantidadeBlocos();
  for (int i = 0; i < blocos; ++i) {
    const int bytes = RecebeBloco(pedido, slot, i);
    if (bytes < 0) return Falha();
    if (!decodifica(buffer, i, bytes)) return false;
  }
  return true;
}

bool ManipulaDadosVexo::RecebeReceita(CabecalhoSlot& cabecalho, ImagemReceita& imagem, std::uint8_t slot) {
  if (!codec::LayoutDoModelo(cabecalho[CabecalhoSlot::Modelo])) return false;
  return RecebeBlocos(cabecalho, slot, [&](const BlocoTransferencia&, int indice, int bytes) {
    return DecodificaBloco(cabecalho, imagem, bytes, indice);
  });
}

bool ManipulaDadosVexo::DecodificaBloco(CabecalhoSlot& cabecalho, ImagemReceita& imagem, int byteCount,
                                        int blockIndex) {
  return codec::DecodificaBloco(buffer, cabecalho, imagem, byteCount, blockIndex);
}

int ManipulaDadosVexo::QuantidadeSlots() const {
  return versaoMaior == 3 && versaoMenor == 1 ? 1 : 9;
}

bool ManipulaDadosVexo::ListaSlots(int quantidade, std::vector<SlotLido>& lidos) {
  const AvisoUnico umAviso(*this);
  lidos.assign(static_cast<std::size_t>(std::max(quantidade, 0)), SlotLido{});
  return LeAtePrimeiraFalha(lidos);
}

bool ManipulaDadosVexo::LeAtePrimeiraFalha(std::vector<SlotLido>& lidos) {
  for (std::size_t i = 0; i < lidos.size(); ++i) {
    if (!LeSlot(static_cast<std::uint8_t>(i), lidos[i])) return false;
  }
  return true;
}

bool ManipulaDadosVexo::LeSlot(std::uint8_t slot, SlotLido& lido) {
  lido.lido = LeNomeReceita(slot, lido.nome) && (lido.nome.isEmpty() || LeCabecalho(lido.cabecalho));
  return lido.lido;
}

ManipulaDadosVexo::AvisoUnico::AvisoUnico(ManipulaDadosVexo& vexo) : vexo_(vexo) {
  if (vexo_.avisosUnicos++ == 0) vexo_.falhaAvisada = false;
}

ManipulaDadosVexo::AvisoUnico::~AvisoUnico() {
  if (--vexo_.avisosUnicos == 0 && vexo_.falhaAvisada && !vexo_.usb->Encerrado()) MostraFalhaComunicacao();
}

// Nothing is shown once the program ends: its window is gone.
bool ManipulaDadosVexo::Falha() {
  if (usb->Encerrado()) return false;
  if (avisosUnicos > 0) {
    falhaAvisada = true;
    return false;
  }
  return MostraFalhaComunicacao();
}

bool ManipulaDadosVexo::Apaga(std::uint8_t alvo) {
  buffer.Limpa();
  buffer[0] = kCmdApaga;
  buffer[1] = alvo;
  return Envia({buffer.bytes.begin(), buffer.bytes.begin() + kTamanhoApaga}) || Falha();
}

bool ManipulaDadosVexo::ApagaMemoria() {
  return Apaga(kApagaTudo);
}

bool ManipulaDadosVexo::ApagaSlot(std::uint8_t slot) {
  return Apaga(slot);
}
