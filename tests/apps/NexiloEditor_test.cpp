#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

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
  first.setProcessEnvironment(EditorEnvironment(temp, true));
  first.start(NEXILO_EDITOR, {});
  ASSERT_TRUE(first.waitForStarted());
  ASSERT_TRUE(WaitForFile(first, temp.file("data/Brivant/Telvix/receitas.cfg")));
  for (int start = 0; start < 2; ++start) {
    QProcess second;
    second.setProcessEnvironment(EditorEnvironment(temp, true));
    second.start(NEXILO_EDITOR, {});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
  }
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
