/*
 * Answers a single name, FileVersion, with a text fixed when the program was built.
 */
#include "platform/VersionInfo.h"

#include "platform/ProgramVersion.h"

namespace platform {

QString programVersionValue(const QString& name) {
  if (name.compare(QLatin1String("FileVersion"), Qt::CaseInsensitive) == 0)
    return QString::fromLatin1(NEXILO_PROGRAM_VERSION);
  return {};
}

}  // namespace platform
