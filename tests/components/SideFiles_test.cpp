// What lies beside a file as the engine leaves it: the super-journal that a
// journal of a cut write names, told apart as the engine itself reads it,
// and where a log that is a symbolic link leads.
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <functional>

#include "components/ConfinedVfs.h"
#include "components/SideFiles.h"
#include "tests/components/SqliteFixture.h"

namespace {

class SideFilesTest : public SqliteTest {
 protected:
  SideFilesTest() {
    execAll({"create table t (x integer, y text)",
             "with recursive n(v) as (select 1 union all select v + 1 from n where v < 40) "
             "insert into t select v, printf('%0500d', v) from n"});
  }

  // A copy under `nome` of the file and its journal as they lie while a
  // write, before its commit, has spilled pages into the file: a journal
  // that the engine plays back into the copy.
  QString ComJournalQuente(const QString& nome) {
    execAll({"pragma cache_size = 1", "begin", "update t set y = printf('%0600d', x)"});
    const QString copia = dir.file(nome);
    EXPECT_TRUE(QFile::copy(file, copia));
    EXPECT_TRUE(QFile::copy(file + "-journal", copia + "-journal"));
    execAll({"rollback", "pragma cache_size = -2000"});
    return copia;
  }

  // Appends to `journal` the record that names `nome` as its super-journal,
  // as the engine writes it: the lock page's number, the name, its length,
  // the sum of its bytes (each a signed char) and the journal's magic, the
  // numbers big-endian; `muda` changes the record's bytes before.
  static bool Nomeia(const QString& journal, const QByteArray& nome,
                     const std::function<void(QByteArray&)>& muda = {}) {
    const auto numero = [](std::uint32_t valor) {
      QByteArray bytes(4, '\0');
      for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(valor >> (24 - 8 * i));
      return bytes;
    };
    std::uint32_t soma = 0;
    for (const char c : nome) soma += static_cast<std::uint32_t>(static_cast<signed char>(c));
    QByteArray registro = numero(0x40000000 / 4096 + 1) + nome +
                          numero(static_cast<std::uint32_t>(nome.size())) + numero(soma) +
                          QByteArray::fromHex("d9d505f920a163d7");
    if (muda) muda(registro);
    QFile arquivo(journal);
    return arquivo.open(QIODevice::Append) && arquivo.write(registro) == registro.size();
  }

  // Whether the engine, playing the journal back, asked after another file.
  static bool MotorPedeOutro(const QString& copia) {
    TvqSqliteServer servidor;
    ConfinedVfs::TakeRefusal();
    if (!servidor.OpenConfined(copia, false)) return false;
    TvqSqliteQuery query(&servidor);
    query.Exec("select count(*) as n from t");
    return ConfinedVfs::TakeRefusal().why == ConfinedVfs::Refusal::OtherFile;
  }
};

// A journal names a super-journal where the engine reads one from its end:
// the magic, a length of at most 512 bytes within the journal and the sum
// of the bytes as signed chars hold; the name ends at a zero byte. Each
// case is read both ways, by the unit and by the engine.
TEST_F(SideFilesTest, AJournalNamesASuperJournalAsTheEngineReadsIt) {
  const QByteArray outro = QFile::encodeName(dir.file("outro.db-mj1"));
  struct Caso {
    const char* nome;
    // The name of the record appended; none appended where empty.
    QByteArray nomeado;
    std::function<void(QByteArray&)> muda;
    // What the journal then names.
    QByteArray lido;
  };
  const auto longo = [&](int tamanho) { return outro + QByteArray(tamanho - outro.size(), 'x'); };
  const Caso casos[] = {
      {"no record", {}, {}, {}},
      {"a record", outro, {}, outro},
      {"a name with bytes past 127",
       QFile::encodeName(dir.file("outro-ção.db-mj1")),
       {},
       QFile::encodeName(dir.file("outro-ção.db-mj1"))},
      {"a record whose sum is one off",
       outro,
       [](QByteArray& r) { r[r.size() - 9] = static_cast<char>(r[r.size() - 9] + 1); },
       {}},
      {"a record without the journal's magic", outro, [](QByteArray& r) { r[r.size() - 1] = 0; }, {}},
      {"a name of 512 bytes", longo(512), {}, longo(512)},
      {"a name of 513 bytes", longo(513), {}, {}},
      {"a name whose first byte is zero", QByteArray(1, '\0') + outro, {}, {}},
      {"a name with a zero byte inside", outro + QByteArray(1, '\0') + "resto", {}, outro},
  };
  int feitos = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const QString copia = ComJournalQuente(QStringLiteral("copia%1.db").arg(++feitos));
    if (!caso.nomeado.isEmpty()) {
      ASSERT_TRUE(Nomeia(copia + "-journal", caso.nomeado, caso.muda));
    }
    EXPECT_EQ(SideFiles::SuperJournal(copia + "-journal").toStdString(),
              QFile::decodeName(caso.lido).toStdString());
    EXPECT_EQ(MotorPedeOutro(copia), !caso.lido.isEmpty());
  }
}

// A log that is a symbolic link leads to the log a copy must take along
// only where that is a regular file whose commits the file lacks.
TEST_F(SideFilesTest, ALogThatIsALinkLeadsToALogWithCommitsTheFileLacks) {
  execAll({"pragma journal_mode = wal", "pragma wal_checkpoint(truncate)"});
  const auto copiaCom = [&](const QString& nome, const QString& log) {
    const QString copia = dir.file(nome);
    EXPECT_TRUE(QFile::copy(file, copia));
    EXPECT_TRUE(QFile::copy(file + "-wal", dir.file(log)));
    EXPECT_TRUE(QFile::link(dir.file(log), copia + "-wal"));
    return copia;
  };
  ASSERT_TRUE(q.Exec("delete from t where x = 2"));
  const QString comCommit = copiaCom("com_commit.db", "com_commit.log");
  ASSERT_TRUE(q.Exec("pragma wal_checkpoint(passive)"));
  const QString noArquivo = copiaCom("no_arquivo.db", "no_arquivo.log");
  const QString semAlvo = dir.file("sem_alvo.db");
  ASSERT_TRUE(QFile::copy(file, semAlvo));
  ASSERT_TRUE(QFile::link(dir.file("nada.log"), semAlvo + "-wal"));
  const QString fila = dir.file("fila.db");
  ASSERT_TRUE(QFile::copy(file, fila));
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.file("fila.log")).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(dir.file("fila.log"), fila + "-wal"));
  const std::pair<QString, QString> casos[] = {
      {comCommit, QFileInfo(dir.file("com_commit.log")).canonicalFilePath()},
      {noArquivo, QString()},
      {semAlvo, QString()},
      {fila, QString()},
  };
  for (const auto& [copia, alvo] : casos) {
    SCOPED_TRACE(copia.toStdString());
    const SideFiles::Left lado = SideFiles::LeftToFinish(copia);
    EXPECT_EQ(lado.name.toStdString(), (copia + "-wal").toStdString());
    EXPECT_EQ(lado.refusal, ConfinedVfs::Refusal::SymbolicLink);
    EXPECT_EQ(lado.leadsTo.toStdString(), alvo.toStdString());
  }
}

// A log that a connection made beside a file goes only where it is an
// empty regular file of its one name: one with bytes, one that another
// name shares, a named pipe and a link to an empty file stay, as does what
// they lead to.
TEST(RemoveEmptyLogTest, RemovesOnlyAnEmptyLogOfItsOneName) {
  TempDir dir;
  const auto cria = [&](const QString& nome, const QByteArray& bytes) {
    QFile arquivo(dir.file(nome));
    EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
    EXPECT_EQ(arquivo.write(bytes), bytes.size());
    return dir.file(nome);
  };
  const QString vazio = cria("vazio.db-wal", {});
  const QString comBytes = cria("com_bytes.db-wal", QByteArray(32, 'x'));
  const QString comOutroNome = cria("outro_nome.db-wal", {});
  ASSERT_EQ(link(QFile::encodeName(comOutroNome).constData(), QFile::encodeName(dir.file("outro")).constData()), 0);
  const QString alvo = cria("alvo", {});
  const QString porLink = dir.file("link.db-wal");
  ASSERT_TRUE(QFile::link(alvo, porLink));
  const QString fila = dir.file("fila.db-wal");
  ASSERT_EQ(mkfifo(QFile::encodeName(fila).constData(), 0644), 0);
  const std::pair<QString, bool> casos[] = {
      {vazio, true}, {comBytes, false}, {comOutroNome, false}, {fila, false}, {porLink, false}};
  for (const auto& [log, removido] : casos) {
    SCOPED_TRACE(log.toStdString());
    SideFiles::RemoveEmptyLog(log);
    EXPECT_EQ(SideFiles::Absent(log), removido);
  }
  EXPECT_TRUE(QFile::exists(dir.file("outro")));
  EXPECT_TRUE(QFile::exists(alvo));
}

}  // namespace
