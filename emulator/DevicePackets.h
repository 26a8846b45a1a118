#pragma once
// The device's side of the packet layer. From the host come 9-byte output
// reports (identifier 0, packet type, count, up to 6 bytes); the device
// answers with 8-byte input reports (code, count, up to 6 bytes).
#include <cstdint>
#include <vector>

#include "emulator/DeviceMemory.h"

namespace emulator {

using Report = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kReplyCode = 0x80;        // the device's data packets
inline constexpr std::uint8_t kSpeedModeAnswer = 0x81;  // status after a speed-mode command
inline constexpr int kInputReportSize = 8;
inline constexpr int kDataPerReport = 6;

// One packet as it came from the host.
struct HostPacket {
  std::uint8_t type = 0;
  Bytes data;
};

// Turns output reports into host packets and joins data packets into
// messages: a message is complete at a packet whose final flag is set.
class PacketAssembler {
 public:
  enum class Kind { None, Message, Timeout, SpeedMode, ParamQuery };
  struct Event {
    Kind kind = Kind::None;
    Bytes message;            // Message
    std::uint16_t value = 0;  // Timeout: the value; SpeedMode: the mode
  };

  // A report too short to hold type and count is no packet.
  static bool parse(const std::uint8_t* report, std::size_t size, HostPacket& packet);
  Event add(const HostPacket& packet);

 private:
  Bytes pending_;
  bool continued_ = false;  // the last write ended with its final flag clear
};

// The reply cut into data reports of at most six bytes each.
std::vector<Report> replyReports(const Bytes& reply);
Report dataReport(const std::uint8_t* data, int count);
Report statusReport(std::uint8_t code);

}  // namespace emulator
