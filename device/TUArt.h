#pragma once
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "device/TUArtInterface.h"
#include "platform/MessageSink.h"

// Switching a transport on and off, and its error events. Failures go to
// OnErrorMsg as keys when a handler is installed, otherwise to a plain box.
class TUArt : public TUArtInterface {
  Q_OBJECT
 public:
  using ErrorMsgEvent =
      std::function<void(QObject* sender, const QString& errorConst, platform::MessageKind)>;
  using QueryMsgEvent = std::function<void(QObject* sender, const QString& messageConst, bool& afirmativo)>;
  using ReadWaitEvent = std::function<void()>;

  explicit TUArt(QObject* owner = nullptr) : TUArtInterface(owner) {}
  ~TUArt() override { *vivo = false; }

  static constexpr std::size_t kTamanhoMaximoEndereco = 20;
  struct EntradaEndereco {
    std::int32_t chave = 0;
    std::array<std::uint8_t, kTamanhoMaximoEndereco> endereco{};
    std::int32_t tamanho = 0;
  };

  void SetActive(bool ativar) override;

  // Selection of an address on the maker's controller bus, byte by byte.
  bool SetAddress(const std::uint8_t* bytes, int n);
  bool SelectAddressByte(int posicao, std::uint8_t byte);
  void ClearAddress();
  void FreeAddressTable() { tabelaEnderecos.clear(); }
  void SetAddressTable(std::vector<EntradaEndereco> entradas) { tabelaEnderecos = std::move(entradas); }
  const std::vector<EntradaEndereco>& GetAddressTable() const { return tabelaEnderecos; }
  std::int32_t TamanhoEndereco() const { return tamanhoEndereco; }

  // A frame of address, command, parameter and a 16-bit word with its checksum.
  virtual std::int32_t SendFrame6(std::uint8_t endereco, std::uint8_t parametro, std::uint16_t palavra,
                                  std::uint8_t comando) = 0;

  virtual bool IsReady(std::uint8_t limpa) = 0;
  virtual void Open() = 0;
  virtual bool PrepareIo(bool limpa) = 0;

  ErrorMsgEvent OnErrorMsg;
  QueryMsgEvent OnQueryMsg;  // never raised by the USB transport
  // Raised between two polls of a read that found nothing yet: the program's
  // end may be taken there (Encerra). It must cost next to nothing otherwise,
  // for the read's timing is the device's.
  ReadWaitEvent OnReadWait;

  // The program ends (its main window closed): the read or open under way
  // and every later command fail at once, and no failure is shown.
  void Encerra() { encerrado = true; }
  bool Encerrado() const { return encerrado; }

 protected:
  // The key to the handler, or the text in a plain box.
  void ReportaErro(const QString& chave, const QString& texto);
  bool WaitAck();
  int FindAddress(std::int32_t chave) const;
  // Selects the key's address; its length, 0 when the key has none.
  int SelectTableAddress(std::int32_t chave);

  std::array<std::uint8_t, kTamanhoMaximoEndereco> ultimoEndereco{};
  std::int32_t tamanhoEndereco = -1;  // unknown until the first selection
  bool ocupado = false;               // selecting: the selection's own frames select nothing
  bool encerrado = false;
  std::vector<EntradaEndereco> tabelaEnderecos;
  // False once the transport is gone: window events run inside the device
  // wait and the failure reaction, and one of them may destroy it.
  std::shared_ptr<bool> vivo = std::make_shared<bool>(true);
};
