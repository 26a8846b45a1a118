#include "platform/VersionInfo.h"

#include <QCoreApplication>

namespace platform {

QString programVersionValue(const QString& name) {
  if (name.compare(QLatin1String("FileVersion"), Qt::CaseInsensitive) == 0)
    return QCoreApplication::applicationVersion();
  return {};
}

}  // namespace platform
