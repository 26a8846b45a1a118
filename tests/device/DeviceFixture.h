#pragma once
// An emulated programming device in the test process, named to the real HID
// device library through ONDREL_EMULATOR, and a clock whose long pauses pass
// at once so that failure paths stay fast.
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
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
// may move the time on by a step (for waits that never sleep).
class SkippingClock : public platform::Clock {
 public:
  SkippingClock() { platform::setClock(this); }
  ~SkippingClock() override { platform::setClock(nullptr); }
  std::int64_t nowMs() override;
  void sleepMs(int ms) override;
  std::atomic<std::int64_t> stepMs{0};
  std::atomic<int> skippedSleeps{0};

 private:
  std::atomic<std::int64_t> offset_{0};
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
  std::vector<QString> Shown() const;

  // Set before Plug: what the device's name replies carry ahead of the
  // name in place of the command they repeat.
  std::optional<std::uint8_t> leadByte;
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
