/*
 * Drives the main window against an emulated device and checks three things together: what the
 * window shows, what the message sink records and which bytes reach the device. Typically a test
 * starts the window with a device memory, clears the device's log, acts by clicks or direct
 * handler calls, then compares the log through Sent or messages(). Questions are answered by the
 * sink, so an Ok has to be queued in sink.answers before the click that asks; with none queued the
 * answer is Cancel. A modal dialog is handled by a callback given to OnModal before the call that
 * opens it, as that call returns only once the dialog has closed.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "components/visual/TvqSkinListView.h"
#include "frame/IniFile.h"
#include "tests/support/Grab.h"
#include "tests/windows/MainWindowFixture.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"

namespace windowtest {
namespace {

const char* const kSilent = "Não foi possível comunicar com a Nexilo.";

class DeviceMaintenanceTest : public MainWindowFixture {
 protected:
  // Describes four slots, the third of them empty, on a device whose list has nine rows; the rows
  // left undescribed read as empty. The log is cleared last, so the reads done while starting do
  // not count in what a test finds sent.
  void StartNine() {
    StartWithDevice(Memory(
        "Bancada",
        {{"Primeira", Header(100, 1)}, {"Segunda", Header(100, 2)}, {"", {}}, {"Quarta", Header(54, 1)}}));
    Emulated().clearLog();
  }
  // Eight pixels into the icon column, between the two edges at 0 and 16 that the slot delete test
  // proves are no hit. It is worked out from the column's left side at the moment of the call.
  int DeleteIconX() {
    TvqSkinListView& lista = *Window().lvwReceitas;
    return ColumnLeft(lista, TfrmNexilo::kIconeSlot) + 8;
  }
};

TEST_F(DeviceMaintenanceTest, ASlotClickOffersTheReceiveAndAnEmptySlotDoesNot) {
  StartNine();
  TvqSkinListView& lista = *Window().lvwReceitas;
  ClickAt(lista, 1, ColumnLeft(lista, TfrmNexilo::kNomeSlot) + 5);
  EXPECT_TRUE(Window().btnImportar->isEnabled());
  EXPECT_EQ(Window().lblInfoImportar->text(), "Transferir Segunda\npara o computador");
  EXPECT_FALSE(Window().lblInfoImportar->isHidden());
  // Row 2 is the slot given with an empty name and no data. Clicking it after a filled one also
  // proves that the offer made for 'Segunda' is withdrawn, not merely never made.
  ClickAt(lista, 2, ColumnLeft(lista, TfrmNexilo::kNomeSlot) + 5);
  EXPECT_FALSE(Window().btnImportar->isEnabled());
  EXPECT_TRUE(Window().lblInfoImportar->isHidden());
  EXPECT_TRUE(Emulated().messages().empty()) << "a click alone sends nothing";
}

TEST_F(DeviceMaintenanceTest, SlotDeleteAsksThenErasesTheSlotAndReadsTheDeviceAgain) {
  StartNine();
  TvqSkinListView& lista = *Window().lvwReceitas;
  const int x = DeleteIconX();
  ClickAt(lista, 1, x);  // answered Cancel
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Deseja realmente apagar a receita 'Segunda'?");
  EXPECT_EQ(sink.messages[0].caption, "Telvix");
  EXPECT_TRUE(Sent('}').empty());
  // Drops the cancelled question, so the count of 1 checked further down stands for the second
  // question alone and shows that the erase itself raised no other message.
  sink.messages.clear();
  sink.answers.push_back(platform::Ok);
  const int sleepsBefore = clock.skippedSleeps;
  ClickAt(lista, 1, x);
  // The byte after the '}' is the row of the slot, counted from 0: 'Segunda' is in row 1, so 1 is
  // sent. A whole erase sends 0x8E in the same place.
  ASSERT_EQ(Sent('}'), (std::vector<Bytes>{{'}', 1, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(clock.skippedSleeps, sleepsBefore + 1) << "the pause before the device is read again";
  ASSERT_EQ(lista.topLevelItemCount(), 9);
  EXPECT_EQ(lista.topLevelItem(1)->text(1), "-- vazio --");
  EXPECT_EQ(lista.topLevelItem(0)->text(1), "Primeira");
  EXPECT_EQ(Window().edNexilo->text(), "Bancada");
  EXPECT_FALSE(Window().btnImportar->isEnabled());
  EXPECT_EQ(sink.messages.size(), 1u);
  // Tries the first and the last x of the icon's 16-pixel span. A hit would ask about 'Primeira'
  // and raise the message count from 1 to 2.
  for (int x2 : {ColumnLeft(lista, TfrmNexilo::kIconeSlot), ColumnLeft(lista, TfrmNexilo::kIconeSlot) + 16}) {
    ClickAt(lista, 0, x2);
    EXPECT_EQ(sink.messages.size(), 1u) << "the icon's edges are no hit";
  }
}

// With a single slot the delete icon sends the same command as the whole erase, 0x8E and not the
// row number 0. The device's name is lost with the slot, which is why the name box ends up empty.
TEST_F(DeviceMaintenanceTest, OnAOneSlotDeviceTheDeleteErasesTheWholeMemory) {
  StartWithDevice(Memory("Pequena", {{"So", Header(100, 1)}}, {3, 1}));
  Emulated().clearLog();
  sink.answers.push_back(platform::Ok);
  ClickAt(*Window().lvwReceitas, 0, DeleteIconX());
  EXPECT_EQ(Sent('}'), (std::vector<Bytes>{{'}', 0x8E, 0, 0, 0, 0, 0, 0}}));
  ASSERT_EQ(Window().lvwReceitas->topLevelItemCount(), 1);
  EXPECT_EQ(Window().lvwReceitas->topLevelItem(0)->text(1), "-- vazio --");
  EXPECT_TRUE(Window().edNexilo->text().isEmpty()) << "the erased name reads empty";
}

TEST_F(DeviceMaintenanceTest, RenameSendsTheNewNameAndCancelRestoresTheOldOne) {
  StartNine();
  TfrmNexilo& w = Window();
  QTest::mouseClick(w.btnEditar, Qt::LeftButton);
  EXPECT_FALSE(w.edNexilo->isReadOnly());
  EXPECT_EQ(w.btnEditar->text(), "Enviar");
  EXPECT_FALSE(w.btnCancelar->isHidden());
  w.edNexilo->setText("Outro nome");
  QTest::mouseClick(w.btnCancelar, Qt::LeftButton);
  EXPECT_EQ(w.edNexilo->text(), "Bancada");
  EXPECT_TRUE(w.edNexilo->isReadOnly());
  EXPECT_EQ(w.btnEditar->text(), "&Editar");
  EXPECT_TRUE(w.btnCancelar->isHidden());
  // Covers the whole first half: neither entering the rename nor leaving it by Cancelar may talk
  // to the device, so the old name has to come back from what the program already holds.
  EXPECT_TRUE(Emulated().messages().empty()) << "cancel sends nothing";

  QTest::mouseClick(w.btnEditar, Qt::LeftButton);
  w.edNexilo->setText("Linha Á");
  QTest::mouseClick(w.btnEditar, Qt::LeftButton);
  EXPECT_TRUE(w.edNexilo->isReadOnly());
  EXPECT_EQ(w.edNexilo->text(), "Linha Á") << "read back from the device";
  // Both the write and the read-back start with '*', so Sent returns the two in order and
  // written[0] is the write, 51 bytes long whatever the name's length.
  const auto written = Sent('*');
  ASSERT_EQ(written.size(), 2u) << "the write and the read-back";
  EXPECT_EQ(written[0].size(), 51u);
  // Index 6 is the 'Á' of "Linha Á", after five letters and a space. One byte 0xC1 proves the
  // conversion; UTF-8 would have put 0xC3 there and 0x81 after it.
  EXPECT_EQ(Emulated().memory().name[6], 0xC1) << "Windows-1252 on the device";
  EXPECT_EQ(w.lvwReceitas->topLevelItemCount(), 9) << "the slots are not read again";
  EXPECT_TRUE(sink.messages.empty());
}

// The parameter is the language number handed to Start, from 1 to 4. It counts from 1, so the
// expected label is enviar[lang - 1].
class RenameInPlaceTest : public DeviceMaintenanceTest, public ::testing::WithParamInterface<int> {};

// Editar becomes the confirm where it stands, Cancelar shows beside it: a
// second click on the same spot sends the name, in every language.
TEST_P(RenameInPlaceTest, TheButtonThatStartsTheRenameStaysWhereItIsAndConfirms) {
  const int lang = GetParam();
  const char* const enviar[] = {"Enviar", "Send", "Enviar", "Envoyer"};
  Plug(Memory("Bancada", {{"Primeira", Header(100, 1)}}));
  Start(lang);
  ReadDevice();
  TfrmNexilo& w = Window();
  // Both rectangles are taken before the first click, as they are the reference for the checks
  // during the rename and after it.
  const QRect editar = w.btnEditar->geometry();
  const QRect nome = w.edNexilo->geometry();
  const QPoint ponto = w.btnEditar->rect().center();
  QTest::mouseClick(w.btnEditar, Qt::LeftButton, {}, ponto);
  // Lets pending layout work run before the geometry is read; otherwise a button about to move
  // could still be measured at its old place.
  QCoreApplication::processEvents();
  EXPECT_EQ(w.btnEditar->text(), QString::fromUtf8(enviar[lang - 1]));
  EXPECT_EQ(w.btnEditar->geometry(), editar) << "the confirm is where Editar was";
  EXPECT_EQ(w.edNexilo->geometry(), nome);
  ASSERT_TRUE(w.btnCancelar->isVisible());
  EXPECT_FALSE(w.btnCancelar->geometry().intersects(editar));
  EXPECT_FALSE(w.btnCancelar->geometry().intersects(nome));
  // The button keeps its size while its label changes, so the confirm's text must fit the width
  // that Editar had, in the language under test.
  EXPECT_LE(w.btnEditar->fontMetrics().horizontalAdvance(w.btnEditar->text()), w.btnEditar->width());
  SaveGrab(*w.gbNexilo, QStringLiteral("renomear-%1").arg(lang));

  w.edNexilo->setText("Outra");
  // Takes the old centre of Editar into window coordinates and asks the window which widget lies
  // there now. Clicking btnEditar directly would pass even if it had moved; this way the click
  // goes to whatever took its place, and the name is sent only if that is the confirm.
  const QPoint mesmoLugar = w.btnEditar->parentWidget()->mapTo(&w, editar.center());
  QWidget* alvo = w.childAt(mesmoLugar);
  ASSERT_NE(alvo, nullptr);
  QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(&w, mesmoLugar));
  EXPECT_TRUE(w.edNexilo->isReadOnly());
  EXPECT_EQ(w.edNexilo->text(), "Outra") << "sent and read back";
  EXPECT_EQ(w.btnEditar->geometry(), editar);
  EXPECT_FALSE(w.btnCancelar->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, RenameInPlaceTest, ::testing::Values(1, 2, 3, 4));

TEST_F(DeviceMaintenanceTest, RenameConfirmedWithoutTheDeviceEndsInTheNoDeviceState) {
  StartNine();
  TfrmNexilo& w = Window();
  QTest::mouseClick(w.btnEditar, Qt::LeftButton);
  w.edNexilo->setText("Nunca");
  // Unplugged after the rename has begun, so the failure is met by the confirm. The typed name
  // must not survive: the window falls back to its not-connected state, with an empty name and no
  // slots.
  Emulated().unplug();
  QTest::mouseClick(w.btnEditar, Qt::LeftButton);
  EXPECT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, kSilent);
  EXPECT_FALSE(w.Conectado());
  EXPECT_TRUE(w.edNexilo->text().isEmpty());
  EXPECT_TRUE(w.edNexilo->isReadOnly());
  EXPECT_EQ(w.btnEditar->text(), "&Editar");
  EXPECT_EQ(w.lvwReceitas->topLevelItemCount(), 0);
  QTest::mouseClick(w.btnEditar, Qt::LeftButton);
  EXPECT_TRUE(w.edNexilo->isReadOnly()) << "no rename while not connected";
}

// One misclick must not erase the device: the user confirms, and sees which device.
TEST_F(DeviceMaintenanceTest, EraseAsksNamingTheDeviceAndShowsOkUntilRefresh) {
  StartNine();
  TfrmNexilo& w = Window();
  // The erase button is brought up by Ctrl+Shift+F12 in the name box, so the test has to press it
  // before there is a button to click.
  QTest::keyClick(w.edNexilo, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_FALSE(w.btnLimpar->isHidden());
  QTest::mouseClick(w.btnLimpar, Qt::LeftButton);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Deseja realmente apagar toda a memória da Nexilo 'Bancada'?");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Confirmation);
  EXPECT_EQ(sink.messages[0].buttons, platform::Ok | platform::Cancel);
  EXPECT_TRUE(Sent('}').empty()) << "Cancel erases nothing";
  EXPECT_EQ(w.lvwReceitas->topLevelItem(0)->text(1), "Primeira");
  EXPECT_TRUE(w.lblMem->text().isEmpty());

  sink.answers.push_back(platform::Ok);
  const int sleepsBefore = clock.skippedSleeps;
  QTest::mouseClick(w.btnLimpar, Qt::LeftButton);
  // The list was not cleared since the cancelled question, so 2 means that one and this one, with
  // no further box after the erase.
  EXPECT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(Sent('}'), (std::vector<Bytes>{{'}', 0x8E, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(clock.skippedSleeps, sleepsBefore + 1);
  EXPECT_EQ(w.lblMem->text(), "OK");
  ASSERT_EQ(w.lvwReceitas->topLevelItemCount(), 9);
  for (int row = 0; row < 9; ++row) EXPECT_EQ(w.lvwReceitas->topLevelItem(row)->text(1), "-- vazio --");
  EXPECT_TRUE(w.edNexilo->text().isEmpty());
  QTest::mouseClick(w.btnRefresh, Qt::LeftButton);
  EXPECT_TRUE(w.lblMem->text().isEmpty());
}

// A sink that, while a box of a device action is up, tries every other action.
class MeddlingSink : public platform::RecordingMessageSink {
 public:
  // Notes the window's state first, then meddles, and only then lets the base class record the
  // message and answer it. A device action started from here would raise its own box inside this
  // call and add a second entry to both vectors.
  platform::MessageButton show(const platform::Message& message) override {
    if (frmNexilo) {
      busy.push_back(frmNexilo->Ocupado());
      toolbarOn.push_back(frmNexilo->btnNovo->isEnabled());
      // A zero interval makes the timer due at once, but it fires only when events are processed,
      // which is what the wait on the next line does.
      frmNexilo->timerVexo->start(0);
      QTest::qWait(1);  // the timer fires while the box is up
      QTest::mouseClick(frmNexilo->btnRefresh, Qt::LeftButton);
    }
    return RecordingMessageSink::show(message);
  }
  std::vector<bool> busy;
  std::vector<bool> toolbarOn;
};

TEST_F(DeviceMaintenanceTest, NothingElseStartsWhileADeviceActionRuns) {
  clock.stepMs = 100;
  // No device is plugged in beforehand, so the read ends in a message box, and that box is the
  // moment the meddler acts in.
  Start();
  MeddlingSink meddler;
  platform::setMessageSink(&meddler);
  ReadDevice();
  // Put back before the first ASSERT: the meddler lives on this test's stack, and an early return
  // must not leave the program pointing at it.
  platform::setMessageSink(&sink);
  ASSERT_EQ(meddler.messages.size(), 1u) << "no second read started from inside the first";
  EXPECT_EQ(meddler.busy, std::vector<bool>{true});
  EXPECT_EQ(meddler.toolbarOn, std::vector<bool>{false});
  EXPECT_FALSE(Window().Ocupado());
  EXPECT_TRUE(Window().btnNovo->isEnabled()) << "everything is back afterwards";
  EXPECT_TRUE(Window().btnRefresh->isEnabled());
}

class SendChecksTest : public DeviceMaintenanceTest {
 protected:
  // Reloads the list first, since the recipe was stored behind the window's back, then finds the
  // row by name rather than assuming an order. The recipe must exist: first() needs at least one
  // match.
  void Choose(const QString& name) {
    Window().CarregaReceitas();
    TvqSkinListView& list = *Window().gridReceitas;
    const int row =
        list.indexOfTopLevelItem(list.findItems(name, Qt::MatchExactly, TfrmNexilo::kNome).first());
    ClickAt(list, row, ColumnLeft(list, TfrmNexilo::kNome) + 5);
  }
};

TEST_F(SendChecksTest, ASendWithoutAChosenRecipeOrOfAModelTheDeviceRefusesIsRefused) {
  StartNine();
  Store(2, -1, "Velho");
  Window().CarregaReceitas();
  // Calls the handler itself, so the check for a chosen recipe is reached whatever state the
  // button is in.
  Window().btnExportarClick();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Defina um nome para a receita antes de enviá-la!");
  EXPECT_EQ(sink.messages[0].caption, "Nexilo");
  Choose("Velho");
  sink.messages.clear();
  QTest::mouseClick(Window().btnExportar, Qt::LeftButton);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Receita atual não compatível com a Nexilo");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Error);
  // Both refusals come before any traffic, even before the ',' alive check that a send reaching
  // the slot chooser may make.
  EXPECT_TRUE(Emulated().messages().empty());
}

TEST_F(SendChecksTest, CancellingTheSlotChooserSendsNothing) {
  StartNine();
  Store(100, -1, "Nova");
  Choose("Nova");
  // Goes through the chooser twice, so a cancel that left a slot chosen or a state behind would
  // show in the second pass.
  for (int attempt = 0; attempt < 2; ++attempt) {
    OnModal([](QWidget& dialog) {
      EXPECT_EQ(&dialog, frmNexiloReceitas);
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Window().btnExportarClick();
    EXPECT_EQ(Window().slotEscolhido, -1);
    EXPECT_TRUE(sink.messages.empty()) << "nine slots: no confirmation, the chooser";
    for (const Bytes& m : Emulated().messages()) EXPECT_EQ(m, Bytes{','}) << "the alive check only";
  }
}

TEST_F(SendChecksTest, OnAOneSlotDeviceTheSendAsksForConfirmationInstead) {
  StartWithDevice(Memory("Pequena", {{"So", Header(100, 1)}}, {3, 1}));
  Store(100, -1, "Nova");
  Choose("Nova");
  Emulated().clearLog();
  QTest::mouseClick(Window().btnExportar, Qt::LeftButton);  // answered Cancel
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Deseja enviar uma receita para a Nexilo?");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Confirmation);
  EXPECT_EQ(sink.messages[0].caption, "Nexilo");
  EXPECT_TRUE(Emulated().messages().empty());
  EXPECT_EQ(frmNexiloReceitas, nullptr) << "the chooser is never made";
  // Asked directly, a one-slot device answers slot 0 without opening any dialog.
  EXPECT_EQ(Window().EscolheSlot(), 0);
}

class SlotChooserTest : public DeviceMaintenanceTest {};

TEST_F(SlotChooserTest, ListsTheMainSlotsInTheirOrderAndEnterChoosesTheFirst) {
  StartNine();
  OnModal([](QWidget& dialog) {
    auto& chooser = static_cast<TfrmNexiloReceitas&>(dialog);
    EXPECT_EQ(chooser.lvwReceitas->topLevelItemCount(), 9);
    EXPECT_EQ(chooser.lvwReceitas->selectedItems().value(0), chooser.lvwReceitas->topLevelItem(0));
    // The first row comes selected, yet the index stays -1 until the user confirms: a selection
    // alone is not a choice.
    EXPECT_EQ(chooser.Indice(), -1);
    EXPECT_EQ(RowTexts(*chooser.lvwReceitas->topLevelItem(2)), QStringList({"3", "-- vazio --", ""}));
    EXPECT_EQ(chooser.windowTitle(), "Localizar Estação");
    SaveGrab(chooser, "slot-chooser");
    QTest::keyClick(chooser.lvwReceitas, Qt::Key_Return);
  });
  EXPECT_EQ(Window().EscolheSlot(), 0);
  // Back to the no-choice value, so the 0 chosen in the first run cannot be what the cancelled
  // second run answers.
  Window().slotEscolhido = -1;
  OnModal([](QWidget& dialog) {
    QTest::mouseClick(static_cast<TfrmNexiloReceitas&>(dialog).btnCancelar, Qt::LeftButton);
  });
  EXPECT_EQ(Window().EscolheSlot(), -1);
}

TEST_F(SlotChooserTest, ADoubleClickInASortedListPicksThatRow) {
  StartNine();
  Window().lvwReceitas->ColClick(TfrmNexilo::kNomeSlot);  // the user sorts by name
  const int row = Window().lvwReceitas->indexOfTopLevelItem(
      Window().lvwReceitas->findItems("Quarta", Qt::MatchExactly, TfrmNexilo::kNomeSlot).first());
  OnModal([row](QWidget& dialog) {
    auto& chooser = static_cast<TfrmNexiloReceitas&>(dialog);
    EXPECT_EQ(chooser.lvwReceitas->topLevelItem(row)->text(1), "Quarta");
    DoubleClick(*chooser.lvwReceitas, row);
  });
  const int chosen = Window().EscolheSlot();
  // The answer is the row in the list as sorted now, not the slot's number on the device. The
  // number has to be read from column 0 of that row: 'Quarta' was the fourth slot given, so it
  // reads "4" wherever sorting put it.
  ASSERT_EQ(chosen, row);
  EXPECT_EQ(Window().lvwReceitas->topLevelItem(chosen)->text(0), "4");
}

TEST_F(SlotChooserTest, KeepsItsPlacementInTheVexoReceitasSection) {
  StartNine();
  OnModal([](QWidget& dialog) {
    // With nothing saved yet the dialog opens at its default size; the values set next differ from
    // it, so they can be recognised later.
    EXPECT_EQ(dialog.size(), QSize(TfrmNexiloReceitas::kLargura, TfrmNexiloReceitas::kAltura));
    dialog.resize(520, 410);
    dialog.move(40, 50);
    static_cast<QDialog&>(dialog).reject();
  });
  Window().EscolheSlot();
  IniFile ini(dir.file("data/Brivant/Telvix/"));
  EXPECT_EQ(ini.ReadInteger("VexoReceitas", "Width"), 520);
  EXPECT_EQ(ini.ReadInteger("VexoReceitas", "Height"), 410);
  // Without this, a dialog still alive could show 520 by 410 merely because it kept its size. Made
  // anew, it can only have them from the saved section, which a rejected dialog writes too.
  delete frmNexiloReceitas;  // a later run of the program makes it anew
  OnModal([](QWidget& dialog) {
    EXPECT_EQ(dialog.size(), QSize(520, 410));
    static_cast<QDialog&>(dialog).reject();
  });
  Window().EscolheSlot();
}

}  // namespace
}  // namespace windowtest
