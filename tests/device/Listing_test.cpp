// A slot listing shows only what the device holds: the rest of a reply that
// comes after its read gave up is never taken for the next command's reply,
// and each slot is listed as the device holds it.
#include <QString>

#include <algorithm>

#include <gtest/gtest.h>

#include "DeviceFixture.h"
#include "device/ManipulaDadosVexo.h"

namespace devicetest {
namespace {

using emulator::DeviceMemory;
using emulator::FaultKind;
using SlotLido = ManipulaDadosVexo::SlotLido;

const char* const kFalha = "Não foi possível comunicar com a Nexilo.";
const Bytes kGuardado = {',', 1, 36, 120, 5, 1, 60, 2, 0x83};
const std::array<std::uint8_t, 10> kLido = {',', 1, 36, 120, 0, 5, 1, 60, 2, 0x83};
const QString kNome = QString::fromUtf8("Balcão");

// The device of the report: one recipe, in the first slot, and eight erased slots.
DeviceMemory UmaReceita() {
  DeviceMemory memory({4, 4});
  std::copy_n("Loja", 5, memory.name.begin());
  memory.recipeSlots[0] = MakeSlot(kNome, kGuardado);
  return memory;
}

class ListingTest : public DeviceFixture {
 protected:
  void Connect(const DeviceMemory& memory, Replies replies) {
    Plug(memory, replies);
    ASSERT_TRUE(vexo.Conecta());
  }
  bool ShowsFailureOnce() const { return sink.messages.size() == 1 && sink.messages[0].text == kFalha; }
  // The device's name, then its listing, as the main window reads them, or
  // the other way round.
  void ReadTheDevice(const std::string& what, bool nameFirst = true) {
    if (nameFirst) ExpectTheName(what);
    std::vector<SlotLido> lidos;
    EXPECT_TRUE(vexo.ListaSlots(vexo.QuantidadeSlots(), lidos)) << what;
    ExpectTheDevicesListing(lidos, what);
    if (!nameFirst) ExpectTheName(what);
  }
  void ExpectTheName(const std::string& what) {
    QString nome;
    EXPECT_TRUE(vexo.LeNome(nome)) << what;
    EXPECT_EQ(nome, "Loja") << what;
  }
  // No message, and none left for the next case.
  void ExpectNoMessage(const std::string& what) {
    EXPECT_TRUE(sink.messages.empty()) << what;
    sink.messages.clear();
  }
  static void ExpectTheDevicesListing(const std::vector<SlotLido>& lidos, const std::string& what) {
    ASSERT_EQ(lidos.size(), 9u) << what;
    for (std::size_t i = 0; i < lidos.size(); ++i) {
      EXPECT_TRUE(lidos[i].lido) << what << ", slot " << i;
      EXPECT_EQ(lidos[i].nome, i == 0 ? kNome : QString()) << what << ", slot " << i;
      const std::array<std::uint8_t, 10> cabecalho = i == 0 ? kLido : std::array<std::uint8_t, 10>{};
      EXPECT_EQ(lidos[i].cabecalho.bytes, cabecalho) << what << ", slot " << i;
    }
  }

  ManipulaDadosVexo vexo;
};

// A reply held back past the read's quiet time, its rest coming while the
// next command waits for its own: the first report (the alive check), or the
// slot name's whole text and more (a 512-byte reply), is all the read gets.
// Whatever the turn the machine gives the device, each command gets its own
// reply: the listing is the device's, and so is the name read after it.
TEST_F(ListingTest, TheRestOfAReplyThatCameAfterItsReadEndedIsNotTheNextReply) {
  struct Case {
    const char* what;
    bool alive;  // the alive check's reply is cut, else the first slot name's
    int atReport[2];  // where the gap comes, in a 512-byte reply and in a natural one
  };
  // A natural name reply ends at the name: there the cut is inside it, and the listing fails.
  const Case cases[] = {
      {"the alive check", true, {1, 1}},
      {"the first slot name", false, {40, 20}},
  };
  for (const Replies replies : kBothReplies) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + ", " + Describe(replies);
      Connect(UmaReceita(), replies);
      if (!c.alive) {
        ASSERT_TRUE(vexo.VerificaComunicacao()) << what;
      }
      Device().setFault({FaultKind::Gap, c.atReport[replies == Replies::Blocks ? 0 : 1], 300});
      std::vector<SlotLido> lidos;
      QString nome;
      const bool ok = (!c.alive || vexo.VerificaComunicacao()) &&
                      vexo.ListaSlots(vexo.QuantidadeSlots(), lidos) && vexo.LeNome(nome);
      if (!ok) {
        EXPECT_TRUE(!c.alive && replies == Replies::Natural) << what << ": a whole answer was refused";
        EXPECT_TRUE(ShowsFailureOnce()) << what;
      } else {
        EXPECT_TRUE(sink.messages.empty()) << what;
        ExpectTheDevicesListing(lidos, what);
        EXPECT_EQ(nome, "Loja") << what;
      }
      sink.messages.clear();
    }
  }
}

// A device that answers late. A reply not yet begun is waited for beyond the
// read's quiet time: nothing else can come first. One later than that is
// asked again once a probe, whose reply the device sends after it, has come
// whole: the listing is the device's. A device that never answers its slot
// names fails the listing, which says so once and asks nothing more: not
// even the read, as the probe was not answered either. Either way no late reply
// is read as another command's: the device's name read next is its own, and
// so is the listing after it.
TEST_F(ListingTest, AReplyThatComesLateIsWaitedForAndOneThatNeverComesFailsTheListing) {
  struct Case {
    emulator::Fault fault;
    bool listed;
    std::size_t asked;  // times the first slot's name is asked
    const char* what;
  };
  const Case cases[] = {
      {{FaultKind::Gap, 0, 600}, true, 1, "one reply 600 ms late"},
      {{FaultKind::Gap, 0, 2500}, true, 2, "one reply 2.5 s late"},
      {{FaultKind::Silence, 0, 0, true, "+"}, false, 1, "no slot name answered"},
  };
  for (const Replies replies : kBothReplies) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + ", " + Describe(replies);
      Connect(UmaReceita(), replies);
      Device().clearLog();
      Device().setFault(c.fault);
      std::vector<SlotLido> lidos;
      EXPECT_EQ(vexo.ListaSlots(vexo.QuantidadeSlots(), lidos), c.listed) << what;
      EXPECT_EQ(Asked({'+', 0}), c.asked) << what;
      if (!c.listed) {
        EXPECT_TRUE(ShowsFailureOnce()) << what;
        EXPECT_TRUE(Sent(',').empty()) << what;
      } else {
        EXPECT_TRUE(sink.messages.empty()) << what;
        ExpectTheDevicesListing(lidos, what);
      }
      Device().setFault({});
      sink.messages.clear();
      ReadTheDevice(what);
      EXPECT_TRUE(sink.messages.empty()) << what;
      sink.messages.clear();
    }
  }
}

// A reply later than the probe waits for: the listing fails, and the probe
// that failed leaves the device out of step. Each command after it asks
// nothing until a probe of its own has come whole: the device's name and
// its listing are each the device's, or the words, and never a late reply
// read in place of their own, whether the device answers the parameter
// query in order with its commands or apart from them.
TEST_F(ListingTest, AfterAProbeThatFailedNothingIsReadUntilTheDeviceIsBackInStep) {
  for (const auto& [replies, apart] :
       {std::pair{Replies::Blocks, false}, std::pair{Replies::Natural, false}, std::pair{Replies::Blocks, true},
        std::pair{Replies::Natural, true}}) {
    const std::string what = std::string(Describe(replies)) + (apart ? ", the query answered apart" : "");
    paramsApart = apart;
    Connect(UmaReceita(), replies);
    Device().setFault({FaultKind::Gap, 0, 6000});
    std::vector<SlotLido> lidos;
    EXPECT_FALSE(vexo.ListaSlots(vexo.QuantidadeSlots(), lidos)) << what;
    EXPECT_TRUE(ShowsFailureOnce()) << what;
    sink.messages.clear();
    bool nameRead = false;
    bool listed = false;
    for (int round = 0; round < 4 && !(nameRead && listed); ++round) {
      QString nome;
      nameRead = vexo.LeNome(nome);
      EXPECT_EQ(nome, nameRead ? "Loja" : "") << what << ", round " << round;
      listed = vexo.ListaSlots(vexo.QuantidadeSlots(), lidos);
      if (listed) ExpectTheDevicesListing(lidos, what + ", round " + std::to_string(round));
      EXPECT_EQ(sink.messages.size(), std::size_t{!nameRead} + std::size_t{!listed}) << what;
      for (const auto& m : sink.messages) EXPECT_EQ(m.text, kFalha) << what;
      sink.messages.clear();
    }
    EXPECT_TRUE(nameRead && listed) << what << ": back in step once the late reply came";
  }
}

// A device whose name replies do not repeat their command, so that only the
// parameter query can put it back in step, and which answers it in order
// with its commands. A block's reply of five bytes, held until the host asks
// something more, comes out ahead of the query's own reply, which comes
// late: the library takes those five bytes alone as the query's reply. They
// are not the connect's, so nothing is proven: the block is not asked again,
// the receive says it failed, and the device's name and listing read after
// it are the device's.
TEST_F(ListingTest, AParameterQueryReplyThatIsNotTheConnectsProvesNothing) {
  leadByte = 0x00;
  DeviceMemory memory = UmaReceita();
  const Bytes block = NumberedFrame(0, {0x1234});
  ASSERT_EQ(block.size(), 5u);
  memory.recipeSlots[1] = MakeSlot("Tres", {',', 1, 67, 68, 4, 0, 8, 0, 0x83}, {block, block, block});
  Connect(memory, Replies::Natural);
  QString nome;
  ASSERT_TRUE(vexo.LeNomeReceita(1, nome));
  CabecalhoSlot cabecalho;
  ASSERT_TRUE(vexo.LeCabecalho(cabecalho));
  Device().clearLog();
  const std::string params(1, emulator::kParamQueryReplies);
  Device().setFaults({{FaultKind::Hold, 0, 0, false, "L"}, {FaultKind::Gap, 0, 150, false, params}});
  EXPECT_FALSE(vexo.RecebeBlocos(cabecalho, 1, [](const BlocoTransferencia&, int, int) { return true; }));
  EXPECT_EQ(Asked({'L', 0, 1}), 1u) << "not asked again";
  EXPECT_TRUE(ShowsFailureOnce());
  sink.messages.clear();
  ExpectTheName("after the receive");
  std::vector<SlotLido> lidos;
  ASSERT_TRUE(vexo.ListaSlots(vexo.QuantidadeSlots(), lidos));
  ASSERT_EQ(lidos.size(), 9u);
  for (std::size_t i = 0; i < lidos.size(); ++i)
    EXPECT_EQ(lidos[i].nome, i == 0 ? kNome : i == 1 ? QString("Tres") : QString()) << "slot " << i;
  EXPECT_EQ(lidos[0].cabecalho.bytes, kLido);
  EXPECT_EQ(lidos[1].cabecalho.bytes, cabecalho.bytes);
  ExpectNoMessage("after the receive");
}

// The parameter queries the host sent since the log was cleared.
std::size_t ParamQueries(const emulator::Emulator& device) {
  const auto packets = device.packets();
  return static_cast<std::size_t>(
      std::count_if(packets.begin(), packets.end(), [](const emulator::HostPacket& p) { return p.type == 0; }));
}

// A device one reply behind on the connection's parameter query: the library
// asks again, the second query brings the first reply out, and the second
// reply waits for whatever the host asks next. The device's name read next,
// and the listing, are the device's, each command asked once.
TEST_F(ListingTest, AParameterQueryAskedAgainLeavesNoReplyForTheNextCommand) {
  for (const Replies replies : kBothReplies) {
    const std::string what = Describe(replies);
    Plug(UmaReceita(), replies);
    Device().clearLog();
    Device().setFault({FaultKind::Hold, 0, 0, true, std::string(1, emulator::kParamQueryReplies)});
    ASSERT_TRUE(vexo.Conecta()) << what;
    EXPECT_EQ(ParamQueries(Device()), 2u) << what << ": the query was asked again";
    EXPECT_EQ(vexo.VersaoMaior(), 4) << what;
    EXPECT_EQ(vexo.VersaoMenor(), 4) << what;
    Device().setFault({});
    ReadTheDevice(what);
    EXPECT_EQ(Sent('*').size(), 1u) << what << ": the name came at once";
    EXPECT_EQ(Sent('+').size(), 9u) << what;
    EXPECT_TRUE(sink.messages.empty()) << what;
    sink.messages.clear();
  }
}

// One read's reply held back until the host asks something more: the read
// gives up, and the late reply of the first try comes out only where the
// host asks next: ahead of the probe's, which puts the device back in step
// before the read is asked again. The retry, the name read after it and the
// listing each take their own reply; only the held command is asked twice.
TEST_F(ListingTest, AReplyHeldUntilTheNextAskIsHeardByNoLaterCommand) {
  struct Case {
    const char* what;
    std::uint8_t command;
    std::size_t asked;  // times the command is sent when every reply comes on time
  };
  const Case cases[] = {
      {"the device name", '*', 2},
      {"the first slot name", '+', 9},
      {"the first slot header", ',', 1},
  };
  for (const Replies replies : kBothReplies) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + " held, " + Describe(replies);
      Connect(UmaReceita(), replies);
      Device().clearLog();
      Device().setFault({FaultKind::Hold, 0, 0, false, std::string(1, static_cast<char>(c.command))});
      ReadTheDevice(what);
      QString depois;
      EXPECT_TRUE(vexo.LeNome(depois)) << what;
      EXPECT_EQ(depois, "Loja") << what;
      const Bytes held = c.command == '+' ? Bytes{'+', 0} : Bytes{c.command};
      EXPECT_EQ(Asked(held), (c.command == '+' ? 1u : c.asked) + 1) << what << ": the held one asked again";
      EXPECT_EQ(Sent('*').size() + Sent('+').size() + Sent(',').size(), 2u + 9u + 1u + 1u + 1u)
          << what << ": and one probe";
      EXPECT_TRUE(sink.messages.empty()) << what;
      sink.messages.clear();
    }
  }
}

// The parameter query answered twice: the first reply comes only when the
// query is asked again, the second 200 or 300 ms after it, into whatever the
// host asks next. The device's name and its listing, in either order, are
// the device's, with no message.
TEST_F(ListingTest, AParameterQueryAnsweredTwiceLeavesNoReplyForTheNamesOrTheListing) {
  const std::string params(1, emulator::kParamQueryReplies);
  for (const Replies replies : kBothReplies) {
    for (const int laterMs : {200, 300}) {
      for (const bool nameFirst : {true, false}) {
        const std::string what = std::string(Describe(replies)) + ", the second reply " +
                                 std::to_string(laterMs) + " ms later" +
                                 (nameFirst ? ", the name first" : ", the listing first");
        Plug(UmaReceita(), replies);
        Device().setFaults(
            {{FaultKind::Hold, 0, 0, false, params}, {FaultKind::Gap, 0, laterMs, false, params}});
        ASSERT_TRUE(vexo.Conecta()) << what;
        EXPECT_EQ(vexo.VersaoMaior(), 4) << what;
        EXPECT_EQ(vexo.VersaoMenor(), 4) << what;
        ReadTheDevice(what, nameFirst);
        ExpectNoMessage(what);
      }
    }
  }
}

// After a send, the slot name read back to check it answered 260 ms late,
// past the read's quiet time, at the device's pace: the name is the one
// written, and the listing and the device's name read after it are the
// device's.
TEST_F(ListingTest, ASendsNameCheckAnsweredLateReadsTheNameWritten) {
  reportIntervalMs = 1;
  for (const Replies replies : kBothReplies) {
    const std::string what = Describe(replies);
    Connect(UmaReceita(), replies);
    const QString nova = QString::fromUtf8("Câmara fria");
    ASSERT_TRUE(vexo.GravaNomeReceita(nova, static_cast<int>(nova.size()), 3)) << what;
    Device().setFault({FaultKind::Gap, 0, 260, false, "+"});
    QString lido;
    EXPECT_TRUE(vexo.LeNomeReceita(3, lido)) << what;
    EXPECT_EQ(lido, nova) << what << ": a written send is told written";
    std::vector<SlotLido> lidos;
    EXPECT_TRUE(vexo.ListaSlots(vexo.QuantidadeSlots(), lidos)) << what;
    ASSERT_EQ(lidos.size(), 9u) << what;
    for (std::size_t i = 0; i < lidos.size(); ++i)
      EXPECT_EQ(lidos[i].nome, i == 0 ? kNome : i == 3 ? nova : QString()) << what << ", slot " << i;
    EXPECT_EQ(lidos[0].cabecalho.bytes, kLido) << what;
    ExpectTheName(what);
    ExpectNoMessage(what);
  }
}

// The check that the device answers, before a delete, answered 300 ms late
// (or its rest, after the first report): the delete erases its own slot, and
// the device's name and listing read after it are the device's.
TEST_F(ListingTest, ADeletesCheckAnsweredLateDeletesItsOwnSlot) {
  for (const Replies replies : kBothReplies) {
    for (const int atReport : {0, 1}) {
      const std::string what =
          std::string(Describe(replies)) + ", late from report " + std::to_string(atReport);
      DeviceMemory memory = UmaReceita();
      memory.recipeSlots[2] = MakeSlot("Vitrine", kGuardado);
      Connect(memory, replies);
      Device().setFault({FaultKind::Gap, atReport, 300, false, ","});
      EXPECT_TRUE(vexo.VerificaComunicacao()) << what;
      EXPECT_TRUE(vexo.ApagaSlot(2)) << what;
      ReadTheDevice(what);  // answered after the delete: slot 2 is listed empty
      EXPECT_EQ(Device().memory().recipeSlots[0].header, kGuardado) << what << ": the other slot is kept";
      ExpectNoMessage(what);
    }
  }
}

// A slot of these name and header bytes.
emulator::Slot Slot(const Bytes& name, const Bytes& header) {
  emulator::Slot slot;
  slot.name.fill(0);
  std::copy(name.begin(), name.end(), slot.name.begin());
  slot.header = header;
  return slot;
}

// Each slot is listed as the device holds it, however little of a recipe
// it holds: a named slot whose header is erased memory or names no model, a
// name that starts with the byte of erased memory. Only a name erased
// through and through is an empty slot. No message, and the other slots
// list as they are.
TEST_F(ListingTest, EverySlotIsListedAsTheDeviceHoldsIt) {
  struct Case {
    const char* what;
    emulator::Slot slot;
    QString nome;
    std::array<std::uint8_t, 10> cabecalho;
  };
  const std::array<std::uint8_t, 10> apagado = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const Bytes nomeApagado(200, 0xFF);
  const Case cases[] = {
      {"a named slot whose header is erased", Slot({'A'}, Bytes(10, 0xFF)), "A", apagado},
      {"a header naming no model", Slot({'A'}, {',', 1, 255, 120, 5, 1, 60, 2, 0x83}), "A",
       {',', 1, 255, 120, 0, 5, 1, 60, 2, 0x83}},
      {"a header naming model 0", Slot({'A'}, {',', 1, 0, 120, 5, 1, 60, 2, 0x83}), "A",
       {',', 1, 0, 120, 0, 5, 1, 60, 2, 0x83}},
      {"a name that starts with 0xFF", Slot({0xFF, 'l', 'h', 'a'}, kGuardado), QString::fromUtf8("ÿlha"), kLido},
      {"a name of 0xFF bytes and more", Slot({0xFF, 0xFF, 0xFF, '+', 2}, kGuardado),
       QString::fromUtf8("ÿÿÿ+\x02"), kLido},
      {"a name erased through and through", Slot(nomeApagado, kGuardado), QString(), {}},
  };
  for (const Replies replies : kBothReplies) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + ", " + Describe(replies);
      DeviceMemory memory = UmaReceita();
      memory.recipeSlots[2] = c.slot;
      Connect(memory, replies);
      std::vector<SlotLido> lidos;
      EXPECT_TRUE(vexo.ListaSlots(vexo.QuantidadeSlots(), lidos)) << what;
      ASSERT_EQ(lidos.size(), 9u) << what;
      EXPECT_TRUE(lidos[2].lido) << what;
      EXPECT_EQ(lidos[2].nome, c.nome) << what;
      EXPECT_EQ(lidos[2].cabecalho.bytes, c.cabecalho) << what;
      EXPECT_EQ(lidos[0].nome, kNome) << what;
      EXPECT_EQ(lidos[0].cabecalho.bytes, kLido) << what;
      EXPECT_TRUE(sink.messages.empty()) << what;
      sink.messages.clear();
    }
  }
}

// A send cut after the slot's name, the device unplugged before its header
// came: the slot holds a name and an erased header. It is listed with the
// good one, and once deleted the device lists clean.
TEST_F(ListingTest, ASlotNamedByASendThatWasCutIsListedAndGoesWithItsDelete) {
  Connect(UmaReceita(), Replies::Blocks);
  ASSERT_TRUE(vexo.GravaNomeReceita("Cortada", 7, 3));
  QString nome;
  ASSERT_TRUE(vexo.LeNomeReceita(3, nome));  // the device has taken the name
  ASSERT_EQ(nome, "Cortada");
  Device().unplug();
  ASSERT_TRUE(Device().plug());
  ASSERT_TRUE(vexo.Conecta());
  std::vector<SlotLido> lidos;
  ASSERT_TRUE(vexo.ListaSlots(vexo.QuantidadeSlots(), lidos));
  ASSERT_EQ(lidos.size(), 9u);
  EXPECT_EQ(lidos[3].nome, "Cortada");
  EXPECT_EQ(lidos[3].cabecalho[CabecalhoSlot::Modelo], 0xFF) << "erased memory";
  ASSERT_TRUE(vexo.ApagaSlot(3));
  ASSERT_TRUE(vexo.ListaSlots(vexo.QuantidadeSlots(), lidos));
  ExpectTheDevicesListing(lidos, "after the delete");
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace devicetest
