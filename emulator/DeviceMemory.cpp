/*
 * Holds the memory's erased state, its version-dependent sizes and its text form. save writes a
 * magic line, then firmware, parameters, name and slot lines with bytes in hex; load checks the
 * magic line and hands each further line to readLine, which picks the field by its first word.
 * Frames have one line each, so their order in the file is their order in the slot.
 */
#include "emulator/DeviceMemory.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace emulator {

namespace {

constexpr const char* kMagic = "nexilo-emulator-memory 1";

std::string toHex(const std::uint8_t* data, std::size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  s.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    s += digits[data[i] >> 4];
    s += digits[data[i] & 15];
  }
  return s;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An odd length or a character outside the hex digits gives nullopt; an empty string gives empty
// Bytes, so an empty header survives save and load.
std::optional<Bytes> fromHex(const std::string& s) {
  if (s.size() % 2 != 0) return std::nullopt;
  Bytes out;
  for (std::size_t i = 0; i < s.size(); i += 2) {
    const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "a7" gives 10 * 16 + 7 = 167.
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return out;
}

template <std::size_t N>
bool fillFromHex(std::array<std::uint8_t, N>& target, const std::string& hex) {
  const auto bytes = fromHex(hex);
  // The length must match exactly: the device name of 51 bytes takes 102 digits.
  if (!bytes || bytes->size() != N) return false;
  std::copy(bytes->begin(), bytes->end(), target.begin());
  return true;
}

// One line of the file: "slot <i> name|header|frame <hex>".
bool readSlotLine(std::istringstream& line, DeviceMemory& memory) {
  int index = -1;
  std::string field, hex;
  line >> index >> field >> hex;
  // Checked against kMaxSlots, not slotCount, since save writes all nine slots whatever the
  // firmware. A line that ends after its key leaves index at -1 and fails here.
  if (index < 0 || index >= DeviceMemory::kMaxSlots) return false;
  Slot& slot = memory.recipeSlots[static_cast<std::size_t>(index)];
  if (field == "name") return fillFromHex(slot.name, hex);
  const auto bytes = fromHex(hex);
  if (!bytes) return false;
  if (field == "header")
    slot.header = *bytes;
  else if (field == "frame")
    slot.frames.push_back(*bytes);
  else
    return false;
  return true;
}

bool readLine(const std::string& text, DeviceMemory& memory) {
  std::istringstream line(text);
  std::string key;
  line >> key;
  if (key == "firmware") {
    Firmware f;
    line >> f.major >> f.minor;
    memory.setFirmware(f);
    return !line.fail();
  }
  if (key == "params") {
    // Read through unsigned variables, because >> into a std::uint8_t would take a single
    // character instead of a number; save widens lastParam for the same reason.
    unsigned second = 0, last = 0;
    line >> second >> last;
    memory.secondParam = static_cast<std::uint16_t>(second);
    memory.lastParam = static_cast<std::uint8_t>(last);
    return !line.fail();
  }
  if (key == "name") {
    std::string hex;
    line >> hex;
    return fillFromHex(memory.name, hex);
  }
  if (key == "slot") return readSlotLine(line, memory);
  // An empty line is passed over; an unknown key makes the whole load fail.
  return key.empty();
}

}  // namespace

Slot::Slot() {
  erase();
}

void Slot::erase() {
  name.fill(kErased);
  header.assign(kHeaderSize, kErased);
  frames.clear();
}

DeviceMemory::DeviceMemory(Firmware firmware) : firmware_(firmware) {
  eraseAll();
}

int DeviceMemory::slotCount() const {
  return firmware_.major == 3 && firmware_.minor == 1 ? 1 : kMaxSlots;
}

int DeviceMemory::slotNameSize() const {
  const bool from44 = firmware_.major > 4 || (firmware_.major == 4 && firmware_.minor >= 4);
  return from44 ? Slot::kNameCapacity : 50;
}

// Firmware and the two parameters are left as they are.
void DeviceMemory::eraseAll() {
  name.fill(kErased);
  for (Slot& s : recipeSlots) s.erase();
}

bool DeviceMemory::operator==(const DeviceMemory& o) const {
  if (firmware_.major != o.firmware_.major || firmware_.minor != o.firmware_.minor) return false;
  if (secondParam != o.secondParam || lastParam != o.lastParam || name != o.name) return false;
  for (std::size_t i = 0; i < recipeSlots.size(); ++i) {
    const Slot &a = recipeSlots[i], &b = o.recipeSlots[i];
    if (a.name != b.name || a.header != b.header || a.frames != b.frames) return false;
  }
  return true;
}

bool DeviceMemory::save(const std::string& path) const {
  // Written beside the target and renamed, so that a crash keeps the old file.
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << kMagic << "\n";
    out << "firmware " << firmware_.major << " " << firmware_.minor << "\n";
    out << "params " << secondParam << " " << unsigned{lastParam} << "\n";
    out << "name " << toHex(name.data(), name.size()) << "\n";
    for (std::size_t i = 0; i < recipeSlots.size(); ++i) {
      const Slot& s = recipeSlots[i];
      out << "slot " << i << " name " << toHex(s.name.data(), s.name.size()) << "\n";
      out << "slot " << i << " header " << toHex(s.header.data(), s.header.size()) << "\n";
      for (const Bytes& f : s.frames) out << "slot " << i << " frame " << toHex(f.data(), f.size()) << "\n";
    }
    // Flushed before the check, so that a write error shows here and the old file stays; the block
    // then closes the file ahead of the rename.
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

std::optional<DeviceMemory> DeviceMemory::load(const std::string& path) {
  std::ifstream in(path);
  std::string text;
  if (!std::getline(in, text) || text != kMagic) return std::nullopt;
  DeviceMemory memory;
  // The constructor gave each slot an erased header; cleared, a slot without a header line in the
  // file ends up with an empty one.
  for (Slot& s : memory.recipeSlots) s.header.clear();
  while (std::getline(in, text))
    if (!readLine(text, memory)) return std::nullopt;
  return memory;
}

}  // namespace emulator
