#pragma once
// The device's command set: each complete message from the host reads or
// changes the memory and may bring a reply. Commands are told apart by
// their first byte and their length, as the device does.
#include <cstdint>
#include <optional>

#include "emulator/DeviceMemory.h"

namespace emulator {

class DeviceCommands {
 public:
  // leadByte, when set, is what the name replies carry ahead of the name in
  // place of the command (and slot) they repeat.
  explicit DeviceCommands(DeviceMemory& memory, std::optional<std::uint8_t> leadByte = std::nullopt)
      : memory_(memory), leadByte_(leadByte) {}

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
  // A name reply: the lead bytes, then the name's bytes.
  Outcome nameReply(Bytes lead, const std::uint8_t* name, std::size_t size) const;

  DeviceMemory& memory_;
  std::optional<std::uint8_t> leadByte_;
  int currentSlot_ = 0;  // named by the last slot-name command
};

}  // namespace emulator
