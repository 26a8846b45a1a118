#pragma once
// The main window with the recipe editor and the emulated device, for the
// sends and receives through the window.
#include <QString>

#include <functional>

#include "emulator/DeviceMemory.h"
#include "tests/windows/TfrmMainFormFixture.h"

namespace windowtest {

class TransferFixture : public EditorFixture {
 protected:
  // A nine-slot device: slot 1 "Primeira" (code 100), slot 4 "Quarta" (code
  // 54), the others empty.
  void StartNine(emulator::Firmware firmware = {4, 4}, int lang = 1);
  static emulator::DeviceMemory NineSlots(emulator::Firmware firmware = {4, 4});
  // The nine-slot device, or one of a single slot (firmware 3.1), with the
  // stored recipe "Camara" chosen in the PC list: where the keys act.
  void StartWithChosenRecipe(bool oneSlot);
  // Sends the chosen recipe to slot 3 and clicks that slot, for a receive
  // that reads back whole.
  void ChooseWrittenSlot();
  // Clicks the PC row of the recipe named, as the user picks what to send.
  void Choose(const QString& name);
  // Sends the chosen recipe: the slot chooser, when it shows, picks row
  // `slotRow` of its list.
  void Send(int slotRow);
  // Clicks the slot row and the receive button; `inEditor`, when given,
  // runs on the editor window once it shows.
  void Receive(int slotRow, const std::function<void(TfrmMainForm&)>& inEditor);
  // The slot's name as the device keeps it.
  QString SlotName(int slot) const;
  const emulator::Slot& SlotAt(int slot);

 private:
  emulator::DeviceMemory memory_;
};

}  // namespace windowtest
