#pragma once
#include <QString>
#include <optional>

namespace platform {

// Single values of an ini file in the form the programs' placement files have:
// "[Section]" lines, then "Key=Value" lines; names are compared ignoring case
// and blanks around names and values do not count; lines starting with ";"
// are comments. Each call reads or rewrites the whole file, so nothing is kept
// between calls; lines the call does not change are kept byte for byte.

// The value's text; nothing when the file, the section or the key is missing.
std::optional<QString> readIniValue(const QString& path, const QString& section, const QString& key);

// Sets the value, adding the key, the section or the file when missing. False
// when the file cannot be written; the old file is then left as it was.
bool writeIniValue(const QString& path, const QString& section, const QString& key, const QString& value);

}  // namespace platform
