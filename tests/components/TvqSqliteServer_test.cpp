/*
 * Constructing a TvqSqliteServer loads an engine library and raises TvqSqliteError if that fails;
 * Connect or Open then opens a database file, and queries run on the server they were given. The
 * tests follow that order: loading, opening and closing, the version of the data, and the optional
 * log. Failures to open are not raised but answered with false and a text in GetLastError.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <optional>

#include "tests/components/SqliteFixture.h"

namespace {

// The text the constructor raises, or empty when it does not raise.
QString constructionError(const QString& library) {
  try {
    // The first argument is the log's file name, left empty here. Only the construction matters,
    // since the server is gone again at the end of the block.
    TvqSqliteServer server({}, library);
  } catch (const TvqSqliteError& e) {
    return e.text();
  }
  return {};
}

}  // namespace

TEST(TvqSqliteServerLoad, RefusesLibrariesItCannotUse) {
  struct Case {
    QString library;
    QString error;
  };
  // The first two libraries cannot be loaded at all. The partial engine loads but lacks a
  // function, so its error names both the function and the library. The last is the platform's own
  // engine, which raises nothing.
  const Case cases[] = {
      {"libno-such-engine.so", "Não foi possível carregar o arquivo 'libno-such-engine.so'"},
      {"/no/such/folder/libsqlite3.so.0",
       "Não foi possível carregar o arquivo '/no/such/folder/libsqlite3.so.0'"},
      {"libnexilo_partial_engine.so",
       "Não foi possível carregar a função 'sqlite3_extended_result_codes' do arquivo "
       "'libnexilo_partial_engine.so'"},
      {platform::kSqliteEngineLibrary, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(str(constructionError(c.library)), str(c.error)) << str(c.library);
}

TEST(TvqSqliteServerLoad, NameWithAFolderIsUsedAsGiven) {
  // The error repeats the whole path, which shows that the folder was neither dropped nor
  // replaced.
  const QString path = QString::fromStdString(platform::programFolder()) + "libnexilo_partial_engine.so";
  EXPECT_EQ(
      str(constructionError(path)),
      str("Não foi possível carregar a função 'sqlite3_extended_result_codes' do arquivo '" + path + "'"));
}

TEST(TvqSqliteServerLoad, ErrorCarriesTheTextAsWhat) {
  try {
    TvqSqliteServer server({}, "libno-such-engine.so");
    FAIL() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Não foi possível carregar o arquivo 'libno-such-engine.so'");
  }
}

TEST(TvqSqliteServerLoad, IsWow64IsFalse) {
  EXPECT_FALSE(IsWow64());
}

// Members are destroyed in reverse order, so the server goes before the folder that holds its
// files.
class TvqSqliteServerTest : public ::testing::Test {
 protected:
  TempDir dir;
  TvqSqliteServer server;
};

TEST_F(TvqSqliteServerTest, ConnectCreatesTheFileAndKeepsItsName) {
  EXPECT_FALSE(server.IsConnected());
  EXPECT_EQ(server.Handle(), nullptr);
  // Accents and a blank in the name show whether it survives the way to the file system.
  const QString file = dir.file("ção é.db");
  ASSERT_TRUE(server.Connect(file));
  EXPECT_TRUE(server.IsConnected());
  EXPECT_NE(server.Handle(), nullptr);
  EXPECT_EQ(str(server.GetDatabaseName()), str(file));
  EXPECT_TRUE(QFile::exists(file)) << "the file name reaches the engine as UTF-8";
}

TEST_F(TvqSqliteServerTest, OpenWhileConnectedKeepsTheFirstFile) {
  ASSERT_TRUE(server.Connect(dir.file("first.db")));
  // The answer true means that the server is connected, not that this file was opened. A caller
  // that wants another file has to call Disconnect first.
  EXPECT_TRUE(server.Connect(dir.file("second.db")));
  EXPECT_EQ(str(server.GetDatabaseName()), str(dir.file("first.db")));
  EXPECT_FALSE(QFile::exists(dir.file("second.db")));
}

TEST_F(TvqSqliteServerTest, FailedOpenLeavesItDisconnectedAndALaterConnectWorks) {
  // SQLite creates a missing file but not a missing folder, so this open fails and the engine's
  // message follows on a second line of the error.
  EXPECT_FALSE(server.Connect(dir.file("missing/folder/x.db")));
  EXPECT_FALSE(server.IsConnected());
  EXPECT_EQ(str(server.GetLastError()),
            "Não foi possível estabelecer conexão com o banco de dados.\nunable to open database file");
  // A failed open must leave neither a name nor a handle behind, because a server that counted as
  // connected would ignore the next Connect.
  EXPECT_TRUE(server.GetDatabaseName().isEmpty());
  ASSERT_TRUE(server.Connect(dir.file("ok.db")));
  EXPECT_TRUE(server.IsConnected());
}

TEST_F(TvqSqliteServerTest, ReadOnlyOpenDoesNotCreateTheFile) {
  // The second argument asks for a read-only connection, under which a missing file is an error
  // and not a new database.
  EXPECT_FALSE(server.Open(dir.file("absent.db"), true));
  EXPECT_FALSE(QFile::exists(dir.file("absent.db")));
  EXPECT_TRUE(
      server.GetLastError().startsWith("Não foi possível estabelecer conexão com o banco de dados.\n"));
}

TEST_F(TvqSqliteServerTest, ReadOnlyConnectionRefusesWrites) {
  {
    // The writer has its own block so that its connection is closed before the file is opened for
    // reading only.
    Connection writer(dir.file("ro.db"));
    ASSERT_TRUE(writer.exec("create table t (a integer)"));
  }
  ASSERT_TRUE(server.Open(dir.file("ro.db"), true));
  TvqSqliteQuery q(&server);
  EXPECT_FALSE(q.Exec("insert into t values (1)"));
  // 8 is SQLite's code for a read-only database. It comes from running the insert, as opening the
  // file succeeded.
  EXPECT_TRUE(q.GetLastErrorDetail().startsWith("insert into t values (1) (8) \n"))
      << str(q.GetLastErrorDetail());
}

TEST_F(TvqSqliteServerTest, DisconnectThenConnectAgain) {
  ASSERT_TRUE(server.Connect(dir.file("a.db")));
  server.Disconnect();
  EXPECT_FALSE(server.IsConnected());
  EXPECT_EQ(server.Handle(), nullptr);
  ASSERT_TRUE(server.Connect(dir.file("b.db")));
  EXPECT_EQ(str(server.GetDatabaseName()), str(dir.file("b.db")));
}

TEST_F(TvqSqliteServerTest, ExtendedResultCodesAreOn) {
  ASSERT_TRUE(server.Connect(dir.file("x.db")));
  TvqSqliteQuery q(&server);
  ASSERT_TRUE(q.Exec("create table t (id integer primary key)"));
  ASSERT_TRUE(q.Exec("insert into t values (1)"));
  EXPECT_FALSE(q.Exec("insert into t values (1)"));
  // The plain code of a broken constraint is 19; the extended one adds the kind above the low
  // byte, 6 * 256 + 19 = 1555.
  EXPECT_TRUE(q.GetLastErrorDetail().contains(" (1555) ")) << str(q.GetLastErrorDetail());
}

// The version seen while a row is current: the same until a commit, of this
// connection or another; none inside this connection's own transaction.
TEST_F(TvqSqliteServerTest, DataVersionChangesWithEveryCommitAndIsNotToldInsideATransaction) {
  const QString file = dir.file("v.db");
  ASSERT_TRUE(server.Connect(file));
  TvqSqliteQuery escrita(&server);
  ASSERT_TRUE(escrita.Exec("create table t (a)"));
  ASSERT_TRUE(escrita.Exec("insert into t values (1)"));
  // Each call makes its own query and asks for the version while that query stands on a row, so
  // the read is still open. The query ends with the call, so no read is left open when the next
  // write comes. No value means that the server would not tell a version.
  auto versao = [this]() -> std::optional<std::uint32_t> {
    TvqSqliteQuery leitura(&server);
    EXPECT_TRUE(leitura.Exec("select a from t"));
    EXPECT_FALSE(leitura.Eof());
    std::uint32_t v = 0;
    if (!server.VersaoDosDados(v)) return std::nullopt;
    return v;
  };
  const auto primeira = versao();
  ASSERT_TRUE(primeira);
  EXPECT_EQ(versao(), primeira);
  // The order matters from here: each step makes one commit, first by the other connection and
  // then by this one, and compares with the version just before it.
  Connection outra(file);
  ASSERT_TRUE(outra.exec("insert into t values (2)"));
  const auto depoisDaOutra = versao();
  ASSERT_TRUE(depoisDaOutra);
  EXPECT_NE(*depoisDaOutra, *primeira);
  EXPECT_EQ(versao(), depoisDaOutra);
  ASSERT_TRUE(escrita.Exec("insert into t values (3)"));
  const auto depoisDestaConexao = versao();
  ASSERT_TRUE(depoisDestaConexao);
  EXPECT_NE(*depoisDestaConexao, *depoisDaOutra);
  ASSERT_TRUE(escrita.BeginTransaction());
  ASSERT_TRUE(escrita.Exec("insert into t values (4)"));
  // The read itself works inside the transaction, only the version is withheld; after the commit
  // it is told again and differs from the last one seen.
  EXPECT_EQ(versao(), std::nullopt);
  ASSERT_TRUE(escrita.Commit());
  const auto depoisDoCommit = versao();
  ASSERT_TRUE(depoisDoCommit);
  EXPECT_NE(*depoisDoCommit, *depoisDestaConexao);
}

TEST(TvqSqliteServerLog, WritesOneLinePerEntryOnlyWhenNamed) {
  TempDir dir;
  const QString log = dir.file("sql.log");
  {
    // Server and query end with this block, before the log is read, so that whatever they write on
    // their way out is counted too.
    TvqSqliteServer server(log);
    ASSERT_TRUE(server.Connect(dir.file("x.db")));
    TvqSqliteQuery q(&server);
    ASSERT_TRUE(q.Exec("create table t (a)"));
    EXPECT_FALSE(q.Exec("select * from nowhere"));
  }
  QFile file(log);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  // A statement that works gives one line, and one that fails gives a second with the engine's
  // message. The last line follows both statements.
  const QStringList texts = {"create table t (a)", "select * from nowhere", "no such table: nowhere",
                             "Delete lock in TvqSqliteQuery"};
  ASSERT_EQ(lines.size(), texts.size());
  // Each line is a date and time, a number of at least six digits, and the text after "> ", which
  // alone is compared.
  const QRegularExpression form(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d - \d{6,}> (.*)$)");
  for (int i = 0; i < texts.size(); ++i) {
    const auto match = form.match(lines[i]);
    ASSERT_TRUE(match.hasMatch()) << str(lines[i]);
    EXPECT_EQ(str(match.captured(1)), str(texts[i]));
  }

  // The database file already exists at this point, so a file written by the unnamed log would be
  // the only change to the list.
  const QStringList before = QDir(dir.path()).entryList(QDir::Files);
  {
    TvqSqliteServer quiet;
    ASSERT_TRUE(quiet.Connect(dir.file("x.db")));
    TvqSqliteQuery q(&quiet);
    ASSERT_TRUE(q.Exec("select * from t"));
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
}

TEST(TvqSqliteServerLog, ALogThatCannotBeOpenedLosesTheLineOnly) {
  TempDir dir;
  // The folder does not exist, so no line can be written. The statement must still succeed,
  // because logging is not allowed to decide its result.
  TvqSqliteServer server(dir.file("missing/sql.log"));
  ASSERT_TRUE(server.Connect(dir.file("x.db")));
  TvqSqliteQuery q(&server);
  EXPECT_TRUE(q.Exec("create table t (a)"));
  EXPECT_FALSE(QFile::exists(dir.file("missing/sql.log")));
}
