// Logs that the engine leaves beside a file in write-ahead-log mode, copied
// as they lie while the connection that wrote them is still open: whether
// the two files prove that the log adds nothing to the file.
#include <QFile>

#include <sys/stat.h>

#include <functional>

#include "components/WriteAheadLog.h"
#include "tests/components/SqliteFixture.h"

namespace {

class WriteAheadLogTest : public SqliteTest {
 protected:
  WriteAheadLogTest() {
    execAll({"pragma journal_mode = wal", "create table t (x integer, y text)",
             "with recursive n(v) as (select 1 union all select v + 1 from n where v < 40) "
             "insert into t select v, printf('%0500d', v) from n",
             "pragma wal_checkpoint(truncate)"});
  }

  // A copy of the file and its log as they lie now, under `nome`; its path.
  QString Copia(const QString& nome) {
    const QString copia = dir.file(nome);
    EXPECT_TRUE(QFile::copy(file, copia));
    EXPECT_TRUE(QFile::copy(file + "-wal", copia + "-wal"));
    return copia;
  }

  // The same, where the writes before it left frames in the log.
  QString CopiaComQuadros(const QString& nome) {
    EXPECT_GT(QFile(file + "-wal").size(), 32);
    return Copia(nome);
  }

  static bool NadaAcrescenta(const QString& banco) {
    return WriteAheadLog::AddsNothing(QFile::encodeName(banco).toStdString(),
                                      QFile::encodeName(banco + "-wal").toStdString());
  }

  // The big-endian integer at `em`.
  static quint32 Inteiro(const QByteArray& bytes, qint64 em) {
    quint32 valor = 0;
    for (qint64 i = em; i < em + 4; ++i) valor = valor << 8 | static_cast<unsigned char>(bytes[i]);
    return valor;
  }

  // Where the page of the log's first frame lies in the file.
  static qint64 PrimeiraPagina(const QString& banco) {
    QFile log(banco + "-wal");
    if (!log.open(QIODevice::ReadOnly)) return 0;
    const QByteArray cabecalho = log.read(36);
    return cabecalho.size() == 36 ? (qint64{Inteiro(cabecalho, 32)} - 1) * Inteiro(cabecalho, 8) : 0;
  }

  // Rewrites the log after `muda` changed its bytes, with the checksums that
  // a writer gives them: the header's, then each frame's carried on from it.
  static bool Reassina(const QString& log, const std::function<void(QByteArray&)>& muda) {
    QFile arquivo(log);
    if (!arquivo.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = arquivo.readAll();
    if (bytes.size() <= 32) return false;
    muda(bytes);
    const bool grandeExtremidade = (Inteiro(bytes, 0) & 1u) != 0;
    const auto palavra = [&](qint64 em) {
      if (grandeExtremidade) return Inteiro(bytes, em);
      quint32 valor = 0;
      for (qint64 i = em + 3; i >= em; --i) valor = valor << 8 | static_cast<unsigned char>(bytes[i]);
      return valor;
    };
    quint32 somas[2] = {0, 0};
    const auto soma = [&](qint64 de, qint64 tamanho) {
      for (qint64 i = de; i < de + tamanho; i += 8) {
        somas[0] += palavra(i) + somas[1];
        somas[1] += palavra(i + 4) + somas[0];
      }
    };
    const auto poe = [&](qint64 em) {
      for (int i = 0; i < 8; ++i) bytes[em + i] = static_cast<char>(somas[i / 4] >> (24 - 8 * (i % 4)));
    };
    soma(0, 24);
    poe(24);
    const qint64 pagina = Inteiro(bytes, 8);
    for (qint64 em = 32; em + 24 + pagina <= bytes.size(); em += 24 + pagina) {
      soma(em, 8);
      soma(em + 24, pagina);
      poe(em + 16);
    }
    return arquivo.seek(0) && arquivo.write(bytes) == bytes.size();
  }

  // Changes the byte at `posicao` of the file (from its end when negative)
  // to its complement.
  static bool Inverte(const QString& caminho, qint64 posicao) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadWrite)) return false;
    if (posicao < 0) posicao += arquivo.size();
    arquivo.seek(posicao);
    QByteArray dados = arquivo.read(1);
    if (dados.size() != 1) return false;
    dados[0] = static_cast<char>(~dados[0]);
    arquivo.seek(posicao);
    return arquivo.write(dados) == 1;
  }
};

// A log proves to add nothing where the engine would take nothing of it, or
// where every page that a commit left in it, in its last version, is the
// file's page and the file has the size the last commit says; where a
// committed page differs, lies beyond the file or cannot be read as a log
// at that name, it is not proved.
TEST_F(WriteAheadLogTest, ALogAddsNothingOnlyWhereTheFilesProveIt) {
  struct Caso {
    const char* nome;
    // Writes with the connection, then makes the copy; its path.
    std::function<QString(const QString&)> faz;
    bool nadaAcrescenta;
  };
  const auto escreve = [this](std::initializer_list<const char*> comandos) {
    for (const char* comando : comandos) EXPECT_TRUE(q.Exec(QString::fromUtf8(comando))) << comando;
  };
  const Caso casos[] = {
      {"an empty log", [&](const QString& nome) { return Copia(nome); }, true},
      {"a log holding a commit",
       [&](const QString& nome) {
         escreve({"delete from t where x = 2"});
         return CopiaComQuadros(nome);
       },
       false},
      {"a log whose commits are in the file, a page written twice",
       [&](const QString& nome) {
         escreve({"update t set y = 'um' where x = 7", "update t set y = 'dois' where x = 7",
                  "pragma wal_checkpoint(passive)"});
         return CopiaComQuadros(nome);
       },
       true},
      {"a log whose commits are in the file, the file changed since",
       [&](const QString& nome) {
         escreve({"update t set y = 'tres' where x = 7", "pragma wal_checkpoint(passive)"});
         const QString copia = CopiaComQuadros(nome);
         EXPECT_TRUE(Inverte(copia, PrimeiraPagina(copia) + 2000));
         return copia;
       },
       false},
      {"a log whose commits are in the file, the file grown since",
       [&](const QString& nome) {
         escreve({"update t set y = 'quatro' where x = 7", "pragma wal_checkpoint(passive)"});
         const QString copia = CopiaComQuadros(nome);
         QFile arquivo(copia);
         EXPECT_TRUE(arquivo.open(QIODevice::Append) && arquivo.write(QByteArray(4096, '\0')) == 4096);
         return copia;
       },
       false},
      {"a log of a transaction not committed",
       [&](const QString& nome) {
         escreve({"pragma cache_size = 1", "begin", "update t set y = printf('%0600d', x)"});
         const QString copia = CopiaComQuadros(nome);
         escreve({"rollback", "pragma cache_size = -2000"});
         return copia;
       },
       true},
      {"a log whose only commit fails its checksum",
       [&](const QString& nome) {
         escreve({"delete from t where x = 3"});
         const QString copia = CopiaComQuadros(nome);
         EXPECT_TRUE(Inverte(copia + "-wal", -1));
         return copia;
       },
       true},
      {"a log whose header fails its checksum",
       [&](const QString& nome) {
         escreve({"delete from t where x = 4"});
         const QString copia = CopiaComQuadros(nome);
         EXPECT_TRUE(Inverte(copia + "-wal", 24));
         return copia;
       },
       true},
      {"a log holding a commit, signed anew",
       [&](const QString& nome) {
         escreve({"delete from t where x = 6"});
         const QString copia = CopiaComQuadros(nome);
         EXPECT_TRUE(Reassina(copia + "-wal", [](QByteArray&) {}));
         return copia;
       },
       false},
      {"a log whose frames carry other salts than its header",
       [&](const QString& nome) {
         escreve({"delete from t where x = 8"});
         const QString copia = CopiaComQuadros(nome);
         EXPECT_TRUE(Reassina(copia + "-wal", [](QByteArray& bytes) { bytes[16] = static_cast<char>(~bytes[16]); }));
         return copia;
       },
       true},
      {"a log of another version, which the engine refuses",
       [&](const QString& nome) {
         escreve({"delete from t where x = 9"});
         const QString copia = CopiaComQuadros(nome);
         EXPECT_TRUE(Reassina(copia + "-wal", [](QByteArray& bytes) { bytes[7] = static_cast<char>(bytes[7] + 1); }));
         return copia;
       },
       false},
      {"a log of another version whose commits are in the file",
       [&](const QString& nome) {
         escreve({"update t set y = 'cinco' where x = 7", "pragma wal_checkpoint(passive)"});
         const QString copia = CopiaComQuadros(nome);
         EXPECT_TRUE(Reassina(copia + "-wal", [](QByteArray& bytes) { bytes[7] = static_cast<char>(bytes[7] + 1); }));
         return copia;
       },
       false},
      {"a file of text as the log",
       [&](const QString& nome) {
         const QString copia = Copia(nome);
         QFile log(copia + "-wal");
         EXPECT_TRUE(log.open(QIODevice::WriteOnly) && log.write(QByteArray(200, 'x')) == 200);
         return copia;
       },
       true},
      {"a symbolic link to a log holding a commit",
       [&](const QString& nome) {
         escreve({"delete from t where x = 5"});
         const QString copia = CopiaComQuadros(nome);
         EXPECT_TRUE(QFile::rename(copia + "-wal", copia + "-wal.real"));
         EXPECT_TRUE(QFile::link(copia + "-wal.real", copia + "-wal"));
         return copia;
       },
       false},
      {"a named pipe as the log",
       [&](const QString& nome) {
         const QString copia = dir.file(nome);
         EXPECT_TRUE(QFile::copy(file, copia));
         EXPECT_EQ(mkfifo(QFile::encodeName(copia + "-wal").constData(), 0644), 0);
         return copia;
       },
       false},
  };
  int feitos = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const QString copia = caso.faz(QStringLiteral("copia%1.db").arg(++feitos));
    EXPECT_EQ(NadaAcrescenta(copia), caso.nadaAcrescenta);
    ASSERT_TRUE(q.Exec("pragma wal_checkpoint(truncate)"));
  }
}

}  // namespace
