// Connections through the file layer of files from elsewhere, on real files
// of the engine (what a journal beside such a file can name is tested with
// the recipe files).
#include <QFile>

#include "components/ConfinedVfs.h"
#include "tests/components/SqliteFixture.h"

namespace {

class ConfinedVfsTest : public SqliteTest {
 protected:
  ConfinedVfsTest() { execAll({"create table t (x integer)", "insert into t values (1)"}); }

  // A connection through the layer on the test's file and one query on it.
  struct Confinada {
    TvqSqliteServer server;
    std::unique_ptr<TvqSqliteQuery> query;
    explicit Confinada(const QString& file) {
      EXPECT_TRUE(server.OpenConfined(file, false)) << server.GetLastError().toStdString();
      query = std::make_unique<TvqSqliteQuery>(&server);
    }
  };
};

// Two connections on one file through the layer: each writes through the
// file's own journal, which the engine creates and deletes, also once the
// other connection has closed. The layer is registered once, under one
// name, in the engine both reach.
TEST_F(ConfinedVfsTest, ConnectionsThroughTheLayerWriteThroughTheFilesOwnJournal) {
  auto primeira = std::make_unique<Confinada>(file);
  Confinada segunda(file);
  EXPECT_STREQ(ConfinedVfs::Name(segunda.server.Api()), ConfinedVfs::Name(primeira->server.Api()));
  ASSERT_TRUE(primeira->query->Exec("insert into t values (2)")) << str(primeira->query->GetLastErrorDetail());
  primeira.reset();
  ASSERT_TRUE(segunda.query->Exec("begin"));
  ASSERT_TRUE(segunda.query->Exec("insert into t values (3)")) << str(segunda.query->GetLastErrorDetail());
  EXPECT_TRUE(QFile::exists(file + "-journal"));
  ASSERT_TRUE(segunda.query->Exec("commit")) << str(segunda.query->GetLastErrorDetail());
  EXPECT_FALSE(QFile::exists(file + "-journal"));
  EXPECT_EQ(db.count("t"), 3);
}

// An engine without the calls that find and register a file layer opens no
// file through it, and says why.
TEST_F(ConfinedVfsTest, AnEngineThatCannotTakeTheLayerOpensNothingThroughIt) {
  TvqSqliteServer outro({}, QStringLiteral("libnexilo_engine_without_vfs.so"));
  EXPECT_FALSE(outro.OpenConfined(file, true));
  EXPECT_FALSE(outro.IsConnected());
  EXPECT_TRUE(outro.GetLastError().contains(
      QStringLiteral("O motor de banco de dados não sabe abrir um arquivo sem alcançar outros.")))
      << str(outro.GetLastError());
}

}  // namespace
