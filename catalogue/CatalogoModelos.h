#pragma once
#include <array>
#include <cstdint>

#include "frame/Language.h"

namespace catalogue {

// One catalogue row as it is set up: a stored name, followed by the
// translation of `chave` when there is one.
struct ModeloCatalogo {
  std::int32_t codigo;
  const char* nome;
  const char* chave;
};

extern const std::array<ModeloCatalogo, 96> kCatalogo;
extern const std::array<LinhaTraducao, 15> kTraducaoModelos;

}  // namespace catalogue
