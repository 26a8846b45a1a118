#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "components/TvqSqliteApi.h"

class TvqSqliteServer;

// Blob streams bound in order to the "?" parameters of a statement; the
// caller owns the streams.
using TvqStreamList = QList<QIODevice*>;

// Runs statements on the open connection of a server, one prepared statement
// at a time. Texts at this API are QString; they cross to and from the engine
// as Windows-1252 bytes.
class TvqSqliteQuery {
 public:
  // The server must be connected and must outlive the query.
  explicit TvqSqliteQuery(TvqSqliteServer* server);
  // Commits a transaction that is still open, then finalizes the statement.
  ~TvqSqliteQuery();
  TvqSqliteQuery(const TvqSqliteQuery&) = delete;
  TvqSqliteQuery& operator=(const TvqSqliteQuery&) = delete;

  void Attach(TvqSqliteServer* server);

  // Runs one statement under the query's lock, waiting while the database is
  // busy or locked. A row statement (its text holds "SELECT" or "PRAGMA")
  // stays prepared with its first row current. A failure keeps the error and
  // rolls back an open transaction.
  bool Exec(const QString& sql);
  bool ExecParams(const QString& sql, const TvqStreamList* params);
  bool ExecUnlocked(const QString& sql, const TvqStreamList* params);

  // False when "BEGIN IMMEDIATE TRANSACTION" fails; the next Commit then
  // fails too. The waits of the begin and of the transaction's statements
  // share one bound of 30000 ms.
  bool BeginTransaction();
  // False when "COMMIT" fails, or when the transaction was already rolled back
  // because one of its statements (or its BEGIN) failed.
  bool Commit();
  // Runs "ROLLBACK" once when a transaction is open; inside a step, undoes
  // the step only.
  void Rollback();
  // The open transaction's waits from now on share a bound of their own,
  // the connection's wait, as a transaction just begun: for one that goes
  // on past the work that began it.
  void RenovaEspera();
  // How many times a transaction or a step of this query was undone (a
  // Rollback, or a failure that rolled back).
  std::uint64_t Desfeitos() const { return desfeitos_; }
  // False also inside a step that was undone, until it ends.
  bool InTransaction() const { return transaction_ == Transaction::Open && step_ != Step::Undone; }
  // How many transactions this query has begun: while InTransaction, the
  // count tells the open one from those before.
  std::uint64_t Transacoes() const { return transacoes_; }

  // A step of the open transaction (a savepoint): a statement that fails, or
  // a Rollback, while it is open undoes the step's work only, and the
  // transaction goes on once the step has ended. False without an open
  // transaction or when the step cannot start (the transaction is then
  // rolled back). Steps do not nest.
  bool BeginStep();
  // Ends the step; true when its work is kept, false when it was undone or
  // cannot be kept (the transaction is then rolled back).
  bool EndStep();

  // How a checkpoint left the log: emptied into the file; kept by another
  // connection's read (or writer) that still needs it, beyond the wait or
  // the wait given up; kept because the disk lacks the room the file would
  // grow by (not begun), or filled on the way; kept by any other failure.
  // Only Vazio leaves the file whole by itself with every commit.
  enum class FimDoLog { Vazio, Lido, SemEspaco, Falhou };
  // Copies the connection's write-ahead log into the file and empties it
  // (a checkpoint that truncates the log). Another connection's read that
  // still needs the log keeps it from that: it is tried again, with the
  // pauses and within the bound of a wait for a lock (see
  // TvqSqliteServer::Espera and DefinePausaNaEspera). Each try is begun
  // only where the disk has room for what the file grows by up to the
  // last commit: a disk that fills while the log's pages are copied would
  // leave the file alone damaged, while the file and its log together stay
  // whole. Vazio at once for a file with a rollback journal. The error of a
  // failed try is kept.
  FimDoLog EsvaziaLog();

  void Finalize();
  bool Eof() const { return eof_; }
  // Steps to the next row. The rows end when there is none or the step fails;
  // a failed step answers false and keeps its error.
  bool Next();

  // Columns of the current row, found by name without regard to letter case.
  QString FieldAsString(const QString& name);
  // 0 for an empty text; a text that is not a 32-bit integer gives 0, keeps
  // its error (see HasFieldError) and never raises.
  int FieldAsInteger(const QString& name);
  // The same, answering whether the text was an integer (or empty).
  bool FieldAsInteger(const QString& name, int& value);
  // How a column of the current row holds a whole number.
  enum class Inteiro { Valor, Ausente, Nulo, Invalido };
  // Reads the column as a stored whole number: Valor with `value` for an
  // integer, or a text or real that is exactly one; Ausente when the
  // statement has no such column; Nulo for NULL; Invalido for an empty text,
  // a blob, or any other text or real. `mostrado` gets what the column holds
  // as a message shows it. Keeps no error.
  Inteiro FieldAsStoredInteger(const QString& name, std::int64_t& value, QString* mostrado = nullptr);
  // Whether a column read since the last statement was not an integer.
  bool HasFieldError() const { return fieldError_; }
  // Writes a blob column's bytes at the stream's position.
  void FieldAsStream(const QString& name, QIODevice* stream);

  void SetError(const QString& text, const QString& detail);
  QString GetLastError() const { return lastError_; }
  QString GetLastErrorDetail() const { return lastErrorDetail_; }
  // The engine's result code of the last statement or step that failed; 0
  // after an error that SetError keeps.
  int GetLastErrorCode() const { return lastErrorCode_; }

  void Lock() { lock_.lock(); }
  void Unlock() { lock_.unlock(); }

 private:
  enum class Transaction { None, Open, Aborted };
  enum class Step { None, Open, Undoing, Undone };

  template <typename Call>
  int retry(Call call, int pauseMs);
  bool prepare(const QByteArray& sql);
  int step();
  void collectColumnNames();
  void clearColumns();
  QStringView columnName(int i) const;
  QString textOf(sqlite3_value* value, int type);
  QString shownText(sqlite3_value* value, int type);
  bool bindParams(const TvqStreamList& params);
  bool failStatement(int code);
  static FimDoLog codeOfLog(int code);
  // Whether the disk has room for what a checkpoint makes the file grow by.
  std::optional<bool> cabeNoDisco();
  void failWith(int code);
  void discardFailedStatement();
  void abortTransaction();
  int columnIndex(const QString& name);
  int searchColumn(const QString& name);
  bool hasRow() const { return statement_ && !eof_; }

  int columnCount_ = 0;
  TvqSqliteApi api_;
  sqlite3* db_ = nullptr;
  sqlite3_mutex* dbMutex_ = nullptr;
  TvqSqliteServer* server_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
  // The names of the row statement's columns one after another, and where
  // each ends.
  QString columnNames_;
  QByteArray columnNameBytes_;
  std::vector<int> columnNameEnds_;
  // Per column: whether it is known to be the first of its name, and the
  // name a search found it by (kept, so its characters stay as they were);
  // then the column looked up first: the one after the last found.
  std::vector<char> firstOfName_;
  std::vector<QString> foundBy_;
  int expectedColumn_ = 0;
  std::vector<QByteArray> boundBlobs_;
  QString sql_;
  bool eof_ = true;
  bool fieldError_ = false;
  Transaction transaction_ = Transaction::None;
  Step step_ = Step::None;
  std::uint64_t desfeitos_ = 0;
  std::uint64_t transacoes_ = 0;
  // The begin of a transaction is running; what is left of its waits' bound.
  bool beginning_ = false;
  std::int64_t waitLeftMs_ = 0;
  QString lastError_;
  QString lastErrorDetail_;
  int lastErrorCode_ = 0;
  std::recursive_mutex lock_;
};
