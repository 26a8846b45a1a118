#pragma once
// A person at the test X server's mouse and keyboard working the window
// manager: title drags, Alt drags, double clicks and the window menu's
// keyboard move, through the server's test extension. The window manager
// takes these, not the program; each answers once the manager has handled
// all of it.
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWindow>

#include <functional>

#include <vector>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include "tests/xserver/XKeyboard.h"

class XPerson {
 public:
  XPerson();
  ~XPerson();
  XPerson(const XPerson&) = delete;
  XPerson& operator=(const XPerson&) = delete;

  bool ok() const { return error_.isEmpty() && keyboard_.ok(); }
  QString error() const { return error_.isEmpty() ? keyboard_.error() : error_; }

  // Presses the left button at `from` (root coordinates), moves to `to` and
  // lets go; with Alt held down throughout when `alt`.
  bool Drag(QPoint from, QPoint to, bool alt = false);
  bool DoubleClick(QPoint at);
  // A click of the button (1 the left, 3 the right) at `at` (root
  // coordinates), or a few pixels to its right; `settled` runs as after the keyboard's keys, once the
  // program has received the click. Keyboard().WaitSettled() waits for it.
  void Click(QPoint at, int button, std::function<void()> settled);
  // The person's keyboard: its keys and clicks settle in one order.
  XKeyboard& Keyboard() { return keyboard_; }
  // One click of the left button at `at`, and one tap of the key.
  bool Click(QPoint at);
  bool Tap(Qt::Key key);
  // The left button pressed at `at` and held, the pointer moved, and let go
  // where the pointer is. A button still held when the person goes is let go
  // then.
  bool Press(QPoint at);
  bool Move(QPoint to);
  bool Release();
  bool Holding() const { return held_; }
  // The left button pressed at `at` and held, its press kept by the server
  // from every window until LetPressGo, as a window manager that has bound
  // the button keeps it until its turn comes: the server stamps it now and
  // hands it on, to whatever window is under the pointer then, only after.
  bool PressKeptByServer(QPoint at);
  bool LetPressGo();
  // A press of the key that the server hands the program as the window's,
  // stamped `time` (the server's milliseconds): a key given to the window
  // at that time and read only now. The server has sent it on return.
  bool KeyStampedAt(xcb_window_t window, Qt::Key key, xcb_timestamp_t time);
  // Where a point of the window in Qt's pixels is on the screen, in the
  // server's pixels, as the server has it now.
  QPoint OnScreen(const QWindow& window, QPointF local);
  // The innermost window the server shows at `at` (root coordinates): the
  // one a click there reaches, unless another holds the pointer.
  xcb_window_t WindowAt(QPoint at);
  // Whether the server gives the window's keys to it now.
  bool HasFocus(const QWindow& window);
  // Alt+Space on the active window, the menu's Move, `right` presses of the
  // right arrow, Return.
  bool MoveWithKeys(int right);
  // The first window of the process that the window manager manages, once
  // it does; none when it does not within a bound far above any load.
  xcb_window_t ManagedWindowOf(qint64 pid);
  // The window manager's close of the window, as its title bar's close
  // button asks it; answers once the manager has handled it.
  bool CloseWithManager(xcb_window_t window);

 private:
  void Button(uint8_t type, QPoint at, uint8_t button = 1);
  void Key(uint8_t type, Qt::Key key);
  // The left button's release where the pointer is.
  void LetGo();
  xcb_input_device_id_t TestPointer();
  // Waits until the window manager has handled everything sent so far: it
  // answers a request for the frame of a window of the person's own.
  bool ManagerCaughtUp();
  // Takes the person's events until one is wanted, within a bound far above
  // any load; false when none was.
  bool WaitForEvent(const std::function<bool(const xcb_generic_event_t&)>& wanted);

  XKeyboard keyboard_;
  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_window_t probe_ = 0;
  xcb_atom_t requestExtents_ = 0;
  xcb_atom_t extents_ = 0;
  xcb_atom_t clientList_ = 0;
  QString error_;
  bool held_ = false;
  xcb_input_device_id_t kept_ = 0;
};

// Runs the program's events but the person's input until `done` holds,
// within a bound far above any load; false when it never did.
bool WaitHoldingInput(const std::function<bool()>& done);
