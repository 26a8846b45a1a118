#pragma once
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "device/TUArt.h"
#include "device/VqusbFunctions.h"
#include "platform/DynamicLibrary.h"

// Values for the framed commands: several values travel as their low bytes.
struct RegistroValores {
  static constexpr std::size_t kMaximo = 267;
  std::uint8_t endereco = 0;
  std::uint8_t parametroA = 0;
  std::uint8_t parametroB = 0;
  std::vector<std::uint16_t> valores;  // at most kMaximo are sent
  std::uint8_t comando = '@';
};

// The USB transport: loads the HID device library by name, waits for a
// device, opens it, and reads and writes with time-outs and retries.
class TComUSB : public TUArt {
  Q_OBJECT
 public:
  static constexpr const char* kBiblioteca = "libondrel.so";
  static constexpr int kEsperaDispositivoMs = 2000;
  // Between two looks of a read that found nothing: within a report of the
  // device's pace, so that a reply's end is taken as it comes.
  static constexpr int kPausaLeituraMs = 1;
  static constexpr int kTentativasEscrita = 3;
  static constexpr int kPausaFalhaMs = 3000;

  // The library's file name is fixed for the programs; tests name others.
  explicit TComUSB(QObject* owner = nullptr, std::string nomeBiblioteca = kBiblioteca);
  ~TComUSB() override;

  void Open() override;
  void Close() override;
  void SetDeviceId(std::int32_t id) { idDispositivo = id; }
  std::int32_t DeviceId() const { return idDispositivo; }
  int GetDeviceCount() override;
  bool Flush() override;
  bool PrepareIo(bool limpa) override;
  bool IsReady(std::uint8_t limpa) override;
  bool Read(std::uint8_t enderecoBus, std::int16_t length, std::uint8_t* destino,
            std::int32_t* count) override;
  bool ReadAvailable(std::int16_t length, std::uint8_t* destino, std::int32_t* count) override;
  std::int32_t Write(const std::uint8_t* dados, std::int32_t length, std::uint8_t final) override;
  // The device's firmware version as the library reports it, or -1. The
  // library asks again while the reply is late, and the device answers
  // every ask: `devidas`, when given, takes how many replies are still to
  // come, and `resposta` the reply's 5 bytes.
  std::int32_t GetParams(int* devidas = nullptr, std::vector<std::uint8_t>* resposta = nullptr);
  // Read, with the quiet time that ends it longer by `esperaExtraMs`.
  bool ReadWaiting(std::int16_t length, std::uint8_t* destino, std::int32_t* count,
                   std::int32_t esperaExtraMs);
  std::int32_t SendFrame6(std::uint8_t endereco, std::uint8_t parametro, std::uint16_t palavra,
                          std::uint8_t comando) override;
  std::int32_t SendFrame7(std::uint8_t endereco, std::uint8_t parametro, std::uint8_t extra,
                          std::uint16_t palavra, std::uint8_t comando);
  std::int32_t SendFrame5(std::uint8_t endereco, std::uint8_t parametro, std::uint8_t valor,
                          std::uint8_t comando);
  // Controller-bus commands: the bytes written are added to the running count;
  // false when the write failed on an opened connection (after the failure reaction).
  bool SendKindCommand(std::uint8_t endereco, int tipo, std::int32_t& contagem);
  bool SendCommand8(std::uint8_t endereco, std::int32_t& contagem) {
    return SendCommand8Value(endereco, contagem, 0xFF);
  }
  bool SendCommand8Value(std::uint8_t endereco, std::int32_t& contagem, std::uint8_t valor);
  bool SendCommand4(std::uint8_t endereco, std::uint8_t valor, std::int32_t& contagem);
  bool SendCommand9(std::uint8_t endereco, std::int32_t& contagem);
  // 1, or 2 when the transport has failed.
  int SendRawByte(std::uint8_t seleciona, std::uint8_t byte);
  std::int32_t SendValues(const RegistroValores& r);
  std::int32_t SendValues2(const RegistroValores& r);
  std::int32_t SendValueList(const RegistroValores& r);
  // After a failed library call: close, let the windows run, pause once.
  void HandleFailure();

  bool BibliotecaCarregada() const { return biblioteca.isLoaded(); }

 private:
  void Abre();
  bool ContaInicial();
  bool VinculaFuncoes();
  int ContaDispositivos();
  int AguardaDispositivo();
  void AbrePrimeiro();
  // Run first by every framed command.
  void PrepareAddress(std::uint8_t enderecoBus);
  // Address, command, the rest, and the checksum; flushed and written whole.
  std::int32_t SendFrame(std::uint8_t endereco, std::uint8_t comando, std::vector<std::uint8_t> resto);
  bool SendCommand(std::uint8_t endereco, const std::vector<std::uint8_t>& quadro, std::int32_t& contagem);
  // Several values: address, command, the leading bytes, the values' low bytes.
  std::int32_t SendSeveral(const RegistroValores& r, std::uint8_t comando, std::vector<std::uint8_t> inicio);
  bool LeBytes(std::uint8_t* destino, std::uint32_t length, std::uint32_t& count);
  bool AguardaNaLeitura();

  std::string nomeBiblioteca;
  platform::DynamicLibrary biblioteca;
  VqusbFunctions f;
  std::int32_t idDispositivo = 0;
  bool primeiroQuadro = false;  // set by every open, for the framed commands
  bool aberto = false;          // set by a successful open
};

// The system's text for the last error of the calling thread.
QString TextoErroSistema();
// The error display of the global data module (detail "0").
void MostraErroGlobal(const QString& texto);
