// The reset of the recipe image that the editor window runs each time it is
// shown.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"
#include "grid/LimpaReceita.h"
#include "grid/ManipulaControles.h"

namespace {

// clang-format off
// In the order of the recipe image. Every block is reset, also those of the
// codes 86, 90, 97, 98 and 100 onwards (they take their own code), so that a
// recipe whose stored row is missing never shows or writes back the values of
// the recipe the window showed before.
constexpr ReinicioBloco kReinicios[] = {
    {"qm101plus", 0, kSemStatus},
    {"qm102", 0, kSemStatus},
    {"qm103", 0, kSemStatus},
    {"qm101clock", 0, kSemStatus},
    {"qm104", 8, kSemStatus},
    {"qm105", 0, kSemStatus},
    {"qm106", 12, kSemStatus},
    {"qm109", 16, kSemStatus},
    {"qm108", 15, kSemStatus},
    {"qm107plus", 14, kSemStatus},
    {"qm110", 0, kSemStatus},
    {"qm111", 18, kSemStatus},
    {"qm108v2", 19, kSemStatus},
    {"damparo2", 23, kSemStatus},
    {"trifasico", 24, kSemStatus},
    {"qm113", 0, kSemStatus},
    {"qm114", 0, kSemStatus},
    {"qm115", 0, kSemStatus},
    {"qm116", 28, kSemStatus},
    {"qm117", 29, kSemStatus},
    {"qm118log", 30, kSemStatus},
    {"qm119", 31, kSemStatus},
    {"qm120", 32, kSemStatus},
    {"qm112V2", 33, kSemStatus},
    {"damparo4", 34, kSemStatus},
    {"qm108v3", 35, kSemStatus},
    {"qm121", 37, kSemStatus},
    {"qm124", 41, kSemStatus},
    {"qm122", 39, kSemStatus},
    {"qm123", 40, kSemStatus},
    {"qm131", 49, kSemStatus},
    {"qm502", 43, kSemStatus},
    {"qm106v4", 44, kSemStatus},
    {"qm127", 45, kSemStatus},
    {"qm138", 61, kSemStatus},
    {"qm128", 46, kSemStatus},
    {"qm129", 47, kSemStatus},
    {"qm130", 48, kSemStatus},
    {"qm132", 51, kSemStatus},
    {"qm106log", 52, kSemStatus},
    {"qm103super", 36, 0},
    {"qm133log", 54, kSemStatus},
    {"damparo4v3", 55, kSemStatus},
    {"qm134", 56, kSemStatus},
    {"qm135", 57, kSemStatus},
    {"qm136", 58, kSemStatus},
    {"qm121V2", 59, kSemStatus},
    {"qm139", 62, kSemStatus},
    {"qm140", 63, 0xD0},
    {"qm141", 64, 0x80},
    {"qm112V3", 65, kSemStatus},
    {"qm142power", 66, kSemStatus},
    {"qm502v4", 67, kSemStatus},
    {"qm144", 68, 0x10},
    {"qm145", 69, kSemStatus},
    {"qm146_VersaoAte2", 71, 0x20},
    {"qm146_VersaoAcima2", 71, 0x30},
    {"qm101log", 72, 0x40},
    {"qm140log_VersaoAte9", 73, 0x90},
    {"qm140log_VersaoAcima9", 73, 0xA0},
    {"qm147", 74, 0xC0},
    {"qm164", 98, kSemStatus},
    {"qm148", 75, 0x30},
    {"qm148v4", 75, 0x40},
    {"qm149", 76, 0x30},
    {"qm150", 77, kSemStatus},
    {"qm151", 78, 0x50},
    {"qm152", 79, 0x10},
    {"qm153", 80, 0x70},
    {"qm153v8", 80, 0x80},
    {"qm154", 81, 0x20},
    {"qm151log", 82, 0x30},
    {"qm125", 83, 0x70},
    {"qm158", 87, 0x10},
    {"qm159", kCodigoPassado, 0x70},
    {"qm161", 91, 0x20},
    {"qm162", 94, 0x20},
    {"qm163", 97, kSemStatus},
    {"qm165", 100, kSemStatus},
    {"qm166", 101, kSemStatus},
    {"qm167", 105, kSemStatus},
    {"qm168_v2", 109, kSemStatus},
    {"qm155", 84, 0x10},
    {"qm155v4", 84, 0x10},
    {"qm156", 85, 0x10},
    {"qm156v3", 85, 0x10},
    {"qm157", 86, kSemStatus},
    {"qm160", 90, kSemStatus},
    {"qm160_v4", 90, kSemStatus},
    {"qm165_eco", 106, kSemStatus},
    {"qm166_eco", 107, kSemStatus},
    {"qm169", 111, kSemStatus},
    {"qm169log", 113, kSemStatus},
    {"qm169logv4", 113, kSemStatus},
    {"qm170", 116, kSemStatus},
    {"qm171_v1", 117, kSemStatus},
    {"qm172", 118, kSemStatus},
};
// clang-format on

}  // namespace

// The view points at a constant table with static lifetime, so callers may keep it.
std::span<const ReinicioBloco> ReiniciosDaImagem() {
  return kReinicios;
}

// Searches by the block's name and not by its type word, because the word is not unique: both
// qm146 blocks carry 71. The reference points into the constant table and stays valid.
const ReinicioBloco& ReinicioDe(const VarianteReceita& variante) {
  const auto it = std::find_if(std::begin(kReinicios), std::end(kReinicios), [&](const ReinicioBloco& r) {
    // The names are compared as text, since equal names in two tables need not share one address.
    return std::strcmp(r.sufixo, variante.sufixo) == 0;
  });
  // A block added to the variants needs a row here too. Skipping it silently would leave the
  // values of the recipe before in the image.
  if (it == std::end(kReinicios))
    throw std::logic_error(std::string("No reset for block ") + variante.sufixo);
  return *it;
}

// The walk follows the variants, not the reset table, so the list of variants decides which blocks
// are cleared. An exception from the row search ends it midway, with the blocks before already
// reset.
void ManipulaControles::LimpaReceita(int modelo) {
  if (receita == nullptr) return;
  for (const VarianteReceita& v : Variantes()) {
    // The row is fetched before the block is touched, so a block without one still holds its old
    // bytes when the error is raised.
    const ReinicioBloco& r = ReinicioDe(v);
    const std::span<std::byte> bytes = v.bloco(*receita);
    // Zeroing must come first: the span is cleared whole, and the type word and status written
    // below would be lost if it came later.
    std::fill(bytes.begin(), bytes.end(), std::byte{0});
    // With `modelo` 89 the qm159 block gets 89, while qm104 gets 8 whatever code was passed. Rows
    // with 0 write a zero type word.
    v.gravaModelo(*receita, r.palavraTipo == kCodigoPassado ? modelo : r.palavraTipo);
    // The marker is -1 so that 0 remains a status a row can ask for, as qm103super does. The
    // version sits in the upper four bits: 0x90 for qm140log_VersaoAte9 stands for version 9, 0xA0
    // for qm140log_VersaoAcima9 for version 10, both with the option bits clear.
    if (r.status != kSemStatus) v.gravaTipo(*receita, r.status);
  }
}
