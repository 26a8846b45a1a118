#pragma once
#include <QString>

#include <span>
#include <string>

#include "grid/RegrasLimites.h"

// The rule sets of the model codes, one table per range of codes.
std::span<const RegrasModelo> RegrasCodigos2a36();
std::span<const RegrasModelo> RegrasCodigos37a79();
std::span<const RegrasModelo> RegrasCodigos80a98();
std::span<const RegrasModelo> RegrasCodigos100a118();

// A text of a record, as the grid shows it.
inline QString TextoRegistro(const std::string& texto) {
  return QString::fromStdString(texto);
}
