// The window tests run on four offscreen screens: a large one (1280 x 1024 at
// 0, 0) that holds every window at its minimum size, and three that do not: a
// small one (800 x 600 at 1280, 0) beside it, and below it a laptop's at 125 %
// (1093 x 614 at 0, 1024) and a netbook's (1024 x 600 at 1093, 1024). The
// platform lists them by name, the first one primary. Set before the
// application object reads the platform.
#include <QByteArray>
#include <QtGlobal>

namespace {

[[maybe_unused]] const bool kTelas = [] {
  const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
  if (!plataforma.isEmpty() && plataforma != "offscreen") return false;
  return qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + NEXILO_TEST_SCREENS);
}();

}  // namespace
