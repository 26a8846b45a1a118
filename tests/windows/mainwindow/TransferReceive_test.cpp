/*
 * Tests the receive of a recipe from a device slot: a choice in the slot list starts the read, a
 * modal editor opens on what was read, and the main window then reports success in green or a read
 * error in red. Where a slot must hold a full recipe, a send fills it first, so that send has to
 * succeed before the receive means anything. Answers to modal windows are set up before the action
 * that may open one.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "components/visual/TvqSkinListView.h"
#include "tests/support/Grab.h"
#include "tests/windows/TransferFixture.h"

namespace windowtest {
namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

class TransferReceiveTest : public TransferFixture {
 protected:
  // A recipe of code 100 sent into slot 3 (row 2).
  void StartWithASentRecipe() {
    StartNine();
    Store(100, -1, "Origem");
    Choose("Origem");
    Send(2);
    ASSERT_EQ(SlotName(2), "Origem");
    Window().lvwReceitas->clearSelection();
  }
  // Looks at the rows shown, not at the database, so a test can tell whether the list was read
  // again after a recipe was stored.
  bool ListsRecipe(const QString& name) {
    return !Window().gridReceitas->findItems(name, Qt::MatchExactly, TfrmNexilo::kNome).isEmpty();
  }
  // Answers any modal window that shows, and says whether one did.
  void RefuseAnyWindow() {
    // Must be called before the action under test. Rejecting the dialog lets that action return,
    // so an unexpected window fails the later check on windowShown and does not hang the run.
    OnModal([this](QWidget& dialog) {
      windowShown = true;
      static_cast<QDialog&>(dialog).reject();
    });
  }
  bool windowShown = false;
};

TEST_F(TransferReceiveTest, ASlotComesIntoTheEditorAndIsSavedAsANewRecipe) {
  StartWithASentRecipe();
  Receive(2, [](TfrmMainForm& editor) {
    EXPECT_TRUE(editor.edReceita->text().isEmpty());
    EXPECT_FALSE(editor.edReceita->isReadOnly()) << "the name is given here";
    EXPECT_FALSE(editor.txtModelo->isEnabled()) << "the model is the slot's";
    EXPECT_EQ(editor.txtModelo->text(), Nome(100));
    SaveGrab(editor, "editor-received");
    editor.edReceita->setText("Recebida");
    editor.actionSave->trigger();
  });
  EXPECT_EQ(Window().lblInfoImportar->text(), "A receita foi lida com sucesso");
  EXPECT_EQ(TextColour(*Window().lblInfoImportar), kGreen);
  EXPECT_TRUE(ListsRecipe("Recebida")) << "the PC list is read again";
  const Receita recebida = Stored("Recebida");
  EXPECT_EQ(recebida.modelo, 100);
  // The model matches the slot's, but the id differs from the sent recipe's: saving adds a row and
  // leaves "Origem" as it was.
  EXPECT_NE(recebida.id, Stored("Origem").id) << "a new recipe";
  EXPECT_FALSE(Window().btnImportar->isEnabled());
}

TEST_F(TransferReceiveTest, ClosingTheEditorUnsavedStillReportsTheReadAndKeepsThePcList) {
  StartWithASentRecipe();
  Store(100, -1, "Depois");  // stored behind the list's back
  // Success here speaks of the read from the device, not of a save.
  Receive(2, [](TfrmMainForm& editor) { editor.actionClose->trigger(); });
  EXPECT_EQ(Window().lblInfoImportar->text(), "A receita foi lida com sucesso");
  EXPECT_EQ(TextColour(*Window().lblInfoImportar), kGreen);
  EXPECT_FALSE(ListsRecipe("Depois")) << "the PC list is not read again";
}

TEST_F(TransferReceiveTest, ADoubleClickOnAnEmptySlotEndsInAReadErrorWithoutTheEditor) {
  StartNine();
  RefuseAnyWindow();
  // Row 1 is slot 2, which is empty.
  DoubleClick(*Window().lvwReceitas, 1);
  EXPECT_FALSE(windowShown);
  EXPECT_EQ(Window().lblInfoImportar->text(), "Erro na leitura da receita");
  EXPECT_EQ(TextColour(*Window().lblInfoImportar), kRed);
}

// Slot 1 has a name and a header but its data block never comes.
TEST_F(TransferReceiveTest, ADataBlockThatNeverComesEndsInAReadErrorWithoutTheEditor) {
  StartNine();
  RefuseAnyWindow();
  Receive(0, {});
  EXPECT_FALSE(windowShown);
  EXPECT_EQ(Window().lblInfoImportar->text(), "Erro na leitura da receita");
  // The first request and two repeats, then the receive gives up.
  EXPECT_EQ(Sent('<').size(), 3u) << "asked three times";
}

TEST_F(TransferReceiveTest, AModelTheDeviceCodecDoesNotKnowIsNotOpened) {
  // The only named slot carries model code 99 in its header, so the refusal comes from the model
  // and not from an empty slot.
  StartWithDevice(Memory("Bancada", {{"Estranha", Header(99, 1)}}));
  RefuseAnyWindow();
  Receive(0, {});
  EXPECT_FALSE(windowShown);
  EXPECT_EQ(Window().lblInfoImportar->text(), "Erro na leitura da receita");
}

}  // namespace
}  // namespace windowtest
