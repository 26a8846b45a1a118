#pragma once
#include <QString>

#include <stdexcept>

// The exception of the device link; its text is shown as it is.
class ErroDispositivo : public std::runtime_error {
 public:
  explicit ErroDispositivo(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
  const QString& Texto() const { return texto_; }

 private:
  QString texto_;
};
