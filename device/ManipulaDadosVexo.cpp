#include "device/ManipulaDadosVexo.h"

#include <algorithm>

#include "device/DecodificaBloco.h"
#include "device/LayoutBloco.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "platform/Cp1252.h"

namespace {

constexpr std::uint8_t kCmdNome = FluxoRespostas::kCmdNome;
constexpr std::uint8_t kCmdNomeSlot = FluxoRespostas::kCmdNomeSlot;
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

ManipulaDadosVexo::ManipulaDadosVexo() : usb(std::make_unique<TComUSB>()), fluxo(*usb) {}

ManipulaDadosVexo::~ManipulaDadosVexo() = default;

TGrupo* ManipulaDadosVexo::GetGrupo() const {
  return grupos && !grupos->empty() ? grupos->front() : nullptr;
}

int ManipulaDadosVexo::TamanhoNomeSlot() const {
  return Firmware44() ? 200 : 50;
}

// The reply stream learns the device anew; whether it is in step is not the
// connect's to say.
bool ManipulaDadosVexo::Conecta() {
  usb->SetActive(false);
  usb->SetDeviceId(kIdDispositivo);
  usb->SetActive(true);
  if (usb->Handle() == -1) return false;
  int copiasParametros = 0;
  std::vector<std::uint8_t> parametros;
  const std::int32_t v = usb->GetParams(&copiasParametros, &parametros);
  if (v == -1) return Falha();
  versaoMaior = (v >> 8) & 0xFF;
  versaoMenor = v & 0xFF;
  const FluxoRespostas::Memoria memoria{QuantidadeSlots(), static_cast<std::size_t>(TamanhoNomeSlot()),
                                        static_cast<std::size_t>(kTamanhoNome)};
  fluxo.Conectado(std::move(parametros), copiasParametros, memoria);
  return true;
}

bool ManipulaDadosVexo::Envia(const std::vector<std::uint8_t>& dados, bool limpa) {
  return fluxo.Envia(dados, limpa);
}

int ManipulaDadosVexo::Consulta(const FluxoRespostas::Pedido& pedido, BlocoTransferencia& destino) {
  buffer.Limpa();
  return fluxo.Consulta(pedido, destino);
}

int ManipulaDadosVexo::Consulta(const std::vector<std::uint8_t>& comando, std::size_t propria,
                                std::size_t repetidos) {
  const auto medida = [propria](const BlocoTransferencia&, int) { return propria; };
  return Consulta({comando, medida, {}, repetidos}, buffer);
}

// Any byte of the header's reply says that the device answers.
bool ManipulaDadosVexo::VerificaComunicacao() {
  BlocoTransferencia resposta;
  const auto algum = [](const BlocoTransferencia&, int bytes, bool) { return bytes > 0; };
  return Consulta({{kCmdCabecalho}, TamanhoCabecalho, algum}, resposta) > 0 || Falha();
}

// Where the name starts is known of its reply; the bytes ahead of it repeat
// the command on a device that repeats its commands.
bool ManipulaDadosVexo::LeNome(QString& nome) {
  nome.clear();
  if (Consulta({kCmdNome}, 1 + kTamanhoNome, 1) < 0) return Falha();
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
  if (Consulta({kCmdNomeSlot, slot}, static_cast<std::size_t>(2 + tamanho), 2) < 0) return Falha();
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
  if (Consulta({{kCmdCabecalho}, TamanhoCabecalho, doSlot}, buffer) >= 0) return true;
  cabecalho.Limpa();
  return Falha();
}

int ManipulaDadosVexo::RecebeBloco(const CabecalhoSlot& cabecalho, std::uint8_t slot, int i) {
  const int modelo = cabecalho[CabecalhoSlot::Modelo];
  const auto declarado = [modelo](const BlocoTransferencia& bloco, int) {
    return codec::TamanhoDeclarado(bloco, modelo);
  };
  const auto pedido = [&cabecalho, i](const BlocoTransferencia& bloco, int bytes, bool inteira) {
    return inteira && codec::BlocoInteiro(bloco, cabecalho, i, bytes);
  };
  return Consulta({PedidoBloco(slot, cabecalho.VariosBlocos() ? i : kBlocoUnico), declarado, pedido}, buffer);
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
