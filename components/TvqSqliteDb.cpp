/*
 * Opens and closes one connection through the engine's function table, which is held by reference
 * and must outlive the object. A failed open keeps its text and code and leaves no handle, so Open
 * may be called again. While a connection is open, Open answers true and ignores its arguments.
 */
#include "components/TvqSqliteDb.h"

#include <QUrl>

#include "platform/Cp1252.h"

namespace {
const QString kCannotConnect = QStringLiteral("Não foi possível estabelecer conexão com o banco de dados.");
}

TvqSqliteDb::TvqSqliteDb(const TvqSqliteApi& api) : api_(api) {}

TvqSqliteDb::~TvqSqliteDb() {
  closeHandle();
}

bool TvqSqliteDb::Open(const QString& fileName, bool readOnly, bool immutable, bool create, const char* vfs) {
  if (open_) return true;
  // The encoding keeps a "?" or "#" in the file name from being read as part of the URI's syntax.
  const QByteArray name =
      immutable ? QUrl::fromLocalFile(fileName).toEncoded() + "?immutable=1" : fileName.toUtf8();
  const int flags = readOnly || immutable ? TvqSqliteCode::OpenReadOnly | (immutable ? TvqSqliteCode::OpenUri : 0)
                                          : TvqSqliteCode::OpenReadWrite;
  // Only plain open creates a missing file; the flags given to open_v2 never ask for that.
  const int rc = readOnly || immutable || !create || vfs ? api_.open_v2(name.constData(), &handle_, flags, vfs)
                                                         : api_.open(name.constData(), &handle_);
  if (rc != TvqSqliteCode::Ok) {
    // The message is read from the handle, so this comes before closeHandle.
    lastError_ = kCannotConnect + "\n" + platform::fromCp1252(api_.errmsg(handle_));
    lastErrorCode_ = rc;
    closeHandle();
    return false;
  }
  open_ = true;
  return true;
}

void TvqSqliteDb::closeHandle() {
  // The engine hands out a handle even when the open fails; it is closed once.
  if (handle_) api_.close(handle_);
  handle_ = nullptr;
  open_ = false;
}
