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
  Device().clearLog();
  usb.ClearAddress();
  EXPECT_EQ(usb.TamanhoEndereco(), 0);
  EXPECT_EQ(Frames(), std::vector<Bytes>(3, Bytes{250, '@', 4, 0, 0, 254}));
}

}  // namespace
}  // namespace devicetest
