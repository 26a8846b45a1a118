#include "tests/xserver/XServer.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPoint>
#include <QFile>
#include <QRegion>
#include <QRegularExpression>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

// Qt's count of the window-system events it has queued and not yet
// delivered, its queue of them, and its taking of a window's exposure and
// geometry.
class Q_GUI_EXPORT QWindowSystemInterface {
 public:
  static int windowSystemEventsQueued();
  struct AsynchronousDelivery;
  struct SynchronousDelivery;
  template <typename Delivery>
  static void handleGeometryChange(QWindow* window, const QRect& newRect);
  template <typename Delivery>
  static bool handleExposeEvent(QWindow* window, const QRegion& region);
  template <typename Delivery>
  static bool handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                             const QString& text, bool autorepeat, ushort count);
  template <typename Delivery>
  static bool handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                               Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers modifiers,
                               Qt::MouseEventSource source);
};

extern char** environ;

namespace {

// Long enough for a machine with every core busy; the waits end as soon as
// the condition holds.
constexpr int kStartMs = 60000;
constexpr int kStopMs = 10000;
constexpr unsigned long kPollMs = 10;
// How long a request to the window manager waits for its answer before it
// is asked again.
constexpr qint64 kAskMs = 100;

// The window manager's settings: focus goes to new windows, as on a desktop;
// a click focuses and raises; the manager's own ways of moving a window stay
// as a technician's desktop has them (a drag of the title, Alt and a drag
// anywhere on the window, a double click on the title to maximise, the
// window menu on Alt+Space with its keyboard move). No other key is bound, so
// every key the tests type reaches the program.
constexpr char kOpenboxRc[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-space"><action name="ShowMenu"><menu>client-menu</menu></action></keybind>
  </keyboard>
  <mouse>
    <context name="Frame">
      <mousebind button="A-Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="A-Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
      <mousebind button="Left" action="DoubleClick"><action name="ToggleMaximize"/></mousebind>
    </context>
    <context name="Titlebar Top Right Bottom Left TLCorner TRCorner BRCorner BLCorner">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// Starts a program with its output into the log file, the environment's
// variables that `env` names ("NAME=value") replaced; -1 when it cannot
// start. It ends with the test program too, however that ends (a crash, a
// time limit), so that no server outlives its tests.
pid_t Spawn(const std::vector<QByteArray>& args, const std::vector<QByteArray>& env, const QByteArray& log) {
  std::vector<char*> argv;
  for (const QByteArray& a : args) argv.push_back(const_cast<char*>(a.constData()));
  argv.push_back(nullptr);
  const auto replaced = [&env](const char* inherited) {
    return std::any_of(env.begin(), env.end(), [inherited](const QByteArray& e) {
      return std::strncmp(inherited, e.constData(), static_cast<size_t>(e.indexOf('=') + 1)) == 0;
    });
  };
  std::vector<char*> envp;
  for (char** e = environ; *e != nullptr; ++e)
    if (!replaced(*e)) envp.push_back(*e);
  for (const QByteArray& e : env) envp.push_back(const_cast<char*>(e.constData()));
  envp.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The child: only calls that are safe between fork and exec.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);
  const int in = open("/dev/null", O_RDONLY);
  const int out = open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (in < 0 || out < 0) _exit(127);
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(out, STDERR_FILENO);
  execvpe(argv[0], argv.data(), envp.data());
  _exit(127);
}

bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

// Asks the program to end and waits for it; it is killed when it does not.
void End(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  const QDeadlineTimer deadline(kStopMs);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (deadline.hasExpired()) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    QThread::msleep(kPollMs);
  }
  pid = -1;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return atom;
}

}  // namespace

XServer::~XServer() { Stop(); }

bool XServer::Start(QSize screen, XPanel panel) {
  if (!dir_.isValid()) return Fail(QStringLiteral("no temporary folder"));
  if (!StartServer(screen) || !StartWindowManager() || !WaitForWindowManager() || !StartPanel(screen, panel)) {
    Stop();
    return false;
  }
  running_ = this;
  return true;
}

// The server writes the display it took into the pipe once it accepts clients.
bool XServer::StartServer(QSize screen) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return Fail(QString::fromLocal8Bit(std::strerror(errno)));
  fcntl(fds[1], F_SETFD, 0);  // the server's end is inherited
  const QByteArray size = QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height()) + "x24";
  server_ = Spawn({"Xvfb", "-displayfd", QByteArray::number(fds[1]), "-screen", "0", size, "-dpi", "96",
                   "-nolisten", "tcp", "-noreset"},
                  {}, QFile::encodeName(dir_.filePath("xvfb.log")));
  close(fds[1]);
  QByteArray number;
  const QDeadlineTimer deadline(kStartMs);
  while (server_ > 0 && !number.endsWith('\n') && !deadline.hasExpired()) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000))) <= 0) continue;
    char c = 0;
    if (read(fds[0], &c, 1) != 1) break;  // the server ended without a display
    number += c;
  }
  close(fds[0]);
  if (server_ <= 0) return Fail(QStringLiteral("Xvfb could not start"));
  if (!number.endsWith('\n')) return Fail(QStringLiteral("Xvfb gave no display:\n") + Log());
  display_ = ':' + number.trimmed();
  return true;
}

// The manager keeps its settings, cache and state in the temporary folder.
bool XServer::StartWindowManager() {
  const QString rc = dir_.filePath("openbox-rc.xml");
  QFile file(rc);
  if (!file.open(QIODevice::WriteOnly) || file.write(kOpenboxRc) < 0) return Fail("cannot write " + rc);
  file.close();
  const QByteArray home = QFile::encodeName(dir_.path());
  windowManager_ = Spawn({"openbox", "--config-file", QFile::encodeName(rc)},
                         {"DISPLAY=" + display_, "XDG_CONFIG_HOME=" + home, "XDG_CACHE_HOME=" + home,
                          "XDG_DATA_HOME=" + home, "XDG_STATE_HOME=" + home},
                         QFile::encodeName(dir_.filePath("openbox.log")));
  if (windowManager_ <= 0) return Fail(QStringLiteral("openbox could not start"));
  return true;
}

// Ready once the manager's event loop answers a request: the frame a window
// would get (_NET_REQUEST_FRAME_EXTENTS), asked for a window that never
// maps. Its check window on the root (_NET_SUPPORTING_WM_CHECK) says less:
// openbox names it as it takes the screen, then, still starting, reads
// whatever the server has sent it into a queue of its own while it looks
// for a time stamp, and its event loop wakes only for the connection and
// Xlib's queue. A window mapped in those milliseconds waits in that queue,
// unmanaged and never shown, until some other event reaches the manager:
// so the request is asked again until the answer comes, each ask such an
// event. The window asked about lives as long as the server: the manager
// may take the asks that were not answered yet later, and a window of a
// client that had ended could lend its id to another client's window (the
// dock, the program's), which the manager would then size and place as it
// had the first.
bool XServer::WaitForWindowManager() {
  client_ = xcb_connect(display_.constData(), nullptr);
  if (xcb_connection_has_error(client_)) return Fail("cannot connect to " + QString::fromLatin1(display_));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(client_)).data->root;
  probe_ = xcb_generate_id(client_);
  xcb_create_window(client_, XCB_COPY_FROM_PARENT, probe_, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  return WindowManagerAnswers(kStartMs) ||
         Fail(QStringLiteral("openbox never answered from its event loop:\n") + Log());
}

// Asks the frame of the window that never maps until the answer comes.
bool XServer::WindowManagerAnswers(int ms) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(client_)).data->root;
  uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(client_, probe_, XCB_CW_EVENT_MASK, &watch);
  const xcb_atom_t extents = Atom(client_, "_NET_FRAME_EXTENTS");
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = probe_;
  ask.type = Atom(client_, "_NET_REQUEST_FRAME_EXTENTS");
  const QDeadlineTimer deadline(ms);
  bool up = false;
  while (!up && !deadline.hasExpired()) {
    if (Exited(windowManager_)) {
      windowManager_ = -1;
      break;
    }
    xcb_send_event(client_, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(client_);
    pollfd p{xcb_get_file_descriptor(client_), POLLIN, 0};
    poll(&p, 1, static_cast<int>(std::min<qint64>(deadline.remainingTime(), kAskMs)));
    while (xcb_generic_event_t* e = xcb_poll_for_event(client_)) {
      const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(e);
      up = up || ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == probe_ &&
                  change->atom == extents);
      std::free(e);
    }
  }
  // The later answers are not wanted.
  watch = XCB_EVENT_MASK_NO_EVENT;
  xcb_change_window_attributes(client_, probe_, XCB_CW_EVENT_MASK, &watch);
  xcb_flush(client_);
  return up;
}

// A panel as a desktop has one: a dock along an edge that reserves its
// strip (_NET_WM_STRUT_PARTIAL). Ready once the manager's free area
// (_NET_WORKAREA, which Qt reads) leaves the strip out.
bool XServer::StartPanel(QSize screen, const XPanel& panel) {
  if (panel.thickness <= 0) return true;
  const QRect strip = PanelStrip(screen, panel);
  const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(client_)).data;
  const xcb_window_t dock = xcb_generate_id(client_);
  xcb_create_window(client_, XCB_COPY_FROM_PARENT, dock, s->root, static_cast<int16_t>(strip.x()),
                    static_cast<int16_t>(strip.y()), static_cast<uint16_t>(strip.width()),
                    static_cast<uint16_t>(strip.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                    XCB_CW_BACK_PIXEL, &s->white_pixel);
  // Its place is the program's own (WM_NORMAL_HINTS: USPosition, USSize,
  // PPosition, PSize): a window without it is placed by the manager's
  // policy, and openbox would put the dock across the middle of the screen,
  // over the windows a test clicks.
  const uint32_t hints[18] = {1 | 2 | 4 | 8, static_cast<uint32_t>(strip.x()), static_cast<uint32_t>(strip.y()),
                              static_cast<uint32_t>(strip.width()), static_cast<uint32_t>(strip.height())};
  xcb_change_property(client_, XCB_PROP_MODE_REPLACE, dock, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                      hints);
  const xcb_atom_t dockType = Atom(client_, "_NET_WM_WINDOW_TYPE_DOCK");
  xcb_change_property(client_, XCB_PROP_MODE_REPLACE, dock, Atom(client_, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                      &dockType);
  // left, right, top, bottom (the order of XPanel::Edge), then the start and
  // end of each strip along its edge.
  const auto edge = static_cast<int>(panel.edge);
  const bool upright = panel.edge == XPanel::Edge::Left || panel.edge == XPanel::Edge::Right;
  uint32_t strut[12] = {};
  strut[edge] = static_cast<uint32_t>(panel.thickness);
  strut[5 + 2 * edge] = static_cast<uint32_t>((upright ? screen.height() : screen.width()) - 1);
  xcb_change_property(client_, XCB_PROP_MODE_REPLACE, dock, Atom(client_, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
                      32, 12, strut);
  const xcb_atom_t workArea = Atom(client_, "_NET_WORKAREA");
  // The screen without the strip.
  const QRect free = QRegion(QRect(QPoint(), screen)).subtracted(strip).boundingRect();
  QRect reservedArea;
  const auto reserved = [&] {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        client_, xcb_get_property(client_, 0, s->root, workArea, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    if (r != nullptr && xcb_get_property_value_length(r) == 16) {
      const auto* area = static_cast<const uint32_t*>(xcb_get_property_value(r));
      reservedArea = QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                           static_cast<int>(area[3]));
    }
    std::free(r);
    return reservedArea == free;
  };
  // Where the server shows the dock: along its edge, as asked.
  QPoint shown(-1, -1);
  const auto alongItsEdge = [&] {
    xcb_translate_coordinates_reply_t* r =
        xcb_translate_coordinates_reply(client_, xcb_translate_coordinates(client_, dock, s->root, 0, 0), nullptr);
    if (r != nullptr) shown = QPoint(r->dst_x, r->dst_y);
    std::free(r);
    return shown == strip.topLeft();
  };
  xcb_map_window(client_, dock);
  xcb_flush(client_);
  const QDeadlineTimer deadline(kStartMs);
  bool done = false;
  while (!(done = reserved() && alongItsEdge()) && !deadline.hasExpired()) QThread::msleep(kPollMs);
  if (done) return true;
  if (reserved())
    return Fail(QStringLiteral("openbox put the panel at %1,%2, not along its edge at %3,%4:\n")
                    .arg(shown.x())
                    .arg(shown.y())
                    .arg(strip.x())
                    .arg(strip.y()) +
                Log());
  return Fail(QStringLiteral("openbox never left the panel's strip out of the free area (%1,%2 %3x%4):\n")
                  .arg(reservedArea.x())
                  .arg(reservedArea.y())
                  .arg(reservedArea.width())
                  .arg(reservedArea.height()) +
              Log());
}

bool XServer::WithholdFrameRequest() {
  xcb_connection_t* c = xcb_connect(display_.constData(), nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return Fail("cannot connect to " + QString::fromLatin1(display_));
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
  const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
  std::vector<xcb_atom_t> atoms;
  if (r != nullptr && r->format == 32) {
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
    atoms.assign(first, first + xcb_get_property_value_length(r) / static_cast<int>(sizeof(xcb_atom_t)));
  }
  std::free(r);
  std::erase(atoms, request);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, supported, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(atoms.size()), atoms.data());
  // The change is on the server once a reply to a later request comes.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  xcb_disconnect(c);
  return true;
}

bool XServer::Fail(const QString& why) {
  error_ = why;
  return false;
}

QString XServer::Log() const {
  QString log;
  for (const char* name : {"xvfb.log", "openbox.log"}) {
    QFile file(dir_.filePath(name));
    if (file.open(QIODevice::ReadOnly)) log += QString::fromLocal8Bit(file.readAll());
  }
  return log;
}

// Whether the server answers the harness's own connection before `ms` pass;
// a later answer is dropped when it comes.
bool XServer::ServerAnswers(int ms) {
  const xcb_get_input_focus_cookie_t ask = xcb_get_input_focus(client_);
  xcb_flush(client_);
  const QDeadlineTimer deadline(ms);
  void* reply = nullptr;
  xcb_generic_error_t* error = nullptr;
  bool answered = false;
  while (!(answered = xcb_poll_for_reply(client_, ask.sequence, &reply, &error) != 0) && !deadline.hasExpired() &&
         xcb_connection_has_error(client_) == 0) {
    pollfd p{xcb_get_file_descriptor(client_), POLLIN, 0};
    poll(&p, 1, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
  }
  if (!answered) {
    xcb_discard_reply(client_, ask.sequence);
    return false;
  }
  std::free(reply);
  std::free(error);
  return true;
}

// Stopped by a signal, and known to be stopped before the call returns: the
// manager is a child of the test program, which waits for the stop. A
// manager stopped while it has the server grabbed (as it has while it frames
// a window) would stop every other client with it, the program among them:
// then the server does not answer, and the manager is let go until it lets
// the server go and stopped again. A late answer only costs another try.
bool XServer::HoldWindowManager() {
  if (windowManager_ <= 0) return Fail(QStringLiteral("no window manager to hold"));
  if (held_) return true;
  const QDeadlineTimer deadline(kStartMs);
  while (!deadline.hasExpired()) {
    int status = 0;
    if (kill(windowManager_, SIGSTOP) != 0 || waitpid(windowManager_, &status, WUNTRACED) != windowManager_ ||
        !WIFSTOPPED(status))
      return Fail(QStringLiteral("the window manager could not be held"));
    if (ServerAnswers(kAskMs)) {
      held_ = true;
      return true;
    }
    if (kill(windowManager_, SIGCONT) != 0) return Fail(QStringLiteral("no window manager"));
    if (!ServerAnswers(kStartMs)) return Fail(QStringLiteral("the window manager never let the server go"));
  }
  return Fail(QStringLiteral("the window manager could not be held with the server free"));
}

bool XServer::LetWindowManagerGo() {
  if (!held_) return true;
  held_ = false;
  if (windowManager_ <= 0 || kill(windowManager_, SIGCONT) != 0) return Fail(QStringLiteral("no window manager"));
  return WindowManagerAnswers(kStartMs) || Fail(QStringLiteral("the window manager never answered once let go"));
}

void XServer::Stop() {
  LetWindowManagerGo();
  if (running_ == this) running_ = nullptr;
  if (client_ != nullptr) xcb_disconnect(client_);
  client_ = nullptr;
  End(windowManager_);
  End(server_);
}

QSize XServerScreenSize() {
  const QString text = qEnvironmentVariable("NEXILO_XSERVER_SCREEN", QStringLiteral("1600x1000"));
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(text);
  if (!m.hasMatch()) return {};
  return {m.captured(1).toInt(), m.captured(2).toInt()};
}

QRect PanelStrip(QSize screen, const XPanel& panel) {
  const int t = panel.thickness;
  switch (panel.edge) {
    case XPanel::Edge::Left:
      return {0, 0, t, screen.height()};
    case XPanel::Edge::Right:
      return {screen.width() - t, 0, t, screen.height()};
    case XPanel::Edge::Top:
      return {0, 0, screen.width(), t};
    case XPanel::Edge::Bottom:
      break;
  }
  return {0, screen.height() - t, screen.width(), t};
}

std::optional<XPanel> XServerPanel() {
  const QString text = qEnvironmentVariable("NEXILO_XSERVER_PANEL", QStringLiteral("0"));
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^(?:(left|right|top|bottom):)?(\\d{1,4})$")).match(text);
  if (!m.hasMatch()) return std::nullopt;
  static const std::pair<QLatin1StringView, XPanel::Edge> kEdges[] = {{QLatin1StringView("left"), XPanel::Edge::Left},
                                                                      {QLatin1StringView("right"), XPanel::Edge::Right},
                                                                      {QLatin1StringView("top"), XPanel::Edge::Top}};
  XPanel panel;
  panel.thickness = m.captured(2).toInt();
  for (const auto& [name, edge] : kEdges)
    if (m.captured(1) == name) panel.edge = edge;
  return panel;
}

bool XServerFrameRequestUnanswered() {
  return qEnvironmentVariable("NEXILO_XSERVER_FRAME_REQUEST") == QLatin1String("unanswered");
}

int QtWindowEventsQueued() {
  return QWindowSystemInterface::windowSystemEventsQueued();
}

void QtQueueKey(QWindow& window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(&window, type, key, modifiers,
                                                                                      QString(), false, 1);
}

void QtQueueMouse(QWindow& window, QPointF local, QPointF global, Qt::MouseButtons state, Qt::MouseButton button,
                  QEvent::Type type, Qt::KeyboardModifiers modifiers) {
  QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
      &window, local, global, state, button, type, modifiers, Qt::MouseEventNotSynthesized);
}

void QtReportGeometry(QWindow& window, const QRect& client) {
  QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(&window, client);
}

void QtReportHidden(QWindow& window, const QRect& client) {
  QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::SynchronousDelivery>(&window, QRegion());
  QtReportGeometry(window, client);
}
