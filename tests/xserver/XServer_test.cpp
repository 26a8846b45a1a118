// The test X server and its keyboard themselves: a window managed and
// focused by the window manager, and a held key repeated by the server.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/xserver/XKeyboard.h"

namespace {

using namespace std::chrono_literals;

TEST(XServer, TheWindowManagerFramesAndFocusesANewWindow) {
  QLineEdit edit;
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
  EXPECT_TRUE(QTest::qWaitFor([&edit] { return edit.frameGeometry() != edit.geometry(); }));
  EXPECT_EQ(QApplication::focusWidget(), &edit);
}

TEST(XServer, AHeldKeyRepeatsAndTheMarkerNeverReachesTheProgram) {
  QLineEdit edit;
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
  XKeyboard keyboard;
  ASSERT_TRUE(keyboard.ok()) << keyboard.error().toStdString();
  QString typed;
  ASSERT_TRUE(keyboard.Hold({Qt::Key_A}, 1200ms, [&] { typed = edit.text(); }));
  EXPECT_GT(typed.size(), 1);
  EXPECT_EQ(typed, QString(typed.size(), 'a'));
  ASSERT_TRUE(keyboard.Hold({Qt::Key_Shift, Qt::Key_B}, 0ms, [&] { typed = edit.text(); }));
  EXPECT_TRUE(typed.endsWith("aB")) << typed.toStdString();
}

}  // namespace
