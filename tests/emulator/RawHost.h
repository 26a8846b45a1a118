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
  explicit RawHost(const std::string& socketPath);
  ~RawHost();
  bool connected() const { return fd_ >= 0; }

  void sendPacket(std::uint8_t type, const Bytes& data);
  // Cuts a message into write packets with the final flag set.
  void sendMessage(const Bytes& message);
  // The next input report; empty when none came within timeoutMs or the link closed.
  Bytes nextReport(int timeoutMs);
  // True once the emulator closed the link (within timeoutMs).
  bool closedByDevice(int timeoutMs);
  // The data bytes of the reply's data packets, until count bytes came.
  Bytes replyData(std::size_t count, int timeoutMs);

 private:
  int fd_ = -1;
};

}  // namespace emulator::test
