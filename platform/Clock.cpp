/*
 * Hands out the clock that waits go through: a steady system clock at first, or whatever setClock
 * last stored in the atomic pointer that clock() loads at each call.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {
namespace {

class SystemClock : public Clock {
public:
  std::int64_t nowMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  void sleepMs(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

SystemClock systemClock;
std::atomic<Clock*> current{&systemClock};

}  // namespace

Clock& clock() { return *current.load(); }

// The pointer is stored without ownership, so a replacement must outlive its time as the current
// clock.
void setClock(Clock* replacement) { current.store(replacement ? replacement : &systemClock); }

}  // namespace platform
