#pragma once
// The 8-byte packets carried by the reports: their types towards the device,
// their codes from it, and how a write is cut into them.
#include <array>
#include <cstddef>
#include <cstdint>

namespace ondrel {

inline constexpr int kPacketSize = 8;
inline constexpr int kPacketData = 6;  // data bytes behind type and count

namespace packet {
inline constexpr std::uint8_t kWholeFinal = 0x20;
inline constexpr std::uint8_t kWholeOpen = 0x21;
inline constexpr std::uint8_t kFirst = 0x22;
inline constexpr std::uint8_t kMiddle = 0x23;
inline constexpr std::uint8_t kLastFinal = 0x24;
inline constexpr std::uint8_t kLastOpen = 0x25;
inline constexpr std::uint8_t kTimeout = 0x28;
inline constexpr std::uint8_t kSpeedMode = 0x01;
inline constexpr std::uint8_t kParamQuery = 0x00;
inline constexpr std::uint8_t kFirstDataCode = 0x80;  // device codes from here up carry data
}  // namespace packet

// Status codes, in the order of the reader's flags.
inline constexpr std::array<std::uint8_t, 14> kStatusCodes = {0x81, 0x82, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4,
                                                              0xA5, 0xA7, 0xA8, 0xAA, 0xC0, 0xC1, 0xC3};
inline constexpr int kSpeedModeStatus = 0;  // flag index of 0x81

// The flag index of a status code; -1 for any other code.
int statusIndex(std::uint8_t code);

enum class PacketKind { Status, Data, Ignored };
PacketKind packetKind(std::uint8_t code);

// The data count of a received packet (reportSize counts the identifier
// byte). A packet that claims more than six bytes, or more than its report
// brought, is damaged: none of its bytes are taken, since which of them are
// data cannot be told and a reply with bytes added or lost must not pass
// for a whole one.
int receivedDataCount(const std::uint8_t* packet, int reportSize);

// Type of the packet that starts at position of a write of length bytes.
std::uint8_t writePacketType(std::size_t position, std::size_t length, bool finalFlag);

// A packet as it goes into a report: type, count, data filled with 0xFF.
struct Packet {
  std::array<std::uint8_t, kPacketSize> bytes;
  int size;  // significant bytes: count + 2
};
Packet makePacket(std::uint8_t type, const std::uint8_t* data, int count);

}  // namespace ondrel
