#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <vector>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/support/TempDir.h"

namespace {

// The editor's process with the temporary folders as its XDG homes and
// runtime folder.
QProcessEnvironment EditorEnvironment(const TempDir& temp, bool display) {
  QDir().mkpath(temp.file("runtime"));
  QFile::setPermissions(temp.file("runtime"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", temp.file("runtime"));
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  if (display) env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", temp.file("config"));
  env.insert("XDG_DATA_HOME", temp.file("data"));
  env.insert("XDG_CONFIG_DIRS", temp.file("etc"));
  return env;
}

// Waits (polling the file system) until the file is there or the process ends.
bool WaitForFile(QProcess& process, const QString& file) {
  for (int waited = 0; waited < 60000; waited += 100) {
    if (QFileInfo(file).isFile()) return true;
    if (process.waitForFinished(100)) return QFileInfo(file).isFile();
  }
  return false;
}

// Starts the editor on the temporary folders, offscreen.
bool Start(QProcess& editor, const TempDir& temp) {
  editor.setProcessEnvironment(EditorEnvironment(temp, true));
  editor.start(NEXILO_EDITOR, {});
  return editor.waitForStarted();
}

// Starts the editor and waits for its database; by then it listens.
bool StartRunning(QProcess& editor, const TempDir& temp) {
  return Start(editor, temp) && WaitForFile(editor, temp.file("data/Brivant/Telvix/receitas.cfg"));
}

TEST(NexiloEditorProgram, StartsOffscreenCreatingItsDataFolderAndDatabaseWhateverItsArguments) {
  TempDir temp;
  QProcess editor;
  editor.setProcessEnvironment(EditorEnvironment(temp, true));
  editor.start(NEXILO_EDITOR, {"-platform", "xcb", "--ignored"});  // not even Qt reads them
  ASSERT_TRUE(editor.waitForStarted());
  EXPECT_TRUE(WaitForFile(editor, temp.file("data/Brivant/Telvix/receitas.cfg")));
  EXPECT_EQ(editor.state(), QProcess::Running);
  EXPECT_TRUE(QFileInfo(temp.file("data/Brivant/ErrorLog")).isDir());
  editor.terminate();
  EXPECT_TRUE(editor.waitForFinished(10000));
}

TEST(NexiloEditorProgram, ASecondStartLeavesTheRunningEditorAndEnds) {
  TempDir temp;
  QProcess first;
  ASSERT_TRUE(StartRunning(first, temp));
  for (int start = 0; start < 2; ++start) {
    QProcess second;
    ASSERT_TRUE(Start(second, temp));
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
  }
  EXPECT_EQ(first.state(), QProcess::Running);
  first.terminate();
  EXPECT_TRUE(first.waitForFinished(10000));
}

QString SocketOf(const TempDir& temp) {
  return temp.file(QStringLiteral("runtime/NexiloEditor-%1.socket").arg(getuid()));
}

ino_t Inode(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

bool Stopped(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const qsizetype after = line.lastIndexOf(") ");
  return after > 0 && line.mid(after + 2, 1) == "T";
}

// Connections to the socket held open until its queue takes no more.
class HeldConnections {
 public:
  explicit HeldConnections(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    for (int i = 0; i < 10000; ++i) {
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        full_ = errno == EAGAIN;
        close(fd);
        return;
      }
      fds_.push_back(fd);
    }
  }
  ~HeldConnections() {
    for (int fd : fds_) close(fd);
  }
  HeldConnections(const HeldConnections&) = delete;
  HeldConnections& operator=(const HeldConnections&) = delete;
  bool full() const { return full_; }

 private:
  std::vector<int> fds_;
  bool full_ = false;
};

// The running editor, busy and not taking connections, and its socket held
// full by another program: a second start neither takes the socket nor runs
// beside it, and gives up saying so; once the editor is back and the socket
// free, the next start hands over as ever.
TEST(NexiloEditorProgram, ASecondStartBesideABusySocketNeverRunsBesideTheFirst) {
  TempDir temp;
  QProcess first;
  ASSERT_TRUE(StartRunning(first, temp));
  const ino_t socket = Inode(SocketOf(temp));
  ASSERT_NE(socket, 0u);
  ::kill(static_cast<pid_t>(first.processId()), SIGSTOP);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Stopped(first.processId()); }, 60000));
  {
    HeldConnections held(SocketOf(temp));
    ASSERT_TRUE(held.full());
    QProcess second;
    ASSERT_TRUE(Start(second, temp));
    QByteArray said;
    const auto gaveUp = [&] {
      said += second.readAllStandardError();
      return said.contains("did not answer") || second.state() == QProcess::NotRunning ||
             Inode(SocketOf(temp)) != socket;
    };
    EXPECT_TRUE(QTest::qWaitFor(gaveUp, 60000));
    EXPECT_TRUE(said.contains("did not answer")) << said.constData();
    ASSERT_EQ(Inode(SocketOf(temp)), socket);
    // What is left of it is the box that says so, waiting for the user.
    second.kill();
    second.waitForFinished(10000);
  }
  ::kill(static_cast<pid_t>(first.processId()), SIGCONT);
  QProcess third;
  ASSERT_TRUE(Start(third, temp));
  ASSERT_TRUE(third.waitForFinished(60000));
  EXPECT_EQ(third.exitCode(), 0);
  EXPECT_EQ(Inode(SocketOf(temp)), socket);
  EXPECT_EQ(first.state(), QProcess::Running);
  first.terminate();
  EXPECT_TRUE(first.waitForFinished(10000));
}

TEST(NexiloEditorProgram, WithoutDisplaySaysSoAndEnds) {
  TempDir temp;
  QProcess editor;
  editor.setProcessEnvironment(EditorEnvironment(temp, false));
  editor.start(NEXILO_EDITOR, {});
  ASSERT_TRUE(editor.waitForFinished(30000));
  EXPECT_NE(editor.exitCode(), 0);
  EXPECT_TRUE(editor.readAllStandardError().contains("needs a graphical display"));
  EXPECT_FALSE(QFileInfo(temp.file("data/Brivant")).exists());
}

}  // namespace
