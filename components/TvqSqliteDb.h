#pragma once
#include <QString>

#include "components/TvqSqliteApi.h"

// One open connection to a database file; the server creates and owns it.
class TvqSqliteDb {
 public:
  explicit TvqSqliteDb(const TvqSqliteApi& api);
  ~TvqSqliteDb();
  TvqSqliteDb(const TvqSqliteDb&) = delete;
  TvqSqliteDb& operator=(const TvqSqliteDb&) = delete;

  // Opens the file (created when missing only with `create`, never when
  // read-only); true when the handle is open. An immutable file is read
  // only, as a medium that no one writes: without locks, journal or shared
  // memory. `vfs` names the engine's file layer to open it through
  // (nullptr: the default one); the file is then never created.
  bool Open(const QString& fileName, bool readOnly, bool immutable = false, bool create = true,
            const char* vfs = nullptr);
  QString GetLastError() const { return lastError_; }
  // The engine's code of a failed open.
  int GetLastErrorCode() const { return lastErrorCode_; }
  sqlite3* Handle() const { return handle_; }

 private:
  void closeHandle();

  sqlite3* handle_ = nullptr;
  const TvqSqliteApi& api_;
  QString lastError_;
  int lastErrorCode_ = 0;
  bool open_ = false;
};
