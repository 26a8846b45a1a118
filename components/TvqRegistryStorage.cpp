/*
 * Stores typed settings as values below a root, a root path and a sub-path. Each typed read goes
 * through readValue and lets components::registry interpret what it finds; each typed write checks
 * readOnly_ and then goes through writeValue, which creates the key. Both split the name with
 * SplitKeyPath and build a new SettingsKey on each call, so a changed root or path takes effect
 * from the next access.
 */
#include "components/TvqRegistryStorage.h"

#include <QWidget>
#include <algorithm>
#include <array>

#include "components/RegistryValue.h"

namespace {

// Leaves separators inside the path alone: "\Software\App\" becomes "Software\App". SplitKeyPath
// puts its own between the parts.
QString stripSeparators(QString path) {
  while (path.startsWith(u'\\')) path.remove(0, 1);
  while (path.endsWith(u'\\')) path.chop(1);
  return path;
}

// Only the current user and the local machine have a scope; every other root maps to None.
platform::SettingsScope scopeOf(TvqRegKey root) {
  switch (root) {
    case TvqRegKey::hkCurrentUser:
      return platform::SettingsScope::User;
    case TvqRegKey::hkLocalMachine:
      return platform::SettingsScope::System;
    default:
      return platform::SettingsScope::None;
  }
}

// One of the four placement values of a control.
struct ControlValue {
  // The bit that selects this row in a TvqControlInfos set.
  TvqControlInfo info;
  const char* name;
  // Supplies the value to write, and on reading the default that leaves the control as it is.
  int (*get)(const QWidget&);
  // Changes one coordinate and passes the control's current other one along, so the rows can be
  // applied one by one.
  void (*set)(QWidget&, int);
};

// Position before size, each in this order.
const std::array kControlValues{
    ControlValue{ciPosition, "Top", [](const QWidget& w) { return w.y(); },
                 [](QWidget& w, int v) { w.move(w.x(), v); }},
    ControlValue{ciPosition, "Left", [](const QWidget& w) { return w.x(); },
                 [](QWidget& w, int v) { w.move(v, w.y()); }},
    ControlValue{ciSize, "Height", [](const QWidget& w) { return w.height(); },
                 [](QWidget& w, int v) { w.resize(w.width(), v); }},
    ControlValue{ciSize, "Width", [](const QWidget& w) { return w.width(); },
                 [](QWidget& w, int v) { w.resize(v, w.height()); }},
};

}  // namespace

TvqRegistryStorage::TvqRegistryStorage(QObject* owner) : QObject(owner) {}

void TvqRegistryStorage::setRootPath(const QString& path) {
  rootPath_ = stripSeparators(path);
}

void TvqRegistryStorage::setSubPath(const QString& path) {
  subPath_ = stripSeparators(path);
}

// Joins the whole path first and cuts at the last separator, so sub-keys in the name end up in
// keyPath. With root path "Software\App", sub-path "Main" and name "Pos\Top", the key is
// "Software\App\Main\Pos" and the value "Top". One leading "\" of the name is dropped.
void TvqRegistryStorage::SplitKeyPath(const QString& name, QString& keyPath, QString& valueName) const {
  if (name.isEmpty()) throw std::out_of_range("empty value name");
  const QString relative = name.startsWith(u'\\') ? name.mid(1) : name;
  const QString full = rootPath_ + u'\\' + subPath_ + u'\\' + relative;
  const qsizetype last = full.lastIndexOf(u'\\');
  keyPath = full.left(last);
  valueName = full.mid(last + 1);
}

// Takes the full path below the root, as SplitKeyPath returns it; rootPath_ and subPath_ are not
// added here.
platform::SettingsKey TvqRegistryStorage::key(const QString& keyPath) const {
  return platform::SettingsKey(scopeOf(rootReg_), keyPath);
}

// Does not look at readOnly_; an existing key counts as success.
void TvqRegistryStorage::CreateKey(const QString& keyPath) const {
  const platform::SettingsKey target = key(keyPath);
  if (target.exists() || target.create()) return;
  throw TvqRegistryError(QStringLiteral("Unable to create key '%1'").arg(keyPath).toStdString());
}

QVariant TvqRegistryStorage::readValue(const QString& name) const {
  QString keyPath, valueName;
  SplitKeyPath(name, keyPath, valueName);
  return key(keyPath).value(valueName);
}

// Callers check readOnly_ before they come here. The key is made first, so a refusal there is
// reported with the key's path, and a later one with the value's name.
void TvqRegistryStorage::writeValue(const QString& name, const QVariant& value) const {
  QString keyPath, valueName;
  SplitKeyPath(name, keyPath, valueName);
  CreateKey(keyPath);
  if (!key(keyPath).setValue(valueName, value)) {
    throw TvqRegistryError(QStringLiteral("Unable to write value '%1'").arg(valueName).toStdString());
  }
}

// Booleans are stored as integers; any number other than 0 reads as true.
bool TvqRegistryStorage::ReadBoolean(const QString& name, bool def) const {
  return ReadInteger(name, def ? 1 : 0) != 0;
}

void TvqRegistryStorage::WriteBoolean(const QString& name, bool value) const {
  WriteInteger(name, value ? 1 : 0);
}

std::int32_t TvqRegistryStorage::ReadInteger(const QString& name, std::int32_t def) const {
  const auto value = components::registry::integerOf(readValue(name));
  // Keeps the low 32 bits, so a stored 4294967295 reads as -1.
  return value ? static_cast<std::int32_t>(static_cast<std::uint32_t>(*value)) : def;
}

void TvqRegistryStorage::WriteInteger(const QString& name, std::int32_t value) const {
  if (!readOnly_) writeValue(name, value);
}

double TvqRegistryStorage::ReadFloat(const QString& name, double def) const {
  const auto bytes = components::registry::rawBytes(readValue(name));
  // Only the size decides here: more than 8 bytes cannot be a double and give the default, fewer
  // are left to doubleOf to fill up.
  if (!bytes || bytes->size() > 8) return def;
  return components::registry::doubleOf(*bytes);
}

void TvqRegistryStorage::WriteFloat(const QString& name, double value) const {
  if (!readOnly_) writeValue(name, components::registry::doubleBytes(value));
}

// Both string pairs share one stored form, so a value written by either can be read by the other.
QString TvqRegistryStorage::ReadString(const QString& name, const QString& def) const {
  return ReadWideString(name, def);
}

void TvqRegistryStorage::WriteString(const QString& name, const QString& value) const {
  WriteWideString(name, value);
}

QString TvqRegistryStorage::ReadWideString(const QString& name, const QString& def) const {
  return components::registry::textOf(readValue(name)).value_or(def);
}

void TvqRegistryStorage::WriteWideString(const QString& name, const QString& value) const {
  if (!readOnly_) writeValue(name, value);
}

int TvqRegistryStorage::ReadBinary(const QString& name, void* buffer, int size) const {
  const auto bytes = components::registry::rawBytes(readValue(name));
  if (!bytes) throw TvqRegistryError(QStringLiteral("Value '%1' not found").arg(name).toStdString());
  // Checked before the copy, so a value that is too long leaves the buffer untouched. A shorter
  // one fills only its start, and the caller needs the returned count.
  if (bytes->size() > size) {
    throw TvqRegistryError(QStringLiteral("Value '%1' does not fit the buffer").arg(name).toStdString());
  }
  std::copy(bytes->begin(), bytes->end(), static_cast<char*>(buffer));
  return static_cast<int>(bytes->size());
}

void TvqRegistryStorage::WriteBinary(const QString& name, const void* buffer, int size) const {
  // The byte array copies the data, so the buffer need only last for the call.
  if (!readOnly_) writeValue(name, QByteArray(static_cast<const char*>(buffer), size));
}

void TvqRegistryStorage::ReadMultiSz(const QString& name, QStringList& target, const QStringList* def) const {
  // Replaces the old content of target in every case.
  target = components::registry::linesOf(readValue(name)).value_or(def ? *def : QStringList());
}

void TvqRegistryStorage::WriteMultiSz(const QString& name, const QStringList& value) const {
  if (readOnly_) return;
  // An empty line would end the list when linesOf reads it back, losing the lines after it.
  // QString() also matches empty strings that are not null.
  if (value.contains(QString())) throw std::invalid_argument("a multi-string cannot hold an empty line");
  writeValue(name, value);
}

void TvqRegistryStorage::ReadControlInformation(QWidget* control, TvqControlInfos infos) const {
  // A control named "Grid" uses "Grid\Top" and so on. With an empty object name the prefix is a
  // lone "\", which SplitKeyPath drops, so the values lie directly in the main key.
  const QString prefix = control->objectName() + u'\\';
  for (const ControlValue& row : kControlValues) {
    if (infos & row.info) row.set(*control, ReadInteger(prefix + row.name, row.get(*control)));
  }
}

void TvqRegistryStorage::WriteControlInformation(QWidget* control, TvqControlInfos infos) const {
  const QString prefix = control->objectName() + u'\\';
  for (const ControlValue& row : kControlValues) {
    // Each value is a write of its own: if one throws, those before it stay stored.
    if (infos & row.info) WriteInteger(prefix + row.name, row.get(*control));
  }
}
