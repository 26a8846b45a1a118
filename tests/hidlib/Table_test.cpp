/*
 * Tests the table that maps the numbers callers hold to open connections: unknown numbers are
 * refused, closing one entry leaves another alone, and a full table takes new entries again after
 * closes. The last two tests look at what a close gives back, first through the emulator's count
 * of connections, then through the process's own files and threads under /proc. Each test that
 * opens connections closes them itself, since the table outlives the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "EmulatedDevices.h"
#include "OndrelApi.h"
#include "hidlib/TabelaConexoes.h"

namespace hidtest {
namespace {

// Must be a number that no open connection in these tests has.
constexpr std::int32_t kUnknown = 31337;

// Listing /proc/self/fd also counts the descriptor the iterator holds open. It is in every such
// count, so comparing two of them stays right.
std::size_t entriesOf(const char* folder) {
  const std::filesystem::directory_iterator it(folder);
  return static_cast<std::size_t>(std::distance(begin(it), end(it)));
}

TEST(ConnectionTable, FunctionsOnAnUnknownConnectionFailWithInvalidHandle) {
  const OndrelApi& api = ondrel();
  std::uint8_t buffer[16];
  std::uint32_t a = 0, b = 0;
  const std::pair<const char*, std::function<std::uint32_t()>> calls[] = {
      {"close", [&] { return api.VQUSBClose(kUnknown); }},
      {"timeout", [&] { return api.VQUSBSetTimeout(kUnknown, 300, 300, 10); }},
      {"speed", [&] { return api.VQUSBSetSpeedMode(kUnknown, 1); }},
      {"chip", [&] { return api.VQUSBGetChipParams(kUnknown, &a, &b); }},
      {"params", [&] { return api.VQUSBGetParams(kUnknown, buffer, sizeof buffer); }},
      {"flush", [&] { return api.VQUSBFlush(kUnknown); }},
      {"write", [&] { return api.VQUSBWrite(kUnknown, buffer, 3, &a, 1); }},
      {"read", [&] { return api.VQUSBRead(kUnknown, buffer, 3, &a); }},
  };
  for (const auto& [name, call] : calls) {
    // Reset for each call, or the code left by the one before would satisfy the check.
    errno = 0;
    EXPECT_EQ(call(), 0u) << name;
    EXPECT_EQ(errno, ondrel::kInvalidHandle) << name;
  }
  errno = 0;
  EXPECT_EQ(api.VQUSBGetReadHandle(kUnknown), 0);
  // This function returns a handle, not a success flag, and reports an unknown connection with a
  // code of its own: 1413 where the others give 6.
  EXPECT_EQ(errno, ondrel::kInvalidIndex);
}

TEST(ConnectionTable, ClosingTheFirstOfTwoLeavesTheSecondReachable) {
  EmulatedDevices devices;
  const std::int32_t first = openProgrammingDevice(), second = openProgrammingDevice();
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  ASSERT_NE(first, second);
  // Noted before the close, to show that the second entry keeps its reader when the first goes.
  const std::int32_t secondReader = ondrel().VQUSBGetReadHandle(second);
  EXPECT_EQ(ondrel().VQUSBClose(first), 1u);
  EXPECT_EQ(ondrel().VQUSBGetReadHandle(second), secondReader);
  ASSERT_TRUE(writeCommand(second, {'*'}));
  EXPECT_EQ(readBytes(second, 52).data.size(), 52u);
  EXPECT_EQ(ondrel().VQUSBClose(second), 1u);
}

TEST(ConnectionTable, The128thOpenFindsTheTableFull) {
  EmulatedDevices devices;
  std::vector<std::int32_t> open;
  // Fills every entry, so the open after the loop is the first to be refused.
  for (int i = 0; i < ondrel::TabelaConexoes::kMaxConnections; ++i) {
    open.push_back(openProgrammingDevice());
    ASSERT_GT(open.back(), 0) << "open " << i;
  }
  errno = 0;
  EXPECT_EQ(openProgrammingDevice(), 0);
  EXPECT_EQ(errno, ondrel::kTableFull);
  for (std::int32_t h : open) EXPECT_EQ(ondrel().VQUSBClose(h), 1u);
  const std::int32_t again = openProgrammingDevice();
  EXPECT_GT(again, 0) << "closing frees the entries";
  EXPECT_EQ(ondrel().VQUSBClose(again), 1u);
}

TEST(ConnectionTable, ClosingASilentConnectionEndsItsReaderAndReleasesTheDevice) {
  EmulatedDevices devices;
  const std::int32_t h = openProgrammingDevice();
  ASSERT_GT(h, 0);
  ASSERT_TRUE(devices[0].waitForConnections(1, kWaitMs));
  EXPECT_EQ(ondrel().VQUSBClose(h), 1u);  // returns only once the reader thread has ended
  // The count falls to zero only when the device side has seen the connection go.
  EXPECT_TRUE(devices[0].waitForConnections(0, kWaitMs)) << "both handles of the connection are closed";
}

TEST(ConnectionTable, CloseReleasesEveryHandleThreadAndEvent) {
  EmulatedDevices devices;
  // The starting counts are taken with no connection on the emulator, whose files would otherwise
  // be counted too.
  ASSERT_TRUE(devices[0].waitForConnections(0, kWaitMs));
  const std::size_t files = entriesOf("/proc/self/fd"), threads = entriesOf("/proc/self/task");
  const std::int32_t h = openProgrammingDevice();
  ASSERT_GT(h, 0);
  // The emulator runs in this process: its side of the connection is one file more.
  ASSERT_TRUE(devices[0].waitForConnections(1, kWaitMs));
  EXPECT_EQ(entriesOf("/proc/self/fd"), files + 3 + 1) << "write and read handle, abort event";
  EXPECT_EQ(entriesOf("/proc/self/task"), threads + 1) << "the reader";
  EXPECT_EQ(ondrel().VQUSBClose(h), 1u);
  // The emulator's side must be closed as well before the file count can be back at its start.
  ASSERT_TRUE(devices[0].waitForConnections(0, kWaitMs));
  EXPECT_EQ(entriesOf("/proc/self/fd"), files);
  EXPECT_EQ(entriesOf("/proc/self/task"), threads);
}

}  // namespace
}  // namespace hidtest
