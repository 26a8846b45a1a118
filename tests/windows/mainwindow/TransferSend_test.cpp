/*
 * Tests the send of a stored recipe into a slot of an emulated device. A recipe is chosen in the
 * PC list, the export button opens a modal choice of slot, a double click there starts the send,
 * and the main window lists the device again and reports the outcome. The checks look at both
 * ends: the emulator's slots and message log, and the window's labels and rows. Messages to the
 * user gather in the sink; it and the emulator's log are cleared just before a step whose messages
 * are counted.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <cstddef>
#include <vector>

#include "components/visual/TvqSkinListView.h"
#include "device/ManipulaDadosVexo.h"
#include "tests/support/Grab.h"
#include "tests/windows/TransferFixture.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"

namespace windowtest {
namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const char* const kSilent = "Não foi possível comunicar com a Nexilo.";

class TransferSendTest : public TransferFixture {};

TEST_F(TransferSendTest, ASendIntoAnEmptySlotWritesNameHeaderAndDataAndShowsTheSlot) {
  StartNine();
  Store(100, -1, "Camara fria");
  Choose("Camara fria");
  Send(1);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(SlotName(1), "Camara fria");
  const emulator::Slot& slot = SlotAt(1);
  // Fatal, because the lines below index into the header. Byte 0 is the ',' that also serves,
  // alone, as the alive check; byte 2 is the model code.
  ASSERT_GE(slot.header.size(), 9u);
  EXPECT_EQ(slot.header[0], ',');
  EXPECT_EQ(slot.header[2], 100);
  ASSERT_EQ(slot.frames.size(), 1u) << "one group, one block";
  EXPECT_EQ(slot.frames[0][0], '<');
  EXPECT_EQ(Window().lblInfoExportar->text(), "A receita foi enviada com sucesso");
  EXPECT_FALSE(Window().lblInfoExportar->isHidden());
  EXPECT_EQ(TextColour(*Window().lblInfoExportar), kGreen);
  ASSERT_EQ(Window().lvwReceitas->topLevelItemCount(), 9) << "the device's listing after the send";
  QTreeWidgetItem& row = *Window().lvwReceitas->topLevelItem(1);
  EXPECT_EQ(RowTexts(row), QStringList({"2", "Camara fria", Nome(100) + " v.1", ""}))
      << "the model text as the device's listing shows it";
  EXPECT_FALSE(row.icon(TfrmNexilo::kIconeSlot).isNull()) << "the filled slot gets its delete icon";
  // -1 stands for no slot chosen; a finished or refused send goes back to it.
  EXPECT_EQ(Window().slotEscolhido, -1);
  EXPECT_EQ(Device().grupos, nullptr) << "the editor's groups are lent for the send only";
  EXPECT_FALSE(Window().btnExportar->isEnabled());
  SaveGrab(Window(), "main-window-after-send");
}

TEST_F(TransferSendTest, TheSlotShownInASortedListIsTheSlotWrittenAndReadBack) {
  StartNine();
  Store(100, -1, "Estufa");
  // Sorting by name parts the row number from the slot number, which are otherwise one apart (row
  // 3 shows slot 4).
  Window().lvwReceitas->ColClick(TfrmNexilo::kNomeSlot);
  TvqSkinListView& lista = *Window().lvwReceitas;
  const int row =
      lista.indexOfTopLevelItem(lista.findItems("Quarta", Qt::MatchExactly, TfrmNexilo::kNomeSlot).first());
  // If "Quarta" were still in row 3, a send that took the row for the slot would pass unnoticed.
  ASSERT_NE(row, 3) << "sorting moved the row";
  Choose("Estufa");
  Send(row);
  EXPECT_EQ(SlotName(3), "Estufa");
  ASSERT_EQ(lista.topLevelItemCount(), 9) << "the device's listing after the send";
  EXPECT_EQ(lista.topLevelItem(row)->text(TfrmNexilo::kPosicao), "4");
  EXPECT_EQ(lista.topLevelItem(row)->text(TfrmNexilo::kNomeSlot), "Estufa");
  for (const Bytes& m : Emulated().messages()) {
    // Byte 1 of a '+' message is the slot counted from zero, so 3 is slot 4.
    if (m[0] == '+') {
      EXPECT_EQ(m[1], 3) << "name written and read back in slot 4 only";
    }
  }
}

// Every model the device takes, saved with the editor's defaults and sent:
// its slot reads right after the send as the next listing of the device shows
// it. The models are shared out in turn among a few cases, so that each
// stays short.
constexpr int kPartesEnvio = 3;

class TransferSendPartTest : public TransferFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The models of this case.
  static std::vector<int> Modelos() {
    // Case k takes every third model from index k: case 1 gets indexes 1, 4, 7 and so on. Together
    // the cases cover each model once.
    std::vector<int> parte;
    const std::vector<int> todos = ModelosCompletos(true);
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < todos.size(); i += kPartesEnvio)
      parte.push_back(todos[i]);
    return parte;
  }
};

TEST_P(TransferSendPartTest, ASlotReadsTheSameAfterASendAsAfterRefresh) {
  // Firmware 5.0 has a major number above 4, so the models with the extended data length are taken
  // too.
  StartNine({5, 0});
  // Slot 3's row of the device's listing; none when the listing lacks it.
  const auto slot3 = [this]() -> QTreeWidgetItem* {
    // Searched by the position text and afresh at each call, since the listing is read again after
    // a send and after a refresh.
    const QList<QTreeWidgetItem*> achadas =
        Window().lvwReceitas->findItems("3", Qt::MatchExactly, TfrmNexilo::kPosicao);
    return achadas.isEmpty() ? nullptr : achadas.first();
  };
  // These two counts keep the loop from passing emptily, as it would if every model were refused
  // or no row showed a version.
  int comVersao = 0;
  int enviados = 0;
  for (const int code : Modelos()) {
    SCOPED_TRACE(code);
    TfrmMainForm& editor = Novo(code);
    const QString name = QString("Modelo %1").arg(code);
    editor.edReceita->setText(name);
    editor.actionSave->trigger();
    // A successful save closes the editor, so one still visible means the recipe was not stored.
    ASSERT_FALSE(editor.isVisible()) << "not saved";
    // The new recipe must be in the list before the search below, because first() needs at least
    // one match.
    Window().CarregaReceitas();
    Window().gridReceitas->scrollToItem(
        Window().gridReceitas->findItems(name, Qt::MatchExactly, TfrmNexilo::kNome).first());
    Choose(name);
    sink.messages.clear();
    ASSERT_NE(slot3(), nullptr) << "the device's listing before the send";
    Send(Window().lvwReceitas->indexOfTopLevelItem(slot3()));
    // Names are unique per model, so a name left in slot 3 by the model before cannot be taken for
    // this one's. A different name there means the send wrote nothing.
    if (SlotName(2) != name) {
      // A model the device refuses says so and writes nothing.
      EXPECT_EQ(sink.messages.size(), 1u) << Window().lblInfo->text().toStdString();
      continue;
    }
    ++enviados;
    ASSERT_NE(slot3(), nullptr) << "the device's listing after the send";
    // The texts are copied before the refresh, to compare the two listings by value.
    const QStringList sent = RowTexts(*slot3());
    Window().btnRefreshClick();
    ASSERT_NE(slot3(), nullptr) << "the device's listing after a refresh";
    EXPECT_EQ(RowTexts(*slot3()), sent);
    comVersao += sent.at(TfrmNexilo::kModeloSlot).contains(" v.");
  }
  EXPECT_GT(comVersao, 0) << "some model shows its version";
  // More than half of this case's models must go through: with 7 models, 7 / 2 gives 3, so at
  // least 4.
  EXPECT_GT(enviados, static_cast<int>(Modelos().size()) / 2);
}

// The parameters 0, 1 and 2 are the starting indexes in Modelos(). The range must end at the step
// used there, or some models would go untested.
INSTANTIATE_TEST_SUITE_P(Partes, TransferSendPartTest, ::testing::Range(0, kPartesEnvio));

TEST_F(TransferSendTest, ANameLongerThanTheDeviceKeepsIsReportedAsAFailedSend) {
  StartNine({4, 3});
  // The device keeps 50 characters, so 60 come back cut. The slot is filled all the same, which is
  // why the row shows the shortened name beside a failed send.
  const QString name(60, QChar('N'));
  Store(100, -1, name);
  Choose(name);
  Send(2);
  EXPECT_EQ(Window().lblInfo->text(), "Erro no envio da receita");
  EXPECT_FALSE(Window().lblInfo->isHidden());
  EXPECT_EQ(TextColour(*Window().lblInfo), kRed);
  // The failure goes to the general label; neither transfer label may appear with it.
  EXPECT_TRUE(Window().lblInfoExportar->isHidden());
  EXPECT_TRUE(Window().lblInfoImportar->isHidden());
  ASSERT_EQ(Window().lvwReceitas->topLevelItemCount(), 9) << "the device's listing after the send";
  EXPECT_EQ(Window().lvwReceitas->topLevelItem(2)->text(TfrmNexilo::kNomeSlot), name.left(50))
      << "the row shows what the device kept";
  EXPECT_EQ(Window().lvwReceitas->topLevelItem(2)->text(TfrmNexilo::kModeloSlot), Nome(100) + " v.1");
}

// A damaged recipe chosen for a send is refused with its reason, said once,
// before anything is written.
TEST_F(TransferSendTest, ADamagedRecipeIsRefusedWithItsReasonOnce) {
  StartNine();
  Store(100, -1, "Estragada");
  // Changes the table directly, without going through the editor. There is no where clause, so
  // every recipe in this table gets the value.
  ASSERT_TRUE(ExecSql("update receitas_qm165 set SP_R1 = 70000"));
  // Reloading comes before the two clears, so that anything it reports or sends stays out of the
  // counts below.
  Window().CarregaReceitas();
  sink.messages.clear();
  Emulated().clearLog();
  Choose("Estragada");
  Send(1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.contains("\"Estragada\"")) << sink.messages[0].text.toStdString();
  EXPECT_TRUE(sink.messages[0].text.contains("70000")) << sink.messages[0].text.toStdString();
  for (const Bytes& m : Emulated().messages()) EXPECT_EQ(m, Bytes{','}) << "alive checks only";
  EXPECT_EQ(Window().slotEscolhido, -1);
}

// The models with the extended data length need a firmware whose minor
// number is 6 or more (3.6, 4.6) or whose major number is above 4: another
// device refuses them before the slot name is written, so the slot keeps
// what it had.
TEST_F(TransferSendTest, AModelTheFirmwareCannotHoldIsRefusedBeforeAnythingIsWritten) {
  // Firmware 4.5 just misses both conditions: its minor number is below 6 and its major number is
  // not above 4.
  StartNine({4, 5});
  for (const int code : {113, 116, 117, 118}) {
    TfrmMainForm& editor = Novo(code);  // the editor's defaults, a recipe the model takes
    editor.edReceita->setText(QString("Rack %1").arg(code));
    editor.actionSave->trigger();
    ASSERT_FALSE(editor.isVisible()) << "not saved: code " << code;
  }
  for (const int code : {113, 116, 117, 118}) {
    SCOPED_TRACE(code);
    sink.messages.clear();
    Emulated().clearLog();
    Choose(QString("Rack %1").arg(code));
    // Row 0 already holds "Primeira", so a name written before the refusal would show.
    Send(0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              "Este modelo de instrumento só pode ser usado com Nexilo v.6 ou superior.");
    EXPECT_EQ(sink.messages[0].caption, "Nexilo");
    for (const Bytes& m : Emulated().messages()) EXPECT_EQ(m, Bytes{','}) << "alive checks only";
    EXPECT_EQ(SlotName(0), "Primeira");
    EXPECT_EQ(Window().slotEscolhido, -1);
    EXPECT_NE(TextColour(*Window().lblInfoExportar), kGreen);
  }

  // 3.6 and 4.6 qualify by their minor number, 5.0 by its major number alone.
  for (const emulator::Firmware firmware : {emulator::Firmware{3, 6}, emulator::Firmware{4, 6}, emulator::Firmware{5, 0}}) {
    Emulated().setMemory(emulator::DeviceMemory(firmware));  // every slot erased
    // The window learns of the new memory and firmware only by reading the device again.
    Window().btnRefreshClick();
    for (const int code : {113, 116, 117, 118}) {
      SCOPED_TRACE(std::to_string(firmware.major) + "." + std::to_string(firmware.minor) + ", code " +
                   std::to_string(code));
      sink.messages.clear();
      const QString name = QString("Rack %1").arg(code);
      Choose(name);
      // The remainder gives each model a slot of its own among the nine: 113, 116, 117 and 118 go
      // to rows 5, 8, 0 and 1.
      Send(code % 9);
      // The streamed part is evaluated only when the check fails, so front() is never called on an
      // empty list.
      EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();
      EXPECT_EQ(SlotName(code % 9), name);
      const emulator::Slot& slot = SlotAt(code % 9);
      ASSERT_EQ(slot.header.size(), 10u) << "the extended length travels in byte 4";
      EXPECT_EQ(slot.header[2], code);
      EXPECT_EQ(slot.header[3], 255);
    }
  }
}

TEST_F(TransferSendTest, ADeviceGoneDuringTheSendIsAFailureNeverASuccess) {
  StartNine();
  Store(100, -1, "Tunel");
  Choose("Tunel");
  // The fault is set from inside the slot dialog: set before the click, it would stop the send
  // before a slot could be chosen.
  OnModal([this](QWidget& dialog) {
    // The alive check after the choice is answered, then the device goes.
    Emulated().setFault({emulator::FaultKind::Unplug, 100000});
    DoubleClick(*static_cast<TfrmNexiloReceitas&>(dialog).lvwReceitas, 2);
  });
  QTest::mouseClick(Window().btnExportar, Qt::LeftButton);
  // Fatal, since back() on the next line needs a message.
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.back().text, kSilent);
  EXPECT_EQ(Window().lblInfo->text(), "Nenhuma Nexilo conectada");
  EXPECT_TRUE(Window().lblInfoExportar->isHidden());
  // Losing the device also empties its listing, so no row is left to start another transfer from.
  EXPECT_EQ(Window().lvwReceitas->topLevelItemCount(), 0);
  EXPECT_FALSE(Window().Conectado());
  EXPECT_EQ(Window().slotEscolhido, -1);
}

TEST_F(TransferSendTest, WhileTheSendRunsNoOtherActionCanStart) {
  StartNine();
  Store(100, -1, "Camara");
  Choose("Camara");
  OnModal([this](QWidget& dialog) {
    // The window counts as busy from the moment the slot choice is open, before anything is
    // written.
    EXPECT_TRUE(Window().Ocupado());
    EXPECT_FALSE(Window().btnExportar->isEnabled());
    EXPECT_FALSE(Window().btnImportar->isEnabled());
    EXPECT_FALSE(Window().btnRefresh->isEnabled());
    EXPECT_FALSE(Window().btnNovo->isEnabled());
    DoubleClick(*Window().lvwReceitas, 0);  // a disabled list starts no receive
    // Leaving the dialog without a slot ends the send, and the busy state must end with it.
    static_cast<QDialog&>(dialog).reject();
  });
  QTest::mouseClick(Window().btnExportar, Qt::LeftButton);
  EXPECT_FALSE(Window().Ocupado());
  // Neither the double click nor the abandoned send may reach the device with more than alive
  // checks.
  for (const Bytes& m : Emulated().messages()) EXPECT_EQ(m, Bytes{','});
}

}  // namespace
}  // namespace windowtest
