#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <cstdlib>

#include <gtest/gtest.h>

#include "DeviceFixture.h"
#include "device/ManipulaDadosVexo.h"
#include "emulator/DeviceMemory.h"
#include "platform/MessageSink.h"
#include "tests/support/TempDir.h"

namespace {

// The emulator program on its socket, as a technician without the device runs it.
class ProgramTest : public ::testing::Test {
 protected:
  // What the program has in hand cannot be seen from here: the transport's
  // waits run slower all the time, so that the program's turn may come late.
  ProgramTest() {
    clock.Follow([] { return devicetest::SkippingClock::TimePoint::min(); }, 5);
  }
  ~ProgramTest() override {
    unsetenv("ONDREL_EMULATOR");
    program.terminate();
    program.waitForFinished(5000);
  }
  void Start(const QStringList& extra) {
    socket = dir.file("nexilo.sock");
    program.setProgram(QCoreApplication::applicationDirPath() + "/nexilo-emulator");
    program.setArguments(QStringList{"--socket", socket} + extra);
    program.start();
    ASSERT_TRUE(program.waitForStarted(5000));
    ASSERT_TRUE(program.waitForReadyRead(5000)) << "the emulator says when it listens";
    ASSERT_TRUE(program.readAll().contains("listening"));
    setenv("ONDREL_EMULATOR", socket.toLocal8Bit().constData(), 1);
  }

  TempDir dir;
  QString socket;
  QProcess program;
  platform::ScopedRecordingSink sink;
  devicetest::SkippingClock clock;
};

TEST_F(ProgramTest, TheDeviceKeepsItsMemoryInTheFile) {
  const QString memory = dir.file("memory.txt");
  Start({"--firmware", "4.3", "--memory", memory});
  {
    ManipulaDadosVexo vexo;
    ASSERT_TRUE(vexo.Conecta());
    EXPECT_EQ(vexo.VersaoMaior(), 4);
    EXPECT_EQ(vexo.VersaoMenor(), 3);
    ASSERT_TRUE(vexo.GravaNome(QString::fromUtf8("Depósito"), 8));
    ASSERT_TRUE(vexo.GravaNomeReceita(QString::fromUtf8("Ilha de congelados"), 18, 2));
    QString name;
    ASSERT_TRUE(vexo.LeNome(name));
    EXPECT_EQ(name, QString::fromUtf8("Depósito"));
  }
  const auto kept = emulator::DeviceMemory::load(memory.toStdString());
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->name[0], 'D');
  EXPECT_EQ(kept->name[3], 0xF3) << "stored as Windows-1252";
  EXPECT_EQ(kept->recipeSlots[2].name[0], 'I');
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ProgramTest, ASilentDeviceFailsTheConnectAndEveryCommand) {
  Start({"--fault", "silence", "--persistent"});
  ManipulaDadosVexo vexo;
  EXPECT_FALSE(vexo.Conecta()) << "the firmware query gets no answer";
  EXPECT_GT(vexo.GetComUSB()->Handle(), 0) << "the device itself was opened";
  QString name;
  EXPECT_FALSE(vexo.VerificaComunicacao());
  EXPECT_FALSE(vexo.LeNome(name));
  ASSERT_EQ(sink.messages.size(), 3u);
  for (const auto& m : sink.messages)
    EXPECT_EQ(m.text, QString::fromUtf8("Não foi possível comunicar com a Nexilo."));
}

// A fault from the command line kept for the device name's replies, each
// never given, or held back well inside the quiet time: the
// other commands are answered as ever.
TEST_F(ProgramTest, AFaultKeptForTheNameRepliesLeavesTheOthersAlone) {
  const struct {
    const char* fault;
    bool read;
  } cases[] = {{"silence", false}, {"gap:0:20", true}};
  for (const auto& c : cases) {
    Start({"--fault", c.fault, "--fault-on", "name", "--persistent"});
    ManipulaDadosVexo vexo;
    ASSERT_TRUE(vexo.Conecta()) << c.fault;
    EXPECT_TRUE(vexo.VerificaComunicacao()) << c.fault;
    QString name = "unread";
    EXPECT_EQ(vexo.LeNome(name), c.read) << c.fault;
    EXPECT_EQ(name, "") << c.fault;
    EXPECT_EQ(sink.messages.size(), c.read ? 0u : 1u) << c.fault;
    sink.messages.clear();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
  }
}

}  // namespace
