#include <QString>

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
  bool succeeds;
  const char* what;
};

// Every reply has at least two reports, so each fault falls inside it.
// Every fault of the device ends in a clear answer: the reply is whole, or
// the command fails and says so. Damaged packets carry nothing, so a reply
// around them is whole. The long gap is far beyond the quiet time: a host
// that takes the first report late on a busy machine still meets it (the
// next case's connect drops what the device held back).
const FaultCase kFaults[] = {
    {{FaultKind::None}, true, "no fault"},
    {{FaultKind::Silence}, false, "silence"},
    {{FaultKind::Gap, 1, 3000}, false, "a gap longer than the quiet time"},
    {{FaultKind::Gap, 1, 20}, true, "a gap well inside the quiet time"},
    {{FaultKind::Short, 1}, false, "short"},
    {{FaultKind::Junk, 0}, true, "damaged packets first"},
    {{FaultKind::Junk, 1}, true, "damaged packets inside"},
    {{FaultKind::Status, 1}, true, "a status packet inside"},
    {{FaultKind::Unplug, 0}, false, "unplugged before the reply"},
    {{FaultKind::Unplug, 1}, false, "unplugged inside the reply"},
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
  // Connects anew, so that nothing a fault left behind reaches the next case.
  void Reconnect() {
    if (!Device().plugged()) {
      ASSERT_TRUE(Device().plug());
    }
    ASSERT_TRUE(vexo.Conecta());
    sink.messages.clear();
  }
  void ExpectOutcome(bool ok, const FaultCase& c) {
    EXPECT_EQ(ok, c.succeeds) << c.what;
    if (c.succeeds) {
      EXPECT_TRUE(sink.messages.empty()) << c.what;
    } else {
      ASSERT_EQ(sink.messages.size(), 1u) << c.what;
      EXPECT_EQ(sink.messages[0].text, kFalha) << c.what;
    }
  }

  ManipulaDadosVexo vexo;
};

TEST_P(FaultsTest, TheDeviceName) {
  for (const FaultCase& c : kFaults) {
    Reconnect();
    Device().setFault(c.fault);
    QString name = "unread";
    const bool ok = vexo.LeNome(name);
    ExpectOutcome(ok, c);
    EXPECT_EQ(name, ok ? "Nexilo 7" : "") << c.what << ", " << Describe(GetParam());
  }
}

TEST_P(FaultsTest, TheSlotName) {
  for (const FaultCase& c : kFaults) {
    Reconnect();
    Device().setFault(c.fault);
    QString name = "unread";
    const bool ok = vexo.LeNomeReceita(5, name);
    ExpectOutcome(ok, c);
    EXPECT_EQ(name, ok ? QString::fromUtf8("Câmara 5") : "") << c.what << ", " << Describe(GetParam());
  }
}

TEST_P(FaultsTest, TheSlotHeader) {
  for (const FaultCase& c : kFaults) {
    Reconnect();
    QString name;
    ASSERT_TRUE(vexo.LeNomeReceita(5, name));
    Device().setFault(c.fault);
    CabecalhoSlot header;
    const bool ok = vexo.LeCabecalho(header);
    ExpectOutcome(ok, c);
    EXPECT_EQ(header[CabecalhoSlot::Modelo], ok ? 113 : 0) << c.what << ", " << Describe(GetParam());
  }
}

TEST_P(FaultsTest, TheAliveCheckNeedsOnlyOneByte) {
  for (const FaultCase& c : kFaults) {
    Reconnect();
    Device().setFault(c.fault);
    // An unplug inside the reply fails the library's read: what came is not counted.
    const bool answers = c.fault.kind != FaultKind::Silence && c.fault.kind != FaultKind::Unplug;
    EXPECT_EQ(vexo.VerificaComunicacao(), answers) << c.what << ", " << Describe(GetParam());
  }
}

TEST_P(FaultsTest, AfterAnUnplugTheDeviceIsReachedAgainByConnecting) {
  Reconnect();
  Device().setFault({FaultKind::Unplug, 2});
  QString name;
  EXPECT_FALSE(vexo.LeNome(name));
  EXPECT_TRUE(vexo.GetComUSB()->Falhou());
  EXPECT_EQ(clock.skippedSleeps, 1) << "the failure reaction pauses once";
  EXPECT_FALSE(vexo.LeNome(name)) << "reads fail at once until the next open";
  EXPECT_EQ(clock.skippedSleeps, 1);
  Reconnect();
  EXPECT_TRUE(vexo.LeNome(name));
  EXPECT_EQ(name, "Nexilo 7");
}

INSTANTIATE_TEST_SUITE_P(EitherReplies, FaultsTest, ::testing::ValuesIn(kBothReplies), ReplyName);

}  // namespace
}  // namespace devicetest
