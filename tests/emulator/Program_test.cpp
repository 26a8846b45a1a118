/*
 * Runs the emulator as a separate process and checks it from outside: through its socket, its
 * signals, its memory file and its exit code. Program starts and ends the process, and RawHost
 * plays the computer at the other end of the socket. A test that talks to the device calls ready()
 * before it connects, because the socket path comes from the arguments and is usable only once the
 * program listens.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <thread>

#include "RawHost.h"
#include "emulator/DeviceMemory.h"
#include "emulator/Emulator.h"
#include "platform/DynamicLibrary.h"
#include "tests/support/TempDir.h"

namespace emulator {
namespace {

using test::RawHost;
// Milliseconds. This is an upper limit and not a delay: the waits end as soon as the awaited event
// comes.
constexpr int kWait = 10000;

class Program {
 public:
  explicit Program(const QStringList& arguments) {
    process_.start(QString::fromStdString(platform::programFolder() + "nexilo-emulator"), arguments);
  }
  // An ASSERT that fails leaves the test early, so the process is ended here too. After stop() the
  // state is NotRunning and nothing more is done.
  ~Program() {
    if (process_.state() != QProcess::NotRunning) {
      process_.terminate();
      process_.waitForFinished(kWait);
    }
  }
  // The program says where it listens once it is ready.
  bool ready() { return process_.waitForReadyRead(kWait) && process_.readAll().contains("listening on"); }
  int stop() {
    process_.terminate();
    process_.waitForFinished(kWait);
    return process_.exitCode();
  }
  QProcess& process() { return process_; }

 private:
  QProcess process_;
};

TEST(EmulatorProgram, RunsOnItsSocketAndKeepsItsMemoryInAFile) {
  TempDir dir;
  const QString socket = dir.file("p.sock"), memory = dir.file("memory.txt");
  {
    Program p({"--socket", socket, "--memory", memory, "--firmware", "3.1"});
    ASSERT_TRUE(p.ready());
    RawHost host(socket.toStdString());
    ASSERT_TRUE(host.connected());
    // Four bytes fit one packet: this stores the name "R1" in slot 0, and the two-byte message
    // after it asks for that name.
    host.sendMessage({'+', 0, 'R', '1'});
    host.sendMessage({'+', 0});
    const Bytes reply = host.replyData(kReplyBlock, kWait);
    ASSERT_EQ(reply.size(), kReplyBlock) << "the device answers in 512-byte blocks";
    EXPECT_EQ(reply[2], 'R');
    // Two bytes come ahead of the 50-byte name, so the name starts at 2 and the erased rest starts
    // at 2 + 50 = 52.
    EXPECT_EQ(Bytes(reply.begin() + 52, reply.end()), Bytes(kReplyBlock - 52, kErased))
        << "firmware 3.1 names hold 50 bytes; erased memory follows";
    EXPECT_TRUE(host.replyData(1, 300).empty());
    // The program must have ended before the file is loaded below.
    EXPECT_EQ(p.stop(), 0);
  }
  const auto saved = DeviceMemory::load(memory.toStdString());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->recipeSlots[0].name[1], '1');
  EXPECT_EQ(saved->slotCount(), 1);

  Program again({"--socket", socket, "--memory", memory, "--natural-replies", "--lead-byte", "0xA5"});
  ASSERT_TRUE(again.ready());
  RawHost host(socket.toStdString());
  host.sendMessage({'+', 0});
  host.sendMessage({'+', 0});
  // Had the first reply been filled up to its block, the second would not follow its 52 bytes.
  const Bytes replies = host.replyData(2 * 52, kWait);
  // Copes with a short answer. With nothing received both halves are empty and compare equal, so
  // the size check further down is what catches that case.
  const Bytes reply(replies.begin(), replies.begin() + std::min<std::size_t>(replies.size(), 52));
  ASSERT_EQ(Bytes(replies.begin() + static_cast<long>(reply.size()), replies.end()), reply)
      << "a reply at its natural length";
  ASSERT_EQ(reply.size(), 52u);
  EXPECT_EQ(reply[3], '1') << "the memory came back from the file";
  EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 2), (Bytes{0xA5, 0xA5}))
      << "the lead byte ahead of the name";
}

TEST(EmulatorProgram, SignalsUnplugAndPlugTheDevice) {
  TempDir dir;
  const QString socket = dir.file("s.sock");
  Program p({"--socket", socket});
  ASSERT_TRUE(p.ready());
  RawHost host(socket.toStdString());
  ASSERT_TRUE(host.connected());
  ::kill(static_cast<pid_t>(p.process().processId()), SIGUSR1);
  // The constructor of RawHost has already read the opened message, so the next thing to read here
  // is the end of the link.
  EXPECT_TRUE(host.closedByDevice(kWait));
  ::kill(static_cast<pid_t>(p.process().processId()), SIGUSR2);
  // Plugged in again once it takes connections; the wait is bounded.
  bool connected = false;
  // A refused connect returns at once, so the pauses add up to at most 2000 * 5 ms = 10 s.
  for (int i = 0; i < 2000 && !connected; ++i) {
    connected = RawHost(socket.toStdString()).connected();
    if (!connected) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(connected);
}

// The asking connection's reading held from the reply's second report: it
// keeps 64 reports, and the next reply comes whole after them. A parameter
// query answered apart goes ahead of a name reply that the device holds back.
TEST(EmulatorProgram, HoldsAReaderAndAnswersTheParameterQueryApartWhenTold) {
  TempDir dir;
  const QString socket = dir.file("q.sock");
  Program p({"--socket", socket, "--fault", "reader:1:100", "--fault-on", "name", "--params-apart"});
  ASSERT_TRUE(p.ready());
  RawHost host(socket.toStdString());
  ASSERT_TRUE(host.opened());
  host.sendMessage({'*'});
  // With a queue of 64 this is 65 reports of 6 bytes, 390 of the 512; the other 122 bytes must not
  // turn up in the next reply.
  EXPECT_EQ(host.replyData((1 + kReadQueue) * 6, kWait).size(), (1 + kReadQueue) * 6);
  host.sendMessage({'*'});
  const Bytes whole = host.replyData(kReplyBlock, kWait);
  ASSERT_EQ(whole.size(), kReplyBlock);
  EXPECT_EQ(whole[0], '*') << "nothing more of the cut reply came";

  Program apart(
      {"--socket", dir.file("a.sock"), "--fault", "gap:0:60000", "--fault-on", "name", "--params-apart"});
  ASSERT_TRUE(apart.ready());
  RawHost other(dir.file("a.sock").toStdString());
  other.sendMessage({'*'});
  other.sendPacket(0x00, {});
  const Bytes params = other.nextReport(kWait);
  ASSERT_FALSE(params.empty());
  // Byte 1 of a report is its data length. A full report of a name reply would carry 6.
  EXPECT_EQ(params[1], 5) << "the parameter reply came first";
}

TEST(EmulatorProgram, RefusesWrongArguments) {
  for (const QStringList& args : {QStringList{}, QStringList{"--socket"}, QStringList{"--fault", "smoke"},
                                  QStringList{"--socket", "x", "--firmware", "four"},
                                  QStringList{"--socket", "x", "--lead-byte", "256"},
                                  QStringList{"--socket", "x", "--lead-byte", "star"},
                                  QStringList{"--socket", "x", "--fault", "hold:1:100"}}) {
    Program p(args);
    // A program that accepted the arguments would go on running, and this wait would fail.
    ASSERT_TRUE(p.process().waitForFinished(kWait));
    EXPECT_EQ(p.process().exitCode(), 2) << args.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace emulator
