#include "device/ManipulaDadosVexo.h"

#include <algorithm>

#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "platform/Cp1252.h"

namespace {

constexpr std::uint8_t kCmdNome = '*';
constexpr std::uint8_t kCmdNomeSlot = '+';
constexpr std::uint8_t kCmdCabecalho = ',';
constexpr std::uint8_t kCmdBlocoUnico = '<';
constexpr std::uint8_t kCmdBloco = 'L';
constexpr std::uint8_t kCmdApaga = '}';
constexpr std::size_t kTamanhoApaga = 8;
constexpr std::int16_t kRespostaVerificacao = 10;
constexpr std::uint8_t kApagado = 0xFF;

const char* const kFalhaComunicacao = "Não foi possível comunicar com a Nexilo.";
const char* const kNomeLongo = "Nome da Nexilo deve ter no máximo 50 caracteres.";

// A text field of the device: empty when erased (its leading bytes, all but
// the last two, are 0xFF), otherwise up to its first zero byte.
QString TextoDispositivo(const std::uint8_t* campo, std::size_t tamanho) {
  const std::size_t apagados = tamanho - 2;
  if (std::all_of(campo, campo + apagados, [](std::uint8_t b) { return b == kApagado; })) return {};
  const auto fim = std::find(campo, campo + tamanho, 0);
  return platform::fromCp1252(
      QByteArrayView(reinterpret_cast<const char*>(campo), static_cast<qsizetype>(fim - campo)));
}

// The command byte and the text's bytes, cut to the field and padded with zeros.
std::vector<std::uint8_t> ComandoTexto(std::vector<std::uint8_t> inicio, const QString& texto, int length,
                                       std::size_t campo) {
  const QByteArray bytes = platform::toCp1252(QStringView(texto).left(std::max(length, 0)));
  const std::size_t n = std::min(static_cast<std::size_t>(bytes.size()), campo);
  const std::size_t tamanho = inicio.size() + campo;
  inicio.insert(inicio.end(), bytes.begin(), bytes.begin() + static_cast<qsizetype>(n));
  inicio.resize(tamanho, 0);
  return inicio;
}

}  // namespace

bool MostraFalhaComunicacao() {
  if (dmGlobal && dmGlobal->SkinMsg)
    dmGlobal->SkinMsg->MsgBox(kFalhaComunicacao, QString(), platform::MessageKind::Error, platform::Ok);
  else
    platform::showMessage(platform::MessageKind::Error, QString(), kFalhaComunicacao, platform::Ok);
  return false;
}

ManipulaDadosVexo::ManipulaDadosVexo() : usb(std::make_unique<TComUSB>()) {}

ManipulaDadosVexo::~ManipulaDadosVexo() = default;

TGrupo* ManipulaDadosVexo::GetGrupo() const {
  return grupos && !grupos->empty() ? grupos->front() : nullptr;
}

bool ManipulaDadosVexo::Firmware44() const {
  return versaoMaior > 4 || (versaoMaior == 4 && versaoMenor >= 4);
}

int ManipulaDadosVexo::TamanhoNomeSlot() const {
  return Firmware44() ? 200 : 50;
}

bool ManipulaDadosVexo::Conecta() {
  usb->SetActive(false);
  usb->SetDeviceId(kIdDispositivo);
  usb->SetActive(true);
  if (usb->Handle() == -1) return false;
  const std::int32_t v = usb->GetParams();
  if (v == -1) return MostraFalhaComunicacao();
  versaoMaior = (v >> 8) & 0xFF;
  versaoMenor = v & 0xFF;
  return true;
}

bool ManipulaDadosVexo::Envia(const std::vector<std::uint8_t>& dados, bool limpa) {
  if (limpa) usb->Flush();
  const auto n = static_cast<std::int32_t>(dados.size());
  return usb->Write(dados.data(), n, 1) == n;
}

int ManipulaDadosVexo::Pergunta(const std::vector<std::uint8_t>& comando) {
  if (!Envia(comando)) return -1;
  buffer.Limpa();
  std::int32_t bytes = 0;
  usb->Read(kEnderecoBus, static_cast<std::int16_t>(BlocoTransferencia::kTamanho), buffer.data(), &bytes);
  return bytes;
}

bool ManipulaDadosVexo::VerificaComunicacao() {
  if (!Envia({kCmdCabecalho})) return MostraFalhaComunicacao();
  buffer.Limpa();
  std::uint8_t resposta[kRespostaVerificacao] = {};
  std::int32_t bytes = 0;
  usb->Read(kEnderecoBus, kRespostaVerificacao, resposta, &bytes);
  return bytes > 0 || MostraFalhaComunicacao();
}

bool ManipulaDadosVexo::LeNome(QString& nome) {
  nome.clear();
  if (Pergunta({kCmdNome}) != 1 + kTamanhoNome || buffer[0] != kCmdNome) return MostraFalhaComunicacao();
  nome = TextoDispositivo(buffer.data() + 1, kTamanhoNome);
  return true;
}

bool ManipulaDadosVexo::GravaNome(const QString& texto, int length) {
  if (length > kMaximoNome) throw ErroDispositivo(kNomeLongo);
  return Envia(ComandoTexto({kCmdNome}, texto, length, kMaximoNome)) || MostraFalhaComunicacao();
}

bool ManipulaDadosVexo::LeNomeReceita(std::uint8_t slot, QString& nome) {
  nome.clear();
  const int tamanho = TamanhoNomeSlot();
  if (Pergunta({kCmdNomeSlot, slot}) != 2 + tamanho || buffer[0] != kCmdNomeSlot || buffer[1] != slot)
    return MostraFalhaComunicacao();
  nome = TextoDispositivo(buffer.data() + 2, static_cast<std::size_t>(tamanho));
  return true;
}

bool ManipulaDadosVexo::GravaNomeReceita(const QString& texto, int length, std::uint8_t slot) {
  const auto campo = static_cast<std::size_t>(TamanhoNomeSlot());
  return Envia(ComandoTexto({kCmdNomeSlot, slot}, texto, length, campo)) || MostraFalhaComunicacao();
}

// The header must come whole: 9 bytes, or 10 when byte 3 announces the extended length.
bool ManipulaDadosVexo::LeCabecalho(CabecalhoSlot& cabecalho) {
  const int bytes = Pergunta({kCmdCabecalho});
  cabecalho.Limpa();
  if (bytes < 0 || !cabecalho.LeFio(buffer.data(), static_cast<std::size_t>(bytes)) ||
      static_cast<std::size_t>(bytes) != cabecalho.TamanhoFio()) {
    cabecalho.Limpa();
    return MostraFalhaComunicacao();
  }
  return true;
}

bool ManipulaDadosVexo::SolicitaBloco(std::uint8_t slot, int bloco) {
  if (bloco == kBlocoUnico) return Envia({kCmdBlocoUnico, slot});
  return Envia({kCmdBloco, static_cast<std::uint8_t>(bloco), slot});
}

// A data block is its command, its word count and that many 16-bit words.
bool ManipulaDadosVexo::BlocoCompleto(int bytes) const {
  return bytes >= 2 && (buffer[0] == kCmdBlocoUnico || buffer[0] == kCmdBloco) && bytes == 2 + 2 * buffer[1];
}

int ManipulaDadosVexo::RecebeBloco(std::uint8_t slot, int bloco) {
  for (int tentativa = 0; tentativa < kTentativasBloco; ++tentativa) {
    if (!SolicitaBloco(slot, bloco)) return -1;
    buffer.Limpa();
    std::int32_t bytes = 0;
    usb->Read(kEnderecoBus, static_cast<std::int16_t>(BlocoTransferencia::kTamanho), buffer.data(), &bytes);
    if (BlocoCompleto(bytes)) return bytes;
  }
  return -1;
}

bool ManipulaDadosVexo::RecebeBlocos(const CabecalhoSlot& cabecalho, std::uint8_t slot,
                                     const DecodificaBloco& decodifica) {
  const int blocos = cabecalho.QuantidadeBlocos();
  for (int i = 0; i < blocos; ++i) {
    const int bytes = RecebeBloco(slot, cabecalho.VariosBlocos() ? i : kBlocoUnico);
    if (bytes < 0) return MostraFalhaComunicacao();
    if (!decodifica(buffer, i, bytes)) return false;
  }
  return true;
}

bool ManipulaDadosVexo::Apaga(std::uint8_t alvo) {
  buffer.Limpa();
  buffer[0] = kCmdApaga;
  buffer[1] = alvo;
  return Envia({buffer.bytes.begin(), buffer.bytes.begin() + kTamanhoApaga}) || MostraFalhaComunicacao();
}

bool ManipulaDadosVexo::ApagaMemoria() {
  return Apaga(kApagaTudo);
}

bool ManipulaDadosVexo::ApagaSlot(std::uint8_t slot) {
  return Apaga(slot);
}
