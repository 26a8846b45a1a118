// The progress box of a long copy, drawn as the copy goes.
#include <gtest/gtest.h>

#include <QEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "tests/recipedb/RecipeDbFixture.h"
#include "windows/exchange/ProgressoCopia.h"

namespace exchange::test {
namespace {

using recipedb::test::FakeClock;

// The clock's time and the count of each drawing of a bar.
class Pinturas : public QObject {
 public:
  Pinturas(QProgressBar& barra, const FakeClock& relogio) : barra_(barra), relogio_(relogio) {
    barra_.installEventFilter(this);
  }

  struct Pintura {
    std::int64_t ms;
    int valor;
  };
  std::vector<Pintura> feitas;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Paint) feitas.push_back({relogio_.now, barra_.value()});
    return false;
  }

 private:
  QProgressBar& barra_;
  const FakeClock& relogio_;
};

// The box from a copy's first step, on a clock of the test's.
class ProgressoCopiaTest : public ::testing::Test {
 protected:
  ProgressoCopiaTest() { platform::setClock(&relogio); }
  ~ProgressoCopiaTest() override {
    ProgressoCopia::DefineAoMostrar(std::move(aoMostrarAnterior));
    ProgressoCopia::DefineEspera(esperaAnterior);
    platform::setClock(nullptr);
  }

  FakeClock relogio;
  const int esperaAnterior = ProgressoCopia::DefineEspera(0);
  ProgressoCopia::AoMostrar aoMostrarAnterior;
};

// A copy of many short steps, each of which moves the bar less than what
// the bar itself would draw anew for: the box shows from the first step and
// is drawn with the count of the moment at least twice a second of the copy.
TEST_F(ProgressoCopiaTest, TheBoxShowsTheCountAtLeastTwiceASecond) {
  constexpr int kPassos = 5000;
  constexpr int kPassoMs = 20;
  constexpr std::int64_t kMaiorIntervaloMs = 500;
  std::unique_ptr<Pinturas> pinturas;
  aoMostrarAnterior = ProgressoCopia::DefineAoMostrar([&](QProgressDialog& caixa) {
    auto* barra = caixa.findChild<QProgressBar*>();
    ASSERT_NE(barra, nullptr);
    pinturas = std::make_unique<Pinturas>(*barra, relogio);
  });
  QWidget dono;
  dono.setWindowTitle(QStringLiteral("Exportar"));
  QProgressBar barra(&dono);
  dono.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dono));
  {
    ProgressoCopia progresso(dono, barra, kPassos);
    for (int passo = 1; passo <= kPassos; ++passo) {
      relogio.now += kPassoMs;
      ASSERT_TRUE(progresso.Avanca());
    }
    ASSERT_NE(pinturas, nullptr) << "the box never showed";
    std::int64_t antes = kPassoMs;  // the box showed at the first step
    for (const Pinturas::Pintura& p : pinturas->feitas) {
      EXPECT_LE(p.ms - antes, kMaiorIntervaloMs) << "nothing drawn from " << antes << " to " << p.ms << " ms";
      EXPECT_EQ(p.valor, p.ms / kPassoMs) << "drawn at " << p.ms << " ms";
      antes = p.ms;
    }
    EXPECT_LE(relogio.now - antes, kMaiorIntervaloMs) << "nothing drawn after " << antes << " ms";
    pinturas.reset();
  }
}

// The bars show the steps done: the box when it shows and while it shows,
// the form's bar at the end.
TEST(ProgressoCopiaPassosTest, TheBarsShowTheStepsDone) {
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
}  // namespace exchange::test
