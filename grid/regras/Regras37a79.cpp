// Dependent-limit rule sets of the model codes 37 to 79.
#include "grid/regras/Regras.h"

std::span<const RegrasModelo> RegrasCodigos37a79() {
  return {};
}
