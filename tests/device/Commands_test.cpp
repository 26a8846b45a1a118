/*
 * Runs ManipulaDadosVexo against an emulated device and checks what it returns, which bytes it
 * sent and which messages it showed. CommandsTest plugs the device in, connects and empties the
 * device's log, so that Sent starts with the test's own commands. A test then sets memory or a
 * fault on the device, calls vexo, and looks at the log, the memory and sink.messages. Writes need
 * a round trip before the device's memory is read, and a header read follows the name read that
 * picks its slot. The fixtures derived from CommandsTest add block transfers, retries, reply
 * lengths and listings.
 */
#include <QString>

#include <gtest/gtest.h>

#include "DeviceFixture.h"
#include "device/ManipulaDadosVexo.h"

namespace devicetest {
namespace {

using emulator::DeviceMemory;
using emulator::Firmware;

const char* const kFalha = "Não foi possível comunicar com a Nexilo.";

class CommandsTest : public DeviceFixture {
 protected:
  void Connect(const DeviceMemory& memory = DeviceMemory(), Replies replies = Replies::Blocks) {
    Plug(memory, replies);
    // A fatal failure here returns from this helper only, and the test body goes on.
    ASSERT_TRUE(vexo.Conecta());
    Device().clearLog();
  }
  // A round trip, so that the device has run every command sent before.
  void Settle() {
    // This read is itself a '*' command, so a count of those after Settle includes it.
    QString name;
    ASSERT_TRUE(vexo.LeNome(name));
  }
  // Exactly one message has to be there, so a test that goes through several cases must empty
  // sink.messages between them.
  bool ShowsFailureOnce() const {
    return sink.messages.size() == 1 && sink.messages[0].text == kFalha &&
           sink.messages[0].caption.isEmpty() && sink.messages[0].kind == platform::MessageKind::Error;
  }

  ManipulaDadosVexo vexo;
};

TEST_F(CommandsTest, ConnectReadsTheFirmwareAndTheSizesThatFollowFromIt) {
  struct Case {
    Firmware firmware;
    // Major and minor are compared together: 5.0 counts as 4.4 or later although its minor number
    // is 0. The longer slot names, 200 instead of 50, begin at the same point.
    bool from44;
    int slotName;
    bool extended;
  };
  // The extended data length needs a minor number of 6 or more, or a major
  // number above 4: 3.6 and 3.7 take it as 4.6 does, 5.0 to 5.5 too.
  const Case cases[] = {
      {{3, 1}, false, 50, false}, {{3, 5}, false, 50, false}, {{3, 6}, false, 50, true},
      {{3, 7}, false, 50, true},  {{4, 3}, false, 50, false}, {{4, 4}, true, 200, false},
      {{4, 5}, true, 200, false}, {{4, 6}, true, 200, true},  {{4, 9}, true, 200, true},
      {{5, 0}, true, 200, true},  {{5, 5}, true, 200, true},  {{5, 7}, true, 200, true},
      {{6, 0}, true, 200, true},
  };
  // Plugged once; each turn only swaps the memory, so Conecta must read the firmware afresh and
  // not keep what the last case gave.
  Plug();
  for (const Case& c : cases) {
    DeviceMemory memory(c.firmware);
    Device().setMemory(memory);
    ASSERT_TRUE(vexo.Conecta());
    EXPECT_EQ(vexo.VersaoMaior(), c.firmware.major);
    EXPECT_EQ(vexo.VersaoMenor(), c.firmware.minor);
    EXPECT_EQ(vexo.Firmware44(), c.from44);
    EXPECT_EQ(vexo.TamanhoNomeSlot(), c.slotName);
    EXPECT_EQ(vexo.AceitaComprimentoEstendido(), c.extended);
    EXPECT_EQ(vexo.GetComUSB()->DeviceId(), 1);
  }
  EXPECT_TRUE(Device().waitForConnections(1, 5000)) << "each connect closes the connection before";
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CommandsTest, ConnectWithoutADeviceLeavesTheReportToTheTransport) {
  clock.stepMs = 100;
  std::vector<QString> keys;
  vexo.GetComUSB()->OnErrorMsg = [&keys](QObject*, const QString& key, platform::MessageKind) {
    keys.push_back(key);
  };
  // Nothing was plugged in. Conecta reports through OnErrorMsg and shows nothing itself, while the
  // check after it does show the failure.
  EXPECT_FALSE(vexo.Conecta());
  EXPECT_EQ(keys, std::vector<QString>{"ERRO_DISPOSITIVO_USB"});
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_FALSE(vexo.VerificaComunicacao()) << "nothing answers on a transport that never opened";
  EXPECT_TRUE(ShowsFailureOnce());
}

TEST_F(CommandsTest, TheAliveCheckWantsAnyByte) {
  Connect();
  EXPECT_TRUE(vexo.VerificaComunicacao());
  // The check sends ',' alone, the same command byte as a header read, so both count in Sent(',').
  EXPECT_EQ(Sent(','), (std::vector<Bytes>{{','}}));
  EXPECT_TRUE(sink.messages.empty());
  Device().setFault({emulator::FaultKind::Silence, 0, 400, true});
  EXPECT_FALSE(vexo.VerificaComunicacao());
  EXPECT_TRUE(ShowsFailureOnce());
}

TEST_F(CommandsTest, DeviceNamesGoAndComeBackAsWindows1252) {
  const QString fifty = QString::fromUtf8("Câmara fria nº 3 – ação “€” ÀÉÎÕÜ çñ ß æ ÿ …‰Œœ");
  // Padding and then cutting gives 50 characters whatever the length of the text above.
  const QString longest = (fifty + QString(50, 'x')).left(50);
  struct Case {
    QString written;
    QString read;
  };
  // Each character of the first two texts takes one byte in Windows-1252. Ł and ź are not in it
  // and come back as '?'.
  const Case cases[] = {
      {QString::fromUtf8("Câmara fria nº 3 – ação"), QString::fromUtf8("Câmara fria nº 3 – ação")},
      {longest, longest},
      {QString::fromUtf8("Łódź"), QString::fromUtf8("?ód?")},
      {QString(), QString()},
  };
  Connect();
  for (const Case& c : cases) {
    Device().clearLog();
    ASSERT_TRUE(vexo.GravaNome(c.written, static_cast<int>(c.written.size())));
    // Preset so that an empty result can only come from the read.
    QString name = "unread";
    ASSERT_TRUE(vexo.LeNome(name));
    EXPECT_EQ(name, c.read);
    // One write and one read. The write is the command byte and 50 bytes for the name, however
    // short the text.
    ASSERT_EQ(Sent('*').size(), 2u);
    EXPECT_EQ(Sent('*')[0].size(), 51u) << "the name travels in 51 bytes";
  }
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CommandsTest, FiftyCharactersAreTheMostADeviceNameHolds) {
  Connect();
  const QString longest(50, QChar(0xE9));
  ASSERT_TRUE(vexo.GravaNome(longest, 50));
  Settle();
  const auto name = Device().memory().name;
  EXPECT_TRUE(std::all_of(name.begin(), name.begin() + 50, [](std::uint8_t b) { return b == 0xE9; }));
  EXPECT_EQ(name[50], 0);

  Device().clearLog();
  // The length is checked before anything is sent, and too long a name throws instead of returning
  // false. The log was emptied just before, so the single '*' found at the end is the read that
  // Settle makes.
  try {
    vexo.GravaNome(QString(51, 'a'), 51);
    FAIL() << "51 characters must be refused";
  } catch (const ErroDispositivo& e) {
    EXPECT_EQ(e.Texto(), QString::fromUtf8("Nome da Nexilo deve ter no máximo 50 caracteres."));
  }
  Settle();
  EXPECT_EQ(Sent('*').size(), 1u) << "nothing but the read was sent";
}

TEST_F(CommandsTest, AnErasedDeviceReadsAsEmptyNames) {
  Connect();
  QString name = "unread";
  ASSERT_TRUE(vexo.LeNome(name));
  EXPECT_EQ(name, "");
  name = "unread";
  ASSERT_TRUE(vexo.LeNomeReceita(8, name));
  EXPECT_EQ(name, "");
}

TEST_F(CommandsTest, SlotNamesAreCutToTheFirmwaresSize) {
  const QString tooLong = QString::fromUtf8("Receita ç ").repeated(25);  // 250 characters
  // Firmware 4.3 keeps 50 of the 250 characters, 4.4 and 5.0 keep 200. Both cuts fall just after a
  // space, which has to come back with the name. The write is '+', the slot and the full name
  // field, 52 or 202 bytes; the read is '+' and the slot.
  for (const Firmware firmware : {Firmware{4, 3}, Firmware{4, 4}, Firmware{5, 0}}) {
    Plug(DeviceMemory(firmware));
    ASSERT_TRUE(vexo.Conecta());
    Device().clearLog();
    const auto size = static_cast<std::size_t>(vexo.TamanhoNomeSlot());
    ASSERT_TRUE(vexo.GravaNomeReceita(tooLong, static_cast<int>(tooLong.size()), 3));
    QString name;
    ASSERT_TRUE(vexo.LeNomeReceita(3, name));
    EXPECT_EQ(name, tooLong.left(static_cast<qsizetype>(size)));
    ASSERT_EQ(Sent('+').size(), 2u);
    EXPECT_EQ(Sent('+')[0].size(), size + 2);
    EXPECT_EQ(Sent('+')[1], (Bytes{'+', 3}));
    // A loop that plugs in a new device each turn clears this variable before the next one; a test
    // that plugs once does without.
    unsetenv("ONDREL_EMULATOR");
  }
}

TEST_F(CommandsTest, AOneSlotDeviceAnswersOnlyForItsSlot) {
  Connect(DeviceMemory({3, 1}));
  ASSERT_TRUE(vexo.GravaNomeReceita("Balcão", 6, 0));
  QString name;
  ASSERT_TRUE(vexo.LeNomeReceita(0, name));
  EXPECT_EQ(name, QString::fromUtf8("Balcão"));
  EXPECT_TRUE(sink.messages.empty());
  // name still holds the text of slot 0 here, so the failed read has to empty it.
  EXPECT_FALSE(vexo.LeNomeReceita(1, name));
  EXPECT_EQ(name, "");
  EXPECT_TRUE(ShowsFailureOnce());
}

struct HeaderCase {
  Bytes stored;
  std::array<std::uint8_t, 10> header;
};

// Stored as on the wire, expected as ten bytes. Byte 3 at 120 means that no byte 4 was sent, so a
// zero is put in its place, while 255 keeps the 40 that follows. Ten 0xFF bytes, an erased header,
// are read as they are and count as a success, unlike a header that begins with 'X'.
const HeaderCase kHeaders[] = {
    {{',', 1, 36, 120, 5, 1, 60, 2, 0x83}, {',', 1, 36, 120, 0, 5, 1, 60, 2, 0x83}},
    {{',', 1, 113, 255, 40, 4, 1, 150, 3, 0x82}, {',', 1, 113, 255, 40, 4, 1, 150, 3, 0x82}},
    {Bytes(10, 0xFF), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
};

TEST_F(CommandsTest, HeadersOfEverySlotOfANineSlotDevice) {
  DeviceMemory memory({4, 4});
  for (int slot = 0; slot < DeviceMemory::kMaxSlots; ++slot)
    memory.recipeSlots[static_cast<std::size_t>(slot)] =
        MakeSlot(QString("Slot %1").arg(slot), kHeaders[slot % 3].stored);
  Connect(memory);
  // The headers repeat every three slots, so neighbours differ and a header taken from the slot
  // next door would show. LeCabecalho is given no slot and goes by the name read just before it.
  for (std::uint8_t slot = 0; slot < DeviceMemory::kMaxSlots; ++slot) {
    QString name;
    ASSERT_TRUE(vexo.LeNomeReceita(slot, name));
    EXPECT_EQ(name, QString("Slot %1").arg(slot));
    CabecalhoSlot header;
    ASSERT_TRUE(vexo.LeCabecalho(header));
    EXPECT_EQ(header.bytes, kHeaders[slot % 3].header) << "slot " << int(slot);
  }
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CommandsTest, TheHeaderOfAOneSlotDevice) {
  DeviceMemory memory({3, 1});
  memory.recipeSlots[0] = MakeSlot("Única", kHeaders[0].stored);
  Connect(memory);
  QString name;
  ASSERT_TRUE(vexo.LeNomeReceita(0, name));
  CabecalhoSlot header;
  ASSERT_TRUE(vexo.LeCabecalho(header));
  EXPECT_EQ(header.bytes, kHeaders[0].header);
  // The last byte is 0x83: the high bit marks numbered blocks and the low bits give 3.
  EXPECT_EQ(header.QuantidadeBlocos(), 3);
}

TEST_F(CommandsTest, AHeaderCutShortIsAFailureAndReadsAsZeros) {
  DeviceMemory memory;
  memory.recipeSlots[2] = MakeSlot("Cortada", kHeaders[1].stored);
  Connect(memory);
  QString name;
  ASSERT_TRUE(vexo.LeNomeReceita(2, name));
  // Set after the name read, so that only the header's reply is cut. The 7 put in byte 0 shows
  // that the failure clears the header rather than leaving it alone.
  Device().setFault({emulator::FaultKind::Short, 1, 400, true});
  CabecalhoSlot header;
  header[0] = 7;
  EXPECT_FALSE(vexo.LeCabecalho(header));
  EXPECT_EQ(header.bytes, (std::array<std::uint8_t, 10>{}));
  EXPECT_TRUE(ShowsFailureOnce());
}

struct Received {
  int index;
  Bytes block;
};

class BlocksTest : public CommandsTest {
 protected:
  // The blocks argument becomes the header's last byte and decides the requests: with the high bit
  // set, as many numbered 'L' blocks as the low bits say, otherwise one '<' block. The header read
  // here is the one that Receive passes on. The log is emptied last, so Sent starts with the
  // transfer.
  void Store(std::uint8_t blocks, const std::vector<Bytes>& frames, Replies replies = Replies::Blocks) {
    DeviceMemory memory;
    memory.recipeSlots[kSlot] = MakeSlot("Com dados", {',', 1, 36, 120, 5, 1, 60, 2, blocks}, frames);
    Connect(memory, replies);
    QString name;
    ASSERT_TRUE(vexo.LeNomeReceita(kSlot, name));
    ASSERT_TRUE(vexo.LeCabecalho(header));
    Device().clearLog();
  }
  // Keeps each block as far as it declares itself.
  bool Receive(bool accept = true) {
    return vexo.RecebeBlocos(
        header, kSlot, [this, accept](const BlocoTransferencia& b, int index, int bytes) {
          // Byte 1 is the number of two-byte words after the first two bytes: 8 words make 2 + 16
          // = 18 bytes. What lies beyond is the padding of a 512-byte reply and is dropped, so one
          // expected frame serves both reply lengths. The minimum keeps the copy within the bytes
          // that came.
          const auto declared = std::min<std::size_t>(2u + 2u * b[1], static_cast<std::size_t>(bytes));
          received.push_back({index, Bytes(b.bytes.begin(), b.bytes.begin() + static_cast<long>(declared))});
          return accept;
        });
  }
  static constexpr std::uint8_t kSlot = 4;
  CabecalhoSlot header;
  std::vector<Received> received;
};

TEST_F(BlocksTest, SeveralBlocksAreRequestedByIndex) {
  // The third frame has no words and still counts as a block.
  const std::vector<Bytes> frames = {Frame('L', {1, 2, 3}), Frame('L', {0xABCD}), Frame('L', {})};
  Store(0x83, frames);
  ASSERT_TRUE(Receive());
  ASSERT_EQ(received.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(received[static_cast<std::size_t>(i)].index, i);
    EXPECT_EQ(received[static_cast<std::size_t>(i)].block, frames[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(Sent('L'), (std::vector<Bytes>{{'L', 0, kSlot}, {'L', 1, kSlot}, {'L', 2, kSlot}}));
  EXPECT_TRUE(sink.messages.empty());
}

// The low bits of 0x03 would say 3, but without the high bit there is one block, asked for by slot
// alone with no index.
TEST_F(BlocksTest, OneBlockIsRequestedAsTheOnlyOne) {
  const Bytes frame = Frame('<', std::vector<std::uint16_t>(60, 0x1234));
  Store(0x03, {frame});
  ASSERT_TRUE(Receive());
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].block, frame);
  EXPECT_EQ(Sent('<'), (std::vector<Bytes>{{'<', kSlot}}));
  EXPECT_TRUE(Sent('L').empty());
}

// Runs the whole table of faults once for each kind of reply, through the parameter passed to
// Store.
class RetryTest : public BlocksTest, public ::testing::WithParamInterface<DeviceFixture::Replies> {};

TEST_P(RetryTest, ABlockThatFailsToComeIsAskedForAgain) {
  struct Case {
    emulator::Fault fault;
    std::size_t requests;  // 0: two or three, as the rest of the broken reply falls
    const char* what;
  };
  // The first two faults spoil one reply, so one request that failed and one that served make 2.
  // Damaged packets are passed over and the good reply still comes, so 1 is enough.
  const Case cases[] = {
      {{emulator::FaultKind::Silence}, 2, "silence"},
      {{emulator::FaultKind::Short, 2}, 2, "short"},
      {{emulator::FaultKind::Junk, 1}, 1, "damaged packets, which add nothing"},
      {{emulator::FaultKind::Gap, 1}, 0, "a gap longer than the quiet time"},
  };
  const Bytes frame = Frame('<', {10, 20, 30, 40, 50, 60, 70, 80});
  for (const Case& c : cases) {
    // The fixture lasts for the whole table, and Store empties only the device's log, so the last
    // case's results are cleared by hand.
    received.clear();
    sink.messages.clear();
    Store(0x01, {frame}, GetParam());
    Device().setFault(c.fault);
    ASSERT_TRUE(Receive()) << c.what;
    ASSERT_EQ(received.size(), 1u) << c.what;
    EXPECT_EQ(received[0].block, frame) << c.what;
    if (c.requests)
      EXPECT_EQ(Sent('<').size(), c.requests) << c.what;
    else
      EXPECT_GE(Sent('<').size(), 2u) << c.what;
    // A retry that ends well shows the user nothing.
    EXPECT_TRUE(sink.messages.empty()) << c.what;
    unsetenv("ONDREL_EMULATOR");
  }
}

INSTANTIATE_TEST_SUITE_P(EitherReplies, RetryTest, ::testing::ValuesIn(kBothReplies), ReplyName);

TEST_F(BlocksTest, ABlockThatIsNotTheOneAskedForFailsTheTransfer) {
  struct Case {
    std::uint8_t blocks;
    Bytes frame;
    Replies replies;
    const char* what;
  };
  // Each reply arrives but is refused. The last frame declares 3 words, so 2 + 6 = 8 bytes, and
  // brings 6. A wrong block is asked for again like a missing one, three times in all, before the
  // transfer fails.
  const Case cases[] = {
      {0x01, Frame('L', {1, 2}), Replies::Blocks, "a numbered block where the only one was asked for"},
      {0x82, Frame('<', {1, 2}), Replies::Blocks, "the only block where numbered ones were asked for"},
      // In a 512-byte reply the device's erased memory would stand for the missing word.
      {0x01, {'<', 3, 0, 1, 0, 2}, Replies::Natural, "fewer words than it declares"},
  };
  for (const Case& c : cases) {
    received.clear();
    sink.messages.clear();
    // The frame is stored twice because 0x82 promises two blocks.
    Store(c.blocks, {c.frame, c.frame}, c.replies);
    EXPECT_FALSE(Receive()) << c.what;
    EXPECT_TRUE(received.empty()) << c.what;
    EXPECT_EQ(Sent(c.blocks == 1 ? '<' : 'L').size(), 3u) << c.what;
    EXPECT_TRUE(ShowsFailureOnce()) << c.what;
    unsetenv("ONDREL_EMULATOR");
  }
}

TEST_F(BlocksTest, ThreeFailedRequestsEndTheTransfer) {
  Store(0x82, {Frame('L', {1}), Frame('L', {2})});
  // The fault is tied to 'L', so other commands are still answered. The three requests are all for
  // the first block: once it has failed, the second is not asked for.
  Device().setFault({emulator::FaultKind::Silence, 0, 400, true, "L"});
  EXPECT_FALSE(Receive());
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(Sent('L').size(), 3u);
  EXPECT_TRUE(ShowsFailureOnce());
}

TEST_F(BlocksTest, AMissingBlockEndsTheTransferAfterTheOnesBefore) {
  // The header promises 3 blocks and the slot holds 2. RecebeBlocos hands blocks over as they
  // come, so a false result can follow blocks already delivered, and a caller cannot take it to
  // mean that nothing came.
  Store(0x83, {Frame('L', {1}), Frame('L', {2})});
  EXPECT_FALSE(Receive());
  EXPECT_EQ(received.size(), 2u) << "blocks decoded before stay decoded";
  EXPECT_TRUE(ShowsFailureOnce());
}

TEST_F(BlocksTest, TheDecodersRefusalEndsTheTransferQuietly) {
  Store(0x83, {Frame('L', {1}), Frame('L', {2}), Frame('L', {3})});
  // A false from the callback stops the transfer at once, with no second try and no message. The
  // callback had already kept the block it refused, hence the count of 1.
  EXPECT_FALSE(Receive(false));
  EXPECT_EQ(received.size(), 1u);
  EXPECT_EQ(Sent('L').size(), 1u);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CommandsTest, ErasingASlotLeavesTheOthers) {
  DeviceMemory memory;
  for (std::size_t slot = 0; slot < 3; ++slot)
    memory.recipeSlots[slot] = MakeSlot(QString("R%1").arg(slot), kHeaders[0].stored, {Frame('L', {1})});
  Connect(memory);
  ASSERT_TRUE(vexo.ApagaSlot(1));
  Settle();
  // 0x7D is the code of '}'. The slot follows it, and zeros fill the command up to 8 bytes.
  EXPECT_EQ(Sent('}'), (std::vector<Bytes>{{0x7D, 1, 0, 0, 0, 0, 0, 0}}));
  const DeviceMemory after = Device().memory();
  EXPECT_EQ(after.recipeSlots[1].header, Bytes(10, 0xFF));
  EXPECT_TRUE(after.recipeSlots[1].frames.empty());
  for (std::uint8_t slot : {0, 2}) {
    QString name;
    ASSERT_TRUE(vexo.LeNomeReceita(slot, name));
    EXPECT_EQ(name, QString("R%1").arg(slot));
  }
  QString name = "unread";
  ASSERT_TRUE(vexo.LeNomeReceita(1, name));
  EXPECT_EQ(name, "");
}

TEST_F(CommandsTest, ErasingTheMemoryErasesNameAndSlots) {
  DeviceMemory memory;
  // The first and the last slot, so that the erase has to reach both ends.
  memory.recipeSlots[0] = MakeSlot("R0", kHeaders[0].stored);
  memory.recipeSlots[8] = MakeSlot("R8", kHeaders[1].stored);
  Connect(memory);
  ASSERT_TRUE(vexo.GravaNome("Nexilo da loja", 14));
  ASSERT_TRUE(vexo.ApagaMemoria());
  QString name = "unread";
  ASSERT_TRUE(vexo.LeNome(name));
  EXPECT_EQ(name, "");
  // 0x8E stands where ApagaSlot sends the slot number.
  EXPECT_EQ(Sent('}'), (std::vector<Bytes>{{0x7D, 0x8E, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(Device().memory(), DeviceMemory()) << "the whole memory is erased";
}

TEST_F(CommandsTest, CommandsOnAnUnpluggedDeviceFail) {
  Connect();
  Device().unplug();
  QString name;
  // Each of the five calls fails and reports for itself, since no AvisoUnico is open to join their
  // messages.
  EXPECT_FALSE(vexo.GravaNome("x", 1));
  EXPECT_FALSE(vexo.GravaNomeReceita("x", 1, 0));
  EXPECT_FALSE(vexo.ApagaSlot(0));
  EXPECT_FALSE(vexo.ApagaMemoria());
  EXPECT_FALSE(vexo.LeNome(name));
  EXPECT_EQ(sink.messages.size(), 5u);
  for (const auto& m : sink.messages) EXPECT_EQ(m.text, kFalha);
}

}  // namespace
}  // namespace devicetest

namespace devicetest {
namespace {

class RepliesTest : public CommandsTest {};

// Whether the device pads its replies to 512 bytes or not, every command
// takes what it needs, and nothing of one reply runs into the next.
TEST_F(RepliesTest, EitherReplyLengthServesEveryCommand) {
  for (const Replies replies : kBothReplies) {
    DeviceMemory memory({4, 4});
    // Copies six characters without the literal's closing zero, which the next line sets.
    std::copy_n("Loja 3", 6, memory.name.begin());
    memory.name[6] = 0;
    memory.recipeSlots[2] = MakeSlot("Balcão", kHeaders[1].stored);
    Connect(memory, replies);
    // The second round starts right after a header reply, so bytes left over from it would spoil
    // the next read.
    for (int round = 0; round < 2; ++round) {
      EXPECT_TRUE(vexo.VerificaComunicacao()) << Describe(replies);
      QString name;
      ASSERT_TRUE(vexo.LeNome(name)) << Describe(replies);
      EXPECT_EQ(name, "Loja 3");
      ASSERT_TRUE(vexo.LeNomeReceita(2, name));
      EXPECT_EQ(name, QString::fromUtf8("Balcão"));
      CabecalhoSlot header;
      ASSERT_TRUE(vexo.LeCabecalho(header)) << Describe(replies);
      EXPECT_EQ(header.bytes, kHeaders[1].header);
    }
    EXPECT_TRUE(sink.messages.empty()) << Describe(replies);
    unsetenv("ONDREL_EMULATOR");
  }
}

TEST_F(RepliesTest, AHeaderWithoutItsMarkerIsAFailedRead) {
  DeviceMemory memory;
  // The name is good and only the header's first byte is wrong, 'X' in place of ','. A reply of
  // full length is therefore not enough for LeCabecalho, which fails and leaves zeros.
  memory.recipeSlots[1] = MakeSlot("Sem marca", {'X', 1, 48, 172, 2, 0, 16, 0, 0});
  Connect(memory);
  QString name;
  ASSERT_TRUE(vexo.LeNomeReceita(1, name));
  CabecalhoSlot header;
  EXPECT_FALSE(vexo.LeCabecalho(header));
  EXPECT_EQ(header.bytes, (std::array<std::uint8_t, 10>{}));
  EXPECT_TRUE(ShowsFailureOnce());
}

TEST_F(RepliesTest, DeviceTextsAreCutAndCountedAsWindows1252Bytes) {
  Connect();
  // 49 characters and one beyond the code page, which takes two UTF-16 units: 50 bytes.
  const QString fifty = QString(49, QChar(0xE7)) + QString::fromUtf8("😀");
  // The limit goes by bytes: these 51 units are accepted as 50 bytes, while one more letter makes
  // 51 bytes and throws.
  ASSERT_EQ(fifty.size(), 51);
  ASSERT_TRUE(vexo.GravaNome(fifty, static_cast<int>(fifty.size())));
  Settle();
  const auto stored = Device().memory().name;
  EXPECT_EQ(stored[48], 0xE7);
  EXPECT_EQ(stored[49], '?');
  EXPECT_EQ(stored[50], 0);
  EXPECT_THROW(vexo.GravaNome(fifty + "a", static_cast<int>(fifty.size()) + 1), ErroDispositivo);

  const QString slotName = QString::fromUtf8("😀").repeated(60);  // 120 units, 60 bytes
  ASSERT_TRUE(vexo.GravaNomeReceita(slotName, static_cast<int>(slotName.size()), 0));
  Settle();
  const auto memory = Device().memory();
  const auto& slot = memory.recipeSlots[0].name;
  EXPECT_EQ(std::count(slot.begin(), slot.end(), '?'), 60) << "no character is split";
  ASSERT_TRUE(vexo.GravaNomeReceita("abc", 2, 0));
  QString read;
  ASSERT_TRUE(vexo.LeNomeReceita(0, read));
  EXPECT_EQ(read, "ab") << "the length given is a count of the text's characters";
}

TEST_F(RepliesTest, AListingShowsOneMessageHoweverManyReadsFail) {
  DeviceMemory memory({4, 4});
  // Slots 0, 2, 4, 6 and 8 get names, which gives the five header reads counted below. A slot
  // without a name still counts as read, with zeros for its header.
  for (int slot = 0; slot < DeviceMemory::kMaxSlots; slot += 2)
    memory.recipeSlots[static_cast<std::size_t>(slot)] =
        MakeSlot(QString("Slot %1").arg(slot), kHeaders[0].stored);
  Connect(memory);
  EXPECT_EQ(vexo.QuantidadeSlots(), 9);
  std::vector<ManipulaDadosVexo::SlotLido> lidos;
  ASSERT_TRUE(vexo.ListaSlots(vexo.QuantidadeSlots(), lidos));
  ASSERT_EQ(lidos.size(), 9u);
  for (std::size_t i = 0; i < lidos.size(); ++i) {
    EXPECT_TRUE(lidos[i].lido);
    EXPECT_EQ(lidos[i].nome, i % 2 ? QString() : QString("Slot %1").arg(i));
    EXPECT_EQ(lidos[i].cabecalho.bytes, (i % 2 ? std::array<std::uint8_t, 10>{} : kHeaders[0].header))
        << "a slot without a name has its header left unread";
  }
  EXPECT_EQ(Sent(',').size(), 5u);
  EXPECT_TRUE(sink.messages.empty());

  // The fault spoils the replies throughout the listing, so no slot counts as read, yet ListaSlots
  // reports once for all its reads.
  Device().setFault({emulator::FaultKind::Short, 1, 400, true});
  EXPECT_FALSE(vexo.ListaSlots(4, lidos));
  EXPECT_TRUE(std::none_of(lidos.begin(), lidos.end(), [](const auto& s) { return s.lido; }));
  EXPECT_TRUE(ShowsFailureOnce()) << "one message for the listing";

  Device().setFault({});
  sink.messages.clear();
  QString name;
  // A good read first shows that the device answers again, so the failure after it is a new one
  // and not a remainder of the listing's.
  EXPECT_TRUE(vexo.LeNomeReceita(0, name));
  Device().setFault({emulator::FaultKind::Silence, 0, 400, true});
  EXPECT_FALSE(vexo.LeNome(name));
  EXPECT_TRUE(ShowsFailureOnce()) << "outside a listing each failure shows its message";
}

// The name replies give the name from byte 1 (device) and byte 2 (slot);
// whatever a device puts ahead of it, the listing reads the same.
class LeadTest : public CommandsTest, public ::testing::WithParamInterface<std::optional<std::uint8_t>> {};

TEST_P(LeadTest, TheListingReadsTheNamesWhateverLeadsThem) {
  leadByte = GetParam();
  DeviceMemory memory({4, 4});
  // Seven characters here, so that the closing zero is copied too.
  std::copy_n("Loja 3", 7, memory.name.begin());
  memory.recipeSlots[0] = MakeSlot("Balcão", kHeaders[0].stored);
  memory.recipeSlots[4] = MakeSlot("Estendida", kHeaders[1].stored);
  memory.recipeSlots[8] = MakeSlot("Sem marca", {'X', 1, 48, 172, 2, 0, 16, 0, 0});
  Connect(memory);
  QString name;
  ASSERT_TRUE(vexo.LeNome(name));
  EXPECT_EQ(name, "Loja 3");
  std::vector<ManipulaDadosVexo::SlotLido> lidos;
  // A failure in one slot does not discard the rest: slots 0 to 7 count as read, and slot 8 keeps
  // its name but has lido false and a zeroed header.
  EXPECT_FALSE(vexo.ListaSlots(9, lidos)) << "the header without its marker is still refused";
  ASSERT_EQ(lidos.size(), 9u);
  std::array<QString, 9> nomes;
  nomes[0] = QString::fromUtf8("Balcão");
  nomes[4] = "Estendida";
  nomes[8] = "Sem marca";
  std::array<std::array<std::uint8_t, 10>, 9> cabecalhos{};
  cabecalhos[0] = kHeaders[0].header;
  cabecalhos[4] = kHeaders[1].header;
  for (std::size_t i = 0; i < lidos.size(); ++i) {
    EXPECT_EQ(lidos[i].nome, nomes[i]) << i;
    EXPECT_EQ(lidos[i].lido, i != 8) << i;
    EXPECT_EQ(lidos[i].cabecalho.bytes, cabecalhos[i]) << i;
  }
  EXPECT_TRUE(ShowsFailureOnce());

  sink.messages.clear();
  ASSERT_TRUE(vexo.ApagaMemoria());
  ASSERT_TRUE(vexo.LeNome(name));
  EXPECT_EQ(name, "") << "erased memory behind any lead";
  // Slot 8 no longer makes the listing fail: once erased it has no name, so its header is not
  // read.
  ASSERT_TRUE(vexo.ListaSlots(9, lidos));
  for (const auto& s : lidos) EXPECT_EQ(s.nome, "");
  EXPECT_TRUE(sink.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(EitherLead, LeadTest, ::testing::ValuesIn(kLeadBytes), LeadName);

// The device's name goes unanswered; the probe after each try, a slot's
// name, is answered.
TEST_F(RepliesTest, OneMessageWaitsForTheOutermostScope) {
  Connect();
  Device().setFault({emulator::FaultKind::Silence, 0, 400, true, "*"});
  QString name;
  {
    // The inner scope ends with a failure behind it and still shows nothing, because the outer one
    // is open. The second failure adds no message of its own either; a single one comes when the
    // outer scope closes.
    ManipulaDadosVexo::AvisoUnico outer(vexo);
    {
      ManipulaDadosVexo::AvisoUnico inner(vexo);
      EXPECT_FALSE(vexo.LeNome(name));
    }
    EXPECT_TRUE(sink.messages.empty());
    // Emptied so that Asked counts the tries of one read.
    Device().clearLog();
    EXPECT_FALSE(vexo.LeNome(name));
    EXPECT_EQ(Asked({'*'}), std::size_t{ManipulaDadosVexo::kTentativas})
        << "one message is no rule to stop asking: that is the listing's own";
  }
  EXPECT_TRUE(ShowsFailureOnce());
  sink.messages.clear();
  { ManipulaDadosVexo::AvisoUnico quiet(vexo); }
  EXPECT_TRUE(sink.messages.empty()) << "no failure, no message";
}

TEST_F(RepliesTest, AOneSlotDeviceListsOneSlot) {
  // Firmware 3.1 gives one slot, where 4.4 gives 9 in the listing test.
  Connect(DeviceMemory({3, 1}));
  EXPECT_EQ(vexo.QuantidadeSlots(), 1);
}

// A one-slot device has two probes, its slot's name and its own. Silent for
// more reads than that, each read failing, it answers again: the oldest
// reply still owed is taken as lost, and its probe puts the device back in
// step. The device's name reads again.
TEST_F(RepliesTest, ADeviceSilentForLongerThanItsProbesIsReadAgainOnceItAnswers) {
  DeviceMemory memory({3, 1});
  std::copy_n("Loja", 5, memory.name.begin());
  Connect(memory);
  QString name;
  // A good read first, so that the device is in step before it falls silent.
  ASSERT_TRUE(vexo.LeNome(name));
  // No command is named here, so the probes go unanswered as well. Three reads then fail, one more
  // than there are probes.
  Device().setFault({emulator::FaultKind::Silence, 0, 0, true});
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(vexo.LeNome(name)) << i;
  Device().setFault({});
  // The failed reads left their messages behind; without this the last check would see them and
  // not the recovery alone.
  sink.messages.clear();
  EXPECT_TRUE(vexo.LeNome(name));
  EXPECT_EQ(name, "Loja");
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace devicetest
