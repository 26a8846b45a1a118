#pragma once
// Emulated programming devices run in-process and named to the library
// through ONDREL_EMULATOR while the object lives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "emulator/Emulator.h"
#include "tests/support/TempDir.h"

namespace hidtest {

using Bytes = std::vector<std::uint8_t>;
inline constexpr int kWaitMs = 5000;  // bound of every wait; reached only when something is broken

class EmulatedDevices {
 public:
  explicit EmulatedDevices(int count = 1, emulator::Firmware firmware = {});
  ~EmulatedDevices();
  emulator::Emulator& operator[](int i) { return *devices_[static_cast<std::size_t>(i)]; }
  std::string socketPath(int i) const;

 private:
  TempDir dir_;
  std::vector<std::unique_ptr<emulator::Emulator>> devices_;
};

// The result of taking bytes through VQUSBRead until count came.
struct ReadResult {
  Bytes data;
  bool failed = false;  // VQUSBRead returned 0
  int error = 0;
};
ReadResult readBytes(std::int32_t connection, std::size_t count, int boundMs = kWaitMs);
// Writes a command with the final flag set.
bool writeCommand(std::int32_t connection, const Bytes& command);
std::int32_t openProgrammingDevice(std::uint32_t index = 0);

}  // namespace hidtest
