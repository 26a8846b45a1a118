// The recipe editor as a technician edits in it: the name box in every mode,
// an option or the model changed over edited values, Esc over an edited name, and the
// value box's keys that walk a long grid.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "grid/StringGridModel.h"
#include "tests/support/Grab.h"
#include "tests/windows/TfrmMainFormFixture.h"
#include "windows/UdmNexilo.h"
#include "windows/editor/TSelectModelo.h"

namespace windowtest {
namespace {

constexpr int kPlain = 100;  // one table, temperatures by option 0
const char* const kDescarte = "Os valores alterados não foram salvos. Deseja descartá-los?";

class EditorEdicao : public EditorFixture {
 protected:
  TfrmMainForm& Recebida(int lang) {
    TfrmMainForm& editor = Editor(lang);
    Receita cabecalho;
    cabecalho.modelo = kPlain;
    cabecalho.versao = 3;
    editor.PreparaRecepcao(cabecalho, imagem.get());
    editor.show();
    return editor;
  }
  // Chooses the model through the chooser that the model box's button opens.
  void EscolheModelo(TfrmMainForm& editor, const QString& nome) {
    OnModal([nome](QWidget& dialog) {
      auto& chooser = static_cast<TSelectModelo&>(dialog);
      QTest::keyClicks(chooser.txtModelo, nome);
      const auto achados = chooser.listaModelos->findItems(nome, Qt::MatchExactly);
      ASSERT_FALSE(achados.isEmpty());
      chooser.listaModelos->setCurrentItem(achados.first());
      QTest::mouseClick(chooser.btnOK, Qt::LeftButton);
    });
    editor.txtModeloBotao->trigger();
  }
  // Chooses an item of an option box as a click does.
  static void EscolheOpcao(QComboBox& caixa, int indice) {
    caixa.setCurrentIndex(indice);
    emit caixa.activated(indice);
  }
  std::unique_ptr<ImagemReceita> imagem = std::make_unique<ImagemReceita>();
};

// --- The name box ---

class NomeEmTodoModo : public EditorEdicao, public ::testing::WithParamInterface<int> {};

// A receive as the editor's first use, then the other modes: the label over
// the name box names it in the language, and a received recipe waits for its name.
TEST_P(NomeEmTodoModo, TheLabelReadsNameInEveryModeAndAReceivedRecipeStartsInTheNameBox) {
  const int lang = GetParam();
  const char* const nome[] = {"Nome", "Name", "Nombre", "Nom"};
  const QString esperado = QString::fromUtf8(nome[lang - 1]);
  Start(lang);
  Store(kPlain, -1, "Camara");
  for (const int modo : {TfrmMainForm::kModoRecebida, TfrmMainForm::kModoNovo, TfrmMainForm::kModoGravada,
                         TfrmMainForm::kModoRecebida}) {
    SCOPED_TRACE(modo);
    TfrmMainForm& editor = modo == TfrmMainForm::kModoRecebida ? Recebida(lang)
                           : modo == TfrmMainForm::kModoNovo   ? Novo(kPlain, lang)
                                                               : Gravada("Camara");
    Ativo(editor);
    ASSERT_EQ(TfrmMainForm::ModoAtual(), modo);
    EXPECT_EQ(editor.lblReceitas->text(), esperado);
    if (modo == TfrmMainForm::kModoRecebida) {
      ASSERT_EQ(QApplication::focusWidget(), editor.edReceita);
      SaveGrab(editor, QStringLiteral("editor-recebida-%1").arg(lang));
      // What is typed now is the name, not a value for the first row.
      QTest::keyClicks(QApplication::focusWidget(), "67");
      EXPECT_EQ(editor.edReceita->text(), "67");
      EXPECT_TRUE(editor.edValor->text().isEmpty());
      editor.edReceita->clear();
    }
    editor.reject();
    ASSERT_FALSE(editor.isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, NomeEmTodoModo, ::testing::Values(1, 2, 3, 4));

TEST_F(EditorEdicao, EscOnANewRecipeWithOnlyItsNameAsksAsForAnyUnsavedEdit) {
  TfrmMainForm& editor = Ativo(Novo(kPlain));
  editor.edReceita->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(editor.edReceita, "Rack A");
  editor.edValor->setFocus(Qt::TabFocusReason);
  QTest::keyClick(editor.edValor, Qt::Key_Escape);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(kDescarte));
  EXPECT_TRUE(editor.isVisible()) << "Cancel keeps the name";
  EXPECT_EQ(editor.edReceita->text(), "Rack A");

  sink.answers.push_back(platform::Ok);
  QTest::keyClick(editor.edValor, Qt::Key_Escape);
  EXPECT_FALSE(editor.isVisible());
}

TEST_F(EditorEdicao, TheReadOnlyNameOfAStoredRecipeShowsItsStart) {
  Start();
  const QString longo = QStringLiteral("Expositor refrigerado da ilha central de congelados, loja 12");
  Store(kPlain, -1, longo);
  TfrmMainForm& editor = Ativo(Gravada(longo));
  ASSERT_TRUE(editor.edReceita->isReadOnly());
  ASSERT_GT(editor.edReceita->fontMetrics().horizontalAdvance(longo), editor.edReceita->width());
  EXPECT_EQ(editor.edReceita->cursorPosition(), 0);
  SaveGrab(editor, "editor-nome-longo");
}

// --- An option changed over edited values ---

TEST_F(EditorEdicao, AnOptionChangedOverEditedValuesAsksAndCancelPutsTheBoxBack) {
  TfrmMainForm& editor = Ativo(Novo(kPlain));
  QComboBox& unidade = *editor.combosOpcao[0];
  ASSERT_GE(unidade.count(), 2);
  const auto escolhe = [&unidade](int indice) { EscolheOpcao(unidade, indice); };
  const QString celsius = Coluna(StringGridModel::kColunaValor).join('|');

  // Nothing edited: the grid is built again without a question, and a text
  // left in the value box goes with the row it was meant for.
  editor.edValor->setText("09:30");
  escolhe(1);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(editor.edValor->text().isEmpty());
  const QString fahrenheit = Coluna(StringGridModel::kColunaValor).join('|');

  // Edited: Cancel keeps the values and puts the box back.
  const QString maximo = Grade().Cell(StringGridModel::kColunaMaximo, 1);
  Digita(1, maximo);
  ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();
  const QStringList editados = Coluna(StringGridModel::kColunaValor);
  ASSERT_NE(editados.join('|'), fahrenheit);
  escolhe(0);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(kDescarte));
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Confirmation);
  EXPECT_EQ(unidade.currentIndex(), 1);
  EXPECT_EQ(Coluna(StringGridModel::kColunaValor), editados);
  EXPECT_EQ(Grade().Cell(StringGridModel::kColunaMaximo, 1), maximo);

  // OK: the defaults of the option chosen, and an empty value box.
  sink.answers.push_back(platform::Ok);
  editor.edValor->setText(maximo);
  escolhe(0);
  EXPECT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(unidade.currentIndex(), 0);
  EXPECT_EQ(Coluna(StringGridModel::kColunaValor).join('|'), celsius);
  EXPECT_TRUE(editor.edValor->text().isEmpty());

  // The same option again changes nothing and asks nothing.
  Digita(1, Grade().Cell(StringGridModel::kColunaMaximo, 1));
  escolhe(0);
  EXPECT_EQ(sink.messages.size(), 2u);
}

// --- The model chosen again over edited values ---

TEST_F(EditorEdicao, TheModelChosenAgainOverEditedValuesAsksAndCancelKeepsEverything) {
  const auto escolhe = [this](TfrmMainForm& editor, const QString& nome) { EscolheModelo(editor, nome); };
  const auto opcoes = [](const TfrmMainForm& editor) {
    QList<int> indices;
    for (const QComboBox* caixa : editor.combosOpcao) indices << caixa->currentIndex();
    return indices;
  };
  Editor();
  int outro = 0;
  for (const int codigo : ModelosCompletos(false)) {
    if (codigo == kPlain || !Modelos::ModeloCompativel(codigo)) continue;
    outro = codigo;
    break;
  }
  ASSERT_NE(outro, 0);
  Novo(outro);
  const QStringList padroesDoOutro = Coluna(StringGridModel::kColunaValor);
  EditorReceitas().hide();

  const struct {
    const char* nome;
    bool mesmo;
    platform::MessageButton resposta;
  } casos[] = {
      {"the same model, Cancel", true, platform::Cancel},
      {"the same model, OK", true, platform::Ok},
      {"another model, Cancel", false, platform::Cancel},
      {"another model, OK", false, platform::Ok},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    sink.messages.clear();
    TfrmMainForm& editor = Ativo(Novo(kPlain));
    const QStringList padroes = Coluna(StringGridModel::kColunaValor);
    const int linha = LinhaNumerica();
    ASSERT_GT(linha, 0);
    Digita(linha, Grade().Cell(StringGridModel::kColunaMaximo, linha));
    ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();
    const QStringList editados = Coluna(StringGridModel::kColunaValor);
    ASSERT_NE(editados, padroes);
    const QList<int> opcoesAntes = opcoes(editor);
    const int indice = editor.IndiceModelo();
    const QString escolhido = Nome(c.mesmo ? kPlain : outro);

    sink.answers.push_back(c.resposta);
    escolhe(editor, escolhido);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(kDescarte));
    EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Confirmation);
    if (c.resposta == platform::Cancel) {
      EXPECT_EQ(editor.txtModelo->text(), Nome(kPlain));
      EXPECT_EQ(editor.IndiceModelo(), indice);
      EXPECT_EQ(editor.nomeModeloEscolhido, Nome(kPlain));
      EXPECT_EQ(opcoes(editor), opcoesAntes);
      EXPECT_EQ(Coluna(StringGridModel::kColunaValor), editados);
    } else {
      EXPECT_EQ(editor.txtModelo->text(), escolhido);
      EXPECT_EQ(editor.nomeModeloEscolhido, escolhido);
      EXPECT_EQ(Coluna(StringGridModel::kColunaValor), c.mesmo ? padroes : padroesDoOutro);
      // The defaults are what the window now shows: new edits are edits again.
      const int nova = LinhaNumerica();
      ASSERT_GT(nova, 0);
      Digita(nova, Grade().Cell(StringGridModel::kColunaMaximo, nova));
      ASSERT_EQ(sink.messages.size(), 1u) << sink.messages.back().text.toStdString();
    }
    Ativo(editor);
    QTest::keyClick(editor.ConfigPainel, Qt::Key_Escape);
    ASSERT_EQ(sink.messages.size(), 2u) << "Esc over the edits asks";
    EXPECT_EQ(sink.messages[1].text, QString::fromUtf8(kDescarte));
    EXPECT_TRUE(editor.isVisible());
    editor.hide();
  }
}

// A value typed and not confirmed is an edit as the close counts it: the
// model chosen again, or another option, asks before the grid is built anew,
// and Cancel leaves the value in its box, still to be confirmed.
TEST_F(EditorEdicao, AValueTypedAndNotConfirmedAsksBeforeTheGridIsBuiltAgain) {
  const struct {
    const char* nome;
    bool modelo;
    platform::MessageButton resposta;
  } casos[] = {
      {"the model, Cancel", true, platform::Cancel},
      {"the model, OK", true, platform::Ok},
      {"an option, Cancel", false, platform::Cancel},
      {"an option, OK", false, platform::Ok},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    sink.messages.clear();
    TfrmMainForm& editor = Ativo(Novo(kPlain));
    const int linha = LinhaNumerica();
    ASSERT_GT(linha, 0);
    const QString maximo = Grade().Cell(StringGridModel::kColunaMaximo, linha);
    Grade().SetRow(linha);
    QTest::keyClicks(editor.edValor, maximo);
    ASSERT_EQ(editor.edValor->text(), maximo);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();
    const QStringList valores = Coluna(StringGridModel::kColunaValor);
    QComboBox& unidade = *editor.combosOpcao[0];
    ASSERT_GE(unidade.count(), 2);

    sink.answers.push_back(c.resposta);
    if (c.modelo) {
      EscolheModelo(editor, Nome(kPlain));
    } else {
      EscolheOpcao(unidade, 1);
    }
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(kDescarte));
    EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Confirmation);
    if (c.resposta == platform::Ok) {
      EXPECT_TRUE(editor.edValor->text().isEmpty());
      EXPECT_EQ(unidade.currentIndex(), c.modelo ? 0 : 1);
    } else {
      EXPECT_EQ(unidade.currentIndex(), 0);
      EXPECT_EQ(Coluna(StringGridModel::kColunaValor), valores);
      EXPECT_EQ(editor.edValor->text(), maximo);
      // Enter still takes it into the row it was typed for.
      QTest::keyClick(editor.edValor, Qt::Key_Return);
      EXPECT_EQ(Grade().Cell(StringGridModel::kColunaValor, linha), maximo);
    }
    editor.hide();
  }
}

// --- The value box's keys over a long grid ---

TEST_F(EditorEdicao, PageAndCtrlHomeEndInTheValueBoxMoveTheGridsSelection) {
  int modelo = 0;
  for (const int codigo : ModelosCompletos(false)) {
    Novo(codigo);
    if (Grade().RowCount() > 150) {
      modelo = codigo;
      break;
    }
    EditorReceitas().reject();
  }
  ASSERT_NE(modelo, 0) << "no model with a long grid";
  TfrmMainForm& editor = Ativo(EditorReceitas());
  QTableView& tabela = *editor.ConfigPainel;
  const int ultima = Grade().RowCount() - 1;
  const auto visivel = [&tabela](int linha) {
    const QRect r = tabela.visualRect(tabela.model()->index(linha, 0));
    return r.isValid() && tabela.viewport()->rect().contains(r);
  };
  const auto tecla = [&editor](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    editor.edValor->setFocus();
    QTest::keyClick(editor.edValor, k, m);
    QCoreApplication::processEvents();
  };
  const int porPagina = tabela.viewport()->height() / tabela.rowHeight(1);
  ASSERT_GE(porPagina, 3);
  ASSERT_GT(ultima, 3 * porPagina);

  // Page by page to the end: each step a page less one row, the row in view.
  int linha = Grade().Row();
  ASSERT_EQ(linha, 1);
  while (linha < ultima) {
    tecla(Qt::Key_PageDown);
    const int nova = Grade().Row();
    ASSERT_EQ(nova, std::min(ultima, linha + porPagina - 1)) << "from " << linha;
    EXPECT_TRUE(visivel(nova));
    EXPECT_EQ(tabela.currentIndex().row(), nova);
    linha = nova;
  }
  tecla(Qt::Key_PageDown);
  EXPECT_EQ(Grade().Row(), ultima);
  while (linha > 1) {
    tecla(Qt::Key_PageUp);
    const int nova = Grade().Row();
    ASSERT_EQ(nova, std::max(1, linha - porPagina + 1)) << "from " << linha;
    EXPECT_TRUE(visivel(nova));
    linha = nova;
  }
  tecla(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(Grade().Row(), ultima);
  EXPECT_TRUE(visivel(ultima));
  tecla(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Grade().Row(), 1);
  EXPECT_TRUE(visivel(1));

  // Plain Home and End stay the box's own: they move its cursor.
  editor.edValor->setText("123");
  tecla(Qt::Key_Home);
  EXPECT_EQ(editor.edValor->cursorPosition(), 0);
  EXPECT_EQ(Grade().Row(), 1);
  tecla(Qt::Key_End);
  EXPECT_EQ(editor.edValor->cursorPosition(), 3);
  EXPECT_EQ(Grade().Row(), 1);
  EXPECT_EQ(QApplication::focusWidget(), editor.edValor) << "the value box keeps the focus";
}

}  // namespace
}  // namespace windowtest
