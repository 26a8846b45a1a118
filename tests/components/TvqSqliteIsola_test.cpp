// A connection isolated from the code of the file it opens: each of its
// layers, and the isolation's refusal of an engine that cannot do all of it.
#include <gtest/gtest.h>

#include "tests/components/SqliteFixture.h"

namespace {

const QString kNaoExecutada = QStringLiteral("a function of the file's own schema is not run");

class IsolaTest : public ::testing::Test {
 protected:
  // A database file made by a plain connection with `statements`; its path.
  QString Arquivo(std::initializer_list<const char*> statements) {
    const QString file = dir.file(QStringLiteral("f%1.db").arg(++files_));
    Connection plain(file);
    for (const char* sql : statements) EXPECT_TRUE(plain.exec(QString::fromUtf8(sql))) << sql;
    return file;
  }
  // `server` opened on `file` for writing and isolated.
  void Isola(const QString& file) {
    ASSERT_TRUE(server.Open(file, false)) << str(server.GetLastError());
    ASSERT_TRUE(server.Isola()) << str(server.GetLastError());
    query = std::make_unique<TvqSqliteQuery>(&server);
  }
  // The first column of the statement's first row, or its error.
  QString Valor(const QString& sql) {
    if (!query->Exec(sql)) return QStringLiteral("error: ") + query->GetLastErrorDetail();
    const QString valor = query->Eof() ? QString() : query->FieldAsString(QStringLiteral("c"));
    query->Finalize();
    return valor;
  }

  TempDir dir;
  TvqSqliteServer server;
  std::unique_ptr<TvqSqliteQuery> query;
  int files_ = 0;
};

// Every function the engine lists fails on the connection, those that
// extensions registered for a fixed count of arguments too, whatever the
// count it is called with; the aggregates and the scalars that our own
// statements use answer as the engine's.
TEST_F(IsolaTest, EveryListedFunctionFailsButTheOnesOurStatementsUse) {
  ASSERT_NO_FATAL_FAILURE(
      Isola(Arquivo({"create table t (x integer)", "insert into t values (3), (1), (2)"})));
  const char* const falham[] = {
      "select abs(-1) as c",
      "select coalesce(null, 1) as c",
      "select unlikely(1) as c",
      "select '{\"a\":1}' -> '$.a' as c",
      "select rtreedepth(x'0000') as c",
      "select fts5_source_id() as c",
      "select fts3_tokenizer('simple') as c",
      "select rtreenode(2, x'00') as c",
      "select hex(1, 2, 3) as c",
  };
  for (const char* sql : falham) {
    const QString valor = Valor(QString::fromUtf8(sql));
    EXPECT_TRUE(valor.contains(kNaoExecutada)) << sql << ": " << str(valor);
  }
  const std::pair<const char*, const char*> respondem[] = {
      {"select min(x) || ',' || max(x) || ',' || count(*) as c from t", "1,3,3"},
      {"select min(5, 4) || ',' || max(5, 4) as c", "4,5"},
      {"select typeof(x) as c from t", "integer"},
  };
  for (const auto& [sql, esperado] : respondem)
    EXPECT_EQ(str(Valor(QString::fromUtf8(sql))), esperado) << sql;
}

// A view of the file is not read: it could select anything under the name
// of a table.
TEST_F(IsolaTest, AViewIsNotRead) {
  ASSERT_NO_FATAL_FAILURE(Isola(Arquivo(
      {"create table t (x integer)", "insert into t values (7)", "create view v as select x as c from t"})));
  EXPECT_TRUE(Valor(QStringLiteral("select c from v")).startsWith(QStringLiteral("error: ")));
  EXPECT_EQ(str(Valor(QStringLiteral("select x as c from t"))), "7");
}

// A function that no replacement covers (one the connection is given after
// the isolation) is still not run from the file's schema, here a DEFAULT.
TEST_F(IsolaTest, AFunctionGivenAfterTheIsolationIsNotRunFromTheSchema) {
  ASSERT_NO_FATAL_FAILURE(Isola(Arquivo({"create table t (x integer, y integer default (tarde()))"})));
  ASSERT_EQ(server.Api().create_function_v2(
                server.Handle(), "tarde", 0, TvqSqliteCode::Utf8, nullptr,
                [](sqlite3_context*, int, sqlite3_value**) {}, nullptr, nullptr, nullptr),
            TvqSqliteCode::Ok);
  EXPECT_FALSE(query->Exec(QStringLiteral("insert into t (x) values (1)")));
  EXPECT_TRUE(query->GetLastErrorDetail().contains(QStringLiteral("unsafe use of tarde()")))
      << str(query->GetLastErrorDetail());
  EXPECT_EQ(str(Valor(QStringLiteral("select count(*) as c from t"))), "0");
}

// The connection cannot be told to rewrite the file's catalogue.
TEST_F(IsolaTest, TheCatalogueCannotBeWritten) {
  ASSERT_NO_FATAL_FAILURE(Isola(Arquivo({"create table t (x integer)"})));
  Valor(QStringLiteral("pragma writable_schema = 1"));
  EXPECT_TRUE(
      Valor(QStringLiteral("update sqlite_master set sql = 'create table t (x text)' where name = 't'"))
          .startsWith(QStringLiteral("error: ")));
  Connection plain(server.GetDatabaseName());
  ASSERT_TRUE(plain.exec(QStringLiteral("select sql from sqlite_master where name = 't'")));
  EXPECT_EQ(str(plain.query->FieldAsString(QStringLiteral("sql"))), "CREATE TABLE t (x integer)");
}

// An engine that cannot replace every function is refused: one that lists
// none, and one that answers a replacement with success and keeps its own.
TEST_F(IsolaTest, AnEngineThatCannotReplaceEveryFunctionIsRefused) {
  const QString file = Arquivo({"create table t (x integer)"});
  const std::pair<const char*, const char*> motores[] = {
      {"libnexilo_engine_without_function_list.so", "the engine lists no function"},
      {"libnexilo_engine_without_replacement.so", "still answers"},
  };
  for (const auto& [motor, motivo] : motores) {
    SCOPED_TRACE(motor);
    TvqSqliteServer outro({}, QString::fromLatin1(motor));
    ASSERT_TRUE(outro.Open(file, true)) << str(outro.GetLastError());
    EXPECT_FALSE(outro.Isola());
    EXPECT_TRUE(outro.GetLastError().contains(QString::fromLatin1(motivo))) << str(outro.GetLastError());
    EXPECT_TRUE(outro.GetLastError().contains(
        QStringLiteral("O motor de banco de dados não sabe abrir um arquivo sem executar o seu código.")));
  }
}

}  // namespace
