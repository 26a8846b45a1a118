#include <QString>

#include <memory>

#include <gtest/gtest.h>

#include "DeviceFixture.h"
#include "device/ManipulaDadosVexo.h"

namespace devicetest {
namespace {

using emulator::Fault;
using emulator::FaultKind;

const char* const kFalha = "Não foi possível comunicar com a Nexilo.";

struct FaultCase {
  Fault fault;
  bool whole;  // the reply still comes whole
  const char* what;
  bool late = false;  // its rest comes later than the tries wait for it
};

// Every reply has at least two reports, so each fault falls inside it.
// Damaged packets carry nothing, so a reply around them is whole. The gaps
// are far beyond the quiet time: a host that takes the first report late on
// a busy machine still meets them. A reply's rest that comes after a pause
// longer than the quiet time cannot be told from the next reply: the read
// gives it up.
const FaultCase kFaults[] = {
    {{FaultKind::None}, true, "no fault"},
    {{FaultKind::Silence}, false, "silence"},
    {{FaultKind::Gap, 1, 600}, false, "a gap longer than the quiet time"},
    {{FaultKind::Gap, 1, 6000}, false, "a gap longer than the tries wait", true},
    {{FaultKind::Gap, 1, 20}, true, "a gap well inside the quiet time"},
    {{FaultKind::Short, 1}, false, "short"},
    {{FaultKind::Junk, 0}, true, "damaged packets first"},
    {{FaultKind::Junk, 1}, true, "damaged packets inside"},
    {{FaultKind::Status, 1}, true, "a status packet inside"},
};

// A device unplugged: the transport has failed, and nothing is asked again.
const FaultCase kUnplugs[] = {
    {{FaultKind::Unplug, 0}, false, "unplugged before the reply"},
    {{FaultKind::Unplug, 1}, false, "unplugged inside the reply"},
};

// What a read that changes nothing on the device gives under a fault of
// one reply, or of every reply.
struct Expected {
  bool succeeds;
  std::size_t asked;
};

class FaultsTest : public DeviceFixture, public ::testing::WithParamInterface<DeviceFixture::Replies> {
 protected:
  void PlugAnswering(Replies replies) {
    emulator::DeviceMemory memory;
    memory.name.fill(0);
    std::copy_n("Nexilo 7", 8, memory.name.begin());
    memory.recipeSlots[5] =
        MakeSlot(QString::fromUtf8("Câmara 5"), {',', 1, 113, 255, 40, 4, 1, 150, 3, 0x82});
    Plug(memory, replies);
  }
  void SetUp() override { PlugAnswering(GetParam()); }
  // Connects anew to a device that owes nothing, so that nothing a fault
  // left behind reaches the next case: the device keeps its stream across
  // a new open, and drops it when unplugged.
  void Reconnect() {
    Device().setFault({});
    Device().unplug();
    ASSERT_TRUE(Device().plug());
    vexo = std::make_unique<ManipulaDadosVexo>();
    ASSERT_TRUE(vexo->Conecta());
    sink.messages.clear();
  }
  // Runs the read under each fault, of one reply and of every reply: a
  // reply that did not come whole is asked for again, at most three times
  // in all, and a read that gives up says so once. Only the command itself
  // is counted, not the probes. `ready` runs before the fault is set; `read` answers
  // whether the read succeeded and checks what it read.
  template <typename Ready, typename Read>
  void RunEveryFault(const Bytes& command, Ready ready, Read read, bool anyByte = false) {
    for (const bool every : {false, true}) {
      for (const FaultCase& c : kFaults) Run(c, every, command, ready, read, Expect(c, every, anyByte));
    }
    for (const FaultCase& c : kUnplugs) Run(c, false, command, ready, read, {false, 1});
  }
  template <typename Ready, typename Read>
  void Run(const FaultCase& c, bool every, const Bytes& command, Ready ready, Read read, Expected e) {
    const std::string what =
        std::string(c.what) + (every ? " in every reply, " : " in one reply, ") + Describe(GetParam());
    Reconnect();
    ready();
    Device().clearLog();
    Fault fault = c.fault;
    fault.persistent = every;
    Device().setFault(fault);
    EXPECT_EQ(read(what), e.succeeds) << what;
    EXPECT_EQ(Asked(command), e.asked) << what;
    if (e.succeeds) {
      EXPECT_TRUE(sink.messages.empty()) << what;
    } else {
      ASSERT_EQ(sink.messages.size(), 1u) << what;
      EXPECT_EQ(sink.messages[0].text, kFalha) << what;
    }
  }
  // The alive check takes a reply of which any byte came. A reply that did
  // not come whole is asked again only once the device is back in step: a
  // probe of a slot's name, whose reply the device sends after the rest of
  // the one cut, came whole with nothing behind it. A reply later than the
  // probe waits for fails the read at once. When every reply is faulted the
  // probe's is too: a pause inside it is waited out, but the command's own
  // reply pauses again at each try; a probe cut short, or not answered,
  // proves nothing.
  static Expected Expect(const FaultCase& c, bool every, bool anyByte) {
    const bool taken = c.whole || (anyByte && c.fault.kind != FaultKind::Silence);
    if (taken) return {true, 1};
    if (c.late) return {false, 1};
    if (!every) return {true, 2};
    return {false, c.fault.kind == FaultKind::Gap ? std::size_t{ManipulaDadosVexo::kTentativas} : 1u};
  }

  std::unique_ptr<ManipulaDadosVexo> vexo = std::make_unique<ManipulaDadosVexo>();
};

TEST_P(FaultsTest, TheDeviceName) {
  RunEveryFault(
      {'*'}, [] {},
      [this](const std::string& what) {
        QString name = "unread";
        const bool ok = vexo->LeNome(name);
        EXPECT_EQ(name, ok ? "Nexilo 7" : "") << what;
        return ok;
      });
}

TEST_P(FaultsTest, TheSlotName) {
  RunEveryFault(
      {'+', 5}, [] {},
      [this](const std::string& what) {
        QString name = "unread";
        const bool ok = vexo->LeNomeReceita(5, name);
        EXPECT_EQ(name, ok ? QString::fromUtf8("Câmara 5") : "") << what;
        return ok;
      });
}

TEST_P(FaultsTest, TheSlotHeader) {
  const auto addressSlot = [this] {
    QString name;
    ASSERT_TRUE(vexo->LeNomeReceita(5, name));
  };
  RunEveryFault(
      {','}, addressSlot,
      [this](const std::string& what) {
        CabecalhoSlot header;
        const bool ok = vexo->LeCabecalho(header);
        EXPECT_EQ(header[CabecalhoSlot::Modelo], ok ? 113 : 0) << what;
        return ok;
      });
}

TEST_P(FaultsTest, TheAliveCheckNeedsOnlyOneByte) {
  RunEveryFault(
      {','}, [] {}, [this](const std::string&) { return vexo->VerificaComunicacao(); }, true);
}

TEST_P(FaultsTest, AfterAnUnplugTheDeviceIsReachedAgainByConnecting) {
  Reconnect();
  Device().setFault({FaultKind::Unplug, 2});
  QString name;
  EXPECT_FALSE(vexo->LeNome(name));
  EXPECT_TRUE(vexo->GetComUSB()->Falhou());
  EXPECT_EQ(clock.skippedSleeps, 1) << "the failure reaction pauses once";
  EXPECT_FALSE(vexo->LeNome(name)) << "reads fail at once until the next open";
  EXPECT_EQ(clock.skippedSleeps, 1);
  Reconnect();
  EXPECT_TRUE(vexo->LeNome(name));
  EXPECT_EQ(name, "Nexilo 7");
}

INSTANTIATE_TEST_SUITE_P(EitherReplies, FaultsTest, ::testing::ValuesIn(kBothReplies), ReplyName);

}  // namespace
}  // namespace devicetest
