#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <thread>

#include "RawHost.h"
#include "emulator/Emulator.h"
#include "tests/support/TempDir.h"

namespace emulator {
namespace {

using test::RawHost;
constexpr int kWait = 5000;  // bound of every wait; never reached when things work

class EmulatorTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(kOpenDropMs); }
  void Start(int openDropMs) {
    Options o;
    o.socketPath = socketPath;
    o.memoryFile = memoryFile;
    o.replyBlock = 0;  // these tests follow each reply to its last byte
    o.openDropMs = openDropMs;
    device.reset();
    device = std::make_unique<Emulator>(o);
    ASSERT_TRUE(device->start()) << device->error();
  }
  Bytes nameReply(RawHost& host) {
    host.sendMessage({'*'});
    return host.replyData(52, kWait);
  }

  TempDir dir;
  std::string socketPath = dir.file("device.sock").toStdString();
  std::string memoryFile = dir.file("memory.txt").toStdString();
  std::unique_ptr<Emulator> device;
};

TEST_F(EmulatorTest, AnswersAMessageReportByReportAndSavesWhatWasWritten) {
  RawHost host(socketPath);
  ASSERT_TRUE(host.connected());
  // The name message at its full length, padded with zeros.
  const std::string_view texto = "*Camara 1";
  Bytes name(51, 0);
  std::copy(texto.begin(), texto.end(), name.begin());
  host.sendMessage(name);
  Bytes expected = name;
  expected.push_back(0);
  EXPECT_EQ(nameReply(host), expected);
  EXPECT_EQ(device->memory().name[0], 'C');
  const auto saved = DeviceMemory::load(memoryFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, device->memory());
  ASSERT_TRUE(device->waitForPackets(9 + 1, kWait));
  EXPECT_EQ(device->messages().front(), name);
}

TEST_F(EmulatorTest, ControlPacketsAreAnsweredAndKept) {
  DeviceMemory m(Firmware{5, 2});
  m.secondParam = 0x0102;
  m.lastParam = 9;
  device->setMemory(m);
  RawHost host(socketPath);
  host.sendPacket(0x00, {});
  EXPECT_EQ(host.nextReport(kWait), Bytes({0x80, 5, 5, 2, 1, 2, 9, 0}));
  host.sendPacket(0x01, {3});
  EXPECT_EQ(host.nextReport(kWait), Bytes({0x81, 0, 0, 0, 0, 0, 0, 0}));
  host.sendPacket(0x28, {0, 10});
  ASSERT_TRUE(device->waitForPackets(3, kWait));
  EXPECT_EQ(device->timeoutValue(), 10);
  EXPECT_EQ(device->speedMode(), 3);
}

TEST_F(EmulatorTest, FaultsChangeTheNextReplyOnly) {
  RawHost host(socketPath);
  const Bytes erased = [] {
    Bytes b = {'*'};
    b.resize(52, 0xFF);
    return b;
  }();
  device->setFault({FaultKind::Short, 2});
  host.sendMessage({'*'});
  EXPECT_EQ(host.replyData(12, kWait), Bytes(erased.begin(), erased.begin() + 12));
  // Had any more of the short reply come, the next reply would not start with its own bytes.
  EXPECT_EQ(nameReply(host), erased) << "a fault that is not persistent is gone, and the short reply ended";
  device->setFault({FaultKind::Silence, 0, 0, true});
  host.sendMessage({'*'});
  EXPECT_TRUE(host.nextReport(200).empty());
  host.sendMessage({'*'});
  EXPECT_TRUE(host.nextReport(200).empty()) << "a persistent fault stays";
  device->setFault({});
  EXPECT_EQ(nameReply(host), erased);
}

TEST_F(EmulatorTest, StatusAndJunkReportsComeBeforeTheChosenReport) {
  RawHost host(socketPath);
  device->setFault({FaultKind::Status, 1});
  host.sendMessage({'*'});
  EXPECT_EQ(host.nextReport(kWait)[0], 0x80);
  EXPECT_EQ(host.nextReport(kWait), Bytes({0xA0, 2, 0x5A, 0x5B, 0, 0, 0, 0}));
  EXPECT_EQ(host.replyData(46, kWait).size(), 46u);
  device->setFault({FaultKind::Junk, 0});
  host.sendMessage({'*'});
  EXPECT_EQ(host.nextReport(kWait)[0], 0x10);
  EXPECT_EQ(host.nextReport(kWait)[1], 0xFF);
  EXPECT_EQ(host.nextReport(kWait).size(), 3u);
  EXPECT_EQ(host.replyData(52, kWait).size(), 52u);
}

// The gap begins once the host has taken the reports before it, so nothing
// of the rest can come sooner than the gap after the message was sent. A
// report seen later than that may be the rest after a gap that the test
// thread slept through on a busy machine.
TEST_F(EmulatorTest, AGapHoldsBackTheRestOfTheReply) {
  using namespace std::chrono;
  constexpr milliseconds kGap{600};
  RawHost host(socketPath);
  device->setFault({FaultKind::Gap, 3, static_cast<int>(kGap.count())});
  const auto sent = steady_clock::now();
  host.sendMessage({'*'});
  EXPECT_EQ(host.replyData(18, kWait).size(), 18u);
  const bool seen = !host.nextReport(150).empty();
  EXPECT_FALSE(seen && steady_clock::now() - sent < kGap) << "nothing during the gap";
  if (!seen) {
    EXPECT_EQ(host.replyData(34, kWait).size(), 34u);
  }
  EXPECT_GE(steady_clock::now() - sent, kGap);
}

// A fault kept for the slot-name replies: the device name's reply goes out
// as ever, the slot name's first reply not at all, and the next one whole.
TEST_F(EmulatorTest, AFaultKeptForOneCommandLeavesTheOtherRepliesAlone) {
  EXPECT_EQ(faultCommandsFromName("block"), std::string("<L"));
  EXPECT_FALSE(faultCommandsFromName("blocks").has_value());
  Fault silence{FaultKind::Silence};
  silence.commands = *faultCommandsFromName("slot-name");
  device->setFault(silence);
  RawHost host(socketPath);
  host.sendMessage({'*'});
  EXPECT_EQ(host.replyData(52, kWait).at(0), '*');
  host.sendMessage({'+', 3});
  host.sendMessage({'*'});
  EXPECT_EQ(host.replyData(52, kWait).at(0), '*') << "the slot name was not answered";
  host.sendMessage({'+', 3});
  const auto size = static_cast<std::size_t>(device->memory().slotNameSize());
  const Bytes slotName = host.replyData(2 + size, kWait);
  ASSERT_EQ(slotName.size(), 2 + size);
  EXPECT_EQ(slotName[0], '+');
  EXPECT_EQ(slotName[1], 3);
}

// A device one reply behind, kept for the parameter query: the name's reply
// comes as ever; the query's reply waits, the device idle meanwhile, until
// the host asks something more, and then comes ahead of that ask's reply.
TEST_F(EmulatorTest, AHeldReplyWaitsForTheNextAskAndComesAheadOfItsReply) {
  EXPECT_EQ(faultKindFromName("hold"), FaultKind::Hold);
  Fault hold{FaultKind::Hold};
  hold.commands = *faultCommandsFromName("params");
  device->setFault(hold);
  RawHost host(socketPath);
  EXPECT_EQ(nameReply(host).at(0), '*') << "the name's reply is not held";
  const std::size_t before = device->packets().size();
  host.sendPacket(0x00, {});
  ASSERT_TRUE(device->waitForPackets(before + 1, kWait));
  EXPECT_EQ(device->busyFrom(), std::chrono::steady_clock::time_point::max()) << "it waits for the host";
  host.sendMessage({'*'});
  const Bytes both = host.replyData(5 + 52, kWait);
  ASSERT_EQ(both.size(), 5u + 52u);
  const Firmware f = device->memory().firmware();
  EXPECT_EQ(both[0], f.major);
  EXPECT_EQ(both[1], f.minor);
  EXPECT_EQ(both[5], '*') << "the name's reply behind the held one";
}

// The device sends a report a millisecond whatever the PC does, and they
// wait in the host's queue; an emulator that got its turn late on a busy
// machine is behind the device, and catches up at once, as far as the
// host's queue takes them: the device waits for a host that no fault holds
// rather than lose what its queue cannot take.
TEST(EmulatorPace, ReportsDueWhileTheDeviceWaitedForItsTurnGoOutAtOnce) {
  TempDir dir;
  Options o;
  o.socketPath = dir.file("pace.sock").toStdString();
  o.reportIntervalMs = 1;
  Emulator device(o);
  ASSERT_TRUE(device.start()) << device.error();
  RawHost host(o.socketPath);
  ASSERT_TRUE(host.connected());
  host.sendMessage({'*'});
  const Bytes first = host.nextReport(kWait);
  ASSERT_EQ(first.size(), 8u);
  // Longer than the whole reply takes at the device's pace.
  device.holdFor(std::chrono::milliseconds(kReplyBlock / 6 + 50));
  std::size_t reports = 0;
  std::size_t data = first[1];
  for (Bytes r = host.nextReport(0); !r.empty(); r = host.nextReport(0), ++reports) data += r[1];
  EXPECT_GE(reports, kReadQueue) << "a full queue was due once the device ran again";
  while (data < kReplyBlock) {
    const Bytes r = host.nextReport(kWait);
    ASSERT_FALSE(r.empty()) << data << " bytes came";
    data += r[1];
  }
  EXPECT_EQ(data, kReplyBlock) << "nothing was lost";
  EXPECT_EQ(device.dropped(), 0u);
}

// A device whose replies are 512 bytes of known content: the only block of
// slot 1, the byte at each place its place modulo 251.
class EmulatorReadQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    Options o;
    o.socketPath = socketPath;
    for (std::size_t i = 0; i < kReplyBlock; ++i) block.push_back(static_cast<std::uint8_t>(i % 251));
    block[0] = '<';
    o.memory.recipeSlots[1].frames = {block};
    device = std::make_unique<Emulator>(o);
    ASSERT_TRUE(device->start()) << device->error();
  }
  // The reply's bytes from report `from` (6 a report) to report `to`.
  Bytes Reports(std::size_t from, std::size_t to) const {
    return Bytes(block.begin() + static_cast<long>(from * 6),
                 block.begin() + static_cast<long>(std::min(to * 6, block.size())));
  }
  // The host asks for the block and gets it whole, on time: what it kept
  // of a cut reply came before it, and nothing more.
  void ExpectTheNextReplyWhole(RawHost& host) {
    host.sendMessage({'<', 1});
    EXPECT_EQ(host.replyData(kReplyBlock, kWait), block);
  }

  TempDir dir;
  std::string socketPath = dir.file("queue.sock").toStdString();
  Bytes block;
  std::unique_ptr<Emulator> device;
};

constexpr std::size_t kReplyReports = (kReplyBlock + 5) / 6;  // 86

// The asking connection's reading held from its reply's report 10: it has
// the 10 before it, keeps 64 more and loses the rest; once released it reads
// the 64 and then every report as ever. Another connection hears the whole
// stream: the device waits for it while it reads late, rather than lose
// what its queue cannot take.
TEST_F(EmulatorReadQueue, AHeldReaderKeeps64ReportsAndLosesTheRestAlone) {
  EXPECT_EQ(faultKindFromName("reader"), FaultKind::Reader);
  RawHost held(socketPath);
  auto other = std::make_unique<RawHost>(socketPath);
  ASSERT_TRUE(held.opened());
  ASSERT_TRUE(other->opened());
  device->setFault({FaultKind::Reader, 10, 0});  // until released
  held.sendMessage({'<', 1});
  EXPECT_EQ(other->replyData(kReplyBlock, kWait), block) << "the other connection lost nothing";
  ASSERT_TRUE(device->waitForDropped(kReplyReports - 10 - kReadQueue, kWait));
  EXPECT_FALSE(device->programStopped()) << "only one reader stands still";
  EXPECT_EQ(held.replyData(10 * 6, kWait), Reports(0, 10)) << "what came before the hold";
  device->releaseReading();
  EXPECT_EQ(held.replyData(kReadQueue * 6, kWait), Reports(10, 10 + kReadQueue)) << "the queue, in order";
  EXPECT_EQ(device->dropped(), kReplyReports - 10 - kReadQueue);
  other.reset();  // closed, it is waited for no more
  ASSERT_TRUE(device->waitForConnections(1, kWait));
  ExpectTheNextReplyWhole(held);
  EXPECT_EQ(device->dropped(), kReplyReports - 10 - kReadQueue) << "nothing more was lost";
}

// A host that reads nothing while two replies stream has never more than
// its queue in its socket: the device waits for it, and it loses nothing.
TEST_F(EmulatorReadQueue, AReaderBehindIsWaitedForWithNoMoreThanItsQueueUnread) {
  RawHost host(socketPath);
  ASSERT_TRUE(host.opened());
  host.sendMessage({'<', 1});
  host.sendMessage({'<', 1});
  constexpr int kFull = static_cast<int>(kReadQueue) * kInputReportSize;
  const auto bound = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWait);
  while (host.queuedBytes() < kFull && std::chrono::steady_clock::now() < bound)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(host.queuedBytes(), kFull) << "a queue of reports, no more";
  Bytes both = block;
  both.insert(both.end(), block.begin(), block.end());
  EXPECT_EQ(host.replyData(2 * kReplyBlock, kWait), both);
  EXPECT_EQ(device->dropped(), 0u);
}

// A hold of a given length ends by the device's clock: reading on, the
// host finds the queue it kept, and the reply's rest is gone.
TEST_F(EmulatorReadQueue, AHoldOfAGivenLengthEndsByItself) {
  RawHost host(socketPath);
  ASSERT_TRUE(host.opened());
  device->setFault({FaultKind::Reader, 0, 150});
  host.sendMessage({'<', 1});
  EXPECT_EQ(host.replyData(kReadQueue * 6, kWait), Reports(0, kReadQueue));
  EXPECT_EQ(device->dropped(), kReplyReports - kReadQueue);
  ExpectTheNextReplyWhole(host);
}

// A hold that counts the device's reports ends inside the next reply: the
// first reply's last 64 reports fill the queue, the next reply loses its
// first reports, and its rest comes as ever.
TEST_F(EmulatorReadQueue, AHoldThatCountsReportsEndsInsideTheNextReply) {
  RawHost host(socketPath);
  ASSERT_TRUE(host.opened());
  constexpr std::size_t kFrom = kReplyReports - kReadQueue;  // 22
  constexpr std::size_t kLost = 20;
  Fault hold{FaultKind::Reader, static_cast<int>(kFrom), 0};
  hold.reports = static_cast<int>(kReadQueue + kLost);
  device->setFault(hold);
  host.sendMessage({'<', 1});
  host.sendMessage({'<', 1});
  EXPECT_EQ(host.replyData(kReplyBlock, kWait), block) << "the first reply whole, its end from the queue";
  EXPECT_EQ(host.replyData(kReplyBlock - kLost * 6, kWait), Reports(kLost, kReplyReports))
      << "the next reply without its first reports";
  EXPECT_EQ(device->dropped(), kLost);
  ExpectTheNextReplyWhole(host);
}

// The whole program stopped: every connection keeps its 64 reports, the
// device says so until the stop ends, and then each reads on.
TEST_F(EmulatorReadQueue, AStoppedProgramKeepsEveryConnectionsQueue) {
  EXPECT_EQ(faultKindFromName("stop"), FaultKind::Stop);
  RawHost a(socketPath);
  auto b = std::make_unique<RawHost>(socketPath);
  ASSERT_TRUE(a.opened());
  ASSERT_TRUE(b->opened());
  device->setFault({FaultKind::Stop, 4, 0});
  a.sendMessage({'<', 1});
  ASSERT_TRUE(device->waitForDropped(2 * (kReplyReports - 4 - kReadQueue), kWait));
  EXPECT_TRUE(device->programStopped());
  device->releaseReading();
  EXPECT_FALSE(device->programStopped());
  for (RawHost* host : {&a, b.get()})
    EXPECT_EQ(host->replyData((4 + kReadQueue) * 6, kWait), Reports(0, 4 + kReadQueue));
  b.reset();
  ASSERT_TRUE(device->waitForConnections(1, kWait));
  ExpectTheNextReplyWhole(a);
}

TEST_F(EmulatorTest, UnplugDropsTheHostAndRemovesTheSocketUntilPluggedAgain) {
  RawHost host(socketPath);
  device->setFault({FaultKind::Unplug, 4});
  host.sendMessage({'*'});
  EXPECT_EQ(host.replyData(52, kWait).size(), 24u);
  EXPECT_TRUE(host.closedByDevice(kWait));
  EXPECT_FALSE(device->plugged());
  EXPECT_FALSE(std::filesystem::exists(socketPath));
  EXPECT_FALSE(RawHost(socketPath).connected());
  ASSERT_TRUE(device->plug());
  RawHost again(socketPath);
  ASSERT_TRUE(again.connected());
  EXPECT_EQ(nameReply(again).size(), 52u);
  device->unplug();
  EXPECT_TRUE(again.closedByDevice(kWait));
}

TEST_F(EmulatorTest, UnplugBeforeTheFirstReportDropsTheHostThatAsked) {
  RawHost host(socketPath), other(socketPath);
  device->setFault({FaultKind::Unplug, 0});
  host.sendMessage({'*'});
  EXPECT_TRUE(host.closedByDevice(kWait));
  EXPECT_TRUE(other.closedByDevice(kWait));
  ASSERT_TRUE(device->plug());
  RawHost again(socketPath);
  EXPECT_EQ(nameReply(again).size(), 52u);
}

TEST_F(EmulatorTest, InjectedReportsReachEveryHost) {
  RawHost a(socketPath), b(socketPath);
  ASSERT_TRUE(device->waitForConnections(2, kWait));
  device->inject({{0xC3, 0}, {0x90, 1, 42}});
  for (RawHost* h : {&a, &b}) {
    EXPECT_EQ(h->nextReport(kWait), Bytes({0xC3, 0}));
    EXPECT_EQ(h->nextReport(kWait), Bytes({0x90, 1, 42}));
  }
}

TEST_F(EmulatorTest, StopsWithHostsConnectedAndRemovesItsSocket) {
  RawHost host(socketPath);
  ASSERT_TRUE(device->waitForConnections(1, kWait));
  device->stop();
  EXPECT_TRUE(host.closedByDevice(kWait));
  EXPECT_FALSE(std::filesystem::exists(socketPath));
}

// Without the option, every command's reply comes as the device sends it:
// a 512-byte block, the reply followed by erased memory.
// The device has one stream, as the kernel presents it: each report goes to
// every open connection, and a reply held back comes out at the next ask,
// whichever connection asks.
TEST_F(EmulatorTest, EveryConnectionHearsTheOneStreamInTheOrderTheDeviceAnswers) {
  RawHost a(socketPath), b(socketPath);
  ASSERT_TRUE(a.opened());
  ASSERT_TRUE(b.opened());
  Fault hold{FaultKind::Hold};
  hold.commands = *faultCommandsFromName("name");
  device->setFault(hold);
  a.sendMessage({'*'});
  ASSERT_TRUE(device->waitForPackets(1, kWait));
  b.sendMessage({'+', 0});
  for (RawHost* host : {&a, &b}) {
    const Bytes both = host->replyData(52 + 6, kWait);
    ASSERT_EQ(both.size(), 58u);
    EXPECT_EQ(both[0], '*') << "the held reply first";
    EXPECT_EQ(both[52], '+') << "then the reply to the ask that released it";
  }
}

// While no connection is open the device keeps its stream; the first open
// then drops what the device sends in its first milliseconds, and is done
// only after them.
TEST_F(EmulatorTest, TheFirstOpenDropsWhatComesInItsFirstMillisecondsAndIsDoneAfterThem) {
  Start(1500);  // far longer than a busy machine's turn
  device->setFault({FaultKind::Hold, 1});
  {
    RawHost first(socketPath);
    ASSERT_TRUE(first.opened());
    first.sendMessage({'*'});
    EXPECT_EQ(first.replyData(6, kWait).size(), 6u) << "the reply's first report, the rest held";
  }
  ASSERT_TRUE(device->waitForConnections(0, kWait));
  RawHost next(socketPath, false);
  next.sendMessage({'+', 0});  // releases the held rest, and is answered, inside the open
  EXPECT_EQ(next.nextReport(kWait), Bytes{kOpenedMessage}) << "the open is done after what it dropped";
  next.sendMessage({'*'});
  const Bytes name = next.replyData(52, kWait);
  ASSERT_EQ(name.size(), 52u);
  EXPECT_EQ(name[0], '*') << "nothing of the replies sent during the open came";
}

TEST(EmulatorReplies, CommandsAreAnsweredIn512ByteBlocks) {
  TempDir dir;
  Options o;
  o.socketPath = dir.file("blocks.sock").toStdString();
  DeviceMemory memory;
  const Bytes frame = {'<', 2, 0, 1, 0, 2};
  memory.recipeSlots[0].frames = {frame};
  Bytes full(kReplyBlock, 0x5C);
  full[0] = '<';
  memory.recipeSlots[1].frames = {full};
  o.memory = memory;
  Emulator device(o);
  ASSERT_TRUE(device.start()) << device.error();
  RawHost host(o.socketPath);
  ASSERT_TRUE(host.connected());

  host.sendMessage({'*'});
  Bytes name = {'*'};
  name.resize(kReplyBlock, kErased);
  EXPECT_EQ(host.replyData(kReplyBlock, kWait), name);
  host.sendMessage({'<', 0});
  Bytes block = frame;
  block.resize(kReplyBlock, kErased);
  EXPECT_EQ(host.replyData(kReplyBlock, kWait), block);
  host.sendMessage({'<', 1});
  EXPECT_EQ(host.replyData(kReplyBlock, kWait), full) << "a block of 512 bytes is sent as it is";
  EXPECT_TRUE(host.replyData(1, 300).empty()) << "nothing follows a reply";

  host.sendPacket(0x00, {});
  EXPECT_EQ(host.nextReport(kWait), Bytes({0x80, 5, 4, 4, 0, 0, 0, 0})) << "the parameter reply is one packet";
}

}  // namespace
}  // namespace emulator
