/*
 * Sorts the codes of packets from the device, checks how much data they carry, and types and
 * builds the packets that go back, all without shared state.
 */
#include "hidlib/Packets.h"

#include <algorithm>
#include <cstring>

namespace ondrel {

int statusIndex(std::uint8_t code) {
  const auto* it = std::find(kStatusCodes.begin(), kStatusCodes.end(), code);
  return it == kStatusCodes.end() ? -1 : static_cast<int>(it - kStatusCodes.begin());
}

PacketKind packetKind(std::uint8_t code) {
  if (code < packet::kFirstDataCode) return PacketKind::Ignored;
  return statusIndex(code) >= 0 ? PacketKind::Status : PacketKind::Data;
}

int receivedDataCount(const std::uint8_t* packet, int reportSize) {
  // Identifier, type and count take three bytes, so a 9-byte report brought 6 data bytes: a count
  // of 6 passes, 7 gives 0.
  const int brought = std::max(0, reportSize - 1 - 2);
  const int count = reportSize >= 3 ? packet[1] : 0;
  return count <= std::min(kPacketData, brought) ? count : 0;
}

std::uint8_t writePacketType(std::size_t position, std::size_t length, bool finalFlag) {
  if (length <= static_cast<std::size_t>(kPacketData))
    return finalFlag ? packet::kWholeFinal : packet::kWholeOpen;
  if (position == 0) return packet::kFirst;
  // For 14 bytes, positions 0, 6 and 12 are first, middle and last; for 12 bytes, position 6 is
  // already the last.
  if (position + kPacketData < length) return packet::kMiddle;
  return finalFlag ? packet::kLastFinal : packet::kLastOpen;
}

Packet makePacket(std::uint8_t type, const std::uint8_t* data, int count) {
  Packet p{};
  p.bytes.fill(0xFF);
  p.bytes[0] = type;
  p.bytes[1] = static_cast<std::uint8_t>(count);
  if (count > 0) std::memcpy(p.bytes.data() + 2, data, static_cast<std::size_t>(count));
  p.size = count + 2;
  return p;
}

}  // namespace ondrel
