#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <optional>

namespace platform {
namespace {

QStringList systemConfigFolders() {
  const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
  QStringList folders = dirs.split(u':', Qt::SkipEmptyParts);
  if (folders.isEmpty()) folders << QStringLiteral("/etc/xdg");
  return folders;
}

// The first system folder that holds the file, else the first folder.
QString systemFile(const QString& relative) {
  const QStringList folders = systemConfigFolders();
  for (const QString& folder : folders) {
    if (QFileInfo::exists(folder + relative)) return folder + relative;
  }
  return folders.first() + relative;
}

// What the file gives back after a restart, so that a value written in this
// run reads the same as in the next one.
QVariant storedForm(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) {
    const QStringList lines = value.toStringList();
    return lines.size() > 1 ? value : QVariant(lines.value(0));
  }
  if (value.typeId() == QMetaType::QByteArray) return value;
  return value.toString();
}

// QSettings keeps each file it parsed for the whole process and parses it
// again only when its size or time stamp changed. A file that another program
// rewrote with the same size within one tick of the file system's clock would
// read as it was; reads therefore parse a copy made under a name that this
// process never used before.
class FreshRead {
 public:
  explicit FreshRead(const QString& file) {
    static QTemporaryDir folder;
    static std::atomic<unsigned> counter{0};
    if (folder.isValid()) {
      copy_ = folder.filePath(QStringLiteral("%1.conf").arg(counter++));
      if (!QFile::copy(file, copy_)) copy_.clear();
    }
    settings_.emplace(copy_.isEmpty() ? file : copy_, QSettings::IniFormat);
  }
  ~FreshRead() {
    settings_.reset();
    if (!copy_.isEmpty()) QFile::remove(copy_);
  }
  FreshRead(const FreshRead&) = delete;
  FreshRead& operator=(const FreshRead&) = delete;
  QSettings& operator*() { return *settings_; }
  QSettings* operator->() { return &*settings_; }

 private:
  QString copy_;
  std::optional<QSettings> settings_;
};

}  // namespace

SettingsKey::SettingsKey(SettingsScope scope, const QString& keyPath) : scope_(scope) {
  QStringList names = keyPath.split(u'\\', Qt::SkipEmptyParts);
  if (scope == SettingsScope::None || names.isEmpty()) return;
  if (names.takeFirst().compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0) return;
  if (names.isEmpty()) return;
  organisation_ = names.takeFirst();
  if (!names.isEmpty()) application_ = names.takeFirst();
  group_ = names.join(u'/');
}

QString SettingsKey::fileName() const {
  if (!isValid()) return {};
  const QString relative =
      "/" + organisation_ + (application_.isEmpty() ? QString() : "/" + application_) + ".conf";
  if (scope_ == SettingsScope::System) return systemFile(relative);
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + relative;
}

bool SettingsKey::exists() const {
  if (!isValid() || !QFileInfo::exists(fileName())) return false;
  if (group_.isEmpty()) return true;
  FreshRead settings(fileName());
  settings->beginGroup(group_);
  return !settings->childKeys().isEmpty() || !settings->childGroups().isEmpty();
}

bool SettingsKey::writable() const {
  return isValid() && scope_ == SettingsScope::User;
}

bool SettingsKey::create() const {
  if (exists()) return true;
  if (!writable()) return false;
  const QString file = fileName();
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
  // The file is the key of the application; a group without values is not
  // kept by the file and comes into being with its first value.
  QFile touch(file);
  if (!touch.open(QIODevice::Append)) return false;
  touch.close();
  return QSettings(file, QSettings::IniFormat).isWritable();
}

QVariant SettingsKey::value(const QString& name) const {
  if (!isValid() || !QFileInfo::exists(fileName())) return {};
  FreshRead settings(fileName());
  settings->beginGroup(group_);
  return settings->value(name);
}

bool SettingsKey::setValue(const QString& name, const QVariant& value) const {
  if (!writable()) return false;
  QSettings settings(fileName(), QSettings::IniFormat);
  if (!settings.isWritable()) return false;
  settings.beginGroup(group_);
  settings.setValue(name, storedForm(value));
  settings.endGroup();
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace platform
