/*
 * Gives the database tests two ways into one file: the class under test, opened as its own or as a
 * file from elsewhere, and a separate raw connection that runs plain SQL to check or alter what
 * was stored.
 */
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {

RawDb::RawDb(const QString& path) {
  server_.Connect(path);
  query_ = std::make_unique<TvqSqliteQuery>(&server_);
}

RawDb::~RawDb() {
  // The query was built on the connection's address, so it goes before the connection closes.
  query_.reset();
  server_.Disconnect();
}

bool RawDb::Exec(const QString& statement) {
  return query_->Exec(statement);
}

QStringList RawDb::Column(const QString& statement) {
  QStringList values;
  // A failed statement comes back as one "<error> ..." entry, which Value passes on, so a
  // comparison shows the reason instead of an empty result.
  if (!query_->Exec(statement)) return {QStringLiteral("<error> ") + query_->GetLastErrorDetail()};
  while (!query_->Eof()) {
    // Statements must name their result column c, as in "select count(*) as c".
    values << query_->FieldAsString(QStringLiteral("c"));
    query_->Next();
  }
  // Ends the read, so that it does not hold up writes from the other connection.
  query_->Finalize();
  return values;
}

QString RawDb::Value(const QString& statement) {
  const QStringList values = Column(statement);
  return values.isEmpty() ? QString() : values.front();
}

RecipeDbTest::RecipeDbTest() : global(std::make_unique<TdmGlobal>()) {
  platform::setClock(&fakeClock);
}

RecipeDbTest::~RecipeDbTest() {
  // Takes back the pointer the constructor handed over, before the next test sets its own.
  platform::setClock(nullptr);
}

std::unique_ptr<ClManipulaDadosRec> RecipeDbTest::Abre(const QString& nome) {
  // With this variable set, the same tests run against a file opened as foreign.
  if (qEnvironmentVariableIsSet(kComoAlheio)) return ComoAlheio(nome);
  auto db = std::make_unique<ClManipulaDadosRec>(Pasta(), nome);
  EXPECT_TRUE(db->AbreBanco()) << db->GetErro().toStdString();
  return db;
}

std::unique_ptr<ClManipulaDadosRec> RecipeDbTest::ComoAlheio(const QString& nome) {
  {
    // The block closes this first connection before the file is opened again.
    ClManipulaDadosRec feito(Pasta(), nome);
    EXPECT_TRUE(feito.AbreBanco()) << feito.GetErro().toStdString();
  }
  auto db = std::make_unique<ClManipulaDadosRec>(Pasta(), nome);
  EXPECT_TRUE(db->AbreExistente(true)) << db->GetErro().toStdString();
  // The write lock of the opening goes, as at an export's commit: the cases
  // write the file from other connections too.
  db->EmUmaTransacao([] { return true; });
  return db;
}

QStringList RecipeDbTest::Mostrados() const {
  QStringList texts;
  for (const platform::Message& m : sink.messages) texts << m.text;
  return texts;
}

}  // namespace recipedb::test
