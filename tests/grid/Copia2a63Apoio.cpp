#include "tests/grid/Copia2a63Apoio.h"

#include <memory>
#include "catalogue/OpcoesModelo.h"

#include "catalogue/TGrupo.h"
#include "grid/StringGridModel.h"

// The local static is built on the first call and lives to the end of the program, so the returned
// reference stays valid. Code 53 is left out: it is stored in the block of model 36.
const std::vector<int>& ModelosDaFaixa() {
  static const std::vector<int> modelos = {2,  3,  5,  6,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                           19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                           34, 35, 36, 37, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                           49, 51, 52, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
  return modelos;
}

int LinhasDoModelo(int modelo, const Opcoes& k) {
  switch (modelo) {
    case 2:
      return 23;
    case 3:
      return 12;
    case 5:
      return 17;
    case 6:
      return 24;
    case 8:
      return 10;
    case 10:
    case 11:
      return 25;
    case 12:
    case 13:
      return 33;
    case 14:
      return 16;
    case 15:
      return 22;
    case 16:
      return 12;
    case 17:
      return 17;
    case 18:
      return 10;
    case 19:
      return 27;
    case 20:
    case 21:
      return 26;
    case 23:
      return 24;
    case 24:
      return 20;
    case 25:
      return 41;
    case 26:
      return 9;
    case 27:
      return 24;
    case 28:
      return 6;
    case 29:
      return 25;
    case 30:
      return 17;
    case 31:
      return 63;
    case 32:
      return 38;
    case 33:
      return 21;
    case 34:
      return 101;
    case 35:
      return 36;
    case 36:
      return k[1] >= 2 || k[1] < 0 ? 46 : k[1] == 1 ? 45 : 42;  // none chosen: every row
    case 37:
      return 39;
    case 39:
      return 34;
    case 40:
      return 22;
    case 41:
      return 26;
    case 42:
      return 35;
    case 43:
      return k[2] == 0 ? 31 : k[2] == 1 ? 33 : 35;
    case 44:
      return 36;
    case 45:
      return k[2] == 1 ? 155 : k[2] == 2 ? 187 : k[2] == 3 ? 211 : 123;  // none: layout 0
    case 46:
      return 67;
    case 47:
      return 20;
    case 48:
      // Index 0 gives 73 and index 3 gives 76; the others, -1 included, give 75.
      return k[2] == 0 ? 73 : k[2] == 3 ? 76 : 75;
    case 49:
      return 21;
    case 51:
      return k[2] == 1 ? 156 : 122;
    case 52:
      return k[2] == 0 ? 44 : 49;
    case 54:
      return 22;
    case 55:
      return 157;
    case 56:
      return 74;
    case 57:
      return 23;
    case 58:
      return 58;
    case 59:
      return 54;
    case 60:
      return 43;
    case 61:
      return k[2] == 1 ? 235 : k[2] == 2 ? 270 : k[2] == 3 ? 311 : 200;
    case 62:
      return 58;
    case 63:
      return 20;
    default:
      return 0;
  }
}

void Copia2a63Fixture::Seleciona(int modelo, const Opcoes& k) {
  // The lists must be in the boxes before an index is selected. The base call is qualified because
  // this overload hides the base's name.
  PreparaCaixas(modelo);
  CopiaFixture::Seleciona(k);
}

void MontaGradeSimples(ManipulaControles& controles, int linhas) {
  MontaGradeFalsa(controles, {{linhas}, {}, {}});
}

void Copia2a63Fixture::MontaGrade(int modelo) {
  MontaGradeSimples(*controles, LinhasDoModelo(modelo, controles->OpcoesAtuais()));
}
