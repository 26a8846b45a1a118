/*
 * Checks that a DeviceMemory written to a text file loads back equal, and that load returns
 * nothing for a file it cannot accept.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "emulator/DeviceMemory.h"
#include "tests/support/TempDir.h"

namespace emulator {
namespace {

TEST(DeviceMemory, SavedMemoryLoadsTheSame) {
  TempDir dir;
  DeviceMemory m(Firmware{3, 1});
  m.secondParam = 0x1234;
  m.lastParam = 7;
  m.name.fill(0);
  m.name[0] = 'Z';
  m.recipeSlots[0].name.fill(0);
  m.recipeSlots[0].header = {',', 1, 53, 115, 4, 1, 13, 0, 0};
  // The empty block must come back too, or the later blocks would move up a place.
  m.recipeSlots[0].frames = {{'<', 1, 0, 5}, {}};
  // Firmware 3.1 offers one slot, yet the ninth is saved as well.
  m.recipeSlots[8].frames = {{'L', 0, 1, 0, 9}};
  const std::string file = dir.file("memory.txt").toStdString();
  ASSERT_TRUE(m.save(file));
  const auto loaded = DeviceMemory::load(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, m);
  EXPECT_EQ(loaded->slotCount(), 1);
}

// After the first two cases the opening line is right and a single later line is wrong: 0g is not
// hexadecimal, 00ff is too short for a name, and slots end at 8.
TEST(DeviceMemory, FilesThatAreNoMemoryAreRefused) {
  TempDir dir;
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"empty", ""},
      {"other", "something else\n"},
      {"bad hex", "nexilo-emulator-memory 1\nname 0g\n"},
      {"short name", "nexilo-emulator-memory 1\nname 00ff\n"},
      {"slot out of range", "nexilo-emulator-memory 1\nslot 9 header 00\n"},
      {"unknown key", "nexilo-emulator-memory 1\ncolour blue\n"},
  };
  for (const auto& c : cases) {
    const std::string file = dir.file(c.name).toStdString();
    std::ofstream(file) << c.text;
    EXPECT_FALSE(DeviceMemory::load(file)) << c.name;
  }
  EXPECT_FALSE(DeviceMemory::load(dir.file("missing").toStdString()));
}

}  // namespace
}  // namespace emulator
