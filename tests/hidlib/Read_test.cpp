/*
 * Tests the path from the device's input reports to the bytes a caller reads. The fixture opens
 * one connection to an emulated device; tests then either write a command and collect its reply,
 * or inject raw reports and see which of their bytes come through. Faults set on the emulator
 * disturb a reply on its way. Since reports arrive on their own time, tests that expect bytes to
 * be dropped read up to a marker instead of waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EmulatedDevices.h"
#include "OndrelApi.h"

namespace hidtest {
namespace {

using emulator::Fault;
using emulator::FaultKind;

class ReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handle = openProgrammingDevice();
    ASSERT_GT(handle, 0);
    // The emulator must have seen the connection before a test injects reports into it.
    ASSERT_TRUE(devices[0].waitForConnections(1, kWaitMs));
  }
  void TearDown() override { ondrel().VQUSBClose(handle); }
  // The expected reply to '*' from a device with no name stored: the command byte echoed, then 51
  // bytes of 0xFF.
  Bytes erasedNameReply() const {
    Bytes b(52, 0xFF);
    b[0] = '*';
    return b;
  }
  // A marker packet behind injected reports: once it is read, every report
  // before it has been handled.
  Bytes readUpToMarker() {
    devices[0].inject({{0x80, 1, kMarker}});
    Bytes all;
    while (all.empty() || all.back() != kMarker) {
      const ReadResult r = readBytes(handle, 1);
      // An empty read ends the loop, so a lost marker gives a failed comparison and not an endless
      // test.
      if (r.data.empty()) break;
      all.insert(all.end(), r.data.begin(), r.data.end());
    }
    return all;
  }

  // No injected data may hold this value, or readUpToMarker would stop before the real marker.
  static constexpr std::uint8_t kMarker = 0xEE;
  EmulatedDevices devices;
  std::int32_t handle = 0;
};

TEST_F(ReadTest, AReplyIsCollectedAcrossManyReports) {
  ASSERT_TRUE(writeCommand(handle, {'*'}));
  EXPECT_EQ(readBytes(handle, 52).data, erasedNameReply());
  emulator::DeviceMemory m;
  Bytes frame(512);
  // The pattern repeats every 251 bytes, which is no multiple of the six a report carries, so a
  // lost or swapped report changes the result.
  for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::uint8_t>(i % 251);
  m.recipeSlots[3].frames = {frame};
  devices[0].setMemory(m);
  ASSERT_TRUE(writeCommand(handle, {'<', 3}));
  EXPECT_EQ(readBytes(handle, 512).data, frame) << "86 reports";
  // Starts nonzero so that the 0 below is known to be written by the read.
  std::uint32_t n = 77;
  std::uint8_t buffer[8];
  EXPECT_EQ(ondrel().VQUSBRead(handle, buffer, sizeof buffer, &n), 1u);
  EXPECT_EQ(n, 0u) << "a read with nothing waiting succeeds with nothing";
}

TEST_F(ReadTest, AReadTakesNoMoreThanAskedAndKeepsTheRestInOrder) {
  // The first read stops inside the first report; the second takes its last two bytes and goes on
  // into the next report.
  devices[0].inject({{0x80, 6, 1, 2, 3, 4, 5, 6}, {0x80, 3, 7, 8, 9}});
  EXPECT_EQ(readBytes(handle, 4).data, Bytes({1, 2, 3, 4}));
  EXPECT_EQ(readBytes(handle, 5).data, Bytes({5, 6, 7, 8, 9}));
}

TEST_F(ReadTest, StatusPacketsAndLowCodesAddNothing) {
  // Codes 0x80 and 0x9F deliver their data, while 0x7F just below and 0xA0 just above that span
  // deliver none. The nines are bytes that must not turn up.
  devices[0].inject({{0x80, 3, 1, 2, 3},
                     {0xA0, 2, 9, 9, 0, 0, 0, 0},
                     {0x81, 0},
                     {0xC3, 6, 9, 9, 9, 9, 9, 9},
                     {0x7F, 6, 9, 9, 9, 9, 9, 9},
                     {0x00, 2, 9, 9},
                     {0x9F, 2, 4, 5}});
  EXPECT_EQ(readUpToMarker(), Bytes({1, 2, 3, 4, 5, kMarker}));
}

TEST_F(ReadTest, PacketsClaimingMoreThanTheyHoldAreDropped) {
  // Only the last report counts: it claims two bytes and holds them, and the 0xFF filling behind
  // them is left out.
  devices[0].inject({{0x80, 0xFF, 1, 2, 3, 4, 5, 6},  // a count beyond the packet
                     {0x80, 6, 7},                    // a report cut short
                     {0x80, 0, 9, 9, 9, 9, 9, 9},     // no data
                     {0x80},                          // a code alone
                     {0x90, 2, 8, 9, 0xFF, 0xFF, 0xFF, 0xFF}});
  EXPECT_EQ(readUpToMarker(), Bytes({8, 9, kMarker}));
}

TEST_F(ReadTest, JunkAndStatusFaultsInsideAReply) {
  devices[0].setFault({FaultKind::Status, 2});
  ASSERT_TRUE(writeCommand(handle, {'*'}));
  EXPECT_EQ(readBytes(handle, 52).data, erasedNameReply())
      << "a status packet inside a reply leaves it whole";
  devices[0].setFault({FaultKind::Junk, 1});
  ASSERT_TRUE(writeCommand(handle, {'*'}));
  EXPECT_EQ(readBytes(handle, 52).data, erasedNameReply()) << "damaged packets add nothing";
  // With the whole reply taken, nothing may be left over from the damaged packets.
  EXPECT_TRUE(readBytes(handle, 1, 300).data.empty());
}

TEST_F(ReadTest, AGapLongerThanTheQuietTimeLosesNothing) {
  devices[0].setFault(Fault{FaultKind::Gap, 2, 400});
  ASSERT_TRUE(writeCommand(handle, {'*'}));
  EXPECT_EQ(readBytes(handle, 52).data, erasedNameReply());
}

TEST_F(ReadTest, TheDeviceUnpluggedInTheMiddleOfAReadIsReported) {
  devices[0].setFault({FaultKind::Unplug, 4});
  ASSERT_TRUE(writeCommand(handle, {'*'}));
  const ReadResult r = readBytes(handle, 52);
  const Bytes reply = erasedNameReply();
  // Four reports of six bytes arrive before the unplug, which makes 24 of the 52 bytes.
  EXPECT_EQ(r.data, Bytes(reply.begin(), reply.begin() + 24)) << "what came before stays";
  EXPECT_TRUE(r.failed);
  EXPECT_EQ(r.error, ondrel::kDeviceGone);
  EXPECT_FALSE(writeCommand(handle, {'*'}));
  // The emulator drops its connections before it takes its socket away: the
  // device is gone from the listing once the unplug has ended.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (devices[0].plugged() && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
  EXPECT_EQ(ondrel().VQUSBGetDeviceCountByID(1), 0u);
  // The connection still has to be closed by its owner after the device has gone, and that close
  // succeeds.
  EXPECT_EQ(ondrel().VQUSBClose(handle), 1u);
  ASSERT_TRUE(devices[0].plug());
  // Stored in the fixture's field so that TearDown closes the new connection, not the one closed
  // above.
  handle = openProgrammingDevice();
  ASSERT_GT(handle, 0);
  ASSERT_TRUE(writeCommand(handle, {'*'}));
  EXPECT_EQ(readBytes(handle, 52).data, erasedNameReply()) << "plugged in again, it works again";
}

TEST_F(ReadTest, FlushDropsWhatIsWaiting) {
  devices[0].inject({{0x80, 6, 1, 2, 3, 4, 5, 6}});
  // A packet is appended whole: once its first byte is taken, five wait.
  ASSERT_EQ(readBytes(handle, 1).data, Bytes{1});
  EXPECT_EQ(ondrel().VQUSBFlush(handle), 1u);
  EXPECT_EQ(readUpToMarker(), Bytes{kMarker});
}

TEST_F(ReadTest, ANullBufferIsRefused) {
  std::uint32_t n = 3;
  // Cleared first, so the code checked below can only come from this call.
  errno = 0;
  EXPECT_EQ(ondrel().VQUSBRead(handle, nullptr, 10, &n), 0u);
  EXPECT_EQ(errno, ondrel::kNoAccess);
}

}  // namespace
}  // namespace hidtest
