#pragma once
// The device's command set: each complete message from the host reads or
// changes the memory and may bring a reply. Commands are told apart by
// their first byte and their length, as the device does.
#include <cstdint>

#include "emulator/DeviceMemory.h"

namespace emulator {

class DeviceCommands {
 public:
  explicit DeviceCommands(DeviceMemory& memory) : memory_(memory) {}

  struct Outcome {
    Bytes reply;
    bool changed = false;  // the memory was written
  };
  Outcome handle(const Bytes& message);
  int currentSlot() const { return currentSlot_; }

 private:
  Outcome deviceName(const Bytes& m);
  Outcome slotName(const Bytes& m);
  Outcome slotHeader(const Bytes& m);
  Outcome singleBlock(const Bytes& m);
  Outcome indexedBlock(const Bytes& m);
  Outcome erase(const Bytes& m);
  Outcome replyFrame(int slot, std::size_t block) const;
  Outcome storeFrame(const Bytes& m);
  bool validSlot(int slot) const { return slot >= 0 && slot < memory_.slotCount(); }

  DeviceMemory& memory_;
  int currentSlot_ = 0;  // named by the last slot-name command
};

}  // namespace emulator
