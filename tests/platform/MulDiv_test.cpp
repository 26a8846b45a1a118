/*
 * Checks `platform::MulDiv`, which gives a*b/c rounded to the nearest integer, or -1 where there
 * is no result.
 */
#include "platform/MulDiv.h"

#include <gtest/gtest.h>

#include <array>

using platform::MulDiv;

TEST(MulDiv, RoundsHalfAwayFromZero) {
  // 9*120/96 is 11.25 and gives 11; -3*1/2 is -1.5 and gives -2. The last row's product exceeds 32
  // bits though its quotient fits.
  const std::array<std::array<int, 4>, 9> cases{{{8, 120, 96, 10},
                                                 {24, 120, 96, 30},
                                                 {9, 120, 96, 11},  // 11.25
                                                 {3, 1, 2, 2},      // 1.5
                                                 {-3, 1, 2, -2},
                                                 {3, -1, 2, -2},
                                                 {5, 1, 0, -1},
                                                 {2147483647, 2, 1, -1},
                                                 {2147483647, 96, 96, 2147483647}}};
  for (const auto& [a, b, c, result] : cases) EXPECT_EQ(MulDiv(a, b, c), result) << a << "*" << b << "/" << c;
}
