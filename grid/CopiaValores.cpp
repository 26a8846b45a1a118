// The dispatch table of the copies between the recipe image and the grid.
#include "grid/CopiaValores.h"

#include <span>

#include "grid/TabelaCodigos.h"

namespace {

// One row per model code or group of codes sharing a copy: {{codes}, carrega, salva}.
constexpr std::span<const CopiaModelo> kCopias = {};

}  // namespace

const CopiaModelo* CopiaDoModelo(int modelo) {
  return LinhaDoCodigo(kCopias, modelo);
}
