/*
 * Holds what does not depend on the kind of transport: switching it on and off, reporting errors,
 * and selecting a device's address on the bus. An address is sent byte by byte through the derived
 * class's SendFrame6, and each byte must be acknowledged before the next. The last address
 * accepted is remembered, so that SelectTableAddress sends frames only when the address changes.
 */
#include "device/TUArt.h"

#include <QGuiApplication>

#include <algorithm>

#include "frame/Geral.h"
#include "platform/Clock.h"

namespace {

constexpr std::uint8_t kEnderecoSelecao = 250;
constexpr std::uint8_t kCmdSelecao = '@';
constexpr std::uint8_t kPrimeiraPosicao = 4;
constexpr std::uint8_t kOutraPosicao = 1;
constexpr std::uint8_t kConfirmacao = 0x10;
constexpr int kTentativasSelecao = 3;
constexpr int kEsperaConfirmacaoMs = 250;
constexpr int kPausaConfirmacaoMs = 20;
constexpr std::uint8_t kEnderecoBusLeitura = 25;

}  // namespace

// Nothing changes while an open waits for the device: it lets window events
// run, and one of them must not close or reopen under it.
void TUArt::SetActive(bool ativar) {
  if (ativar == ativo || abrindo) return;
  Close();
  const auto aindaVivo = vivo;
  if (ativar) Open();
  if (!*aindaVivo) return;
  // Open returns nothing, so success is read from the handle: 0 is closed and -1 is a failed open.
  ativo = handle != 0 && handle != -1;
}

void TUArt::ReportaErro(const QString& chave, const QString& texto) {
  if (encerrado) return;
  if (OnErrorMsg) {
    // The handler gets only the key; the text is for the message box shown without one.
    OnErrorMsg(this, chave, platform::MessageKind::Error);
    return;
  }
  platform::showMessage(platform::MessageKind::Information, TituloAplicacao(), texto,
                        platform::Ok);
}

bool TUArt::SetAddress(const std::uint8_t* bytes, int n) {
  n = std::clamp(n, 0, static_cast<int>(kTamanhoMaximoEndereco));
  for (int i = 0; i < n; ++i)
    if (!SelectAddressByte(i, bytes[i])) return false;
  // Remembered only after every byte was acknowledged; a failure part way leaves the former
  // address on record.
  std::copy(bytes, bytes + n, ultimoEndereco.begin());
  tamanhoEndereco = n;
  return true;
}

bool TUArt::SelectAddressByte(int posicao, std::uint8_t byte) {
  const std::uint8_t parametro = posicao == 0 ? kPrimeiraPosicao : kOutraPosicao;
  // The position is the high byte: position 2 with byte 7 gives 519, or 0x0207.
  const auto palavra = static_cast<std::uint16_t>(posicao * 256 + byte);
  for (int tentativa = 0; tentativa < kTentativasSelecao; ++tentativa)
    if (SendFrame6(kEnderecoSelecao, parametro, palavra, kCmdSelecao) > 0 && WaitAck()) return true;
  return false;
}

void TUArt::ClearAddress() {
  const std::uint8_t zero = 0;
  SetAddress(&zero, 1);
  // SetAddress records a length of 1 for the zero byte; 0 marks that no address is selected.
  tamanhoEndereco = 0;
}

// Acknowledged: exactly one byte came, and it is 0x10.
bool TUArt::WaitAck() {
  auto& relogio = platform::clock();
  std::uint8_t byte = 0;
  std::int32_t count = 0;
  bool lido = Read(kEnderecoBusLeitura, 1, &byte, &count);
  // The clock starts after the first read, so that read's own wait does not use up the 250 ms.
  const std::int64_t inicio = relogio.nowMs();
  while (!(lido && count == 1 && byte == kConfirmacao) && !encerrado &&
         relogio.nowMs() - inicio < kEsperaConfirmacaoMs) {
    count = 0;
    lido = Read(kEnderecoBusLeitura, 1, &byte, &count);
    // Pauses only after a failed read; a wrong byte is followed by another read at once.
    if (!lido) relogio.sleepMs(kPausaConfirmacaoMs);
  }
  return lido && count == 1 && byte == kConfirmacao;
}

int TUArt::FindAddress(std::int32_t chave) const {
  const auto it = std::find_if(tabelaEnderecos.begin(), tabelaEnderecos.end(),
                               [chave](const EntradaEndereco& e) { return e.chave == chave; });
  return it == tabelaEnderecos.end() ? -1 : static_cast<int>(it - tabelaEnderecos.begin());
}

int TUArt::SelectTableAddress(std::int32_t chave) {
  // Selecting sends frames, and TComUSB's frames ask for the address again; the guard ends that
  // loop with 0.
  if (ocupado) return 0;
  ocupado = true;
  int tamanho = 0;
  const int i = FindAddress(chave);
  if (i >= 0) {
    const EntradaEndereco& e = tabelaEnderecos[static_cast<std::size_t>(i)];
    tamanho = std::clamp(e.tamanho, 0, static_cast<int>(kTamanhoMaximoEndereco));
    const bool igual = tamanho == tamanhoEndereco &&
                       std::equal(e.endereco.begin(), e.endereco.begin() + tamanho, ultimoEndereco.begin());
    if (!igual) SetAddress(e.endereco.data(), tamanho);
  } else if (tamanhoEndereco != 0) {
    ClearAddress();
  }
  ocupado = false;
  return tamanho;
}
