#pragma once
// A real X server of the test program's own: Xvfb on a display it picks
// itself, with the openbox window manager on it, so that windows are placed,
// framed and focused as on a desktop, and optionally a panel along one
// edge. All end with the object.
#include <QByteArray>
#include <QEvent>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <optional>

#include <sys/types.h>
#include <xcb/xcb.h>

class QWindow;

// A dock along one edge of the screen that reserves its strip, `thickness`
// pixels across, as a desktop's task bar does; none when 0.
struct XPanel {
  enum class Edge { Left, Right, Top, Bottom };  // as _NET_WM_STRUT_PARTIAL orders them
  Edge edge = Edge::Bottom;
  int thickness = 0;
};

// The strip the panel takes on a screen of the size.
QRect PanelStrip(QSize screen, const XPanel& panel);

class XServer {
 public:
  XServer() = default;
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Starts the server with a screen of the size and the window manager, and
  // waits until the manager's event loop answers, so that a window mapped
  // next is managed; with a panel, the wait lasts until the manager's free
  // area leaves its strip out and the server shows the dock along its edge.
  // On failure answers false with the reason in error(); what did start is
  // ended again.
  bool Start(QSize screen, XPanel panel = {});
  // From now on the window manager seems not to tell a window's frame before
  // the window shows: _NET_REQUEST_FRAME_EXTENTS is taken out of the
  // features it announces (_NET_SUPPORTED), so a program that asks only
  // what is announced goes without the answer. False, with the reason in
  // error(), when the server cannot be asked.
  bool WithholdFrameRequest();
  // While held, the window manager gets no time at all, as on a machine so
  // busy that it is the last to run: the requests and reports it answers
  // wait until it is let go, in the order they came. Let go, it is back
  // once it has answered a request sent after them, so that it has handled
  // them all. False, with the reason in error(), when there is no manager
  // to hold or it does not answer.
  bool HoldWindowManager();
  bool LetWindowManagerGo();
  // The server the test program runs on, while it runs; none before.
  static XServer* Running() { return running_; }
  // The display name, as DISPLAY takes it (":N").
  QByteArray display() const { return display_; }
  QString error() const { return error_; }
  // A private folder that lives as long as the server.
  QString folder() const { return dir_.path(); }

 private:
  bool StartServer(QSize screen);
  bool StartWindowManager();
  bool WaitForWindowManager();
  bool WindowManagerAnswers(int ms);
  bool ServerAnswers(int ms);
  bool StartPanel(QSize screen, const XPanel& panel);
  bool Fail(const QString& why);
  QString Log() const;
  void Stop();

  static inline XServer* running_ = nullptr;

  QTemporaryDir dir_;
  QByteArray display_;
  QString error_;
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  bool held_ = false;
  // The harness's own client of the server: the window the manager is
  // asked about and the dock live as long as it.
  xcb_connection_t* client_ = nullptr;
  xcb_window_t probe_ = 0;
};

// The screen size NEXILO_XSERVER_SCREEN names ("WxH"), 1600x1000 when unset;
// an invalid size when the text is not one.
QSize XServerScreenSize();

// The panel NEXILO_XSERVER_PANEL asks for: "<edge>:<pixels>" with the edge
// left, right, top or bottom, or the bare pixels for the bottom edge; none
// across when unset; nothing when the text is not one.
std::optional<XPanel> XServerPanel();

// Whether NEXILO_XSERVER_FRAME_REQUEST says "unanswered": the window
// manager's frame before a window shows withheld (see WithholdFrameRequest).
bool XServerFrameRequestUnanswered();

// How many window-system events Qt has taken from the server and not yet
// delivered to the program's windows.
int QtWindowEventsQueued();

// Puts a key or mouse event for the window into Qt's queue of window-system
// input, as one from the server: the next turn of an event loop that takes
// input delivers it.
void QtQueueKey(QWindow& window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers);
void QtQueueMouse(QWindow& window, QPointF local, QPointF global, Qt::MouseButtons state, Qt::MouseButton button,
                  QEvent::Type type, Qt::KeyboardModifiers modifiers);

// Has Qt take at once a report that reaches it late: the window's client
// area at `client`; with the window's hiding, no longer exposed first.
void QtReportGeometry(QWindow& window, const QRect& client);
void QtReportHidden(QWindow& window, const QRect& client);
