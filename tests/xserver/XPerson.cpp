#include "tests/xserver/XPerson.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr int kManagerMs = 60000;
constexpr int kApart = 8;  // pixels, beyond any double click's distance

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return atom;
}

}  // namespace

XPerson::XPerson() : c_(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(c_)) {
    error_ = QStringLiteral("no connection to the X server");
    return;
  }
  root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  requestExtents_ = Atom(c_, "_NET_REQUEST_FRAME_EXTENTS");
  extents_ = Atom(c_, "_NET_FRAME_EXTENTS");
  probe_ = xcb_generate_id(c_);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  xcb_flush(c_);
}

XPerson::~XPerson() {
  xcb_disconnect(c_);
}

void XPerson::Button(uint8_t type, QPoint at, uint8_t button) {
  xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<int16_t>(at.x()),
                      static_cast<int16_t>(at.y()), 0);
  if (type != XCB_MOTION_NOTIFY)
    xcb_test_fake_input(c_, type, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
}

void XPerson::Key(uint8_t type, Qt::Key key) {
  xcb_test_fake_input(c_, type, keyboard_.Keycode(key), XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
}

bool XPerson::Drag(QPoint from, QPoint to, bool alt) {
  if (alt) Key(XCB_KEY_PRESS, Qt::Key_Alt);
  Button(XCB_BUTTON_PRESS, from);
  // Past the manager's drag threshold first: the move starts from where the
  // pointer is when the manager starts it.
  Button(XCB_MOTION_NOTIFY, from + QPoint(from.x() < to.x() ? 20 : -20, 0));
  if (!ManagerCaughtUp()) return false;
  Button(XCB_MOTION_NOTIFY, to);
  if (!ManagerCaughtUp()) return false;
  Button(XCB_BUTTON_RELEASE, to);
  if (alt) Key(XCB_KEY_RELEASE, Qt::Key_Alt);
  return ManagerCaughtUp();
}

bool XPerson::DoubleClick(QPoint at) {
  for (int vez = 0; vez < 2; ++vez) {
    Button(XCB_BUTTON_PRESS, at);
    Button(XCB_BUTTON_RELEASE, at);
  }
  return ManagerCaughtUp();
}

// Two clicks in a row land a few pixels apart, beyond the distance of a
// double click, however soon the second comes. The server has taken the
// click in once it answers a later request; the keyboard's marker goes
// after it.
void XPerson::Click(QPoint at, int button, std::function<void()> settled) {
  static bool apart = false;  // the last click of the program's, whichever person made it
  apart = !apart;
  const QPoint where = at + QPoint(apart ? kApart : 0, 0);
  Button(XCB_BUTTON_PRESS, where, static_cast<uint8_t>(button));
  Button(XCB_BUTTON_RELEASE, where, static_cast<uint8_t>(button));
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  keyboard_.Settle(std::move(settled));
}

// Space stays down until the move ends: while a key the manager has bound is
// down, every key goes to the manager, whether or not it has opened its menu
// and taken the keyboard yet.
bool XPerson::MoveWithKeys(int right) {
  Key(XCB_KEY_PRESS, Qt::Key_Alt);
  Key(XCB_KEY_PRESS, Qt::Key_Space);
  Key(XCB_KEY_RELEASE, Qt::Key_Alt);
  Key(XCB_KEY_PRESS, Qt::Key_M);
  Key(XCB_KEY_RELEASE, Qt::Key_M);
  for (int vez = 0; vez < right; ++vez) {
    Key(XCB_KEY_PRESS, Qt::Key_Right);
    Key(XCB_KEY_RELEASE, Qt::Key_Right);
  }
  Key(XCB_KEY_PRESS, Qt::Key_Return);
  Key(XCB_KEY_RELEASE, Qt::Key_Return);
  Key(XCB_KEY_RELEASE, Qt::Key_Space);
  return ManagerCaughtUp();
}

bool XPerson::Click(QPoint at) {
  Button(XCB_BUTTON_PRESS, at);
  Button(XCB_BUTTON_RELEASE, at);
  return ManagerCaughtUp();
}

bool XPerson::Tap(Qt::Key key) {
  if (keyboard_.Keycode(key) == 0) {
    error_ = QStringLiteral("no key code for Qt key %1").arg(key);
    return false;
  }
  Key(XCB_KEY_PRESS, key);
  Key(XCB_KEY_RELEASE, key);
  return ManagerCaughtUp();
}

QPoint XPerson::OnScreen(const QWindow& window, QPoint local) {
  xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
      c_,
      xcb_translate_coordinates(c_, static_cast<xcb_window_t>(window.winId()), root_, static_cast<int16_t>(local.x()),
                                static_cast<int16_t>(local.y())),
      nullptr);
  const QPoint at = r != nullptr ? QPoint(r->dst_x, r->dst_y) : QPoint(-1, -1);
  std::free(r);
  return at;
}

xcb_window_t XPerson::WindowAt(QPoint at) {
  xcb_window_t window = root_;
  for (;;) {
    xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
        c_,
        xcb_translate_coordinates(c_, root_, window, static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y())),
        nullptr);
    const xcb_window_t child = r != nullptr ? r->child : xcb_window_t{XCB_WINDOW_NONE};
    std::free(r);
    if (child == XCB_WINDOW_NONE) return window;
    window = child;
  }
}

bool XPerson::HasFocus(const QWindow& window) {
  xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
  const bool has = r != nullptr && r->focus == static_cast<xcb_window_t>(window.winId());
  std::free(r);
  return has;
}

bool WaitHoldingInput(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(kManagerMs);
  // Wakes the wait below at the bound, should nothing else come.
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(kManagerMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

bool XPerson::ManagerCaughtUp() {
  if (!ok()) return false;
  xcb_delete_property(c_, probe_, extents_);
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = probe_;
  m.type = requestExtents_;
  xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&m));
  xcb_flush(c_);
  const QDeadlineTimer deadline(kManagerMs);
  while (!deadline.hasExpired()) {
    xcb_generic_event_t* e = xcb_poll_for_event(c_);
    if (e == nullptr) {
      QThread::msleep(5);
      continue;
    }
    const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
    const bool answered = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p->window == probe_ &&
                          p->atom == extents_ && p->state == XCB_PROPERTY_NEW_VALUE;
    std::free(e);
    if (answered) return true;
  }
  error_ = QStringLiteral("the window manager never answered");
  return false;
}
