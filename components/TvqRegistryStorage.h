#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <stdexcept>

#include "platform/SettingsStore.h"

class QWidget;

// The registry's predefined roots, in the order of their handles.
enum class TvqRegKey {
  hkClassesRoot,
  hkCurrentUser,
  hkLocalMachine,
  hkUsers,
  hkPerformanceData,
  hkCurrentConfig,
  hkDynData
};

enum TvqControlInfo : unsigned { ciSize = 1u << 0, ciPosition = 1u << 1 };
using TvqControlInfos = unsigned;  // a set of TvqControlInfo

// A write the store cannot carry out, a key that cannot be created, or a
// binary read that finds nothing fitting.
class TvqRegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Typed settings kept below one root, a root path and a sub-path. A name may
// hold "\" and then names a value in a sub-key. Reads never fail because of
// the store (the default comes back), but for ReadBinary; every write creates
// the key it needs and raises TvqRegistryError when the store refuses; with
// ReadOnly set writes do nothing. An empty name raises std::out_of_range.
class TvqRegistryStorage : public QObject {
  Q_OBJECT

 public:
  explicit TvqRegistryStorage(QObject* owner = nullptr);

  TvqRegKey RootReg() const { return rootReg_; }
  void setRootReg(TvqRegKey root) { rootReg_ = root; }
  QString RootPath() const { return rootPath_; }
  void setRootPath(const QString& path);
  QString SubPath() const { return subPath_; }
  void setSubPath(const QString& path);
  bool ReadOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

  bool ReadBoolean(const QString& name, bool def) const;
  void WriteBoolean(const QString& name, bool value) const;
  std::int32_t ReadInteger(const QString& name, std::int32_t def) const;
  void WriteInteger(const QString& name, std::int32_t value) const;
  double ReadFloat(const QString& name, double def) const;
  void WriteFloat(const QString& name, double value) const;
  QString ReadString(const QString& name, const QString& def) const;
  void WriteString(const QString& name, const QString& value) const;
  QString ReadWideString(const QString& name, const QString& def) const;
  void WriteWideString(const QString& name, const QString& value) const;
  // The number of bytes copied into buffer.
  int ReadBinary(const QString& name, void* buffer, int size) const;
  void WriteBinary(const QString& name, const void* buffer, int size) const;
  // Without a default list a missing value leaves the target empty.
  void ReadMultiSz(const QString& name, QStringList& target, const QStringList* def = nullptr) const;
  // A list holding an empty line cannot be stored: std::invalid_argument.
  void WriteMultiSz(const QString& name, const QStringList& value) const;
  // Top, Left, Height and Width of the control in a sub-key named after it.
  void ReadControlInformation(QWidget* control, TvqControlInfos infos) const;
  void WriteControlInformation(QWidget* control, TvqControlInfos infos) const;

  void CreateKey(const QString& keyPath) const;
  void SplitKeyPath(const QString& name, QString& keyPath, QString& valueName) const;

 private:
  platform::SettingsKey key(const QString& keyPath) const;
  QVariant readValue(const QString& name) const;
  void writeValue(const QString& name, const QVariant& value) const;

  TvqRegKey rootReg_ = TvqRegKey::hkCurrentUser;
  QString rootPath_;
  QString subPath_;
  bool readOnly_ = false;
};
