// The dispatch table of the dependent-limit rule sets.
#include "grid/RegrasLimites.h"

#include <span>

#include "grid/TabelaCodigos.h"

namespace {

// One row per rule set: {{codes}, steps}.
constexpr std::span<const RegrasModelo> kRegras = {};

}  // namespace

const RegrasModelo* RegrasDoModelo(int modelo) {
  return LinhaDoCodigo(kRegras, modelo);
}
