/*
 * Holds received bytes in arrival order from index 0 of a fixed array, so taking bytes or
 * overflowing moves the rest down. Each method locks once and calls no other, as the non-recursive
 * mutex requires.
 */
#include "hidlib/ReceiveBuffer.h"

#include <algorithm>
#include <cstring>

namespace ondrel {

void ReceiveBuffer::append(const std::uint8_t* data, int n) {
  if (n <= 0) return;
  // Cutting the block to its tail first keeps the excess below from exceeding count_.
  if (n > kCapacity) {
    data += n - kCapacity;
    n = kCapacity;
  }
  std::lock_guard guard(lock_);
  // With 1990 bytes held and 30 arriving, excess is 20, and 1970 bytes move down.
  const int excess = count_ + n - kCapacity;
  if (excess > 0) {
    std::memmove(bytes_.data(), bytes_.data() + excess, static_cast<size_t>(count_ - excess));
    count_ -= excess;
  }
  std::memcpy(bytes_.data() + count_, data, static_cast<size_t>(n));
  count_ += n;
}

int ReceiveBuffer::take(std::uint8_t* destination, std::uint32_t length) {
  std::lock_guard guard(lock_);
  if (count_ == 0) return 0;
  const int m = static_cast<int>(std::min<std::uint32_t>(length, static_cast<std::uint32_t>(count_)));
  std::memcpy(destination, bytes_.data(), static_cast<size_t>(m));
  std::memmove(bytes_.data(), bytes_.data() + m, static_cast<size_t>(count_ - m));
  count_ -= m;
  return m;
}

void ReceiveBuffer::flush() {
  std::lock_guard guard(lock_);
  count_ = 0;
}

int ReceiveBuffer::count() const {
  std::lock_guard guard(lock_);
  return count_;
}

void ReceiveBuffer::markGone() {
  std::lock_guard guard(lock_);
  gone_ = true;
}

bool ReceiveBuffer::gone() const {
  std::lock_guard guard(lock_);
  return gone_;
}

}  // namespace ondrel
