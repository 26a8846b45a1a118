/*
 * Reads and changes single ini values by working on the file as a list of raw lines. Both public
 * functions load the file, find the section's header and then the key below it; writing changes or
 * inserts one line in memory and saves the whole list. Lines are parsed only while searching, so
 * comments and unknown lines pass through as they are.
 */
#include "platform/IniText.h"

#include <QByteArrayList>
#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {

struct IniLines {
  QByteArrayList lines;

  // The index of the section's header line, or -1.
  qsizetype findSection(const QByteArray& section) const;
  // The index of the key's line in the section that starts at header, or -1.
  qsizetype findKey(qsizetype header, const QByteArray& key) const;
  // The index after the section's last line that is not blank.
  qsizetype sectionEnd(qsizetype header) const;
};

// Takes the text up to the first "]" and ignores what follows: "[ Main ] x" gives "Main". A line
// without a closing bracket is no header and does not end a section.
std::optional<QByteArray> sectionName(const QByteArray& line) {
  const QByteArray text = line.trimmed();
  if (!text.startsWith('[')) return std::nullopt;
  const qsizetype close = text.indexOf(']');
  if (close < 0) return std::nullopt;
  return text.mid(1, close - 1).trimmed();
}

// Comment lines are ruled out even when they contain "=", so ";Left=5" never matches a key.
std::optional<QByteArray> keyName(const QByteArray& line) {
  const qsizetype equals = line.indexOf('=');
  if (equals < 0 || line.trimmed().startsWith(';')) return std::nullopt;
  return line.left(equals).trimmed();
}

bool sameName(const QByteArray& a, const QByteArray& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Of several sections with the same name the first is found, and findKey likewise takes the first
// of repeated keys; reading and writing therefore meet at the same line.
qsizetype IniLines::findSection(const QByteArray& section) const {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const auto name = sectionName(lines[i]);
    if (name && sameName(*name, section)) return i;
  }
  return -1;
}

qsizetype IniLines::findKey(qsizetype header, const QByteArray& key) const {
  for (qsizetype i = header + 1; i < lines.size() && !sectionName(lines[i]); ++i) {
    const auto name = keyName(lines[i]);
    if (name && sameName(*name, key)) return i;
  }
  return -1;
}

// Lets a new key go before the blank lines that part two sections. For "[A]", "x=1", "", "[B]" the
// end is 2, so the key lands right after "x=1"; an empty section gives the index after its header.
qsizetype IniLines::sectionEnd(qsizetype header) const {
  qsizetype end = header + 1;
  for (qsizetype i = header + 1; i < lines.size() && !sectionName(lines[i]); ++i) {
    if (!lines[i].trimmed().isEmpty()) end = i + 1;
  }
  return end;
}

std::optional<IniLines> load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  IniLines ini;
  const QByteArray text = file.readAll();
  // Splitting an empty text would give one empty line; an empty file is to have none. It still
  // counts as loaded, unlike one that cannot be opened.
  if (text.isEmpty()) return ini;
  ini.lines = text.split('\n');
  // A final newline leaves an empty piece after it; kept, it would add a blank line at each save.
  if (ini.lines.last().isEmpty()) ini.lines.removeLast();
  for (QByteArray& line : ini.lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  return ini;
}

bool save(const QString& path, const IniLines& ini) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const QByteArray& line : ini.lines) file.write(line + '\n');
  // QSaveFile writes to a temporary file and replaces the target only on commit, which also fails
  // if an earlier write did; so the writes need no checks of their own.
  return file.commit();
}

void setValue(IniLines& ini, const QByteArray& section, const QByteArray& key, const QByteArray& value) {
  const QByteArray line = key + '=' + value;
  qsizetype header = ini.findSection(section);
  if (header < 0) {
    // A blank line sets the new section off from the one before; an empty file needs none.
    if (!ini.lines.isEmpty()) ini.lines.append(QByteArray());
    ini.lines.append('[' + section + ']');
    header = ini.lines.size() - 1;
  }
  const qsizetype at = ini.findKey(header, key);
  if (at >= 0) {
    // The whole line is replaced, so the key takes the caller's spelling and blanks around "=" are
    // lost.
    ini.lines[at] = line;
  } else {
    ini.lines.insert(ini.sectionEnd(header), line);
  }
}

}  // namespace

std::optional<QString> readIniValue(const QString& path, const QString& section, const QString& key) {
  const auto ini = load(path);
  if (!ini) return std::nullopt;
  const qsizetype header = ini->findSection(section.toUtf8());
  if (header < 0) return std::nullopt;
  const qsizetype at = ini->findKey(header, key.toUtf8());
  if (at < 0) return std::nullopt;
  const QByteArray& line = ini->lines[at];
  // Only the first "=" separates, so "a=b=c" gives "b=c".
  return QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed());
}

bool writeIniValue(const QString& path, const QString& section, const QString& key, const QString& value) {
  auto ini = load(path);
  if (!ini && QFile::exists(path)) return false;  // there but unreadable: keep it
  if (!ini) ini.emplace();
  setValue(*ini, section.toUtf8(), key.toUtf8(), value.toUtf8());
  return save(path, *ini);
}

}  // namespace platform
