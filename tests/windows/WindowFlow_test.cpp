// What the user relies on all day: the transfer offered is the one that
// runs, however the selection changed; the windows come back where they
// were and onto a screen; the editor's Esc and close keep edits until the
// user lets them go; the main window works without a mouse.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "components/visual/TvqSkinListView.h"
#include "frame/IniFile.h"
#include "grid/StringGridModel.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/Grab.h"
#include "tests/windows/TransferFixture.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"

namespace windowtest {
namespace {

constexpr int kPlain = 100;  // a device model of one table

// Adds short names for the two lists and the two transfer prompts, so a test can change a
// selection and compare the offer with what a transfer then moves.
class WindowFlowTest : public TransferFixture {
 protected:
  TvqSkinListView& Pcs() { return *Window().gridReceitas; }
  TvqSkinListView& Slots() { return *Window().lvwReceitas; }
  int PcRow(const QString& name) {
    // The name must be in the list, as first() on an empty result is not allowed. Rows are looked
    // up because a reload can move them.
    return Pcs().indexOfTopLevelItem(Pcs().findItems(name, Qt::MatchExactly, TfrmNexilo::kNome).first());
  }
  // The send prompt as shown; empty while hidden.
  QString SendOffer() {
    // Asks for the label's own hidden flag, which does not depend on whether the window around it
    // is on screen.
    return Window().lblInfoExportar->isHidden() ? QString() : Window().lblInfoExportar->text();
  }
  QString ReceiveOffer() {
    return Window().lblInfoImportar->isHidden() ? QString() : Window().lblInfoImportar->text();
  }
  void Activate(QWidget& w) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  // Two recipes, Alfa and Beta, on a nine-slot device.
  void StartWithTwo() {
    StartNine();
    Store(kPlain, -1, "Alfa");
    Store(kPlain, -1, "Beta");
    // Storing writes to the database only; the reload puts the rows into the list.
    Window().CarregaReceitas();
  }
};

TEST_F(WindowFlowTest, TheKeyboardMovesTheSendOfferAndTheSendTakesWhatItNames) {
  StartWithTwo();
  Choose("Alfa");
  ASSERT_EQ(SendOffer(), "Transferir Alfa\npara o Nexilo");
  // Takes the direction from the rows, so the test does not depend on how the list is sorted.
  QTest::keyClick(&Pcs(), PcRow("Beta") > PcRow("Alfa") ? Qt::Key_Down : Qt::Key_Up);
  ASSERT_EQ(Pcs().currentItem()->text(TfrmNexilo::kNome), "Beta");
  EXPECT_EQ(SendOffer(), "Transferir Beta\npara o Nexilo");
  EXPECT_TRUE(Window().btnExportar->isEnabled());
  Send(1);
  // Row 1 is the second slot, empty at the start, so the name found there can only come from this
  // send.
  EXPECT_EQ(SlotName(1), "Beta");
}

// The edit icon selects its row; closing the editor, with or without a save,
// leaves the offer on that recipe.
class EditIconTest : public WindowFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EditIconTest, TheEditIconOfAnotherRowMovesTheOfferToTheRecipeEdited) {
  const bool salva = GetParam();
  StartWithTwo();
  Choose("Alfa");
  QString edited;
  bool saved = false;
  OnModal([&edited, &saved, salva](QWidget& dialog) {
    auto& editor = static_cast<TfrmMainForm&>(dialog);
    edited = editor.ReceitaAtual().nome;
    if (salva) editor.actionSave->trigger();
    // Read before the reject below, which hides the editor as well and would make each run look
    // saved.
    saved = !editor.isVisible();
    if (editor.isVisible()) editor.reject();
  });
  // The handler above runs inside this click, so the locals it refers to are still alive, and
  // their values can be checked right after.
  ClickAt(Pcs(), PcRow("Beta"), ColumnLeft(Pcs(), TfrmNexilo::kIconeEditar) + 8);
  EXPECT_EQ(edited, "Beta");
  EXPECT_EQ(saved, salva);
  EXPECT_EQ(SendOffer(), "Transferir Beta\npara o Nexilo");
  EXPECT_TRUE(Window().btnExportar->isEnabled());
  Send(2);
  EXPECT_EQ(SlotName(2), "Beta");
}

INSTANTIATE_TEST_SUITE_P(ClosedOrSaved, EditIconTest, ::testing::Bool());

TEST_F(WindowFlowTest, AReloadKeepsTheOfferOnTheSameRecipeOrWithdrawsIt) {
  StartWithTwo();
  Choose("Beta");
  // A third recipe can shift the rows, so the checks after the reload show that the selection
  // follows the recipe and not the row number.
  Store(kPlain, -1, "Gama");
  Window().CarregaReceitas();
  ASSERT_EQ(Pcs().selectedItems().size(), 1);
  EXPECT_EQ(Pcs().selectedItems().first()->text(TfrmNexilo::kNome), "Beta");
  EXPECT_EQ(SendOffer(), "Transferir Beta\npara o Nexilo");
  EXPECT_TRUE(Window().btnExportar->isEnabled());

  // Deleted straight from the database, so the window learns of it only from the reload. With the
  // recipe gone there must be no selection, no prompt and no enabled button.
  ASSERT_TRUE(UdmNexilo->modelos->dados->ApagaReceita(Stored("Beta").id));
  Window().CarregaReceitas();
  EXPECT_TRUE(Pcs().selectedItems().isEmpty());
  EXPECT_TRUE(SendOffer().isEmpty());
  EXPECT_FALSE(Window().btnExportar->isEnabled());
}

TEST_F(WindowFlowTest, AReconnectOffersTheRecipeSelectedBefore) {
  StartWithoutDevice();
  Store(kPlain, -1, "Alfa");
  Window().CarregaReceitas();
  // The row is selected while no device is there. The same selection must bring the offer later,
  // without a second click.
  ClickAt(Pcs(), 0, ColumnLeft(Pcs(), TfrmNexilo::kNome) + 5);
  EXPECT_TRUE(SendOffer().isEmpty()) << "nothing to send to";
  Plug(Memory("Bancada", {{"Primeira", Header(kPlain, 1)}}));
  clock.stepMs = 0;
  QTest::mouseClick(Window().btnRefresh, Qt::LeftButton);
  EXPECT_EQ(SendOffer(), "Transferir Alfa\npara o Nexilo");
  EXPECT_TRUE(Window().btnExportar->isEnabled());
}

TEST_F(WindowFlowTest, TheKeyboardMovesTheReceiveOfferAndTheReceiveReadsWhatItNames) {
  StartNine();
  ClickAt(Slots(), 0, ColumnLeft(Slots(), TfrmNexilo::kNomeSlot) + 5);
  ASSERT_EQ(ReceiveOffer(), "Transferir Primeira\npara o computador");
  QTest::keyClick(&Slots(), Qt::Key_Down);
  EXPECT_TRUE(ReceiveOffer().isEmpty()) << "slot 2 is empty";
  EXPECT_FALSE(Window().btnImportar->isEnabled());
  // Slots 2 and 3 are empty and slot 4 holds "Quarta", so three Down keys in all lead from row 0
  // to row 3.
  QTest::keyClick(&Slots(), Qt::Key_Down);
  QTest::keyClick(&Slots(), Qt::Key_Down);
  EXPECT_EQ(ReceiveOffer(), "Transferir Quarta\npara o computador");
  ASSERT_TRUE(Window().btnImportar->isEnabled());
  // Leaves only the traffic of the coming receive in the log, so earlier reads cannot upset the
  // slot check.
  Emulated().clearLog();
  // The editor that shows the recipe is just dismissed; what counts here is which slot was read.
  OnModal([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
  QTest::mouseClick(Window().btnImportar, Qt::LeftButton);
  const std::vector<Bytes> addressed = Sent('+');
  // Without this an empty list would pass the loop below with nothing checked.
  ASSERT_FALSE(addressed.empty());
  // The second byte holds the slot counted from 0, so slot 4 appears as 3.
  for (const Bytes& m : addressed) EXPECT_EQ(m[1], 3) << "slot 4 and no other is read";
}

TEST_F(WindowFlowTest, TheMainWindowWorksWithoutAMouse) {
  StartWithTwo();
  Activate(Window());
  Pcs().setFocus();
  // Makes the row current without a click, so the test really goes without the mouse.
  Pcs().setCurrentItem(Pcs().topLevelItem(PcRow("Alfa")));
  QTest::keyClick(&Pcs(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Window().btnExportar) << "the list's own transfer button is next";
  EXPECT_EQ(SendOffer(), "Transferir Alfa\npara o Nexilo") << "leaving for the arrow keeps the offer";
  OnModal([](QWidget& dialog) { DoubleClick(*static_cast<TfrmNexiloReceitas&>(dialog).lvwReceitas, 2); });
  QTest::keyClick(Window().btnExportar, Qt::Key_Return);
  EXPECT_EQ(SlotName(2), "Alfa");

  QString edited;
  OnModal([&edited](QWidget& dialog) {
    auto& editor = static_cast<TfrmMainForm&>(dialog);
    edited = editor.ReceitaAtual().nome;
    editor.reject();
  });
  QTest::keyClick(&Pcs(), Qt::Key_Return);
  EXPECT_EQ(edited, "Alfa");

  // No answer is queued for this question, and that counts as Cancel: the list still has both
  // recipes.
  QTest::keyClick(&Pcs(), Qt::Key_Delete);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Deseja realmente apagar a receita 'Alfa'?");
  EXPECT_EQ(Pcs().topLevelItemCount(), 2) << "Cancel keeps it";
  // Queued before the second Delete, because the question is asked and answered within the key
  // press.
  sink.answers.push_back(platform::Ok);
  QTest::keyClick(&Pcs(), Qt::Key_Delete);
  EXPECT_EQ(UdmNexilo->modelos->dados->ExisteReceita("Alfa"), 0);
  EXPECT_EQ(Pcs().topLevelItemCount(), 1);

  bool about = false;
  OnModal([&about](QWidget& dialog) {
    about = true;
    static_cast<QDialog&>(dialog).reject();
  });
  Window().btnNovo->setFocus();
  // The focused widget is read anew on each turn, as each Tab must go to the one the last Tab
  // reached.
  for (int i = 0; i < 3; ++i) QTest::keyClick(Window().focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(Window().focusWidget(), Window().btnSobre) << "the toolbar is reached with Tab";
  QTest::keyClick(Window().btnSobre, Qt::Key_Return);
  EXPECT_TRUE(about);
  SaveGrab(Window(), "main-window-keyboard");
}

// --- Placement ---

class PlacementTest : public EditorFixture {
 protected:
  IniFile Ini() { return IniFile(dir.file("data/Brivant/Telvix/")); }
  // Writes a window's saved place as the program itself would. It takes effect when the window
  // next reads it: the main window at a restart, the dialogs when shown.
  void Place(const char* section, int left, int top, int width, int height) {
    IniFile ini = Ini();
    ini.WriteInteger(section, "Left", left);
    ini.WriteInteger(section, "Top", top);
    ini.WriteInteger(section, "Width", width);
    ini.WriteInteger(section, "Height", height);
  }
  // Ends the running program and starts it again within one test, so Start must have run before.
  // The framework calls TearDown once more at the end, for the last start.
  void Restart() {
    TearDown();
    Plug();
    Start();
  }
  // The frame's top edge, title bar and both ends, inside the free area of
  // one screen. (Before a window first shows, its frame's size is not known:
  // the bottom may stand out by that much.)
  static bool OnOneScreen(const QWidget& w) {
    const QRect frame = w.frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
      // Both top corners must lie on the same screen. A frame 900 wide at x 1000 begins on the
      // first screen and ends on the second, so it does not pass.
      const QRect free = screen->availableGeometry();
      if (free.contains(frame.topLeft()) && free.contains(frame.topRight())) return true;
    }
    return false;
  }
  static QRect Screen(int i) { return QGuiApplication::screens().at(i)->availableGeometry(); }
};

// Pins the screen layout that the positions in the tests below rely on. When it fails, their
// failures say little about the windows.
TEST_F(PlacementTest, TheTestsRunOnALargeAndThreeSmallScreens) {
  ASSERT_EQ(QGuiApplication::screens().size(), 4);
  EXPECT_EQ(Screen(0), QRect(0, 0, 1280, 1024));
  EXPECT_EQ(Screen(1), QRect(1280, 0, 800, 600));
  EXPECT_EQ(Screen(2), QRect(0, 1024, 1093, 614));
  EXPECT_EQ(Screen(3), QRect(1093, 1024, 1024, 600));
}

TEST_F(PlacementTest, TheMainWindowComesBackExactlyWhereItWasStartAfterStart) {
  Start();
  Place("Vexo", 300, 112, 990, 780);
  // Several rounds, because a small error adds up: a window restored lower by its title bar would
  // pass for one start and then move on with each.
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE(start);
    Restart();
    EXPECT_EQ(Window().pos(), QPoint(300, 112));
    EXPECT_EQ(Window().size(), QSize(990, 780));
    // Closing saves the place, so the file is read only after this.
    Window().close();
    IniFile ini = Ini();
    EXPECT_EQ(ini.ReadInteger("Vexo", "Top"), 112);
    EXPECT_EQ(ini.ReadInteger("Vexo", "Left"), 300);
    EXPECT_EQ(ini.ReadInteger("Vexo", "Width"), 990);
    EXPECT_EQ(ini.ReadInteger("Vexo", "Height"), 780);
  }
}

TEST_F(PlacementTest, AMainWindowPlaceNoScreenShowsComesBackOntoAScreen) {
  // Each place misses the layout in its own way. The last is the narrowest: the second screen
  // covers y 0 to 599, so a top edge at 600 is one pixel below it.
  const struct {
    const char* what;
    QPoint place;
  } cases[] = {{"right of every screen", {4000, 200}},
               {"below every screen", {200, 3000}},
               {"left of every screen", {-3000, 200}},
               {"title bar above the top", {300, -8}},
               {"top edge off the small screen's bottom", {1400, 600}}};
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Place("Vexo", c.place.x(), c.place.y(), 900, 760);
    Restart();
    EXPECT_TRUE(OnOneScreen(Window())) << Window().frameGeometry().x() << "," << Window().frameGeometry().y() << " "
                                       << Window().frameGeometry().width() << "x"
                                       << Window().frameGeometry().height();
  }
  // A window partly off its screen whose title bar shows stays where it was.
  Place("Vexo", 700, 500, 900, 760);
  Restart();
  EXPECT_EQ(Window().pos(), QPoint(700, 500));
}

TEST_F(PlacementTest, TheMainWindowsMinimumNeverExceedsItsScreen) {
  Start();
  EXPECT_EQ(Window().minimumSize(), QSize(TfrmNexilo::kLarguraMinima, TfrmNexilo::kAlturaMinima));
  // On the second screen, 800 by 600, with a saved size larger than it in both directions.
  Place("Vexo", 1300, 0, 860, 750);
  Restart();
  // What the frame adds around the client area. A minimum size covers the client area only, so
  // this must be added before comparing with the screen.
  const QSize frame = Window().frameGeometry().size() - Window().size();
  EXPECT_LE(Window().minimumWidth() + frame.width(), Screen(1).width());
  EXPECT_LE(Window().minimumHeight() + frame.height(), Screen(1).height());
  EXPECT_LE(Window().width() + frame.width(), Screen(1).width()) << "the window fits its small screen";
  EXPECT_LE(Window().height() + frame.height(), Screen(1).height());
  // Asks for less than the minimum, and the window stops there, so the layout is checked at its
  // smallest.
  Window().resize(300, 200);
  EXPECT_EQ(Window().size(), Window().minimumSize());
  // The two halves share what is left after 50 pixels: a window 700 wide gives each 325.
  EXPECT_EQ(Window().grupReceitas->width(), (Window().width() - 50) / 2)
      << "the halves follow the smaller size";
  SaveGrab(Window(), "main-window-small-screen");
}

TEST_F(PlacementTest, MovedToAnotherScreenTheMainWindowTakesThatScreensMinimum) {
  Start();
  Window().move(Screen(1).topLeft() + QPoint(10, 10));
  QCoreApplication::processEvents();  // the platform's move and screen change
  ASSERT_EQ(Window().screen(), QGuiApplication::screens().at(1));
  EXPECT_LT(Window().minimumHeight(), TfrmNexilo::kAlturaMinima);
  EXPECT_LE(Window().minimumHeight() + Window().frameGeometry().height() - Window().height(),
            Screen(1).height());
  // Moving back must restore the full minimum, so the smaller one belongs to the screen and does
  // not stick to the window.
  Window().move(QPoint(10, 10));
  QCoreApplication::processEvents();
  ASSERT_EQ(Window().screen(), QGuiApplication::screens().at(0));
  EXPECT_EQ(Window().minimumSize(), QSize(TfrmNexilo::kLarguraMinima, TfrmNexilo::kAlturaMinima));
}

TEST_F(PlacementTest, TheEditorComesBackWhereItWasAndOntoAScreen) {
  Start();
  Place("Main", 200, 150, 760, 700);
  // The second show reads what the first reject saved, so a shift in saving or restoring would
  // appear there.
  for (int show = 1; show <= 2; ++show) {
    TfrmMainForm& editor = Novo(kPlain);
    EXPECT_EQ(editor.pos(), QPoint(200, 150)) << "show " << show;
    EXPECT_EQ(editor.size(), QSize(760, 700));
    editor.reject();
    EXPECT_EQ(Ini().ReadInteger("Main", "Top"), 150);
    EXPECT_EQ(Ini().ReadInteger("Main", "Left"), 200);
  }
  Place("Main", -4000, 300, 760, 700);
  TfrmMainForm& editor = Novo(kPlain);
  EXPECT_TRUE(OnOneScreen(editor));
  editor.reject();
}

// Shown again and again, each window opens exactly where it was, frame and
// client area alike, however it was closed.
TEST_F(PlacementTest, TheEditorAndTheSlotChooserOpenAtTheSamePlaceEveryTime) {
  Start();
  Place("Main", 240, 130, 760, 700);
  Place("VexoReceitas", 420, 310, 480, 400);
  // Owned by the main window, its parent, and so not deleted here. The one object is shown four
  // times.
  auto* chooser = new TfrmNexiloReceitas(&Window());
  QRect editorFrame;
  QRect editorClient;
  QRect chooserFrame;
  QRect chooserClient;
  for (int show = 1; show <= 4; ++show) {
    SCOPED_TRACE(show);
    TfrmMainForm& editor = Novo(kPlain);
    // Lets the platform place the window and add its frame, since the frame geometry is not
    // reliable before.
    QCoreApplication::processEvents();
    // The first show gives the reference that the later ones must match exactly, as the frame's
    // size depends on the platform.
    if (show == 1) {
      editorFrame = editor.frameGeometry();
      editorClient = editor.geometry();
      EXPECT_EQ(editorFrame.topLeft(), QPoint(240, 130));
    }
    EXPECT_EQ(editor.frameGeometry(), editorFrame);
    EXPECT_EQ(editor.geometry(), editorClient);
    // Asks the native window as well as the widget, since the two could disagree about the
    // position.
    EXPECT_EQ(editor.windowHandle()->framePosition(), QPoint(240, 130));
    // Odd rounds reject and even rounds close, so a place saved by either way is read back by the
    // next show.
    if (show % 2) {
      editor.reject();
    } else {
      editor.close();
    }
    EXPECT_EQ(Ini().ReadInteger("Main", "Top"), 130);

    chooser->show();
    QCoreApplication::processEvents();
    if (show == 1) {
      chooserFrame = chooser->frameGeometry();
      chooserClient = chooser->geometry();
      EXPECT_EQ(chooserFrame.topLeft(), QPoint(420, 310));
    }
    EXPECT_EQ(chooser->frameGeometry(), chooserFrame);
    EXPECT_EQ(chooser->geometry(), chooserClient);
    EXPECT_EQ(chooser->windowHandle()->framePosition(), QPoint(420, 310));
    if (show % 2) {
      chooser->reject();
    } else {
      chooser->btnCancelarClick();
    }
    EXPECT_EQ(Ini().ReadInteger("VexoReceitas", "Top"), 310);
    EXPECT_EQ(Ini().ReadInteger("VexoReceitas", "Left"), 420);
  }
}

TEST_F(PlacementTest, TheSlotChooserComesBackWhereItWasAndOntoAScreen) {
  Start();
  auto* chooser = new TfrmNexiloReceitas(&Window());
  // Written after the chooser was built, so the place must be read when it is shown and not when
  // it is created.
  Place("VexoReceitas", 400, 300, 480, 400);
  chooser->show();
  EXPECT_EQ(chooser->pos(), QPoint(400, 300));
  chooser->reject();
  EXPECT_EQ(Ini().ReadInteger("VexoReceitas", "Top"), 300);
  // The screens end near x 2117, so 3000 is off them to the right.
  Place("VexoReceitas", 3000, 100, 480, 400);
  chooser->show();
  EXPECT_TRUE(OnOneScreen(*chooser));
  chooser->reject();
}

// --- The editor's keys ---

class EditorKeysTest : public EditorFixture {
 protected:
  // Made active because the tests check keyboard focus, which a widget has only in the active
  // window.
  TfrmMainForm& Shown() { return Ativo(Novo(kPlain)); }
  static void Type(QLineEdit& box, const QString& text) {
    box.setFocus();
    QTest::keyClicks(&box, text);
  }
};

// Esc over a value typed and not yet entered empties the value box; in the
// name box Esc is the window's, which asks before a typed name goes.
TEST_F(EditorKeysTest, EscInTheValueBoxEmptiesTheBoxAndKeepsTheWindow) {
  TfrmMainForm& editor = Shown();
  // Typed without Return, so the value is in the box but not yet in the recipe.
  Type(*editor.edValor, "12");
  ASSERT_EQ(editor.edValor->text(), "12");
  QTest::keyClick(editor.edValor, Qt::Key_Escape);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.edValor->text(), "");
  EXPECT_TRUE(sink.messages.empty());

  // The same key now finds an empty box and goes on to the window, which closes without a
  // question.
  QTest::keyClick(editor.edValor, Qt::Key_Escape);
  EXPECT_FALSE(editor.isVisible()) << "nothing to restore and nothing edited: Esc closes";
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(EditorKeysTest, CtrlAAndCtrlCInABoxActOnTheBoxsText) {
  TfrmMainForm& editor = Shown();
  // Kept for comparison: a Ctrl+A that reached the grid would show as a changed selection.
  const auto gridSelection = editor.SelecaoAtual().topo;
  for (QLineEdit* box : {editor.edReceita, editor.edValor}) {
    SCOPED_TRACE(box->objectName().toStdString());
    // A known text is put there first, so finding "34" afterwards proves that the copy ran.
    QGuiApplication::clipboard()->setText("before");
    Type(*box, "34");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), "34");
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "34");
    EXPECT_EQ(editor.SelecaoAtual().topo, gridSelection) << "the grid's select-all did not run";
  }
}

TEST_F(EditorKeysTest, EscOrClosingWithEditedValuesAsksBeforeDiscarding) {
  TfrmMainForm& editor = Shown();
  // Changes values in the recipe, so that closing has something to lose.
  editor.btnSetMaxClick();
  // Moves the focus off the value box, which may use Esc for itself, so the key means closing the
  // window.
  editor.ConfigPainel->setFocus();
  QTest::keyClick(editor.ConfigPainel, Qt::Key_Escape);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Os valores alterados não foram salvos. Deseja descartá-los?");
  EXPECT_EQ(sink.messages[0].caption, editor.windowTitle());
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Confirmation);
  EXPECT_EQ(sink.messages[0].buttons, platform::Ok | platform::Cancel);
  EXPECT_TRUE(editor.isVisible()) << "Cancel keeps the edits";

  // Closing must lead to the same question as Esc. It is again unanswered, which counts as Cancel,
  // so the editor stays.
  editor.close();
  EXPECT_EQ(sink.messages.size(), 2u);
  EXPECT_TRUE(editor.isVisible());

  // With Ok the edits are dropped, and the dialog still ends as rejected: discarding must not look
  // like a save to its caller.
  sink.answers.push_back(platform::Ok);
  editor.close();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(editor.result(), QDialog::Rejected);
}

TEST_F(EditorKeysTest, AClickOnTheSelectedRowPutsTheCursorInTheValueBox) {
  TfrmMainForm& editor = Shown();
  QTableView& table = *editor.ConfigPainel;
  // The repeated 2 is the point of the test: that click does not change the row, and must still
  // move the focus.
  for (const int row : {1, 2, 2}) {
    SCOPED_TRACE(row);
    // Takes the focus back from the value box, so each round shows that its own click moved it.
    table.setFocus();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(Grade().index(row, 1)).center());
    EXPECT_EQ(Grade().Row(), row);
    EXPECT_EQ(QApplication::focusWidget(), editor.edValor);
  }
}

}  // namespace
}  // namespace windowtest
