#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "EmulatedDevices.h"
#include "OndrelApi.h"
#include "hidlib/HidSystem.h"

namespace hidtest {
namespace {

using emulator::FaultKind;

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    emulator::DeviceMemory m(emulator::Firmware{4, 6});
    m.secondParam = 0x0A0B;
    m.lastParam = 0x5C;
    devices[0].setMemory(m);
    handle = openProgrammingDevice();
    ASSERT_GT(handle, 0);
  }
  void TearDown() override { ondrel().VQUSBClose(handle); }
  std::uint32_t setTimeout() { return ondrel().VQUSBSetTimeout(handle, 300, 300, 10); }

  EmulatedDevices devices;
  std::int32_t handle = 0;
};

TEST_F(ControlTest, TimeoutCommandCarriesItsValueHighByteFirst) {
  EXPECT_EQ(ondrel().VQUSBSetTimeout(handle, 300, 300, 0x1234), 1u);
  ASSERT_TRUE(devices[0].waitForPackets(1, kWaitMs));
  const auto p = devices[0].packets().at(0);
  EXPECT_EQ(p.type, 0x28);
  EXPECT_EQ(p.data, Bytes({0x12, 0x34}));
  EXPECT_EQ(devices[0].timeoutValue(), 0x1234);
}

TEST_F(ControlTest, SpeedModeNeedsARetryWindow) {
  EXPECT_EQ(ondrel().VQUSBSetSpeedMode(handle, 2), 0u) << "no window before the time-out is set";
  ASSERT_EQ(setTimeout(), 1u);
  EXPECT_EQ(ondrel().VQUSBSetSpeedMode(handle, 2), 1u);
  ASSERT_TRUE(devices[0].waitForPackets(2, kWaitMs));
  EXPECT_EQ(devices[0].packets().back().type, 0x01);
  EXPECT_EQ(devices[0].speedMode(), 2);
}

TEST_F(ControlTest, ParameterQueryBeforeAnyTimeoutFailsAtOnce) {
  std::uint32_t first = 99, second = 99;
  errno = 0;
  EXPECT_EQ(ondrel().VQUSBGetChipParams(handle, &first, &second), 0u);
  EXPECT_EQ(errno, ondrel::kTimeout);
  EXPECT_EQ(first, 0u) << "the first place is cleared before anything else";
  EXPECT_TRUE(devices[0].packets().empty()) << "nothing was sent";
}

TEST_F(ControlTest, ChipParamsGiveTheFirmwareVersionAndTheSecondValue) {
  ASSERT_EQ(setTimeout(), 1u);
  std::uint32_t first = 0, second = 0;
  ASSERT_EQ(ondrel().VQUSBGetChipParams(handle, &first, &second), 1u);
  EXPECT_EQ(first, 0x0406u);
  EXPECT_EQ(second, 0x0A0Bu);
}

// Behind the thirteen bytes, in a place that holds it, the replies the
// device still owes: none when the first query was answered.
TEST_F(ControlTest, ParamsRecordIsFilledInItsThirteenBytes) {
  ASSERT_EQ(setTimeout(), 1u);
  std::uint8_t record[16];
  std::memset(record, 0xAA, sizeof record);
  ASSERT_EQ(ondrel().VQUSBGetParams(handle, record, sizeof record), 1u);
  const std::uint8_t expected[16] = {0x06, 0x04, 0, 0, 0x0B, 0x0A, 0, 0, 0x5C, 0, 0, 0, 0, 0, 0xAA, 0xAA};
  EXPECT_EQ(std::memcmp(record, expected, sizeof record), 0);
  std::memset(record, 0xAA, sizeof record);
  ASSERT_EQ(ondrel().VQUSBGetParams(handle, record, ondrel::kParamsRecordSize), 1u);
  EXPECT_EQ(record[ondrel::kParamsOwedOffset], 0xAA) << "nothing beyond a place of thirteen bytes";
}

// A device one reply behind: the first reply comes only when the query is
// asked again, and the second waits for the next ask. The caller learns
// that one reply is still to come.
TEST_F(ControlTest, TheRecordTellsTheRepliesAQueryAskedAgainStillOwes) {
  ASSERT_EQ(setTimeout(), 1u);
  devices[0].setFault({FaultKind::Hold, 0, 0, true});
  std::uint8_t record[16];
  std::memset(record, 0xAA, sizeof record);
  ASSERT_EQ(ondrel().VQUSBGetParams(handle, record, sizeof record), 1u);
  EXPECT_EQ(record[0], 0x06);
  EXPECT_EQ(record[ondrel::kParamsOwedOffset], 1);
}

TEST_F(ControlTest, ParamsRecordMissingOrTooSmallIsRefusedBeforeTheLookup) {
  std::uint8_t record[16];
  const struct {
    std::int32_t connection;
    void* record;
    std::uint32_t size;
  } cases[] = {{handle, record, 12}, {handle, nullptr, 16}, {424242, record, 12}};
  for (const auto& c : cases) {
    errno = 0;
    EXPECT_EQ(ondrel().VQUSBGetParams(c.connection, c.record, c.size), 0u);
    EXPECT_EQ(errno, ondrel::kInvalidParameter);
  }
}

// The tests scale the waits on an emulated device: the window lasts that much longer.
TEST_F(ControlTest, ASilentDeviceTimesTheQueryOut) {
  ASSERT_EQ(setTimeout(), 1u);
  devices[0].setFault({FaultKind::Silence, 0, 0, true});
  std::uint8_t record[16];
  errno = 0;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ondrel().VQUSBGetParams(handle, record, sizeof record), 0u);
  EXPECT_EQ(errno, ondrel::kTimeout);
  const int scale = ondrel::os::waitScale(std::getenv("ONDREL_TIME_SCALE"));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300 * scale));
}

TEST_F(ControlTest, AnUnansweredTryIsRepeatedWithinTheWindow) {
  // A wide window: on a loaded machine the answer to the second try may come
  // late, and only the repeat is under test here.
  ASSERT_EQ(ondrel().VQUSBSetTimeout(handle, 5000, 300, 10), 1u);
  devices[0].inject({{0x80, 3, 1, 2, 3}});  // stale bytes are flushed before the query
  devices[0].setFault({FaultKind::Silence});
  std::uint32_t first = 0, second = 0;
  EXPECT_EQ(ondrel().VQUSBGetChipParams(handle, &first, &second), 1u) << "the second try is answered";
  EXPECT_EQ(first, 0x0406u);
}

// The rest of an earlier reply may still arrive while the query waits: a try
// that took more than the 5 bytes of the parameter reply is no answer.
TEST_F(ControlTest, TheFirmwareComesOnlyFromAWholeParameterReply) {
  ASSERT_EQ(ondrel().VQUSBSetTimeout(handle, 1000, 300, 10), 1u);
  devices[0].setFault({FaultKind::Gap, 1, 120});
  ASSERT_TRUE(writeCommand(handle, {'*'}));
  std::uint32_t first = 0, second = 0;
  ASSERT_EQ(ondrel().VQUSBGetChipParams(handle, &first, &second), 1u);
  EXPECT_EQ(first, 0x0406u) << "no bytes of the name's reply";
  EXPECT_EQ(second, 0x0A0Bu);
}

}  // namespace
}  // namespace hidtest
