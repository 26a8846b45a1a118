// The builders' record changes, cell writes, captions and option box 1, and
// a build that cannot be made.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "catalogue/Estruturasfuncoes.h"
#include "catalogue/TGrupo.h"
#include "grid/construtores/DescricoesSubstitutas.h"
#include "grid/construtores/Plano.h"
#include "tests/grid/ConstrutoresFixture.h"
#include "tests/grid/Grade311.h"

namespace {

// The aspect of a record that one row of kMudancas checks. Ausente expects the record to be gone
// after the build; the other values need it to be present.
enum class Campo { Min, Max, Padrao, Decimais, Tipo, Descricao, Ausente };

// One expectation about one record after building a model under the given option boxes, where -1
// means nothing selected. A record with several changed fields takes several rows, as F09 of model
// 43 does for its maximum and its default, both 6.9. An expected value may be read from a
// catalogue table instead of typed, as in the row for model 21, and then follows that table.
struct Mudanca {
  int modelo;
  Opcoes opcoes;
  const char* codigo;
  Campo campo;
  // Decimais and Tipo hold whole numbers, which a double represents exactly, so they can be
  // compared with integers.
  double valor;        // Min, Max, Padrao, Decimais, Tipo
  // Rows for the other fields leave this out. In a Descricao row 0 is a real expectation: none of
  // the replacements may be in use.
  int substituta = 0;  // Descricao: the replacement's number, 0 for the table's own
};

// clang-format off
const Mudanca kMudancas[] = {
    {10, {0, -1, -1}, "F03", Campo::Max, 20.0},
    {11, {0, -1, -1}, "F26", Campo::Ausente, 0},
    {21, {0, -1, -1}, "F26", Campo::Max, FuncoesModelo10_1.funcoes[25].maximo[0]},
    {43, {0, 0, 0}, "SET", Campo::Max, 100.0},
    {43, {0, 0, 1}, "F07", Campo::Padrao, 100.0},
    {43, {1, 0, -1}, "F09", Campo::Max, 6.9},
    {43, {1, 0, -1}, "F09", Campo::Padrao, 6.9},
    {48, {0, 0, 3}, "U1", Campo::Tipo, 23},
    {48, {0, 0, 3}, "U1", Campo::Max, 260.0},
    {48, {0, 0, 3}, "U2", Campo::Padrao, 240.0},
    {48, {0, 0, 3}, "U2", Campo::Decimais, 0},
    {48, {0, 1, 2}, "U1", Campo::Min, 18.0},
    {48, {0, 1, -1}, "U2", Campo::Padrao, 24.0},
    {48, {0, 0, 4}, "U1", Campo::Padrao, 9.5},
    {48, {0, 0, 4}, "U2", Campo::Max, 15.0},
    {48, {0, 0, 0}, "P7", Campo::Ausente, 0},
    {48, {0, 0, 0}, "L1", Campo::Ausente, 0},
    {52, {0, 0, 0}, "F07", Campo::Max, 4.0},
    {52, {0, 0, 0}, "F27", Campo::Max, 2.0},
    {52, {0, 0, 0}, "F42", Campo::Ausente, 0},
    {63, {0, 0, -1}, "F21", Campo::Max, 2.0},
    {64, {1, 0, -1}, "F02", Campo::Min, -18.0},
    {64, {0, 1, -1}, "F02", Campo::Max, 10.0},
    {64, {0, 0, -1}, "F28", Campo::Max, 10.0},
    {64, {0, 0, -1}, "F51", Campo::Padrao, 14.0},
    {64, {0, 2, -1}, "F28", Campo::Max, 11.0},
    {64, {0, 2, -1}, "F54", Campo::Tipo, 4},
    {64, {0, 2, -1}, "F54", Campo::Max, 1.0},
    {66, {0, 1, -1}, "F56", Campo::Max, 2.0},
    {67, {0, 0, 0}, "F12", Campo::Min, -0.1},
    {67, {0, 1, 0}, "F11", Campo::Padrao, -1.0},
    {67, {0, 0, 1}, "F11", Campo::Descricao, 0, 1},
    {67, {0, 0, 1}, "F12", Campo::Descricao, 0, 2},
    {67, {1, 1, 1}, "F11", Campo::Descricao, 0, 3},
    {67, {1, 1, 1}, "F12", Campo::Min, -1.0},
    {67, {1, 1, 1}, "F14", Campo::Padrao, 1.0},
    {67, {1, 0, 1}, "F11", Campo::Descricao, 0, 0},
    {68, {0, 0, 0}, "F23", Campo::Max, 2.0},
    {68, {0, 0, -1}, "F23", Campo::Max, 2.0},  // no version chosen: stored as version 1
    {69, {0, 0, 0}, "S5", Campo::Ausente, 0},
    {69, {0, 0, 0}, "S2", Campo::Tipo, 0},
    {69, {0, 0, 0}, "S2", Campo::Max, 9.0},
    {72, {1, 3, -1}, "F02", Campo::Padrao, 3.0},
    {72, {1, 3, -1}, "F59", Campo::Min, -90.0},
    {72, {0, 2, -1}, "F66", Campo::Tipo, 22},
    {72, {0, 2, -1}, "F66", Campo::Padrao, 500.0},
    {72, {0, 2, -1}, "F59", Campo::Min, -20.1},
    {72, {1, 2, -1}, "F23", Campo::Min, -36.0},
    {72, {0, 0, -1}, "F53", Campo::Max, 99.0},
    {72, {0, 0, -1}, "F64", Campo::Max, 2.0},
    {74, {1, 0, -1}, "F02", Campo::Min, -9.0},
    {74, {0, 0, -1}, "F02", Campo::Max, 5.0},
    {74, {0, 0, -1}, "F23", Campo::Max, 999.0},
    {76, {0, 0, -1}, "F07", Campo::Padrao, 0.0},
    {77, {0, 2, -1}, "F23", Campo::Descricao, 0, 5},
    {77, {0, 2, -1}, "F23", Campo::Max, 2.0},
    // Version 2 removes ten records above F77's after its changes: it shows as F67.
    {77, {0, 1, -1}, "F67", Campo::Descricao, 0, 20},
    {77, {0, 1, -1}, "F67", Campo::Max, 2.0},
    {77, {0, 0, -1}, "F05", Campo::Padrao, -6.0},
    {77, {1, 0, -1}, "F20", Campo::Min, -9.0},
    {77, {0, 1, -1}, "F24", Campo::Descricao, 0, 8},
    {77, {0, 2, -1}, "F19", Campo::Max, 20.0},
    {77, {0, 3, -1}, "F77", Campo::Descricao, 0, 7},
    {77, {0, 3, -1}, "F77", Campo::Max, 3.0},
    {77, {0, 4, -1}, "F77", Campo::Descricao, 0, 6},
    {77, {0, 5, -1}, "F77", Campo::Descricao, 0, 0},
    // The wide-range sensor of 78 and 82 (option 1) on version 5 (78) or 3 (82) reads down to -99 C (-146 F).
    {78, {0, 1, 0}, "F04", Campo::Min, -99.0},
    {78, {0, 1, 0}, "F04", Campo::Padrao, -99.0},
    {78, {0, 1, 0}, "F05", Campo::Min, -99.0},
    {78, {0, 1, 0}, "F05", Campo::Padrao, 300.0},
    {78, {1, 1, 0}, "SP1", Campo::Min, -146.0},
    {78, {1, 1, 0}, "F31", Campo::Padrao, -146.0},
    {78, {1, 1, 0}, "F32", Campo::Max, 572.0},
    {78, {0, 1, 1}, "F04", Campo::Min, -200.0},
    {78, {1, 1, 1}, "F05", Campo::Min, -328.0},
    {78, {0, 0, 0}, "F04", Campo::Min, -50.0},
    {78, {1, 0, 0}, "F24", Campo::Padrao, -58.0},
    {82, {0, 0, 0}, "F02", Campo::Min, -5.0},
    {82, {0, 0, 0}, "F02", Campo::Max, 5.0},
    {82, {1, 0, 0}, "F02", Campo::Min, -9.0},
    {82, {1, 0, 0}, "F02", Campo::Max, 9.0},
    {82, {0, 0, 1}, "F02", Campo::Min, -20.0},
    {82, {1, 0, 1}, "F02", Campo::Min, -36.0},
    {82, {0, 1, 0}, "F04", Campo::Min, -99.0},
    {82, {0, 1, 0}, "F04", Campo::Padrao, -99.0},
    {82, {0, 1, 0}, "F09", Campo::Padrao, -99.0},
    {82, {0, 1, 0}, "F10", Campo::Padrao, 300.0},
    {82, {1, 1, 0}, "F59", Campo::Padrao, -146.0},
    {82, {1, 1, 0}, "F60", Campo::Min, -146.0},
    {82, {1, 1, 0}, "F53", Campo::Min, -146.0},
    {82, {1, 1, 0}, "F53", Campo::Padrao, 0.0},
    {82, {0, 1, 1}, "F04", Campo::Min, -200.0},
    {82, {0, 1, 1}, "F02", Campo::Min, FuncoesModelo82_2.funcoes[1].minimo[0]},
    {82, {0, 0, 0}, "F04", Campo::Min, -50.0},
    {81, {0, 0, -1}, "F06", Campo::Min, -5.0},
    {81, {0, 0, -1}, "F09", Campo::Decimais, 1},
    {81, {1, 0, -1}, "F08", Campo::Max, 9.0},
    {81, {1, 0, -1}, "F07", Campo::Decimais, 0},
    {81, {0, 0, -1}, "F10", Campo::Max, 7.0},
    {82, {0, 0, 1}, "F57", Campo::Padrao, 500.0},
    {90, {0, 0, -1}, "F18", Campo::Ausente, 0},
    {90, {0, 0, -1}, "I07", Campo::Padrao, 0.0},
    {90, {0, 2, -1}, "F18", Campo::Padrao, FuncoesModelo90_1.funcoes[17].padrao[0]},
    {105, {0, 0, 0}, "C01", Campo::Max, 1.0},
    {105, {0, 0, 0}, "C01", Campo::Tipo, 5},
    {105, {0, 0, 0}, "C01", Campo::Descricao, 0, 23},
    {105, {0, 0, 0}, "F13", Campo::Descricao, 0, 24},
    {105, {0, 0, 0}, "F25", Campo::Descricao, 0, 25},
    {105, {0, 0, 0}, "F72", Campo::Min, -20.0},
    {105, {0, 1, 0}, "F72", Campo::Min, -36.0},
    {105, {0, 0, 1}, "C01", Campo::Max, 3.0},
    {105, {0, 0, 1}, "F13", Campo::Descricao, 0, 22},
    {105, {0, 0, 1}, "F05", Campo::Max, 850.0},
    {105, {1, 0, 1}, "F06", Campo::Max, 58.6},
    {105, {0, 0, 2}, "F75", Campo::Max, 7.0},
    {105, {0, 0, 2}, "F02", Campo::Descricao, 0, 0},
    {109, {0, 0, 0}, "F02", Campo::Descricao, 0, 21},
    {109, {0, 0, 0}, "C01", Campo::Max, 3.0},
    {109, {0, 0, 1}, "F27", Campo::Max, 2.0},
    {113, {0, 0, -1}, "F96", Campo::Max, 99.9},
    {113, {1, 0, -1}, "F96", Campo::Max, 179.8},
    {113, {0, 0, -1}, "F97", Campo::Padrao, 50.0},
    {113, {1, 0, -1}, "F97", Campo::Padrao, 90.0},
    {113, {0, 0, -1}, "F100", Campo::Tipo, 11},
    {113, {1, 0, -1}, "F132", Campo::Min, -36.0},
    {113, {0, 1, -1}, "F97", Campo::Descricao, 0, 26},
    {113, {0, -1, -1}, "F98", Campo::Descricao, 0, 27},
    {113, {0, 3, -1}, "F98", Campo::Descricao, 0, 0},
};
// clang-format on

class ConstrutoresParticulares : public ConstrutoresFixture {};

// The record is looked up by the code it carries after the build, because removals can renumber
// records. One controller serves the whole loop, so a build must not carry over changes from the
// row before: model 48 is built with several options in turn and each time must start from
// unchanged table values.
TEST_F(ConstrutoresParticulares, RecordChangesByModelAndOptions) {
  for (const Mudanca& m : kMudancas) {
    // Reads like "43 [1,0,-1] F09". Without it a failure inside the loop would not tell which row
    // it belongs to.
    const std::string caso = std::to_string(m.modelo) + " [" + std::to_string(m.opcoes[0]) + "," +
                             std::to_string(m.opcoes[1]) + "," + std::to_string(m.opcoes[2]) + "] " +
                             m.codigo;
    Monta(m.modelo, m.opcoes);
    // A failed build keeps the previous grid, so going on would check the records of the row
    // before.
    ASSERT_TRUE(Mensagens().isEmpty()) << caso;
    const Funcao* f = Registro(m.codigo);
    // Must come before the null check, since here a null record is the expected result and nothing
    // may be read from it.
    if (m.campo == Campo::Ausente) {
      EXPECT_EQ(f, nullptr) << caso;
      continue;
    }
    ASSERT_NE(f, nullptr) << caso;
    switch (m.campo) {
      case Campo::Min:
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so values such as -0.1 or 6.9
        // need not match bit for bit.
        EXPECT_DOUBLE_EQ(f->GetMinimo(), m.valor) << caso;
        break;
      case Campo::Max:
        EXPECT_DOUBLE_EQ(f->GetMaximo(), m.valor) << caso;
        break;
      case Campo::Padrao:
        EXPECT_DOUBLE_EQ(f->GetPadrao(), m.valor) << caso;
        break;
      case Campo::Decimais:
        EXPECT_EQ(f->GetDecimais(), m.valor) << caso;
        break;
      case Campo::Tipo:
        EXPECT_EQ(f->tipoValor, m.valor) << caso;
        break;
      case Campo::Descricao:
        if (m.substituta > 0) {
          // Compares addresses, not texts: the record has to point at the replacement itself, so
          // an equal copy of the text would fail.
          EXPECT_EQ(f->descricoes, &Substituta(m.substituta)) << caso;
        } else {
          EXPECT_NE(f->descricoes, nullptr) << caso;
        }
        // Runs only when the table's own description is expected, because the test of substituta
        // is part of the loop condition. The record must then match none of the 27 replacements.
        for (int n = 1; n <= 27 && m.substituta == 0; ++n) EXPECT_NE(f->descricoes, &Substituta(n)) << caso;
        break;
      // Already left through the continue above. Listing it keeps the switch complete, so a
      // compiler can warn when a new Campo is not handled.
      case Campo::Ausente:
        break;
    }
  }
}

// A replacement holds four texts: Portuguese at index 0, English at 1, Spanish at 2 and French at
// 3. The French one must be the kFrancesAusente marker and the other three must not be empty. A
// new replacement needs the upper limit raised here and in the loop of the test above.
TEST_F(ConstrutoresParticulares, ReplacementDescriptionsShowEnglishForFrench) {
  for (int n = 1; n <= 27; ++n) {
    const Descricoes& d = Substituta(n);
    EXPECT_STREQ(d[3], kFrancesAusente) << n;
    for (int i = 0; i < 3; ++i) EXPECT_GT(std::strlen(d[static_cast<std::size_t>(i)]), 0u) << n;
  }
  // Texts that had slipped to a neighbouring number would pass the length checks above but fail
  // these three samples, one for each written language.
  EXPECT_STREQ(Substituta(21)[1], "Type of application");
  EXPECT_STREQ(Substituta(1)[2], "Temperatura de sobrecalentamiento/sub-enfriamiento crítico (off = -o.1)");
  EXPECT_STREQ(Substituta(27)[0], "Alarme de temperatura ambiente alta (S1)");
}

// Goes a step beyond the address check of the record: the replaced text must also reach the grid
// cell. Its row is looked up by code, so the test does not depend on how many records stand above
// it.
TEST_F(ConstrutoresParticulares, TheDescriptionCellShowsTheReplacement) {
  Monta(77, {0, 2, -1});
  EXPECT_EQ(Celula(StringGridModel::kColunaDescricao, Linha("F23")),
            "Tipo de degelo (0 = resistência / 1 = gás quente / 2 = natural)");
}

TEST_F(ConstrutoresParticulares, CelsiusSensorWithoutDecimalsOnCode44) {
  Monta(44, {0, 1, -1});
  int temperaturas = 0;
  for (TGrupo* g : grupos)
    for (const Funcao& f : g->EmUso())
      if (f.tipoValor == 1) {
        ++temperaturas;
        EXPECT_EQ(f.GetDecimais(), 0) << f.codigo;
      }
  // Without a single record of type 1 the loop would compare nothing and still pass.
  EXPECT_GT(temperaturas, 0);
}

// Checks codes by grid row, since a removal moves the records below it up and can renumber them.
// In model 90 row 18 shows I01 with box 1 at 0, but F18 with box 1 at 2.
TEST_F(ConstrutoresParticulares, CodesAfterRenumberedRemovals) {
  struct Caso {
    int modelo;
    Opcoes opcoes;
    int linha;
    const char* codigo;
  };
  // The row and the number in the code need not agree: row 4 of model 60 shows F02 and row 42 of
  // model 36 shows F40. The expected code is therefore written out in each case.
  const Caso casos[] = {
      {64, {0, 0, -1}, 51, "F52"}, {64, {0, 0, -1}, 52, "REC"}, {64, {0, 0, -1}, 53, "SET1"},
      {64, {0, 1, -1}, 58, "TP4"}, {48, {0, 0, 0}, 57, "P6"},   {71, {0, 0, -1}, 37, "REC"},
      {71, {0, 0, -1}, 36, "F37"}, {76, {0, 0, -1}, 18, "F17"}, {76, {0, 0, -1}, 19, "Mod"},
      {90, {0, 0, -1}, 7, "F07"},  {90, {0, 0, -1}, 8, "F08"},  {90, {0, 0, -1}, 17, "F17"},
      {90, {0, 0, -1}, 18, "I01"}, {90, {0, 2, -1}, 8, "F08"},  {90, {0, 2, -1}, 18, "F18"},
      {60, {0, -1, -1}, 4, "F02"}, {36, {0, 0, -1}, 42, "F40"},
  };
  for (const Caso& c : casos) {
    Monta(c.modelo, c.opcoes);
    EXPECT_STREQ(Codigo(c.linha), c.codigo) << c.modelo << " row " << c.linha;
  }
  // Code 90, version 1: the record now coded F08 is the one that was F09.
  Monta(90, {0, 0, -1});
  // FuncaoDaLinha counts from 0, so 7 is grid row 8, while index 8 of the table is its ninth
  // record. The address of the descriptions identifies the record, which its new code no longer
  // does.
  EXPECT_EQ(controles->FuncaoDaLinha(7)->descricoes, FuncoesModelo90_1.funcoes[8].descricoes);
  // Code 76, version 2: the last row is the table's "Mod" record although two were removed above it.
  Monta(76, {0, 0, -1});
  // Index 18 is grid row 19; adding the two removed records gives index 20 in the table.
  EXPECT_EQ(controles->FuncaoDaLinha(18)->descricoes, FuncoesModelo76.funcoes[20].descricoes);
}

// These cells depend on the option boxes and must still hold the builder's value when the grid has
// been filled. They are compared as text, so "0.0" and "0" are different results.
TEST_F(ConstrutoresParticulares, ValueCellsWrittenAfterTheFill) {
  struct Caso {
    int modelo;
    Opcoes opcoes;
    int linha;
    const char* valor;
  };
  // In model 90 rows 2, 5 and 6 hold the same temperatures in both units: 20.0 becomes 20 * 1.8 +
  // 32 = 68, and 70.0 becomes 158, shown without decimals. Row 29 of model 84 follows box 0
  // instead, as 0 or 1, and with box 1 at 1 that flag is on row 33.
  const Caso casos[] = {
      {84, {1, 0, -1}, 29, "1"},   {84, {0, 0, -1}, 29, "0"},  {84, {1, 1, -1}, 33, "1"},
      {84, {1, -1, -1}, 29, "1"},  {85, {1, 0, -1}, 27, "1"},  {85, {1, 1, -1}, 29, "1"},
      {85, {0, 1, -1}, 29, "0"},   {86, {1, 0, -1}, 30, "1"},  {86, {0, 0, -1}, 30, "0"},
      {90, {1, 0, -1}, 2, "32"},   {90, {1, 0, -1}, 5, "68"},  {90, {1, 0, -1}, 6, "158"},
      {90, {1, 0, -1}, 19, "1"},   {90, {0, 0, -1}, 2, "0.0"}, {90, {0, 0, -1}, 5, "20.0"},
      {90, {0, 0, -1}, 6, "70.0"}, {90, {0, 0, -1}, 19, "0"},  {90, {1, 1, -1}, 20, "1"},
      {90, {0, 1, -1}, 20, "0"},   {90, {1, 2, -1}, 17, "1"},  {90, {1, 3, -1}, 17, "1"},
      {90, {0, -1, -1}, 17, "0"},
  };
  for (const Caso& c : casos) {
    Monta(c.modelo, c.opcoes);
    EXPECT_EQ(Valor(c.linha), c.valor)
        << c.modelo << " [" << c.opcoes[0] << "," << c.opcoes[1] << "] row " << c.linha;
  }
}

// Model 39 stands on more than one catalogue row, and the one passed to the build decides which
// grid rows show the mark 6969. The catalogue row is therefore given explicitly instead of being
// left to the fixture's lookup.
TEST_F(ConstrutoresParticulares, Code39MarksTheRowsTheCatalogueEntryDoesNotUse) {
  const int variavel = modelos->linhaVariavel;
  ASSERT_GE(variavel, 0);
  int comum = -1;
  // Without a break the last match wins, but any row of model 39 other than the variable one will
  // do. If there is none, comum stays -1 and the assertion below ends the test before -1 is used
  // as a catalogue row.
  for (int l = 0; l < Modelos::kLinhas; ++l)
    if (modelos->codigos[static_cast<std::size_t>(l)] == 39 && l != variavel) comum = l;
  ASSERT_GE(comum, 0);
  struct Caso {
    int linhaCatalogo;
    // The total finds marks that are missing or too many; the sampled rows find marks that have
    // moved while the total stayed the same.
    int marcados;
    std::vector<int> algumas;
  };
  for (const Caso& c :
       {Caso{variavel, 19, {5, 6, 7, 14, 18, 21, 30, 34}}, Caso{comum, 14, {1, 4, 8, 13, 20, 31, 33}}}) {
    Monta(39, {0, -1, -1}, c.linhaCatalogo);
    int marcados = 0;
    // The comparison counts as 0 or 1. Row 0 is skipped because the records start at row 1.
    for (int l = 1; l < grade.RowCount(); ++l) marcados += Valor(l) == "6969";
    EXPECT_EQ(marcados, c.marcados);
    for (int l : c.algumas) EXPECT_EQ(Valor(l), "6969") << l;
    // Row 19 keeps a value of its own for both catalogue rows.
    EXPECT_NE(Valor(19), "6969");
  }
}

// Copies the captions in group order, which is also the order of their blocks of rows in the grid.
// Trailing blanks are kept.
std::vector<std::string> Legendas(const ListaGrupos& grupos) {
  std::vector<std::string> legendas;
  for (TGrupo* g : grupos) legendas.push_back(g->legenda);
  return legendas;
}

// Box 2 holds the circuit layout, which decides how many pressure and circuit groups are built and
// in what order. Captions are compared whole, so the trailing blank matters: model 45 has "PRES1"
// where model 61 has "PRES1 ".
TEST_F(ConstrutoresParticulares, PressureRacksShowTheirCaptionedGroupsByCircuitLayout) {
  using V = std::vector<std::string>;
  struct Caso {
    int modelo;
    int layout;
    V legendas;
  };
  // Going from layout 0 to 3 takes model 45 from 5 groups to 8. Model 61 goes from 16 to 18
  // between layouts 2 and 3, gaining only C2 SUPER and C2 SUB, which come straight after the C1
  // groups.
  const Caso casos[] = {
      {45, 0, V{"PRES1", "PRES2", "C1 ", "DIG ", "Alrm "}},
      {45, 3, V{"PRES1", "PRES2", "PRES3", "PRES4", "C1 ", "C2 ", "DIG ", "Alrm "}},
      {45, -1, V{"PRES1", "PRES2", "C1 ", "DIG ", "Alrm "}},  // none chosen: layout 0
      {51, 1, V{"PRES1", "PRES2", "PRES3", "C1 ", "DIG ", "Alrm "}},
      {61, 2,
       V{"PRES1 ", "PRES2 ", "PRES3 ", "PRES4 ", "C1 SUPER ", "C1 SUB ", "THERM_1 ", "THERM_2 ", "THERM_3 ",
         "THERM_4 ", "THERM_5 ", "THERM_6 ", "DIG ", "Alrm ", "Offset P ", "Offset T "}},
      {61, 3,
       V{"PRES1 ", "PRES2 ", "PRES3 ", "PRES4 ", "C1 SUPER ", "C1 SUB ", "C2 SUPER ", "C2 SUB ", "THERM_1 ",
         "THERM_2 ", "THERM_3 ", "THERM_4 ", "THERM_5 ", "THERM_6 ", "DIG ", "Alrm ", "Offset P ",
         "Offset T "}},
  };
  for (const Caso& c : casos) {
    Monta(c.modelo, {0, 0, c.layout});
    EXPECT_EQ(Legendas(grupos), c.legendas) << c.modelo << " layout " << c.layout;
  }
}

TEST_F(ConstrutoresParticulares, RackCircuitTablesAndAlarmTable) {
  // Layout 3 of code 45: discharge, suction, discharge after the first suction circuit.
  Monta(45, {0, 0, 3});
  // Ends the test before an index up to 3 could run past the list.
  ASSERT_GE(grupos.size(), 4u);
  EXPECT_EQ(grupos[0]->quantidade, FuncoesModelo45_1.quantidade);
  EXPECT_EQ(grupos[1]->quantidade, FuncoesModelo45_2.quantidade);
  EXPECT_EQ(grupos[2]->quantidade, FuncoesModelo45_1.quantidade);
  EXPECT_EQ(grupos[3]->quantidade, FuncoesModelo45_2.quantidade);
  // The caption stands only on the first row of its group. The next row has six blanks in the
  // place of "PRES1 ", which keeps the codes aligned.
  EXPECT_EQ(Celula(StringGridModel::kColunaFuncao, 1), "PRES1 P01");
  EXPECT_EQ(Celula(StringGridModel::kColunaFuncao, 2), "      P02");
  // Code 61 takes the alarm table of code 45.
  Monta(61, {0, 0, 0});
  const auto alarme =
      std::find_if(grupos.begin(), grupos.end(), [](TGrupo* g) { return g->legenda == "Alrm "; });
  // The search includes the trailing blank of the caption. If it finds nothing, the iterator must
  // not be dereferenced below.
  ASSERT_NE(alarme, grupos.end());
  EXPECT_EQ((*alarme)->funcoes[0].descricoes, FuncoesModelo45_5.funcoes[0].descricoes);
  EXPECT_EQ((*alarme)->quantidade, FuncoesModelo45_5.quantidade);
}

// Units are set record by record, so each group is walked and not just the first. Records of type
// 1 and type 2 are checked separately because different boxes can govern them.
TEST_F(ConstrutoresParticulares, UnitsOfEachGroupFollowTheBoxes) {
  Monta(61, {1, 1, 0});
  for (TGrupo* g : grupos)
    for (const Funcao& f : g->EmUso())
      if (f.tipoValor == 1 || f.tipoValor == 2) {
        EXPECT_EQ(f.unidade, 1) << g->legenda << f.codigo;
      }
  // Boxes 0 and 1 differ here, and the two types must end with different units. A builder that
  // took both from one box would fail one of the checks below.
  Monta(67, {1, 0, 0});
  for (TGrupo* g : grupos)
    for (const Funcao& f : g->EmUso()) {
      if (f.tipoValor == 2) {
        EXPECT_EQ(f.unidade, 1) << g->legenda << f.codigo;
      }
      if (f.tipoValor == 1) {
        EXPECT_EQ(f.unidade, 0) << g->legenda << f.codigo;
      }
    }
  // Codes 12, 13 and 23 show Celsius whatever box 0 holds.
  for (int modelo : {12, 13, 23}) {
    // Box 0 is set to 1, which would show as unit 1 if the builder followed it.
    Monta(modelo, {1, -1, -1});
    for (const Funcao& f : grupos[0]->EmUso()) EXPECT_EQ(f.unidade, 0) << modelo << f.codigo;
  }
}

TEST_F(ConstrutoresParticulares, OptionBox1AfterTheBuildersThatSetIt) {
  struct Caso {
    int modelo;
    Opcoes opcoes;
    bool habilitada;
  };
  // In model 48 the outcome depends on box 2: 0, 1 and 3 disable box 1, while 2 and no selection
  // enable it. In model 52 it is disabled at 0 and enabled at 1.
  const Caso casos[] = {
      {98, {0, 0, -1}, false}, {48, {0, 0, 0}, false}, {48, {0, 0, 1}, false}, {48, {0, 0, 3}, false},
      {48, {0, 0, 2}, true},   {48, {0, 0, -1}, true}, {52, {0, 0, 0}, false}, {52, {0, 0, 1}, true},
      {82, {0, 0, 0}, true},   {2, {0, -1, -1}, true},
  };
  for (const Caso& c : casos) {
    // Starts from the opposite of the expected state, so a build that simply left the box alone
    // would fail.
    caixa1.SetHabilitada(!c.habilitada);
    Monta(c.modelo, c.opcoes);
    EXPECT_EQ(caixa1.Habilitada(), c.habilitada) << c.modelo << " " << c.opcoes[2];
  }
}

// A stored or received recipe keeps its options: while they are locked no build
// enables a box, not even those of the builders that enable box 1.
TEST_F(ConstrutoresParticulares, LockedOptionsStayDisabledWhateverTheBuilderSays) {
  // The cases of the test above that end with box 1 enabled, so the lock has something to hold
  // back in each build.
  const std::pair<int, Opcoes> casos[] = {{48, {0, 0, 2}}, {48, {0, 0, -1}}, {52, {0, 0, 1}}, {82, {0, 0, 0}},
                                          {2, {0, -1, -1}}};
  controles->TravaOpcoes(true);
  for (const auto& [modelo, opcoes] : casos) {
    // Monta both shows the options and builds the grid; neither step may enable a box while the
    // lock is on.
    Monta(modelo, opcoes);
    for (const OptionBox* caixa : controles->caixasOpcao)
      EXPECT_FALSE(caixa->Habilitada()) << modelo << " " << opcoes[2];
  }
  // Unlocking enables the boxes again, box 1 included, so the last build really has to disable it.
  controles->TravaOpcoes(false);
  for (const OptionBox* caixa : controles->caixasOpcao) EXPECT_TRUE(caixa->Habilitada());
  Monta(98, {0, 0, -1});
  EXPECT_FALSE(caixa1.Habilitada()) << "a new recipe's builder still disables box 1";
}

TEST_F(ConstrutoresParticulares, SplitCodesTakeTheTableOfTheResolvedGeneration) {
  // Nothing selected in the version box: the generation of an unknown version,
  // the one the load and the copies take as well.
  struct Caso {
    int modelo;
    Opcoes opcoes;
    const TabelaFuncoes& tabela;
  };
  // Model 75 is split by box 0, with no selection giving the first table and 1 the second, while
  // its box 1 stays unselected. Model 90 is split by box 1 and changes table between index 2 and
  // 3.
  const Caso casos[] = {
      {71, {0, -1, -1}, FuncoesModelo71_1},  {71, {0, 2, -1}, FuncoesModelo71_2},
      {73, {0, -1, -1}, FuncoesModelo73_1},  {75, {-1, -1, -1}, FuncoesModelo75_1},
      {75, {1, -1, -1}, FuncoesModelo75_2},  {80, {0, -1, -1}, FuncoesModelo80_1},
      {84, {0, -1, -1}, FuncoesModelo84_1},  {84, {0, 1, -1}, FuncoesModelo84_2},
      {85, {0, -1, -1}, FuncoesModelo85_1},  {90, {0, 2, -1}, FuncoesModelo90_1},
      {90, {0, 3, -1}, FuncoesModelo90_2},   {113, {0, -1, -1}, FuncoesModelo113_1},
      {113, {0, 3, -1}, FuncoesModelo113_2},
  };
  for (const Caso& c : casos) {
    Monta(c.modelo, c.opcoes);
    ASSERT_EQ(grupos.size(), 1u);
    // alocados is compared with the full length of the table. quantidade would not do, since it
    // counts the records in use and falls when a builder removes some.
    EXPECT_EQ(grupos[0]->alocados, c.tabela.quantidade) << c.modelo << " " << c.opcoes[1];
    EXPECT_EQ(grupos[0]->funcoes[0].descricoes, c.tabela.funcoes[0].descricoes) << c.modelo;
  }
}

TEST_F(ConstrutoresParticulares, RebuildingReplacesTypedValuesByDefaults) {
  Monta(72, {0, 4, -1});
  // A text that no default produces, so it cannot be mistaken for a value written by the second
  // build.
  grade.SetCell(StringGridModel::kColunaValor, 3, "typed");
  Monta(72, {0, 4, -1});
  // Index 2 is grid row 3. The expected text comes from the record itself, so the check stays
  // right if the table's default changes.
  EXPECT_EQ(Valor(3), QString::fromStdString(controles->FuncaoDaLinha(2)->PadraoTexto()));
}

TEST_F(ConstrutoresParticulares, Code61WithFourCircuitsIsTheHandBuiltLargestGrid) {
  // Copies the cells row by row, row 0 included. MontaGradeRack fills the same grid, so the built
  // texts have to be taken out before it runs.
  const auto textos = [this] {
    QStringList t;
    for (int l = 0; l < grade.RowCount(); ++l)
      for (int c = 0; c < StringGridModel::kColunas; ++c) t << Celula(c, l);
    return t;
  };
  Monta(61, {1, 0, 3});
  const QStringList construida = textos();
  MontaGradeRack(*controles);
  // The extra row is row 0, which holds no record.
  EXPECT_EQ(grade.RowCount(), kLinhasRack + 1);
  EXPECT_EQ(construida, textos());
}

// --- A build that fails leaves everything as it was ---

bool montouGrupo = false;
// A plan that edits its first group successfully and fails on the second, where no record has the
// code XYZ. The flag is set between the two, so the test can tell that the failure came with a
// finished group already in the plan.
void PlanoQueFalha(Plano& plano, const ManipulaControles& controles, const Contexto&) {
  Edita(NovoGrupo(plano, controles, FuncoesModelo2)).Max("F03", 1.0);
  montouGrupo = true;
  Edita(NovoGrupo(plano, controles, FuncoesModelo3)).Max("XYZ", 1.0);
}

TEST_F(ConstrutoresParticulares, ABuildThatFailsShowsTheErrorAndKeepsThePreviousGrid) {
  Monta(2, {0, -1, -1});
  // A successful build would replace this text by a default, so finding it afterwards shows that
  // the grid was not refilled.
  grade.SetCell(StringGridModel::kColunaValor, 3, "typed");
  const int linhas = grade.RowCount();
  // Kept as a pointer to check that the very same group survives, not an equal one built again.
  TGrupo* const antes = grupos.at(0);
  Mensagens();
  // The build of model 2 leaves box 1 enabled. Disabling it here makes visible any attempt of the
  // failing build to enable it.
  caixa1.SetHabilitada(false);
  // Called directly, since Monta offers no way to pass a plan. The error must end inside this call
  // and come out as a message; leaving it as an exception would fail the test.
  ConstroiComPlano(*controles, 3, 0, &PlanoQueFalha);
  EXPECT_FALSE(caixa1.Habilitada());
  // Without this check a build that failed before its first group would pass as well, and would
  // say nothing about discarding finished groups.
  EXPECT_TRUE(montouGrupo);
  EXPECT_EQ(Mensagens(), QStringList{"Invalid function code: 'XYZ'"});
  EXPECT_EQ(grade.RowCount(), linhas);
  EXPECT_EQ(Valor(3), "typed");
  ASSERT_EQ(grupos.size(), 1u);
  EXPECT_EQ(grupos[0], antes);
}

}  // namespace
