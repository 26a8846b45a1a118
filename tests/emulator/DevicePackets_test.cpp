/*
 * Checks both directions of the packet layer. PacketAssembler parses a host report into a typed
 * packet and joins data packets into a message, keeping unfinished bytes between calls to add;
 * replyReports cuts a reply into reports of 8 bytes.
 */
#include <gtest/gtest.h>

#include "emulator/DevicePackets.h"

namespace emulator {
namespace {

using Kind = PacketAssembler::Kind;

HostPacket packet(std::uint8_t type, Bytes data) {
  return {type, std::move(data)};
}

// A report holds a leading byte, the type, a count and up to 6 data bytes. A count of 9 is held to
// 6, a count of 6 with two bytes present to 2, and a report without a count is refused.
TEST(PacketAssembler, ParsesReportsAndHoldsTheCountToWhatCame) {
  const struct {
    Bytes report;
    bool ok;
    std::uint8_t type;
    Bytes data;
  } cases[] = {
      {{0, 0x20, 2, 'a', 'b', 0xFF, 0xFF, 0xFF, 0xFF}, true, 0x20, {'a', 'b'}},
      {{0, 0x22, 9, 1, 2, 3, 4, 5, 6}, true, 0x22, {1, 2, 3, 4, 5, 6}},
      {{0, 0x24, 6, 1, 2}, true, 0x24, {1, 2}},
      {{0, 0x00, 0}, true, 0x00, {}},
      {{0, 0x20}, false, 0, {}},
  };
  for (const auto& c : cases) {
    HostPacket p;
    EXPECT_EQ(PacketAssembler::parse(c.report.data(), c.report.size(), p), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(p.type, c.type);
    EXPECT_EQ(p.data, c.data);
  }
}

TEST(PacketAssembler, JoinsPacketsUntilTheFinalFlag) {
  PacketAssembler a;
  EXPECT_EQ(a.add(packet(0x22, {1, 2, 3, 4, 5, 6})).kind, Kind::None);
  EXPECT_EQ(a.add(packet(0x23, {7, 8, 9, 10, 11, 12})).kind, Kind::None);
  const auto e = a.add(packet(0x24, {13}));
  EXPECT_EQ(e.kind, Kind::Message);
  EXPECT_EQ(e.message, Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(a.add(packet(0x20, {'*'})).message, Bytes{'*'});
}

// 0x21 and 0x25 end a write without ending the message, so the following write is appended: 1 + 6
// + 1 + 1 = 9 bytes.
TEST(PacketAssembler, AWriteWithTheFinalFlagClearGoesOnInTheNext) {
  PacketAssembler a;
  EXPECT_EQ(a.add(packet(0x21, {'a'})).kind, Kind::None);
  EXPECT_EQ(a.add(packet(0x22, {'b', 'c', 'd', 'e', 'f', 'g'})).kind, Kind::None);
  EXPECT_EQ(a.add(packet(0x25, {'h'})).kind, Kind::None);
  EXPECT_EQ(a.add(packet(0x20, {'i'})).message, Bytes({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}));
}

// Here the write opened by 0x22 gets no last packet, so 0x20 starts afresh instead of being
// appended.
TEST(PacketAssembler, AnUnfinishedWriteIsDroppedByTheNextOne) {
  PacketAssembler a;
  a.add(packet(0x22, {1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(a.add(packet(0x20, {9})).message, Bytes{9});
}

TEST(PacketAssembler, ControlPackets) {
  PacketAssembler a;
  EXPECT_EQ(a.add(packet(0x00, {})).kind, Kind::ParamQuery);
  const auto speed = a.add(packet(0x01, {3}));
  EXPECT_EQ(speed.kind, Kind::SpeedMode);
  EXPECT_EQ(speed.value, 3);
  const auto timeout = a.add(packet(0x28, {0x01, 0x2C}));
  EXPECT_EQ(timeout.kind, Kind::Timeout);
  // The high byte comes first: 0x012C is 300.
  EXPECT_EQ(timeout.value, 300);
  EXPECT_EQ(a.add(packet(0x55, {1})).kind, Kind::None);
}

TEST(ReplyReports, CutsIntoSixByteDataPackets) {
  Bytes reply(13);
  for (std::size_t i = 0; i < reply.size(); ++i) reply[i] = static_cast<std::uint8_t>(i);
  const auto reports = replyReports(reply);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0], Report({0x80, 6, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(reports[1], Report({0x80, 6, 6, 7, 8, 9, 10, 11}));
  // Thirteen bytes make 6 + 6 + 1. The count says 1, and zeros fill the report to its full length.
  EXPECT_EQ(reports[2], Report({0x80, 1, 12, 0, 0, 0, 0, 0}));
  // 85 full reports carry 510 bytes, and one more takes the last 2.
  EXPECT_EQ(replyReports(Bytes(512)).size(), 86u);
  EXPECT_TRUE(replyReports({}).empty());
}

}  // namespace
}  // namespace emulator
