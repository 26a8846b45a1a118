#include "components/TvqSqliteQuery.h"

#include <QBuffer>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "components/ConfinedVfs.h"
#include "components/EspacoDoCheckpoint.h"
#include "components/TvqSqliteServer.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"

namespace code = TvqSqliteCode;

namespace {

constexpr int kPrepareRetryMs = 150;
// Other phases retry at once in principle; a millisecond keeps them from spinning.
constexpr int kStepRetryMs = 1;
// A reader that keeps a checkpoint from the log is another program's: it
// ends its read when it will, and is asked again only now and then.
constexpr int kCheckpointRetryMs = 50;

const QString kExecFailed = QStringLiteral("Não foi possível executar comando Sql.");
const QString kNotAnError = QStringLiteral("not an error");

// Calls `call` again while the engine answers a wait code, pausing between
// tries as the server says, until `boundMs` have passed since the first try
// or the pause ends the wait; `waitedMs` grows by the time spent. A name that
// the file layer refused on the way is refused at every try: no wait ends
// that.
template <typename Call>
int retryWhileWaiting(const TvqSqliteServer& server, Call call, int pauseMs, std::int64_t boundMs,
                      std::int64_t& waitedMs) {
  platform::Clock& clock = platform::clock();
  const std::int64_t t0 = clock.nowMs();
  const std::uint64_t refusals = ConfinedVfs::Refusals();
  int rc = call();
  while (code::isWait(rc) && ConfinedVfs::Refusals() == refusals && clock.nowMs() - t0 < boundMs &&
         server.Pausa(clock.nowMs() - t0, pauseMs)) {
    rc = call();
  }
  waitedMs += clock.nowMs() - t0;
  return rc;
}

// Whether the bytes hold an upper-case ASCII word in any letter case.
bool containsWord(const QByteArray& text, std::string_view word) {
  const qsizetype n = qsizetype(word.size());
  for (qsizetype i = 0; i + n <= text.size(); ++i) {
    qsizetype k = 0;
    while (k < n && (text[i + k] & ~0x20) == word[k]) ++k;
    if (k == n) return true;
  }
  return false;
}

bool isRowStatement(const QByteArray& sql) {
  return containsWord(sql, "SELECT") || containsWord(sql, "PRAGMA");
}

// A plain decimal integer of T with an optional sign; nothing else, an empty
// text included.
template <typename T>
bool parseWhole(const QString& text, T& value) {
  const QByteArray bytes = text.toLatin1();
  const char* first = bytes.constData();
  const char* last = first + bytes.size();
  if (first != last && *first == '+') ++first;
  if (first == last || *first == '+') return false;
  const auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last;
}

// A real that is exactly a 64-bit integer.
bool wholeReal(double real, std::int64_t& value) {
  // 2^63 is exact as a double; every double below it in magnitude that has no
  // fraction converts exactly.
  constexpr double kLimite = 9223372036854775808.0;
  if (!(real >= -kLimite && real < kLimite) || std::trunc(real) != real) return false;
  value = static_cast<std::int64_t>(real);
  return true;
}

QByteArray wholeContent(QIODevice* stream) {
  if (auto* buffer = qobject_cast<QBuffer*>(stream)) return buffer->data();
  if (stream->isSequential()) return stream->readAll();
  const qint64 pos = stream->pos();
  stream->seek(0);
  QByteArray bytes = stream->readAll();
  stream->seek(pos);
  return bytes;
}

// Column names are nearly always ASCII: those letters are compared without
// the general case folding.
bool sameNameIgnoringCase(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;  // case folding maps one character to one
  for (qsizetype i = 0; i < a.size(); ++i) {
    const char16_t x = a[i].unicode(), y = b[i].unicode();
    if (x == y) continue;
    if (x < 0x80 && y < 0x80) {
      if ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z') return false;
    } else if (QChar::toCaseFolded(x) != QChar::toCaseFolded(y)) {
      return false;
    }
  }
  return true;
}

// Holds the lock of a connection (none when it has none). The values that a
// statement hands out are read only under it: reading one may convert it, and
// the conversion uses the connection.
class ConnectionLock {
 public:
  ConnectionLock(const TvqSqliteApi& api, sqlite3_mutex* mutex) : api_(api), mutex_(mutex) {
    api_.mutex_enter(mutex_);
  }
  ~ConnectionLock() { api_.mutex_leave(mutex_); }
  ConnectionLock(const ConnectionLock&) = delete;
  ConnectionLock& operator=(const ConnectionLock&) = delete;

 private:
  const TvqSqliteApi& api_;
  sqlite3_mutex* mutex_;
};

// Whether two texts share their characters: a copy of a text (or the same
// literal) is recognised without reading it. Characters that a copy shares
// do not change while the copy is kept: writing to a text detaches it, and
// the characters of a text made with QString::fromRawData must stay as they
// are while a copy of it exists.
bool sameText(const QString& a, const QString& b) {
  return a.constData() == b.constData() && a.size() == b.size();
}

QString codeText(int rc) {
  return QString::number(rc);
}

}  // namespace

TvqSqliteQuery::TvqSqliteQuery(TvqSqliteServer* server) {
  Attach(server);
}

TvqSqliteQuery::~TvqSqliteQuery() {
  Commit();
  clearColumns();
  Finalize();
  server_->Log(QStringLiteral("Delete lock in TvqSqliteQuery"));
}

void TvqSqliteQuery::Attach(TvqSqliteServer* server) {
  server_ = server;
  api_ = server->Api();
  db_ = server->Handle();
  dbMutex_ = db_ ? api_.db_mutex(db_) : nullptr;
}

bool TvqSqliteQuery::Exec(const QString& sql) {
  return ExecParams(sql, nullptr);
}

bool TvqSqliteQuery::ExecParams(const QString& sql, const TvqStreamList* params) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return ExecUnlocked(sql, params);
}

bool TvqSqliteQuery::ExecUnlocked(const QString& sql, const TvqStreamList* params) {
  Finalize();
  clearColumns();
  eof_ = true;  // no current row until a step delivers one, also after a failure
  fieldError_ = false;
  sql_ = sql;
  server_->Log(sql);
  if (!db_) return failStatement(code::Misuse);
  const QByteArray bytes = platform::toCp1252(sql);
  if (!prepare(bytes)) return false;
  if (!statement_) return true;  // nothing but blanks or comments
  const bool rowStatement = isRowStatement(bytes);
  if (params && !bindParams(*params)) return false;
  const int rc = retry([this] { return step(); }, kStepRetryMs);
  if (code::primary(rc) != code::Row && code::primary(rc) != code::Done) {
    discardFailedStatement();
    return failStatement(rc);
  }
  // Only now: a statement prepared on a schema that another connection has
  // changed since is prepared again by its first step, and its columns are
  // then the table's new ones.
  if (rowStatement) collectColumnNames();
  eof_ = code::primary(rc) == code::Done;
  if (!rowStatement) {
    api_.finalize(statement_);
    statement_ = nullptr;
    boundBlobs_.clear();
  }
  return true;
}

// Inside a transaction, and at its begin, every wait draws on one bound: a
// save that met another user's lock at its start does not wait as long
// again at its commit.
template <typename Call>
int TvqSqliteQuery::retry(Call call, int pauseMs) {
  const bool shared = transaction_ == Transaction::Open || beginning_;
  std::int64_t waited = 0;
  const int rc = retryWhileWaiting(*server_, call, pauseMs, shared ? waitLeftMs_ : server_->Espera(), waited);
  if (shared) waitLeftMs_ = std::max<std::int64_t>(0, waitLeftMs_ - waited);
  return rc;
}

// Each step gets the whole of the connection's step bound, if it has one.
int TvqSqliteQuery::step() {
  server_->InicioDoPasso();
  return api_.step(statement_);
}

bool TvqSqliteQuery::prepare(const QByteArray& sql) {
  const int rc =
      retry([&] { return api_.prepare_v2(db_, sql.constData(), -1, &statement_, nullptr); }, kPrepareRetryMs);
  return code::primary(rc) == code::Ok || failStatement(rc);
}

// The names are converted together, in one text.
void TvqSqliteQuery::collectColumnNames() {
  columnCount_ = api_.column_count(statement_);
  columnNameBytes_.resize(0);
  columnNameEnds_.clear();
  for (int i = 0; i < columnCount_; ++i) {
    columnNameBytes_.append(api_.column_name(statement_, i));
    columnNameEnds_.push_back(int(columnNameBytes_.size()));
  }
  columnNames_ = platform::fromCp1252(columnNameBytes_);
  firstOfName_.assign(columnCount_, false);
  foundBy_.resize(columnCount_);
  expectedColumn_ = 0;
}

void TvqSqliteQuery::clearColumns() {
  columnCount_ = 0;
  columnNames_.clear();
  columnNameEnds_.clear();
  firstOfName_.clear();
  foundBy_.clear();
  expectedColumn_ = 0;
}

// The Windows-1252 code page maps each byte to one character: the names keep
// their byte positions.
QStringView TvqSqliteQuery::columnName(int i) const {
  const int start = i == 0 ? 0 : columnNameEnds_[i - 1];
  return QStringView(columnNames_).mid(start, columnNameEnds_[i] - start);
}

// The engine reads the bytes where they are: they stay in the query until the
// statement is finalized.
bool TvqSqliteQuery::bindParams(const TvqStreamList& params) {
  boundBlobs_.clear();
  boundBlobs_.reserve(params.size());
  for (qsizetype i = 0; i < params.size(); ++i) {
    boundBlobs_.push_back(params[i] ? wholeContent(params[i]) : QByteArray());
    const QByteArray& bytes = boundBlobs_.back();
    const void* data = params[i] ? bytes.constData() : nullptr;
    const int rc = api_.bind_blob(statement_, int(i + 1), data, int(bytes.size()), nullptr);
    if (code::primary(rc) != code::Ok) return failStatement(rc);
  }
  return true;
}

// The statement's own error is what tells the caller what went wrong: the
// roll-back that follows keeps it.
bool TvqSqliteQuery::failStatement(int rc) {
  failWith(rc);
  const QString error = lastError_;
  const QString detail = lastErrorDetail_;
  abortTransaction();
  lastError_ = error;
  lastErrorDetail_ = detail;
  lastErrorCode_ = rc;
  return false;
}

void TvqSqliteQuery::failWith(int rc) {
  SetError(kExecFailed, sql_ + " (" + codeText(rc) + ") ");
  lastErrorCode_ = rc;
}

// A statement whose step failed is finalized at once: its error is already
// known, and a later clean-up would only report it again as a reset failure.
void TvqSqliteQuery::discardFailedStatement() {
  api_.finalize(statement_);
  statement_ = nullptr;
  boundBlobs_.clear();
  eof_ = true;
}

// The transaction's work is undone once; a ROLLBACK that fails is not tried
// again, and the transaction stays aborted so that Commit cannot report it
// as saved. Inside a step only the step's work is undone. The engine may have
// rolled back the whole transaction by itself (a full disk, a trigger's
// rollback): the savepoint is gone then, and so is the transaction.
void TvqSqliteQuery::abortTransaction() {
  if (transaction_ != Transaction::Open) return;
  ++desfeitos_;
  if (step_ == Step::Open) {
    step_ = Step::Undoing;
    if (ExecUnlocked(QStringLiteral("ROLLBACK TO passo"), nullptr)) step_ = Step::Undone;
    return;  // a ROLLBACK TO that failed has come back here and rolled back the whole
  }
  if (step_ == Step::Undone) return;
  step_ = Step::None;
  transaction_ = Transaction::Aborted;
  ExecUnlocked(QStringLiteral("ROLLBACK"), nullptr);
}

// The write lock is taken at the begin, before anything is read: a
// transaction that held a read lock while it waited for the write lock would
// keep another connection's commit waiting for it in turn, until one of the
// two gave up.
bool TvqSqliteQuery::BeginTransaction() {
  if (transaction_ == Transaction::Open) return true;
  waitLeftMs_ = server_->Espera();
  beginning_ = true;
  const bool ok = ExecUnlocked(QStringLiteral("BEGIN IMMEDIATE TRANSACTION"), nullptr);
  beginning_ = false;
  transaction_ = ok ? Transaction::Open : Transaction::Aborted;
  if (ok) ++transacoes_;
  return ok;
}

bool TvqSqliteQuery::Commit() {
  if (transaction_ == Transaction::None) return true;
  if (step_ != Step::None) EndStep();
  const bool ok = transaction_ == Transaction::Open && ExecUnlocked(QStringLiteral("COMMIT"), nullptr);
  transaction_ = Transaction::None;
  return ok;
}

void TvqSqliteQuery::Rollback() {
  if (transaction_ == Transaction::Open && step_ != Step::None) {
    abortTransaction();
  } else if (transaction_ == Transaction::Open) {
    transaction_ = Transaction::Aborted;
    ++desfeitos_;
    if (ExecUnlocked(QStringLiteral("ROLLBACK"), nullptr)) transaction_ = Transaction::None;
  } else {
    transaction_ = Transaction::None;
  }
}

void TvqSqliteQuery::RenovaEspera() {
  if (transaction_ == Transaction::Open) waitLeftMs_ = server_->Espera();
}

// The checkpoint's statement answers a reader in its way as a row (its
// "busy" column), not as the engine's wait code: that row is the wait here.
// A failed statement's own code tells the rest: a lock is another
// connection's as well, and a full disk is said apart.
TvqSqliteQuery::FimDoLog TvqSqliteQuery::EsvaziaLog() {
  FimDoLog fim = FimDoLog::Falhou;
  std::int64_t waited = 0;
  retryWhileWaiting(
      *server_,
      [&] {
        const std::optional<bool> cabe = cabeNoDisco();
        if (!cabe) {
          fim = codeOfLog(lastErrorCode_);
          return lastErrorCode_;
        }
        if (!*cabe) {
          fim = FimDoLog::SemEspaco;
          return code::Full;
        }
        if (!Exec(QStringLiteral("pragma wal_checkpoint(truncate)"))) {
          fim = codeOfLog(lastErrorCode_);
          return lastErrorCode_;
        }
        const bool vazio = FieldAsInteger(QStringLiteral("busy")) == 0;
        fim = vazio ? FimDoLog::Vazio : FimDoLog::Lido;
        return vazio ? code::Ok : code::Busy;
      },
      kCheckpointRetryMs, server_->Espera(), waited);
  Finalize();
  return fim;
}

TvqSqliteQuery::FimDoLog TvqSqliteQuery::codeOfLog(int rc) {
  if (code::isDiskFull(rc)) return FimDoLog::SemEspaco;
  if (code::primary(rc) == code::Busy || code::primary(rc) == code::Locked) return FimDoLog::Lido;
  return FimDoLog::Falhou;
}

// The checkpoint copies the log's pages up to the size of its last commit:
// the file grows by what that size passes its end. None, with the error
// kept, where a statement that tells it failed.
std::optional<bool> TvqSqliteQuery::cabeNoDisco() {
  const auto le = [this](const QString& pragma, const QString& coluna) -> std::optional<std::int64_t> {
    std::int64_t valor = 0;
    if (!Exec(pragma)) return std::nullopt;
    if (FieldAsStoredInteger(coluna, valor) != Inteiro::Valor) valor = 0;
    return valor;
  };
  const std::optional<std::int64_t> paginas = le(QStringLiteral("pragma page_count"), QStringLiteral("page_count"));
  const std::optional<std::int64_t> tamanhoDaPagina =
      paginas ? le(QStringLiteral("pragma page_size"), QStringLiteral("page_size")) : std::nullopt;
  if (!tamanhoDaPagina) return std::nullopt;
  Finalize();
  const std::optional<std::int64_t> tamanho = EspacoDoCheckpoint::TamanhoDoArquivo(api_, db_);
  if (!tamanho) return true;
  return EspacoDoCheckpoint::Cabe(server_->GetDatabaseName(), *paginas * *tamanhoDaPagina - *tamanho);
}

bool TvqSqliteQuery::BeginStep() {
  if (transaction_ != Transaction::Open || step_ != Step::None) return false;
  if (!ExecUnlocked(QStringLiteral("SAVEPOINT passo"), nullptr)) return false;
  step_ = Step::Open;
  return true;
}

// An undone step's savepoint is still there: it is released as well, and the
// error of the step's failure stays the one kept.
bool TvqSqliteQuery::EndStep() {
  const Step step = std::exchange(step_, Step::None);
  if (step == Step::None || transaction_ != Transaction::Open) return false;
  const QString error = lastError_;
  const QString detail = lastErrorDetail_;
  if (!ExecUnlocked(QStringLiteral("RELEASE passo"), nullptr)) return false;
  lastError_ = error;
  lastErrorDetail_ = detail;
  return step == Step::Open;
}

void TvqSqliteQuery::Finalize() {
  if (!statement_) return;
  const int rc = retry([this] { return api_.reset(statement_); }, kStepRetryMs);
  if (code::primary(rc) != code::Ok) {
    SetError("Não foi possível executar comando Sql SQL_Reset (" + codeText(rc) + ") ", QStringLiteral("0"));
  }
  // The engine frees the statement whatever finalize answers: it is called once.
  const int fc = api_.finalize(statement_);
  if (code::primary(fc) != code::Ok) {
    SetError("Não foi possível executar comando Sql SQL_Finalize (" + codeText(fc) + ") ",
             QStringLiteral("0"));
  }
  statement_ = nullptr;
  boundBlobs_.clear();
  eof_ = true;
}

bool TvqSqliteQuery::Next() {
  if (!statement_ || eof_) {
    eof_ = true;
    return true;
  }
  const int rc = step();
  if (code::primary(rc) == code::Row) return true;
  eof_ = true;
  if (code::primary(rc) == code::Done) return true;
  failWith(rc);
  discardFailedStatement();
  return false;
}

// The first column of the name. Columns are mostly read in their order, row
// after row, by the same texts: the one after the last found is tried first
// when it is known to be the first of its name (a search found it before),
// and needs no comparison when asked for by the very text that found it.
inline int TvqSqliteQuery::columnIndex(const QString& name) {
  const int expected = expectedColumn_;
  if (expected < columnCount_ && firstOfName_[expected] && sameText(foundBy_[expected], name) && hasRow()) {
    expectedColumn_ = expected + 1 == columnCount_ ? 0 : expected + 1;
    return expected;
  }
  return searchColumn(name);
}

int TvqSqliteQuery::searchColumn(const QString& name) {
  if (!hasRow()) return -1;
  const int expected = expectedColumn_;
  int found = -1;
  if (expected < columnCount_ && firstOfName_[expected] && sameNameIgnoringCase(columnName(expected), name)) {
    found = expected;
  } else {
    for (int i = 0; i < columnCount_ && found < 0; ++i) {
      if (sameNameIgnoringCase(columnName(i), name)) found = i;
    }
    if (found < 0) return -1;
    firstOfName_[found] = true;
    foundBy_[found] = name;
  }
  expectedColumn_ = found + 1 == columnCount_ ? 0 : found + 1;
  return found;
}

QString TvqSqliteQuery::FieldAsString(const QString& name) {
  const int i = columnIndex(name);
  if (i < 0) return {};
  const ConnectionLock lock(api_, dbMutex_);
  sqlite3_value* value = api_.column_value(statement_, i);
  return textOf(value, api_.value_type(value));
}

// A value of the current row, whose engine type is `type`, as text; the
// connection's lock is held.
QString TvqSqliteQuery::textOf(sqlite3_value* value, int type) {
  switch (type) {
    case code::TypeInteger:
      return QString::number(api_.value_int64(value));
    case code::TypeFloat:
      return QString::number(api_.value_double(value), 'g', 15);
    case code::TypeText: {
      const auto* text = reinterpret_cast<const char*>(api_.value_text(value));
      return platform::fromCp1252(QByteArrayView(text, api_.value_bytes(value)));
    }
    default:
      return {};
  }
}

int TvqSqliteQuery::FieldAsInteger(const QString& name) {
  int value = 0;
  FieldAsInteger(name, value);
  return value;
}

// An integer column is read as a number; only other columns go through
// their text.
bool TvqSqliteQuery::FieldAsInteger(const QString& name, int& value) {
  value = 0;
  const int i = columnIndex(name);
  if (i < 0) return true;  // reads as an empty text
  QString text;
  {
    const ConnectionLock lock(api_, dbMutex_);
    sqlite3_value* column = api_.column_value(statement_, i);
    const int type = api_.value_type(column);
    if (type == code::TypeInteger) {
      const std::int64_t wide = api_.value_int64(column);
      if (wide == static_cast<int>(wide)) {
        value = static_cast<int>(wide);
        return true;
      }
    }
    text = textOf(column, type);
  }
  if (text.isEmpty() || parseWhole(text, value)) return true;
  value = 0;
  fieldError_ = true;
  lastError_ = "'" + text + "' não é um valor inteiro válido";
  lastErrorDetail_ = sql_ + " (" + name + ")";
  return false;
}

TvqSqliteQuery::Inteiro TvqSqliteQuery::FieldAsStoredInteger(const QString& name, std::int64_t& value,
                                                             QString* mostrado) {
  value = 0;
  const int i = columnIndex(name);
  if (i < 0) return Inteiro::Ausente;
  const ConnectionLock lock(api_, dbMutex_);
  sqlite3_value* column = api_.column_value(statement_, i);
  const int type = api_.value_type(column);
  Inteiro lido = Inteiro::Invalido;
  switch (type) {
    case code::TypeNull:
      lido = Inteiro::Nulo;
      break;
    case code::TypeBlob:
      break;
    case code::TypeInteger:
      value = api_.value_int64(column);
      lido = Inteiro::Valor;
      break;
    case code::TypeFloat:
      if (wholeReal(api_.value_double(column), value)) lido = Inteiro::Valor;
      break;
    default:
      if (parseWhole(textOf(column, type), value)) lido = Inteiro::Valor;
      break;
  }
  // Only a message needs the text: a value read well builds none.
  if (mostrado) *mostrado = shownText(column, type);
  if (lido != Inteiro::Valor) value = 0;
  return lido;
}

// A value of the current row as a message shows it; the connection's lock is
// held.
QString TvqSqliteQuery::shownText(sqlite3_value* value, int type) {
  switch (type) {
    case code::TypeNull:
      return QStringLiteral("NULL");
    case code::TypeBlob:
      return QStringLiteral("BLOB");
    case code::TypeInteger:
    case code::TypeFloat:
      return textOf(value, type);
    default:
      return QLatin1Char('\'') + textOf(value, type) + QLatin1Char('\'');
  }
}

void TvqSqliteQuery::FieldAsStream(const QString& name, QIODevice* stream) {
  const int i = columnIndex(name);
  if (i < 0 || !stream || api_.column_type(statement_, i) != code::TypeBlob) return;
  const void* data = api_.column_blob(statement_, i);
  const int size = api_.column_bytes(statement_, i);
  if (data && size > 0) stream->write(static_cast<const char*>(data), size);
}

void TvqSqliteQuery::SetError(const QString& text, const QString& detail) {
  lastError_ = text;
  lastErrorDetail_ = detail;
  lastErrorCode_ = 0;
  if (!db_) return;
  const QString message = platform::fromCp1252(api_.errmsg(db_));
  if (message.isEmpty() || message == kNotAnError) return;
  server_->Log(message);
  lastErrorDetail_ += "\n" + message;
}
