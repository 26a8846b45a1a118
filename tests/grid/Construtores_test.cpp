// The grid builders: every model code with every option its boxes offer,
// row counts and end codes per layout, and the failure of a build.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/Estruturasfuncoes.h"
#include "catalogue/TGrupo.h"
#include "grid/Construtores.h"
#include "grid/construtores/Plano.h"
#include "tests/grid/ConstrutoresFixture.h"

namespace {

// Codes 0 to 118 that the dispatch leaves without a builder.
const std::set<int> kSemConstrutor = {0,  1,  4,  7,   9,   22,  38,  50,  53,  70,  92, 93,
                                      95, 96, 99, 102, 103, 104, 108, 110, 112, 114, 115};

// Scans from -5 to 130, past both ends of the 0 to 118 range, so a builder answering for a
// negative code or for 119 and up would show in the dispatch test. The codes come out in ascending
// order, which that test's vector comparison relies on, and the same list feeds the parameterised
// suite below.
std::vector<int> CodigosComConstrutor() {
  std::vector<int> codigos;
  for (int c = -5; c <= 130; ++c)
    if (ConstrutorDoModelo(c) != nullptr) codigos.push_back(c);
  return codigos;
}

// Takes the 119 codes from 0 to 118 less the 23 in kSemConstrutor, which leaves 96. Adding or
// removing a builder therefore means changing the set, the count and the test's name together.
TEST(ConstrutoresDespacho, NinetySixCodesHaveABuilderAndNoOther) {
  std::vector<int> esperados;
  for (int c = 0; c <= 118; ++c)
    if (!kSemConstrutor.contains(c)) esperados.push_back(c);
  // Checks the expectation itself: an entry of the set lying outside 0 to 118 would exclude
  // nothing and change this count.
  EXPECT_EQ(esperados.size(), 96u);
  EXPECT_EQ(CodigosComConstrutor(), esperados);
}

// Compares what the dispatch returns, so 10, 11, 20 and 21 are tied to one builder through 10. Two
// codes without a builder would also compare equal, since nullptr equals nullptr; the test above
// is what shows that these codes have one.
TEST(ConstrutoresDespacho, SharedBuildersServeTheirCodes) {
  for (const auto& [a, b] :
       std::vector<std::pair<int, int>>{{10, 11}, {10, 20}, {10, 21}, {12, 13}, {88, 89}})
    EXPECT_EQ(ConstrutorDoModelo(a), ConstrutorDoModelo(b)) << a << " " << b;
}

// The int parameter is the model code, so each model runs as a test of its own and a failed ASSERT
// in one does not stop the others.
class TodaOpcao : public ConstrutoresFixture, public ::testing::WithParamInterface<int> {};

// Every index each box of the model can hold, -1 (none) included; a box the
// model does not show stays at -1.
std::vector<Opcoes> Combinacoes(const Modelos& modelos, int modelo) {
  // The list grows box by box as a product. A model with two entries in box 0, three in box 1 and
  // no box 2 gives (2 + 1) * (3 + 1) = 12 combinations, the added one being "none chosen".
  OpcoesModelo o;
  modelos.GetOpcoes(modelo, o);
  // The list must start with one triple, not empty: each box multiplies what is already there. A
  // model without boxes keeps just this one and is still built once.
  std::vector<Opcoes> todas{{-1, -1, -1}};
  for (int k = 0; k < 3; ++k) {
    if (!o.temOpcao[static_cast<std::size_t>(k)]) continue;
    // The extended triples go to a second vector because pushing into todas while iterating over
    // it would invalidate the loop.
    std::vector<Opcoes> mais;
    for (const Opcoes& base : todas) {
      // Starting at -1 needs a signed size(); against an unsigned one -1 would convert to a huge
      // value and the loop would not run.
      for (int i = -1; i < o.opcoes[static_cast<std::size_t>(k)].size(); ++i) {
        Opcoes x = base;
        x[static_cast<std::size_t>(k)] = i;
        mais.push_back(x);
      }
    }
    todas = mais;
  }
  return todas;
}

// Builds the model once per combination and checks what must hold for each, whatever the layout:
// no messages, no empty group, codes unique within a group, and as many grid rows as the groups
// hold. Exact row counts are left to the kLayouts table.
TEST_P(TodaOpcao, BuildsWithoutErrorWithUniqueCodesPerGroup) {
  const int modelo = GetParam();
  for (const Opcoes& opcoes : Combinacoes(*modelos, modelo)) {
    const std::string caso = std::to_string(modelo) + " [" + std::to_string(opcoes[0]) + "," +
                             std::to_string(opcoes[1]) + "," + std::to_string(opcoes[2]) + "]";
    Monta(modelo, opcoes);
    // ASSERT rather than EXPECT, because the checks below read groups and rows that a failed build
    // may not have. It also ends this model's remaining combinations.
    ASSERT_TRUE(Mensagens().isEmpty()) << caso << ": " << Mensagens().join("|").toStdString();
    ASSERT_FALSE(grupos.empty()) << caso;
    int linhas = 0;
    for (TGrupo* g : grupos) {
      ASSERT_GT(g->quantidade, 0) << caso;
      // Created anew for each group, so the same code may appear in two groups but not twice in
      // one.
      std::set<std::string> codigos;
      for (const Funcao& f : g->EmUso()) {
        const std::string codigo = f.codigo;
        // Code 40's schedule modes share one code; code 100's last two rows have none.
        if (modelo == 40 || codigo.empty()) continue;
        // insert() reports false in second when the code was already in the set, which is how a
        // duplicate is found.
        EXPECT_TRUE(codigos.insert(codigo).second) << caso << ": " << codigo << " twice";
      }
      linhas += g->quantidade;
    }
    // The extra one is row 0, which belongs to no group; the data rows run from 1 to linhas.
    EXPECT_EQ(grade.RowCount(), linhas + 1) << caso;
    for (int l = 1; l <= linhas; ++l) {
      // EXPECT lets the loop go on, so one run reports each row still showing "--".
      EXPECT_NE(Valor(l), "--") << caso << " row " << l;
      // Rows with an empty code are passed over, since endsWith would hold for them whatever the
      // cell shows.
      const QString codigo = QString::fromUtf8(Codigo(l));
      if (!codigo.isEmpty()) {
        EXPECT_TRUE(Celula(StringGridModel::kColunaFuncao, l).endsWith(codigo)) << caso << l;
      }
    }
  }
}

// The suite's members come from the dispatch itself, so a newly dispatched code is covered without
// being listed here.
INSTANTIATE_TEST_SUITE_P(Construtores, TodaOpcao, ::testing::ValuesIn(CodigosComConstrutor()),
                         [](const ::testing::TestParamInfo<int>& i) {
                           // Test names must be unique and made of letters, digits or underscores;
                           // the code gives names such as Modelo40.
                           return "Modelo" + std::to_string(i.param);
                         });

// One expected build: the box indexes, with -1 for none chosen, and what the finished grid must
// show. For model 36 the second box gives 42, 45 or 46 rows for 0, 1 and 2, and 46 when nothing is
// chosen.
struct Layout {
  int modelo;
  Opcoes opcoes;
  // Data rows, without row 0: 23 for model 2 means a RowCount() of 24.
  int linhas;
  const char* primeiro;
  const char* ultimo;  // nullptr: not checked
};

// clang-format off
const Layout kLayouts[] = {
    {2, {-1, -1, -1}, 23, "SET", "F23"},
    {3, {-1, -1, -1}, 12, "SET", "F12"},
    {5, {-1, -1, -1}, 17, " t", "F16"},
    {8, {-1, -1, -1}, 10, "SP", "Hi"},
    {10, {0, -1, -1}, 25, "SET", "F25"},
    {11, {0, -1, -1}, 25, "SET", "F25"},
    {20, {0, -1, -1}, 26, "SET", "F26"},
    {21, {1, -1, -1}, 26, "SET", "F26"},
    {12, {-1, -1, -1}, 33, "SP1", "F31"},
    {13, {-1, -1, -1}, 33, "SP1", "F31"},
    {23, {-1, -1, -1}, 24, "PAS", "OffSet"},
    {24, {-1, -1, -1}, 20, "F01", "F20"},
    {25, {0, 0, -1}, 41, "SET1", "F38"},
    {25, {1, 1, -1}, 41, "SET1", "F38"},
    {26, {0, -1, -1}, 9, "S-1", "AVr"},
    {27, {-1, -1, -1}, 24, "SET", "Mod"},
    {28, {-1, -1, -1}, 6, "F01", "F06"},
    {29, {0, -1, -1}, 25, "SET", "F25"},
    {30, {0, -1, -1}, 17, "SET", "F16"},
    {31, {0, 0, -1}, 63, "SET1", "F57"},
    {32, {0, -1, -1}, 38, "SET1", "F36"},
    {33, {-1, -1, -1}, 21, "F01", "F21"},
    {34, {0, -1, -1}, 101, "M01", "C04"},
    {35, {0, -1, -1}, 36, "F01", "Mod"},
    {36, {0, 0, -1}, 42, "SET1", "F40"},
    {36, {0, 1, -1}, 45, "SET1", "F43"},
    {36, {0, 2, -1}, 46, "SET1", "F44"},
    {36, {0, -1, -1}, 46, "SET1", "F44"},
    {37, {0, -1, -1}, 39, "SET1", "F38"},
    {39, {0, -1, -1}, 34, "t1", "A4"},
    {40, {-1, -1, -1}, 22, "P01", "A11"},
    {41, {0, -1, -1}, 26, "SET", "F26"},
    {42, {0, -1, -1}, 35, "F01", "PMP"},
    {43, {0, 0, 0}, 31, "SET", "F31"},
    {43, {0, 0, 1}, 33, "SET", "F33"},
    {43, {0, 0, 2}, 35, "SET", "F35"},
    {43, {1, 1, 0}, 31, "SET", "F31"},
    {44, {0, 1, -1}, 36, "SP1", "F34"},
    {45, {0, 0, 0}, 123, "P01", "A20"},
    {45, {0, 0, 1}, 155, "P01", "A20"},
    {45, {0, 0, 2}, 187, "P01", "A20"},
    {45, {0, 0, 3}, 211, "P01", "A20"},
    {45, {0, 0, -1}, 123, "P01", "A20"},  // none chosen: layout 0
    {46, {0, -1, -1}, 67, "SET1", "F65"},
    {47, {0, -1, -1}, 20, "F01", "PMP"},
    {48, {0, 0, 0}, 73, "PRG", "A7"},
    {48, {0, 0, 1}, 75, "PRG", "L1"},
    {48, {0, 0, 2}, 75, "PRG", "L1"},
    {48, {0, 0, 3}, 76, "PRG", "L2"},
    {48, {0, 0, 4}, 75, "PRG", "L1"},
    {48, {0, 0, -1}, 75, "PRG", "L1"},
    {49, {-1, -1, -1}, 21, "F01", "F21"},
    {51, {0, 0, 0}, 122, "P01", "A15"},
    {51, {0, 0, 1}, 156, "P01", "A15"},
    {51, {0, 0, -1}, 122, "P01", "A15"},
    {52, {0, 0, 0}, 44, "SP1", "F41"},
    {52, {0, 1, 1}, 49, "SP1", "F46"},
    {52, {0, 0, -1}, 49, "SP1", "F46"},
    {54, {0, -1, -1}, 22, "SET", "F21"},
    {55, {0, -1, -1}, 157, "M01", "C08"},
    {56, {0, -1, -1}, 74, "F01", "S04"},
    {57, {0, -1, -1}, 23, "A1", "t2"},
    {58, {0, -1, -1}, 58, "A1", "t4"},
    {59, {0, -1, -1}, 54, "SET1", "F53"},
    {60, {0, -1, -1}, 43, "SET1", "F41"},
    {61, {0, 0, 0}, 200, "P01", "OT06"},
    {61, {0, 0, 1}, 235, "P01", "OT06"},
    {61, {0, 0, 2}, 270, "P01", "OT06"},
    {61, {0, 0, 3}, 311, "P01", "OT06"},
    {61, {0, 0, -1}, 200, "P01", "OT06"},
    {62, {0, -1, -1}, 58, "A1", "t4"},
    {63, {0, 0, -1}, 20, "F02", "F21"},
    {64, {0, 0, -1}, 58, "F02", "TP4"},
    {64, {0, 1, -1}, 58, "F02", "TP4"},
    {64, {0, 2, -1}, 63, "F02", "TP4"},
    {64, {0, 3, -1}, 63, "F02", "TP4"},
    {65, {-1, -1, -1}, 22, "F01", "F22"},
    {66, {0, 0, -1}, 55, "F02", "F56"},
    {66, {0, 2, -1}, 55, "F02", "F56"},
    {66, {0, 3, -1}, 57, "F02", "F58"},
    {67, {0, 0, 0}, 125, "F01", "P21"},
    {67, {1, 1, 1}, 125, "F01", "P21"},
    {68, {0, 0, 0}, 64, "F01", "F64"},
    {69, {0, 0, 0}, 77, "PRG", "L3"},
    {69, {0, 0, 1}, 78, "PRG", "L3"},
    {71, {0, 0, -1}, 37, "F02", "REC"},
    {71, {0, 1, -1}, 38, "F02", "REC"},
    {71, {0, 2, -1}, 44, "F02", "REC"},
    {71, {0, -1, -1}, 38, "F02", "REC"},
    {72, {0, 0, -1}, 72, "F00", "F71"},
    {72, {0, 1, -1}, 73, "F00", "F72"},
    {72, {0, 2, -1}, 78, "F00", "F77"},
    {72, {0, 3, -1}, 93, "F00", "F92"},
    {72, {0, 4, -1}, 96, "F00", "F95"},
    {73, {0, 0, -1}, 26, "SET", "F26"},
    {73, {0, 1, -1}, 29, "SET", "F29"},
    {73, {0, -1, -1}, 26, "SET", "F26"},
    {74, {0, 0, -1}, 28, "SET1", "F27"},
    {75, {0, -1, -1}, 33, "Mode", "rec2"},
    {75, {1, -1, -1}, 35, "Mode", "rec2"},
    {75, {-1, -1, -1}, 33, "Mode", "rec2"},
    {76, {0, 0, -1}, 19, "SET", "Mod"},
    {76, {0, 1, -1}, 21, "SET", "Mod"},
    {77, {0, 0, -1}, 75, "PRG", "F75"},
    {77, {0, 1, -1}, 77, "PRG", "F77"},
    {77, {0, 5, -1}, 87, "PRG", "F87"},
    {78, {0, 1, 0}, 58, "SP1", "F55"},
    {79, {0, 0, -1}, 71, "F01", "F71"},
    {80, {0, 0, -1}, 19, "F02", "F20"},
    {80, {0, 1, -1}, 25, "F02", "F26"},
    {80, {0, -1, -1}, 19, "F02", "F20"},
    {81, {0, 0, -1}, 12, "F02", "F13"},
    {82, {0, 0, 0}, 66, "F01", "F66"},
    {83, {0, -1, -1}, 44, "F01", "Mod"},
    {84, {0, 0, -1}, 100, "F01", "RUA20"},
    {84, {0, 1, -1}, 107, "F01", "RUA20"},
    {84, {0, -1, -1}, 100, "F01", "RUA20"},
    {85, {0, 0, -1}, 35, "F01", "UAOF"},
    {85, {0, 1, -1}, 39, "F01", "UAOF"},
    {85, {0, -1, -1}, 35, "F01", "UAOF"},
    {86, {0, 0, -1}, 78, "F01", "RUA10"},
    {87, {0, -1, -1}, 11, "F02", "F12"},
    {88, {0, -1, -1}, 34, "SET1", "F33"},
    {89, {0, -1, -1}, 34, "SET1", "F33"},
    {90, {0, 0, -1}, 32, "F01", "toFF"},
    {90, {0, 1, -1}, 33, "F01", "toFF"},
    {90, {0, 2, -1}, 33, "F01", "toFF"},
    {90, {0, 3, -1}, 42, "F01", "OFF5"},
    {90, {0, -1, -1}, 33, "F01", "toFF"},
    {91, {0, -1, -1}, 42, "SET1", "F41"},
    {94, {0, -1, -1}, 22, "F02", "F23"},
    {97, {0, 0, 0}, 83, "F02", "F84"},
    {97, {0, 0, 1}, 83, "F02", "F84"},
    {98, {0, 0, -1}, 27, "SET1", "F26"},
    {100, {0, -1, -1}, 70, "T1", nullptr},
    {101, {0, -1, -1}, 74, "T1", "SEN"},
    {105, {0, 0, 0}, 100, "F02", "C21"},
    {105, {0, 0, 1}, 101, "F02", "C22"},
    {105, {0, 0, 2}, 102, "F02", "C23"},
    {105, {0, 0, 3}, 102, "F02", "C23"},
    {105, {0, 0, -1}, 101, "F02", "C22"},
    {106, {0, -1, -1}, 86, "T1", "CUR"},
    {107, {0, -1, -1}, 90, "T1", "CUR"},
    {109, {0, 0, 0}, 103, "F02", "C24"},
    {109, {0, 0, 1}, 104, "F02", "C25"},
    {111, {0, -1, -1}, 95, "REC", "F95"},
    {113, {0, 0, -1}, 141, "F00", "F140"},
    {113, {0, 1, -1}, 142, "F00", "F141"},
    {113, {0, 3, -1}, 147, "F00", "F146"},
    {113, {0, -1, -1}, 142, "F00", "F141"},
    {116, {0, 0, -1}, 122, "F02", "CP20"},
    {116, {0, 1, -1}, 122, "F02", "CP20"},
    {117, {0, 0, -1}, 117, "F01", "F117"},
    {118, {0, 0, -1}, 118, "F01", "C16"},
};
// clang-format on

TEST_F(ConstrutoresFixture, RowCountsAndEndCodesOfEachLayout) {
  // The builds follow one another on one fixture, so rows left from a longer earlier layout would
  // break the exact count of the next.
  for (const Layout& l : kLayouts) {
    const std::string caso = std::to_string(l.modelo) + " [" + std::to_string(l.opcoes[0]) + "," +
                             std::to_string(l.opcoes[1]) + "," + std::to_string(l.opcoes[2]) + "]";
    Monta(l.modelo, l.opcoes);
    EXPECT_EQ(grade.RowCount() - 1, l.linhas) << caso;
    // Compares the characters, as EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(Codigo(1), l.primeiro) << caso;
    // Model 100 takes this way out, because its last rows have no code to compare.
    if (l.ultimo != nullptr) {
      EXPECT_STREQ(Codigo(grade.RowCount() - 1), l.ultimo) << caso;
    }
  }
}

}  // namespace
