#pragma once
#include <array>
#include <cstdint>

class ManipulaControles;

// How one model's block of the recipe image (ManipulaControles::receita) and
// the VALOR column of the grid map onto each other, for
// ManipulaControles::CarregaValores and ManipulaControles::SalvaValores.
//
// `carrega` writes the VALOR cells from the block (and nothing else of the
// grid); `salva` reads them back into the block and, for the models that keep
// them there, writes the block's trailing members from the option boxes. Each
// chooses its block through ResolveVariante. A conversion of a cell that is
// no number raises ErroConversao, leaving the fields before it written.
//
// Descriptions are added as rows of the table in CopiaValores.cpp.
struct CopiaModelo {
  std::array<std::int8_t, 4> codigos;  // 0 ends the list
  void (*carrega)(ManipulaControles& controles, int modelo);
  void (*salva)(ManipulaControles& controles, int modelo);
};

// The copy description of a model code; nullptr for a code without one.
const CopiaModelo* CopiaDoModelo(int modelo);
