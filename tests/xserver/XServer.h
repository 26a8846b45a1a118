#pragma once
// A real X server of the test program's own: Xvfb on a display it picks
// itself, with the openbox window manager on it, so that windows are placed,
// framed and focused as on a desktop, and optionally a panel along the
// bottom edge. All end with the object.
#include <QByteArray>
#include <QEvent>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>
#include <xcb/xcb.h>

class QWindow;

class XServer {
 public:
  XServer() = default;
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Starts the server with a screen of the size and the window manager, and
  // waits until the manager has taken the screen; with `panel` above 0, a
  // dock that high along the bottom edge reserves its strip, and the wait
  // lasts until the manager's free area leaves it out and the server shows
  // the dock along that edge. On failure answers
  // false with the reason in error(); what did start is ended again.
  bool Start(QSize screen, int panel = 0);
  // The display name, as DISPLAY takes it (":N").
  QByteArray display() const { return display_; }
  QString error() const { return error_; }
  // A private folder that lives as long as the server.
  QString folder() const { return dir_.path(); }

 private:
  bool StartServer(QSize screen);
  bool StartWindowManager();
  bool WaitForWindowManager();
  bool StartPanel(QSize screen, int height);
  bool Fail(const QString& why);
  QString Log() const;
  void Stop();

  QTemporaryDir dir_;
  QByteArray display_;
  QString error_;
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  xcb_connection_t* panel_ = nullptr;  // the dock's client: the dock lives as long as it
};

// The screen size NEXILO_XSERVER_SCREEN names ("WxH"), 1600x1000 when unset;
// an invalid size when the text is not one.
QSize XServerScreenSize();

// The height of the bottom panel NEXILO_XSERVER_PANEL asks for (pixels), 0
// when unset; -1 when the text is not a height.
int XServerPanel();

// How many window-system events Qt has taken from the server and not yet
// delivered to the program's windows.
int QtWindowEventsQueued();

// Puts a key or mouse event for the window into Qt's queue of window-system
// input, as one from the server: the next turn of an event loop that takes
// input delivers it.
void QtQueueKey(QWindow& window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers);
void QtQueueMouse(QWindow& window, QPointF local, QPointF global, Qt::MouseButtons state, Qt::MouseButton button,
                  QEvent::Type type, Qt::KeyboardModifiers modifiers);
