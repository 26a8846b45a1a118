/*
 * Hands raw messages to DeviceCommands and checks the reply, the changed flag and the memory
 * behind it. The first byte chooses the command: '*' the device name, '+' a slot's name, ',' a
 * header, '<' and 'L' data blocks, '}' an erase. Apart from the erase, a bare request reads, while
 * a message that carries content writes and gets no reply. Headers and blocks are written to the
 * slot that '+' named last, so the order of the messages matters.
 */
#include <gtest/gtest.h>

#include "emulator/DeviceCommands.h"

namespace emulator {
namespace {

Bytes filled(std::size_t n, std::uint8_t value) {
  return Bytes(n, value);
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

struct Device {
  explicit Device(Firmware f = {}) : memory(f), commands(memory) {}
  DeviceCommands::Outcome run(const Bytes& m) { return commands.handle(m); }
  // Declared ahead of commands because members are initialised in this order and commands is built
  // on the memory. Tests look into it directly to see what a message changed.
  DeviceMemory memory;
  DeviceCommands commands;
};

TEST(DeviceCommands, ErasedNameReadsAsFFBehindTheCommand) {
  Device d;
  const auto o = d.run({'*'});
  EXPECT_EQ(o.reply, concat({{'*'}, filled(51, 0xFF)}));
  EXPECT_FALSE(o.changed);
}

TEST(DeviceCommands, NameWrittenIsReadBackWithZerosBehind) {
  Device d;
  // A name message has 51 bytes, here 5 + 46, and the reply has 52. The extra byte reads as zero,
  // hence 47 zeros below.
  const Bytes write = concat({{'*', 'F', 'r', 'i', 'o'}, filled(46, 0)});
  EXPECT_TRUE(d.run(write).changed);
  EXPECT_TRUE(d.run(write).reply.empty());
  EXPECT_EQ(d.run({'*'}).reply, concat({{'*', 'F', 'r', 'i', 'o'}, filled(47, 0)}));
}

TEST(DeviceCommands, SlotCountAndNameSizeFollowTheFirmware) {
  const struct {
    Firmware firmware;
    // Two limits move separately: 3.2 already has 9 slots, but names grow from 50 to 200 bytes at
    // 4.4.
    int slotCount, nameSize;
  } cases[] = {{{3, 1}, 1, 50}, {{4, 3}, 9, 50}, {{4, 4}, 9, 200}, {{5, 0}, 9, 200}, {{3, 2}, 9, 50}};
  for (const auto& c : cases) {
    Device d(c.firmware);
    SCOPED_TRACE(std::to_string(c.firmware.major) + "." + std::to_string(c.firmware.minor));
    EXPECT_EQ(d.memory.slotCount(), c.slotCount);
    EXPECT_EQ(d.run({'+', 0}).reply, concat({{'+', 0}, filled(static_cast<std::size_t>(c.nameSize), 0xFF)}));
    // Slots count from 0, so with 9 slots number 9 gets no reply and number 8 is the last that
    // does.
    EXPECT_TRUE(d.run({'+', static_cast<std::uint8_t>(c.slotCount)}).reply.empty())
        << "no slot behind the last";
    EXPECT_FALSE(d.run({'+', static_cast<std::uint8_t>(c.slotCount - 1)}).reply.empty());
  }
}

TEST(DeviceCommands, SlotNameIsCutToTheNameSize) {
  Device d(Firmware{4, 3});
  Bytes write = {'+', 2};
  // Sixty letters for a slot name of 50 bytes: the reply is 2 + 50 = 52 bytes, and the last ten
  // letters are dropped.
  for (int i = 0; i < 60; ++i) write.push_back(static_cast<std::uint8_t>('a' + i % 26));
  EXPECT_TRUE(d.run(write).changed);
  const Bytes reply = d.run({'+', 2}).reply;
  ASSERT_EQ(reply.size(), 52u);
  EXPECT_EQ(Bytes(reply.begin() + 2, reply.end()), Bytes(write.begin() + 2, write.begin() + 52));
  EXPECT_EQ(d.commands.currentSlot(), 2);
}

TEST(DeviceCommands, HeaderAndFramesGoToTheSlotNamedLast) {
  Device d;
  // Reading a slot's name is enough to select the slot for the header and blocks that follow.
  d.run({'+', 4});
  const Bytes header = {',', 1, 118, 255, 20, 3, 0, 40, 0, 0x82};
  d.run(header);
  const Bytes first = {'L', 2, 0x12, 0x34, 0xFF, 0xFE};
  const Bytes second = {'L', 1, 0x00, 0x07};
  d.run(first);
  d.run(second);
  EXPECT_EQ(d.run({','}).reply, header);
  // In a read with 'L' the second byte is the block's place in order of arrival, from 0. In the
  // written blocks that byte is part of the content: the block starting 'L', 2 is read back as
  // number 0.
  EXPECT_EQ(d.run({'L', 0, 4}).reply, first);
  EXPECT_EQ(d.run({'L', 1, 4}).reply, second);
  EXPECT_TRUE(d.run({'L', 2, 4}).reply.empty()) << "a block never written has no reply";
  d.run({'+', 0});
  EXPECT_EQ(d.run({','}).reply, filled(10, 0xFF)) << "another slot keeps its erased header";
}

// The device keeps what it was sent; a header longer than its wire form
// comes back as long, so that a sender that writes too much is seen.
TEST(DeviceCommands, AHeaderIsKeptAsLongAsItWasWritten) {
  Device d;
  d.run({'+', 2});
  const Bytes tooLong = {',', 1, 54, 69, 0, 1, 0, 24, 0, 0, 7};
  EXPECT_TRUE(d.run(tooLong).changed);
  EXPECT_EQ(d.memory.recipeSlots[2].header, tooLong);
  EXPECT_EQ(d.run({','}).reply, tooLong);
}

// Only the name replies repeat the command ahead of their text; with a lead
// byte they carry it there instead. Headers and blocks are what was written.
TEST(DeviceCommands, ALeadByteTakesThePlaceOfTheRepeatedCommand) {
  DeviceMemory memory;
  DeviceCommands commands(memory, 0x00);
  Bytes name = {'*', 'N'};
  name.resize(51, 0);
  commands.handle(name);
  commands.handle({'+', 3, 'R'});
  const Bytes header = {',', 1, 54, 69, 1, 0, 24, 0, 0};
  commands.handle(header);
  const Bytes frame = {'<', 1, 0, 9};
  commands.handle(frame);

  EXPECT_EQ(commands.handle({'*'}).reply, concat({{0x00, 'N'}, filled(50, 0)}));
  // Both bytes ahead of the name become 0x00, so slot number 3 is not repeated either. 'R' and 199
  // zeros fill the 200 bytes of the name.
  EXPECT_EQ(commands.handle({'+', 3}).reply, concat({{0x00, 0x00, 'R'}, filled(199, 0)}));
  EXPECT_EQ(commands.handle({','}).reply, header);
  // Unlike 'L', a read with '<' gives the slot number in its second byte, here 3, and not a block
  // number.
  EXPECT_EQ(commands.handle({'<', 3}).reply, frame);
}

TEST(DeviceCommands, SingleBlockAndOddFramesAreKeptAsWritten) {
  Device d;
  d.run({'+', 1});
  d.run({',', 1, 53, 115, 4, 1, 13, 0, 0});  // a 9-byte header
  const Bytes single = {'<', 2, 0, 1, 0xFF, 0xFF};
  d.run(single);
  EXPECT_EQ(d.run({'<', 1}).reply, single);
  // A second header for the same slot discards the block written before, so the next block becomes
  // number 0 again.
  d.run({',', 1, 67, 10, 1, 0, 10, 0, 0x83});
  const Bytes odd = {'L', 0, 2, 0, 5, 0, 6};  // block number, count and words at odd positions
  d.run(odd);
  EXPECT_EQ(d.run({'L', 0, 1}).reply, odd);
  EXPECT_TRUE(d.run({'<', 1}).reply != single) << "a new header starts the slot's data anew";
}

TEST(DeviceCommands, EraseOneSlotOrEverything) {
  Device d;
  Bytes name = {'*', 'N'};
  name.resize(51, 0);
  d.run(name);
  for (std::uint8_t s : {0, 1}) {
    d.run({'+', s, 'x'});
    d.run({',', 1, 54, 69, 1, 0, 24, 0, 0});
  }
  // Erases slot 1 alone; slot 0 and the device name must survive.
  EXPECT_TRUE(d.run({'}', 1, 0, 0, 0, 0, 0, 0}).changed);
  EXPECT_EQ(d.memory.recipeSlots[1].name[0], 0xFF);
  EXPECT_EQ(d.memory.recipeSlots[0].name[0], 'x');
  EXPECT_EQ(d.memory.name[0], 'N');
  EXPECT_TRUE(d.run({'}', 0x8E, 0, 0, 0, 0, 0, 0}).changed);
  // Equality with a fresh memory covers the device name and both slots at once.
  EXPECT_EQ(d.memory, DeviceMemory());
}

TEST(DeviceCommands, UnknownAndEmptyMessagesChangeNothing) {
  Device d;
  // No content, an unknown command, an erase without its slot, an erase cut short after two bytes,
  // and a slot name without its slot.
  for (const Bytes& m : {Bytes{}, Bytes{'?'}, Bytes{'}'}, Bytes{'}', 9}, Bytes{'+'}}) {
    const auto o = d.run(m);
    EXPECT_TRUE(o.reply.empty());
    EXPECT_FALSE(o.changed);
  }
  EXPECT_EQ(d.memory, DeviceMemory());
}

}  // namespace
}  // namespace emulator
