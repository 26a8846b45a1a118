// Dependent-limit rule sets of the model codes 80 to 98.
#include "grid/regras/Regras.h"

std::span<const RegrasModelo> RegrasCodigos80a98() {
  return {};
}
