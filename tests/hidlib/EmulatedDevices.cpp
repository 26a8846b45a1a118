/*
 * Starts emulators in the test's own process and publishes their socket paths in an environment
 * variable, where the library looks for devices. Tests create the object first, then open a
 * connection and use the helpers to send a command and collect its reply. The variable is shared
 * by the whole process, so a second object would replace the first one's list.
 */
#include "EmulatedDevices.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "OndrelApi.h"

namespace hidtest {

EmulatedDevices::EmulatedDevices(int count, emulator::Firmware firmware) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    emulator::Options o;
    o.socketPath = socketPath(i);
    o.memory = emulator::DeviceMemory(firmware);
    o.replyBlock = 0;  // the library's tests count the bytes of each reply
    devices_.push_back(std::make_unique<emulator::Emulator>(o));
    devices_.back()->start();
    // Paths are joined with colons, none before the first.
    list += (i ? ":" : "") + o.socketPath;
  }
  setenv("ONDREL_EMULATOR", list.c_str(), 1);
}

// The list goes first. The members then end in reverse order: the emulators before the folder that
// holds their sockets.
EmulatedDevices::~EmulatedDevices() {
  unsetenv("ONDREL_EMULATOR");
}

std::string EmulatedDevices::socketPath(int i) const {
  return dir_.file(QString("device%1.sock").arg(i)).toStdString();
}

ReadResult readBytes(std::int32_t connection, std::size_t count, int boundMs) {
  ReadResult r;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
  while (r.data.size() < count && std::chrono::steady_clock::now() < until) {
    std::uint8_t buffer[600];
    std::uint32_t n = 0;
    // Never asks for more than is still missing, so bytes of a following reply stay in the
    // library. Running out of time is not a failure: the result is just short.
    const auto want = static_cast<std::uint32_t>(std::min<std::size_t>(sizeof buffer, count - r.data.size()));
    if (!ondrel().VQUSBRead(connection, buffer, want, &n)) {
      r.failed = true;
      r.error = errno;
      break;
    }
    r.data.insert(r.data.end(), buffer, buffer + n);
    // A read that succeeds with no bytes means nothing has come yet.
    if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return r;
}

bool writeCommand(std::int32_t connection, const Bytes& command) {
  std::uint32_t written = 0;
  return ondrel().VQUSBWrite(connection, command.data(), static_cast<std::uint32_t>(command.size()), &written,
                             1) &&
         written == command.size();
}

std::int32_t openProgrammingDevice(std::uint32_t index) {
  return ondrel().VQUSBOpenByID(index, 1);
}

}  // namespace hidtest
