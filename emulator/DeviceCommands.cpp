#include "emulator/DeviceCommands.h"

#include <algorithm>
#include <iterator>

namespace emulator {

namespace {

constexpr std::uint8_t kEraseAll = 0x8E;

struct CommandEntry {
  std::uint8_t code;
  DeviceCommands::Outcome (DeviceCommands::*run)(const Bytes&);
};

}  // namespace

DeviceCommands::Outcome DeviceCommands::handle(const Bytes& m) {
  static const CommandEntry commands[] = {
      {'*', &DeviceCommands::deviceName},   {'+', &DeviceCommands::slotName},
      {',', &DeviceCommands::slotHeader},   {'<', &DeviceCommands::singleBlock},
      {'L', &DeviceCommands::indexedBlock}, {'}', &DeviceCommands::erase},
  };
  if (m.empty()) return {};
  for (const auto& c : commands)
    if (c.code == m[0]) return (this->*c.run)(m);
  return {};  // unknown commands are ignored
}

DeviceCommands::Outcome DeviceCommands::nameReply(Bytes lead, const std::uint8_t* name,
                                                  std::size_t size) const {
  if (leadByte_) std::fill(lead.begin(), lead.end(), *leadByte_);
  lead.insert(lead.end(), name, name + size);
  return {lead, false};
}

// '*' alone reads the name; '*' with bytes writes it.
DeviceCommands::Outcome DeviceCommands::deviceName(const Bytes& m) {
  if (m.size() == 1) return nameReply({'*'}, memory_.name.data(), memory_.name.size());
  memory_.name.fill(0);
  const std::size_t n = std::min(m.size() - 1, memory_.name.size() - 1);
  std::copy_n(m.begin() + 1, n, memory_.name.begin());
  return {{}, true};
}

// '+', slot reads the slot's name; with more bytes it writes it. Either way
// the slot becomes the one that header and data commands address.
DeviceCommands::Outcome DeviceCommands::slotName(const Bytes& m) {
  if (m.size() < 2 || !validSlot(m[1])) return {};
  currentSlot_ = m[1];
  Slot& slot = memory_.recipeSlots[m[1]];
  const auto size = static_cast<std::size_t>(memory_.slotNameSize());
  if (m.size() == 2) return nameReply({'+', m[1]}, slot.name.data(), size);
  slot.name.fill(0);
  std::copy_n(m.begin() + 2, std::min(m.size() - 2, size), slot.name.begin());
  return {{}, true};
}

// ',' alone reads the addressed slot's header; a longer message is a header
// written, kept as long as it came, and starts the slot's data anew.
DeviceCommands::Outcome DeviceCommands::slotHeader(const Bytes& m) {
  Slot& slot = memory_.recipeSlots[static_cast<std::size_t>(currentSlot_)];
  if (m.size() == 1) return {slot.header, false};
  slot.header = m;
  slot.frames.clear();
  return {{}, true};
}

// '<', slot requests the only block; longer messages are a block written.
DeviceCommands::Outcome DeviceCommands::singleBlock(const Bytes& m) {
  if (m.size() == 2) return replyFrame(m[1], 0);
  return storeFrame(m);
}

// 'L', block, slot requests a block; other lengths are a block written.
DeviceCommands::Outcome DeviceCommands::indexedBlock(const Bytes& m) {
  if (m.size() == 3) return replyFrame(m[2], m[1]);
  return storeFrame(m);
}

DeviceCommands::Outcome DeviceCommands::replyFrame(int slot, std::size_t block) const {
  if (!validSlot(slot)) return {};
  const Slot& s = memory_.recipeSlots[static_cast<std::size_t>(slot)];
  if (block >= s.frames.size()) return {};  // nothing stored: no reply
  return {s.frames[block], false};
}

DeviceCommands::Outcome DeviceCommands::storeFrame(const Bytes& m) {
  if (m.size() < 2) return {};
  memory_.recipeSlots[static_cast<std::size_t>(currentSlot_)].frames.push_back(m);
  return {{}, true};
}

// '}', 0x8E erases everything; '}', slot erases one slot.
DeviceCommands::Outcome DeviceCommands::erase(const Bytes& m) {
  if (m.size() < 2) return {};
  if (m[1] == kEraseAll) {
    memory_.eraseAll();
    return {{}, true};
  }
  if (!validSlot(m[1])) return {};
  memory_.recipeSlots[m[1]].erase();
  return {{}, true};
}

}  // namespace emulator
