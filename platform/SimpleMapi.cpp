/*
 * Builds a list of mail clients from .desktop files, scanning folder by folder. Each file is
 * reduced to the few keys needed, kept if it handles mailto, and its program is looked up on disk.
 * The default constructor runs this scan once; Client() then serves the stored list by index, so a
 * client installed later appears only in a new object.
 */
#include "platform/SimpleMapi.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const QString kMailto = QStringLiteral("x-scheme-handler/mailto");

// The keys of the "[Desktop Entry]" group that a client needs.
struct DesktopEntry {
  QString name, exec, mimeTypes;
  bool hidden = false;
};

// A file that cannot be opened gives an empty entry, which the caller drops for want of the mailto
// type. A repeated key keeps its last value.
DesktopEntry readEntry(const QString& path) {
  DesktopEntry entry;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return entry;
  QTextStream in(&file);
  bool inGroup = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.startsWith(u'[')) {
      inGroup = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    if (!inGroup || eq < 0) continue;
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    // Keys are compared whole, so a translated Name[de] does not replace Name.
    if (key == QLatin1String("Name")) entry.name = value;
    if (key == QLatin1String("Exec")) entry.exec = value;
    if (key == QLatin1String("MimeType")) entry.mimeTypes = value;
    if (key == QLatin1String("Hidden")) entry.hidden = value == QLatin1String("true");
  }
  return entry;
}

// The program of an Exec line: its first word, without quotes.
QString programOf(const QString& exec) {
  QString first = exec.section(u' ', 0, 0, QString::SectionSkipEmpty);
  if (first.size() >= 2 && first.startsWith(u'"') && first.endsWith(u'"'))
    first = first.mid(1, first.size() - 2);
  return first;
}

}  // namespace

namespace platform {

QList<TJclMapiClient> mailClientsIn(const QStringList& applicationFolders) {
  // values() follows the map's key order, so client indices go by id, not by shown name or folder.
  QMap<QString, TJclMapiClient> byName;
  QSet<QString> seen;
  for (const QString& folder : applicationFolders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name)) {
      // Drops the eight characters of ".desktop": mail.desktop gives mail.
      const QString id = file.chopped(8);
      if (seen.contains(id)) continue;  // an earlier folder's entry, even a hidden one, hides this one
      seen.insert(id);
      const DesktopEntry entry = readEntry(dir.filePath(file));
      if (entry.hidden || !entry.mimeTypes.split(u';').contains(kMailto)) continue;
      const QString program = programOf(entry.exec);
      const bool found = !program.isEmpty() &&
                         (QDir::isAbsolutePath(program) ? QFile::exists(program)
                                                        : !QStandardPaths::findExecutable(program).isEmpty());
      // A client whose program is missing is still listed, with Valid false, so callers must check
      // it.
      byName.insert(id, {entry.name, program, id, found});
    }
  }
  return byName.values();
}

}  // namespace platform

TJclSimpleMapi::TJclSimpleMapi()
    : clients_(
          platform::mailClientsIn(QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))) {}

const TJclMapiClient& TJclSimpleMapi::Client(int index) const {
  if (index < 0 || index >= ClientCount()) {
    throw EJclMapiError("mail client index " + std::to_string(index) + " out of range");
  }
  return clients_[index];
}
