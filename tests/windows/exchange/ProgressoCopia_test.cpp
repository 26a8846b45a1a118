// The bars of a copy show the steps done: the box when it shows and while it
// shows, the form's bar at the end.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QProgressDialog>
#include <QWidget>

#include <limits>
#include <vector>

#include "windows/exchange/ProgressoCopia.h"

namespace {

TEST(ProgressoCopiaTest, TheBarsShowTheStepsDone) {
  QWidget dono;
  QProgressBar barra(&dono);
  const int esperaAntes = ProgressoCopia::DefineEspera(std::numeric_limits<int>::max());
  std::vector<int> mostradaEm;  // the box's value when it showed
  ProgressoCopia::AoMostrar aoMostrarAntes =
      ProgressoCopia::DefineAoMostrar([&](QProgressDialog& caixa) { mostradaEm.push_back(caixa.value()); });
  {
    ProgressoCopia progresso(dono, barra, 5);
    auto* caixa = dono.findChild<QProgressDialog*>();
    ASSERT_NE(caixa, nullptr);
    for (int passo = 0; passo < 3; ++passo) EXPECT_TRUE(progresso.Avanca());
    EXPECT_FALSE(caixa->isVisible());
    ProgressoCopia::DefineEspera(0);
    EXPECT_TRUE(progresso.Continua());
    EXPECT_TRUE(caixa->isVisible());
    EXPECT_TRUE(progresso.Avanca());
    EXPECT_EQ(caixa->value(), 4);
    EXPECT_TRUE(progresso.Avanca());
    EXPECT_EQ(caixa->value(), 5);
    EXPECT_EQ(barra.value(), 5);
  }
  EXPECT_EQ(mostradaEm, std::vector<int>{3});
  ProgressoCopia::DefineAoMostrar(std::move(aoMostrarAntes));
  ProgressoCopia::DefineEspera(esperaAntes);
}

}  // namespace
