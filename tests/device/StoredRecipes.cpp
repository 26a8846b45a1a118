/*
 * Builds recipes as raw header and frame bytes from the codec's layout tables, and decodes them
 * straight into an image. Tests load the bytes into the emulated device and compare what arrives
 * with that direct decoding. Header, layout entry and block order must agree, since decoding
 * relies on all three.
 */
#include "StoredRecipes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "device/DecodificaBloco.h"
#include "device/LayoutBloco.h"
#include "device/PlanoBloco.h"

namespace devicetest {

using namespace codec;

namespace {

// Words that differ from each other and from their neighbours' bytes.
std::uint16_t WordAt(std::size_t position, int salt) {
  // The remainder stays below 60000, so distinct remainders stay distinct in 16 bits: position 2
  // with salt 1 gives 325, stored as 45861.
  return static_cast<std::uint16_t>((position * 97 + static_cast<std::size_t>(salt) * 131) % 60000 - 20000);
}

// The frame of one layout entry: every word up to the layout's last one.
Bytes FrameFor(const EntradaLayout& e, int code, int block, int salt) {
  const std::size_t end = PlanoDe(e).fim;
  std::vector<std::uint16_t> words;
  const std::size_t first = code == kModeloTresBlocos ? 3 : 2;
  // Positions are byte offsets and the end is exclusive: from 2 to 8 gives three words. The max
  // ensures at least one word.
  for (std::size_t p = first; p + 1 < std::max(end, first + 2); p += 2) words.push_back(WordAt(p, salt));
  if (code == kModeloTresBlocos) return NumberedFrame(static_cast<std::uint8_t>(block), words);
  return Frame('<', words);
}

}  // namespace

Stored RecipeFor(int code, int version, std::uint8_t decimals, int salt) {
  const LayoutModelo& m = *LayoutDoModelo(code);
  Stored s;
  const bool extended = code >= 113;
  const bool three = code == kModeloTresBlocos;
  s.header = {',', 1, static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(extended ? 255 : 120)};
  // This extra byte moves the tail one place on.
  if (extended) s.header.push_back(60);
  // With three blocks the header says 2 whatever version was passed.
  const std::uint8_t tail[] = {static_cast<std::uint8_t>(three ? 2 : version), decimals, 30, 3,
                               static_cast<std::uint8_t>(three ? 0x83 : 0x00)};
  s.header.insert(s.header.end(), std::begin(tail), std::end(tail));
  if (three) {
    // Shifting the salt makes the blocks' words differ.
    for (int b = 0; b < 3; ++b) s.frames.push_back(FrameFor(*EntradaDe(m, b), code, b, salt + b));
  } else {
    s.frames.push_back(FrameFor(*EntradaDe(m, version), code, 0, salt));
  }
  s.what = "code " + std::to_string(code) + " version " + std::to_string(version);
  return s;
}

void DecodeDirectly(const Stored& s, ImagemReceita& image, CabecalhoSlot& header) {
  ASSERT_TRUE(header.LeFio(s.header.data(), s.header.size()));
  for (std::size_t i = 0; i < s.frames.size(); ++i) {
    BlocoTransferencia block;
    std::copy(s.frames[i].begin(), s.frames[i].end(), block.bytes.begin());
    // The index serves as block number, so frames must be stored in block order.
    ASSERT_TRUE(
        DecodificaBloco(block, header, image, static_cast<int>(block.bytes.size()), static_cast<int>(i)))
        << s.what;
  }
}

std::vector<std::uint8_t> ImageBytes(const ImagemReceita& image) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&image);
  return {p, p + sizeof image};
}

}  // namespace devicetest
