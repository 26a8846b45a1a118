/*
 * Talks to a USB device through functions bound at run time from a dynamic library. Open loads the
 * library, binds its functions, waits for a device, opens the first one and sets its time-outs.
 * Framed commands first prepare the bus address, then flush and write, while reads poll until the
 * bytes are in or the line stays quiet. A failed library read, or a failed write of the bus
 * commands, ends in HandleFailure, which closes the transport and sets falhou until an open
 * succeeds. Waits let window events run, and these may destroy the object, so methods copy vivo
 * beforehand and test the copy before touching members again.
 */
#include "device/TComUSB.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "frame/TdmGlobal.h"
#include "platform/Clock.h"

namespace {

const char* const kSemFuncaoPorId =
    "Erro ao carregar driver USB. Verifique se o arquivos ondrel.dll está instalado.";
const char* const kSemBiblioteca =
    "Erro ao carregar driver USB. Verifique se os arquivos mpusbapi.dll e ondrel.dll estão instalados.";
const char* const kSemFuncoes = "Erro ao carregar funções da DLL! ";
const char* const kSemDispositivo = "Nenhum dispositivo USB encontrado";
const char* const kFalhaAbrir = "Erro ao abrir USB.";

constexpr std::int32_t kJanelaTentativasMs = 300;
constexpr std::int32_t kTempoEsgotadoMs = 300;
constexpr std::uint16_t kValorTempoDispositivo = 10;
constexpr std::size_t kTamanhoParametros = 16;

// Does nothing without an application object, so the transport also works in a program that has no
// Qt event loop.
void ProcessaMensagens() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// The top byte is widened to unsigned before its shift, since 0x80 or more shifted by 24 does not
// fit a signed int. Bytes 02 01 00 00 give 258.
std::uint32_t LittleEndian32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

// The library's own failures carry its codes; others the system's errno.
QString TextoErroSistema() {
  // Taken before any other call, which could overwrite errno.
  const int codigo = errno;
  if (const char* texto = ondrel::errorText(codigo)) return QString::fromLatin1(texto);
  return qt_error_string(codigo);
}

void MostraErroGlobal(const QString& texto) {
  if (dmGlobal)
    dmGlobal->MostraErro(texto, "0");
  else
    TdmGlobal::ExibeExcecao(texto);
}

// Both intervals are milliseconds of quiet that end a read. intervaloBase stays as the fixed part
// from which PrepareAddress works out intervaloLeitura in table mode.
TComUSB::TComUSB(QObject* owner, std::string nome) : TUArt(owner), nomeBiblioteca(std::move(nome)) {
  intervaloLeitura = 170;
  intervaloBase = 170;
}

TComUSB::~TComUSB() {
  // Must come before the unload, because VQUSBClose lives in the library.
  if (handle != 0) Close();
  biblioteca.unload();
}

// Loading is by bare name: the program's folder first, never the current one.
// A window event during the device wait cannot start a second open.
void TComUSB::Open() {
  if (abrindo) return;
  abrindo = true;
  const auto aindaVivo = vivo;
  Abre();
  // Skipped when an event destroyed the transport during the wait, as abrindo is then gone too.
  if (*aindaVivo) abrindo = false;
}

void TComUSB::Abre() {
  primeiroQuadro = true;
  // -1 stands for an open that did not succeed and 0 for a closed transport; SetActive counts
  // neither as active. The early returns below leave it at -1.
  handle = -1;
  if (encerrado) return;
  // Close leaves the library loaded, so a later open finds it here and loads it only if an earlier
  // attempt failed.
  if (!biblioteca.isLoaded()) biblioteca.load(nomeBiblioteca);
  if (!biblioteca.isLoaded()) return ReportaErro("ERRO_CARREGAR_DLL", kSemBiblioteca);
  if (!ContaInicial() || !VinculaFuncoes()) return;
  const auto aindaVivo = vivo;
  const int quantidade = AguardaDispositivo();
  // AguardaDispositivo also returns 0 when the transport was destroyed, so this test must come
  // before the one for "no device".
  if (!*aindaVivo) return;
  if (quantidade == 0) return ReportaErro("ERRO_DISPOSITIVO_USB", kSemDispositivo);
  AbrePrimeiro();
}

bool TComUSB::ContaInicial() {
  f.VQUSBGetDeviceCountByID = nullptr;
  biblioteca.bind(f.VQUSBGetDeviceCount, "VQUSBGetDeviceCount");
  // The count by ID is demanded only when an ID is set; a library without that function still
  // serves the plain count.
  if (idDispositivo != 0 && !biblioteca.bind(f.VQUSBGetDeviceCountByID, "VQUSBGetDeviceCountByID")) {
    ReportaErro("ERRO_CARREGAR_DLL", kSemFuncaoPorId);
    return false;
  }
  return true;
}

// Followed by the system's text of why the first missing function could not be bound.
bool TComUSB::VinculaFuncoes() {
  std::string erro;
  if (f.BindOpenFunctions(biblioteca, idDispositivo > 0, erro)) return true;
  MostraErroGlobal(kSemFuncoes + QString::fromLocal8Bit(erro));
  return false;
}

int TComUSB::ContaDispositivos() {
  if (idDispositivo != 0)
    return static_cast<int>(f.VQUSBGetDeviceCountByID(static_cast<std::uint16_t>(idDispositivo)));
  return static_cast<int>(f.VQUSBGetDeviceCount());
}

// Stops at once, touching nothing more, when a window event destroyed the transport.
int TComUSB::AguardaDispositivo() {
  auto& relogio = platform::clock();
  const std::int64_t inicio = relogio.nowMs();
  const auto aindaVivo = vivo;
  int quantidade = 0;
  // Counts before looking at the clock, so a device already plugged in is found on the first pass.
  // With none, the loop goes on for about 2000 ms unless the program ends.
  do {
    quantidade = ContaDispositivos();
    ProcessaMensagens();
    if (!*aindaVivo) return 0;
  } while (quantidade == 0 && !encerrado && relogio.nowMs() - inicio < kEsperaDispositivoMs);
  return quantidade;
}

void TComUSB::AbrePrimeiro() {
  // Index 0 takes the first device that the count found.
  handle = idDispositivo > 0 ? f.VQUSBOpenByID(0, static_cast<std::uint16_t>(idDispositivo)) : f.VQUSBOpen(0);
  if (handle < 0) {
    handle = -1;
    return ReportaErro("ERRO_ABRIR_USB", QString(kFalhaAbrir) + "\n" + TextoErroSistema());
  }
  // The open counts as successful only once the time-outs are accepted. This is also where falhou
  // is cleared, which lets reads and bus commands work again after a failure.
  if (f.VQUSBSetTimeout(handle, kJanelaTentativasMs, kTempoEsgotadoMs, kValorTempoDispositivo) == 1) {
    falhou = false;
    aberto = true;
    return;
  }
  // When falhou is still set from an earlier failure, the message is left out and the handle is
  // just closed.
  if (!falhou) MostraErroGlobal(TextoErroSistema());
  Close();
}

// Can be called repeatedly: the handle becomes 0 and the library call is skipped for 0 and -1. The
// bound functions stay for the next open.
void TComUSB::Close() {
  ativo = false;
  if (handle != 0 && handle != -1 && f.VQUSBClose) f.VQUSBClose(handle);
  handle = 0;
}

int TComUSB::GetDeviceCount() {
  return f.VQUSBGetDeviceCount ? static_cast<int>(f.VQUSBGetDeviceCount()) : 0;
}

bool TComUSB::Flush() {
  return f.VQUSBFlush && f.VQUSBFlush(handle) == 1;
}

bool TComUSB::PrepareIo(bool limpa) {
  return !limpa || Flush();
}

bool TComUSB::IsReady(std::uint8_t limpa) {
  return PrepareIo(limpa == 1);
}

// One library read; a function that was never bound counts as a failed call.
bool TComUSB::LeBytes(std::uint8_t* destino, std::uint32_t length, std::uint32_t& count) {
  count = 0;
  if (f.VQUSBRead && f.VQUSBRead(handle, destino, length, &count) != 0) {
    // Read adds this count to its position in the caller's buffer, so a larger figure from the
    // library must not pass through.
    count = std::min(count, length);
    return true;
  }
  // May destroy the transport while it lets events run, so callers return at once on false and
  // touch no member.
  HandleFailure();
  return false;
}

// Polls until the length came or the device has been quiet for the read gap.
// Quiet means a look begun after the gap found nothing: a busy PC may give
// this thread its turn long after the gap, and what the device sent
// meanwhile is taken first. The program's end, taken while the read waits,
// ends it with nothing read.
bool TComUSB::Read(std::uint8_t, std::int16_t length, std::uint8_t* destino, std::int32_t* count) {
  if (falhou || encerrado) return false;
  // A negative length is taken as 0, and the read then ends after one look.
  const auto total = static_cast<std::uint32_t>(std::max<std::int16_t>(length, 0));
  auto& relogio = platform::clock();
  std::int64_t ultimaChegada = relogio.nowMs();
  std::uint32_t recebidos = 0;
  for (;;) {
    // Taken before the library call, so that the gap is measured to the start of the look. With a
    // gap of 170 and the last arrival at 1000, an empty look begun at 1165 goes on and one begun
    // at 1170 ends the read.
    const std::int64_t olhada = relogio.nowMs();
    std::uint32_t novos = 0;
    if (!LeBytes(destino + recebidos, total - recebidos, novos)) return false;
    recebidos += novos;
    if (recebidos >= total) break;
    if (novos > 0)
      ultimaChegada = relogio.nowMs();
    else if (olhada - ultimaChegada >= intervaloLeitura + intervaloExtra)
      break;
    else if (!AguardaNaLeitura())
      return false;
    else
      relogio.sleepMs(kPausaLeituraMs);
  }
  *count = static_cast<std::int32_t>(recebidos);
  // A short reply still sets the count: 3 bytes of 5 give count 3 and false. The earlier false
  // returns leave the count untouched, so callers set it beforehand.
  return recebidos == total;
}

// False when the read must end: the transport is gone, or the program ends.
// The handler runs from a copy: it may destroy the transport, and itself.
bool TComUSB::AguardaNaLeitura() {
  if (!OnReadWait) return true;
  const auto aindaVivo = vivo;
  const ReadWaitEvent espera = OnReadWait;
  espera();
  // The copied flag is tested first, which keeps encerrado from being read once the transport is
  // gone.
  return *aindaVivo && !encerrado;
}

bool TComUSB::ReadWaiting(std::int16_t length, std::uint8_t* destino, std::int32_t* count,
                          std::int32_t esperaExtraMs) {
  // The extra is added to the one in force and the old value put back, so a read nested in
  // OnReadWait keeps the outer extension. With a gap of 170 and an extra of 500, the read ends
  // after 670 ms of quiet.
  const std::int32_t antes = intervaloExtra;
  intervaloExtra = antes + esperaExtraMs;
  const auto aindaVivo = vivo;
  const bool lido = Read(0, length, destino, count);
  if (*aindaVivo) intervaloExtra = antes;
  return lido;
}

// A single look without polling: true with a count of 0 means that nothing was waiting.
bool TComUSB::ReadAvailable(std::int16_t length, std::uint8_t* destino, std::int32_t* count) {
  if (falhou) return false;
  std::uint32_t recebidos = 0;
  if (!LeBytes(destino, static_cast<std::uint32_t>(std::max<std::int16_t>(length, 0)), recebidos))
    return false;
  *count = static_cast<std::int32_t>(recebidos);
  return true;
}

std::int32_t TComUSB::Write(const std::uint8_t* dados, std::int32_t length, std::uint8_t final) {
  if (!f.VQUSBWrite || length < 0 || encerrado) return -1;
  // Each try sends the whole buffer again. A call that succeeds with fewer bytes is not repeated;
  // its count is returned for the caller to compare. HandleFailure is left to the caller as well.
  for (int tentativa = 0; tentativa < kTentativasEscrita; ++tentativa) {
    std::uint32_t escritos = 0;
    if (f.VQUSBWrite(handle, dados, static_cast<std::uint32_t>(length), &escritos, final) == 1)
      return static_cast<std::int32_t>(escritos);
  }
  return -1;
}

// The record's values are the reply's bytes: r0 r1 the first, r2 r3 the
// second, high byte first, and r4.
std::int32_t TComUSB::GetParams(int* devidas, std::vector<std::uint8_t>* resposta) {
  if (!f.VQUSBGetParams) return -1;
  std::uint8_t registro[kTamanhoParametros] = {};
  if (f.VQUSBGetParams(handle, registro, sizeof registro) != 1) return -1;
  if (devidas) *devidas = registro[ondrel::kParamsOwedOffset];
  // The record holds its words low byte first, so each pair is swapped here. A record starting 02
  // 01 gives 01 02 in the reply.
  if (resposta) *resposta = {registro[1], registro[0], registro[5], registro[4], registro[8]};
  return static_cast<std::int32_t>(LittleEndian32(registro));
}

void TComUSB::PrepareAddress(std::uint8_t enderecoBus) {
  if (modoTabela) {
    // SelectTableAddress returns the address length in bytes, and each byte lengthens the quiet
    // gap by 220 ms: 2 bytes give 2 * 220 + 170 = 610. Selecting sends frames that pass through
    // here again; the busy guard then returns 0, so they run with the base gap, and the outer
    // assignment sets the final one.
    intervaloLeitura = SelectTableAddress(enderecoBus) * 220 + intervaloBase;
    return;
  }
  if (!primeiroQuadro) return;
  // Cleared before ClearAddress, whose own frame comes back through this method and would
  // otherwise recurse without end.
  primeiroQuadro = false;
  if (limpaEndereco) ClearAddress();
}

// The checksum is the 8-bit sum of every byte but the command and itself.
std::int32_t TComUSB::SendFrame(std::uint8_t endereco, std::uint8_t comando,
                                std::vector<std::uint8_t> resto) {
  PrepareAddress(endereco);
  std::vector<std::uint8_t> quadro = {endereco, comando};
  quadro.insert(quadro.end(), resto.begin(), resto.end());
  // Starts from the address and wraps at 256. For address 250, command '@' and rest 4, 0, 7 the
  // sum is 261, so 5 is sent.
  std::uint8_t soma = endereco;
  for (std::uint8_t b : resto) soma = static_cast<std::uint8_t>(soma + b);
  quadro.push_back(soma);
  Flush();
  return Write(quadro.data(), static_cast<std::int32_t>(quadro.size()), 1);
}

// The word travels high byte first: 0x0107 goes out as 01 07.
std::int32_t TComUSB::SendFrame6(std::uint8_t endereco, std::uint8_t parametro, std::uint16_t palavra,
                                 std::uint8_t comando) {
  return SendFrame(
      endereco, comando,
      {parametro, static_cast<std::uint8_t>(palavra >> 8), static_cast<std::uint8_t>(palavra & 0xFF)});
}

std::int32_t TComUSB::SendFrame7(std::uint8_t endereco, std::uint8_t parametro, std::uint8_t extra,
                                 std::uint16_t palavra, std::uint8_t comando) {
  return SendFrame(
      endereco, comando,
      {parametro, extra, static_cast<std::uint8_t>(palavra >> 8), static_cast<std::uint8_t>(palavra & 0xFF)});
}

std::int32_t TComUSB::SendFrame5(std::uint8_t endereco, std::uint8_t parametro, std::uint8_t valor,
                                 std::uint8_t comando) {
  return SendFrame(endereco, comando, {parametro, valor});
}

// Sends the bytes as given, without the checksum that SendFrame adds.
bool TComUSB::SendCommand(std::uint8_t endereco, const std::vector<std::uint8_t>& quadro,
                          std::int32_t& contagem) {
  PrepareAddress(endereco);
  // Reports true with the running count unchanged, so a caller that needs to know whether bytes
  // went out must look at the count.
  if (falhou) return true;
  if (!PrepareIo(true)) {
    HandleFailure();
    return false;
  }
  const auto tamanho = static_cast<std::int32_t>(quadro.size());
  const std::int32_t escritos = Write(quadro.data(), tamanho, 1);
  if (escritos > 0) contagem += escritos;
  // A short or failed write is reported once per successful open: aberto is cleared below, and
  // later ones return true until the next open sets it.
  if (escritos == tamanho || !aberto) return true;
  aberto = false;
  HandleFailure();
  return false;
}

bool TComUSB::SendKindCommand(std::uint8_t endereco, int tipo, std::int32_t& contagem) {
  // Kinds other than 1 and 2 send a space as the command.
  const std::uint8_t comando = tipo == 2 ? '8' : tipo == 1 ? 0x17 : ' ';
  return SendCommand(endereco, {endereco, comando}, contagem);
}

bool TComUSB::SendCommand8Value(std::uint8_t endereco, std::int32_t& contagem, std::uint8_t valor) {
  std::vector<std::uint8_t> quadro = {endereco, '8'};
  // 0xFF means "no value" and leaves a two-byte command, which is how SendCommand8 uses it; 0xFF
  // itself therefore cannot be sent as a value.
  if (valor != 0xFF) quadro.push_back(valor);
  return SendCommand(endereco, quadro, contagem);
}

bool TComUSB::SendCommand4(std::uint8_t endereco, std::uint8_t valor, std::int32_t& contagem) {
  return SendCommand(endereco, {endereco, '4', valor}, contagem);
}

bool TComUSB::SendCommand9(std::uint8_t endereco, std::int32_t& contagem) {
  return SendCommand(endereco, {endereco, '9'}, contagem);
}

int TComUSB::SendRawByte(std::uint8_t seleciona, std::uint8_t byte) {
  // For a non-zero selector the byte itself is the bus address to prepare.
  if (seleciona != 0) PrepareAddress(byte);
  if (falhou) return 2;
  // Only selector 1 flushes first and treats a failed write as a failure of the transport. With
  // other selectors the result is 1 whatever the write gave. The selector also goes to the library
  // as the final flag.
  bool escrito = seleciona != 1 || Flush();
  escrito = escrito && Write(&byte, 1, seleciona) == 1;
  if (seleciona != 1 || escrito || !aberto) return 1;
  aberto = false;
  HandleFailure();
  return 2;
}

std::int32_t TComUSB::SendSeveral(const RegistroValores& r, std::uint8_t comando,
                                  std::vector<std::uint8_t> inicio) {
  // Values beyond kMaximo are dropped without notice, and of each value only the low byte goes
  // out: 0x1234 is sent as 0x34.
  const std::size_t n = std::min(r.valores.size(), RegistroValores::kMaximo);
  for (std::size_t i = 0; i < n; ++i) inicio.push_back(static_cast<std::uint8_t>(r.valores[i] & 0xFF));
  return SendFrame(r.endereco, comando, std::move(inicio));
}

std::int32_t TComUSB::SendValues(const RegistroValores& r) {
  // Exactly one value keeps its full 16 bits and the record's command. Several, or none, go as low
  // bytes, and any command but '.' becomes '@'.
  if (r.valores.size() == 1) return SendFrame6(r.endereco, r.parametroB, r.valores[0], r.comando);
  return SendSeveral(r, r.comando == '.' ? '.' : '@', {r.parametroB});
}

std::int32_t TComUSB::SendValues2(const RegistroValores& r) {
  if (r.valores.size() == 1)
    return SendFrame7(r.endereco, r.parametroA, r.parametroB, r.valores[0], r.comando);
  // As in SendValues, but with both parameters in front and 'A' in place of any command but '#'.
  return SendSeveral(r, r.comando == '#' ? '#' : 'A', {r.parametroA, r.parametroB});
}

std::int32_t TComUSB::SendValueList(const RegistroValores& r) {
  // Unlike SendValues, a single value is cut to its low byte too.
  if (r.valores.size() == 1)
    return SendFrame5(r.endereco, r.parametroB, static_cast<std::uint8_t>(r.valores[0] & 0xFF), r.comando);
  return SendSeveral(r, r.comando == '.' ? '.' : '@', {r.parametroB});
}

void TComUSB::HandleFailure() {
  if (falhou) return;
  // Set before the events run, so that a call made by one of their handlers returns at the top
  // instead of closing and pausing again.
  falhou = true;
  SetActive(false);
  if (encerrado) return;  // the program ends: no window to let run, no pause
  const auto aindaVivo = vivo;
  ProcessaMensagens();  // may destroy the transport, or end the program
  // When the transport was destroyed the pause below still runs; it uses only the global clock and
  // no member.
  if (*aindaVivo && encerrado) return;
  platform::clock().sleepMs(kPausaFalhaMs);
}
