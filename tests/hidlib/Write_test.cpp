/*
 * Tests how a write is cut into packets of up to six data bytes and how their types mark the
 * first, middle and last. checkWrite sends a block, waits for the emulator's log to fill and
 * compares types, sizes and joined data with expectedTypes, which needs nothing from the library.
 */
#include <gtest/gtest.h>

#include "EmulatedDevices.h"
#include "OndrelApi.h"

namespace hidtest {
namespace {

// The packet types a write of length bytes must use, worked out on their own.
std::vector<std::uint8_t> expectedTypes(std::size_t length, bool finalFlag) {
  // Rounds up: 7 bytes give (7 + 5) / 6 = 2 packets, typed 0x22 and 0x24 with the final flag set.
  // The length must be at least 1, as front and back need an entry.
  const std::size_t packets = (length + 5) / 6;
  if (packets == 1) return {static_cast<std::uint8_t>(finalFlag ? 0x20 : 0x21)};
  std::vector<std::uint8_t> types(packets, 0x23);
  types.front() = 0x22;
  types.back() = finalFlag ? 0x24 : 0x25;
  return types;
}

class WriteTest : public ::testing::Test {
 protected:
  void SetUp() override { handle = openProgrammingDevice(); }
  void TearDown() override { ondrel().VQUSBClose(handle); }

  // Writes length bytes and checks the packets the device got.
  void checkWrite(std::size_t length, bool finalFlag) {
    SCOPED_TRACE("length " + std::to_string(length) + (finalFlag ? " final" : " open"));
    Bytes data(length);
    for (std::size_t i = 0; i < length; ++i) data[i] = static_cast<std::uint8_t>(i * 7 + length);
    data[0] = 0;  // no command of the device starts with 0
    // The log must hold this write's packets alone, as they are counted and indexed from 0.
    devices[0].clearLog();
    std::uint32_t written = 12345;
    ASSERT_EQ(
        ondrel().VQUSBWrite(handle, data.data(), static_cast<std::uint32_t>(length), &written, finalFlag),
        1u);
    EXPECT_EQ(written, length);
    const auto types = expectedTypes(length, finalFlag);
    ASSERT_TRUE(devices[0].waitForPackets(types.size(), kWaitMs));
    const auto packets = devices[0].packets();
    // The wait ends once enough packets are there; this also catches one too many.
    ASSERT_EQ(packets.size(), types.size());
    Bytes joined;
    for (std::size_t i = 0; i < packets.size(); ++i) {
      EXPECT_EQ(packets[i].type, types[i]) << "packet " << i;
      // Only the last packet may be short: 13 bytes go out as 6, 6 and 1.
      EXPECT_EQ(packets[i].data.size(), i + 1 < packets.size() ? 6u : length - 6 * i);
      joined.insert(joined.end(), packets[i].data.begin(), packets[i].data.end());
    }
    EXPECT_EQ(joined, data);
  }

  EmulatedDevices devices;
  std::int32_t handle = 0;
};

TEST_F(WriteTest, EveryLengthFromOneTo600IsCutIntoTheRightPackets) {
  ASSERT_GT(handle, 0);
  for (std::size_t length = 1; length <= 600; ++length) checkWrite(length, true);
}

TEST_F(WriteTest, WithTheFinalFlagClearTheLastPacketSaysSo) {
  ASSERT_GT(handle, 0);
  // Lengths on both sides of a packet's end, such as 5, 6 and 7, cover single, exactly full and
  // partly filled last packets.
  for (std::size_t length : {1, 5, 6, 7, 12, 13, 312, 512, 600}) checkWrite(length, false);
}

TEST_F(WriteTest, ALengthOfZeroWritesNothing) {
  ASSERT_GT(handle, 0);
  std::uint32_t written = 9;
  EXPECT_EQ(ondrel().VQUSBWrite(handle, nullptr, 0, &written, 1), 1u);
  EXPECT_EQ(written, 0u);
  checkWrite(1, true);  // the next packet is the first the device sees
}

TEST_F(WriteTest, AWriteToAnUnpluggedDeviceFailsAndCountsOnlyWhatWentOut) {
  ASSERT_GT(handle, 0);
  devices[0].unplug();
  Bytes data(30, 0);
  std::uint32_t written = 99;
  EXPECT_EQ(ondrel().VQUSBWrite(handle, data.data(), 30, &written, 1), 0u);
  EXPECT_EQ(written, 0u);
}

}  // namespace
}  // namespace hidtest
