/*
 * Divides magnitudes and restores the sign last, because integer division alone truncates toward
 * zero.
 */
#include "platform/MulDiv.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace platform {

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = std::int64_t(a) * b;
  const std::int64_t divisor = std::abs(std::int64_t(c));
  // Half the divisor rounds: -7 * 1 / 2 gives (7 + 1) / 2 = 4, then -4.
  const std::int64_t magnitude = (std::abs(product) + divisor / 2) / divisor;
  const std::int64_t result = (product < 0) != (c < 0) ? -magnitude : magnitude;
  if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) return -1;
  return static_cast<int>(result);
}

}  // namespace platform
