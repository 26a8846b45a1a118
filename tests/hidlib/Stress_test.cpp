#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "EmulatedDevices.h"
#include "OndrelApi.h"

namespace hidtest {
namespace {

// The device streams a counter. Whatever the reader appends, a reader takes
// and a flush drops, the bytes waiting are always one unbroken run of it,
// so every take must be one too, unless the buffer's lock lets two of them
// overlap.
bool unbroken(const std::uint8_t* data, std::uint32_t n) {
  for (std::uint32_t i = 1; i < n; ++i)
    if (static_cast<std::uint8_t>(data[i - 1] + 1) != data[i]) return false;
  return true;
}

std::vector<emulator::Report> counterReports(int count, std::uint8_t& next) {
  std::vector<emulator::Report> reports;
  for (int r = 0; r < count; ++r) {
    emulator::Report report = {0x80, 6};
    for (int i = 0; i < 6; ++i) report.push_back(next++);
    reports.push_back(report);
  }
  return reports;
}

struct Taker {
  std::atomic<long> bytes{0};
  std::atomic<long> broken{0};
  std::atomic<long> failures{0};
  void take(std::int32_t handle, std::uint32_t length) {
    std::uint8_t buffer[64];
    std::uint32_t n = 0;
    if (!ondrel().VQUSBRead(handle, buffer, length, &n)) ++failures;
    if (n > length || !unbroken(buffer, n)) ++broken;
    bytes += n;
  }
};

TEST(Stress, ReadsAndFlushesFromTwoThreadsNeverTearTheBuffer) {
  EmulatedDevices devices;
  const std::int32_t handle = openProgrammingDevice();
  ASSERT_GT(handle, 0);
  ASSERT_TRUE(devices[0].waitForConnections(1, kWaitMs));
  std::atomic<bool> done{false};
  Taker taker;
  std::thread reading([&] {
    for (std::uint32_t i = 0; !done; ++i) taker.take(handle, 1 + i % 64);
  });
  std::thread flushing([&] {
    for (std::uint32_t i = 0; !done; ++i) {
      if (i % 7 == 0)
        ondrel().VQUSBFlush(handle);
      else
        taker.take(handle, 1 + (i * 13) % 64);
    }
  });
  std::uint8_t next = 0;
  for (int batch = 0; batch < 40; ++batch) devices[0].inject(counterReports(100, next));
  // The last report of the stream comes through before the threads stop; it
  // carries the counter on, so a take that ends the stream is unbroken too.
  devices[0].inject({{0x80, 1, next}});
  for (int i = 0; i < 5000 && taker.bytes < 5000; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  done = true;
  reading.join();
  flushing.join();
  EXPECT_EQ(taker.broken, 0);
  EXPECT_EQ(taker.failures, 0);
  EXPECT_GT(taker.bytes, 0);
  EXPECT_EQ(ondrel().VQUSBClose(handle), 1u);
}

TEST(Stress, ClosingWhileAnotherThreadReadsIsSafe) {
  EmulatedDevices devices;
  for (int round = 0; round < 20; ++round) {
    const std::int32_t handle = openProgrammingDevice();
    ASSERT_GT(handle, 0);
    std::uint8_t next = 0;
    devices[0].inject(counterReports(50, next));
    std::atomic<bool> closed{false};
    std::thread reading([&] {
      Taker taker;
      while (!closed) taker.take(handle, 32);
    });
    EXPECT_EQ(ondrel().VQUSBClose(handle), 1u);
    closed = true;
    reading.join();
  }
}

}  // namespace
}  // namespace hidtest
