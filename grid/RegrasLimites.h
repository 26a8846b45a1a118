#pragma once
#include <array>
#include <cstdint>
#include <span>

class ManipulaControles;

// The dependent-limit rules of one model code, run by
// ManipulaControles::AjustaLimites as a list of steps in order. A step is a
// copy table, a hand-written step, or both (the copies first).
//
// A copy writes the MÍNIMO cell of `linha` with the VALOR text of row
// `minimoDe` and the MÁXIMO cell with the VALOR text of row `maximoDe`, the
// text unchanged; 0 leaves that cell. Two rows that name each other make a
// bound pair. A copy reads VALOR cells only, so the order within a table does
// not matter.
struct CopiaLimites {
  int linha;
  int minimoDe;
  int maximoDe;
};

// A hand-written step: literal limits, unit texts, clamps and record changes.
// A strict conversion of a cell that is no number raises ErroConversao; the
// steps after it do not run.
using PassoManual = void (*)(ManipulaControles& controles, int modelo);

struct PassoRegras {
  std::span<const CopiaLimites> copias;
  PassoManual passo = nullptr;
};

// One row of the rule table: the codes a rule set serves (up to four, 0 ends
// the list) and its steps. Rule sets are added as rows of the table in
// RegrasLimites.cpp.
struct RegrasModelo {
  std::array<std::int8_t, 4> codigos;
  std::span<const PassoRegras> passos;
};

// The rule set of a model code; nullptr for a code without rules.
const RegrasModelo* RegrasDoModelo(int modelo);
