#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/Funcao.h"
#include "grid/ManipulaControles.h"
#include "tests/grid/GradeFixture.h"

class StringGridModel;

// A record of the given display kind and decimals (in both unit systems).
Funcao Registro(int tipo, int decimais, const char* codigo = "X");

// A grid as a builder would make it: groups of the given sizes, each row's
// record of a kind taken in turn from a set that covers every conversion,
// and the named codes on the given rows (counted over all groups from 1).
struct GradeFalsa {
  std::vector<int> grupos;
  std::vector<std::pair<int, std::string>> codigos;
  std::vector<std::pair<int, int>> tipos;  // rows of a given display kind (0 decimals)
};
void MontaGradeFalsa(ManipulaControles& controles, const GradeFalsa& grade);

// A valid value of a row's record: a time of day for kinds 14 and 15, any
// 16-bit value otherwise; `semente` picks it.
std::int16_t ValorValido(const Funcao& registro, std::uint32_t semente);

// The grid fixture with the option boxes of a model.
class CopiaFixture : public GradeFixture {
 protected:
  // Fills the boxes with the model's lists and answers every combination of
  // their indexes, -1 included (boxes the model lacks stay at -1).
  std::vector<Opcoes> PreparaCaixas(int modelo);
  void Seleciona(const Opcoes& o);
};
