// Recipes received from the emulated device through the HID device library:
// the device's memory holds hand-built frames as opaque bytes, and what
// arrives in the recipe image must be what decoding those frames gives.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "DeviceFixture.h"
#include "StoredRecipes.h"
#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"
#include "device/DecodificaBloco.h"
#include "device/LayoutBloco.h"
#include "device/ManipulaDadosVexo.h"
#include "device/PlanoBloco.h"

namespace devicetest {
namespace {

using namespace codec;

class ReceiveTest : public DeviceFixture {
 protected:
  // Stores up to nine recipes, one per slot, and connects.
  void Store(const std::vector<Stored>& recipes, Replies replies, const char* deviceName = "") {
    emulator::DeviceMemory memory({4, 6});
    if (*deviceName) {
      memory.name.fill(0);
      std::copy_n(deviceName, std::strlen(deviceName), memory.name.begin());
    }
    for (std::size_t i = 0; i < recipes.size(); ++i)
      memory.recipeSlots[i] = MakeSlot(QString("Receita %1").arg(i), recipes[i].header, recipes[i].frames);
    Plug(memory, replies);
    ASSERT_TRUE(vexo.Conecta());
  }
  // Receives the slot's recipe into a fresh image as the main window does,
  // and checks it against decoding the stored frames directly.
  void ExpectReceived(const Stored& s, std::uint8_t slot, Replies replies) {
    auto received = std::make_unique<ImagemReceita>();
    auto expected = std::make_unique<ImagemReceita>();
    CabecalhoSlot expectedHeader;
    DecodeDirectly(s, *expected, expectedHeader);
    QString name;
    ASSERT_TRUE(vexo.LeNomeReceita(slot, name)) << s.what;
    CabecalhoSlot header;
    ASSERT_TRUE(vexo.LeCabecalho(header)) << s.what;
    ASSERT_TRUE(vexo.RecebeReceita(header, *received, slot)) << s.what << ", " << Describe(replies);
    EXPECT_EQ(header.bytes, expectedHeader.bytes) << s.what;
    EXPECT_TRUE(ImageBytes(*received) == ImageBytes(*expected)) << s.what << ", " << Describe(replies);
  }
  // Stores one recipe in slot 0 and reads its header as the main window does.
  CabecalhoSlot StoreOne(const Stored& s) {
    Store({s}, Replies::Blocks);
    QString name;
    EXPECT_TRUE(vexo.LeNomeReceita(0, name));
    CabecalhoSlot header;
    EXPECT_TRUE(vexo.LeCabecalho(header));
    return header;
  }
  void ReceiveAll(const std::vector<Stored>& recipes, Replies replies) {
    for (std::size_t first = 0; first < recipes.size(); first += emulator::DeviceMemory::kMaxSlots) {
      const std::size_t n = std::min<std::size_t>(emulator::DeviceMemory::kMaxSlots, recipes.size() - first);
      const std::vector<Stored> batch(recipes.begin() + static_cast<long>(first),
                                      recipes.begin() + static_cast<long>(first + n));
      Store(batch, replies);
      for (std::size_t i = 0; i < n; ++i) ExpectReceived(batch[i], static_cast<std::uint8_t>(i), replies);
      unsetenv("ONDREL_EMULATOR");
    }
    EXPECT_TRUE(sink.messages.empty());
  }

  ManipulaDadosVexo vexo;
};

// Every model at the first version of each of its layouts, in 512-byte replies.
TEST_F(ReceiveTest, EveryLayoutArrivesAsItsFramesDecode) {
  std::vector<Stored> recipes;
  int salt = 0;
  for (const LayoutModelo& m : LayoutsDecodificados()) {
    for (int code : {int{m.codigo}, int{m.outroCodigo}}) {
      if (code == 0) continue;
      if (m.seletor == Seletor::Bloco) {
        recipes.push_back(RecipeFor(code, 0, 1, ++salt));
        continue;
      }
      for (const EntradaLayout& e : m.entradas) {
        const auto casas = static_cast<std::uint8_t>(salt % 2);
        recipes.push_back(RecipeFor(code, e.de, casas, ++salt));
      }
    }
  }
  ReceiveAll(recipes, Replies::Blocks);
}

// At their natural length each reply ends by the quiet time: a few models.
TEST_F(ReceiveTest, RepliesAtTheirNaturalLengthArriveAlike) {
  ReceiveAll({RecipeFor(53, 5, 1, 1), RecipeFor(67, 0, 0, 2), RecipeFor(118, 1, 1, 3)}, Replies::Natural);
}

TEST_F(ReceiveTest, AModelTheDeviceDoesNotHoldIsNotAskedFor) {
  Stored s = RecipeFor(48, 2, 0, 4);
  s.header[2] = 50;
  CabecalhoSlot header = StoreOne(s);
  Device().clearLog();
  auto image = std::make_unique<ImagemReceita>();
  EXPECT_FALSE(vexo.RecebeReceita(header, *image, 0));
  EXPECT_TRUE(Sent('<').empty());
  EXPECT_TRUE(ImageBytes(*image) == ImageBytes(*std::make_unique<ImagemReceita>())) << "nothing written";
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ReceiveTest, ABlockWithoutTheLayoutsWordsFailsTheReceive) {
  Stored s = RecipeFor(118, 1, 0, 5);
  s.frames[0] = Frame('<', std::vector<std::uint16_t>(60, 7));
  CabecalhoSlot header = StoreOne(s);
  auto image = std::make_unique<ImagemReceita>();
  EXPECT_FALSE(vexo.RecebeReceita(header, *image, 0)) << "never a recipe of what the padding held";
  EXPECT_TRUE(ImageBytes(*image) == ImageBytes(*std::make_unique<ImagemReceita>())) << "nothing written";
}

TEST_F(ReceiveTest, AMissingLaterBlockKeepsTheEarlierOnes) {
  Stored s = RecipeFor(67, 0, 0, 6);
  s.frames.pop_back();
  CabecalhoSlot header = StoreOne(s);
  auto image = std::make_unique<ImagemReceita>();
  EXPECT_FALSE(vexo.RecebeReceita(header, *image, 0));
  EXPECT_EQ(image->qm502v4.modelo, 67) << "blocks 0 and 1 were decoded";
  EXPECT_EQ(Sent('L').size(), 2u + 3u) << "block 2 was asked for three times";
  ASSERT_EQ(sink.messages.size(), 1u);
}

// The three-block recipe from a device that answers late, each reply held
// back well inside the quiet time, and from a PC so busy that the host's
// read gets its turn again only after the device has sent all of a reply.
// The device answered within its times: the receive must not give up.
class LateAnswerTest : public ReceiveTest, public ::testing::WithParamInterface<DeviceFixture::Replies> {};

TEST_P(LateAnswerTest, ARecipeAnsweredLateOrReadLateArrivesWhole) {
  const struct {
    emulator::Fault fault;
    int heldMs;
    const char* what;
  } cases[] = {
      {{emulator::FaultKind::None}, 0, "on time"},
      {{emulator::FaultKind::Gap, 0, 150, true}, 0, "each reply begun 150 ms late"},
      {{emulator::FaultKind::Gap, 1, 150, true}, 0, "each reply paused 150 ms after its first report"},
      {{emulator::FaultKind::None}, 400, "on time, the host's turn 400 ms late"},
      {{emulator::FaultKind::Gap, 0, 150, true}, 400, "begun late, the host's turn 400 ms late"},
      {{emulator::FaultKind::Gap, 1, 150, true}, 400, "paused, the host's turn 400 ms late"},
  };
  const Stored s = RecipeFor(67, 0, 1, 7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Store({s}, GetParam());
    Device().setFault(c.fault);
    clock.heldSleepMs = c.heldMs;
    clock.heldSleeps = 0;
    ExpectReceived(s, 0, GetParam());
    clock.heldSleepMs = 0;
    EXPECT_TRUE(sink.messages.empty()) << c.what << ", " << Describe(GetParam());
    // A reply held back makes the host wait while the device has it in hand.
    if (c.heldMs > 0 && c.fault.kind == emulator::FaultKind::Gap) {
      EXPECT_GT(clock.heldSleeps, 0);
    }
  }
}

// A device slow to give a data block: one block reply, or every one, held
// back past the read's quiet time (190 to 600 ms: a reply not begun is
// waited for, as nothing else can come first), or until the host asks
// something more (the probe that follows the read's give-up brings it out
// ahead of its own reply), or later than the read waits (2.5 s: the probe
// waits it out), or never given. The receive takes the late block, or gives
// up and says so; no block reply, the late ones and those of the tries given
// up included, is read as another command's: the device's name read after
// it is the device's, asked once, and so is the listing.
TEST_P(LateAnswerTest, ABlockReplyHeldBackIsHeardByNoLaterCommand) {
  const struct {
    emulator::Fault fault;
    bool received;
    const char* what;
  } cases[] = {
      {{emulator::FaultKind::Gap, 0, 190, false, "<L"}, true, "one block reply 190 ms late"},
      {{emulator::FaultKind::Gap, 0, 240, false, "<L"}, true, "one block reply 240 ms late"},
      {{emulator::FaultKind::Gap, 0, 400, false, "<L"}, true, "one block reply 400 ms late"},
      {{emulator::FaultKind::Hold, 0, 0, false, "<L"}, true, "a block reply sent when next asked"},
      {{emulator::FaultKind::Gap, 0, 250, true, "<L"}, true, "every block reply 250 ms late"},
      {{emulator::FaultKind::Gap, 0, 600, false, "<L"}, true, "one block reply 600 ms late"},
      {{emulator::FaultKind::Gap, 0, 2500, false, "<L"}, true, "one block reply 2.5 s late"},
      {{emulator::FaultKind::Silence, 0, 0, true, "<L"}, false, "no block reply"},
  };
  const std::vector<Stored> recipes = {RecipeFor(118, 1, 1, 8), RecipeFor(53, 5, 0, 9)};
  for (const auto& c : cases) {
    const std::string what = std::string(c.what) + ", " + Describe(GetParam());
    Store(recipes, GetParam(), "Bancada 2");
    QString name;
    ASSERT_TRUE(vexo.LeNomeReceita(0, name)) << what;
    CabecalhoSlot header;
    ASSERT_TRUE(vexo.LeCabecalho(header)) << what;
    Device().clearLog();
    Device().setFault(c.fault);
    auto image = std::make_unique<ImagemReceita>();
    const bool received = vexo.RecebeReceita(header, *image, 0);
    EXPECT_EQ(received, c.received) << what;
    if (c.received) {
      EXPECT_LE(Sent('<').size(), 2u) << what;
    } else {
      EXPECT_EQ(Sent('<').size(), std::size_t{ManipulaDadosVexo::kTentativas}) << what;
    }
    Device().setFault({});
    if (!received) {
      ASSERT_EQ(Shown(), std::vector<QString>{QString::fromUtf8("Não foi possível comunicar com a Nexilo.")})
          << what;
      sink.messages.clear();
    } else {
      auto expected = std::make_unique<ImagemReceita>();
      CabecalhoSlot expectedHeader;
      DecodeDirectly(recipes[0], *expected, expectedHeader);
      EXPECT_TRUE(ImageBytes(*image) == ImageBytes(*expected)) << what;
    }

    Device().clearLog();
    QString deviceName;
    EXPECT_TRUE(vexo.LeNome(deviceName)) << what;
    EXPECT_EQ(deviceName, "Bancada 2") << what;
    EXPECT_EQ(Sent('*').size(), 1u) << what << ": the name's own reply came first";
    std::vector<ManipulaDadosVexo::SlotLido> lidos;
    ASSERT_TRUE(vexo.ListaSlots(vexo.QuantidadeSlots(), lidos)) << what;
    ASSERT_EQ(lidos.size(), 9u) << what;
    for (std::size_t i = 0; i < lidos.size(); ++i) {
      CabecalhoSlot stored;
      if (i < recipes.size()) {
        ASSERT_TRUE(stored.LeFio(recipes[i].header.data(), recipes[i].header.size()));
      }
      EXPECT_EQ(lidos[i].nome, i < recipes.size() ? QString("Receita %1").arg(i) : QString())
          << what << " " << i;
      EXPECT_EQ(lidos[i].cabecalho.bytes, stored.bytes) << what << ", slot " << i;
    }
    EXPECT_TRUE(sink.messages.empty()) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(EitherReplies, LateAnswerTest, ::testing::ValuesIn(kBothReplies), ReplyName);

}  // namespace
}  // namespace devicetest
