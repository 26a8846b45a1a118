// A key that an open list or menu takes acts on nothing else, on a real X
// server: Esc closes the list and the window stays, with what was typed in
// it and no question; Enter takes the item the list shows; the arrows and
// Space walk the list, not the grid. The editor holds an unsaved name and
// value while the keys go to its lists, opened by a click, by Space or by
// a held Space, and to the name box's menu; the import window's table has
// a list in its row, and the print options a list of formats.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "grid/StringGridModel.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/windows/TfrmMainFormFixture.h"
#include "tests/xserver/JanelasNaTela.h"
#include "tests/xserver/XPerson.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmImportar.h"
#include "windows/printing/PrintDialogs.h"

namespace windowtest {
namespace {

constexpr int kQM147 = 74;  // a unit list ("Celsius") and a version list over its grid
constexpr int kRepeticoes = 3;  // presses, repeats included, the held Space sends to the list it opens
const QString kNome = QStringLiteral("Camara fria");

enum class Lista { Unidade, Versao, MenuDoNome };
enum class Abre { Clique, CliqueDireito, Espaco, EspacoSeguro };

struct Caso {
  const char* nome;
  Lista lista;
  Abre abre;
  Qt::Key tecla;
  bool ficaAberta;  // the key walks the list, which stays open
  int lang;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

const Caso kCasos[] = {
    {"EscNaUnidadeAbertaPorClique", Lista::Unidade, Abre::Clique, Qt::Key_Escape, false, 1},
    {"EscNaUnidadeAbertaPorEspaco", Lista::Unidade, Abre::Espaco, Qt::Key_Escape, false, 1},
    {"EscNaUnidadeAbertaPorEspacoSeguro", Lista::Unidade, Abre::EspacoSeguro, Qt::Key_Escape, false, 1},
    {"EscNaVersaoAbertaPorClique", Lista::Versao, Abre::Clique, Qt::Key_Escape, false, 1},
    {"EscNaUnidadeEmEspanhol", Lista::Unidade, Abre::Clique, Qt::Key_Escape, false, 3},
    {"EscNaVersaoEmEspanhol", Lista::Versao, Abre::Espaco, Qt::Key_Escape, false, 3},
    {"EnterNaUnidade", Lista::Unidade, Abre::Clique, Qt::Key_Return, false, 1},
    {"EnterDoTecladoNumericoNaVersao", Lista::Versao, Abre::Espaco, Qt::Key_Enter, false, 1},
    {"EspacoNaUnidade", Lista::Unidade, Abre::Clique, Qt::Key_Space, true, 1},
    {"SetaNaUnidade", Lista::Unidade, Abre::Clique, Qt::Key_Down, true, 1},
    {"SetaNaVersao", Lista::Versao, Abre::Espaco, Qt::Key_Up, true, 1},
    {"EscNoMenuDoNome", Lista::MenuDoNome, Abre::CliqueDireito, Qt::Key_Escape, false, 1},
    {"SetaNoMenuDoNome", Lista::MenuDoNome, Abre::CliqueDireito, Qt::Key_Down, true, 1},
};

// What the editor holds that a stray key would change.
struct Estado {
  QString nome;
  QStringList valores;
  QList<int> opcoes;
  int linha = 0;
  bool operator==(const Estado&) const = default;
};

class ListaAberta : public EditorFixture, public ::testing::WithParamInterface<Caso> {
 protected:
  // The list of the kind among the editor's option boxes, or the name box.
  static QWidget* Controle(TfrmMainForm& editor, Lista lista) {
    if (lista == Lista::MenuDoNome) return editor.edReceita;
    for (QComboBox* caixa : editor.combosOpcao) {
      if (!caixa->isVisible()) continue;
      const bool unidade = caixa->findText(QStringLiteral("Celsius")) >= 0;
      if (unidade == (lista == Lista::Unidade)) return caixa;
    }
    return nullptr;
  }

  int Linha(const QString& funcao) {
    for (int r = 1; r < Grade().RowCount(); ++r)
      if (Grade().Cell(StringGridModel::kColunaFuncao, r) == funcao) return r;
    return 0;
  }

  Estado Agora(TfrmMainForm& editor) {
    Estado e;
    e.nome = editor.edReceita->text();
    e.valores = Coluna(StringGridModel::kColunaValor);
    for (const QComboBox* caixa : editor.combosOpcao) e.opcoes << caixa->currentIndex();
    e.linha = Grade().Row();
    return e;
  }

  // Opens the list as a person does, on the control that has the focus.
  void Abre(QWidget& controle, Abre como) {
    XKeyboard& teclado = pessoa.Keyboard();
    const QPoint meio = controle.mapToGlobal(controle.rect().center());
    switch (como) {
      case Abre::Clique:
        return pessoa.Click(meio, 1, [] {});
      case Abre::CliqueDireito:
        return pessoa.Click(meio, 3, [] {});
      case Abre::Espaco:
        return teclado.Press({Qt::Key_Space}, XKeyboard::Tap(), [] {});
      case Abre::EspacoSeguro:
        return teclado.Press({Qt::Key_Space}, {kRepeticoes, JanelaNoTopo}, [] {});
    }
  }

  XPerson pessoa;
};

TEST_P(ListaAberta, AKeyTheOpenListTakesActsOnNothingElse) {
  const Caso& caso = GetParam();
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  TfrmMainForm& editor = Ativo(Novo(kQM147, caso.lang));
  editor.edReceita->setText(kNome);
  const int f03 = Linha(QStringLiteral("F03"));
  ASSERT_GT(f03, 0);
  Digita(f03, QStringLiteral("55"));
  ASSERT_EQ(Grade().Cell(StringGridModel::kColunaValor, f03), "55");
  QWidget* controle = Controle(editor, caso.lista);
  ASSERT_NE(controle, nullptr);
  controle->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([controle] { return QApplication::focusWidget() == controle; }, kEsperaMs));
  const Estado antes = Agora(editor);

  Abre(*controle, caso.abre);
  ASSERT_TRUE(pessoa.Keyboard().WaitSettled());
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, kEsperaMs))
      << "the list never opened";
  if (caso.lista == Lista::MenuDoNome) {
    ASSERT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr);
  }
  bool aberta = true;
  bool editorVisivel = false;
  ASSERT_TRUE(pessoa.Keyboard().Hold({caso.tecla}, XKeyboard::Tap(), [&] {
    aberta = QApplication::activePopupWidget() != nullptr;
    editorVisivel = editor.isVisible();
  }));
  while (QWidget* lista = QApplication::activePopupWidget()) lista->close();

  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();
  EXPECT_TRUE(editorVisivel);
  EXPECT_EQ(aberta, caso.ficaAberta);
  EXPECT_TRUE(Agora(editor) == antes) << "the key changed the editor";
  EXPECT_EQ(Grade().Cell(StringGridModel::kColunaValor, f03), "55");
}

INSTANTIATE_TEST_SUITE_P(Listas, ListaAberta, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// The import's list of what to do with a recipe, open in its row of the
// table: the key is the list's, and Esc leaves the import window open.
struct CasoAcao {
  const char* nome;
  Qt::Key tecla;
  bool ficaAberta;
};

void PrintTo(const CasoAcao& caso, std::ostream* os) { *os << caso.nome; }

class AcaoAberta : public EditorFixture, public ::testing::WithParamInterface<CasoAcao> {
 protected:
  // A recipe file of one recipe, listed in the import window.
  void Lista(TfrmImportar& importar) {
    {
      // Closed before the import: a file this object opens as a database of
      // the program's is none from elsewhere while it is open.
      ClManipulaDadosRec arquivo(dir.path() + QLatin1Char('/'), QStringLiteral("arquivo.rec"));
      ASSERT_TRUE(arquivo.AbreBanco()) << arquivo.GetErro().toStdString();
      DadosRec_qm101plus receita;
      receita.modelo = 2;
      ASSERT_TRUE(arquivo.Salva_qm101plus(QStringLiteral("Balcao"), 0, receita)) << arquivo.GetErro().toStdString();
    }
    importar.SetArquivo(dir.file(QStringLiteral("arquivo.rec")));
  }

  XPerson pessoa;
};

TEST_P(AcaoAberta, AKeyTheOpenListTakesActsOnNothingElse) {
  const CasoAcao& caso = GetParam();
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  Start();
  Window().timerVexo->stop();  // no device read, and its message, while the keys go
  TfrmImportar importar(&Window());
  Lista(importar);
  importar.show();
  importar.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&importar));
  const QModelIndex celula = importar.cdsDados2->index(0, TabelaImportacao::Acao);
  importar.bsSkinDBCtrlGrid->setCurrentIndex(celula);
  auto* lista = importar.bsSkinDBCtrlGrid->findChild<QComboBox*>();
  ASSERT_NE(lista, nullptr) << "the row's list never showed";
  ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->isVisible(); }, kEsperaMs));
  const QString acao = (*importar.cdsDados2)[0].acao;

  // The list's middle where the server has it: on a busy machine the window
  // manager may still be placing the window that Qt already counts as placed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(importar.windowHandle()));
  const QPoint meio = pessoa.OnScreen(*importar.windowHandle(), lista->mapTo(&importar, lista->rect().center()));
  pessoa.Click(meio, 1, [] {});
  ASSERT_TRUE(pessoa.Keyboard().WaitSettled());
  ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->view()->isVisible(); }, kEsperaMs)) << "the list never opened";
  bool aberta = true;
  bool importarVisivel = false;
  ASSERT_TRUE(pessoa.Keyboard().Hold({caso.tecla}, XKeyboard::Tap(), [&] {
    aberta = QApplication::activePopupWidget() != nullptr;
    importarVisivel = importar.isVisible();
  }));
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();

  EXPECT_TRUE(importarVisivel);
  EXPECT_EQ(aberta, caso.ficaAberta);
  importar.bsSkinDBCtrlGrid->setCurrentIndex(importar.cdsDados2->index(0, TabelaImportacao::Nome));
  EXPECT_EQ((*importar.cdsDados2)[0].acao, acao);
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Importacao, AcaoAberta,
                         ::testing::Values(CasoAcao{"Esc", Qt::Key_Escape, false},
                                           CasoAcao{"Enter", Qt::Key_Return, false},
                                           CasoAcao{"Seta", Qt::Key_Down, true}),
                         [](const ::testing::TestParamInfo<CasoAcao>& info) { return std::string(info.param.nome); });

// The print options' list of file formats: Esc closes the list, and the
// options stay open until their own Esc or Cancel.
class FormatoAberto : public EditorFixture {
 protected:
  XPerson pessoa;
};

TEST_F(FormatoAberto, EscOnTheOpenListClosesOnlyTheList) {
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  TfrmMainForm& editor = Ativo(Novo(kQM147));
  bool abriu = false;
  bool aberta = true;
  bool opcoesVisiveis = false;
  OnModal([&](QWidget& opcoes) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opcoes));  // placed by the window manager, where the click goes
    const QList<QRadioButton*> destinos = opcoes.findChildren<QRadioButton*>();
    ASSERT_EQ(destinos.size(), 3);
    destinos.last()->click();  // to a file: the list of formats is enabled
    auto* formato = opcoes.findChild<QComboBox*>();
    ASSERT_NE(formato, nullptr);
    ASSERT_TRUE(formato->isEnabled());
    formato->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([formato] { return QApplication::focusWidget() == formato; }, kEsperaMs));
    ASSERT_TRUE(pessoa.Keyboard().Hold({Qt::Key_Space}, XKeyboard::Tap(), [] {}));
    ASSERT_TRUE(QTest::qWaitFor([formato] { return formato->view()->isVisible(); }, kEsperaMs));
    abriu = true;
    ASSERT_TRUE(pessoa.Keyboard().Hold({Qt::Key_Escape}, XKeyboard::Tap(), [&] {
      aberta = QApplication::activePopupWidget() != nullptr;
      opcoesVisiveis = opcoes.isVisible();
    }));
    static_cast<QDialog&>(opcoes).reject();
  });
  EXPECT_FALSE(QtPrintDialogs().EscolheDestino(&editor).has_value());
  EXPECT_TRUE(abriu);
  EXPECT_FALSE(aberta);
  EXPECT_TRUE(opcoesVisiveis);
}

}  // namespace
}  // namespace windowtest
