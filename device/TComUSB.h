#pragma once
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "device/TUArt.h"
#include "device/VqusbFunctions.h"
#include "platform/DynamicLibrary.h"

// The USB transport: loads the HID device library by name, waits for a
// device, opens it, and reads and writes with time-outs and retries.
class TComUSB : public TUArt {
  Q_OBJECT
 public:
  static constexpr const char* kBiblioteca = "libondrel.so";
  static constexpr int kEsperaDispositivoMs = 2000;
  static constexpr int kPausaLeituraMs = 5;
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
  // The device's firmware version as the library reports it, or -1.
  std::int32_t GetParams();
  std::int32_t SendFrame6(std::uint8_t endereco, std::uint8_t parametro, std::uint16_t palavra,
                          std::uint8_t comando) override;
  std::int32_t SendFrame7(std::uint8_t endereco, std::uint8_t parametro, std::uint8_t extra,
                          std::uint16_t palavra, std::uint8_t comando);
  std::int32_t SendFrame5(std::uint8_t endereco, std::uint8_t parametro, std::uint8_t valor,
                          std::uint8_t comando);
  // After a failed library call: close, let the windows run, pause once.
  void HandleFailure();

  bool BibliotecaCarregada() const { return biblioteca.isLoaded(); }

 private:
  bool ContaInicial();
  bool VinculaFuncoes();
  int ContaDispositivos();
  int AguardaDispositivo();
  void AbrePrimeiro();
  // Run first by every framed command.
  void PrepareAddress(std::uint8_t enderecoBus);
  // Address, command, the rest, and the checksum; flushed and written whole.
  std::int32_t SendFrame(std::uint8_t endereco, std::uint8_t comando, std::vector<std::uint8_t> resto);
  bool LeBytes(std::uint8_t* destino, std::uint32_t length, std::uint32_t& count);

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
