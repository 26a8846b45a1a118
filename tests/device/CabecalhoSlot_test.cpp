/*
 * Checks how CabecalhoSlot turns its ten-byte header into wire form and back, and that LeFio
 * refuses a wire form cut at any length and clears the header.
 */
#include <gtest/gtest.h>

#include "device/CabecalhoSlot.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Header = std::array<std::uint8_t, CabecalhoSlot::kTamanho>;

struct WireCase {
  Header header;
  Bytes wire;
  int blocks;
};

// Byte 3 at 255 keeps byte 4 on the wire, ten bytes; 254 or 120 drops it, nine. In the last byte,
// 0x83 gives 3 blocks, while 0x03, without the high bit, gives 1.
const WireCase kWire[] = {
    {{',', 1, 36, 120, 0, 5, 1, 60, 2, 0x03}, {',', 1, 36, 120, 5, 1, 60, 2, 0x03}, 1},
    {{',', 1, 36, 120, 0, 5, 1, 60, 2, 0x83}, {',', 1, 36, 120, 5, 1, 60, 2, 0x83}, 3},
    {{',', 1, 113, 255, 40, 4, 1, 150, 3, 0x82}, {',', 1, 113, 255, 40, 4, 1, 150, 3, 0x82}, 2},
    {{',', 1, 7, 254, 0, 1, 0, 20, 0, 0x80}, {',', 1, 7, 254, 1, 0, 20, 0, 0x80}, 0},
};

TEST(CabecalhoSlotTest, WireFormBothWays) {
  for (const WireCase& c : kWire) {
    CabecalhoSlot header;
    header.bytes = c.header;
    EXPECT_EQ(header.FormaFio(), c.wire);
    EXPECT_EQ(header.TamanhoFio(), c.wire.size());
    EXPECT_EQ(header.QuantidadeBlocos(), c.blocks);

    CabecalhoSlot read;
    read[0] = 9;
    ASSERT_TRUE(read.LeFio(c.wire.data(), c.wire.size()));
    EXPECT_EQ(read.bytes, c.header) << "an unextended header leaves byte 4 at zero";
  }
}

TEST(CabecalhoSlotTest, AReplyShorterThanItsHeaderIsRefusedAndLeavesZeros) {
  for (const WireCase& c : kWire) {
    for (std::size_t n = 0; n < c.wire.size(); ++n) {
      CabecalhoSlot read;
      // A nonzero byte beforehand shows that a refused read clears what the header held.
      read[0] = 9;
      EXPECT_FALSE(read.LeFio(c.wire.data(), n)) << n;
      EXPECT_EQ(read.bytes, Header{}) << n;
    }
  }
}

}  // namespace
