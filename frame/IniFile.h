#pragma once
#include <QString>
#include <cstdint>

// Integer values of the window placement file "Config.cfg" in the data
// folder, by section and key (names ignore case). Every call opens the file
// anew, so a value written is on disk at once and nothing is cached.
class IniFile {
 public:
  // folder ends with a separator; the file is not touched here.
  explicit IniFile(const QString& folder);

  // -1 when the file or the key is missing or the text is no integer.
  std::int32_t ReadInteger(const QString& section, const QString& key) const;
  std::int32_t ReadIntegerDef(const QString& section, const QString& key, std::int32_t def) const;
  // Creates the file and the section when missing; a failure is not reported.
  void WriteInteger(const QString& section, const QString& key, std::int32_t value) const;

  const QString& path() const { return path_; }

 private:
  QString path_;
};
