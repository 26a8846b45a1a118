#include <gtest/gtest.h>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "tests/support/TempDir.h"

namespace {

// The editor's process with the temporary folders as its XDG homes.
QProcessEnvironment EditorEnvironment(const TempDir& temp, bool display) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
