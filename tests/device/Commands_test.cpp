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
  void Connect(const DeviceMemory& memory = DeviceMemory()) {
    Plug(memory);
    ASSERT_TRUE(vexo.Conecta());
    Device().clearLog();
  }
  // A round trip, so that the device has run every command sent before.
  void Settle() {
    QString name;
    ASSERT_TRUE(vexo.LeNome(name));
  }
  bool ShowsFailureOnce() const {
    return sink.messages.size() == 1 && sink.messages[0].text == kFalha &&
           sink.messages[0].caption.isEmpty() && sink.messages[0].kind == platform::MessageKind::Error;
  }

  ManipulaDadosVexo vexo;
};

TEST_F(CommandsTest, ConnectReadsTheFirmwareAndTheSizesThatFollowFromIt) {
  struct Case {
    Firmware firmware;
    bool from44;
    int slotName;
    bool extended;
  };
  const Case cases[] = {
      {{3, 1}, false, 50, false}, {{4, 3}, false, 50, false}, {{4, 4}, true, 200, false},
      {{4, 6}, true, 200, true},  {{5, 0}, true, 200, false},
  };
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
  EXPECT_FALSE(vexo.Conecta());
  EXPECT_EQ(keys, std::vector<QString>{"ERRO_DISPOSITIVO_USB"});
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_FALSE(vexo.VerificaComunicacao()) << "nothing answers on a transport that never opened";
  EXPECT_TRUE(ShowsFailureOnce());
}

TEST_F(CommandsTest, TheAliveCheckWantsAnyByte) {
  Connect();
  EXPECT_TRUE(vexo.VerificaComunicacao());
  EXPECT_EQ(Sent(','), (std::vector<Bytes>{{','}}));
  EXPECT_TRUE(sink.messages.empty());
  Device().setFault({emulator::FaultKind::Silence});
  EXPECT_FALSE(vexo.VerificaComunicacao());
  EXPECT_TRUE(ShowsFailureOnce());
}

TEST_F(CommandsTest, DeviceNamesGoAndComeBackAsWindows1252) {
  const QString fifty = QString::fromUtf8("Câmara fria nº 3 – ação “€” ÀÉÎÕÜ çñ ß æ ÿ …‰Œœ");
  const QString longest = (fifty + QString(50, 'x')).left(50);
  struct Case {
    QString written;
    QString read;
  };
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
    QString name = "unread";
    ASSERT_TRUE(vexo.LeNome(name));
    EXPECT_EQ(name, c.read);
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
  EXPECT_FALSE(vexo.LeNomeReceita(1, name));
  EXPECT_EQ(name, "");
  EXPECT_TRUE(ShowsFailureOnce());
}

struct HeaderCase {
  Bytes stored;
  std::array<std::uint8_t, 10> header;
};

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
  EXPECT_EQ(header.QuantidadeBlocos(), 3);
}

TEST_F(CommandsTest, AHeaderCutShortIsAFailureAndReadsAsZeros) {
  DeviceMemory memory;
  memory.recipeSlots[2] = MakeSlot("Cortada", kHeaders[1].stored);
  Connect(memory);
  QString name;
  ASSERT_TRUE(vexo.LeNomeReceita(2, name));
  Device().setFault({emulator::FaultKind::Short, 1});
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
  void Store(std::uint8_t blocks, const std::vector<Bytes>& frames) {
    DeviceMemory memory;
    memory.recipeSlots[kSlot] = MakeSlot("Com dados", {',', 1, 36, 120, 5, 1, 60, 2, blocks}, frames);
    Connect(memory);
    QString name;
    ASSERT_TRUE(vexo.LeNomeReceita(kSlot, name));
    ASSERT_TRUE(vexo.LeCabecalho(header));
    Device().clearLog();
  }
  bool Receive(bool accept = true) {
    return vexo.RecebeBlocos(header, kSlot,
                             [this, accept](const BlocoTransferencia& b, int index, int bytes) {
                               received.push_back({index, Bytes(b.bytes.begin(), b.bytes.begin() + bytes)});
                               return accept;
                             });
  }
  static constexpr std::uint8_t kSlot = 4;
  CabecalhoSlot header;
  std::vector<Received> received;
};

TEST_F(BlocksTest, SeveralBlocksAreRequestedByIndex) {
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

TEST_F(BlocksTest, OneBlockIsRequestedAsTheOnlyOne) {
  const Bytes frame = Frame('<', std::vector<std::uint16_t>(60, 0x1234));
  Store(0x03, {frame});
  ASSERT_TRUE(Receive());
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].block, frame);
  EXPECT_EQ(Sent('<'), (std::vector<Bytes>{{'<', kSlot}}));
  EXPECT_TRUE(Sent('L').empty());
}

TEST_F(BlocksTest, ABlockThatFailsToComeIsAskedForAgain) {
  struct Case {
    emulator::Fault fault;
    const char* what;
  };
  const Case cases[] = {
      {{emulator::FaultKind::Silence}, "silence"},
      {{emulator::FaultKind::Short, 2}, "short"},
      {{emulator::FaultKind::Junk, 1}, "junk"},
  };
  const Bytes frame = Frame('<', {10, 20, 30, 40, 50, 60, 70, 80});
  for (const Case& c : cases) {
    received.clear();
    Store(0x01, {frame});
    Device().setFault(c.fault);
    ASSERT_TRUE(Receive()) << c.what;
    ASSERT_EQ(received.size(), 1u) << c.what;
    EXPECT_EQ(received[0].block, frame) << c.what;
    EXPECT_EQ(Sent('<').size(), 2u) << c.what;
    unsetenv("ONDREL_EMULATOR");
  }
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(BlocksTest, ThreeFailedRequestsEndTheTransfer) {
  Store(0x82, {Frame('L', {1}), Frame('L', {2})});
  Device().setFault({emulator::FaultKind::Silence, 0, 400, true});
  EXPECT_FALSE(Receive());
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(Sent('L').size(), 3u);
  EXPECT_TRUE(ShowsFailureOnce());
}

TEST_F(BlocksTest, AMissingBlockEndsTheTransferAfterTheOnesBefore) {
  Store(0x83, {Frame('L', {1}), Frame('L', {2})});
  EXPECT_FALSE(Receive());
  EXPECT_EQ(received.size(), 2u) << "blocks decoded before stay decoded";
  EXPECT_TRUE(ShowsFailureOnce());
}

TEST_F(BlocksTest, TheDecodersRefusalEndsTheTransferQuietly) {
  Store(0x83, {Frame('L', {1}), Frame('L', {2}), Frame('L', {3})});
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
  memory.recipeSlots[0] = MakeSlot("R0", kHeaders[0].stored);
  memory.recipeSlots[8] = MakeSlot("R8", kHeaders[1].stored);
  Connect(memory);
  ASSERT_TRUE(vexo.GravaNome("Nexilo da loja", 14));
  ASSERT_TRUE(vexo.ApagaMemoria());
  QString name = "unread";
  ASSERT_TRUE(vexo.LeNome(name));
  EXPECT_EQ(name, "");
  EXPECT_EQ(Sent('}'), (std::vector<Bytes>{{0x7D, 0x8E, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(Device().memory(), DeviceMemory()) << "the whole memory is erased";
}

TEST_F(CommandsTest, CommandsOnAnUnpluggedDeviceFail) {
  Connect();
  Device().unplug();
  QString name;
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
