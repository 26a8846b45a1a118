// Dependent limits of the model codes 2 to 36 on the grids the builders make.
#include <gtest/gtest.h>

#include "catalogue/Funcao.h"
#include "grid/ManipulaControles.h"
#include "tests/grid/RegrasFixture.h"

namespace {

using Col = StringGridModel;

class Regras2a36 : public RegrasFixture {};

// Each entry gives the model code, the three option choices, the row to edit (a number, or the
// code shown in it) and the cells that must take the entered text. The check is exact: a cell that
// changes without being listed fails it, just as a listed cell that stays does. For {2, kPadrao,
// 3, ...}, text entered in row 3 must reach Min(1) and Min(4) and nothing else but row 3's own
// value.
TEST_F(Regras2a36, CopiesTieEachRowToTheValuesNamedForIt) {
  ConfereCopias({
      {2, kPadrao, 3, {Min(1), Min(4)}},
      {2, kPadrao, 4, {Max(1), Max(3)}},
      {3, kPadrao, 4, {Min(1), Min(5)}},
      {3, kPadrao, 5, {Max(1), Max(4)}},
      {5, kPadrao, 5, {Min(1), Min(6)}},
      {5, kPadrao, 11, {Min(2), Min(12)}},
      {5, kPadrao, 12, {Max(2), Max(11)}},
      {6, kPadrao, 4, {Min(1), Min(5)}},
      {6, kPadrao, 5, {Max(1), Max(4)}},
      {8, kPadrao, 9, {Min(1), Min(10)}},
      {8, kPadrao, 10, {Max(1), Max(9)}},
      {10, kPadrao, "F04", {Min(1)}},
      {11, kPadrao, "F05", {Max(1)}},
      {20, kPadrao, "F04", {Min(1)}},
      {21, kPadrao, "F05", {Max(1)}},
      {15, kPadrao, "A1L", {Min(20)}},
      {15, kPadrao, "A2H", {Max(21)}},
      {16, kPadrao, "F03", {Min(1)}},
      {17, kPadrao, "F05", {Max(1)}},
      {18, kPadrao, "Lo", {Min(9)}},
      {19, kPadrao, "A1H", {Max(24)}},
      {19, kPadrao, "A2L", {Min(25)}},
      {25, kPadrao, "F08", {Min(2)}},
      {25, kPadrao, "F17", {Max(4)}},
      {27, kPadrao, "F21", {Min(1)}},
      {29, kPadrao, "F05", {Max(1)}},
      {30, kPadrao, "F04", {Max(1)}},
      {31, kPadrao, "F02", {Min(1), Min(4)}},
      {31, kPadrao, "F25", {Max(3), Max(6)}},
      {32, kPadrao, 6, {Max(1)}},
      {35, kPadrao, "F19", {Max(16)}},
      {35, kPadrao, "F24", {Min(22)}},
      // Code 36 with the whole table: "F05" in row 7; without "F02" one row higher.
      {36, {-1, 2, -1}, 7, {Max(1), Max(6)}},
      {36, {-1, 1, -1}, 6, {Max(1), Max(5)}},
      {36, {-1, 0, -1}, 6, {Max(1), Max(5)}},
      {36, {-1, 2, -1}, 33, {Min(34)}},
      {36, {-1, 0, -1}, 32, {Min(33)}},
  });
}

// The grid stays the one built for code 2 and only the code passed to AjustaLimites varies. Entra
// is not used because it would pass the code given to Monta. A code without rules still returns
// true, so the caller can't tell it from a run that succeeded.
TEST_F(Regras2a36, CodesWithoutRulesLeaveGridAndRecordsAlone) {
  Monta(2);
  for (int codigo : {60, 53, 119, -1, 0, 1, 4, 22}) {
    const QStringList antes = Textos();
    EXPECT_TRUE(controles->AjustaLimites(codigo));
    EXPECT_EQ(Textos(), antes) << codigo;
  }
}

TEST_F(Regras2a36, Code2LimitsFollowTheUserRangeAndAnEmptyValueEmptiesThem) {
  Monta(2);
  Entra(3, "10.0");
  EXPECT_EQ(Texto(Min(1)), "10.0");
  EXPECT_EQ(Texto(Min(4)), "10.0");
  // 5.0 lies below the minimum of 10.0 just copied into row 1, yet the rules for this code don't
  // clamp it.
  Entra(1, "5.0");
  EXPECT_EQ(Texto(Val(1)), "5.0") << "a value outside its new limits stays for the pre-save check";
  // Row 4 feeds the maxima of rows 1 and 3, and an empty text is copied like any other instead of
  // being skipped or read as zero.
  Entra(4, "");
  EXPECT_EQ(Texto(Max(1)), "");
  EXPECT_EQ(Texto(Max(3)), "");
}

// One mode entry for codes 12 and 13, with the value that row 11 holds beforehand and the state
// expected afterwards.
struct Caso12 {
  int modelo;
  const char* modo;        // "F08"
  const char* valor;       // "F09" before
  const char* limites[2];  // of "F09" and "F10"
  const char* depois;      // "F09" after
  // Limits of row 2. A null second entry means that the maximum is not checked for that case.
  const char* limitesSp2[2];
};

// Mode "4" narrows rows 11 and 12 to the differential limits and pulls the value of row 11 inside
// them: for code 12, -5.0 and 0.0 rise to 0.1, 25.0 drops to 20.0, and 20.0 stays because the
// limit itself is allowed. Mode "3" restores -50.0 to 105.0, so -5.0 is kept.
TEST_F(Regras2a36, Codes12And13SwitchTheStage2PairBetweenRangeAndDifferential) {
  const Caso12 casos[] = {
      {12, "4", "-5.0", {"0.1", "20.0"}, "0.1", {"-50.0", "105.0"}},
      {12, "4", "25.0", {"0.1", "20.0"}, "20.0", {"-50.0", "105.0"}},
      {12, "4", "0.0", {"0.1", "20.0"}, "0.1", {"-50.0", "105.0"}},
      {12, "4", "20.0", {"0.1", "20.0"}, "20.0", {"-50.0", "105.0"}},
      {12, "3", "-5.0", {"-50.0", "105.0"}, "-5.0", {"-5.0", nullptr}},
      {13, "4", "41", {"1", "40"}, "40", {"-99", "300"}},
      {13, "0", "41", {"-99", "300"}, "41", {"41", nullptr}},
  };
  for (const Caso12& c : casos) {
    SCOPED_TRACE(std::string(c.modo) + " " + c.valor);
    Monta(c.modelo);
    // The value goes in without running the rules; they run once, when the mode is entered in the
    // next step, and so meet the old value together with the new mode.
    grade.SetCell(Col::kColunaValor, 11, c.valor);
    EXPECT_TRUE(Entra(10, c.modo));
    EXPECT_EQ(Texto(Min(11)), c.limites[0]);
    EXPECT_EQ(Texto(Max(11)), c.limites[1]);
    EXPECT_EQ(Texto(Min(12)), c.limites[0]);
    EXPECT_EQ(Texto(Max(12)), c.limites[1]);
    EXPECT_EQ(Texto(Val(11)), c.depois);
    // In the range modes the minimum of row 2 is the value of row 11, such as -5.0 or 41. In mode
    // "4" that value is a difference, so row 2 gets the fixed lower limit back.
    EXPECT_EQ(Texto(Min(2)), c.limitesSp2[0]);
    if (c.limitesSp2[1] != nullptr) {
      EXPECT_EQ(Texto(Max(2)), c.limitesSp2[1]);
    }
  }
}

// With mode "2" in row 28, row 29 is held within 1 to 40: 0 and -3 become 1, 41 becomes 40, and 40
// is left as it is. Row 30 is checked for the same two limits.
TEST_F(Regras2a36, Code13BuzzerPointsClampInTheDifferentialModes) {
  const std::pair<const char*, const char*> casos[] = {{"0", "1"}, {"41", "40"}, {"40", "40"}, {"-3", "1"}};
  for (const auto& [antes, depois] : casos) {
    Monta(13);
    grade.SetCell(Col::kColunaValor, 29, antes);
    Entra(28, "2");
    EXPECT_EQ(Texto(Val(29)), depois) << antes;
    EXPECT_EQ(Texto(Min(30)), "1");
    EXPECT_EQ(Texto(Max(30)), "40");
  }
}

TEST_F(Regras2a36, AModeCellThatHoldsNoIntegerStopsTheRulesWithAWarning) {
  Monta(12);
  // The count of exactly one message further down needs a sink that is empty at this point, so
  // keep this call ahead of the faulty entry.
  Mensagens();
  // Row 6 is written without running the rules, so its 7.0 can reach Min(1) only through the run
  // that the bad mode later stops. That shows which steps come before the conversion.
  grade.SetCell(Col::kColunaValor, 6, "7.0");
  const QString antesF09 = Texto(Min(11));
  EXPECT_FALSE(Entra(10, "abc"));
  EXPECT_EQ(Texto(Min(1)), "7.0") << "the copies before the conversion ran";
  EXPECT_EQ(Texto(Min(11)), antesF09) << "the steps after it did not";
  // A fatal assertion, because the lines below index the first message and must not run on an
  // empty list.
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Warning);
  EXPECT_TRUE(Mensagens()[0].contains("abc"));
  // A mode written with a decimal is no integer either.
  EXPECT_FALSE(Entra(10, "4.0"));
}

TEST_F(Regras2a36, Code14SwitchesStage1BetweenTemperatureAndHumidityOnce) {
  Monta(14);
  // The units are forced to the temperature text first, so that entering mode "2" is a real change
  // of kind and not a repeat of the current one.
  for (int linha : {1, 5, 6, 7}) grade.SetCell(Col::kColunaUnidade, linha, "°C");
  // The two values lie on either side of the humidity minimum of 1.0: 0.5 in row 1 must be raised
  // to 1.0, while 3.0 in row 5 must stay.
  grade.SetCell(Col::kColunaValor, 1, "0.5");
  grade.SetCell(Col::kColunaValor, 5, "3.0");
  grade.SetRow(1);
  Entra(4, "2");
  for (int linha : {1, 5, 6, 7}) EXPECT_EQ(Texto(Uni(linha)), "%UR") << linha;
  for (int linha : {5, 6, 7}) EXPECT_EQ(Texto(Min(linha)), "1.0") << linha;
  EXPECT_EQ(Texto(Val(1)), "1.0");
  EXPECT_EQ(Texto(Val(5)), "3.0");
  const QStringList umaVez = Textos();
  Regras();
  EXPECT_EQ(Textos(), umaVez) << "a second run in the same mode changes nothing";
  grade.SetCell(Col::kColunaValor, 1, "0.5");
  Entra(4, "0");
  for (int linha : {1, 5, 6, 7}) EXPECT_EQ(Texto(Uni(linha)), "°C") << linha;
  EXPECT_EQ(Texto(Min(5)), "-5.0");
  EXPECT_EQ(Texto(Min(6)), "-5.0");
  EXPECT_EQ(Texto(Min(7)), "0.1");
  EXPECT_EQ(Texto(Val(1)), "0.5") << "back to temperature no value changes";
  // Row 1 takes its minimum from the value of row 5, here 3.0, although its own value of 0.5 is
  // now below that; on the way back the value is not clamped.
  EXPECT_EQ(Texto(Min(1)), Texto(Val(5)));
}

TEST_F(Regras2a36, Code14HumidityUnitFollowsTheLanguage) {
  global->idioma = 2;
  // The controls are created again after the language is set and before the grid is built, so that
  // the whole run uses the new language.
  RecriaControles();
  Monta(14);
  grade.SetCell(Col::kColunaUnidade, 1, "°C");
  Entra(4, "3");
  EXPECT_EQ(Texto(Uni(1)), "%RH");
}

// The minimum is the value of row 3 plus 0.5, so 16.0 gives 16.5 in rows 8, 10, 12 and 16. Row 10
// starts below it and is raised, row 12 starts exactly on it and stays, and row 8 is far above and
// stays.
TEST_F(Regras2a36, Code23KeepsFansAndMistingHalfADegreeAboveTheCurtain) {
  Monta(23);
  grade.SetCell(Col::kColunaValor, 10, "16.0");
  grade.SetCell(Col::kColunaValor, 12, "16.5");
  grade.SetCell(Col::kColunaValor, 8, "30.0");
  Entra(3, "16.0");
  for (int linha : {8, 10, 12, 16}) EXPECT_EQ(Texto(Min(linha)), "16.5") << linha;
  EXPECT_EQ(Texto(Val(10)), "16.5");
  EXPECT_EQ(Texto(Val(12)), "16.5");
  EXPECT_EQ(Texto(Val(8)), "30.0");
}

TEST_F(Regras2a36, Code32AuxiliaryOutputFollowsItsModeOnlyWhenTheModeIsEntered) {
  Monta(32);
  // FuncaoDaLinha counts records from 0 while grid row 0 is the header, so index 1 is the record
  // of grid row 2. Expected texts are read from the records, which keeps catalogue numbers out of
  // the test.
  const Funcao* set2 = controles->FuncaoDaLinha(1);
  const Funcao* f10 = controles->FuncaoDaLinha(11);
  Entra(16, "2");
  for (int linha : {3, 17, 18}) EXPECT_EQ(Texto(Uni(linha)), QString::fromStdString(set2->UnidadeTexto()));
  EXPECT_EQ(Texto(Max(17)), QString::fromStdString(set2->MaximoTexto()));
  EXPECT_EQ(Texto(Min(17)), QString::fromStdString(set2->MinimoTexto()));
  EXPECT_EQ(Texto(Val(17)), QString::fromStdString(set2->MinimoTexto()));
  EXPECT_EQ(Texto(Val(18)), QString::fromStdString(set2->MaximoTexto()));
  EXPECT_EQ(Texto(Val(19)), QString::fromStdString(f10->PadraoTexto()));
  EXPECT_EQ(Texto(Min(3)), Texto(Val(17)));
  Entra(16, "5");
  for (int linha : {3, 17, 18, 19}) EXPECT_EQ(Texto(Uni(linha)), "--") << linha;
  // Neither text is what mode "5" has just left there by itself, so a mode step that ran again on
  // the next entry could overwrite them and be noticed.
  grade.SetCell(Col::kColunaValor, 17, "-3.0");
  grade.SetCell(Col::kColunaMaximo, 17, "9.0");
  const auto auxiliares = [this] {
    QStringList textos;
    for (int linha : {17, 18, 19})
      for (const Casa& c : {Min(linha), Max(linha), Uni(linha), Val(linha)}) textos << Texto(c);
    return textos;
  };
  const QStringList antes = auxiliares();
  // Writing back the value row 1 already has changes no text, but makes row 1 the current row when
  // the rules run. The copy from row 17 to Min(3) must still happen then.
  Entra(1, Texto(Val(1)));
  EXPECT_EQ(auxiliares(), antes) << "another row edited leaves the auxiliary rows";
  EXPECT_EQ(Texto(Min(3)), "-3.0");
}

TEST_F(Regras2a36, Code34TimeUnitsBySelector) {
  const std::pair<const char*, const char*> casos[] = {{"0", "seg"}, {"1", "min"}, {"2", "hor"}};
  for (const auto& [valor, unidade] : casos) {
    Monta(34);
    Entra(5, valor);
    EXPECT_EQ(Texto(Uni(7)), unidade) << valor;
    Entra(6, valor);
    EXPECT_EQ(Texto(Uni(8)), unidade) << valor;
  }
  // The unit is first brought to a known "hor", so that the unknown selector value 7 has something
  // to leave in place.
  Entra(5, "2");
  Entra(5, "7");
  EXPECT_EQ(Texto(Uni(7)), "hor") << "any other value leaves the unit";
}

TEST_F(Regras2a36, Code36AuxiliaryOutputRetypesItsRecordsInEveryLayout) {
  // The second number is the row shift of the layout: type 2 has one more row above the auxiliary
  // block, so its mode is in row 17 instead of row 16, and the rows below move with it.
  for (const auto& [tipo, c] : {std::pair{2, 1}, std::pair{1, 0}, std::pair{0, 0}}) {
    SCOPED_TRACE(tipo);
    Monta(36, {-1, tipo, -1});
    Funcao* set2 = controles->FuncaoDaLinha(1);
    // The source record is altered by hand, so the loop below looks for these two numbers in the
    // four dependent records and not for whatever the catalogue holds.
    set2->tipoValor = 2;
    set2->SetDecimais(2);
    Entra(16 + c, "3");
    for (int linha : {3, 17 + c, 18 + c, 19 + c}) {
      const Funcao* f = controles->FuncaoDaLinha(linha - 1);
      EXPECT_EQ(f->tipoValor, 2) << linha;
      EXPECT_EQ(f->GetDecimais(), 2) << linha;
    }
    EXPECT_EQ(Texto(Val(3)), QString::fromStdString(set2->PadraoTexto()));
    EXPECT_EQ(Texto(Val(17 + c)), QString::fromStdString(set2->MinimoTexto()));
    EXPECT_EQ(Texto(Val(18 + c)), QString::fromStdString(set2->MaximoTexto()));
    EXPECT_EQ(Texto(Min(3)), Texto(Val(17 + c)));
    Entra(16 + c, "5");
    for (int linha : {3, 17 + c, 18 + c, 19 + c}) EXPECT_EQ(Texto(Uni(linha)), "--") << linha;
    Entra(21 + c, "3");
    EXPECT_EQ(Texto(Uni(22 + c)), "min");
    EXPECT_EQ(Texto(Uni(23 + c)), "seg");
    Entra(21 + c, "2");
    EXPECT_EQ(Texto(Uni(22 + c)), "seg");
    EXPECT_EQ(Texto(Uni(23 + c)), "min");
  }
}

TEST_F(Regras2a36, Code36WithoutATypeFollowsTheTableTheBuilderKept) {
  Monta(36, {-1, 2, -1});
  const QStringList inteira = Textos();
  // Monta can't make this state with its defaults, since it leaves a box alone when its option is
  // negative. The box is therefore cleared directly and only the grid is rebuilt.
  caixa1.SetIndice(-1);
  controles->MontaGrid(36, 0);
  EXPECT_EQ(Textos(), inteira) << "no type selected shows and ties the whole table";
}

}  // namespace
