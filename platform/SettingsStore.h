#pragma once
#include <QString>
#include <QVariant>

namespace platform {

// Where settings live in place of the registry's roots: the user's own store,
// the package's store (read only) or, for the roots that have none here, no
// store at all.
enum class SettingsScope { User, System, None };

// One key of the settings store, named as a registry key path
// ("Software\Org\App\Group\Sub"). Below "Software" the first two names choose
// the store's file (organisation, application) and the rest is the group in it;
// empty names between separators are skipped. Every call opens the store anew
// and closes it, so nothing stays open between calls.
//
// The file keeps text, byte arrays and text lists; a number is stored as its
// text and a list of at most one line as that line, so that a value reads the
// same before and after the program restarts.
class SettingsKey {
 public:
  SettingsKey(SettingsScope scope, const QString& keyPath);

  // The path names a key that the store can hold.
  bool isValid() const { return !organisation_.isEmpty(); }
  bool exists() const;
  // False when the key cannot be held or written; an existing key is kept.
  bool create() const;
  // An invalid variant when the key or the value is missing.
  QVariant value(const QString& name) const;
  bool setValue(const QString& name, const QVariant& value) const;
  // The file that holds the key.
  QString fileName() const;

 private:
  bool writable() const;

  SettingsScope scope_;
  QString organisation_;
  QString application_;
  QString group_;
};

}  // namespace platform
