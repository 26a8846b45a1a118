// The program's own recipe list over a damaged database: the load members that
// the import uses refuse the damaged recipe there too, with a message that
// names it, and the list goes on with the rest; so does a header that cannot
// be read or names a model the catalogue does not know. The damaged recipe
// stays listed and marked, is said once a start, shows its reason when opened
// or sent and can be deleted.
#include <gtest/gtest.h>

#include <climits>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "frame/DialogMessageSink.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/Grab.h"
#include "tests/windows/MainWindowFixture.h"
#include "tests/windows/ReceitasDanificadas.h"
#include "tests/windows/TransferFixture.h"
#include "windows/editor/TfrmMainForm.h"

namespace windowtest {
namespace {

using exchange::test::Dano;

// Headers of the program's own database that name no recipe the editor can
// show: nothing of the recipe can be loaded.
const std::vector<Dano>& DanosDoCabecalho() {
  static const std::vector<Dano> danos = {
      {"a model code that is no integer",
       {"update receitas set modelo = 'abc' where nome = 'vinte'"},
       "vinte",
       {"'abc'"},
       true},
      {"an empty model code",
       {"update receitas set modelo = '' where nome = 'vinte'"},
       "vinte",
       {"(0)"},
       true},
      {"a model code the catalogue does not know",
       {"update receitas set modelo = 999 where nome = 'vinte'"},
       "vinte",
       {"(999)"},
       true},
      {"a version that is no integer",
       {"update receitas set versao = 2.5 where nome = 'um'"},
       "um",
       {"'2.5'"},
       true},
  };
  return danos;
}

// A damaged recipe of the program, and whether it opens (with Save off) or
// is refused before any editor shows.
struct CasoLista {
  const Dano* dano;
  bool abreEditor;
};

void PrintTo(const CasoLista& caso, std::ostream* os) {
  *os << caso.dano->nome;
}

std::vector<CasoLista> DanosDoPrograma() {
  std::vector<CasoLista> casos;
  for (const Dano& dano : exchange::test::Danos()) {
    if (dano.tambemNoPrograma) casos.push_back({&dano, true});
  }
  for (const Dano& dano : DanosDoCabecalho()) casos.push_back({&dano, false});
  return casos;
}

class ListaDanificadaTest : public MainWindowFixture, public ::testing::WithParamInterface<CasoLista> {
 protected:
  void SetUp() override {
    StartWithoutDevice();
    exchange::test::GravaReceitasBase(*UdmNexilo->modelos->dados);
  }
};

TEST_P(ListaDanificadaTest, TheDamagedRecipeIsNamedAndTheOthersAreListed) {
  const Dano& dano = *GetParam().dano;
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
  const Dano& dano = *GetParam().dano;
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
  // No other model's name stands for a model that cannot be read or is unknown.
  if (!GetParam().abreEditor) {
    EXPECT_EQ(marcada->text(TfrmNexilo::kModelo), QString());
  }
  const QString dica = marcada->toolTip(TfrmNexilo::kNome);
  EXPECT_TRUE(dica.contains(QStringLiteral("\"%1\"").arg(nome))) << dica.toStdString();
  for (const char* trecho : dano.trechos) {
    EXPECT_TRUE(dica.contains(QString::fromLatin1(trecho), Qt::CaseInsensitive)) << trecho;
  }
  EXPECT_TRUE(aviso.contains(dica)) << aviso.toStdString();

  // The later listings of this start say nothing, and mark it still: after a
  // save, after the delete of another recipe, and by themselves.
  sink.messages.clear();
  Store(20, -1, "nova");
  Window().CarregaReceitas();
  EXPECT_TRUE(sink.messages.empty()) << Textos(sink.messages).join('\n').toStdString();
  const char* outra = nome == QLatin1String("rack") ? "um" : "rack";
  ASSERT_NE(Linha(lista, outra), nullptr);
  sink.answers.push_back(platform::Ok);
  ClickAt(lista, lista.indexOfTopLevelItem(Linha(lista, outra)),
          ColumnLeft(lista, TfrmNexilo::kIconeApagar) + 8);
  EXPECT_EQ(Linha(lista, outra), nullptr);
  EXPECT_EQ(sink.messages.size(), 1u)
      << "the question only: " << Textos(sink.messages).join('\n').toStdString();
  sink.messages.clear();
  Window().CarregaReceitas();
  EXPECT_TRUE(sink.messages.empty()) << Textos(sink.messages).join('\n').toStdString();
  ASSERT_NE(Linha(lista, nome), nullptr);
  EXPECT_TRUE(TfrmNexilo::Danificada(*Linha(lista, nome)));

  // Opened, it shows the whole reason once, and nothing can be saved over it:
  // the editor opens with Save off where the recipe's model has a layout, and
  // not at all where nothing of it can be loaded.
  bool aberto = false;
  bool salvar = false;
  OnModal([&](QWidget& janela) {
    auto& editor = static_cast<TfrmMainForm&>(janela);
    aberto = true;
    salvar = editor.btnSalvar->isEnabled();
    editor.reject();
  });
  DoubleClick(lista, lista.indexOfTopLevelItem(Linha(lista, nome)));
  EXPECT_EQ(aberto, GetParam().abreEditor);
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
  EXPECT_EQ(lista.topLevelItemCount(), exchange::test::kReceitasBase - 1);  // one stored, two deleted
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

// A damaged recipe is refused on a send with its reason, before a slot is
// asked for, and nothing reaches the device.
class EnvioDanificadaTest : public TransferFixture, public ::testing::WithParamInterface<Dano> {};

TEST_P(EnvioDanificadaTest, TheSendIsRefusedWithTheReasonBeforeASlotIsChosen) {
  StartNine();
  exchange::test::GravaReceitasBase(*UdmNexilo->modelos->dados);
  exchange::test::Danifica(UdmNexilo->modelos->dados->Arquivo(), GetParam().comandos);
  Choose("v3");
  const QTreeWidgetItem* linha = Linha(*Window().gridReceitas, "v3");
  ASSERT_NE(linha, nullptr);
  const QString motivo = linha->toolTip(TfrmNexilo::kNome);
  EXPECT_TRUE(motivo.contains("\"v3\"")) << motivo.toStdString();
  bool escolheu = false;
  OnModal([&](QWidget& janela) {
    escolheu = true;
    static_cast<QDialog&>(janela).reject();
  });
  sink.messages.clear();
  QTest::mouseClick(Window().btnExportar, Qt::LeftButton);
  EXPECT_FALSE(escolheu);
  ASSERT_EQ(sink.messages.size(), 1u) << Textos(sink.messages).join('\n').toStdString();
  EXPECT_EQ(sink.messages.front().text, motivo);
  for (int slot = 0; slot < 9; ++slot) EXPECT_NE(SlotName(slot), "v3") << slot;
}

INSTANTIATE_TEST_SUITE_P(
    Danos, EnvioDanificadaTest,
    ::testing::Values(Dano{"a model code that is no integer",
                           {"update receitas set modelo = 'abc' where nome = 'v3'"},
                           "v3",
                           {},
                           true},
                      Dano{"a model code the catalogue does not know",
                           {"update receitas set modelo = 999 where nome = 'v3'"},
                           "v3",
                           {},
                           true},
                      Dano{"a header without its row", {"delete from receitas_qm146"}, "v3", {}, true}));

// Sixty damaged recipes at a start: the message names the first few and counts
// the rest, holds every one in its details, and its box fits a 600-pixel-high
// screen, in each language.
class AvisoDanificadasTest : public MainWindowFixture, public ::testing::WithParamInterface<int> {};

TEST_P(AvisoDanificadasTest, TheBoxNamesTheFirstFewCountsTheRestAndFitsASmallScreen) {
  constexpr int kDanificadas = 60;
  constexpr int kNomeadas = 5;
  const int idioma = GetParam();
  StartWithoutDevice(idioma);
  ClManipulaDadosRec& dados = *UdmNexilo->modelos->dados;
  QStringList nomes;
  for (int i = 1; i <= kDanificadas; ++i) {
    nomes << QStringLiteral("Camara fria danificada %1").arg(i, 2, 10, QLatin1Char('0'));
    ASSERT_TRUE(dados.Salva_qm101plus(nomes.back(), 0, DadosRec_qm101plus{}))
        << dados.GetErro().toStdString();
  }
  exchange::test::Danifica(dados.Arquivo(), {"update receitas_qm101plus set setpoint = 70000"});

  DialogMessageSink caixas;
  platform::setMessageSink(&caixas);
  QString texto;
  QString detalhes;
  // The box as it opens, then with its details shown.
  QRect molduras[2];
  bool okDentro[2] = {false, false};
  OnModal([&](QWidget& janela) {
    auto& caixa = static_cast<QMessageBox&>(janela);
    texto = caixa.text();
    detalhes = caixa.detailedText();
    const QAbstractButton* ok = caixa.button(QMessageBox::Ok);
    for (int vez = 0; vez < 2; ++vez) {
      molduras[vez] = caixa.frameGeometry();
      okDentro[vez] = ok && caixa.rect().contains(QRect(ok->mapTo(&caixa, QPoint(0, 0)), ok->size()));
      SaveGrab(caixa, QStringLiteral("damaged-recipes-box-%1-%2").arg(idioma).arg(vez));
      for (QAbstractButton* botao : caixa.buttons()) {
        if (vez == 0 && caixa.buttonRole(botao) == QMessageBox::ActionRole) botao->click();
      }
      QCoreApplication::processEvents();
    }
    caixa.accept();
  });
  Window().CarregaReceitas();
  platform::setMessageSink(&sink);

  // The smallest of the test's screens: 800 x 600.
  QSize menor(INT_MAX, INT_MAX);
  for (const QScreen* tela : QGuiApplication::screens())
    menor = menor.boundedTo(tela->availableGeometry().size());
  ASSERT_EQ(menor, QSize(800, 600));
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez == 0 ? "as it opens" : "with its details");
    const QRect& moldura = molduras[vez];
    EXPECT_LE(moldura.height(), menor.height()) << moldura.width() << "x" << moldura.height();
    EXPECT_LE(moldura.width(), menor.width()) << moldura.width() << "x" << moldura.height();
    EXPECT_TRUE(okDentro[vez]);
  }
  EXPECT_GT(molduras[1].height(), molduras[0].height()) << "the details shown";
  const QStringList linhas = texto.split(QLatin1Char('\n'));
  ASSERT_EQ(linhas.size(), 1 + kNomeadas + 1) << texto.toStdString();
  for (int i = 0; i < kDanificadas; ++i) {
    const QString citado = QStringLiteral("\"%1\"").arg(nomes[i]);
    EXPECT_EQ(texto.contains(citado), i < kNomeadas) << i;
    EXPECT_TRUE(detalhes.contains(citado)) << i;
  }
  EXPECT_EQ(detalhes.split(QLatin1Char('\n')).size(), kDanificadas);
  const char* const mais[] = {"E mais 55.", "And 55 more.", "Y 55 más.", "Et 55 de plus."};
  EXPECT_TRUE(linhas.back().startsWith(QString::fromUtf8(mais[idioma - 1]))) << linhas.back().toStdString();
  EXPECT_EQ(Window().gridReceitas->topLevelItemCount(), kDanificadas);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, AvisoDanificadasTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace windowtest
