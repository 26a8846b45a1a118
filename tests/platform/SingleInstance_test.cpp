#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/SingleInstance.h"

namespace {

using platform::SingleInstance;
using Claim = SingleInstance::Claim;

// A second start asks the first to come forward; the first hears it.
void ExpectSecondStartRaises(SingleInstance& first, const QString& folder) {
  QSignalSpy raised(&first, &SingleInstance::raiseRequested);
  SingleInstance second(QStringLiteral("NexiloEditor"), folder);
  EXPECT_EQ(second.claim(), Claim::HandedOver);
  EXPECT_TRUE(raised.count() == 1 || raised.wait(5000));
  EXPECT_EQ(raised.count(), 1);
}

TEST(SingleInstance, TheSecondStartRaisesTheFirstAndEndsEveryTime) {
  QTemporaryDir runtime;
  SingleInstance first(QStringLiteral("NexiloEditor"), runtime.path());
  ASSERT_EQ(first.claim(), Claim::Runs);
  EXPECT_TRUE(QFileInfo(first.socketPath()).absolutePath() == runtime.path());
  EXPECT_TRUE(first.socketPath().contains(QString::number(getuid())));
  for (int start = 0; start < 3; ++start) ExpectSecondStartRaises(first, runtime.path());
}

TEST(SingleInstance, AfterTheRunningStartEndsTheNextOneRuns) {
  QTemporaryDir runtime;
  {
    SingleInstance first(QStringLiteral("NexiloEditor"), runtime.path());
    ASSERT_EQ(first.claim(), Claim::Runs);
  }
  SingleInstance next(QStringLiteral("NexiloEditor"), runtime.path());
  ASSERT_EQ(next.claim(), Claim::Runs);
  ExpectSecondStartRaises(next, runtime.path());
}

TEST(SingleInstance, OtherProgramsAndOtherFoldersDoNotMeet) {
  QTemporaryDir runtime, other;
  SingleInstance editor(QStringLiteral("NexiloEditor"), runtime.path());
  ASSERT_EQ(editor.claim(), Claim::Runs);
  EXPECT_EQ(SingleInstance(QStringLiteral("Updater"), runtime.path()).claim(), Claim::Runs);
  EXPECT_EQ(SingleInstance(QStringLiteral("NexiloEditor"), other.path()).claim(), Claim::Runs);
}

// Leaves a socket file nobody listens on, as a start that was killed does.
bool LeaveDeadSocket(const QString& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  if (fd < 0 || name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return bound && QFileInfo::exists(path);
}

// Leaves the lock file of a start that was killed: its process is gone.
bool LeaveDeadLock(const QString& path) {
  QProcess ended;
  ended.start(QStringLiteral("true"), {});
  if (!ended.waitForStarted()) return false;
  const qint64 pid = ended.processId();
  if (!ended.waitForFinished()) return false;
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(pid) + "\nNexiloEditor\n\n") > 0;
}

TEST(SingleInstance, WhatAnEndedStartLeftBehindIsTakenOver) {
  struct Leftover {
    const char* what;
    bool (*leave)(const QString& path);
  };
  const Leftover leftovers[] = {
      {"dead socket", LeaveDeadSocket},
      {"plain file",
       [](const QString& path) {
         QFile file(path);
         return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
       }},
      {"lock and socket of a killed start",
       [](const QString& path) { return LeaveDeadLock(path + ".lock") && LeaveDeadSocket(path); }},
  };
  for (const Leftover& leftover : leftovers) {
    SCOPED_TRACE(leftover.what);
    QTemporaryDir runtime;
    SingleInstance first(QStringLiteral("NexiloEditor"), runtime.path());
    ASSERT_TRUE(leftover.leave(first.socketPath()));
    ASSERT_EQ(first.claim(), Claim::Runs);
    ExpectSecondStartRaises(first, runtime.path());
  }
}

// A start that holds the lock runs, whether it listens yet or not: a later
// start never listens beside it, and runs once the lock is let go.
TEST(SingleInstance, AHeldLockIsARunningStartEvenBeforeItListens) {
  QTemporaryDir runtime;
  SingleInstance later(QStringLiteral("NexiloEditor"), runtime.path());
  QLockFile running(later.socketPath() + ".lock");
  ASSERT_TRUE(running.tryLock(0));
  // Running for an hour already: the lock's age does not make it a leftover.
  QFile lockFile(later.socketPath() + ".lock");
  ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
  ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  lockFile.close();
  later.setAskLimit(200);
  EXPECT_EQ(later.claim(), Claim::Refused);
  EXPECT_FALSE(QFileInfo::exists(later.socketPath()));

  later.setAskLimit(600'000);
  QTimer::singleShot(0, [&running] { running.unlock(); });
  ASSERT_EQ(later.claim(), Claim::Runs);
  ExpectSecondStartRaises(later, runtime.path());
}

TEST(SingleInstance, WithoutAFolderGivenTheSocketLivesInTheUsersRuntimeFolder) {
  QTemporaryDir runtime;
  const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  SingleInstance first(QStringLiteral("NexiloEditor"));
  EXPECT_EQ(QFileInfo(first.socketPath()).absolutePath(), runtime.path());
  ASSERT_EQ(first.claim(), Claim::Runs);
  ExpectSecondStartRaises(first, runtime.path());
  qputenv("XDG_RUNTIME_DIR", old);
}

// Anything the user runs can connect; the running start keeps little for it.
class SingleInstanceLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(running.claim(), Claim::Runs);
    // Only the rule under test closes a connection, unless a test scales this.
    running.setSilenceLimit(3'600'000);
  }
  // A connection of some other program that writes `bytes`.
  std::unique_ptr<QLocalSocket> Connect(const QByteArray& bytes = {}) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(running.socketPath());
    EXPECT_TRUE(socket->waitForConnected(5000));
    if (!bytes.isEmpty()) socket->write(bytes);
    return socket;
  }
  // Waits for the running start to close the connection.
  static bool ClosedByTheRunningStart(QLocalSocket& socket) {
    return QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 5000);
  }

  QTemporaryDir runtime;
  SingleInstance running{QStringLiteral("NexiloEditor"), runtime.path()};
  QSignalSpy raised{&running, &SingleInstance::raiseRequested};
};

// A connection is closed after its one line; a line that is not the request,
// or that grows past the short limit without its end, raises nothing.
TEST_F(SingleInstanceLimits, OneShortLineIsReadAndTheConnectionClosed) {
  const struct {
    const char* what;
    QByteArray bytes;
    int raises;
  } cases[] = {
      {"the request", "raise\n", 1},
      {"a second line after it", "raise\nraise\nraise\n", 1},
      {"another line", "lower\n", 0},
      {"the request at the limit's end", QByteArray(SingleInstance::kMaxLine - 6, ' ') + "raise\n", 0},
      {"a line the limit cuts", QByteArray(SingleInstance::kMaxLine, 'x') + "raise\n", 0},
      {"a line without end", QByteArray(SingleInstance::kMaxLine, 'x'), 0},
      {"megabytes without a newline", QByteArray(8 << 20, 'x'), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    raised.clear();
    const auto socket = Connect(c.bytes);
    EXPECT_TRUE(ClosedByTheRunningStart(*socket));
    EXPECT_EQ(raised.count(), c.raises);
  }
  ExpectSecondStartRaises(running, runtime.path());
}

TEST_F(SingleInstanceLimits, ASilentConnectionIsClosedAfterTheSilenceLimit) {
  running.setSilenceLimit(20);
  for (const QByteArray& bytes : {QByteArray(), QByteArray("rai")}) {
    SCOPED_TRACE(bytes.constData());
    const auto socket = Connect(bytes);
    EXPECT_TRUE(ClosedByTheRunningStart(*socket));
  }
  EXPECT_EQ(raised.count(), 0);
}

// The connections beyond the few kept are closed as they arrive; the kept ones
// are still heard, and once they are gone the next start is heard again.
TEST_F(SingleInstanceLimits, OnlyAFewConnectionsAreKeptAtOnce) {
  constexpr int kBeyond = 3;
  std::vector<std::unique_ptr<QLocalSocket>> sockets;
  for (int i = 0; i < SingleInstance::kMaxConnections + kBeyond; ++i) sockets.push_back(Connect());
  for (int i = SingleInstance::kMaxConnections; i < static_cast<int>(sockets.size()); ++i)
    EXPECT_TRUE(ClosedByTheRunningStart(*sockets[static_cast<std::size_t>(i)])) << "connection " << i;
  for (int i = 0; i < SingleInstance::kMaxConnections; ++i) {
    QLocalSocket& kept = *sockets[static_cast<std::size_t>(i)];
    ASSERT_EQ(kept.state(), QLocalSocket::ConnectedState) << "connection " << i;
    kept.write("raise\n");
    EXPECT_TRUE(ClosedByTheRunningStart(kept)) << "connection " << i;
  }
  EXPECT_EQ(raised.count(), SingleInstance::kMaxConnections);
  ExpectSecondStartRaises(running, runtime.path());
}

ino_t Inode(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Connections held open by some other program fill the running start's few
// places: a later start is turned away each time it asks, and in the end
// gives up without listening; the running start keeps its socket and hears
// the next start once the places are free.
TEST_F(SingleInstanceLimits, AStartTurnedAwayByABusySocketNeverTakesIt) {
  const ino_t socket = Inode(running.socketPath());
  ASSERT_NE(socket, 0u);
  std::vector<std::unique_ptr<QLocalSocket>> held;
  for (int i = 0; i < SingleInstance::kMaxConnections; ++i) held.push_back(Connect());

  SingleInstance later(QStringLiteral("NexiloEditor"), runtime.path());
  later.setAskLimit(300);
  EXPECT_EQ(later.claim(), Claim::Refused);
  EXPECT_EQ(Inode(running.socketPath()), socket);
  EXPECT_EQ(raised.count(), 0);
  for (const auto& connection : held) EXPECT_EQ(connection->state(), QLocalSocket::ConnectedState);

  held.clear();
  ExpectSecondStartRaises(running, runtime.path());
  EXPECT_EQ(Inode(running.socketPath()), socket);
}

}  // namespace
