// Connections through the file layer of files from elsewhere, on real files
// of the engine (what a journal beside such a file can name is tested with
// the recipe files).
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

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

// A file of the program's own is opened under no name while it is kept out,
// nor a file that has other names but for reading only (the engine's
// retry for reading of a connection that writes included): the layer tells
// which name it refused and why. Once it is no longer kept out, the
// program's file opens.
TEST_F(ConfinedVfsTest, AFileThatIsNotOfItsOwnIsNotOpened) {
  using ConfinedVfs::Refusal;
  TvqSqliteServer confinada;
  {
    const ConfinedVfs::KeepOut doPrograma(QFile::encodeName(file).toStdString());
    EXPECT_FALSE(confinada.OpenConfined(file, false));
    const ConfinedVfs::Refused recusa = ConfinedVfs::TakeRefusal();
    EXPECT_EQ(recusa.why, Refusal::ProgramsOwn);
    EXPECT_EQ(recusa.name, QFile::encodeName(file).toStdString());
    EXPECT_FALSE(recusa.sideFile);
    EXPECT_EQ(ConfinedVfs::TakeRefusal().why, Refusal::None);
  }
  ASSERT_TRUE(confinada.OpenConfined(file, false)) << str(confinada.GetLastError());
  confinada.Disconnect();
  const QString outroNome = dir.file("outro_nome.db");
  ASSERT_EQ(link(QFile::encodeName(file).constData(), QFile::encodeName(outroNome).constData()), 0);
  EXPECT_FALSE(confinada.OpenConfined(outroNome, false));
  EXPECT_EQ(ConfinedVfs::TakeRefusal().why, Refusal::OtherNames);
  ASSERT_TRUE(confinada.OpenConfined(outroNome, true)) << str(confinada.GetLastError());
  {
    TvqSqliteQuery query(&confinada);
    EXPECT_TRUE(query.Exec("select count(*) as n from t")) << str(query.GetLastErrorDetail());
  }
  EXPECT_EQ(ConfinedVfs::TakeRefusal().why, Refusal::None);
}

// A journal, log or shared memory that is no file of its own: the write
// that needs it fails at once, without a wait, the layer tells the name and
// what it is, and what lies at that name keeps its bytes and its mode (a
// file of the user's reached through a hard link included).
TEST_F(ConfinedVfsTest, ASideFileThatIsNotOfItsOwnIsNotOpened) {
  using ConfinedVfs::Refusal;
  const QString notas = dir.file("notas.txt");
  {
    QFile arquivo(notas);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("as notas do técnico\n");
  }
  ASSERT_EQ(chmod(QFile::encodeName(notas).constData(), 0600), 0);
  struct Caso {
    const char* nome;
    const char* sufixo;
    bool wal;
    std::function<bool(const QString&)> faz;
    Refusal motivo;
  };
  const auto ligaNotas = [&](const QString& lado) {
    return link(QFile::encodeName(notas).constData(), QFile::encodeName(lado).constData()) == 0;
  };
  const auto atalhoDasNotas = [&](const QString& lado) { return QFile::link(notas, lado); };
  const auto fila = [](const QString& lado) { return mkfifo(QFile::encodeName(lado).constData(), 0644) == 0; };
  const auto pasta = [](const QString& lado) { return mkdir(QFile::encodeName(lado).constData(), 0755) == 0; };
  const Caso casos[] = {
      {"a journal with other names", "-journal", false, ligaNotas, Refusal::OtherNames},
      {"a journal that is a symbolic link", "-journal", false, atalhoDasNotas, Refusal::SymbolicLink},
      {"a journal that is a named pipe", "-journal", false, fila, Refusal::NamedPipe},
      {"a log with other names", "-wal", true, ligaNotas, Refusal::OtherNames},
      {"a log that is a symbolic link", "-wal", true, atalhoDasNotas, Refusal::SymbolicLink},
      {"a log that is a folder", "-wal", true, pasta, Refusal::Folder},
      {"a shared memory with other names", "-shm", true, ligaNotas, Refusal::OtherNames},
      {"a shared memory that is a symbolic link", "-shm", true, atalhoDasNotas, Refusal::SymbolicLink},
      {"a shared memory that is a named pipe", "-shm", true, fila, Refusal::NamedPipe},
  };
  const ClockGuard relogio;
  int feitos = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const QString banco = dir.file(QStringLiteral("lado%1.db").arg(++feitos));
    {
      Connection feito(banco);
      ASSERT_TRUE(feito.exec("create table t (x integer)"));
      if (caso.wal) {
        ASSERT_TRUE(feito.exec("pragma journal_mode = wal"));
      }
    }
    const QString lado = banco + QString::fromLatin1(caso.sufixo);
    ASSERT_TRUE(caso.faz(lado));
    struct stat antes {};
    ASSERT_EQ(stat(QFile::encodeName(notas).constData(), &antes), 0);
    const QByteArray conteudo = [&] {
      QFile arquivo(notas);
      return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }();
    Confinada confinada(banco);
    ConfinedVfs::TakeRefusal();
    EXPECT_FALSE(confinada.query->Exec("insert into t values (1)"));
    const ConfinedVfs::Refused recusa = ConfinedVfs::TakeRefusal();
    EXPECT_EQ(recusa.why, caso.motivo);
    EXPECT_EQ(recusa.name, QFile::encodeName(lado).toStdString());
    EXPECT_TRUE(recusa.sideFile);
    EXPECT_EQ(relogio.clock.sleeps, std::vector<int>{});
    struct stat depois {};
    ASSERT_EQ(stat(QFile::encodeName(notas).constData(), &depois), 0);
    EXPECT_EQ(depois.st_mode, antes.st_mode);
    QFile arquivo(notas);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), conteudo);
  }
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
