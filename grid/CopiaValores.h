#pragma once
#include <array>
#include <cstdint>
#include <span>

class ManipulaControles;
namespace copia {
struct DescricaoCopia;
}

// How one model's block of the recipe image (ManipulaControles::receita) and
// the VALOR column of the grid map onto each other, for
// ManipulaControles::CarregaValores and ManipulaControles::SalvaValores.
//
// A row either points at a description that the copy engine runs in both
// directions (MotorCopia.h), or, for a model the descriptions cannot say,
// gives the two copies by hand: `carrega` writes the VALOR cells from the
// block (and nothing else of the grid); `salva` reads them back into the
// block and, for the models that keep them there, writes the block's trailing
// members from the option boxes. Either way the block comes from
// ResolveVariante. A conversion of a cell that is no number raises
// ErroConversao, leaving the fields before it written.
//
// Rows go into the tables of grid/copias/ (Copias2a63.cpp, Copias64a118.cpp).
struct CopiaModelo {
  std::array<std::int8_t, 4> codigos;  // 0 ends the list
  void (*carrega)(ManipulaControles& controles, int modelo) = nullptr;
  void (*salva)(ManipulaControles& controles, int modelo) = nullptr;
  const copia::DescricaoCopia* descricao = nullptr;  // when set, the engine copies by it
};

// The copy description of a model code; nullptr for a code without one.
const CopiaModelo* CopiaDoModelo(int modelo);

// The rows of the model codes 2 to 63 (with the pressure racks) and 64 to 118.
std::span<const CopiaModelo> Copias2a63();
std::span<const CopiaModelo> Copias64a118();
