// Dependent-limit rule sets of the model codes 100 to 118.
#include "grid/regras/Regras.h"

std::span<const RegrasModelo> RegrasCodigos100a118() {
  return {};
}
