#pragma once
#include <span>

struct VarianteReceita;

inline constexpr int kCodigoPassado = -1;  // the model code passed to the reset
inline constexpr int kSemStatus = -1;      // the status byte is left at 0

// What the reset of the recipe image writes into one block after zeroing it:
// its type word and, for the blocks that keep the firmware version there, its
// status byte (version in bits 4 to 7, option bits 0).
struct ReinicioBloco {
  const char* sufixo;  // the block, as VarianteReceita names it
  int palavraTipo;     // a constant, or kCodigoPassado
  int status;          // a constant, or kSemStatus
};

// One row per block of the image, in the image's order.
std::span<const ReinicioBloco> ReiniciosDaImagem();
// The row of one block; raises std::logic_error for a block without one.
const ReinicioBloco& ReinicioDe(const VarianteReceita& variante);
