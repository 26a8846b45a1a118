#pragma once

class ManipulaControles;

// A grid builder: creates the model's parameter groups for the options the
// option boxes hold, fills the rows (codes, descriptions, limits, units and
// defaults) and ends with ManipulaControles::AjustaLimites of `modelo`.
// `linhaCatalogo` is the catalogue row the window passes with the code.
using ConstrutorGrade = void (*)(ManipulaControles& controles, int modelo, int linhaCatalogo);

// Builders make their whole build first (the groups with their record
// changes and the cell writes, grid/construtores/Plano.h) and show it only
// when nothing failed. A model shown as one table is a row of the table in
// grid/construtores/Tabelados.cpp; one shown as several groups, a builder in
// grid/construtores/Grupos.cpp.

// The builder of a model code; nullptr for a code without one, for which
// MontaGrid leaves the grid, the groups and the header as they are.
ConstrutorGrade ConstrutorDoModelo(int modelo);

// The circuit layout of a pressure rack for the index of its layout box, of
// `layouts` the rack offers. An index the rack lacks (none chosen) is layout 0,
// the layout a reset block holds and the one such a rack is stored with: the
// grid shows, reads back and stores the same circuits.
int LayoutDoRack(int indice, int layouts);
