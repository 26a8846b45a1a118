#include "tests/xserver/XKeyboard.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>

#include "tests/xserver/XServer.h"

namespace {

constexpr int kSettleMs = 120000;
// A bound far above any load on a hold's presses, below the settling's so
// that a hold that never got them says so.
constexpr std::chrono::milliseconds kHoldBound{60000};

const std::map<Qt::Key, xcb_keysym_t> kSymbols = {
    {Qt::Key_Return, XK_Return}, {Qt::Key_Enter, XK_KP_Enter},  {Qt::Key_Escape, XK_Escape},
    {Qt::Key_Space, XK_space},   {Qt::Key_Tab, XK_Tab},         {Qt::Key_Delete, XK_Delete},
    {Qt::Key_Up, XK_Up},         {Qt::Key_Down, XK_Down},       {Qt::Key_Left, XK_Left},
    {Qt::Key_Right, XK_Right},   {Qt::Key_Control, XK_Control_L}, {Qt::Key_Shift, XK_Shift_L},
    {Qt::Key_Alt, XK_Alt_L},     {Qt::Key_PageDown, XK_Next},   {Qt::Key_End, XK_End},
    {Qt::Key_PageUp, XK_Prior},  {Qt::Key_Home, XK_Home},
    // Dead keys, of a layout that has them.
    {Qt::Key_Dead_Acute, XK_dead_acute}, {Qt::Key_Dead_Circumflex, XK_dead_circumflex},
    {Qt::Key_Dead_Tilde, XK_dead_tilde},
};

xcb_keysym_t Symbol(Qt::Key key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return XK_a + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return XK_0 + (key - Qt::Key_0);
  const auto found = kSymbols.find(key);
  return found != kSymbols.end() ? found->second : XK_VoidSymbol;
}

}  // namespace

// A hold still down: the program's thread counts the presses of its key as
// they come, by window, and tells the driver thread when they are enough.
struct XKeyboard::Held {
  Held(xcb_keycode_t key, HoldUntil until) : code(key), hold(std::move(until)) {}

  // In the program's thread, at each press the server sent it.
  void Count(xcb_window_t window, xcb_keycode_t pressed) {
    if (pressed != code) return;
    ++presses[window];
    int seen = 0;
    if (hold.to) {
      const auto found = presses.find(static_cast<xcb_window_t>(hold.to()));
      seen = found != presses.end() ? found->second : 0;
    } else {
      for (const auto& [w, count] : presses) seen += count;
    }
    const std::lock_guard lock(mutex);
    counted = seen;
    if (seen >= hold.presses) End();
  }
  // In the driver thread: the key stays down until the presses are enough,
  // or gives up once the bound has passed.
  void Wait() {
    std::unique_lock lock(mutex);
    if (enough.wait_for(lock, kHoldBound, [this] { return done; })) return;
    gaveUp = true;
    done = true;
  }
  // Lets the key go as it is, as when the keyboard goes.
  void Abandon() {
    const std::lock_guard lock(mutex);
    End();
  }
  // Why the hold gave up; empty when it did not.
  std::string Failure() {
    const std::lock_guard lock(mutex);
    if (!gaveUp) return {};
    std::ostringstream why;
    why << "the held key was let go after " << counted << " of the " << hold.presses << " presses it needed "
        << (hold.to ? "in the window on top" : "in all")
        << ": the server did not repeat it to the program within " << kHoldBound.count() / 1000 << " s";
    return why.str();
  }

  const xcb_keycode_t code;
  const HoldUntil hold;
  std::map<xcb_window_t, int> presses;  // the program's thread's

 private:
  void End() {
    done = true;
    enough.notify_all();
  }
  std::mutex mutex;
  std::condition_variable enough;
  bool done = false;
  bool gaveUp = false;
  int counted = 0;
};

XKeyboard::XKeyboard() {
  connection_ = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection_)) {
    error_ = QStringLiteral("no connection to the X server");
    return;
  }
  xcb_test_get_version_reply_t* version =
      xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2), nullptr);
  if (version == nullptr) error_ = QStringLiteral("the X server has no test extension");
  std::free(version);
  if (!ReadMapping()) return;
  const char name[] = "NEXILO_TEST_KEYS_MARKER";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
  if (atom != nullptr) marker_ = atom->atom;
  std::free(atom);
  if (marker_ == XCB_ATOM_NONE) error_ = QStringLiteral("no atom for the keys' marker");
  markerWindow_ = std::make_unique<QWindow>();
  markerWindow_->create();
  QCoreApplication::instance()->installNativeEventFilter(this);
}

bool XKeyboard::ReadMapping() {
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  firstKeycode_ = setup->min_keycode;
  const auto count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
  xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
      connection_, xcb_get_keyboard_mapping(connection_, firstKeycode_, count), nullptr);
  if (map == nullptr) {
    error_ = QStringLiteral("no keyboard mapping");
    return false;
  }
  symbolsPerKeycode_ = map->keysyms_per_keycode;
  const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
  symbols_.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(map));
  std::free(map);
  return true;
}

// setxkbmap has the server load the layout; the server tells every client,
// the program among them, before it takes the marker that follows.
bool XKeyboard::SetLayout(const QString& layout) {
  if (!ok()) {
    ADD_FAILURE() << error_.toStdString();
    return false;
  }
  QProcess setxkbmap;
  setxkbmap.start(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout});
  if (!setxkbmap.waitForFinished(kSettleMs) || setxkbmap.exitStatus() != QProcess::NormalExit ||
      setxkbmap.exitCode() != 0) {
    ADD_FAILURE() << "setxkbmap -layout " << layout.toStdString() << ": "
                  << setxkbmap.errorString().toStdString() << " "
                  << setxkbmap.readAllStandardError().toStdString();
    return false;
  }
  if (!ReadMapping()) {
    ADD_FAILURE() << error_.toStdString();
    return false;
  }
  Settle([] {});
  return WaitSettled();
}

XKeyboard::~XKeyboard() {
  for (const auto& held : holds_) held->Abandon();
  for (std::thread& driver : drivers_) driver.join();
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
  xcb_disconnect(connection_);
}

xcb_keycode_t XKeyboard::Keycode(Qt::Key key) const {
  const xcb_keysym_t symbol = Symbol(key);
  const auto found = std::find(symbols_.begin(), symbols_.end(), symbol);
  if (symbol == XK_VoidSymbol || found == symbols_.end()) return 0;
  return static_cast<xcb_keycode_t>(firstKeycode_ + (found - symbols_.begin()) / symbolsPerKeycode_);
}

bool XKeyboard::Hold(std::vector<Qt::Key> keys, HoldUntil hold, const std::function<void()>& settled) {
  Press(std::move(keys), hold, settled);
  return WaitSettled();
}

std::vector<xcb_keycode_t> XKeyboard::Keycodes(const std::vector<Qt::Key>& keys) const {
  if (!ok()) {
    ADD_FAILURE() << error_.toStdString();
    return {};
  }
  std::vector<xcb_keycode_t> codes;
  for (Qt::Key key : keys) {
    codes.push_back(Keycode(key));
    if (codes.back() == 0) {
      ADD_FAILURE() << "no key code for Qt key " << key;
      return {};
    }
  }
  return codes;
}

void XKeyboard::Press(std::vector<Qt::Key> keys, HoldUntil hold, std::function<void()> settled) {
  std::vector<xcb_keycode_t> codes = Keycodes(keys);
  if (codes.empty()) return;
  WatchSettled(std::move(settled));
  std::shared_ptr<Held> held;
  if (hold.presses > 1) held = holds_.emplace_back(std::make_shared<Held>(codes.back(), std::move(hold)));
  drivers_.emplace_back([this, codes, held] { Send(codes, held); });
}

void XKeyboard::Down(const std::vector<Qt::Key>& keys) {
  for (xcb_keycode_t code : Keycodes(keys)) Fake(XCB_KEY_PRESS, code);
  // The server has sent the presses once it answers a later request.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void XKeyboard::Up(std::vector<Qt::Key> keys, std::function<void()> settled) {
  std::vector<xcb_keycode_t> codes = Keycodes(keys);
  if (codes.empty()) return;
  WatchSettled(std::move(settled));
  Release(std::move(codes));
}

void XKeyboard::Settle(std::function<void()> settled) {
  WatchSettled(std::move(settled));
  Release({});
}

int XKeyboard::PressesTo(WId window) const {
  const auto found = pressesTo_.find(static_cast<xcb_window_t>(window));
  return found != pressesTo_.end() ? found->second : 0;
}

int XKeyboard::Presses() const {
  int presses = 0;
  for (const auto& [window, count] : pressesTo_) presses += count;
  return presses;
}

// Settled once the marker is back and nothing waits in Qt's queue, and the
// same on two turns in a row of one event loop: a loop the keys told to
// end has ended by then, and the window it ran for has done its closing.
void XKeyboard::WatchSettled(std::function<void()> settled) {
  const int marker = ++pressed_;
  auto* watch = new QTimer(&watches_);
  watch->setInterval(0);
  QObject::connect(watch, &QTimer::timeout, [this, watch, marker, settled = std::move(settled), level = -1]() mutable {
    const bool back = markersSeen_ >= marker && QtWindowEventsQueued() == 0;
    const int now = back ? QThread::currentThread()->loopLevel() : -1;
    if (now < 0 || now != level) {
      level = now;
      return;
    }
    watch->stop();
    watch->deleteLater();
    settled();
    ++settled_;
  });
  watch->start();
}

bool XKeyboard::WaitSettled() {
  bool done = QTest::qWaitFor([this] { return settled_ == pressed_; }, kSettleMs);
  for (std::thread& driver : drivers_) driver.join();
  drivers_.clear();
  if (!done) ADD_FAILURE() << "the keys' marker never came back to the program";
  for (const auto& held : holds_) {
    const std::string failure = held->Failure();
    if (!failure.empty()) ADD_FAILURE() << failure;
    done = done && failure.empty();
  }
  holds_.clear();
  return done;
}

// A driver thread. A press started while another's thread still waits for
// its last reply shares the connection with it: xcb serves both.
void XKeyboard::Send(std::vector<xcb_keycode_t> codes, const std::shared_ptr<Held>& held) {
  for (xcb_keycode_t code : codes) Fake(XCB_KEY_PRESS, code);
  xcb_flush(connection_);
  if (held) held->Wait();  // the person's hold, while the server repeats
  Release(std::move(codes));
}

// The keys up in the reverse order, then the marker. The server has handed
// out the keys' events before it takes the next request of this connection.
void XKeyboard::Release(std::vector<xcb_keycode_t> codes) {
  std::reverse(codes.begin(), codes.end());
  for (xcb_keycode_t code : codes) Fake(XCB_KEY_RELEASE, code);
  xcb_client_message_event_t marker{};
  marker.response_type = XCB_CLIENT_MESSAGE;
  marker.format = 32;
  marker.window = static_cast<xcb_window_t>(markerWindow_->winId());
  marker.type = marker_;
  // No mask: the message goes to the client that made the window.
  xcb_send_event(connection_, 0, marker.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&marker));
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void XKeyboard::Fake(uint8_t type, xcb_keycode_t code) {
  xcb_test_fake_input(connection_, type, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
}

// The marker's events are the keyboard's own: the program never sees them.
bool XKeyboard::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  const uint8_t kind = event->response_type & 0x7f;
  if (kind == XCB_CLIENT_MESSAGE) {
    if (static_cast<const xcb_client_message_event_t*>(message)->type != marker_) return false;
    ++markersSeen_;
    return true;
  }
  if (kind == XCB_KEY_PRESS) {
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    ++pressesTo_[press->event];
    for (const auto& held : holds_) held->Count(press->event, press->detail);
  }
  return false;
}
