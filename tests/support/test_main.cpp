#include <QApplication>
#include <gtest/gtest.h>

#include "tests/support/CaseDeadline.h"
#include "tests/support/ProcessoProprio.h"
#include "tests/support/Skips.h"

// Leaks inside system libraries that the tests do not own; the sanitizer asks
// for these itself, so no test needs an environment of its own for them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus\nleak:libglib\n";
}

// Every test program runs with a real application object, so that widgets,
// timers and settings behave as in the programs; the platform is offscreen.
// On a busy machine the emulated device, a thread or a program like any
// other, may wait for its turn far longer than the device would take to
// answer: the HID device library's waits on it last this many times longer.
int main(int argc, char** argv) {
  if (const std::optional<int> codigo = PassoPedido(argc, argv)) return *codigo;
  qputenv("ONDREL_TIME_SCALE", qgetenv("ONDREL_TIME_SCALE").isEmpty() ? "10" : qgetenv("ONDREL_TIME_SCALE"));
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Each case within half of CTest's bound of the program, which holds many.
  CaseDeadline deadline(std::chrono::seconds(300));
  InstallCaseDeadline(deadline);
  return ResultShowingSkips(RUN_ALL_TESTS());
}
