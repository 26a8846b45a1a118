#pragma once
#include <vector>

#include "grid/ManipulaControles.h"
#include "grid/copias/Copias2a63.h"
#include "tests/grid/CopiaApoio.h"

// The model codes 2 to 63 that have copies, the racks among them.
const std::vector<int>& ModelosDaFaixa();

// The rows of a model's grid for its options, as the builders make them
// (model 36 by its version box, 43, 48 and 52 by their version boxes, the
// racks by their layout box, where no layout reads as layout 0).
int LinhasDoModelo(int modelo, const Opcoes& k);

// A grid of one group of `linhas` rows: the copies of these models convert by
// their rows' classes, not by the records.
void MontaGradeSimples(ManipulaControles& controles, int linhas);

// A controller whose option boxes hold a model's lists.
class Copia2a63Fixture : public CopiaFixture {
 protected:
  // The model's lists in the boxes, with these indexes selected.
  void Seleciona(int modelo, const Opcoes& k);
  // A grid of the model's rows for the options the boxes hold.
  void MontaGrade(int modelo);
};
