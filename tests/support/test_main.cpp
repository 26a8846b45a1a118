#include <QApplication>
#include <gtest/gtest.h>

// Leaks inside system libraries that the tests do not own; the sanitizer asks
// for these itself, so no test needs an environment of its own for them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus\nleak:libglib\n";
}

// Every test program runs with a real application object, so that widgets,
// timers and settings behave as in the programs; the platform is offscreen.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
