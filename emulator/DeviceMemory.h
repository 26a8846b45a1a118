#pragma once
// The programming device's memory as the device keeps it: its name, its
// recipe slots (name, header and data frames) and its firmware version.
// Erased memory reads as 0xFF; data frames are kept as the bytes written.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace emulator {

using Bytes = std::vector<std::uint8_t>;
inline constexpr std::uint8_t kErased = 0xFF;  // what erased memory reads as

struct Firmware {
  int major = 4;
  int minor = 4;
};

struct Slot {
  static constexpr int kNameCapacity = 200;
  static constexpr int kHeaderSize = 10;  // an erased header reads as this many 0xFF
  std::array<std::uint8_t, kNameCapacity> name;
  Bytes header;               // as written, however long; erased: 10 x 0xFF
  std::vector<Bytes> frames;  // data frames in the order written
  Slot();
  void erase();
};

class DeviceMemory {
 public:
  static constexpr int kNameSize = 51;  // name bytes of the name reply
  static constexpr int kMaxSlots = 9;

  explicit DeviceMemory(Firmware firmware = {});

  Firmware firmware() const { return firmware_; }
  void setFirmware(Firmware firmware) { firmware_ = firmware; }
  // Firmware 3.1 has one slot, every other version nine.
  int slotCount() const;
  // Slot names hold 200 bytes from firmware 4.4, 50 before.
  int slotNameSize() const;
  // The second value and the last byte of the parameter reply.
  std::uint16_t secondParam = 0;
  std::uint8_t lastParam = 0;

  std::array<std::uint8_t, kNameSize> name;
  std::array<Slot, kMaxSlots> recipeSlots;

  void eraseAll();
  bool operator==(const DeviceMemory& other) const;

  bool save(const std::string& path) const;
  static std::optional<DeviceMemory> load(const std::string& path);

 private:
  Firmware firmware_;
};

}  // namespace emulator
