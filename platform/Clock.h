#pragma once
#include <cstdint>

namespace platform {

// Time and sleep as the system's waits see them. Tests put a clock of their
// own in place, so that waits with long bounds run at once.
class Clock {
public:
  virtual ~Clock() = default;
  virtual std::int64_t nowMs() = 0;  // monotonic milliseconds
  virtual void sleepMs(int ms) = 0;
};

Clock& clock();
// Replaces the process clock; nullptr restores the system's.
void setClock(Clock* replacement);

}  // namespace platform
