// The test X server and its keyboard themselves: a window managed and
// focused by the window manager, also the moment the server is up, a held
// key repeated by the server, and keys that settle wherever they went.
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTest>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/xserver/JanelasNaTela.h"
#include "tests/xserver/XKeyboard.h"
#include "tests/xserver/XServer.h"

namespace {

TEST(XServer, TheWindowManagerFramesAndFocusesANewWindow) {
  QLineEdit edit;
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
  EXPECT_TRUE(QTest::qWaitFor([&edit] { return edit.frameGeometry() != edit.geometry(); }));
  EXPECT_EQ(QApplication::focusWidget(), &edit);
}

// A server of its own, its first window mapped the moment it is up, as a
// test program shows its first window: the window manager, still starting
// then, could take the map request into a queue of its own and leave the
// window unmanaged, never shown. The window is managed as it is, not as one
// whose id it has from a client of the server that ended.
TEST(XServer, AWindowMappedTheMomentTheServerIsUpIsManaged) {
  XServer server;
  ASSERT_TRUE(server.Start(XServerScreenSize())) << server.error().toStdString();
  xcb_connection_t* c = xcb_connect(server.display().constData(), nullptr);
  ASSERT_FALSE(xcb_connection_has_error(c));
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  xcb_map_window(c, window);
  xcb_flush(c);
  bool mapped = false;
  const QDeadlineTimer deadline(windowtest::kEsperaMs);
  while (!mapped && !deadline.hasExpired() && !xcb_connection_has_error(c)) {
    pollfd next{xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&next, 1, static_cast<int>(deadline.remainingTime()));
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
      mapped = mapped || ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && map->window == window);
      std::free(e);
    }
  }
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  const QSize size = geometry != nullptr ? QSize(geometry->width, geometry->height) : QSize();
  std::free(geometry);
  xcb_disconnect(c);
  EXPECT_TRUE(mapped) << "the window manager left the window unmapped";
  EXPECT_TRUE(size == QSize(200, 100)) << "the window manager took the window for another: " << size.width() << "x"
                                       << size.height();
}

// The window the start asked the window manager about stays, unmapped, for
// the server's life: the manager may still take asks of it that it had not
// answered, and they must find that window, not one that took its place.
TEST(XServer, TheWindowTheStartAskedAboutLivesWithTheServer) {
  XServer server;
  ASSERT_TRUE(server.Start(XServerScreenSize())) << server.error().toStdString();
  xcb_connection_t* c = xcb_connect(server.display().constData(), nullptr);
  ASSERT_FALSE(xcb_connection_has_error(c));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const char name[] = "_NET_FRAME_EXTENTS";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
  ASSERT_NE(atom, nullptr);
  const xcb_atom_t extents = atom->atom;
  std::free(atom);
  // The top-level windows that the manager told a frame and that never showed.
  int asked = 0;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  ASSERT_NE(tree, nullptr);
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
    xcb_get_property_reply_t* frame = xcb_get_property_reply(
        c, xcb_get_property(c, 0, children[i], extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
    const bool told = frame != nullptr && xcb_get_property_value_length(frame) == 16;
    asked += told && attributes != nullptr && attributes->map_state == XCB_MAP_STATE_UNMAPPED ? 1 : 0;
    std::free(frame);
    std::free(attributes);
  }
  std::free(tree);
  xcb_disconnect(c);
  EXPECT_EQ(asked, 1);
}

TEST(XServer, AHeldKeyRepeatsAndTheMarkerNeverReachesTheProgram) {
  QLineEdit edit;
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
  XKeyboard keyboard;
  ASSERT_TRUE(keyboard.ok()) << keyboard.error().toStdString();
  QString typed;
  ASSERT_TRUE(keyboard.Hold({Qt::Key_A}, {3}, [&] { typed = edit.text(); }));
  EXPECT_GE(typed.size(), 3);
  EXPECT_EQ(typed, QString(typed.size(), 'a'));
  ASSERT_TRUE(keyboard.Hold({Qt::Key_Shift, Qt::Key_B}, XKeyboard::Tap(), [&] { typed = edit.text(); }));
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
  EXPECT_TRUE(keyboard.Hold({Qt::Key_A}, XKeyboard::Tap(), [&] { typed = edit.text(); }));
  EXPECT_EQ(typed, QString());
  xcb_disconnect(c);
}

}  // namespace
