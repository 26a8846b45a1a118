#pragma once
#include <array>
#include <cstdint>

class ManipulaControles;

// A grid builder: creates the model's parameter groups for the options the
// option boxes hold, fills the rows (codes, descriptions, limits, units and
// defaults) and ends with ManipulaControles::AjustaLimites of `modelo`.
// `linhaCatalogo` is the catalogue row the window passes with the code.
using ConstrutorGrade = void (*)(ManipulaControles& controles, int modelo, int linhaCatalogo);

// One row of the dispatch table of ManipulaControles::MontaGrid: the codes a
// builder serves (up to four, 0 ends the list) and the builder.
//
// To add a builder, write it against the schemes of ManipulaControles
// (IniciaGrupoUnico or AcrescentaGrupo, then MostraGrupo, then AjustaLimites)
// and add its row to the table in Construtores.cpp; a builder that only shows
// one table with temperatures by option 0 is a row of MontaTabelaUnica.
struct EntradaConstrutor {
  std::array<std::int8_t, 4> codigos;
  ConstrutorGrade monta;
};

// The builder of a model code; nullptr for a code without one, for which
// MontaGrid leaves the grid, the groups and the header as they are.
ConstrutorGrade ConstrutorDoModelo(int modelo);
