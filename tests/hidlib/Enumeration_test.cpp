/*
 * Checks how the library finds devices, at two levels. The first tests go through the exported
 * calls, counting, opening and closing emulated devices. The later ones call the internal helpers
 * directly, with made-up identifiers, a temporary folder in place of the system's device tree, and
 * real socket files. Since the emulator list is an environment variable, each test that counts
 * devices sets or clears it before its first call.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EmulatedDevices.h"
#include "OndrelApi.h"
#include "hidlib/HidSystem.h"
#include "hidlib/SingleReport.h"

namespace hidtest {
namespace {

namespace fs = std::filesystem;

TEST(Enumeration, WithNoDeviceCountsAreZeroAndOpensFail) {
  unsetenv("ONDREL_EMULATOR");
  const OndrelApi& api = ondrel();
  EXPECT_EQ(api.VQUSBGetDeviceCount(), 0u);
  EXPECT_EQ(api.VQUSBGetDeviceCountByID(1), 0u);
  EXPECT_EQ(api.VQUSBOpen(0), -1);
  EXPECT_EQ(api.VQUSBOpenByID(0, 1), -1);
  // Both start at 7 so that the -1 read afterwards proves the failed open wrote them.
  std::int32_t r = 7, w = 7;
  EXPECT_EQ(api._MPUSBOpen(0, ondrel::kKindTexts[1], &r, &w, 0), 0u);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(w, -1);
}

// The emulator has the product number of kind 1, so the calls for kind 0, and those without an
// identifier, don't see it.
TEST(Enumeration, TheEmulatorIsADeviceOfIdentifierOneOnly) {
  EmulatedDevices devices;
  const OndrelApi& api = ondrel();
  EXPECT_EQ(api.VQUSBGetDeviceCountByID(1), 1u);
  EXPECT_EQ(api.VQUSBGetDeviceCountByID(0), 0u);
  EXPECT_EQ(api.VQUSBGetDeviceCount(), 0u);
  EXPECT_EQ(api._MPUSBGetDeviceCount("VID_04D8&PID_FE66"), 1u) << "the kind text is matched without case";
  EXPECT_EQ(api.VQUSBOpen(0), -1);
  EXPECT_EQ(api.VQUSBOpenByID(1, 1), -1) << "there is no second device";
  const std::int32_t h = api.VQUSBOpenByID(0, 1);
  ASSERT_GT(h, 0);
  const std::int32_t r = api.VQUSBGetReadHandle(h);
  EXPECT_GT(r, 0);
  EXPECT_NE(r, h);
  EXPECT_EQ(api.VQUSBClose(h), 1u);
  // After the close the same handle fails with a different code in each call: an invalid index
  // when asked for its read handle, an invalid handle when closed again.
  errno = 0;
  EXPECT_EQ(api.VQUSBGetReadHandle(h), 0);
  EXPECT_EQ(errno, ondrel::kInvalidIndex);
  EXPECT_EQ(api.VQUSBClose(h), 0u);
  EXPECT_EQ(errno, ondrel::kInvalidHandle);
}

TEST(Enumeration, TwoDevicesAreCountedAndOpenedEachOnItsOwn) {
  EmulatedDevices devices(2);
  for (int i = 0; i < 2; ++i) {
    emulator::DeviceMemory m;
    // The letter is the only non-zero byte of the name, so each reply tells which device sent it.
    m.name.fill(0);
    m.name[0] = static_cast<std::uint8_t>('A' + i);
    devices[i].setMemory(m);
  }
  const OndrelApi& api = ondrel();
  EXPECT_EQ(api.VQUSBGetDeviceCountByID(1), 2u);
  const std::int32_t first = openProgrammingDevice(0), second = openProgrammingDevice(1);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  for (const auto& [h, letter] : {std::pair{first, 'A'}, std::pair{second, 'B'}}) {
    ASSERT_TRUE(writeCommand(h, {'*'}));
    const ReadResult r = readBytes(h, 52);
    ASSERT_EQ(r.data.size(), 52u);
    // The name begins at the second byte of the 52-byte reply.
    EXPECT_EQ(r.data[1], letter);
  }
  EXPECT_EQ(api.VQUSBClose(first), 1u);
  EXPECT_EQ(api.VQUSBClose(second), 1u);
}

// The kind text may be followed by more, such as a revision, but must be present whole: PID_FE6 is
// one digit short of PID_FE66. An empty or null identifier matches no kind.
TEST(Enumeration, AHardwareIdentifierMatchesItsKindWithoutCase) {
  const struct {
    const char* id;
    int kind;
    bool matches;
  } cases[] = {
      {"HID\\VID_04D8&PID_FE66&REV_0100", 1, true},
      {"HID\\VID_04D8&PID_FE66&REV_0100", 0, false},
      {"hid\\vid_04d8&pid_fe65", 0, true},
      {"HID\\VID_04D8&PID_FE6", 1, false},
      {"", 1, false},
      {nullptr, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ondrel::matchesKind(c.id, ondrel::kKindTexts[c.kind]), c.matches) << (c.id ? c.id : "null");
  EXPECT_STREQ(ondrel::kindText(7), ondrel::kKindTexts[0]) << "other identifiers choose kind 0";
}

// The vendor and product are the second and third fields of HID_ID. 000004D8 becomes 04D8 and
// 00000001 becomes 0001, with letters in upper case; the bus number in the first field doesn't
// matter. A missing field or one that isn't hexadecimal gives an empty text.
TEST(Enumeration, UeventGivesTheHardwareIdentifier) {
  const struct {
    const char* uevent;
    const char* id;
  } cases[] = {
      {"DRIVER=hid-generic\nHID_ID=0003:000004D8:0000FE66\nHID_NAME=Nexilo\n", "HID\\VID_04D8&PID_FE66"},
      {"HID_ID=0003:000004d8:0000fe65", "HID\\VID_04D8&PID_FE65"},
      {"HID_NAME=x\nHID_ID=0005:00001234:00000001\n", "HID\\VID_1234&PID_0001"},
      {"DRIVER=hid-generic\n", ""},
      {"HID_ID=0003:04D8\n", ""},
      {"HID_ID=0003:zz:0000FE66\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ondrel::os::hardwareIdFromUevent(c.uevent), c.id) << c.uevent;
}

TEST(Enumeration, HidrawDevicesAreListedInNumberOrder) {
  TempDir dir;
  const fs::path root = dir.path().toStdString();
  // A null text makes the folder without its uevent file.
  const auto device = [&](const std::string& name, const char* uevent) {
    fs::create_directories(root / name / "device");
    if (uevent) std::ofstream(root / name / "device" / "uevent") << uevent;
  };
  device("hidraw10", "HID_ID=0003:000004D8:0000FE66\n");
  device("hidraw2", "HID_ID=0003:000004D8:0000FE65\n");
  device("hidraw3", nullptr);
  device("input7", "HID_ID=0003:000004D8:0000FE66\n");
  // Sorted as text, hidraw10 would come before hidraw2. hidraw3 drops out for want of a uevent
  // file, and input7 for its name, though its identifier would fit.
  const auto found = ondrel::os::hidrawInterfaces(root.string(), "/dev");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].path, "/dev/hidraw2");
  EXPECT_EQ(found[0].hardwareId, "HID\\VID_04D8&PID_FE65");
  EXPECT_EQ(found[1].path, "/dev/hidraw10");
  EXPECT_FALSE(found[1].emulated);
  for (const auto& d : found) EXPECT_EQ(d.waitScale, 1) << d.path << ": a real device keeps its times";
  EXPECT_TRUE(ondrel::os::hidrawInterfaces((root / "missing").string(), "/dev").empty());
}

TEST(Enumeration, OnlyEmulatorSocketsThatExistAreListed) {
  TempDir dir;
  const std::string socketPath = dir.file("e.sock").toStdString(), plain = dir.file("plain").toStdString();
  std::ofstream(plain) << "x";
  const int fd = socket(AF_UNIX, SOCK_SEQPACKET, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // At most one byte less than the field is copied, and the address starts zeroed, so the path
  // stays terminated.
  socketPath.copy(addr.sun_path, sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // The list holds a missing path, an empty entry, a plain file and the socket; only the last
  // counts.
  const auto found = ondrel::os::emulatorInterfaces("/no/such.sock::" + plain + ":" + socketPath);
  ::close(fd);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].path, socketPath);
  EXPECT_EQ(found[0].hardwareId, "HID\\VID_04D8&PID_FE66");
  EXPECT_TRUE(found[0].emulated);
  EXPECT_EQ(found[0].waitScale, 1) << "unscaled without a text";
  // Closing the descriptor leaves the socket's file in place, so it is still listed although
  // nothing listens there.
  EXPECT_EQ(ondrel::os::emulatorInterfaces(socketPath, "7").at(0).waitScale, 7);
}

// A text out of range is not cut to the nearest bound: 101 gives 1, not 100. A sign, a space, a
// fraction or trailing letters also give 1.
TEST(Enumeration, TheWaitScaleIsAWholeNumberFromOneToItsBound) {
  const struct {
    const char* text;
    int scale;
  } cases[] = {{nullptr, 1}, {"", 1},   {"1", 1},  {"10", 10}, {"100", 100}, {"101", 1},
               {"0", 1},     {"-3", 1}, {"7x", 1}, {" 7", 1},  {"2.5", 1},   {"99999999999", 1}};
  for (const auto& c : cases)
    EXPECT_EQ(ondrel::os::waitScale(c.text), c.scale) << (c.text ? c.text : "no text");
}

}  // namespace
}  // namespace hidtest
