// Parts of the library that no export shows: the buffer's edges, the packet
// rules and the reader's status flags.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <numeric>
#include <optional>
#include <thread>

#include "EmulatedDevices.h"
#include "hidlib/Connections.h"
#include "hidlib/HidSystem.h"
#include "hidlib/Packets.h"
#include "hidlib/ReceiveBuffer.h"
#include "hidlib/TabelaConexoes.h"
#include "hidlib/ondrel.h"

namespace hidtest {
namespace {

using ondrel::ReceiveBuffer;

Bytes sequence(int n, int from) {
  Bytes b(static_cast<std::size_t>(n));
  std::iota(b.begin(), b.end(), static_cast<std::uint8_t>(from));
  return b;
}

Bytes takeAll(ReceiveBuffer& buffer) {
  Bytes out(ReceiveBuffer::kCapacity + 10);
  out.resize(static_cast<std::size_t>(buffer.take(out.data(), static_cast<std::uint32_t>(out.size()))));
  return out;
}

TEST(ReceiveBuffer, KeepsTheNewestBytesWhenFull) {
  const struct {
    int waiting, added, count, firstKept;
  } cases[] = {
      {2000, 6, 2000, 6},  // the six oldest go
      {1998, 5, 2000, 3},  // three go, the rest keep their order before the new ones
      {10, 6, 16, 0},     {0, 0, 0, 0}, {0, 2600, 2000, 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.waiting) + " + " + std::to_string(c.added));
    ReceiveBuffer buffer;
    Bytes all;
    for (int i = 0; i < c.waiting + c.added; ++i) all.push_back(static_cast<std::uint8_t>(i * 31 + i / 256));
    buffer.append(all.data(), c.waiting);
    buffer.append(all.data() + c.waiting, c.added);
    EXPECT_EQ(buffer.count(), c.count);
    EXPECT_EQ(takeAll(buffer), Bytes(all.begin() + c.firstKept, all.end()));
  }
}

TEST(ReceiveBuffer, TakesFromTheFrontAndFlushEmpties) {
  ReceiveBuffer buffer;
  std::uint8_t out[8];
  EXPECT_EQ(buffer.take(out, 8), 0);
  const Bytes in = sequence(10, 1);
  buffer.append(in.data(), 10);
  EXPECT_EQ(buffer.take(out, 4), 4);
  EXPECT_EQ(Bytes(out, out + 4), sequence(4, 1));
  EXPECT_EQ(buffer.take(out, 8), 6) << "more than waiting gives what waits";
  EXPECT_EQ(Bytes(out, out + 6), sequence(6, 5));
  buffer.append(in.data(), 10);
  buffer.flush();
  EXPECT_EQ(buffer.count(), 0);
  EXPECT_FALSE(buffer.gone());
  buffer.markGone();
  EXPECT_TRUE(buffer.gone());
}

TEST(Packets, WriteTypesByPositionLengthAndFinalFlag) {
  const struct {
    std::size_t length;
    bool finalFlag;
    std::vector<std::uint8_t> types;
  } cases[] = {
      {1, true, {0x20}},        {6, true, {0x20}},
      {6, false, {0x21}},       {7, true, {0x22, 0x24}},
      {7, false, {0x22, 0x25}}, {13, true, {0x22, 0x23, 0x24}},
      {12, true, {0x22, 0x24}}, {18, false, {0x22, 0x23, 0x25}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> types;
    for (std::size_t pos = 0; pos < c.length; pos += 6)
      types.push_back(ondrel::writePacketType(pos, c.length, c.finalFlag));
    EXPECT_EQ(types, c.types) << c.length;
  }
}

TEST(Packets, CodesFromTheDevice) {
  int status = 0, data = 0, ignored = 0;
  for (int code = 0; code < 256; ++code) {
    switch (ondrel::packetKind(static_cast<std::uint8_t>(code))) {
      case ondrel::PacketKind::Status:
        ++status;
        EXPECT_GE(code, 0x80);
        break;
      case ondrel::PacketKind::Data:
        ++data;
        EXPECT_GE(code, 0x80);
        break;
      case ondrel::PacketKind::Ignored:
        ++ignored;
        EXPECT_LT(code, 0x80);
        break;
    }
  }
  EXPECT_EQ(status, 14);
  EXPECT_EQ(data, 128 - 14);
  EXPECT_EQ(ignored, 128);
  EXPECT_EQ(ondrel::statusIndex(0x81), ondrel::kSpeedModeStatus);
  EXPECT_EQ(ondrel::statusIndex(0xC3), 13);
  EXPECT_EQ(ondrel::statusIndex(0xA6), -1);
}

TEST(Packets, APacketClaimingMoreThanItHoldsGivesNothing) {
  const struct {
    std::uint8_t count;
    int reportSize, expected;
  } cases[] = {{6, 9, 6}, {0xFF, 9, 0}, {7, 9, 0}, {6, 4, 0}, {1, 4, 1}, {3, 9, 3}, {0, 9, 0}, {5, 2, 0}, {5, 1, 0}};
  for (const auto& c : cases) {
    const std::uint8_t packet[8] = {0x80, c.count};
    EXPECT_EQ(ondrel::receivedDataCount(packet, c.reportSize), c.expected)
        << int{c.count} << " in a report of " << c.reportSize;
  }
}

// A reader on one end of a socket pair, registered in the table as a connection.
class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
    connection = std::make_shared<ondrel::Conexao>();
    connection->readHandle = fds[0];
    connection->writeHandle = -100 - fds[0];
    ASSERT_TRUE(ondrel::TabelaConexoes::instance().add(connection));
    connection->reader = std::make_unique<ondrel::TComunicador>(false, fds[0]);
  }
  void TearDown() override {
    ondrel::TabelaConexoes::instance().remove(connection->writeHandle);
    connection->reader.reset();
    if (fds[0] >= 0) ::close(fds[0]);
    if (fds[1] >= 0) ::close(fds[1]);
  }
  void send(const Bytes& report) { ::send(fds[1], report.data(), report.size(), 0); }
  template <typename Condition>
  bool eventually(Condition condition) {
    for (int i = 0; i < kWaitMs && !condition(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
  }

  int fds[2] = {-1, -1};
  std::shared_ptr<ondrel::Conexao> connection;
};

TEST_F(ReaderTest, EachStatusCodeSetsItsOwnFlagAndAppendsNothing) {
  for (std::size_t i = 0; i < ondrel::kStatusCodes.size(); ++i) {
    EXPECT_FALSE(connection->reader->statusFlag(static_cast<int>(i)));
    send({ondrel::kStatusCodes[i], 6, 1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(eventually([&] { return connection->reader->statusFlag(static_cast<int>(i)); }))
        << std::hex << int{ondrel::kStatusCodes[i]};
    if (i + 1 < ondrel::kStatusCodes.size()) {
      EXPECT_FALSE(connection->reader->statusFlag(static_cast<int>(i + 1)));
    }
  }
  send({0x80, 2, 7, 8});
  EXPECT_TRUE(eventually([&] { return connection->buffer.count() == 2; }));
  connection->reader->clearStatusFlag(ondrel::kSpeedModeStatus);
  EXPECT_FALSE(connection->reader->statusFlag(ondrel::kSpeedModeStatus));
}

TEST_F(ReaderTest, ADeviceThatGoesIsMarkedAndNotReadAgain) {
  send({0x80, 3, 1, 2, 3});
  ::close(fds[1]);
  fds[1] = -1;
  EXPECT_TRUE(eventually([&] { return connection->buffer.gone(); }));
  EXPECT_EQ(takeAll(connection->buffer), Bytes({1, 2, 3})) << "what came before the end stays";
}

// Reports that reached the PC while the reader waits for its turn (here it
// never gets one) are the device's answer all the same: a take reads them
// itself, in their order, each handled as the reader would.
TEST_F(ReaderTest, ATakeReadsWhatTheReaderHasNotHandedOver) {
  connection->reader->Stop();
  send({0x80, 3, 1, 2, 3});
  send({ondrel::kStatusCodes[2], 2, 9, 9});
  send({0x80, 2, 4, 5});
  std::uint8_t out[16] = {};
  std::uint32_t n = 0;
  ASSERT_EQ(ondrel::readData(connection->writeHandle, out, sizeof out, &n), 1u);
  EXPECT_EQ(Bytes(out, out + n), Bytes({1, 2, 3, 4, 5}));
  EXPECT_TRUE(connection->reader->statusFlag(2));
  ::close(fds[1]);
  fds[1] = -1;
  EXPECT_EQ(ondrel::readData(connection->writeHandle, out, sizeof out, &n), 0u);
  EXPECT_EQ(errno, ondrel::kDeviceGone) << "a take that finds the device gone says so";
}

// The speed setting repeats its try (the write handle here takes nothing)
// while another thread closes the connection: a try after the close finds
// no reader and fails as on a closed connection.
TEST_F(ReaderTest, ASpeedSettingBesideACloseFindsTheConnectionClosed) {
  send({ondrel::kStatusCodes[ondrel::kSpeedModeStatus], 0});
  ASSERT_TRUE(eventually([&] { return connection->reader->statusFlag(ondrel::kSpeedModeStatus); }));
  connection->retryWindowMs = kWaitMs;
  const ondrel::TComunicador* reader = connection->reader.get();
  std::uint32_t result = 1;
  int error = 0;
  std::thread setting([&] {
    result = ondrel::setSpeedMode(connection->writeHandle, 2);
    error = errno;
  });
  // Its first try cleared the flag: it is under way.
  EXPECT_TRUE(eventually([&] { return !reader->statusFlag(ondrel::kSpeedModeStatus); }));
  ondrel::closeConnection(connection->writeHandle);
  fds[0] = -1;  // closed with the connection
  setting.join();
  EXPECT_EQ(result, 0u);
  EXPECT_EQ(error, ondrel::kInvalidHandle);
}

// A call that writes to the device, and the packet type it sends.
struct Sender {
  const char* name;
  std::uint8_t type;
  std::function<void(ondrel::Conexao& connection)> call;
};

void PrintTo(const Sender& sender, std::ostream* os) { *os << sender.name; }

// The reader's connection with a write handle on the same socket, as the
// emulator's is: what the library writes comes out at the other end.
class SenderTest : public ReaderTest, public ::testing::WithParamInterface<Sender> {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    connection->writeHandle = fcntl(fds[0], F_DUPFD_CLOEXEC, 3);
    ASSERT_GE(connection->writeHandle, 0);
    // The waits for the device to take a report as long as the tests' bound.
    connection->ioTimeoutMs = kWaitMs;
    connection->retryWindowMs = kWaitMs;
  }

  // Fills the socket with reports of kFill until a write would wait for the
  // other end to read.
  void Fill() {
    Bytes report(ondrel::os::kReportSize, kFill);
    while (::send(connection->writeHandle, report.data(), report.size(), MSG_DONTWAIT) > 0) {
    }
  }

  // The first report at the other end that is not a filling one; nothing
  // when the socket ends first.
  std::optional<Bytes> FirstWritten() {
    for (;;) {
      pollfd p{fds[1], POLLIN, 0};
      if (poll(&p, 1, kWaitMs) != 1) return std::nullopt;
      Bytes report(ondrel::os::kReportSize);
      const ssize_t n = ::recv(fds[1], report.data(), report.size(), 0);
      if (n <= 0) return std::nullopt;
      report.resize(static_cast<std::size_t>(n));
      if (report != Bytes(ondrel::os::kReportSize, kFill)) return report;
    }
  }

  // Whether another thread holds the connection against a close.
  bool Held() {
    if (!connection->leitura.try_lock()) return true;
    connection->leitura.unlock();
    return false;
  }

  static constexpr std::uint8_t kFill = 0xEE;
};

// The call's write waits (the device reads nothing yet) while another thread
// closes the connection: the call holds the connection, the close waits for
// it, and the packet goes out whole on the handle before the handle is
// closed.
TEST_P(SenderTest, ACloseWaitsForTheWriteInHand) {
  const Sender& sender = GetParam();
  const std::int32_t handle = connection->writeHandle;
  Fill();
  std::thread call([&] { sender.call(*connection); });
  EXPECT_TRUE(eventually([&] { return Held(); })) << "the call's write does not hold the connection";
  std::uint32_t closed = 0;
  std::thread close([&] { closed = ondrel::closeConnection(handle); });
  const std::optional<Bytes> written = FirstWritten();
  close.join();
  call.join();
  fds[0] = -1;  // closed with the connection
  ASSERT_TRUE(written.has_value()) << "the packet never reached the device";
  ASSERT_GE(written->size(), 2u);
  EXPECT_EQ((*written)[1], sender.type);
  EXPECT_EQ(closed, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Senders, SenderTest,
    ::testing::Values(
        Sender{"Write", ondrel::packet::kWholeFinal,
               [](ondrel::Conexao& c) {
                 // A command's packets wait for the device a fixed time, scaled.
                 c.waitScale = kWaitMs / 100;
                 const std::uint8_t command[2] = {1, 2};
                 std::uint32_t written = 0;
                 ondrel::writeData(c.writeHandle, command, sizeof command, &written, 1);
               }},
        Sender{"Timeout", ondrel::packet::kTimeout,
               [](ondrel::Conexao& c) { ondrel::setTimeout(c.writeHandle, kWaitMs, kWaitMs, 7); }},
        Sender{"SpeedMode", ondrel::packet::kSpeedMode,
               [](ondrel::Conexao& c) { ondrel::setSpeedMode(c.writeHandle, 2); }},
        Sender{"Params", ondrel::packet::kParamQuery,
               [](ondrel::Conexao& c) {
                 std::uint8_t record[ondrel::kParamsRecordSize] = {};
                 ondrel::getParams(c.writeHandle, record, sizeof record);
               }},
        Sender{"ChipParams", ondrel::packet::kParamQuery,
               [](ondrel::Conexao& c) {
                 std::uint32_t first = 0, second = 0;
                 ondrel::getChipParams(c.writeHandle, &first, &second);
               }}),
    [](const ::testing::TestParamInfo<Sender>& info) { return std::string(info.param.name); });

TEST_F(ReaderTest, StoppingASilentReaderEndsItAtOnce) {
  connection->reader->Stop();
  connection->reader->Stop();  // a second stop finds it ended
  send({0x80, 1, 9});
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(connection->buffer.count(), 0) << "nothing reads any more";
}

}  // namespace
}  // namespace hidtest
