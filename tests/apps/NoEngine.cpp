/*
 * Runs the editor's entry function where the SQLite engine cannot be loaded and checks that it
 * returns 0 after one error message, without calling its loop callback or leaving a main window.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "platform/CrashReporter.h"
#include "platform/MessageSink.h"
#include "tests/support/TempDir.h"
#include "windows/editor/EditorEntry.h"
#include "windows/mainwindow/TfrmNexilo.h"

// Run with a library path whose SQLite engine cannot be loaded.
TEST(EditorWithoutEngine, ShowsTheEngineMessageOnceAndNoMainWindow) {
  TempDir temp;
  platform::ScopedRecordingSink sink;
  bool loopRan = false;
  EXPECT_EQ(ExecutaEditor(*qApp,
                          [&loopRan] {
                            loopRan = true;  // the engine was found after all: end the run
                            // The zero timer puts the close off until events are processed, so it
                            // does not happen inside the callback.
                            QTimer::singleShot(0, [] { frmNexilo->close(); });
                          }),
            0);
  EXPECT_FALSE(loopRan);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Não foi possível carregar o arquivo 'libsqlite3.so.0'");
  EXPECT_EQ(sink.messages[0].caption, "Editor de Nexilo");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(frmNexilo, nullptr);
  // Looks at the widgets themselves, so a main window that frmNexilo does not point to fails too.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<QMainWindow*>(w), nullptr);
  platform::CrashReporter::instance().reset();
}
