/*
 * Turns a setting's name into a sub-path and a field, and reads, writes or deletes the matching
 * row by building a statement in sql_ and running it through query_. Both objects are shared by
 * the operations, so a statement is built and run before the next is begun, and LockedStatement
 * holds the query while its rows are in use. The typed reads go through storedText and the typed
 * writes through WriteString, while streams use the blob table. server_, sql_ and query_ point
 * either at the storage's own objects, made on demand by ensureOpen, or at a caller's. attached_
 * tells which, and keeps closeDatabase away from the caller's.
 */
#include "components/TvqSqliteStorage.h"

#include <QIODevice>
#include <stdexcept>

#include "components/FloatText.h"
#include "components/TvqCreateSql.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "platform/IntegerText.h"
#include "platform/SqliteEngine.h"

namespace {

// The engine's upper() folds ASCII letters only; the given names are folded
// the same way, so that a name with other letters still finds its row.
QString asciiUpper(QString text) {
  for (QChar& c : text) {
    // 0x20 is the distance between the two cases in ASCII: 'a' (0x61) becomes 'A' (0x41), while
    // 'ç' stays as it is.
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 0x20);
  }
  return text;
}

// Folds the column's side of a comparison; the other side must go through asciiUpper, or a name
// with small letters would match no row.
QString upperOf(const QString& column) {
  return "upper(" + column + ")";
}

// Holds the query's lock from a statement until its rows have been read, and
// ends the statement.
class LockedStatement {
 public:
  explicit LockedStatement(TvqSqliteQuery& query) : query_(query) { query_.Lock(); }
  // Finalize comes before Unlock, so that no other user of the query gets it with this statement
  // still in hand. As a destructor it also runs on early returns and exceptions, and after a
  // return value has been read from the row.
  ~LockedStatement() {
    query_.Finalize();
    query_.Unlock();
  }
  LockedStatement(const LockedStatement&) = delete;
  LockedStatement& operator=(const LockedStatement&) = delete;

 private:
  TvqSqliteQuery& query_;
};

void checkName(const QString& name) {
  if (name.isEmpty()) throw std::out_of_range("empty value name");
}

std::optional<std::int32_t> int32Of(const QString& text) {
  const auto value = platform::parseIntegerText(text);
  // A number beyond 32 bits, such as 2147483648, counts as text that does not convert instead of
  // being cut down to a wrong value.
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return std::int32_t(*value);
}

}  // namespace

// Nothing is loaded or opened here, so the names can still be changed before the first operation.
TvqSqliteStorage::TvqSqliteStorage(QObject* owner)
    : QObject(owner),
      driverDll_(QString::fromLatin1(platform::kSqliteEngineLibrary)),
      databaseName_(QStringLiteral("configFile.db")),
      subPath_(QStringLiteral("SUBPATH")),
      tableInfo_(TvqSqliteStoreTable::Registers()),
      tableBlobInfo_(TvqSqliteStoreTable::RegistersBlob()) {}

TvqSqliteStorage::~TvqSqliteStorage() {
  closeDatabase();
}

// File names are compared with their case: on this system two names that
// differ only in case are two files.
void TvqSqliteStorage::setDriverDll(const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed == driverDll_) return;
  driverDll_ = trimmed;
  // The next operation opens again with the new name. While a caller's connection is attached this
  // closes nothing, and the name waits for the next own opening.
  closeDatabase();
}

void TvqSqliteStorage::setDatabaseName(const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed == databaseName_) return;
  databaseName_ = trimmed;
  closeDatabase();
}

void TvqSqliteStorage::setSubPath(const QString& path) {
  QString value = path;
  // The separators go before the spaces: a "\" that stands behind a leading space is kept.
  if (value.startsWith(u'\\')) value.remove(0, 1);
  if (value.endsWith(u'\\')) value.chop(1);
  value = value.trimmed();
  // A path that differs only in case leaves the held spelling, which is the one later writes
  // store.
  if (value.compare(subPath_, Qt::CaseInsensitive) != 0) subPath_ = value;
}

void TvqSqliteStorage::SplitKeyPath(const QString& name, QString& subPath, QString& field) const {
  checkName(name);
  QString relative = name;
  if (relative.startsWith(u'\\')) relative.remove(0, 1);
  if (relative.endsWith(u'\\')) relative.chop(1);
  // The separator added here means that lastIndexOf finds one even for a name without any. With
  // SubPath "SUBPATH", "\Tela\Cor\" becomes "SUBPATH\Tela\Cor" and splits into "SUBPATH\Tela" and
  // "Cor"; plain "Cor" splits into "SUBPATH" and "Cor".
  const QString full = subPath_ + u'\\' + relative;
  const qsizetype last = full.lastIndexOf(u'\\');
  subPath = full.left(last);
  field = full.mid(last + 1);
}

// A connection that cannot be made leaves the storage closed: the next
// operation tries again. What was made for it is let go.
bool TvqSqliteStorage::openDatabase() {
  auto server = std::make_unique<TvqSqliteServer>(QString(), driverDll_);
  // The server stays local until it has connected, so a failed attempt leaves no member but
  // openError_ changed.
  if (!server->Connect(databaseName_)) {
    openError_ = server->GetLastError();
    return false;
  }
  ownServer_ = std::move(server);
  ownSql_ = std::make_unique<TvqCreateSql>();
  ownQuery_ = std::make_unique<TvqSqliteQuery>(ownServer_.get());
  server_ = ownServer_.get();
  sql_ = ownSql_.get();
  query_ = ownQuery_.get();
  try {
    // Works through server_, sql_ and query_, which must therefore be set by now; open_ turns true
    // only once both tables have been dealt with.
    createTables();
  } catch (...) {
    closeDatabase();
    throw;
  }
  open_ = true;
  return true;
}

bool TvqSqliteStorage::ensureOpen() {
  return open_ || openDatabase();
}

void TvqSqliteStorage::requireOpen() {
  if (!ensureOpen()) throw TvqSqliteError(openError_, databaseName_);
}

// Opens first, as every delete does; with ReadOnly set nothing more happens.
bool TvqSqliteStorage::openForDelete() {
  const bool open = ensureOpen();
  // Tested before the outcome of the opening, so that with ReadOnly set a database that does not
  // open raises nothing here.
  if (readOnly_) return false;
  if (!open) throw TvqSqliteError(openError_, databaseName_);
  return true;
}

void TvqSqliteStorage::createTables() {
  if (!server_->IsConnected()) return;
  createTable(tableInfo_);
  createTable(tableBlobInfo_);
}

void TvqSqliteStorage::createTable(const TvqSqliteStoreTable& table) {
  LockedStatement statement(*query_);
  sql_->Select(table.TableName);
  // The SELECT is the test for the table: if it runs, the table is there. Any failure is taken as
  // a missing table, and only a failure of the CREATE that follows is raised.
  if (query_->Exec(sql_->GetSql())) return;
  if (!query_->Exec(table.CreateStatement())) {
    throw TvqSqliteError(query_->GetLastError(), query_->GetLastErrorDetail());
  }
}

void TvqSqliteStorage::closeDatabase() {
  // The server, builder and query in use belong to the caller here, so they are neither closed nor
  // forgotten.
  if (attached_) return;
  ownSql_.reset();
  // The query was built on the server's address, so it goes before the server does.
  ownQuery_.reset();
  if (ownServer_ && ownServer_->IsConnected()) ownServer_->Disconnect();
  ownServer_.reset();
  server_ = nullptr;
  sql_ = nullptr;
  query_ = nullptr;
  open_ = false;
}

void TvqSqliteStorage::CloseDatabase() {
  closeDatabase();
}

void TvqSqliteStorage::AttachExternalConnection(TvqSqliteServer* server, TvqCreateSql* sql,
                                                TvqSqliteQuery* query) {
  // Closes an own connection even if an argument then proves null; an earlier attachment stays in
  // that case, since the members are replaced only after the three checks.
  closeDatabase();
  if (!server) throw std::invalid_argument("Parameter 'dbc' must not be NULL.");
  if (!sql) throw std::invalid_argument("Parameter 'sql' must not be NULL.");
  if (!query) throw std::invalid_argument("Parameter 'qry' must not be NULL.");
  // Objects of an own connection that closeDatabase kept (none) or of an
  // earlier attachment are simply replaced.
  server_ = server;
  sql_ = sql;
  query_ = query;
  attached_ = true;
  open_ = true;
  createTables();
}

// Lets go of the caller's objects without closing them. With open_ false, the next operation opens
// an own connection.
void TvqSqliteStorage::DetachExternalConnection() {
  server_ = nullptr;
  sql_ = nullptr;
  query_ = nullptr;
  attached_ = false;
  open_ = false;
}

// Adds the condition to the statement already begun in sql_, so Select, Update or Delete must come
// first.
void TvqSqliteStorage::matchKey(const TvqSqliteStoreTable& table, const QString& subPath,
                                const QString& field) {
  sql_->Where(upperOf(table.FieldSubPath), "=", asciiUpper(subPath));
  sql_->AddCondition("AND", upperOf(table.FieldPath), "=", asciiUpper(field));
}

// The caller holds the query's lock.
void TvqSqliteStorage::selectRow(const TvqSqliteStoreTable& table, const QString& subPath,
                                 const QString& field) {
  sql_->Select(table.TableName);
  matchKey(table, subPath, field);
  query_->Exec(sql_->GetSql());
}

// Each table is matched with its own columns.
bool TvqSqliteStorage::verificaRegistroExiste(const TvqSqliteStoreTable& table, const QString& subPath,
                                              const QString& field) {
  // The lock is given back on return, before writeRow goes on to run, which takes it again.
  LockedStatement statement(*query_);
  selectRow(table, subPath, field);
  return !query_->Eof();
}

void TvqSqliteStorage::run(const QString& text) {
  LockedStatement statement(*query_);
  // The parameters come from sql_, so it must still hold the statement that the text was taken
  // from.
  if (!query_->ExecParams(text, sql_->GetParams())) {
    throw TvqSqliteError(query_->GetLastError(), query_->GetLastErrorDetail());
  }
}

// Updates the row of the name when there is one, else inserts it; the value
// is a text or a blob stream.
void TvqSqliteStorage::writeRow(const TvqSqliteStoreTable& table, const QString& name, const QString* text,
                                QIODevice* blob) {
  checkName(name);
  requireOpen();
  QString subPath, field;
  SplitKeyPath(name, subPath, field);
  if (verificaRegistroExiste(table, subPath, field)) {
    // The existence test used sql_ for its SELECT, so the statement is begun afresh here.
    sql_->Update(table.TableName);
    matchKey(table, subPath, field);
  } else {
    sql_->Insert(table.TableName);
  }
  // Sub-path and field are written on an update too, so the row takes the spelling of the latest
  // write: writing "cor" over a row "COR" renames it to "cor".
  sql_->AddValue(table.FieldSubPath, subPath);
  sql_->AddValue(table.FieldPath, field);
  if (text) {
    sql_->AddValue(table.FieldValue, *text);
  } else {
    // A blob travels as a parameter beside the statement, which is why run hands the parameters
    // over.
    sql_->AddParam(table.FieldValue, blob);
  }
  run(sql_->GetSql());
}

std::optional<QString> TvqSqliteStorage::storedText(const QString& name) {
  checkName(name);
  if (!ensureOpen()) return std::nullopt;
  QString subPath, field;
  SplitKeyPath(name, subPath, field);
  LockedStatement statement(*query_);
  selectRow(tableInfo_, subPath, field);
  if (query_->Eof()) return std::nullopt;
  return query_->FieldAsString(tableInfo_.FieldValue);
}

QString TvqSqliteStorage::ReadString(const QString& name, const QString& def) {
  // A row whose text is empty gives that empty text; the default stands only for no result at all.
  return storedText(name).value_or(def);
}

void TvqSqliteStorage::WriteString(const QString& name, const QString& value) {
  if (!readOnly_) writeRow(tableInfo_, name, &value, nullptr);
}

bool TvqSqliteStorage::ReadBoolean(const QString& name, bool def) {
  const auto text = storedText(name);
  const auto value = text ? int32Of(*text) : std::nullopt;
  // Any integer but 0 is true, so "2" and "-1" are as well.
  return value ? *value != 0 : def;
}

void TvqSqliteStorage::WriteBoolean(const QString& name, bool value) {
  WriteString(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

std::int32_t TvqSqliteStorage::ReadInteger(const QString& name, std::int32_t def) {
  const auto text = storedText(name);
  return (text ? int32Of(*text) : std::nullopt).value_or(def);
}

void TvqSqliteStorage::WriteInteger(const QString& name, std::int32_t value) {
  WriteString(name, QString::number(value));
}

double TvqSqliteStorage::ReadFloat(const QString& name, double def) {
  const auto text = storedText(name);
  return (text ? parseFloatText(*text) : std::nullopt).value_or(def);
}

void TvqSqliteStorage::WriteFloat(const QString& name, double value) {
  WriteString(name, generalFloatText(value));
}

TDateTime TvqSqliteStorage::ReadDateTime(const QString& name, TDateTime def) {
  const auto text = storedText(name);
  return (text ? parseDateTimeText(*text) : std::nullopt).value_or(def);
}

void TvqSqliteStorage::WriteDateTime(const QString& name, TDateTime value) {
  // Comes before the conversion, so with ReadOnly set a date out of range raises nothing.
  if (readOnly_) return;
  const auto text = dateTimeText(value);
  if (!text) throw std::invalid_argument("date outside the years 1 to 9999");
  WriteString(name, *text);
}

bool TvqSqliteStorage::ReadStream(const QString& name, QIODevice* stream) {
  checkName(name);
  if (!stream || !ensureOpen()) return false;
  QString subPath, field;
  SplitKeyPath(name, subPath, field);
  {
    // The inner block ends the statement and frees the lock before the stream is rewound. Without
    // a row the stream is left untouched.
    LockedStatement statement(*query_);
    selectRow(tableBlobInfo_, subPath, field);
    if (query_->Eof()) return false;
    query_->FieldAsStream(tableBlobInfo_.FieldValue, stream);
  }
  stream->seek(0);
  return true;
}

void TvqSqliteStorage::WriteStream(const QString& name, QIODevice* stream) {
  // Checked before ReadOnly, so a missing stream raises in either case.
  if (!stream) throw std::invalid_argument("no stream to write");
  if (!readOnly_) writeRow(tableBlobInfo_, name, nullptr, stream);
}

bool TvqSqliteStorage::ReadListFieldAndValue(const QString& name, QStringList* list) {
  checkName(name);
  if (!list || !ensureOpen()) return false;
  QString subPath, field;
  SplitKeyPath(name, subPath, field);
  LockedStatement statement(*query_);
  sql_->Select(tableInfo_.TableName);
  // Splitting and joining again brings the name to its full form: "\Tela\" under "SUBPATH" is
  // compared as "SUBPATH\TELA". A row "SUBPATH\Tela" with field "Cor" and value "5" then adds
  // "Cor=5".
  sql_->Where(upperOf(tableInfo_.FieldSubPath), "=", asciiUpper(subPath + u'\\' + field));
  query_->Exec(sql_->GetSql());
  bool found = false;
  for (; !query_->Eof(); query_->Next()) {
    list->append(query_->FieldAsString(tableInfo_.FieldPath) + u'=' +
                 query_->FieldAsString(tableInfo_.FieldValue));
    found = true;
  }
  return found;
}

bool TvqSqliteStorage::exists(const TvqSqliteStoreTable& table, const QString& name) {
  checkName(name);
  // A database that cannot be opened answers like a missing row.
  if (!ensureOpen()) return false;
  QString subPath, field;
  SplitKeyPath(name, subPath, field);
  return verificaRegistroExiste(table, subPath, field);
}

bool TvqSqliteStorage::ValueExists(const QString& name) {
  return exists(tableInfo_, name);
}

bool TvqSqliteStorage::ValueExistsBlob(const QString& name) {
  return exists(tableBlobInfo_, name);
}

void TvqSqliteStorage::deleteRow(const TvqSqliteStoreTable& table, const QString& name) {
  checkName(name);
  // The name has been checked by now, so an empty one raises even with ReadOnly set.
  if (!openForDelete()) return;
  QString subPath, field;
  SplitKeyPath(name, subPath, field);
  sql_->Delete(table.TableName);
  matchKey(table, subPath, field);
  run(sql_->GetSql());
}

void TvqSqliteStorage::DeleteRegister(const QString& name) {
  deleteRow(tableInfo_, name);
}

void TvqSqliteStorage::DeleteRegisterBlob(const QString& name) {
  deleteRow(tableBlobInfo_, name);
}

void TvqSqliteStorage::DeleteActualSubPath() {
  if (!openForDelete()) return;
  for (const TvqSqliteStoreTable* table : {&tableInfo_, &tableBlobInfo_}) {
    sql_->Delete(table->TableName);
    // Compares the whole sub-path, without a field, so one statement takes every row directly
    // under it in this table.
    sql_->Where(upperOf(table->FieldSubPath), "=", asciiUpper(subPath_));
    run(sql_->GetSql());
  }
}
