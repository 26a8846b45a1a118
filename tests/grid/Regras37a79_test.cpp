// Dependent limits of the model codes 37 to 79 on the grids the builders make.
#include <gtest/gtest.h>

#include "catalogue/Funcao.h"
#include "grid/ManipulaControles.h"
#include "tests/grid/RegrasFixture.h"

namespace {

using Col = StringGridModel;

class Regras37a79 : public RegrasFixture {};

TEST_F(Regras37a79, CopiesTieEachRowToTheValuesNamedForIt) {
  // An empty target list, as for code 67 row 56, demands that the entry change nothing but its own
  // cell. Codes listed under several options show how rows move with the layout: for code 64, row
  // 20 also feeds Max(58) under option 3 but Max(53) under option 0.
  ConfereCopias({
      {37, kPadrao, "F05", {Min(1), Min(2)}},
      {41, kPadrao, "F04", {Min(1)}},
      {42, kPadrao, "F17", {Min(15)}},
      {42, kPadrao, "F24", {Max(21)}},
      {44, {-1, 0, -1}, "F09", {Min(2)}},
      {44, {-1, 1, -1}, "F19", {Max(3)}},
      {46, kPadrao, "F03", {Max(1), Max(2)}},
      {52, {-1, 1, 1}, "F19", {Max(3)}},
      {52, {-1, -1, 0}, "F08", {Min(2)}},
      {63, kPadrao, 3, {Min(4)}},
      {64, {-1, 3, -1}, 20, {Max(3), Max(4), Max(5), Max(6), Max(7), Max(19), Max(58)}},
      {64, {-1, 0, -1}, 20, {Max(3), Max(4), Max(5), Max(6), Max(7), Max(19), Max(53)}},
      {64, {-1, 3, -1}, 28, {Min(29), Min(59)}},
      {64, {-1, 1, -1}, 28, {Min(29), Min(54)}},
      {66, {-1, 0, -1}, 8, {Max(3), Max(5), Max(7)}},
      {66, {-1, 0, -1}, 43, {Max(42)}},
      {66, {-1, 1, -1}, 4, {Max(3), Max(25), Max(26)}},
      {66, {-1, 3, -1}, 3, {Min(4), Min(25), Min(26)}},
      {67, kPadrao, 7, {Max(6)}},
      {67, kPadrao, 49, {Max(48), Max(50), Max(51)}},
      {67, kPadrao, 56, {}},
      {67, kPadrao, 101, {Min(102), Min(103)}},
      {68, kPadrao, 3, {Min(4)}},
      {68, kPadrao, "F20", {Max(17), Max(18)}},
      {69, {-1, -1, 1}, "t8", {Max(2), Max(3), Max(4), Max(5), Max(6), Max(7), Max(8)}},
      {71, {-1, 0, -1}, 13, {Max(4), Max(8), Max(12)}},
      {71, {-1, 2, -1}, 24, {Max(23)}},
      {72, {-1, 0, -1}, 5, {Max(4), Max(32), Max(33)}},
      {72, {-1, 4, -1}, 7, {Min(8)}},
      {73, {-1, 1, -1}, 3, {Min(4)}},
      {74, kPadrao, 17, {Max(2), Max(16)}},
      {76, {-1, 0, -1}, 5, {Max(1), Max(4)}},
      {77, {-1, 0, -1}, 9, {Max(2), Max(3), Max(4), Max(5), Max(6), Max(7), Max(8)}},
      {78, {-1, 1, -1}, 35, {Max(4), Max(34)}},
      {78, {-1, 0, -1}, 27, {Min(28)}},
      {79, kPadrao, 67, {Max(66)}},
      {79, kPadrao, 41, {Min(42)}},
  });
}

TEST_F(Regras37a79, Code48PullsTheRecipeSetpointsBackInsideTheUserLimits) {
  Monta(48);
  grade.SetCell(Col::kColunaValor, 4, "-25.0");
  grade.SetCell(Col::kColunaValor, 5, "12.0");
  grade.SetCell(Col::kColunaValor, 6, "0.0");
  grade.SetCell(Col::kColunaValor, 8, "11.0");
  grade.SetCell(Col::kColunaValor, 9, "10.0");
  Entra(8, "-20.0");
  EXPECT_EQ(Texto(Val(4)), "-20.0");
  EXPECT_EQ(Texto(Val(5)), "10.0");
  EXPECT_EQ(Texto(Val(6)), "0.0");
  // The lower limit is itself held to the upper one: 11.0 is more than the 10.0 in row 9, so row 8
  // ends at 10.0.
  Entra(8, "11.0");
  EXPECT_EQ(Texto(Val(8)), "10.0") << "t7 above t8 becomes t8";
  Entra(54, "0");
  for (int linha : {55, 56, 57}) EXPECT_EQ(Texto(Uni(linha)), "min");
  Entra(54, "1");
  for (int linha : {55, 56, 57}) EXPECT_EQ(Texto(Uni(linha)), "hor");
}

TEST_F(Regras37a79, Code48WithoutP6ShowsP7UnderItsCode) {
  Monta(48, {-1, -1, 0});
  Entra(54, "0");
  for (int linha : {55, 56, 57}) EXPECT_EQ(Texto(Uni(linha)), "min") << linha;
}

// The limits are the values of rows 3 and 4, not the fixed limit columns: 5 is raised to 10 and
// 900 is cut to 800.
TEST_F(Regras37a79, Code54ClampsItsSetpoint) {
  Monta(54);
  grade.SetCell(Col::kColunaValor, 3, "10");
  grade.SetCell(Col::kColunaValor, 4, "800");
  Entra(1, "5");
  EXPECT_EQ(Texto(Val(1)), "10");
  Entra(1, "900");
  EXPECT_EQ(Texto(Val(1)), "800");
}

TEST_F(Regras37a79, Code64TimeUnits) {
  Monta(64, {-1, 3, -1});
  Entra(46, "0");
  for (int linha : {13, 14, 15, 16, 17, 60, 61, 62, 63}) EXPECT_EQ(Texto(Uni(linha)), "seg") << linha;
  Entra(46, "1");
  for (int linha : {13, 17, 60, 63}) EXPECT_EQ(Texto(Uni(linha)), "min") << linha;
  // The selector sets two units at once. 0 to 3 run through the four pairs, -1 gives minutes
  // twice, and text that is no number acts like 0. The selectors in rows 23 and 36 must agree,
  // although the second one's units stand above it, in rows 33 and 34.
  const struct {
    const char* valor;
    const char* primeira;
    const char* segunda;
  } casos[] = {{"0", "seg", "seg"}, {"1", "seg", "min"},  {"2", "min", "seg"},
               {"3", "min", "min"}, {"-1", "min", "min"}, {"x", "seg", "seg"}};
  for (const auto& c : casos) {
    Entra(23, c.valor);
    EXPECT_EQ(Texto(Uni(24)), c.primeira) << c.valor;
    EXPECT_EQ(Texto(Uni(25)), c.segunda) << c.valor;
    Entra(36, c.valor);
    EXPECT_EQ(Texto(Uni(33)), c.primeira) << c.valor;
    EXPECT_EQ(Texto(Uni(34)), c.segunda) << c.valor;
  }
}

TEST_F(Regras37a79, Code68UpperPressureAlarmReachesTheFullScale) {
  Monta(68);
  Entra(2, "3");
  // The scale depends on the value of row 2 and on the first option, so the expected text is asked
  // of the same controls instead of being written out.
  const QString escala3 = controles->FundoEscala(3, controles->Opcao(0));
  EXPECT_EQ(Texto(Max(4)), escala3);
  Entra(2, "1");
  EXPECT_EQ(Texto(Max(4)), controles->FundoEscala(1, controles->Opcao(0)));
  // If both choices had the same full scale, the two equalities could pass without the limit ever
  // moving; this rules that out.
  EXPECT_NE(Texto(Max(4)), escala3);
  Entra(3, "12.0");
  EXPECT_EQ(Texto(Min(4)), "12.0");
}

// With the last option at 1 the selector is in row 55, and at 0 in row 54. The three time rows
// directly follow it in both layouts.
TEST_F(Regras37a79, Code69TimeUnitSelectorMovesWithS5) {
  Monta(69, {-1, -1, 1});
  Entra(55, "1");
  for (int linha : {56, 57, 58}) EXPECT_EQ(Texto(Uni(linha)), "hor") << linha;
  Entra(55, "0");
  for (int linha : {56, 57, 58}) EXPECT_EQ(Texto(Uni(linha)), "min") << linha;
  Monta(69, {-1, -1, 0});
  Entra(54, "1");
  for (int linha : {55, 56, 57}) EXPECT_EQ(Texto(Uni(linha)), "hor") << linha;
}

TEST_F(Regras37a79, Code74TimerUnits) {
  Monta(74);
  Entra(10, "2");
  EXPECT_EQ(Texto(Uni(11)), "min");
  EXPECT_EQ(Texto(Uni(12)), "seg");
  // 9 is outside the listed choices and gives minutes in both rows, so the units don't stay as
  // they were.
  Entra(10, "9");
  EXPECT_EQ(Texto(Uni(11)), "min");
  EXPECT_EQ(Texto(Uni(12)), "min");
}

TEST_F(Regras37a79, Code75TimeBasesFollowTheirSelectors) {
  Monta(75, {1, -1, -1});
  Entra(2, "2");
  const Funcao* trc1 = controles->FuncaoDaLinha(2);
  // The number is copied because the next entry changes the kind of this same record.
  const std::uint8_t horas = trc1->tipoValor;
  EXPECT_EQ(Texto(Max(3)), QString::fromStdString(trc1->MaximoTexto()));
  Entra(2, "0");
  EXPECT_NE(controles->FuncaoDaLinha(2)->tipoValor, horas) << "another base, another kind";
  // Record 20 belongs to grid row 21. It is compared across an entry in another selector, row 13,
  // which must not carry it along.
  const std::uint8_t dton = controles->FuncaoDaLinha(20)->tipoValor;
  Entra(13, "2");
  EXPECT_EQ(controles->FuncaoDaLinha(20)->tipoValor, dton) << "dton keeps the minutes-and-seconds base";
  int pinturas = 0;
  // Connected only now, so repaints from the earlier entries aren't counted. The total includes
  // whatever Entra itself causes by writing the cell and moving the row: entering row 1 must add
  // one repaint, entering row 2 none.
  QObject::connect(&grade, &StringGridModel::repaintRequested, [&pinturas] { ++pinturas; });
  Entra(1, "1");
  EXPECT_EQ(pinturas, 1);
  Entra(2, "1");
  EXPECT_EQ(pinturas, 1);
}

TEST_F(Regras37a79, Code75FirstTableHasNoDelayRows) {
  Monta(75, {0, -1, -1});
  EXPECT_TRUE(Regras());
  // LinhaDe returns 0, the header row, when a code isn't shown. The rules must still report
  // success on this shorter table.
  EXPECT_EQ(LinhaDe("dton"), 0);
}

// The targets lie one, two and four rows below the selector in each layout, and the row at
// distance three is not checked. Versions 2 and 5 share the same positions.
TEST_F(Regras37a79, Code77TimeUnitFollowsTheVersionsLayout) {
  const struct {
    int versao;
    int seletor;
    int alvos[3];
  } casos[] = {{2, 60, {61, 62, 64}}, {5, 60, {61, 62, 64}}, {1, 57, {58, 59, 61}}, {0, 56, {57, 58, 60}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    Monta(77, {-1, c.versao, -1});
    Entra(c.seletor, "1");
    for (int linha : c.alvos) EXPECT_EQ(Texto(Uni(linha)), "hor") << linha;
    Entra(c.seletor, "0");
    for (int linha : c.alvos) EXPECT_EQ(Texto(Uni(linha)), "min") << linha;
  }
}

// The units are two and three rows below the selector in row 21, not directly under it.
TEST_F(Regras37a79, Code78CyclicTimerUnits) {
  Monta(78);
  Entra(21, "0");
  EXPECT_EQ(Texto(Uni(23)), "seg");
  EXPECT_EQ(Texto(Uni(24)), "seg");
  Entra(21, "3");
  EXPECT_EQ(Texto(Uni(23)), "min");
  EXPECT_EQ(Texto(Uni(24)), "min");
}

}  // namespace
