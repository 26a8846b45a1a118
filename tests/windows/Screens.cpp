// The window tests run on two offscreen screens side by side: a large one
// (1280 x 1024 at 0, 0) that holds every window at its minimum size, and a
// small one (800 x 600 at 1280, 0) that does not. Set before the application
// object reads the platform.
#include <QByteArray>
#include <QtGlobal>

namespace {

[[maybe_unused]] const bool kTelas = [] {
  const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
  if (!plataforma.isEmpty() && plataforma != "offscreen") return false;
  return qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + NEXILO_TEST_SCREENS);
}();

}  // namespace
