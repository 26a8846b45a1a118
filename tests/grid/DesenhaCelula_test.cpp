// Which cells are drawn as not applicable, per model, option and mode value;
// the time bases of a record and the full scale of a transducer.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "catalogue/Estruturasfuncoes.h"
#include "catalogue/TGrupo.h"
#include "tests/grid/GradeFixture.h"

namespace {

using Col = StringGridModel;
// The rows run from 0 to 129. The tables use this number as the end of an open range, and Faixas
// cuts it back to 129.
constexpr int kLinhas = 130;

class DesenhaCelulaTest : public GradeFixture {
 protected:
  DesenhaCelulaTest() { grade.SetRowCount(kLinhas); }

  // The rows drawn greyed (every column alike), with the options given.
  std::set<int> Inaplicaveis(int modelo, const Opcoes& opcoes) const {
    // Column 0 stands for its row, and each other column must agree with it. A row drawn as a
    // marker would not be collected, since only the greyed look counts.
    std::set<int> linhas;
    for (int linha = 0; linha < kLinhas; ++linha) {
      const AspectoCelula aspecto = AspectoDaCelula(modelo, opcoes, grade, 0, linha);
      for (int coluna = 1; coluna < Col::kColunas; ++coluna)
        EXPECT_EQ(AspectoDaCelula(modelo, opcoes, grade, coluna, linha), aspecto) << modelo << " " << linha;
      if (aspecto == AspectoCelula::Inaplicavel) linhas.insert(linha);
    }
    return linhas;
  }
};

// Both ends belong to a range, so {35, 35} is a single row and {33, 130} gives rows 33 to 129.
std::set<int> Faixas(std::initializer_list<std::pair<int, int>> faixas) {
  std::set<int> linhas;
  for (auto [de, ate] : faixas)
    for (int l = de; l <= ate && l < kLinhas; ++l) linhas.insert(l);
  return linhas;
}

struct OpcaoCaso {
  int modelo;
  Opcoes opcoes;
  std::set<int> linhas;
};

TEST_F(DesenhaCelulaTest, RowsByModelAndOption) {
  // Row 82 of model 116 is greyed only while option 1 is 0. No selection (-1) greys nothing for
  // models 84 and 85 but keeps the other nine rows of 116. Codes outside the catalogue, such as -1
  // and 119, grey nothing.
  const OpcaoCaso casos[] = {
      {84, {0, 0, 0}, {29}},
      {84, {1, 1, 0}, {33}},
      {84, {0, -1, 0}, {}},
      {85, {0, 0, 0}, {27}},
      {85, {0, 2, 0}, {29}},
      {85, {0, -1, 0}, {}},
      {86, {-1, -1, -1}, {30}},
      {90, {0, 0, 0}, {19}},
      {90, {0, 1, 0}, {20}},
      {90, {0, 2, 0}, {}},
      {90, {0, 3, 0}, {17}},
      {116, {0, 0, 0}, {1, 3, 4, 5, 12, 13, 73, 80, 81, 82}},
      {116, {0, 1, 0}, {1, 3, 4, 5, 12, 13, 73, 80, 81}},
      {116, {0, -1, 0}, {1, 3, 4, 5, 12, 13, 73, 80, 81}},
      {2, {0, 0, 0}, {}},
      {61, {1, 1, 3}, {}},
      {-1, {0, 0, 0}, {}},
      {119, {0, 0, 0}, {}},
      {62, {0, 0, 0}, Faixas({{6, 27}, {31, 32}, {35, 35}, {55, 56}})},
  };
  for (const OpcaoCaso& c : casos) {
    EXPECT_EQ(Inaplicaveis(c.modelo, c.opcoes), c.linhas) << c.modelo << " " << c.opcoes[1];
  }
}

// `modo` is the text of the VALOR cell in row 1, kept as typed so that blanks and unreadable texts
// can be tried.
struct ModoCaso {
  int opcao0;
  const char* modo;
  std::set<int> linhas;
};

TEST_F(DesenhaCelulaTest, Code75ByOption0AndTheModeInRow1) {
  // With option 0 at 0, mode 0 leaves rows 2 to 12 and 32 usable, mode 1 rows 13 to 20, and mode 2
  // rows 21 to 31 and 33. Any other option gives the second and third modes two more rows each.
  // Row 1 holds the mode itself and is not greyed in any case; modes 3 and -1 grey nothing.
  const ModoCaso casos[] = {
      {0, "0", Faixas({{13, 31}, {33, kLinhas}})},
      {0, "1", Faixas({{2, 12}, {21, kLinhas}})},
      {0, "2", Faixas({{2, 20}, {32, 32}, {34, kLinhas}})},
      {1, "0", Faixas({{13, 33}, {35, kLinhas}})},
      {1, "1", Faixas({{2, 12}, {23, kLinhas}})},
      {1, "2", Faixas({{2, 22}, {34, 34}, {36, kLinhas}})},
      {-1, "1", Faixas({{2, 12}, {23, kLinhas}})},  // no selection is "not 0"
      {0, "3", {}},
      {0, "-1", {}},
      {0, " 1 ", Faixas({{2, 12}, {21, kLinhas}})},
      // A mode that is no integer reads as 0; the drawing never fails.
      {0, "abc", Faixas({{13, 31}, {33, kLinhas}})},
      {0, "1.0", Faixas({{13, 31}, {33, kLinhas}})},
      {0, "", Faixas({{13, 31}, {33, kLinhas}})},
  };
  for (const ModoCaso& c : casos) {
    // The mode is read from the grid while drawing, so it must be in the cell before the rows are
    // asked for.
    grade.SetCell(Col::kColunaValor, 1, c.modo);
    EXPECT_EQ(Inaplicaveis(75, {c.opcao0, 0, 0}), c.linhas) << c.opcao0 << " " << c.modo;
  }
}

TEST_F(DesenhaCelulaTest, Code39MarkersHideTheValueAndGreyTheRest) {
  for (int linha : {0, 3, 19}) grade.SetCell(Col::kColunaValor, linha, "6969");
  // Near misses: the marker has to match as text, so an equal number or a leading blank doesn't
  // count.
  grade.SetCell(Col::kColunaValor, 4, "6969.0");
  grade.SetCell(Col::kColunaValor, 5, " 6969");
  for (int coluna = 0; coluna < 5; ++coluna) {
    // In a marked row columns 0 to 4 are greyed and column 5 gets the marker look; model 38
    // ignores the same text.
    EXPECT_EQ(AspectoDaCelula(39, {}, grade, coluna, 3), AspectoCelula::Inaplicavel);
    EXPECT_EQ(AspectoDaCelula(38, {}, grade, coluna, 3), AspectoCelula::Normal);
  }
  EXPECT_EQ(AspectoDaCelula(39, {}, grade, 5, 3), AspectoCelula::Marcador);
  EXPECT_EQ(AspectoDaCelula(39, {}, grade, 5, 19), AspectoCelula::Marcador);
  // Row 0 holds the marker text too but stays normal, like the two near misses and a row that was
  // never set.
  for (int linha : {0, 4, 5, 6})
    for (int coluna = 0; coluna < 6; ++coluna)
      EXPECT_EQ(AspectoDaCelula(39, {}, grade, coluna, linha), AspectoCelula::Normal) << linha;
  grade.SetCell(Col::kColunaValor, 3, "12");  // typed over: drawn normally
  EXPECT_EQ(AspectoDaCelula(39, {}, grade, 5, 3), AspectoCelula::Normal);
}

TEST_F(DesenhaCelulaTest, TheControllerReadsItsBoxesWhenDrawing) {
  // Row 82 of model 116 depends on option 1 alone, so moving box 1 from 0 to 1 must change the
  // answer with no other call in between.
  caixa1.AdicionaItens({"1", "2"});
  caixa1.SetIndice(0);
  EXPECT_EQ(controles->DesenhaCelula(2, 116, 82), AspectoCelula::Inaplicavel);
  caixa1.SetIndice(1);
  EXPECT_EQ(controles->DesenhaCelula(2, 116, 82), AspectoCelula::Normal);
}

// `maximo` holds the digits of the time without the colon, so 5999 stands for 59:99.
struct BaseCaso {
  int indice;
  std::uint8_t tipo;
  double maximo;
  const char* maximoTexto;
  const char* unidade;
};

TEST_F(DesenhaCelulaTest, TimeBasesOfARecord) {
  const BaseCaso casos[] = {
      {0, 18, 5999, "59:99", "ss:zz"},
      {1, 17, 5959, "59:59", "mm:ss"},
      {2, 16, 9959, "99:59", "hh:mm"},
  };
  for (const BaseCaso& c : casos) {
    // A new group for each case; the call has to change both the record and the cells of its row.
    TGrupo grupo(FuncoesModelo2, 1);
    Funcao* f = &grupo.funcoes[0];
    controles->AjustaBaseTempo(c.indice, f, 7);
    EXPECT_EQ(f->tipoValor, c.tipo);
    EXPECT_EQ(f->GetMaximo(), c.maximo);
    EXPECT_EQ(Celula(Col::kColunaMaximo, 7), c.maximoTexto);
    EXPECT_EQ(Celula(Col::kColunaUnidade, 7), c.unidade);
    EXPECT_EQ(Celula(Col::kColunaDescricao, 7), QString::fromUtf8(f->GetDescricao()));
  }
  for (int indice : {3, -1}) {  // the record stays, the row is written again
    TGrupo grupo(FuncoesModelo2, 1);
    Funcao* f = &grupo.funcoes[0];
    const Funcao antes = *f;
    grade.SetCell(Col::kColunaMaximo, 8, "x");
    controles->AjustaBaseTempo(indice, f, 8);
    EXPECT_EQ(f->tipoValor, antes.tipoValor);
    EXPECT_EQ(f->GetMaximo(), antes.GetMaximo());
    EXPECT_EQ(Celula(Col::kColunaMaximo, 8), QString::fromStdString(f->MaximoTexto()));
  }
  // With no record the row is left as it was, here empty.
  controles->AjustaBaseTempo(0, nullptr, 9);
  EXPECT_EQ(Celula(Col::kColunaMaximo, 9), "");
}

// The two texts are the same full scale as written with box 0 at index 0 and at index 1.
struct EscalaCaso {
  int faixa;
  int unidade;
  const char* caixa0Em0;
  const char* caixa0Em1;
};

TEST_F(DesenhaCelulaTest, FullScaleOfATransducer) {
  // Range 2 in unit 1 is 13.8, shown as "14" without decimals and as "13.8" with one. Ranges
  // outside 1 to 5 give 500 in whichever unit.
  const EscalaCaso casos[] = {
      {1, 0, "100", "100.0"}, {1, 1, "7", "6.9"},     {2, 1, "14", "13.8"},    {3, 1, "21", "20.7"},
      {4, 0, "400", "400.0"}, {4, 1, "28", "27.6"},   {5, 1, "34", "34.4"},    {5, 2, "34", "34.4"},
      {0, 1, "500", "500.0"}, {0, 0, "500", "500.0"}, {-3, 1, "500", "500.0"}, {6, 1, "500", "500.0"},
  };
  caixa0.AdicionaItens({"psi", "bar"});
  for (const EscalaCaso& c : casos) {
    caixa0.SetIndice(0);
    EXPECT_EQ(controles->FundoEscala(c.faixa, c.unidade), c.caixa0Em0) << c.faixa << " " << c.unidade;
    caixa0.SetIndice(1);  // the pattern follows box 0, not the unit argument
    EXPECT_EQ(controles->FundoEscala(c.faixa, c.unidade), c.caixa0Em1) << c.faixa << " " << c.unidade;
  }
  // No selection in box 0 writes the number without decimals, as index 0 does.
  caixa0.SetIndice(-1);
  EXPECT_EQ(controles->FundoEscala(2, 0), "200");
}

}  // namespace
