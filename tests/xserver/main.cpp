#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/CaseDeadline.h"
#include "tests/support/Skips.h"
#include "tests/xserver/XServer.h"

// Leaks inside system libraries that the tests do not own.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus\nleak:libglib\nleak:libxcb\nleak:libX11\nleak:libxkbcommon\n";
}

// The program's own X server (NEXILO_XSERVER_SCREEN sets its screen) with a
// window manager, and the panel NEXILO_XSERVER_PANEL asks for, if any (with
// NEXILO_XSERVER_FRAME_REQUEST=unanswered the manager seems not to tell a
// window's frame before it shows); the application runs on it through Qt's
// xcb platform and ends before the server does. The emulated device's waits
// scale as in every other test program.
int main(int argc, char** argv) {
  qputenv("ONDREL_TIME_SCALE", qgetenv("ONDREL_TIME_SCALE").isEmpty() ? "10" : qgetenv("ONDREL_TIME_SCALE"));
  const QSize screen = XServerScreenSize();
  if (!screen.isValid()) {
    std::fprintf(stderr, "NEXILO_XSERVER_SCREEN is not WIDTHxHEIGHT\n");
    return 2;
  }
  const std::optional<XPanel> panel = XServerPanel();
  if (!panel) {
    std::fprintf(stderr, "NEXILO_XSERVER_PANEL is not [left:|right:|top:|bottom:]PIXELS\n");
    return 2;
  }
  XServer server;
  if (!server.Start(screen, *panel) || (XServerFrameRequestUnanswered() && !server.WithholdFrameRequest())) {
    std::fprintf(stderr, "no X server: %s\n", qPrintable(server.error()));
    return 2;
  }
  qputenv("DISPLAY", server.display());
  qputenv("QT_QPA_PLATFORM", "xcb");
  // A desktop with no input method of its own, whatever the machine runs:
  // Qt composes the dead keys itself, from the locale's compose table.
  qputenv("QT_IM_MODULE", "compose");
  qunsetenv("WAYLAND_DISPLAY");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(server.folder()));
  int result = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Each case far below CTest's bound of the program, which holds many.
    CaseDeadline deadline(std::chrono::seconds(240));
    InstallCaseDeadline(deadline);
    result = ResultShowingSkips(RUN_ALL_TESTS());
  }
  return result;
}
