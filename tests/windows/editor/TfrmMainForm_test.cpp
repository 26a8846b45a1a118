// The recipe editor window: its three modes, the row selection and value box,
// the wheel, the minimum and maximum buttons, the option boxes, copy and
// select all, placement, and how the main window opens it.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "catalogue/Funcao.h"
#include "catalogue/Modelos.h"
#include "catalogue/TGrupo.h"
#include "components/visual/TvqSkinListView.h"
#include "grid/Construtores.h"
#include "grid/StringGridModel.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/Grab.h"
#include "tests/windows/TfrmMainFormFixture.h"
#include "windows/editor/TSelectModelo.h"
#include "windows/UdmNexilo.h"

namespace windowtest {
namespace {

constexpr int kPlain = 100;  // one table, temperatures by option 0

using EditorWindow = EditorFixture;

// The event goes straight to the viewport through sendEvent, which returns after it has been
// handled, so a test can check the row at once. The pixel delta is left null and the angle delta
// carries the movement: 120 is one notch up, -120 one notch down.
void Wheel(TfrmMainForm& editor, int delta) {
  QWidget* viewport = editor.ConfigPainel->viewport();
  const QPointF at(10, 10);
  QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &event);
}

// Row r here counts functions from 0, while the grid counts from 1 because its row 0 holds the
// headings. Joining with '|' lets one comparison cover the number, order and text of the defaults.
QString Defaults(const TfrmMainForm& editor, int rows) {
  QStringList texts;
  for (int r = 0; r < rows; ++r) texts << QString::fromStdString(editor.GetFuncaoLinha(r)->PadraoTexto());
  return texts.join('|');
}

TEST_F(EditorWindow, ANewRecipeShowsTheChosenModelWithItsDefaults) {
  TfrmMainForm& editor = Novo(kPlain);
  EXPECT_EQ(TfrmMainForm::ModoAtual(), TfrmMainForm::kModoNovo);
  EXPECT_EQ(editor.txtModelo->text(), Nome(kPlain));
  EXPECT_TRUE(editor.edReceita->text().isEmpty());
  EXPECT_FALSE(editor.edReceita->isReadOnly());
  EXPECT_EQ(editor.focusWidget(), editor.edReceita);
  EXPECT_FALSE(editor.btnImprimir->isEnabled());
  EXPECT_TRUE(editor.txtModelo->isEnabled());
  EXPECT_TRUE(editor.combosOpcao[0]->isVisible());
  EXPECT_TRUE(editor.combosOpcao[0]->isEnabled());
  EXPECT_EQ(editor.lblReceitas->text(), "Nome");
  EXPECT_EQ(editor.windowTitle(), "Editor de Receitas");

  // RowCount includes the heading row, so a grid of 10 rows has 9 functions. The ASSERT stops the
  // test before an empty or one-row grid could make the column comparison pass for little reason.
  const int rows = Grade().RowCount() - 1;
  ASSERT_GT(rows, 1);
  EXPECT_EQ(Coluna(StringGridModel::kColunaValor).join('|'), Defaults(editor, rows));
  EXPECT_EQ(Grade().Cell(0, 0), QString::fromUtf8("Função"));
  EXPECT_EQ(Grade().Row(), 1);
}

TEST_F(EditorWindow, AStoredRecipeOpensReadOnlyWithItsModelFixed) {
  Start();
  Store(kPlain, -1, "Camara 1");
  TfrmMainForm& editor = Gravada("Camara 1");
  EXPECT_EQ(TfrmMainForm::ModoAtual(), TfrmMainForm::kModoGravada);
  EXPECT_EQ(editor.edReceita->text(), "Camara 1");
  EXPECT_TRUE(editor.edReceita->isReadOnly());
  EXPECT_FALSE(editor.txtModelo->isEnabled());
  EXPECT_FALSE(editor.txtModeloBotao->isEnabled());
  EXPECT_FALSE(editor.combosOpcao[0]->isEnabled());
  EXPECT_TRUE(editor.btnImprimir->isEnabled());
  EXPECT_EQ(editor.txtModelo->text(), Nome(kPlain));
  EXPECT_EQ(editor.lblReceitas->text(), "Nome") << "the label names the name box in every mode";
  // More than 2 means the heading and at least two functions, so the recipe's model has really
  // been laid out.
  EXPECT_GT(Grade().RowCount(), 2);
}

// The identifier 999 is not in the database, so the load fails. The window is hidden, given the
// recipe and shown again, and the function column must still be the one built for the plain model.
TEST_F(EditorWindow, AStoredRecipeThatCannotBeLoadedLeavesTheGridAsItWasAndCannotBeSaved) {
  TfrmMainForm& editor = Novo(kPlain);
  const QString before = Coluna(StringGridModel::kColunaFuncao).join('|');
  editor.hide();
  Receita missing;
  missing.id = 999;
  missing.nome = "Nenhuma";
  // A model other than the one on show, so that a grid rebuilt from this header could be told from
  // the old one.
  missing.modelo = 2;
  editor.EditaReceita(missing);
  editor.show();
  EXPECT_EQ(Coluna(StringGridModel::kColunaFuncao).join('|'), before);
  // The grid is another recipe's: it is not saved under this one's name.
  EXPECT_FALSE(editor.btnSalvar->isEnabled());
  // The action is triggered directly because a disabled button does not by itself stop the action.
  // A successful save closes the window, so its staying visible shows that nothing was accepted;
  // the query below confirms it in the database.
  editor.actionSave->trigger();
  EXPECT_TRUE(editor.isVisible());
  Receita stored;
  EXPECT_FALSE(UdmNexilo->modelos->dados->GetReceitaPorId(999, stored));
}

TEST_F(EditorWindow, AReceivedRecipeHasAnEmptyEditableNameAndAFixedModel) {
  Start();
  // The test owns the image and hands over a bare pointer, so the image has to live for as long as
  // the editor is used here.
  auto image = std::make_unique<ImagemReceita>();
  Receita header;
  header.modelo = kPlain;
  header.versao = 3;
  TfrmMainForm& editor = Editor();
  editor.PreparaRecepcao(header, image.get());
  editor.show();
  EXPECT_EQ(TfrmMainForm::ModoAtual(), TfrmMainForm::kModoRecebida);
  EXPECT_TRUE(editor.edReceita->text().isEmpty());
  EXPECT_FALSE(editor.edReceita->isReadOnly());
  EXPECT_FALSE(editor.txtModelo->isEnabled());
  EXPECT_FALSE(editor.combosOpcao[0]->isEnabled());
  EXPECT_TRUE(editor.btnImprimir->isEnabled());
  EXPECT_EQ(editor.txtModelo->text(), Nome(kPlain));
  EXPECT_EQ(editor.ReceitaAtual().id, 0) << "the slot's header gives no identifier";
  EXPECT_GT(Grade().RowCount(), 2);
}

// The name and the index answer differently for an unknown code: 31000 gets the name of row 0 but
// the index -1. SetIndiceModelo takes a model code and not a row, and an unknown code leaves the
// earlier row selected.
TEST_F(EditorWindow, AModelWithoutCatalogueRowShowsRowZerosName) {
  TfrmMainForm& editor = Editor();
  EXPECT_EQ(editor.GetNomeModelo(53), editor.GetNomeModelo(36));
  EXPECT_EQ(editor.GetNomeModelo(31000), UdmNexilo->modelos->Linha(0).nome);
  EXPECT_EQ(editor.GetIndiceModelo(31000), -1);
  editor.SetIndiceModelo(kPlain);
  const int row = editor.IndiceModelo();
  editor.SetIndiceModelo(31000);
  EXPECT_EQ(editor.IndiceModelo(), row);
}

TEST_F(EditorWindow, SelectingARowEmptiesTheValueBoxAndTakesItsFormat) {
  TfrmMainForm& editor = Novo(kPlain);
  // Text is put in first, since a box that was already empty would prove nothing about the row
  // change.
  editor.edValor->setText("12");
  Grade().SetRow(3);
  EXPECT_TRUE(editor.edValor->text().isEmpty());
  // Grid row 3 is function 2, the headings taking row 0.
  EXPECT_EQ(editor.TipoValidacao(), editor.GetFuncaoLinha(2)->TipoValidacao());
  EXPECT_EQ(editor.ConfigPainel->currentIndex().row(), 3);
}

// The walk starts on row 1, where Up has nowhere to go, and ends on the last row, where Down has
// nowhere to go. The last Up shows that the key still works after being stopped at the end.
TEST_F(EditorWindow, UpAndDownInTheValueBoxMoveTheRowWithinTheGrid) {
  TfrmMainForm& editor = Novo(kPlain);
  const int last = Grade().RowCount() - 1;
  QTest::keyClick(editor.edValor, Qt::Key_Up);
  EXPECT_EQ(Grade().Row(), 1);
  QTest::keyClick(editor.edValor, Qt::Key_Down);
  EXPECT_EQ(Grade().Row(), 2);
  QTest::keyClick(editor.edValor, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Grade().Row(), 2) << "with a modifier the key passes";
  Grade().SetRow(last);
  QTest::keyClick(editor.edValor, Qt::Key_Down);
  EXPECT_EQ(Grade().Row(), last);
  QTest::keyClick(editor.edValor, Qt::Key_Up);
  EXPECT_EQ(Grade().Row(), last - 1);
}

// Four notches are only counted, and the fifth moves the row and sets the counter back to 0. The
// count is also cleared when the row cannot move, at either end of the grid, so no leftover
// notches shorten the next turn.
TEST_F(EditorWindow, EveryFifthWheelNotificationMovesTheSelectionOneRow) {
  TfrmMainForm& editor = Novo(kPlain);
  for (int i = 0; i < 4; ++i) Wheel(editor, -120);
  EXPECT_EQ(Grade().Row(), 1);
  EXPECT_EQ(editor.ContadorRoda(), 4);
  Wheel(editor, -120);
  EXPECT_EQ(Grade().Row(), 2);
  EXPECT_EQ(editor.ContadorRoda(), 0);
  for (int i = 0; i < 5; ++i) Wheel(editor, 120);
  EXPECT_EQ(Grade().Row(), 1);
  for (int i = 0; i < 5; ++i) Wheel(editor, 120);
  EXPECT_EQ(Grade().Row(), 1) << "nothing above the first data row";

  const int last = Grade().RowCount() - 1;
  Grade().SetRow(last);
  for (int i = 0; i < 5; ++i) Wheel(editor, -120);
  EXPECT_EQ(Grade().Row(), last) << "nothing below the last row";
  EXPECT_EQ(editor.ContadorRoda(), 0);
}

TEST_F(EditorWindow, ShowingAgainStartsTheWheelCountAfresh) {
  TfrmMainForm& editor = Novo(kPlain);
  // Three notches are left pending; if they survived the hide, two more would move the row in the
  // newly shown window.
  for (int i = 0; i < 3; ++i) Wheel(editor, -120);
  editor.hide();
  editor.SetModo(TfrmMainForm::kModoNovo);
  editor.show();
  EXPECT_EQ(editor.ContadorRoda(), 0);
}

// A builder's model whose one group has on/off rows.
int ModelWithOnOffRows() {
  // Tries the codes in turn on the live editor, so frmMainForm must exist before the call, and the
  // editor is left on the last model tried. Codes without a builder are passed over, as are models
  // with more than one group. The result 0 means that no model fits.
  for (int code = 2; code <= 118; ++code) {
    if (!ConstrutorDoModelo(code)) continue;
    TfrmMainForm* editor = frmMainForm;
    editor->SelecionaModelo(UdmNexilo->modelos->GetNome(code));
    if (editor->GetGrupos().size() != 1) continue;
    for (const Funcao& f : editor->GetGrupos().front()->EmUso()) {
      // Value types 4 to 8 are the on/off kinds, the same range that the limit button test uses to
      // tell its rows apart.
      if (f.tipoValor >= 4 && f.tipoValor <= 8) return code;
    }
  }
  return 0;
}

TEST_F(EditorWindow, TheLimitButtonsAppearOnlyWithCtrlShiftF12) {
  TfrmMainForm& editor = Novo(kPlain);
  // isHidden reads the button's own state, where isVisible would also depend on whether the window
  // is on screen.
  EXPECT_TRUE(editor.btnSetMin->isHidden());
  QTest::keyClick(editor.edReceita, Qt::Key_F12, Qt::ControlModifier);
  EXPECT_TRUE(editor.btnSetMin->isHidden());
  QTest::keyClick(editor.edReceita, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(editor.btnSetMin->isHidden());
  EXPECT_FALSE(editor.btnSetMax->isHidden());
  EXPECT_FALSE(editor.separatorSetMaxMin->isHidden());
}

TEST_F(EditorWindow, TheMinimumButtonSetsOnOffRowsToZeroAndTheOthersToTheirMinimum) {
  // Called for its effect: it creates the editor that ModelWithOnOffRows then drives through
  // frmMainForm.
  Novo(kPlain);
  const int code = ModelWithOnOffRows();
  ASSERT_NE(code, 0) << "no single-group model with on/off rows";
  TfrmMainForm& editor = EditorReceitas();
  editor.SelecionaModelo(Nome(code));
  for (bool minimum : {true, false}) {
    SCOPED_TRACE(minimum ? "minimum" : "maximum");
    QTest::mouseClick(minimum ? editor.btnSetMin : editor.btnSetMax, Qt::LeftButton);
    int onOff = 0;
    for (int r = 1; r < Grade().RowCount(); ++r) {
      const Funcao& f = *editor.GetFuncaoLinha(r - 1);
      const bool isOnOff = f.tipoValor >= 4 && f.tipoValor <= 8;
      onOff += isOnOff;
      // Columns run function, description, minimum, maximum, unit, value, from 0 to 5. An ordinary
      // row must therefore have column 2 or 3 copied into column 5, while an on/off row gets 0 or
      // 1 whatever its limits say.
      const QString limit = Grade().Cell(minimum ? 2 : 3, r);
      EXPECT_EQ(Grade().Cell(5, r), isOnOff ? QString(minimum ? "0" : "1") : limit) << r;
    }
    // Without at least one on/off row the loop would have checked the ordinary case alone.
    EXPECT_GT(onOff, 0);
  }
}

TEST_F(EditorWindow, ChangingAnOptionBuildsTheGridAgainWithDefaults) {
  TfrmMainForm& editor = Novo(kPlain);
  const QString defaults = Coluna(StringGridModel::kColunaValor).join('|');
  // This edit makes the option change ask before it discards the grid, and 7777 is easy to
  // recognise if it survives the rebuild.
  Grade().SetCell(StringGridModel::kColunaValor, 1, "7777");
  QComboBox& units = *editor.combosOpcao[0];
  ASSERT_GE(units.count(), 2);
  const QString celsiusMaximum = Grade().Cell(StringGridModel::kColunaMaximo, 1);
  // The answer is queued before the change because the question is asked, and answered from this
  // queue, while the change is being handled.
  sink.answers.push_back(platform::Ok);  // the edited value may go
  units.setCurrentIndex(1);
  // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the signal is
  // sent by hand after the index is set.
  emit units.activated(1);
  EXPECT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(Grade().Cell(StringGridModel::kColunaValor, 1), "7777");
  units.setCurrentIndex(0);
  emit units.activated(0);
  EXPECT_EQ(Coluna(StringGridModel::kColunaValor).join('|'), defaults);
  // Going back to option 0 has to restore the limit as well as the values, which shows that the
  // limits are worked out from the option and not converted in place.
  EXPECT_EQ(Grade().Cell(StringGridModel::kColunaMaximo, 1), celsiusMaximum);
}

TEST_F(EditorWindow, CopyGivesTheSelectedRowsTabSeparatedWithCrLf) {
  TfrmMainForm& editor = Novo(kPlain);
  QItemSelectionModel& selection = *editor.ConfigPainel->selectionModel();
  // Mind the argument order: index takes the row first, Cell the column first. This selects rows 3
  // to 5 over columns 0 to 5.
  selection.select(QItemSelection(Grade().index(3, 0), Grade().index(5, 5)),
                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  editor.actionCopy->trigger();
  QString expected;
  for (int r = 3; r <= 5; ++r) {
    // A tab follows the last cell of a row too, so three rows of six cells give 18 tabs and not
    // 15.
    for (int c = 0; c < 6; ++c) expected += Grade().Cell(c, r) + '\t';
    expected += "\r\n";
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
  EXPECT_EQ(expected.count("\r\n"), 3);
  EXPECT_EQ(expected.count('\t'), 18);
}

TEST_F(EditorWindow, SelectAllThenCopyStartsWithTheHeadings) {
  TfrmMainForm& editor = Novo(kPlain, 2);
  QTest::mouseClick(editor.btnSelect, Qt::LeftButton);
  QTest::mouseClick(editor.btnCopy, Qt::LeftButton);
  const QStringList lines = QGuiApplication::clipboard()->text().split("\r\n");
  // Each row ends in CR LF, so splitting on it leaves one empty piece at the end: 10 rows give 11
  // pieces.
  ASSERT_EQ(lines.size(), Grade().RowCount() + 1) << "every row, then the empty text after the last CR LF";
  EXPECT_EQ(lines[0], "Function\tDescription\tMinimum\tMaximum\tUnit\tValue\t");
  EXPECT_TRUE(lines.last().isEmpty());
}

// Ctrl+C copies the value box's own text there, and the grid's rows elsewhere.
TEST_F(EditorWindow, CtrlCCopiesTheValueBoxInTheBoxAndTheRowsInTheGrid) {
  TfrmMainForm& editor = Novo(kPlain);
  editor.activateWindow();
  // Keyboard focus depends on the window being active, and activation is asynchronous on the
  // platform, hence the wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  // The row is set before the text, because selecting a row empties the value box.
  Grade().SetRow(2);
  editor.edValor->setText("55");
  editor.edValor->selectAll();
  // Cleared so that text left by an earlier copy cannot satisfy the check.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(editor.edValor, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "55");
  editor.ConfigPainel->setFocus();
  QTest::keyClick(editor.ConfigPainel, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(Grade().Cell(0, 2) + '\t'));
}

TEST_F(EditorWindow, TheModelBoxDiscardsTypedKeys) {
  TfrmMainForm& editor = Novo(kPlain);
  QTest::keyClicks(editor.txtModelo, "xyz");
  EXPECT_EQ(editor.txtModelo->text(), Nome(kPlain));
}

TEST_F(EditorWindow, TheModelBoxButtonChangesTheModelThroughTheChooser) {
  TfrmMainForm& editor = Novo(kPlain);
  const QString other = Nome(118);
  // The handler is registered before the trigger because the chooser is modal: the trigger does
  // not return until the dialog has closed, so the dialog has to be driven from inside.
  OnModal([other](QWidget& dialog) {
    auto& chooser = static_cast<TSelectModelo&>(dialog);
    QTest::keyClicks(chooser.txtModelo, other);
    auto found = chooser.listaModelos->findItems(other, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    chooser.listaModelos->setCurrentItem(found.first());
    QTest::mouseClick(chooser.btnOK, Qt::LeftButton);
  });
  editor.txtModeloBotao->trigger();
  EXPECT_EQ(editor.txtModelo->text(), other);
  EXPECT_EQ(editor.nomeModeloEscolhido, other);
  EXPECT_EQ(editor.IndiceModelo(), UdmNexilo->modelos->GetIndice(118));

  OnModal([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  editor.txtModeloBotao->trigger();
  EXPECT_EQ(editor.txtModelo->text(), other) << "Esc leaves the model";
}

TEST_F(EditorWindow, PlacementIsReadFromMainOnlyWhereItIsNotNegative) {
  Start();
  IniFile& ini = *Window().ini();
  // Both values are written before the window is shown, which is when placement is read. Height -5
  // is ignored and the window keeps the height it had; width 900 is applied.
  ini.WriteInteger("Main", "Height", -5);
  ini.WriteInteger("Main", "Width", 900);
  TfrmMainForm& editor = Editor();
  const int height = editor.height();
  editor.SetModo(TfrmMainForm::kModoNovo);
  editor.nomeModeloEscolhido = Nome(kPlain);
  editor.show();
  EXPECT_EQ(editor.width(), 900);
  EXPECT_EQ(editor.height(), height);

  editor.resize(950, 720);
  // Closing writes the placement back, even on cancel, so the invalid -5 is replaced by 720.
  editor.reject();
  EXPECT_EQ(ini.ReadInteger("Main", "Width"), 950);
  EXPECT_EQ(ini.ReadInteger("Main", "Height"), 720);
  EXPECT_GE(ini.ReadInteger("Main", "Top"), 0);
  EXPECT_GE(ini.ReadInteger("Main", "Left"), 0);
}

TEST_F(EditorWindow, TheWindowKeepsItsMinimumSize) {
  TfrmMainForm& editor = Novo(kPlain);
  editor.resize(300, 200);
  EXPECT_EQ(editor.size(), QSize(TfrmMainForm::kLarguraMinima, TfrmMainForm::kAlturaMinima));
}

TEST_F(EditorWindow, EscClosesWithCancel) {
  TfrmMainForm& editor = Novo(kPlain);
  editor.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  QTest::keyClick(editor.edReceita, Qt::Key_Escape);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(editor.result(), QDialog::Rejected);
}

TEST_F(EditorWindow, NumbersKeepTheirPointWhateverTheLocale) {
  // A default-constructed QLocale is a copy of the current default, kept so it can be put back.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Novo(kPlain);
  EXPECT_EQ(QLocale().decimalPoint(), ",") << "the window leaves the locale alone";
  // Both columns are read while German is still the default, where a number formatted through the
  // locale would show 2,5 for 2.5. The default is restored before the check.
  const QString texts =
      (Coluna(StringGridModel::kColunaMinimo) + Coluna(StringGridModel::kColunaValor)).join('|');
  QLocale::setDefault(before);
  EXPECT_FALSE(texts.contains(',')) << texts.toStdString();
}

TEST_F(EditorWindow, TheTranslationTableFollowsTheLanguage) {
  TfrmMainForm& editor = Novo(kPlain, 4);
  EXPECT_EQ(editor.Label->text(), QString::fromUtf8("Modèle"));
  EXPECT_EQ(editor.Label2->text(), "Valeur");
  EXPECT_EQ(editor.lblReceitas->text(), "Nom");
  EXPECT_EQ(editor.btnImprimir->toolTip(), "Accueil");
  EXPECT_EQ(editor.btnSelect->toolTip(), QString::fromUtf8("Sélectionner tout"));
  EXPECT_EQ(editor.btnDesfazer->toolTip(), "Annuler Changements");
}

// A grid of each kind, as the window shows it: a plain model, a model of
// several groups and a pressure rack, each as far as its builder exists.
TEST_F(EditorWindow, GrabsAGridOfEachKind) {
  TfrmMainForm& editor = Novo(kPlain);
  editor.edReceita->setText("Camara fria");
  EXPECT_TRUE(editor.GetGrupos().size() == 1);
  SaveGrab(editor, "editor-single-group");
  int multi = 0;
  for (int code = 2; code <= 118 && multi == 0; ++code) {
    // The racks 45, 51 and 61 are left out because they have their own picture below. The loop
    // stops at the first model with more than one group, and multi stays 0 if there is none.
    if (code == 45 || code == 51 || code == 61 || !ConstrutorDoModelo(code)) continue;
    editor.SelecionaModelo(Nome(code));
    if (editor.GetGrupos().size() > 1) multi = code;
  }
  if (multi != 0) SaveGrab(editor, "editor-multi-group");
  for (int rack : {45, 51, 61}) {
    if (!ConstrutorDoModelo(rack)) continue;
    editor.SelecionaModelo(Nome(rack));
    SaveGrab(editor, "editor-rack");
    // One rack is enough, and another would be saved under the same name.
    break;
  }
}

// --- Opened from the main window ---

TEST_F(EditorWindow, NewOpensTheEditorOnTheChosenModel) {
  Start();
  QString shownModel;
  int shownMode = 0;
  OnModal([this, &shownModel, &shownMode](QWidget& dialog) {
    auto& chooser = static_cast<TSelectModelo&>(dialog);
    QTest::keyClicks(chooser.txtModelo, Nome(kPlain));
    chooser.listaModelos->setCurrentItem(
        chooser.listaModelos->findItems(Nome(kPlain), Qt::MatchExactly).first());
    // The handler for the editor is registered inside the chooser's handler, before OK is clicked,
    // as that click leads on to the second modal window. Capturing by reference works because the
    // click on btnNovo returns after both windows have closed, with the locals still alive.
    OnModal([&shownModel, &shownMode](QWidget& editor) {
      auto& form = static_cast<TfrmMainForm&>(editor);
      shownModel = form.txtModelo->text();
      shownMode = TfrmMainForm::ModoAtual();
      form.reject();
    });
    QTest::mouseClick(chooser.btnOK, Qt::LeftButton);
  });
  QTest::mouseClick(Window().btnNovo, Qt::LeftButton);
  EXPECT_EQ(shownModel, Nome(kPlain));
  EXPECT_EQ(shownMode, TfrmMainForm::kModoNovo);
}

TEST_F(EditorWindow, ADoubleClickOnAPcRecipeOpensItAndASaveRefillsTheList) {
  Start();
  Store(kPlain, -1, "Dupla");
  // The list is filled from the database, so it has to be loaded again after Store for the double
  // click to find the recipe at row 0.
  Window().CarregaReceitas();
  QString shownName;
  OnModal([&shownName](QWidget& editor) {
    auto& form = static_cast<TfrmMainForm&>(editor);
    shownName = form.edReceita->text();
    form.actionSave->trigger();
  });
  DoubleClick(*Window().gridReceitas, 0);
  EXPECT_EQ(shownName, "Dupla");
  EXPECT_EQ(frmMainForm->result(), QDialog::Accepted);
  // Still one entry: the save replaced the stored recipe instead of adding a second, and the
  // refill did not append to the old list.
  EXPECT_EQ(Window().gridReceitas->topLevelItemCount(), 1);
}

}  // namespace
}  // namespace windowtest
