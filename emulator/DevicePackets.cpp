/*
 * Takes host reports apart, joins their data into messages and cuts replies into input reports.
 * Packets must be added in the order they came, since the assembler carries unfinished data and
 * the open end of a write from one call to the next.
 */
#include "emulator/DevicePackets.h"

#include <algorithm>

namespace emulator {

namespace {

enum Type : std::uint8_t {
  kParamQuery = 0x00,
  kSpeedMode = 0x01,
  kWholeFinal = 0x20,
  kWholeOpen = 0x21,
  kFirst = 0x22,
  kMiddle = 0x23,
  kLastFinal = 0x24,
  kLastOpen = 0x25,
  kTimeout = 0x28,
};

bool startsWrite(std::uint8_t t) {
  return t == kWholeFinal || t == kWholeOpen || t == kFirst;
}
bool endsWithFinal(std::uint8_t t) {
  return t == kWholeFinal || t == kLastFinal;
}
bool endsOpen(std::uint8_t t) {
  return t == kWholeOpen || t == kLastOpen;
}
bool isDataType(std::uint8_t t) {
  return t >= kWholeFinal && t <= kLastOpen;
}

}  // namespace

bool PacketAssembler::parse(const std::uint8_t* report, std::size_t size, HostPacket& packet) {
  if (size < 3) return false;
  packet.type = report[1];
  // The smallest of three limits counts: a 9-byte report that claims 200 bytes yields 6, one cut
  // to 5 bytes yields 2.
  const std::size_t n = std::min<std::size_t>({report[2], kDataPerReport, size - 3});
  packet.data.assign(report + 3, report + 3 + n);
  return true;
}

PacketAssembler::Event PacketAssembler::add(const HostPacket& p) {
  const auto byte = [&](std::size_t i) -> std::uint16_t { return i < p.data.size() ? p.data[i] : 0; };
  switch (p.type) {
    case kParamQuery:
      return {Kind::ParamQuery, {}, 0};
    case kSpeedMode:
      return {Kind::SpeedMode, {}, byte(0)};
    case kTimeout:
      // High byte first: 0x01, 0xF4 gives 500, and a missing byte counts as 0.
      return {Kind::Timeout, {}, static_cast<std::uint16_t>(byte(0) << 8 | byte(1))};
    default:
      break;
  }
  if (!isDataType(p.type)) return {};
  // A new write drops an unfinished one, unless the host said it goes on.
  if (startsWrite(p.type) && !continued_) pending_.clear();
  pending_.insert(pending_.end(), p.data.begin(), p.data.end());
  // After a kWholeOpen of 6 bytes, a kWholeFinal of 2 is appended and gives one message of 8.
  continued_ = endsOpen(p.type);
  if (!endsWithFinal(p.type)) return {};
  Event e{Kind::Message, std::move(pending_), 0};
  pending_.clear();
  return e;
}

// count must lie within 0 to 6, the room behind code and count.
Report dataReport(const std::uint8_t* data, int count) {
  Report r(kInputReportSize, 0);
  r[0] = kReplyCode;
  r[1] = static_cast<std::uint8_t>(count);
  std::copy_n(data, count, r.begin() + 2);
  return r;
}

// 14 bytes give reports of 6, 6 and 2; an empty reply gives none.
std::vector<Report> replyReports(const Bytes& reply) {
  std::vector<Report> reports;
  for (std::size_t pos = 0; pos < reply.size(); pos += kDataPerReport) {
    const int n = static_cast<int>(std::min<std::size_t>(kDataPerReport, reply.size() - pos));
    reports.push_back(dataReport(reply.data() + pos, n));
  }
  return reports;
}

Report statusReport(std::uint8_t code) {
  Report r(kInputReportSize, 0);
  r[0] = code;
  return r;
}

}  // namespace emulator
