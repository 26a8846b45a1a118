#pragma once
// An emulated programming device in the test process, named to the real HID
// device library through ONDREL_EMULATOR, and a clock whose long pauses pass
// at once so that failure paths stay fast.
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "emulator/Emulator.h"
#include "platform/Clock.h"
#include "platform/MessageSink.h"
#include "tests/support/TempDir.h"

namespace devicetest {

using Bytes = std::vector<std::uint8_t>;

// Real time, but sleeps of a second or more are skipped, and every query
// may move the time on by a step (for waits that never sleep). While the
// device it follows has work in hand, time runs slower (kSlowdown times by
// default): the transport's waits for a reply then do not run out because a
// busy machine lets the device or the host's reader wait for their turn.
// A gap that the device keeps on purpose passes in real time. While the
// device says the program is stopped, the time stands still, and all of it
// passes at once when the program goes on, as a stopped program sees it.
class SkippingClock : public platform::Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  // When the device has work in hand from (see emulator::Emulator::busyFrom).
  using BusyFrom = std::function<TimePoint()>;
  static constexpr int kSlowdown = 20;

  SkippingClock();
  ~SkippingClock() override { platform::setClock(nullptr); }
  std::int64_t nowMs() override;
  void sleepMs(int ms) override;
  // Follows a device; an empty function follows none. `stopped` tells
  // whether the device holds the program stopped.
  void Follow(BusyFrom busyFrom, int slowdown = kSlowdown, std::function<bool()> stopped = {});
  std::atomic<std::int64_t> stepMs{0};
  std::atomic<int> skippedSleeps{0};
  // When set, a short sleep begun while the device has work in hand ends
  // only once it has none, and counts this much more: a busy PC that gives
  // the host its turn again long after the device has answered.
  std::atomic<int> heldSleepMs{0};
  std::atomic<int> heldSleeps{0};

 private:
  // Waits, within a bound, until the device it follows has nothing in hand;
  // false when it had nothing to begin with or the bound ran out.
  bool WaitUntilDeviceIdle();

  std::atomic<std::int64_t> offset_{0};
  std::mutex lock_;
  BusyFrom busyFrom_;
  std::function<bool()> stopped_;
  std::optional<std::int64_t> stoppedAt_;  // the time shown while stopped
  int slowdown_ = kSlowdown;
  TimePoint last_;                             // the last query
  TimePoint busyFromThen_ = TimePoint::max();  // what the device said then
  std::chrono::microseconds elapsed_{0};       // the clock's time since its start
};

class DeviceFixture : public ::testing::Test {
 public:
  // How the emulated device answers: in 512-byte blocks as the device does,
  // or each reply at its natural length.
  enum class Replies { Blocks, Natural };

 protected:
  ~DeviceFixture() override;
  // Starts the emulated device with its memory and names it to the library.
  void Plug(const emulator::DeviceMemory& memory = emulator::DeviceMemory(),
            Replies replies = Replies::Blocks);
  emulator::Emulator& Device() { return *device_; }
  // The messages the host sent that start with the byte.
  std::vector<Bytes> Sent(std::uint8_t first) const;
  // How many times the host sent exactly this message.
  std::size_t Asked(const Bytes& message) const;
  std::vector<QString> Shown() const;

  // Set before Plug: what the device's name replies carry ahead of the
  // name in place of the command they repeat.
  std::optional<std::uint8_t> leadByte;
  // Set before Plug: the pause between two reports (1: the device's pace).
  int reportIntervalMs = 0;
  // Set before Plug: the parameter query is answered apart from the commands.
  bool paramsApart = false;
  TempDir dir;
  SkippingClock clock;
  platform::ScopedRecordingSink sink;

 private:
  std::unique_ptr<emulator::Emulator> device_;
};

// A slot's memory: name, header as stored and data frames.
emulator::Slot MakeSlot(const QString& name, const Bytes& header, const std::vector<Bytes>& frames = {});
// A data frame: command, word count, words high byte first.
Bytes Frame(std::uint8_t command, const std::vector<std::uint16_t>& words);
// A frame of the three-block model: 'L', block number, word count, words.
Bytes NumberedFrame(std::uint8_t block, const std::vector<std::uint16_t>& words);

// Both ways the device may answer, for tests that run with each.
inline constexpr DeviceFixture::Replies kBothReplies[] = {DeviceFixture::Replies::Blocks,
                                                          DeviceFixture::Replies::Natural};
const char* Describe(DeviceFixture::Replies replies);
// Ways the device may lead its name replies: repeating the command, or with
// another byte (a zero, or erased memory).
inline constexpr std::optional<std::uint8_t> kLeadBytes[] = {std::nullopt, std::uint8_t{0x00},
                                                             std::uint8_t{0xFF}};
std::string LeadName(const ::testing::TestParamInfo<std::optional<std::uint8_t>>& info);
// The name of a test run with one way of answering.
std::string ReplyName(const ::testing::TestParamInfo<DeviceFixture::Replies>& info);

}  // namespace devicetest
