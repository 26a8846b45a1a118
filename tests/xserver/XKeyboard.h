#pragma once
// Keys pressed as a person presses them, through the X server's test
// extension: down, held while the server repeats them as it does for a
// keyboard until the program has received the repeats a case needs, then up
// (counted, not timed: a busy server repeats late). A driver thread presses
// them, so that the program's thread is free to run whatever modal loops the
// keys open.
//
// After the keys it sends a marker, a message to a window of the program's
// own that is never shown: the server hands the program its events in the
// order it made them, so once the marker has come back and Qt holds no
// window-system event it has not delivered, the program has received every
// event of the keys: a point that does not depend on the machine's load, nor
// on where the keys went (a key that closes a window leaves the focus with
// no window of the program's for a moment).
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>
#include <QWindow>

#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

class XKeyboard : public QAbstractNativeEventFilter {
 public:
  // Connects to the server of DISPLAY and watches the application's events.
  XKeyboard();
  ~XKeyboard() override;
  XKeyboard(const XKeyboard&) = delete;
  XKeyboard& operator=(const XKeyboard&) = delete;

  // Whether the keyboard can press keys; why not in error().
  bool ok() const { return error_.isEmpty(); }
  QString error() const { return error_; }

  // How long keys stay down: until the program has received `presses`
  // presses of the last key, its first and the server's repeats, sent to
  // any window or, with `to`, to the window it names as each press comes
  // (0 for none yet). One press is a tap: the keys go up at once.
  struct HoldUntil {
    int presses = 1;
    std::function<WId()> to = {};
  };
  static HoldUntil Tap() { return {}; }

  // Presses the keys in order, holds them as `hold` says and lets them go in
  // the reverse order, from a thread of its own; answers at once. The
  // program's event loop must run meanwhile: it counts the presses. Once the
  // program has received all of it, `settled` runs in the event loop that
  // runs then (a dialog's modal loop when the keys opened one, and a press
  // may be started from there).
  void Press(std::vector<Qt::Key> keys, HoldUntil hold, std::function<void()> settled);
  // Runs the event loop until every press started has settled, within a
  // bound far above any load; on false the failure says why (a hold whose
  // presses never came among them).
  bool WaitSettled();
  // Press and WaitSettled.
  bool Hold(std::vector<Qt::Key> keys, HoldUntil hold, const std::function<void()>& settled);
  // Presses the keys in order and answers once the server has sent their
  // presses, before the program has taken them in: nothing of the program
  // runs meanwhile. The server repeats them until Up.
  void Down(const std::vector<Qt::Key>& keys);
  // Lets the keys go in the reverse order; `settled` runs as after Press.
  void Up(std::vector<Qt::Key> keys, std::function<void()> settled);
  // Presses no key: `settled` runs once the program has received what the
  // server took in before, as after Press.
  void Settle(std::function<void()> settled);
  // How many key presses, repeats included, the server has sent to the
  // native window (the marker's aside).
  int PressesTo(WId window) const;
  // How many key presses, repeats included, the server has sent to any window.
  int Presses() const;

  // Counts the marker's coming back and keeps it from the program; counts
  // the presses by window, and for the holds waiting on them.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  // The key code that types the key; 0 when none does. A key of the
  // layout's second level (a dead circumflex on a Brazilian layout) needs
  // Shift held with it, as a person holds it.
  xcb_keycode_t Keycode(Qt::Key key) const;

  // The server's keyboard takes the layout (an XKB name: "br", "us"), as a
  // person's desktop sets it; answers once the program has taken it in too.
  // On false the failure says why.
  bool SetLayout(const QString& layout);

 private:
  // Reads the server's key codes and their symbols.
  bool ReadMapping();
  // The keys' codes; empty, with a failure added, when one has none.
  std::vector<xcb_keycode_t> Keycodes(const std::vector<Qt::Key>& keys) const;
  struct Held;
  void WatchSettled(std::function<void()> settled);
  void Send(std::vector<xcb_keycode_t> codes, const std::shared_ptr<Held>& held);
  void Release(std::vector<xcb_keycode_t> codes);
  void Fake(uint8_t type, xcb_keycode_t code);

  xcb_connection_t* connection_ = nullptr;
  QString error_;
  xcb_keycode_t firstKeycode_ = 0;
  int symbolsPerKeycode_ = 0;
  std::vector<xcb_keysym_t> symbols_;
  // The window the marker goes to, and the marker's message type.
  std::unique_ptr<QWindow> markerWindow_;
  xcb_atom_t marker_ = XCB_ATOM_NONE;
  std::vector<std::thread> drivers_;
  int pressed_ = 0;
  int settled_ = 0;
  int markersSeen_ = 0;
  std::map<xcb_window_t, int> pressesTo_;
  // The holds since the last WaitSettled, those still down among them.
  std::vector<std::shared_ptr<Held>> holds_;
  // Owns the watches still waiting: a case that failed before its keys
  // settled leaves none to call into a keyboard that is gone.
  QObject watches_;
};
