#include "tests/xserver/XPerson.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/xinput.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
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
  clientList_ = Atom(c_, "_NET_CLIENT_LIST");
  probe_ = xcb_generate_id(c_);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  xcb_flush(c_);
}

XPerson::~XPerson() {
  if (held_) LetGo();
  xcb_disconnect(c_);
}

void XPerson::LetGo() {
  xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  xcb_flush(c_);
  held_ = false;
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
// double click, however soon the second comes. A press the window manager
// has bound (the left button's focus and raise) stays with it until it lets
// the server replay it to the window: the keyboard's marker goes once the
// manager has handled all of the click, so that the program has the click
// before the marker however late the manager's turn comes.
void XPerson::Click(QPoint at, int button, std::function<void()> settled) {
  static bool apart = false;  // the last click of the program's, whichever person made it
  apart = !apart;
  const QPoint where = at + QPoint(apart ? kApart : 0, 0);
  Button(XCB_BUTTON_PRESS, where, static_cast<uint8_t>(button));
  Button(XCB_BUTTON_RELEASE, where, static_cast<uint8_t>(button));
  if (!ManagerCaughtUp()) ADD_FAILURE() << error_.toStdString();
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

// The server stamps the input its devices give with its own time: a chosen
// time comes only with an event sent to the window's client as it is.
bool XPerson::KeyStampedAt(xcb_window_t window, Qt::Key key, xcb_timestamp_t time) {
  const xcb_keycode_t code = keyboard_.Keycode(key);
  if (code == 0) {
    error_ = QStringLiteral("no key code for Qt key %1").arg(key);
    return false;
  }
  xcb_key_press_event_t press{};
  press.response_type = XCB_KEY_PRESS;
  press.detail = code;
  press.time = time;
  press.root = root_;
  press.event = window;
  press.same_screen = 1;
  // No event mask: to the client that made the window.
  xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&press));
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  return true;
}

bool XPerson::Press(QPoint at) {
  Button(XCB_BUTTON_PRESS, at);
  held_ = true;
  return ManagerCaughtUp();
}

bool XPerson::Move(QPoint to) {
  Button(XCB_MOTION_NOTIFY, to);
  return ManagerCaughtUp();
}

bool XPerson::Release() {
  LetGo();
  return ManagerCaughtUp();
}

// The test extension's pointer, whose events the person's clicks are; 0
// when the server has none.
xcb_input_device_id_t XPerson::TestPointer() {
  std::free(xcb_input_xi_query_version_reply(c_, xcb_input_xi_query_version(c_, 2, 2), nullptr));
  xcb_input_xi_query_device_reply_t* r =
      xcb_input_xi_query_device_reply(c_, xcb_input_xi_query_device(c_, XCB_INPUT_DEVICE_ALL), nullptr);
  xcb_input_device_id_t id = 0;
  if (r != nullptr) {
    for (auto it = xcb_input_xi_query_device_infos_iterator(r); it.rem > 0 && id == 0;
         xcb_input_xi_device_info_next(&it)) {
      const QByteArray name(xcb_input_xi_device_info_name(it.data), xcb_input_xi_device_info_name_length(it.data));
      if (it.data->type == XCB_INPUT_DEVICE_TYPE_SLAVE_POINTER && name.contains("XTEST")) id = it.data->deviceid;
    }
  }
  std::free(r);
  return id;
}

// A grab of the button on the device itself, taken by its press, with the
// device frozen from then on, as another client that grabs the device does:
// the press waits in the server, stamped when the server took it in, and goes
// on as if there had been no grab once it is let go.
bool XPerson::PressKeptByServer(QPoint at) {
  if (!ok()) return false;
  kept_ = TestPointer();
  const uint32_t mask = XCB_INPUT_XI_EVENT_MASK_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_BUTTON_RELEASE;
  const uint32_t modifiers = XCB_INPUT_MODIFIER_MASK_ANY;
  xcb_input_xi_passive_grab_device_reply_t* grab = xcb_input_xi_passive_grab_device_reply(
      c_,
      xcb_input_xi_passive_grab_device(c_, XCB_CURRENT_TIME, root_, XCB_CURSOR_NONE, 1, kept_, 1, 1,
                                       XCB_INPUT_GRAB_TYPE_BUTTON, XCB_INPUT_GRAB_MODE_22_SYNC,
                                       XCB_INPUT_GRAB_MODE_22_ASYNC, 0, &mask, &modifiers),
      nullptr);
  const bool grabbed = kept_ != 0 && grab != nullptr && grab->num_modifiers == 0;
  std::free(grab);
  if (!grabbed) {
    error_ = QStringLiteral("the server refused the grab of its test pointer");
    return false;
  }
  Button(XCB_BUTTON_PRESS, at);
  held_ = true;
  xcb_flush(c_);
  const bool taken = WaitForEvent([](const xcb_generic_event_t& e) {
    return (e.response_type & 0x7f) == XCB_GE_GENERIC &&
           reinterpret_cast<const xcb_ge_generic_event_t&>(e).event_type == XCB_INPUT_BUTTON_PRESS;
  });
  // Later presses go as always.
  xcb_input_xi_passive_ungrab_device(c_, root_, 1, kept_, 1, XCB_INPUT_GRAB_TYPE_BUTTON, &modifiers);
  xcb_flush(c_);
  if (!taken) error_ = QStringLiteral("the grab never took the press");
  return taken;
}

bool XPerson::LetPressGo() {
  xcb_input_xi_allow_events(c_, XCB_CURRENT_TIME, kept_, XCB_INPUT_EVENT_MODE_REPLAY_DEVICE, 0, root_);
  return ManagerCaughtUp();
}

QPoint XPerson::OnScreen(const QWindow& window, QPointF local) {
  const QPoint native = (local * window.devicePixelRatio()).toPoint();
  xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
      c_,
      xcb_translate_coordinates(c_, static_cast<xcb_window_t>(window.winId()), root_, static_cast<int16_t>(native.x()),
                                static_cast<int16_t>(native.y())),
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

// The managed windows change with _NET_CLIENT_LIST on the root window: the
// list is read again at each change.
xcb_window_t XPerson::ManagedWindowOf(qint64 pid) {
  if (!ok()) return XCB_WINDOW_NONE;
  const uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &watch);
  const xcb_atom_t pidAtom = Atom(c_, "_NET_WM_PID");
  const auto find = [&] {
    xcb_get_property_reply_t* list = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, root_, clientList_, XCB_ATOM_WINDOW, 0, 1024), nullptr);
    xcb_window_t found = XCB_WINDOW_NONE;
    const int count = list != nullptr ? xcb_get_property_value_length(list) / 4 : 0;
    const auto* windows = list != nullptr ? static_cast<const xcb_window_t*>(xcb_get_property_value(list)) : nullptr;
    for (int i = 0; i < count && found == XCB_WINDOW_NONE; ++i) {
      xcb_get_property_reply_t* p = xcb_get_property_reply(
          c_, xcb_get_property(c_, 0, windows[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
      if (p != nullptr && xcb_get_property_value_length(p) == 4 &&
          *static_cast<const uint32_t*>(xcb_get_property_value(p)) == static_cast<uint32_t>(pid))
        found = windows[i];
      std::free(p);
    }
    std::free(list);
    return found;
  };
  xcb_window_t window = find();
  if (window == XCB_WINDOW_NONE) {
    WaitForEvent([&](const xcb_generic_event_t& e) {
      const auto& p = reinterpret_cast<const xcb_property_notify_event_t&>(e);
      if ((e.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p.window == root_ && p.atom == clientList_)
        window = find();
      return window != XCB_WINDOW_NONE;
    });
  }
  const uint32_t none = 0;
  xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &none);
  if (window == XCB_WINDOW_NONE) error_ = QStringLiteral("the window manager never managed a window of the program");
  return window;
}

// _NET_CLOSE_WINDOW from a pager: the manager sends the window its
// WM_DELETE_WINDOW, as after a click on the title bar's close button.
bool XPerson::CloseWithManager(xcb_window_t window) {
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = window;
  m.type = Atom(c_, "_NET_CLOSE_WINDOW");
  m.data.data32[0] = XCB_CURRENT_TIME;
  m.data.data32[1] = 2;  // the request comes from a pager
  xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&m));
  return ManagerCaughtUp();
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

// Events of other kinds are let go.
bool XPerson::WaitForEvent(const std::function<bool(const xcb_generic_event_t&)>& wanted) {
  const QDeadlineTimer deadline(kManagerMs);
  while (!deadline.hasExpired() && !xcb_connection_has_error(c_)) {
    xcb_generic_event_t* e = xcb_poll_for_event(c_);
    if (e == nullptr) {
      // Everything read is taken: wait for the server's next word.
      pollfd next{xcb_get_file_descriptor(c_), POLLIN, 0};
      poll(&next, 1, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
      continue;
    }
    const bool found = wanted(*e);
    std::free(e);
    if (found) return true;
  }
  return false;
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
  if (WaitForEvent([this](const xcb_generic_event_t& e) {
        const auto& p = reinterpret_cast<const xcb_property_notify_event_t&>(e);
        return (e.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p.window == probe_ && p.atom == extents_ &&
               p.state == XCB_PROPERTY_NEW_VALUE;
      }))
    return true;
  error_ = xcb_connection_has_error(c_) ? QStringLiteral("the connection to the X server broke")
                                         : QStringLiteral("the window manager never answered");
  return false;
}
