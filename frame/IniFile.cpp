/*
 * Reads and writes 32-bit integers in one ini file through the platform helpers, keeping no state
 * but the path.
 */
#include "frame/IniFile.h"

#include <limits>

#include "platform/IniText.h"
#include "platform/IntegerText.h"

IniFile::IniFile(const QString& folder) : path_(folder + QStringLiteral("Config.cfg")) {}

std::int32_t IniFile::ReadInteger(const QString& section, const QString& key) const {
  return ReadIntegerDef(section, key, -1);
}

std::int32_t IniFile::ReadIntegerDef(const QString& section, const QString& key, std::int32_t def) const {
  const auto text = platform::readIniValue(path_, section, key);
  if (!text) return def;
  const auto value = platform::parseIntegerText(*text);
  // The range is checked before narrowing: 2147483648 is one above the largest 32-bit value, so it
  // yields def and not a wrapped negative number.
  const bool fits = value && *value >= std::numeric_limits<std::int32_t>::min() &&
                    *value <= std::numeric_limits<std::int32_t>::max();
  return fits ? static_cast<std::int32_t>(*value) : def;
}

void IniFile::WriteInteger(const QString& section, const QString& key, std::int32_t value) const {
  platform::writeIniValue(path_, section, key, QString::number(value));
}
