/*
 * Redirects the process-wide XDG variables into a temporary folder for the object's lifetime, so
 * nested objects must end in reverse order.
 */
#include "tests/support/TempDir.h"

#include <QDir>
#include <QStandardPaths>

TempDir::TempDir()
    : oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldData_(qgetenv("XDG_DATA_HOME")),
      oldConfigDirs_(qgetenv("XDG_CONFIG_DIRS")) {
  QDir(dir_.path()).mkpath("config");
  QDir(dir_.path()).mkpath("data");
  QDir(dir_.path()).mkpath("etc");
  qputenv("XDG_CONFIG_HOME", file("config").toUtf8());
  qputenv("XDG_DATA_HOME", file("data").toUtf8());
  qputenv("XDG_CONFIG_DIRS", file("etc").toUtf8());
}

TempDir::~TempDir() {
  // A variable that was unset comes back empty, which the XDG rules treat alike.
  qputenv("XDG_CONFIG_HOME", oldConfig_);
  qputenv("XDG_DATA_HOME", oldData_);
  qputenv("XDG_CONFIG_DIRS", oldConfigDirs_);
}

QString TempDir::path() const { return dir_.path(); }

QString TempDir::file(const QString& name) const { return dir_.path() + "/" + name; }
