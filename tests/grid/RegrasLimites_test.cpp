// The dependent-limit rules over every model and option combination: a second
// run changes nothing, and every code a rule names is one the model's grids show.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "catalogue/Modelos.h"
#include "catalogue/OpcoesModelo.h"
#include "catalogue/TGrupo.h"
#include "grid/Construtores.h"
#include "grid/ManipulaControles.h"
#include "grid/RegrasLimites.h"
#include "tests/windows/Sorteio.h"
#include "grid/ValueBox.h"
#include "tests/grid/RegrasFixture.h"

namespace {

using Col = StringGridModel;

// Gathers what a model can show over all its option choices. A test first builds a grid with
// `MontaCom` and then asks `CodigosMostrados` about that build, since the answer comes from the
// groups as the last build left them.
class RegrasLimites : public RegrasFixture {
 protected:
  // Every combination of the model's option lists, -1 included.
  std::vector<Opcoes> Combinacoes(int modelo) const { return windowtest::TodasAsSelecoes(*modelos, modelo); }

  // The `true` makes a -1 select nothing. With the plain default, a combination holding -1 would
  // only build the default grid again, and layouts with an empty choice would go untested.
  void MontaCom(int modelo, const Opcoes& opcoes) { Monta(modelo, opcoes, true); }

  std::set<std::string> CodigosMostrados() const {
    std::set<std::string> codigos;
    for (const TGrupo* grupo : grupos) {
      // `quantidade` bounds the walk, not the size of `funcoes`; a code found in several groups is
      // kept once.
      for (int i = 0; i < grupo->quantidade; ++i)
        codigos.insert(grupo->funcoes[static_cast<std::size_t>(i)].codigo);
    }
    return codigos;
  }
};

// One range of model codes per case, so that each stays short.
class RegrasDuasVezes : public RegrasLimites, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Runs the rules twice from the same state and compares every cell. A rule that reads a limit
// which a later step changes would show here, as its second run would start from other numbers.
// Models lacking a builder or rules are passed over.
TEST_P(RegrasDuasVezes, ASecondRunChangesNothingForEveryModelAndOptions) {
  for (int modelo = GetParam().first; modelo <= GetParam().second; ++modelo) {
    if (ConstrutorDoModelo(modelo) == nullptr || RegrasDoModelo(modelo) == nullptr) continue;
    for (const Opcoes& opcoes : Combinacoes(modelo)) {
      SCOPED_TRACE(QStringLiteral("code %1, options %2 %3 %4")
                       .arg(modelo)
                       .arg(opcoes[0])
                       .arg(opcoes[1])
                       .arg(opcoes[2])
                       .toStdString());
      MontaCom(modelo, opcoes);
      // As built (the builder ran the rules once), then with every value at
      // its limit, each with a few current rows.
      for (int preenche = 0; preenche < 2; ++preenche) {
        // Row 0 is the header, so the values start at row 1. The first pass leaves them as built;
        // the second copies each maximum into its value.
        for (int linha = 1; linha < grade.RowCount(); ++linha) {
          if (preenche == 1) grade.SetCell(Col::kColunaValor, linha, grade.Cell(Col::kColunaMaximo, linha));
        }
        for (int atual : {1, 16, 17}) {
          // The grid ignores a current row it doesn't have, so a short grid would only repeat the
          // check with the row already current.
          if (atual >= grade.RowCount()) continue;
          grade.SetRow(atual);
          Regras();
          const QStringList umaVez = Textos();
          Regras();
          ASSERT_EQ(Textos(), umaVez) << "current row " << atual << ", values " << preenche;
        }
      }
    }
  }
  // The check is on cell texts alone, so messages gathered over the many runs are dropped.
  sink.messages.clear();
}

// The ranges join without gap or overlap from 0 to 119; a model with a higher code needs a range
// here too.
INSTANTIATE_TEST_SUITE_P(Faixas, RegrasDuasVezes,
                         ::testing::Values(std::pair{0, 36}, std::pair{37, 66}, std::pair{67, 79},
                                           std::pair{80, 90}, std::pair{91, 109}, std::pair{110, 119}));

TEST_F(RegrasLimites, EveryCodeARuleCopiesIsShownBySomeLayoutOfItsModel) {
  for (int modelo = 0; modelo <= 119; ++modelo) {
    const RegrasModelo* regras = RegrasDoModelo(modelo);
    if (ConstrutorDoModelo(modelo) == nullptr || regras == nullptr) continue;
    // The union over all combinations, because a rule may name a code that only one layout shows.
    std::set<std::string> mostrados;
    for (const Opcoes& opcoes : Combinacoes(modelo)) {
      MontaCom(modelo, opcoes);
      const std::set<std::string> estes = CodigosMostrados();
      mostrados.insert(estes.begin(), estes.end());
    }
    for (const PassoRegras& passo : regras->passos) {
      for (const CopiaLimites& c : passo.copias) {
        for (const char* codigo : {c.parametro, c.minimoDe, c.maximoDe}) {
          // A copy may leave some of its three names null; those have nothing to look up.
          if (codigo != nullptr) {
            EXPECT_TRUE(mostrados.count(codigo)) << "code " << modelo << ": " << codigo;
          }
        }
      }
    }
  }
}

TEST_F(RegrasLimites, TheCodesWithRulesAreExactlyTheListedOnesAndAllHaveBuilders) {
  std::set<int> semRegras = {0,  1,  4,  7,  9,   22,  24,  26,  28,  33,  38,  39, 40, 43,
                             45, 47, 49, 50, 51,  53,  60,  61,  62,  65,  70,  81, 87, 92,
                             93, 95, 96, 99, 102, 103, 104, 108, 110, 112, 114, 115};
  for (int modelo = 55; modelo <= 59; ++modelo) semRegras.insert(modelo);
  // Starts at -1 and ends at 120 to ask for codes on both sides of 0 to 119 as well. Code 12 is
  // expected to have rules; 57, added by the loop above, and 119, past the upper bound, are not.
  for (int modelo = -1; modelo <= 120; ++modelo) {
    const bool temRegras = modelo >= 2 && modelo <= 118 && semRegras.count(modelo) == 0;
    EXPECT_EQ(RegrasDoModelo(modelo) != nullptr, temRegras) << modelo;
    if (temRegras) {
      EXPECT_NE(ConstrutorDoModelo(modelo), nullptr) << modelo;
    }
  }
}

TEST_F(RegrasLimites, ARefusedEntryLeavesTheValueItReplaced) {
  Monta(12);
  grade.SetCell(Col::kColunaValor, 6, "-10.0");
  grade.SetCell(Col::kColunaValor, 7, "10.0");
  Regras();
  // Not a number, and in another row than the one edited below: the entry of 5.0 is refused
  // because of row 10, which is why the message must quote 'x'.
  grade.SetCell(Col::kColunaValor, 10, "x");
  Mensagens();
  const QString antes = Texto(Val(1));
  grade.SetRow(1);
  PlainValueBox caixa("5.0");
  QChar tecla(13);
  controles->EditaValor(caixa, tecla, "Editor", 12, controles->FuncaoDaLinha(0)->TipoValidacao());
  EXPECT_EQ(Texto(Val(1)), antes);
  const QStringList mensagens = Mensagens();
  ASSERT_FALSE(mensagens.isEmpty());
  EXPECT_TRUE(mensagens.join("\n").contains("'x'")) << mensagens.join("\n").toStdString();
}

}  // namespace
