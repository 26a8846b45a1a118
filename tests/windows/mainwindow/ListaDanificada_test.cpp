// The program's own recipe list over a damaged database: the load members that
// the import uses refuse the damaged recipe there too, with a message that
// names it, and the list goes on with the rest. The damaged recipe stays
// listed and marked, is said once a start, shows its reason when opened and
// can be deleted.
#include <gtest/gtest.h>

#include <QSet>
#include <QToolButton>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/Grab.h"
#include "tests/windows/MainWindowFixture.h"
#include "tests/windows/ReceitasDanificadas.h"
#include "windows/editor/TfrmMainForm.h"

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

QStringList Textos(const std::vector<platform::Message>& mensagens) {
  QStringList textos;
  for (const platform::Message& m : mensagens) textos << m.text;
  return textos;
}

QTreeWidgetItem* Linha(TvqSkinListView& lista, const QString& nome) {
  const auto achadas = lista.findItems(nome, Qt::MatchExactly, TfrmNexilo::kNome);
  return achadas.size() == 1 ? achadas.first() : nullptr;
}

TEST_P(ListaDanificadaTest, TheDamagedRecipeIsMarkedSaidOnceOpenedWithItsReasonAndDeleted) {
  const Dano& dano = exchange::test::Danos()[GetParam()];
  SCOPED_TRACE(dano.nome);
  const QString nome = QString::fromLatin1(dano.receita);
  exchange::test::Danifica(UdmNexilo->modelos->dados->Arquivo(), dano.comandos);
  sink.messages.clear();
  Window().CarregaReceitas();
  TvqSkinListView& lista = *Window().gridReceitas;
  ASSERT_EQ(sink.messages.size(), 1u) << Textos(sink.messages).join('\n').toStdString();
  const QString aviso = sink.messages.front().text;
  for (int i = 0; i < lista.topLevelItemCount(); ++i) {
    const QTreeWidgetItem& linha = *lista.topLevelItem(i);
    const bool danificada = linha.text(TfrmNexilo::kNome) == nome;
    EXPECT_EQ(TfrmNexilo::Danificada(linha), danificada) << linha.text(TfrmNexilo::kNome).toStdString();
    EXPECT_EQ(linha.icon(TfrmNexilo::kNome).isNull(), !danificada);
    EXPECT_EQ(linha.toolTip(TfrmNexilo::kModelo).isEmpty(), !danificada);
  }
  const QTreeWidgetItem* marcada = Linha(lista, nome);
  ASSERT_NE(marcada, nullptr);
  const QString dica = marcada->toolTip(TfrmNexilo::kNome);
  EXPECT_TRUE(dica.contains(QStringLiteral("\"%1\"").arg(nome))) << dica.toStdString();
  for (const char* trecho : dano.trechos) {
    EXPECT_TRUE(dica.contains(QString::fromLatin1(trecho), Qt::CaseInsensitive)) << trecho;
  }
  EXPECT_TRUE(aviso.contains(dica)) << aviso.toStdString();

  // The later listings of this start say nothing, and mark it still.
  sink.messages.clear();
  Window().CarregaReceitas();
  EXPECT_TRUE(sink.messages.empty()) << Textos(sink.messages).join('\n').toStdString();
  ASSERT_NE(Linha(lista, nome), nullptr);
  EXPECT_TRUE(TfrmNexilo::Danificada(*Linha(lista, nome)));

  // Opened, it shows the whole reason once, and nothing can be saved over it.
  bool aberto = false;
  bool salvar = true;
  OnModal([&](QWidget& janela) {
    auto& editor = static_cast<TfrmMainForm&>(janela);
    aberto = true;
    salvar = editor.btnSalvar->isEnabled();
    editor.reject();
  });
  DoubleClick(lista, lista.indexOfTopLevelItem(Linha(lista, nome)));
  EXPECT_TRUE(aberto);
  EXPECT_FALSE(salvar);
  ASSERT_EQ(sink.messages.size(), 1u) << Textos(sink.messages).join('\n').toStdString();
  EXPECT_TRUE(sink.messages.front().text.contains(dica.chopped(1)))
      << sink.messages.front().text.toStdString();

  // Deleted, it is gone with nothing said but the question.
  sink.messages.clear();
  sink.answers.push_back(platform::Ok);
  ClickAt(lista, lista.indexOfTopLevelItem(Linha(lista, nome)),
          ColumnLeft(lista, TfrmNexilo::kIconeApagar) + 8);
  EXPECT_EQ(sink.messages.size(), 1u) << Textos(sink.messages).join('\n').toStdString();
  EXPECT_EQ(lista.topLevelItemCount(), exchange::test::kReceitasBase - 1);
  EXPECT_EQ(Linha(lista, nome), nullptr);
  for (int i = 0; i < lista.topLevelItemCount(); ++i)
    EXPECT_FALSE(TfrmNexilo::Danificada(*lista.topLevelItem(i)));
}

INSTANTIATE_TEST_SUITE_P(Danos, ListaDanificadaTest, ::testing::ValuesIn(DanosDoPrograma()));

// Several damaged recipes at a start: one message, in the program's language,
// names them all with their reasons; the list marks each.
class ListaDanificadaNaPartidaTest : public MainWindowFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ListaDanificadaNaPartidaTest, OneMessageAtTheStartNamesEveryDamagedRecipe) {
  const int idioma = GetParam();
  StartWithoutDevice(idioma);
  exchange::test::GravaReceitasBase(*UdmNexilo->modelos->dados);
  exchange::test::Danifica(UdmNexilo->modelos->dados->Arquivo(),
                           {"update receitas_qm101plus set setpoint = 70000", "delete from receitas_qm105"});
  frm_.reset();
  sink.messages.clear();
  frm_ = std::make_unique<TfrmNexilo>();
  frm_->show();
  ASSERT_EQ(sink.messages.size(), 1u) << Textos(sink.messages).join('\n').toStdString();
  const QString aviso = sink.messages.front().text;
  TvqSkinListView& lista = *Window().gridReceitas;
  ASSERT_EQ(lista.topLevelItemCount(), exchange::test::kReceitasBase);
  for (const char* nome : {"um", "vinte"}) {
    const QTreeWidgetItem* linha = Linha(lista, QString::fromLatin1(nome));
    ASSERT_NE(linha, nullptr) << nome;
    EXPECT_TRUE(TfrmNexilo::Danificada(*linha)) << nome;
    EXPECT_TRUE(aviso.contains(linha->toolTip(TfrmNexilo::kNome))) << nome;
  }
  EXPECT_TRUE(aviso.contains("receitas_qm105")) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains("70000")) << aviso.toStdString();
  SaveGrab(Window(), QStringLiteral("pc-list-damaged-%1").arg(idioma));
  // The header line and the missing row's reason are the language's own.
  const QStringList linhas = aviso.split(QLatin1Char('\n'));
  ASSERT_EQ(linhas.size(), 3);
  const bool portugues = idioma == 1;
  EXPECT_EQ(linhas[0].startsWith(QStringLiteral("Estas receitas estão danificadas")), portugues)
      << linhas[0].toStdString();
  const QString motivo = Linha(lista, "vinte")->toolTip(TfrmNexilo::kNome);
  EXPECT_EQ(motivo.contains(QStringLiteral("não pode ser lida")), portugues) << motivo.toStdString();
  EXPECT_FALSE(motivo.contains(QStringLiteral("Preset ID"))) << motivo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, ListaDanificadaNaPartidaTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace windowtest
