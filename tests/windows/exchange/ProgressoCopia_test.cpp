// The progress box of a long copy, drawn as the copy goes.
#include <gtest/gtest.h>

#include <QEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "tests/recipedb/RecipeDbFixture.h"
#include "windows/exchange/ProgressoCopia.h"

namespace exchange::test {
namespace {

using recipedb::test::FakeClock;

// The clock's time, the count each drawing of a bar showed and, when the
// test tells it, the copy's count at that moment.
class Pinturas : public QObject {
 public:
  Pinturas(QProgressBar& barra, const FakeClock& relogio, const int* contagem = nullptr)
      : barra_(barra), relogio_(relogio), contagem_(contagem) {
    barra_.installEventFilter(this);
  }

  struct Pintura {
    std::int64_t ms;
    int valor;
    int contagem;
  };
  std::vector<Pintura> feitas;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Paint)
      feitas.push_back({relogio_.now, barra_.value(), contagem_ != nullptr ? *contagem_ : -1});
    return false;
  }

 private:
  QProgressBar& barra_;
  const FakeClock& relogio_;
  const int* contagem_;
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

// A bar of a copy as the test watches it: its name, its width and its drawings.
struct BarraVista {
  const char* nome;
  int largura = 0;
  std::unique_ptr<Pinturas> pinturas;

  // Whether `valor` of `passos` fills the bar to within a pixel of `contagem`.
  bool PertoDe(int valor, int contagem, int passos) const {
    return std::abs(std::int64_t{valor} * largura / passos - std::int64_t{contagem} * largura / passos) <= 1;
  }
};

// A copy whose steps each move the bars less than a chunk of the style or a
// percent of the box's text, on a clock that stands still (no drawing is
// due to time), cancelled on its box during the step `kCancela`: every
// drawing of either bar shows the count of its moment, and after every step
// each bar last drew the count within a pixel, so that the screen follows
// the copy, the box's last drawing before the Cancel took it down showed the
// count reached, and so does the form's bar once the copy stops.
TEST_F(ProgressoCopiaTest, EachBarShowsTheCountOfTheMomentItIsDrawn) {
  constexpr int kPassos = 1200;
  constexpr int kCancela = 700;
  int contagem = 0;
  QWidget dono;
  dono.setWindowTitle(QStringLiteral("Exportar"));
  dono.resize(480, 120);
  QProgressBar barra(&dono);
  barra.setTextVisible(false);  // as the forms keep theirs
  barra.setGeometry(10, 80, 460, 20);
  BarraVista doForm{"the form's bar", barra.width(), std::make_unique<Pinturas>(barra, relogio, &contagem)};
  dono.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dono));
  BarraVista daCaixa{"the box's bar", 0, nullptr};
  aoMostrarAnterior = ProgressoCopia::DefineAoMostrar([&](QProgressDialog& caixa) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caixa));
    daCaixa.largura = caixa.findChild<QProgressBar*>()->width();
  });
  {
    ProgressoCopia progresso(dono, barra, kPassos);
    auto* caixa = dono.findChild<QProgressDialog*>();
    ASSERT_NE(caixa, nullptr);
    auto* barraDaCaixa = caixa->findChild<QProgressBar*>();
    ASSERT_NE(barraDaCaixa, nullptr);
    daCaixa.pinturas = std::make_unique<Pinturas>(*barraDaCaixa, relogio, &contagem);
    for (contagem = 1; contagem <= kPassos; ++contagem) {
      // The person's click on Cancel reaches the program while the step lets events through.
      if (contagem == kCancela) {
        QTimer::singleShot(0, caixa, [caixa] { QTest::mouseClick(caixa->findChild<QPushButton*>(), Qt::LeftButton); });
      }
      const bool segue = progresso.Avanca();
      ASSERT_GT(daCaixa.largura, 0) << "the box never showed";
      for (const BarraVista* vista : {&doForm, &daCaixa}) {
        ASSERT_FALSE(vista->pinturas->feitas.empty()) << vista->nome << " never drawn";
        const int ultima = vista->pinturas->feitas.back().valor;
        EXPECT_TRUE(vista->PertoDe(ultima, contagem, kPassos))
            << vista->nome << " last drew " << ultima << " after step " << contagem;
      }
      if (!segue) break;
    }
    EXPECT_EQ(contagem, kCancela) << "the Cancel stopped the copy at its step";
    EXPECT_FALSE(caixa->isVisible());
  }
  for (const BarraVista* vista : {&doForm, &daCaixa}) {
    for (const Pinturas::Pintura& p : vista->pinturas->feitas) {
      EXPECT_TRUE(vista->PertoDe(p.valor, p.contagem, kPassos))
          << vista->nome << " drew " << p.valor << " at step " << p.contagem;
    }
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
