#pragma once
#include <QString>
#include <QTemporaryDir>

// A temporary folder that also serves as the XDG home of the settings and data
// folders while it lives, so that no test reads or writes the user's own.
class TempDir {
public:
  TempDir();
  ~TempDir();
  QString path() const;
  QString file(const QString& name) const;

private:
  QTemporaryDir dir_;
  QByteArray oldConfig_, oldData_, oldConfigDirs_;
};
