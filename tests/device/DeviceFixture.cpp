/*
 * Runs an emulated device for each test and supplies the clock that the code under test sees. Plug
 * configures and starts the emulator, hands the clock two callbacks into it, then sets
 * ONDREL_EMULATOR to its socket path. From then on nowMs asks the device for its state on each
 * query and scales the elapsed time accordingly. Sent, Asked and Device need a device, so Plug
 * comes first. The free functions at the end build slot memory, frames and test names.
 */
#include "DeviceFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/Cp1252.h"

namespace devicetest {

SkippingClock::SkippingClock() : last_(std::chrono::steady_clock::now()) {
  platform::setClock(this);
}

// The time since the last query runs slow from where the device had work in
// hand, as it said then; when it had nothing to do then, all of that time
// runs slow if it has work in hand now (the host asked something meanwhile).
std::int64_t SkippingClock::nowMs() {
  using namespace std::chrono;
  std::lock_guard guard(lock_);
  // Asked first: the device may keep the answer waiting, and its "now" must not lie ahead of ours.
  const TimePoint busyFrom = busyFrom_ ? busyFrom_() : TimePoint::max();
  const bool stopped = stopped_ && stopped_();
  const TimePoint now = steady_clock::now();
  // If the device had no work at the last query, the gap is slow as a whole or not at all.
  // Otherwise the slow part starts at the time it gave, kept between the two queries. With the
  // last query at 0 ms, work from 40 ms and now at 100 ms, a slowdown of 20 adds 40 + 60 / 20 = 43
  // ms.
  const TimePoint slowFrom = busyFromThen_ == TimePoint::max() ? (busyFrom <= now ? last_ : now)
                                                               : std::clamp(busyFromThen_, last_, now);
  // Summed in microseconds, since 5 ms of slow time adds only 0.25 ms and would be lost in whole
  // milliseconds.
  elapsed_ +=
      duration_cast<microseconds>(slowFrom - last_) + duration_cast<microseconds>(now - slowFrom) / slowdown_;
  last_ = now;
  busyFromThen_ = busyFrom;
  const std::int64_t ms = duration_cast<milliseconds>(elapsed_).count() + (offset_ += stepMs.load());
  // The first stopped query fixes the time shown, while elapsed_ keeps growing underneath, so the
  // first query after the stop jumps ahead.
  if (!stopped) stoppedAt_.reset();
  if (stopped && !stoppedAt_) stoppedAt_ = ms;
  return stopped ? *stoppedAt_ : ms;
}

void SkippingClock::Follow(BusyFrom busyFrom, int slowdown, std::function<bool()> stopped) {
  std::lock_guard guard(lock_);
  busyFrom_ = std::move(busyFrom);
  stopped_ = std::move(stopped);
  stoppedAt_.reset();
  // At least 1, because nowMs divides by it.
  slowdown_ = std::max(slowdown, 1);
  busyFromThen_ = TimePoint::max();
}

void SkippingClock::sleepMs(int ms) {
  if (ms >= 1000) {
    offset_ += ms;
    ++skippedSleeps;
    return;
  }
  // Without work in hand, or when the wait runs out, this falls through to a real sleep.
  if (heldSleepMs > 0 && WaitUntilDeviceIdle()) {
    offset_ += heldSleepMs;
    ++heldSleeps;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool SkippingClock::WaitUntilDeviceIdle() {
  BusyFrom busyFrom;
  {
    // Only the copy is made under the lock, so nowMs is not held up during the polling.
    std::lock_guard guard(lock_);
    busyFrom = busyFrom_;
  }
  if (!busyFrom || busyFrom() == TimePoint::max()) return false;
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (busyFrom() != TimePoint::max()) {
    if (std::chrono::steady_clock::now() > bound) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

DeviceFixture::~DeviceFixture() {
  // device_ is destroyed before clock, so the callbacks holding its raw pointer must go first.
  clock.Follow({});
  unsetenv("ONDREL_EMULATOR");
}

void DeviceFixture::Plug(const emulator::DeviceMemory& memory, Replies replies) {
  emulator::Options options;
  options.socketPath = dir.file("device.sock").toStdString();
  options.memory = memory;
  options.replyBlock = replies == Replies::Blocks ? emulator::kReplyBlock : 0;
  options.leadByte = leadByte;
  options.reportIntervalMs = reportIntervalMs;
  options.paramsApart = paramsApart;
  clock.Follow({});
  device_.reset();  // one device at a time on the socket
  device_ = std::make_unique<emulator::Emulator>(options);
  // On failure this leaves Plug only, with the clock following nothing and the variable not set
  // here.
  ASSERT_TRUE(device_->start()) << device_->error();
  clock.Follow([device = device_.get()] { return device->busyFrom(); }, SkippingClock::kSlowdown,
               [device = device_.get()] { return device->programStopped(); });
  setenv("ONDREL_EMULATOR", options.socketPath.c_str(), 1);
}

std::vector<Bytes> DeviceFixture::Sent(std::uint8_t first) const {
  std::vector<Bytes> out;
  for (const Bytes& m : device_->messages())
    if (!m.empty() && m[0] == first) out.push_back(m);
  return out;
}

std::size_t DeviceFixture::Asked(const Bytes& message) const {
  const std::vector<Bytes> all = device_->messages();
  return static_cast<std::size_t>(std::count(all.begin(), all.end(), message));
}

std::vector<QString> DeviceFixture::Shown() const {
  std::vector<QString> texts;
  for (const auto& m : sink.messages) texts.push_back(m.text);
  return texts;
}

emulator::Slot MakeSlot(const QString& name, const Bytes& header, const std::vector<Bytes>& frames) {
  emulator::Slot slot;
  // A name shorter than the field leaves zeros behind it.
  slot.name.fill(0);
  const QByteArray bytes = platform::toCp1252(name);
  std::copy(bytes.begin(), bytes.end(), slot.name.begin());
  slot.header = header;
  slot.frames = frames;
  return slot;
}

namespace {

// The count is in words, not bytes: prefix 0x41 with the word 0x1234 gives 41 01 12 34.
Bytes WithWords(Bytes prefix, const std::vector<std::uint16_t>& words) {
  prefix.push_back(static_cast<std::uint8_t>(words.size()));
  for (std::uint16_t w : words) {
    prefix.push_back(static_cast<std::uint8_t>(w >> 8));
    prefix.push_back(static_cast<std::uint8_t>(w & 0xFF));
  }
  return prefix;
}

}  // namespace

Bytes Frame(std::uint8_t command, const std::vector<std::uint16_t>& words) {
  return WithWords({command}, words);
}

Bytes NumberedFrame(std::uint8_t block, const std::vector<std::uint16_t>& words) {
  return WithWords({'L', block}, words);
}

std::string ReplyName(const ::testing::TestParamInfo<DeviceFixture::Replies>& info) {
  return info.param == DeviceFixture::Replies::Blocks ? "Blocks" : "Natural";
}

// Yields Lead0, Lead255 or Repeated, as gtest wants unique names made of letters, digits and
// underscores.
std::string LeadName(const ::testing::TestParamInfo<std::optional<std::uint8_t>>& info) {
  return info.param ? "Lead" + std::to_string(*info.param) : std::string("Repeated");
}

const char* Describe(DeviceFixture::Replies replies) {
  return replies == DeviceFixture::Replies::Blocks ? "512-byte replies" : "natural-length replies";
}

}  // namespace devicetest
