#pragma once
// A host that speaks to the emulator's socket in hidraw's form, without the
// HID device library: 9-byte reports out, 8-byte reports in.
#include <cstdint>
#include <string>
#include <vector>

namespace emulator::test {

using Bytes = std::vector<std::uint8_t>;

class RawHost {
 public:
  // Connects, and waits for the device to say the open is done unless told not to.
  explicit RawHost(const std::string& socketPath, bool awaitOpen = true);
  ~RawHost();
  bool connected() const { return fd_ >= 0; }
  // The device said the open is done.
  bool opened() const { return opened_; }

  void sendPacket(std::uint8_t type, const Bytes& data);
  // Cuts a message into write packets with the final flag set.
  void sendMessage(const Bytes& message);
  // The next input report; empty when none came within timeoutMs or the link closed.
  Bytes nextReport(int timeoutMs);
  // True once the emulator closed the link (within timeoutMs).
  bool closedByDevice(int timeoutMs);
  // Bytes of the reports that came and wait to be read.
  int queuedBytes() const;
  // The data bytes of the reply's data packets, until count bytes came.
  Bytes replyData(std::size_t count, int timeoutMs);

 private:
  int fd_ = -1;
  bool opened_ = false;
};

}  // namespace emulator::test
