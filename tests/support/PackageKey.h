#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>

#include "tests/support/TempDir.h"

// Writes the package's read-only key (the settings file of the system scope)
// inside the temporary folder, as the package's installer leaves it; `values`
// are "name=value" lines.
inline bool WritePackageKey(const TempDir& temp, const QByteArray& values) {
  QDir(temp.file("etc")).mkpath("Brivant");
  QFile file(temp.file("etc/Brivant/Telvix.conf"));
  return file.open(QIODevice::WriteOnly) && file.write("[General]\n" + values) >= 0;
}

inline bool WritePackageLanguage(const TempDir& temp, int lang) {
  return WritePackageKey(temp, "Lang=" + QByteArray::number(lang) + "\n");
}
