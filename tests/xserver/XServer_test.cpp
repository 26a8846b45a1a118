// The test X server and its keyboard themselves: a window managed and
// focused by the window manager, a held key repeated by the server, and keys
// that settle wherever they went.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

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

// A key that closes a window leaves the focus, for a moment, with no window
// of the program's: the keys pressed then go nowhere the program sees, yet
// they settle.
TEST(XServer, KeysSettleWhileNoWindowOfTheProgramHasTheFocus) {
  QLineEdit edit;
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
  XKeyboard keyboard;
  ASSERT_TRUE(keyboard.ok()) << keyboard.error().toStdString();
  // The focus on a window of another client that the window manager leaves
  // alone (it does not manage it), for as long as that client lives.
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  ASSERT_FALSE(xcb_connection_has_error(c));
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t other = xcb_generate_id(c);
  const uint32_t unmanaged = 1;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, other, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &unmanaged);
  xcb_map_window(c, other);
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, other, XCB_CURRENT_TIME);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  QString typed = QStringLiteral("-");
  EXPECT_TRUE(keyboard.Hold({Qt::Key_A}, 0ms, [&] { typed = edit.text(); }));
  EXPECT_EQ(typed, QString());
  xcb_disconnect(c);
}

}  // namespace
