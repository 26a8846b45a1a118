#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/SingleInstance.h"

namespace {

using platform::SingleInstance;

// A second start asks the first to come forward; the first hears it.
void ExpectSecondStartRaises(SingleInstance& first, const QString& folder) {
  QSignalSpy raised(&first, &SingleInstance::raiseRequested);
  SingleInstance second(QStringLiteral("NexiloEditor"), folder);
  EXPECT_FALSE(second.claim());
  ASSERT_TRUE(raised.wait(5000));
  EXPECT_EQ(raised.count(), 1);
}

TEST(SingleInstance, TheSecondStartRaisesTheFirstAndEndsEveryTime) {
  QTemporaryDir runtime;
  SingleInstance first(QStringLiteral("NexiloEditor"), runtime.path());
  ASSERT_TRUE(first.claim());
  EXPECT_TRUE(QFileInfo(first.socketPath()).absolutePath() == runtime.path());
  EXPECT_TRUE(first.socketPath().contains(QString::number(getuid())));
  for (int start = 0; start < 3; ++start) ExpectSecondStartRaises(first, runtime.path());
}

TEST(SingleInstance, AfterTheRunningStartEndsTheNextOneRuns) {
  QTemporaryDir runtime;
  {
    SingleInstance first(QStringLiteral("NexiloEditor"), runtime.path());
    ASSERT_TRUE(first.claim());
  }
  SingleInstance next(QStringLiteral("NexiloEditor"), runtime.path());
  ASSERT_TRUE(next.claim());
  ExpectSecondStartRaises(next, runtime.path());
}

TEST(SingleInstance, OtherProgramsAndOtherFoldersDoNotMeet) {
  QTemporaryDir runtime, other;
  SingleInstance editor(QStringLiteral("NexiloEditor"), runtime.path());
  ASSERT_TRUE(editor.claim());
  EXPECT_TRUE(SingleInstance(QStringLiteral("Updater"), runtime.path()).claim());
  EXPECT_TRUE(SingleInstance(QStringLiteral("NexiloEditor"), other.path()).claim());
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
  };
  for (const Leftover& leftover : leftovers) {
    SCOPED_TRACE(leftover.what);
    QTemporaryDir runtime;
    SingleInstance first(QStringLiteral("NexiloEditor"), runtime.path());
    ASSERT_TRUE(leftover.leave(first.socketPath()));
    ASSERT_TRUE(first.claim());
    ExpectSecondStartRaises(first, runtime.path());
  }
}

TEST(SingleInstance, WithoutAFolderGivenTheSocketLivesInTheUsersRuntimeFolder) {
  QTemporaryDir runtime;
  const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  SingleInstance first(QStringLiteral("NexiloEditor"));
  EXPECT_EQ(QFileInfo(first.socketPath()).absolutePath(), runtime.path());
  ASSERT_TRUE(first.claim());
  ExpectSecondStartRaises(first, runtime.path());
  qputenv("XDG_RUNTIME_DIR", old);
}

}  // namespace
