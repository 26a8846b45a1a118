// The program's own recipe list over a damaged database: the load members that
// the import uses refuse the damaged recipe there too, with a message that
// names it, and the list goes on with the rest.
#include <gtest/gtest.h>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/windows/MainWindowFixture.h"
#include "tests/windows/ReceitasDanificadas.h"

namespace windowtest {
namespace {

using exchange::test::Dano;

class ListaDanificadaTest : public MainWindowFixture, public ::testing::WithParamInterface<std::size_t> {
 protected:
  void SetUp() override {
    StartWithoutDevice();
    exchange::test::GravaReceitasBase(*UdmNexilo->modelos->dados);
  }
};

std::vector<std::size_t> DanosDoPrograma() {
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < exchange::test::Danos().size(); ++i) {
    if (exchange::test::Danos()[i].tambemNoPrograma) indices.push_back(i);
  }
  return indices;
}

TEST_P(ListaDanificadaTest, TheDamagedRecipeIsNamedAndTheOthersAreListed) {
  const Dano& dano = exchange::test::Danos()[GetParam()];
  SCOPED_TRACE(dano.nome);
  exchange::test::Danifica(UdmNexilo->modelos->dados->Arquivo(), dano.comandos);
  sink.messages.clear();
  Window().CarregaReceitas();
  TvqSkinListView& list = *Window().gridReceitas;
  EXPECT_EQ(list.topLevelItemCount(), exchange::test::kReceitasBase);
  QStringList mostrados;
  for (const platform::Message& m : sink.messages) mostrados << m.text;
  const QString texto = mostrados.join(QLatin1Char('\n'));
  EXPECT_TRUE(texto.contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(dano.receita))))
      << texto.toStdString();
  for (const char* trecho : dano.trechos) {
    EXPECT_TRUE(texto.contains(QString::fromLatin1(trecho), Qt::CaseInsensitive)) << trecho;
  }
  // Only the damaged recipe is refused: each of the others is named nowhere.
  for (const char* nome : {"um", "rack", "v3", "vinte"}) {
    if (QString::fromLatin1(nome) == QString::fromLatin1(dano.receita)) continue;
    EXPECT_FALSE(texto.contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(nome)))) << nome;
  }
}

INSTANTIATE_TEST_SUITE_P(Danos, ListaDanificadaTest, ::testing::ValuesIn(DanosDoPrograma()));

}  // namespace
}  // namespace windowtest
