#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "components/TvqSqliteApi.h"
#include "components/TvqSqliteDb.h"
#include "components/TvqSqliteError.h"
#include "platform/DynamicLibrary.h"
#include "platform/SqliteEngine.h"

// Texts at this API are QString; they cross to and from the engine as
// Windows-1252 bytes (file names as UTF-8).

// Whether the process is a 32-bit process on 64-bit Windows: never on Linux.
bool IsWow64();

// Loads the SQLite engine library by name, binds its functions and owns at
// most one open database connection.
class TvqSqliteServer {
 public:
  // Raises TvqSqliteError when the library cannot be loaded or lacks one of
  // the engine functions it cannot do without (TvqSqliteApi::forEach). An
  // empty log file name keeps logging off.
  explicit TvqSqliteServer(const QString& logFileName = {},
                           const QString& libraryName = QString::fromLatin1(platform::kSqliteEngineLibrary));
  ~TvqSqliteServer();
  TvqSqliteServer(const TvqSqliteServer&) = delete;
  TvqSqliteServer& operator=(const TvqSqliteServer&) = delete;

  // Opens the file for reading and writing, created when missing.
  bool Connect(const QString& fileName);
  // True at once while a database is open; the open file stays. A file
  // opened for writing here must exist: it is never created, so that a
  // file removed meanwhile is not made again empty. See TvqSqliteDb::Open
  // for `immutable`.
  bool Open(const QString& fileName, bool readOnly, bool immutable = false);
  // Opens as Open does, through the file layer that confines the engine to
  // this file and its own journal, log and shared memory (see ConfinedVfs):
  // for a file from elsewhere, whose journal could name any other. False,
  // with the error kept, when the engine cannot take that layer.
  bool OpenConfined(const QString& fileName, bool readOnly, bool immutable = false);
  void Disconnect();
  bool IsConnected() const { return connected_; }
  QString GetLastError() const { return lastError_; }
  // The engine's code of the last failed open; 0 where the engine did not
  // answer (it cannot take the confined layer).
  int GetLastErrorCode() const { return lastErrorCode_; }
  QString GetDatabaseName() const { return databaseName_; }
  // Appends one line to the log file, when there is one.
  void Log(const QString& text) const;

  // Bounds each step of a statement on the open connection to about
  // `instrucoes` engine instructions: a step that runs longer is interrupted
  // and fails. A file from elsewhere could otherwise hold a statement that
  // never ends. 0 lifts the bound; a new connection starts without one. An
  // engine built without the progress handler keeps no bound.
  void LimitaPassos(std::int64_t instrucoes);
  // Bounds each step of a statement on the open connection to `ms`
  // milliseconds of the engine's own work as well (the processor time of the
  // thread that runs it), checked with the instruction count: a step that
  // works longer is interrupted and fails. Waiting is not the statement's
  // work: a read from a slow medium, the processor given to others on a
  // busy machine. 0 lifts it; a new connection starts without one.
  void LimitaTempoDoPasso(std::int64_t ms);
  // Stops the statement that the open connection runs, from any thread, at
  // the engine's next turn (a read in hand ends first): it fails as
  // interrupted. One asked between two statements is lost. False when
  // nothing is open or the engine cannot be told.
  bool Interrompe();
  // Starts the count of a step's instructions and its time anew; a query
  // calls it before each step.
  void InicioDoPasso();
  // Bounds every string or blob that a statement on the open connection
  // builds or reads to `bytes`: one function call cannot make more. False
  // when the engine cannot be told (it lacks sqlite3_limit) or nothing is open.
  bool LimitaTamanho(int bytes);
  // Bounds every LIKE or GLOB pattern on the open connection to `bytes`: a
  // pattern is matched against its text at each position, so one call costs
  // as much as the two lengths multiplied. False as LimitaTamanho.
  bool LimitaPadroes(int bytes);

  // Makes the open connection run none of the file's own code, whatever its
  // catalogue holds: its triggers and views are off, its CHECK constraints
  // are not evaluated, and every function that an expression of its schema
  // (a DEFAULT, a computed column, an index) could call fails instead,
  // except those that our own statements use (count, min, max, typeof),
  // which cost nothing; the schema is trusted with no function of the
  // connection's own, and the catalogue cannot be written. Called right
  // after the open, before anything loads the schema. False, with the error
  // kept, when the engine cannot do all of it: it lacks a switch, lists no
  // function, or one of its functions still answers once replaced.
  bool Isola();
  // How long a statement waits for another connection's lock before it
  // fails; a new connection waits kEsperaPadraoMs.
  static constexpr std::int64_t kEsperaPadraoMs = 30000;
  void LimitaEspera(std::int64_t ms) { esperaMs_ = ms; }
  std::int64_t Espera() const { return esperaMs_; }
  // What a statement does at each pause of such a wait, told how long the
  // wait has lasted and how long the pause is: by default it sleeps the
  // pause. A function put here pauses in its place (the program's windows
  // may answer meanwhile) and ends the wait by answering false; the
  // statement then fails as busy. It stays across connections. Answers the
  // one before.
  using PausaNaEspera = std::function<bool(std::int64_t esperadoMs, int pausaMs)>;
  PausaNaEspera DefinePausaNaEspera(PausaNaEspera pausa);
  // One pause of a wait, as above; false ends the wait.
  bool Pausa(std::int64_t esperadoMs, int pausaMs) const;

  // The open database's whole contents as a file of it holds them (a
  // database in memory too). False when nothing is open or the engine cannot
  // (it lacks sqlite3_serialize).
  bool Serializa(QByteArray& conteudo) const;

  // The version of the open database's contents as the connection's read
  // transaction sees them: it changes with every commit to the file, this
  // connection's or another's. Asked while a statement of the connection has
  // a current row (a read transaction is open). False, and no version, inside
  // an explicit transaction, whose changes count only once committed.
  bool VersaoDosDados(std::uint32_t& versao) const;

  // Whether the open connection is inside a transaction (its own BEGIN,
  // not yet ended, committed or undone by a failure). False when nothing is
  // open or the engine cannot tell.
  bool EmTransacao() const;

  // The row identifier (rowid) of the last row that an insert of this
  // connection wrote. False when nothing is open or the engine cannot tell.
  bool UltimaLinhaInserida(std::int64_t& linha) const;

  // A row that a statement of the connection is about to change: inserted,
  // updated or deleted, by the statement itself or by a trigger, a REPLACE
  // or a whole table's delete (the engine then deletes its rows one by one
  // instead of clearing the table unseen). `banco` is "main", "temp" or an
  // attached database's name. Tables of the engine's own (its catalogue,
  // its sequences) and virtual tables are not told.
  struct LinhaMudada {
    enum class Tipo { Insercao, Alteracao, Remocao };
    Tipo tipo;
    const char* banco;
    const char* tabela;
  };
  // Must not throw.
  using AvisoDeLinha = std::function<void(const LinhaMudada&)>;
  // Calls `aviso` before each row that a statement changes, on the open
  // connection and on each one opened from now on; an empty one stops the
  // calls. False when the engine cannot tell the rows (it lacks the
  // pre-update hook): no call comes then.
  bool DefineAvisoDeLinha(AvisoDeLinha aviso);
  // Inside such a call: column `coluna` (its place among all the table's
  // columns) of the row as it was (`antes`: an update or a delete) or as it
  // will be (an insert or an update). False for a value that is no integer
  // or a column that the row has not.
  bool InteiroDaLinha(bool antes, int coluna, std::int64_t& valor) const;
  // The number of the open connection: each database opened takes a new one.
  std::uint64_t Conexao() const { return conexao_; }

  // Whether the engine opened the database for reading only: the file is
  // not writable for this user. False when nothing is open or the engine
  // cannot tell.
  bool SomenteLeitura() const;

  // Whether the open database's name no longer leads to the file that the
  // connection has open (moved, deleted or replaced since it was opened),
  // in `movido`, as the engine tells it. False when nothing is open or the
  // engine cannot tell.
  bool ArquivoMovido(bool& movido) const;

  // Switches the open connection's triggers on or off: a statement prepared
  // while they are off runs none. `antes` tells how they were. False, with
  // nothing switched, when nothing is open or the engine cannot be told.
  bool LigaGatilhos(bool ligados, bool& antes);

  // Makes the open connection leave a write-ahead log as it lies when it
  // closes: the engine otherwise writes the log back into the file and
  // removes it. False when nothing is open or the engine cannot be told.
  bool DeixaLogAoFechar();

  const TvqSqliteApi& Api() const { return api_; }
  // The open connection's engine handle; nullptr when not connected.
  sqlite3* Handle() const;

 private:
  void loadEngine(const QString& libraryName);
  bool open(const QString& fileName, bool readOnly, bool immutable, bool create, const char* vfs = nullptr);
  void Vigia();
  void ComecaAContar();
  bool PassouDoPrazo();
  bool NaoIsolou(const QString& motivo);
  bool Executa(const char* comando, const std::function<void(sqlite3_stmt*)>& linha);
  bool limit(int id, int value);
  void InstalaAviso();

  // The library outlives the functions bound from it, and they the connection.
  platform::DynamicLibrary library_;
  TvqSqliteApi api_;
  std::unique_ptr<TvqSqliteDb> connection_;
  QString logFileName_;
  QString databaseName_;
  QString lastError_;
  int lastErrorCode_ = 0;
  bool connected_ = false;
  // The step bound in calls of the progress callback, and the calls so far.
  std::int64_t limiteChamadas_ = 0;
  std::int64_t chamadas_ = 0;
  // The step's time bound, and the work of the thread that runs the step
  // at its start, in milliseconds.
  std::int64_t prazoMs_ = 0;
  std::int64_t inicioMs_ = 0;
  // The machine's time at the same start: the thread's work cannot pass it.
  std::int64_t inicioRelogioMs_ = 0;
  std::thread::id inicioEm_;
  // The open connection's handle as another thread may interrupt it: it is
  // closed only once it is no longer given out.
  std::mutex interrompivelTrava_;
  sqlite3* interrompivel_ = nullptr;
  std::int64_t esperaMs_ = kEsperaPadraoMs;
  PausaNaEspera pausa_;
  AvisoDeLinha aviso_;
  std::uint64_t conexao_ = 0;
};
