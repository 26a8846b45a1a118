#pragma once
#include <array>

#include "catalogue/Funcao.h"

// Descriptions that some builders put on a record in place of its table's
// (for a firmware version or option whose parameter means something else).
// Index n - 1 holds replacement n; French shows the English text.
extern const std::array<Descricoes, 27> kDescricoesSubstitutas;

inline const Descricoes& Substituta(int n) {
  return kDescricoesSubstitutas[static_cast<std::size_t>(n - 1)];
}
