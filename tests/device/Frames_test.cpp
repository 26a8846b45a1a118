/*
 * Sends controller commands through TComUSB and compares the exact bytes that reach the emulated
 * device. The fixture opens the link, a test issues its commands, and Frames() then returns the
 * device's log in order. The last test uses a link that has already failed.
 */
#include <gtest/gtest.h>

#include "DeviceFixture.h"
#include "device/TComUSB.h"

namespace devicetest {
namespace {

// The framed commands of the maker's controller bus. The programming device
// does not speak them: it takes the frames and never acknowledges.
class FramesTest : public DeviceFixture {
 protected:
  void SetUp() override {
    Plug();
    usb.SetDeviceId(1);
    usb.SetActive(true);
    ASSERT_TRUE(usb.Ativo());
  }
  // The frames that reached the device, once it has run all of them.
  std::vector<Bytes> Frames() {
    // The command '*' is answered after the frames before it have run, so its reply means the log
    // is complete. pop_back then takes '*' itself off the log.
    const std::uint8_t command = '*';
    usb.Flush();
    EXPECT_EQ(usb.Write(&command, 1, 1), 1);
    std::uint8_t reply[52];
    std::int32_t count = 0;
    EXPECT_TRUE(usb.Read(25, 52, reply, &count));
    std::vector<Bytes> frames = Device().messages();
    frames.pop_back();
    return frames;
  }

  TComUSB usb;
};

TEST_F(FramesTest, FramesCarryTheirChecksum) {
  EXPECT_EQ(usb.SendFrame6(250, 4, 0x0005, '@'), 6);
  EXPECT_EQ(usb.SendFrame7(0x11, 2, 3, 0xABCD, 'A'), 7);
  EXPECT_EQ(usb.SendFrame5(7, 9, 0xF0, '.'), 5);
  // The checksum is the low byte of the sum without the command in second place: 250 + 4 + 0 + 5 =
  // 259 gives 3, and 7 + 9 + 0xF0 = 256 gives 0.
  const std::vector<Bytes> expected = {
      {250, '@', 4, 0, 5, 3},
      {0x11, 'A', 2, 3, 0xAB, 0xCD, 0x8E},
      {7, '.', 9, 0xF0, 0},
  };
  EXPECT_EQ(Frames(), expected);
}

TEST_F(FramesTest, AnUnacknowledgedSelectionIsTriedThreeTimes) {
  EXPECT_FALSE(usb.SelectAddressByte(2, 0x33));
  const Bytes frame = {250, '@', 1, 2, 0x33, 48};
  EXPECT_EQ(Frames(), std::vector<Bytes>(3, frame));
}

TEST_F(FramesTest, AFailedAddressIsNotRememberedButAClearedOneIs) {
  const std::uint8_t address[] = {9, 8};
  EXPECT_FALSE(usb.SetAddress(address, 2));
  EXPECT_EQ(usb.TamanhoEndereco(), -1);
  // Drops the failed SetAddress frames, so the three below are the clear's own: unacknowledged
  // too, yet the size becomes 0.
  Device().clearLog();
  usb.ClearAddress();
  EXPECT_EQ(usb.TamanhoEndereco(), 0);
  EXPECT_EQ(Frames(), std::vector<Bytes>(3, Bytes{250, '@', 4, 0, 0, 254}));
}

TEST_F(FramesTest, ControllerCommandsAddWhatTheyWroteToTheRunningCount) {
  std::int32_t count = 0;
  EXPECT_TRUE(usb.SendKindCommand(5, 2, count));
  EXPECT_TRUE(usb.SendKindCommand(5, 1, count));
  EXPECT_TRUE(usb.SendKindCommand(5, 0, count));
  EXPECT_TRUE(usb.SendCommand8(6, count));
  EXPECT_TRUE(usb.SendCommand8Value(6, count, 3));
  EXPECT_TRUE(usb.SendCommand4(7, 9, count));
  EXPECT_TRUE(usb.SendCommand9(8, count));
  EXPECT_EQ(usb.SendRawByte(1, 0x42), 1);
  // Three kind commands of 2 bytes, then 2, 3, 3 and 2, make 16; the raw byte is not counted.
  EXPECT_EQ(count, 16);
  const std::vector<Bytes> expected = {{5, '8'},    {5, 0x17},   {5, ' '}, {6, '8'},
                                       {6, '8', 3}, {7, '4', 9}, {8, '9'}, {0x42}};
  EXPECT_EQ(Frames(), expected);
}

TEST_F(FramesTest, ValuesTravelAsOneFrameOrAsLowBytes) {
  RegistroValores one{3, 1, 2, {0x1234}, '@'};
  RegistroValores several{3, 1, 2, {0x1234, 0x00FF}, 'x'};
  EXPECT_EQ(usb.SendValues(one), 6);
  EXPECT_EQ(usb.SendValues(several), 6);
  one.comando = 'A';
  EXPECT_EQ(usb.SendValues2(one), 7);
  several.comando = '#';
  EXPECT_EQ(usb.SendValues2(several), 7);
  one.comando = '.';
  EXPECT_EQ(usb.SendValueList(one), 5);
  several.comando = 'z';
  EXPECT_EQ(usb.SendValueList(several), 6);
  // With '@' and 'A' the one value travels as high and low byte. 'x' and 'z' go out as '@' and,
  // like '#', carry low bytes: 0x1234 and 0x00FF become 0x34, 0xFF.
  const std::vector<Bytes> expected = {
      {3, '@', 2, 0x12, 0x34, 75},    {3, '@', 2, 0x34, 0xFF, 56}, {3, 'A', 1, 2, 0x12, 0x34, 76},
      {3, '#', 1, 2, 0x34, 0xFF, 57}, {3, '.', 2, 0x34, 57},       {3, '@', 2, 0x34, 0xFF, 56},
  };
  EXPECT_EQ(Frames(), expected);
}

TEST(FailedTransportTest, ControllerCommandsWriteNothingOnceTheTransportFailed) {
  SkippingClock clock;  // the failure reaction's pause passes at once
  TComUSB usb;
  std::uint8_t byte = 0;
  std::int32_t count = 0;
  // The link was never activated, so this read fails and marks the transport failed.
  ASSERT_FALSE(usb.Read(25, 1, &byte, &count));
  ASSERT_TRUE(usb.Falhou());
  EXPECT_TRUE(usb.SendCommand9(8, count)) << "a failed transport passes over the command";
  EXPECT_EQ(count, 0);
  EXPECT_EQ(usb.SendRawByte(1, 0x42), 2);
}

}  // namespace
}  // namespace devicetest
