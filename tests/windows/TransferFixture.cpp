/*
 * Drives sends and receives through the main window's own lists and buttons and reads the outcome
 * from the emulated device's memory. A start method comes first, then a choice of recipe or slot,
 * then the transfer. Dialog handlers are registered before the click that opens the dialog,
 * because the click does not return until the dialog closes. Rows and slot indexes count from 0,
 * so row 2 is slot 3.
 */
#include "tests/windows/TransferFixture.h"

#include <QTest>
#include <QToolButton>

#include "components/visual/TvqSkinListView.h"
#include "platform/Cp1252.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"

namespace windowtest {

void TransferFixture::StartNine(emulator::Firmware firmware, int lang) {
  StartWithDevice(NineSlots(firmware), lang);
  // Drops the traffic of the start, so a test sees only the messages of its own steps.
  Emulated().clearLog();
}

emulator::DeviceMemory TransferFixture::NineSlots(emulator::Firmware firmware) {
  return Memory("Bancada", {{"Primeira", Header(100, 1)}, {"", {}}, {"", {}}, {"Quarta", Header(54, 1)}},
                firmware);
}

void TransferFixture::StartWithChosenRecipe(bool oneSlot) {
  if (oneSlot) {
    StartWithDevice(Memory("Unica", {{"Primeira", Header(100, 1)}}, {3, 1}));
  } else {
    StartNine();
  }
  Store(100, -1, "Camara");
  Choose("Camara");
}

void TransferFixture::ChooseWrittenSlot() {
  Send(2);
  TvqSkinListView& list = *Window().lvwReceitas;
  ClickAt(list, 2, ColumnLeft(list, TfrmNexilo::kNomeSlot) + 5);
}

void TransferFixture::Choose(const QString& name) {
  // Reloads first, since a recipe just stored in the database has no row to click yet.
  Window().CarregaReceitas();
  TvqSkinListView& list = *Window().gridReceitas;
  const QList<QTreeWidgetItem*> found = list.findItems(name, Qt::MatchExactly, TfrmNexilo::kNome);
  ASSERT_FALSE(found.isEmpty()) << name.toStdString();
  ClickAt(list, list.indexOfTopLevelItem(found.first()), ColumnLeft(list, TfrmNexilo::kNome) + 5);
}

void TransferFixture::Send(int slotRow) {
  // A device with one slot needs no chooser, so no handler is set and slotRow goes unused.
  if (Window().lvwReceitas->topLevelItemCount() > 1) {
    OnModal([slotRow](QWidget& dialog) {
      auto& chooser = static_cast<TfrmNexiloReceitas&>(dialog);
      DoubleClick(*chooser.lvwReceitas, slotRow);
    });
  }
  QTest::mouseClick(Window().btnExportar, Qt::LeftButton);
}

void TransferFixture::Receive(int slotRow, const std::function<void(TfrmMainForm&)>& inEditor) {
  TvqSkinListView& list = *Window().lvwReceitas;
  ClickAt(list, slotRow, ColumnLeft(list, TfrmNexilo::kNomeSlot) + 5);
  // An editor that its handler leaves open (a refused save) is closed, so
  // that the test goes on to fail instead of waiting for a person.
  if (inEditor) {
    OnModal([inEditor](QWidget& dialog) {
      auto& editor = static_cast<TfrmMainForm&>(dialog);
      inEditor(editor);
      if (editor.isVisible()) editor.reject();
    });
  }
  QTest::mouseClick(Window().btnImportar, Qt::LeftButton);
}

const emulator::Slot& TransferFixture::SlotAt(int slot) {
  // Kept in a member because the result refers into it. The next call overwrites it, so a
  // reference from an earlier call then shows the newer state.
  memory_ = Emulated().memory();
  return memory_.recipeSlots[static_cast<std::size_t>(slot)];
}

QString TransferFixture::SlotName(int slot) const {
  const emulator::DeviceMemory memory = const_cast<TransferFixture*>(this)->Emulated().memory();
  const auto& name = memory.recipeSlots[static_cast<std::size_t>(slot)].name;
  // The name ends at the first zero byte, or at the end of the field when it fills it.
  const auto end = std::find(name.begin(), name.end(), 0);
  return platform::fromCp1252(QByteArray(reinterpret_cast<const char*>(name.data()), end - name.begin()));
}

}  // namespace windowtest
