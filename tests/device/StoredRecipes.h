#pragma once
// Recipes as the device keeps them, built from the layouts: a header and
// hand-built frames whose words differ from each other, and what decoding
// them gives without the device.
#include <cstdint>
#include <string>
#include <vector>

#include "DeviceFixture.h"
#include "catalogue/ImagemReceita.h"
#include "device/CabecalhoSlot.h"

namespace devicetest {

// One recipe as the device keeps it: its header and its frames.
struct Stored {
  Bytes header;
  std::vector<Bytes> frames;
  std::string what;
};

// A recipe of the model at the version (block 0 to 2 for code 67); the
// extended length for the models that need it; `salt` varies its words.
Stored RecipeFor(int code, int version, std::uint8_t decimals, int salt);
// What decoding the stored frames gives, without the device, each in a
// whole reply of the device.
void DecodeDirectly(const Stored& s, ImagemReceita& image, CabecalhoSlot& header);
std::vector<std::uint8_t> ImageBytes(const ImagemReceita& image);

}  // namespace devicetest
