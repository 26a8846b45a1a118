#pragma once
// A connection's receive buffer: the reader appends, the caller takes and
// empties. One lock keeps the three from overlapping; the reader never holds
// it while it waits for a report.
#include <array>
#include <cstdint>
#include <mutex>

namespace ondrel {

class ReceiveBuffer {
 public:
  static constexpr int kCapacity = 2000;

  // Appends n bytes; when they do not fit, the oldest bytes are dropped so
  // that the newest kCapacity bytes stay.
  void append(const std::uint8_t* data, int n);
  // Takes up to length bytes from the front; returns how many.
  int take(std::uint8_t* destination, std::uint32_t length);
  void flush();
  int count() const;

  // The reader saw the device go; bytes already waiting can still be taken.
  void markGone();
  bool gone() const;

 private:
  mutable std::mutex lock_;
  std::array<std::uint8_t, kCapacity> bytes_{};
  int count_ = 0;
  bool gone_ = false;
};

}  // namespace ondrel
