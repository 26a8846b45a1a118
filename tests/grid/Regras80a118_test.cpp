// Dependent limits of the model codes 80 to 118 on the grids the builders make.
#include <gtest/gtest.h>

#include "grid/ManipulaControles.h"
#include "tests/grid/RegrasFixture.h"

namespace {

using Col = StringGridModel;

class Regras80a118 : public RegrasFixture {};

// Builds n cells by calling celula, such as Min or Max, on rows that start at inicio and grow by
// passo. Serie(&Max, 41, 3, 20) gives the maxima of rows 41, 44 and so on up to 98.
std::vector<Casa> Serie(Casa (*celula)(int), int inicio, int passo, int n) {
  std::vector<Casa> casas;
  for (int i = 0; i < n; ++i) casas.push_back(celula(inicio + passo * i));
  return casas;
}

// The first list is taken by value, so the caller's list is not altered. Order is free because
// ConfereCopias sorts, but a cell named twice would fail there, as a changed cell is found only
// once.
std::vector<Casa> Junta(std::vector<Casa> a, const std::vector<Casa>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Regras80a118, CopiesOfCodes80To98) {
  // The repeated blocks are given as a first row and a step. For code 84 the second version puts
  // seven more rows ahead of the block, so Max(35) becomes Max(42) and the series starts at 48
  // instead of 41.
  ConfereCopias({
      {80, {-1, 0, -1}, 2, {Max(3)}},
      {80, {-1, 1, -1}, 2, {Max(3)}},
      {80, {-1, 0, -1}, 3, {}},
      {82, {-1, 0, -1}, 5, {Max(4), Max(53)}},
      {82, {-1, 1, -1}, 60, {Max(59)}},
      {82, {-1, 1, -1}, 31, {Min(32), Min(56)}},
      {83, kPadrao, 3, {Min(2)}},
      {83, kPadrao, 2, {Max(3)}},
      {83, kPadrao, 18, {Min(16), Min(19)}},
      {84, {-1, 0, -1}, 3, Junta({Max(2), Max(35)}, Serie(&Max, 41, 3, 20))},
      {84, {-1, 1, -1}, 3, Junta({Max(2), Max(42)}, Serie(&Max, 48, 3, 20))},
      {85, {-1, 0, -1}, 2, {Min(3), Min(32)}},
      {85, {-1, 1, -1}, 2, {Min(3), Min(36)}},
      {86, kPadrao, 7, Junta({Max(6), Max(34)}, Serie(&Max, 40, 4, 10))},
      {86, kPadrao, 2, Junta({Min(3), Min(33)}, Serie(&Min, 39, 4, 10))},
      {88, kPadrao, 17, {Max(2), Max(16)}},
      {89, kPadrao, 5, {Min(1), Min(6)}},
      {90, {-1, 3, -1}, 3, {Max(2), Max(24)}},
      {90, {-1, 3, -1}, 6, {Max(5), Max(25)}},
      {90, {-1, 0, -1}, 10, {Max(9), Max(30)}},
      {90, {-1, 0, -1}, 9, {Min(10), Min(30)}},
      {90, {-1, 0, -1}, 3, {Max(2), Max(25)}},
      {90, {-1, 1, -1}, 11, {Max(10), Max(31)}},
      {90, {-1, 1, -1}, 5, {Min(6), Min(27)}},
      // The entry the option list calls not implemented shows the whole first table.
      {90, {-1, 2, -1}, 11, {Max(10), Max(31)}},
      {91, kPadrao, 20, {Max(2), Max(19)}},
      {94, kPadrao, 7, {Max(2), Max(6)}},
      {94, kPadrao, 12, {Min(13)}},
      {97, {-1, -1, 0}, 7, {Max(4), Max(6)}},
      {97, {-1, -1, 1}, 6, {Min(4), Min(7)}},
      {97, {-1, -1, 1}, 9, {Max(8)}},
      {97, {-1, -1, 0}, 40, {Max(37), Max(39)}},
      {98, kPadrao, 17, {Max(2), Max(16)}},
  });
}

TEST_F(Regras80a118, CopiesOfCodes100To118) {
  // Nine maxima in rows 1 to 9 and four in rows 17 to 20, shared by the codes whose row 10 is
  // their upper limit.
  const std::vector<Casa> predefinidos = Junta(Serie(&Max, 1, 1, 9), Serie(&Max, 17, 1, 4));
  ConfereCopias({
      {100, kPadrao, 10, predefinidos},
      {101, kPadrao, 10, predefinidos},
      {106, kPadrao, 10, predefinidos},
      {107, kPadrao, 9, Junta(Serie(&Min, 1, 1, 8), Junta({Min(10)}, Serie(&Min, 17, 1, 4)))},
      {106, kPadrao, 59, {Min(60), Min(63), Min(64), Min(65)}},
      {107, kPadrao, 61, {Max(60), Max(63)}},
      {105, {-1, -1, 0}, 97, {Max(96), Max(98)}},
      {105, {-1, -1, 1}, 97, {Max(96), Max(98), Max(101)}},
      {105, {-1, -1, 3}, 96, {Min(97), Min(98), Min(101)}},
      {105, kPadrao, "F03", {Max(85)}},
      {109, {-1, -1, 0}, 95, {Max(96)}},
      {109, {-1, -1, 2}, 96, {Min(95)}},
      {109, kPadrao, 99, {Max(98), Max(100), Max(103)}},
      {111, kPadrao, 11, Junta(Serie(&Max, 2, 1, 9), Serie(&Max, 14, 1, 4))},
      {111, kPadrao, 55, {Max(54)}},
      {113, {-1, 0, -1}, 122, {Max(121)}},
      {113, {-1, 0, -1}, 98, {}},
      {113, {-1, 1, -1}, 99, {Max(98)}},
      {113, {-1, 2, -1}, 123, {Max(122)}},
      {113, {-1, 3, -1}, 128, {Max(127)}},
      {113, {-1, 3, -1}, 98, {Min(99)}},
      {113, {-1, 3, -1}, 123, {}},
      {113, kPadrao, 76, {Max(75), Max(80), Max(81), Max(86)}},
      {116, {-1, 0, -1}, 88, {Min(90)}},
      {116, {-1, 1, -1}, 98, {Max(97), Max(99), Max(102)}},
      {116, kPadrao, 108, {Max(107)}},
      {117, kPadrao, 70, {Max(69)}},
      {117, kPadrao, 110, {Min(111)}},
      {117, kPadrao, 62, {Max(61), Max(63)}},
      {118, kPadrao, 5, {Min(13)}},
      {118, kPadrao, 2, {Max(1), Max(3), Max(4)}},
  });
}

// The selector is compared as text, not as a number: only "1" gives hours and minutes, while
// "1.0", "01" and " 1" give minutes and seconds just as "0" does. Converting the text before
// comparing would break this.
TEST_F(Regras80a118, Code84TimeBasesPassOnlyTheExactText1) {
  const struct {
    int versao;
    int base;
    int reinicio;
    int rotulo;
    int tmr;
    // First row of twenty spaced three apart: 42 to 99 in version 0 and 49 to 106 in version 1.
    int rtm1;
  } layouts[] = {{0, 14, 16, 17, 36, 42}, {1, 16, 18, 19, 43, 49}};
  for (const auto& l : layouts) {
    Monta(84, {-1, l.versao, -1});
    for (const char* texto : {"1", "1.0", "01", " 1", "0"}) {
      const QString esperado = QString(texto) == "1" ? "hh:mm" : "mm:ss";
      Entra(l.base, texto);
      EXPECT_EQ(Texto(Uni(l.tmr)), esperado) << texto;
      for (int n = 0; n < 20; ++n) EXPECT_EQ(Texto(Uni(l.rtm1 + 3 * n)), esperado) << texto;
      Entra(l.reinicio, texto);
      EXPECT_EQ(Texto(Uni(l.rotulo)), esperado) << texto;
    }
  }
}

TEST_F(Regras80a118, Code85And86TimeBases) {
  Monta(85, {-1, 0, -1});
  Entra(16, "1");
  EXPECT_EQ(Texto(Uni(17)), "hh:mm");
  EXPECT_EQ(Texto(Uni(33)), "hh:mm");
  Monta(85, {-1, 1, -1});
  Entra(18, "0");
  EXPECT_EQ(Texto(Uni(19)), "mm:ss");
  EXPECT_EQ(Texto(Uni(37)), "mm:ss");
  Monta(86);
  Entra(11, "1");
  // Rows 41 and 77 are the two ends of a block of ten rows spaced four apart; the rows between
  // them aren't checked here.
  for (int linha : {14, 35, 41, 77}) EXPECT_EQ(Texto(Uni(linha)), "hh:mm") << linha;
}

struct CasoTroca {
  int modelo;
  int seletor;
  const char* valor;
  // Row of the first unit; the second unit is in the row right after it.
  int primeira;
  const char* unidades[2];  // nullptr: unchanged
};

TEST_F(Regras80a118, TimeUnitSwitches) {
  // The codes differ on values outside their list: 88 and 91 leave both units alone, as for 4 and
  // 9, while 98 gives minutes twice for 7 and -1. Code 91 also counts its first selector from 1,
  // so "1" there means what "0" means for 88.
  const CasoTroca casos[] = {
      {88, 10, "0", 11, {"seg", "seg"}},    {88, 10, "1", 11, {"seg", "min"}},
      {88, 10, "3", 11, {"min", "min"}},    {88, 10, "4", 11, {nullptr, nullptr}},
      {89, 10, "x", 11, {"seg", "seg"}},    {91, 9, "1", 10, {"seg", "seg"}},
      {91, 9, "2", 10, {"seg", "min"}},     {91, 9, "4", 10, {"min", "min"}},
      {91, 9, "9", 10, {nullptr, nullptr}}, {91, 23, "3", 24, {"min", "seg"}},
      {98, 10, "7", 11, {"min", "min"}},    {98, 10, "-1", 11, {"min", "min"}},
      {98, 10, "2", 11, {"min", "seg"}},
  };
  for (const CasoTroca& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.modelo).arg(c.valor).toStdString());
    Monta(c.modelo);
    // Marker texts that no rule writes, so an untouched unit can be told from one that was set
    // again to the text it already had.
    grade.SetCell(Col::kColunaUnidade, c.primeira, "u1");
    grade.SetCell(Col::kColunaUnidade, c.primeira + 1, "u2");
    Entra(c.seletor, c.valor);
    EXPECT_EQ(Texto(Uni(c.primeira)), c.unidades[0] ? c.unidades[0] : "u1");
    EXPECT_EQ(Texto(Uni(c.primeira + 1)), c.unidades[1] ? c.unidades[1] : "u2");
  }
}

TEST_F(Regras80a118, Code91SecondSwitchRunsAfterAnUnknownFirst) {
  Monta(91);
  // The unknown 9 is written without running the rules, so it is still in place when the entry in
  // row 23 runs both switches. Stopping at the first one would leave rows 24 and 25 as they were.
  grade.SetCell(Col::kColunaValor, 9, "9");
  Entra(23, "4");
  EXPECT_EQ(Texto(Uni(24)), "min");
  EXPECT_EQ(Texto(Uni(25)), "min");
}

TEST_F(Regras80a118, SecondsReadInTheGridsLanguage) {
  global->idioma = 2;
  RecriaControles();
  Monta(88);
  Entra(10, "0");
  EXPECT_EQ(Texto(Uni(11)), "sec");
}

}  // namespace
