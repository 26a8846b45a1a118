#pragma once
#include "grid/ManipulaControles.h"
#include "tests/grid/GradeFixture.h"

// A controller whose option boxes hold a model's lists, to build its grid
// under chosen options.
class ConstrutoresFixture : public GradeFixture {
 protected:
  // Shows the model's lists, selects `opcoes` (-1: none) and builds the grid
  // from the model's catalogue row (or `linhaCatalogo` when given).
  void Monta(int modelo, const Opcoes& opcoes, int linhaCatalogo = -2);
  // The code of the record on data row `linha`; "" outside the groups.
  const char* Codigo(int linha) const;
  // The record with `codigo` in the groups (the first), nullptr when none.
  const Funcao* Registro(const char* codigo) const;
  // The grid row of the record with `codigo`; 0 when none.
  int Linha(const char* codigo) const;
};
