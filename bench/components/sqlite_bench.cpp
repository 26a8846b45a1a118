// The same statements through TvqSqliteQuery and through the engine's own
// calls; prints what the wrapper costs as a ratio of the raw time.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"

namespace {

// The table's full size: fill writes ids 1 to 2000, while the insert runs cycle through 0 to 1999,
// which is also 2000 different ids.
constexpr int kRows = 2000;
constexpr int kRowsPerSelect = 20;

const char* const kSchema =
    "create table receitas (id integer primary key, nome varchar(50), modelo integer)";

// "Or replace" lets an id come back: once the insert runs have used all 2000 ids, a plain insert
// would fail on the primary key.
std::string insertText(int id) {
  return "Insert or replace into receitas (id, nome, modelo) values (" + std::to_string(id) + ", 'Receita " +
         std::to_string(id) + "', 5);";
}

// "Between" takes in both ends, hence the - 1: first = 1 asks for ids 1 to 20, exactly
// kRowsPerSelect rows.
std::string selectText(int first) {
  return "Select id, nome, modelo from receitas where id between " + std::to_string(first) + " and " +
         std::to_string(first + kRowsPerSelect - 1) + ";";
}

// A database file in its own folder, opened both ways.
struct Database {
  // Must stay declared before file, whose initializer asks it for the path. Its destructor removes
  // the folder.
  QTemporaryDir dir;
  QString file = dir.filePath("bench.db");
};

// One transaction holds all the inserts; without it SQLite would commit every row by itself and
// the setup would take far longer.
void fill(TvqSqliteQuery& q) {
  q.Exec(kSchema);
  q.BeginTransaction();
  for (int id = 1; id <= kRows; ++id) q.Exec(QString::fromStdString(insertText(id)));
  q.Commit();
}

// The order of the members matters: they are destroyed from last to first, so the query goes
// before the server it points to, and the folder goes last.
struct WrapperDb {
  Database db;
  TvqSqliteServer server;
  std::unique_ptr<TvqSqliteQuery> query;
  WrapperDb() {
    server.Connect(db.file);
    query = std::make_unique<TvqSqliteQuery>(&server);
  }
};

struct RawDb {
  Database db;
  sqlite3* handle = nullptr;
  RawDb() { sqlite3_open(db.file.toUtf8().constData(), &handle); }
  ~RawDb() { sqlite3_close(handle); }
  // Steps once, which is enough for statements that give no rows; a successful one returns
  // SQLITE_DONE. Preparing and finalizing on every call charges the raw side for parsing each
  // text.
  int run(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, sql.c_str(), -1, &stmt, nullptr);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc;
  }
};

// One run of each statement, kept out of line so that an instruction profiler
// can tell the two sides apart per run.
[[gnu::noinline]] bool insertWrapper(TvqSqliteQuery& q, int id) {
  return q.Exec(QString::fromStdString(insertText(id)));
}

// The text is built inside the measured call, as in insertWrapper, so both sides pay for it. The
// conversion to QString is paid by the wrapper alone and counts as its cost.
[[gnu::noinline]] int insertRaw(RawDb& r, int id) {
  return r.run(insertText(id));
}

// Column names held as texts, as a table of columns holds them.
struct Columns {
  // Built once before the timed loop, so that a select pays for finding a field by name but not
  // for making the name.
  QString id = QStringLiteral("id"), nome = QStringLiteral("nome"), modelo = QStringLiteral("modelo");
};

[[gnu::noinline]] void selectWrapper(TvqSqliteQuery& q, const Columns& c, int first) {
  q.Exec(QString::fromStdString(selectText(first)));
  for (; !q.Eof(); q.Next()) {
    benchmark::DoNotOptimize(q.FieldAsInteger(c.id));
    benchmark::DoNotOptimize(q.FieldAsString(c.nome));
    benchmark::DoNotOptimize(q.FieldAsInteger(c.modelo));
  }
}

// Reads by column index, in the order selectText lists the columns. The text pointer is not
// copied; SQLite keeps it valid only until the next step or the finalize.
[[gnu::noinline]] void selectRaw(sqlite3* handle, int first) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(handle, selectText(first).c_str(), -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    benchmark::DoNotOptimize(sqlite3_column_int(stmt, 0));
    benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
    benchmark::DoNotOptimize(sqlite3_column_int(stmt, 2));
  }
  sqlite3_finalize(stmt);
}

// Moves the window on by one id and keeps it between 1 and 1980: 1 gives 2, 1979 gives 1980, and
// 1980 gives 1. The last window is 1980 to 1999, so every select finds its full 20 rows.
int nextFirst(int first) {
  return first % (kRows - kRowsPerSelect) + 1;
}

// The ids go round, so the table keeps its size whatever the number of runs.
void BM_Insert_Wrapper(benchmark::State& state) {
  WrapperDb w;
  w.query->Exec(kSchema);
  // The transaction is opened before the loop and committed after it, so no commit is timed.
  w.query->BeginTransaction();
  int id = 0;
  for (auto _ : state) benchmark::DoNotOptimize(insertWrapper(*w.query, ++id % kRows));
  w.query->Commit();
}

void BM_Insert_Raw(benchmark::State& state) {
  RawDb r;
  r.run(kSchema);
  r.run("BEGIN TRANSACTION");
  int id = 0;
  for (auto _ : state) benchmark::DoNotOptimize(insertRaw(r, ++id % kRows));
  r.run("COMMIT");
}

void BM_Select_Wrapper(benchmark::State& state) {
  WrapperDb w;
  fill(*w.query);
  const Columns columns;
  int first = 1;
  for (auto _ : state) {
    selectWrapper(*w.query, columns, first);
    first = nextFirst(first);
  }
}

void BM_Select_Raw(benchmark::State& state) {
  RawDb r;
  r.run(kSchema);
  r.run("BEGIN TRANSACTION");
  // The same rows as fill writes, so that both selects read equal tables.
  for (int id = 1; id <= kRows; ++id) r.run(insertText(id));
  r.run("COMMIT");
  int first = 1;
  for (auto _ : state) {
    selectRaw(r.handle, first);
    first = nextFirst(first);
  }
}

BENCHMARK(BM_Insert_Wrapper);
BENCHMARK(BM_Insert_Raw);
BENCHMARK(BM_Select_Wrapper);
BENCHMARK(BM_Select_Raw);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> times;
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the name carries the aggregate's suffix, as in BM_Insert_Raw_median, so
    // each aggregate has its own key.
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // The median CPU time of repeated runs when there are repetitions.
  double time(const std::string& name) const {
    for (const std::string& key : {name + "_median", name}) {
      const auto found = times.find(key);
      if (found != times.end()) return found->second;
    }
    // Zero stands for a benchmark that did not run, for instance one filtered out; main then
    // prints no ratio.
    return 0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Repeated, interleaved runs keep a loaded machine from favouring one side.
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=9";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char aggregates[] = "--benchmark_report_aggregates_only=true";
  // Placed right after the program's name and before the user's own arguments: the library reads
  // flags in order, so the same flag on the command line still wins.
  args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* name : {"BM_Insert", "BM_Select"}) {
    const std::string base = name;
    const double wrapper = reporter.time(base + "_Wrapper");
    const double raw = reporter.time(base + "_Raw");
    // Both times are in the same unit, so 150 against 100 prints 1.50.
    if (wrapper > 0 && raw > 0) std::printf("%s: wrapper / raw = %.2f\n", name, wrapper / raw);
  }
  benchmark::Shutdown();
  return 0;
}
