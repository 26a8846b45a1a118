#pragma once
#include <QObject>

#include <cstdint>

// The operations every transport of the device link offers, and the state
// they share. A connection handle is 0 when closed and -1 while an open is
// under way or after it failed.
class TUArtInterface : public QObject {
  Q_OBJECT
 public:
  explicit TUArtInterface(QObject* owner = nullptr) : QObject(owner) {}

  virtual void SetActive(bool ativar) = 0;
  // Reads exactly `length` bytes; true only when all came. The count holds
  // what came, and is left alone when nothing could be asked of the device.
  virtual bool Read(std::uint8_t enderecoBus, std::int16_t length, std::uint8_t* destino,
                    std::int32_t* count) = 0;
  // Takes what the device sent so far, at most `length` bytes.
  virtual bool ReadAvailable(std::int16_t length, std::uint8_t* destino, std::int32_t* count) = 0;
  // The number of data bytes written, or -1.
  virtual std::int32_t Write(const std::uint8_t* dados, std::int32_t length, std::uint8_t final) = 0;
  virtual void Close() = 0;
  virtual int GetDeviceCount() = 0;
  virtual bool Flush() = 0;

  bool Ativo() const { return ativo; }
  std::int32_t Handle() const { return handle; }
  bool Falhou() const { return falhou; }
  bool Abrindo() const { return abrindo; }
  std::int32_t IntervaloLeitura() const { return intervaloLeitura + intervaloExtra; }

 protected:
  bool ativo = false;
  std::int32_t handle = 0;
  bool falhou = false;  // latched by the first failed library call, cleared by an open
  bool abrindo = false;  // an open is under way
  std::int32_t intervaloLeitura = 170;
  std::int32_t intervaloExtra = 0;
  std::int32_t intervaloBase = 170;
  bool modoTabela = false;
  bool limpaEndereco = false;
};
