#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "components/TDateTime.h"
#include "components/TvqSqliteStoreTable.h"

class QIODevice;
class TvqCreateSql;
class TvqSqliteQuery;
class TvqSqliteServer;

// Named settings kept as rows of two tables of an SQLite database: texts in
// one, blobs in the other. A name may hold "\": the sub-path is SubPath plus
// the name up to its last "\", the field the rest; both match without regard
// to the case of ASCII letters. The storage opens its own connection (engine
// library DriverDll, database DatabaseName) at the first operation that needs
// it, creating the two tables when missing, or works on a connection that a
// caller attaches.
//
// Reads give the default when the row is missing, its text does not convert
// or the database cannot be opened. Writes and deletes raise TvqSqliteError
// when the database cannot be opened or a statement fails; with ReadOnly set
// they do nothing. An empty name raises std::out_of_range before any
// statement runs. Loading the engine raises TvqSqliteError out of the
// operation that opens.
class TvqSqliteStorage : public QObject {
  Q_OBJECT

 public:
  explicit TvqSqliteStorage(QObject* owner = nullptr);
  ~TvqSqliteStorage() override;

  bool ReadOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  QString DriverDll() const { return driverDll_; }
  // Trimmed; a different name closes an own connection.
  void setDriverDll(const QString& name);
  QString DatabaseName() const { return databaseName_; }
  void setDatabaseName(const QString& name);
  QString SubPath() const { return subPath_; }
  // One "\" at either end is dropped; the connection stays open.
  void setSubPath(const QString& path);
  // The descriptions are edited in place; they take effect when the tables
  // are next looked for, at the next opening.
  TvqSqliteStoreTable& TableInfo() { return tableInfo_; }
  TvqSqliteStoreTable& TableBlobInfo() { return tableBlobInfo_; }
  bool AttachedDB() const { return attached_; }
  bool IsOpen() const { return open_; }

  QString ReadString(const QString& name, const QString& def);
  void WriteString(const QString& name, const QString& value);
  bool ReadBoolean(const QString& name, bool def);
  void WriteBoolean(const QString& name, bool value);
  std::int32_t ReadInteger(const QString& name, std::int32_t def);
  void WriteInteger(const QString& name, std::int32_t value);
  double ReadFloat(const QString& name, double def);
  void WriteFloat(const QString& name, double value);
  TDateTime ReadDateTime(const QString& name, TDateTime def);
  // A date outside the years 1 to 9999 raises std::invalid_argument.
  void WriteDateTime(const QString& name, TDateTime value);

  // Writes the blob at the stream's position, then puts the position at 0;
  // false when there is no stream or no row.
  bool ReadStream(const QString& name, QIODevice* stream);
  // The stream's whole content; no stream raises std::invalid_argument.
  void WriteStream(const QString& name, QIODevice* stream);
  // Adds "field=value" for every text row one level below the name; the
  // list is not cleared. False when there is no list or no row.
  bool ReadListFieldAndValue(const QString& name, QStringList* list);
  bool ValueExists(const QString& name);
  bool ValueExistsBlob(const QString& name);
  void DeleteRegister(const QString& name);
  void DeleteRegisterBlob(const QString& name);
  // The rows of SubPath itself in both tables; deeper sub-paths stay.
  void DeleteActualSubPath();

  // Closes an own connection; nothing while one is attached.
  void CloseDatabase();
  // Works on the caller's objects, which stay the caller's, until detached.
  // Each must be given: std::invalid_argument names the missing one.
  void AttachExternalConnection(TvqSqliteServer* server, TvqCreateSql* sql, TvqSqliteQuery* query);
  void DetachExternalConnection();
  void SplitKeyPath(const QString& name, QString& subPath, QString& field) const;

 private:
  bool openDatabase();
  bool ensureOpen();
  void requireOpen();
  bool openForDelete();
  bool exists(const TvqSqliteStoreTable& table, const QString& name);
  void createTables();
  void createTable(const TvqSqliteStoreTable& table);
  void closeDatabase();
  bool verificaRegistroExiste(const TvqSqliteStoreTable& table, const QString& subPath, const QString& field);
  void selectRow(const TvqSqliteStoreTable& table, const QString& subPath, const QString& field);
  void matchKey(const TvqSqliteStoreTable& table, const QString& subPath, const QString& field);
  void writeRow(const TvqSqliteStoreTable& table, const QString& name, const QString* text, QIODevice* blob);
  void deleteRow(const TvqSqliteStoreTable& table, const QString& name);
  void run(const QString& statement);
  // The stored text; nothing when the row is missing or cannot be read.
  std::optional<QString> storedText(const QString& name);

  bool readOnly_ = false;
  QString driverDll_;
  QString databaseName_;
  QString subPath_;
  TvqSqliteStoreTable tableInfo_;
  TvqSqliteStoreTable tableBlobInfo_;
  bool open_ = false;
  QString openError_;
  bool attached_ = false;
  // The objects in use: the own ones below or the caller's.
  TvqSqliteServer* server_ = nullptr;
  TvqCreateSql* sql_ = nullptr;
  TvqSqliteQuery* query_ = nullptr;
  std::unique_ptr<TvqSqliteServer> ownServer_;
  std::unique_ptr<TvqCreateSql> ownSql_;
  std::unique_ptr<TvqSqliteQuery> ownQuery_;
};
