/*
 * Writes a widget's picture only when the environment names a folder, which is made if it does not
 * exist.
 */
#include "tests/support/Grab.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

bool SaveGrab(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable(kGrabDirVariable);
  if (folder.isEmpty()) return false;
  if (!QDir().mkpath(folder)) return false;
  return widget.grab().toImage().save(QDir(folder).filePath(name + ".png"), "PNG");
}
