// The step bound of a connection and the strict integer read of a column.
#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "tests/components/SqliteFixture.h"

namespace {

// A statement whose one step never ends: without a bound it runs forever.
const char* const kSemFim =
    "with recursive c(x) as (select 1 union all select x + 1 from c) select count(*) as n from c";

using TvqSqliteBoundTest = SqliteTest;

// The bound is counted in engine instructions, not in time: the step ends
// after that many, whatever the machine's speed.
TEST_F(TvqSqliteBoundTest, AStepBeyondTheBoundIsInterruptedAndFails) {
  db.server.LimitaPassos(1'000'000);
  EXPECT_FALSE(q.Exec(kSemFim));
  EXPECT_NE(q.GetLastErrorDetail().indexOf("(9)"), -1) << str(q.GetLastErrorDetail());
  // Each step has the whole bound: a long listing of short steps runs through.
  execAll({"create table t (v integer)",
           "insert into t with recursive c(x) as (select 1 union all select x + 1 from c where x < 3000) "
           "select x from c"});
  ASSERT_TRUE(q.Exec("select v from t"));
  int linhas = 0;
  while (!q.Eof()) {
    ++linhas;
    ASSERT_TRUE(q.Next());
  }
  EXPECT_EQ(linhas, 3000);
  // Lifted, the same connection runs a long step again.
  db.server.LimitaPassos(0);
  EXPECT_TRUE(
      q.Exec("with recursive c(x) as (select 1 union all select x + 1 from c where x < 200000) "
             "select count(*) as n from c"));
  EXPECT_EQ(q.FieldAsInteger("n"), 200000);
}

TEST_F(TvqSqliteBoundTest, AStepThatGoesOnAfterItsFirstRowsIsInterruptedToo) {
  db.server.LimitaPassos(1'000'000);
  ASSERT_TRUE(
      q.Exec("with recursive c(x) as (select 1 union all select x + 1 from c) "
             "select x from c where x = 1 or x < 0"));
  EXPECT_FALSE(q.Eof());
  EXPECT_FALSE(q.Next());
  EXPECT_TRUE(q.Eof());
}

// An engine built without the progress handler still opens a database and
// runs its statements; it only keeps no step bound.
TEST(TvqSqliteWithoutProgress, AnEngineWithoutTheProgressHandlerOpensAndRunsADatabase) {
  EXPECT_NE(TvqSqliteServer().Api().progress_handler, nullptr) << "the system's engine has it";
  TempDir dir;
  for (const char* vez : {"created", "opened again"}) {
    SCOPED_TRACE(vez);
    TvqSqliteServer server({}, QStringLiteral("libnexilo_engine_without_progress.so"));
    EXPECT_EQ(server.Api().progress_handler, nullptr);
    ASSERT_TRUE(server.Connect(dir.file("own.db"))) << str(server.GetLastError());
    TvqSqliteQuery q(&server);
    server.LimitaPassos(1'000'000);
    ASSERT_TRUE(q.Exec("create table if not exists t (v integer)"));
    ASSERT_TRUE(q.Exec("insert into t values (7)"));
    ASSERT_TRUE(q.Exec("select count(*) as n, max(v) as v from t"));
    EXPECT_EQ(q.FieldAsInteger("v"), 7);
    EXPECT_EQ(q.FieldAsInteger("n"), std::string_view(vez) == "created" ? 1 : 2);
    // Beyond the bound the system's engine keeps (see above), and it runs through.
    ASSERT_TRUE(
        q.Exec("with recursive c(x) as (select 1 union all select x + 1 from c where x < 200000) "
               "select count(*) as n from c"))
        << str(q.GetLastErrorDetail());
    EXPECT_EQ(q.FieldAsInteger("n"), 200000);
  }
}

struct CasoInteiro {
  const char* valor;
  TvqSqliteQuery::Inteiro esperado;
  std::int64_t inteiro;
  const char* mostrado;
};

TEST_F(TvqSqliteBoundTest, AStoredIntegerIsReadOnlyWhenItIsExactlyOne) {
  const CasoInteiro casos[] = {
      {"70000", TvqSqliteQuery::Inteiro::Valor, 70000, "70000"},
      {"-4294967296", TvqSqliteQuery::Inteiro::Valor, -4294967296, "-4294967296"},
      {"'12'", TvqSqliteQuery::Inteiro::Valor, 12, "'12'"},
      {"'+12'", TvqSqliteQuery::Inteiro::Valor, 12, "'+12'"},
      {"3.0", TvqSqliteQuery::Inteiro::Valor, 3, "3"},
      {"1.5", TvqSqliteQuery::Inteiro::Invalido, 0, "1.5"},
      {"1e300", TvqSqliteQuery::Inteiro::Invalido, 0, "1e+300"},
      {"''", TvqSqliteQuery::Inteiro::Invalido, 0, "''"},
      {"'abc'", TvqSqliteQuery::Inteiro::Invalido, 0, "'abc'"},
      {"'12abc'", TvqSqliteQuery::Inteiro::Invalido, 0, "'12abc'"},
      {"' 12'", TvqSqliteQuery::Inteiro::Invalido, 0, "' 12'"},
      {"x'3132'", TvqSqliteQuery::Inteiro::Invalido, 0, "BLOB"},
      {"NULL", TvqSqliteQuery::Inteiro::Nulo, 0, "NULL"},
  };
  for (const CasoInteiro& c : casos) {
    SCOPED_TRACE(c.valor);
    ASSERT_TRUE(q.Exec(QStringLiteral("select %1 as v").arg(QString::fromLatin1(c.valor))));
    std::int64_t lido = -1;
    QString mostrado;
    EXPECT_EQ(q.FieldAsStoredInteger("v", lido, &mostrado), c.esperado);
    EXPECT_EQ(lido, c.inteiro);
    EXPECT_EQ(mostrado, QString::fromLatin1(c.mostrado));
    EXPECT_EQ(q.FieldAsStoredInteger("outra", lido), TvqSqliteQuery::Inteiro::Ausente);
  }
}

// The time bound is the engine's work: a step that never ends is
// interrupted by it alone, and a step too short for the engine to look at
// the time runs.
TEST_F(TvqSqliteBoundTest, AStepBeyondItsTimeIsInterruptedAndFails) {
  db.server.LimitaTempoDoPasso(1);
  EXPECT_FALSE(q.Exec(kSemFim));
  EXPECT_NE(q.GetLastErrorDetail().indexOf("(9)"), -1) << str(q.GetLastErrorDetail());
  EXPECT_EQ(q.GetLastErrorCode(), TvqSqliteCode::Interrupt);
  EXPECT_TRUE(q.Exec("select 1 as n"));
  // Lifting one bound keeps the other.
  db.server.LimitaPassos(1'000'000);
  db.server.LimitaTempoDoPasso(0);
  EXPECT_FALSE(q.Exec(kSemFim));
  db.server.LimitaTempoDoPasso(1);
  db.server.LimitaPassos(0);
  EXPECT_FALSE(q.Exec(kSemFim));
  db.server.LimitaTempoDoPasso(0);
  EXPECT_TRUE(
      q.Exec("with recursive c(x) as (select 1 union all select x + 1 from c where x < 100000) "
             "select count(*) as n from c"));
  EXPECT_EQ(q.FieldAsInteger("n"), 100000);
}

// Waits until the machine's clock has moved on by `ms` milliseconds.
void EsperaPassar(std::chrono::milliseconds ms) {
  const auto fim = std::chrono::steady_clock::now() + ms;
  while (std::chrono::steady_clock::now() < fim) std::this_thread::yield();
}

// The time bound is each step's own: a listing whose steps are short runs
// through however long it takes as a whole. Each step below runs enough
// instructions for the engine to look at the time, and the listing waits
// past the bound between its steps.
TEST_F(TvqSqliteBoundTest, TheTimeBoundStartsAnewAtEachStep) {
  execAll({"create table t (v integer)",
           "insert into t with recursive c(x) as (select 1 union all select x + 1 from c where x < 2000) "
           "select x from c"});
  constexpr std::chrono::milliseconds kPrazo{300};
  db.server.LimitaTempoDoPasso(kPrazo.count());
  ASSERT_TRUE(q.Exec("select (select count(*) from t where v <= t2.v) as n from t as t2 where v <= 3"))
      << str(q.GetLastErrorDetail());
  int linhas = 0;
  while (!q.Eof()) {
    EXPECT_EQ(q.FieldAsInteger("n"), ++linhas);
    EsperaPassar(kPrazo + kPrazo / 2);
    ASSERT_TRUE(q.Next()) << str(q.GetLastErrorDetail());
  }
  EXPECT_EQ(linhas, 3);
}

// The length bound holds for what a function builds in one call, which no
// instruction count sees; a new connection starts without it.
TEST_F(TvqSqliteBoundTest, AStringOrBlobBeyondTheLengthBoundFails) {
  ASSERT_TRUE(db.server.LimitaTamanho(1000));
  EXPECT_TRUE(q.Exec("select length(hex(zeroblob(400))) as n"));
  EXPECT_EQ(q.FieldAsInteger("n"), 800);
  for (const char* texto :
       {"select length(hex(zeroblob(600))) as n", "select length(zeroblob(20000000)) as n",
        "select length(replace(hex(zeroblob(300)), '0', 'xyz')) as n"}) {
    SCOPED_TRACE(texto);
    EXPECT_FALSE(q.Exec(texto));
    EXPECT_NE(q.GetLastErrorDetail().indexOf("too big"), -1) << str(q.GetLastErrorDetail());
    EXPECT_EQ(TvqSqliteCode::primary(q.GetLastErrorCode()), TvqSqliteCode::TooBig);
  }
  Connection outra(file);
  EXPECT_TRUE(outra.exec("select length(hex(zeroblob(500000))) as n"));
  EXPECT_EQ(outra.query->FieldAsInteger("n"), 1000000);
}

// A LIKE or GLOB pattern is bounded apart: its call costs the length of its
// text times its own, and the length bound lets both be long.
TEST_F(TvqSqliteBoundTest, APatternBeyondItsBoundFails) {
  ASSERT_TRUE(db.server.LimitaPadroes(100));
  for (const char* texto : {"select hex(zeroblob(1000)) like '%' || hex(zeroblob(48)) || '1%' as n",
                            "select hex(zeroblob(1000)) glob '*' || hex(zeroblob(48)) || '1*' as n"}) {
    SCOPED_TRACE(texto);
    EXPECT_TRUE(q.Exec(texto)) << str(q.GetLastErrorDetail());
    EXPECT_EQ(q.FieldAsInteger("n"), 0);
    QString longo = QString::fromLatin1(texto).replace("48", "49");
    EXPECT_FALSE(q.Exec(longo));
    EXPECT_NE(q.GetLastErrorDetail().indexOf("pattern too complex"), -1) << str(q.GetLastErrorDetail());
  }
}

}  // namespace
