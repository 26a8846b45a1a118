// The journal beside a file from elsewhere is the file's own: whatever other
// file it names, the opening reaches nothing of it, never waits on it, and
// never drops the journal; no name of the file that is not a regular file
// makes an open wait.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <functional>

#include "components/ConfinedVfs.h"
#include "tests/recipedb/ArquivosAlheios.h"
#include "tests/recipedb/RecipeDbFixture.h"
#include "tests/support/OutroUsuario.h"

namespace recipedb::test {
namespace {

void Escreve(const QString& caminho, const QByteArray& conteudo) {
  QFile arquivo(caminho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  ASSERT_EQ(arquivo.write(conteudo), conteudo.size());
}

class JournalAlheioTest : public RecipeDbTest {
 protected:
  // A recipe file of the program with the recipe "um" (setpoint 12); its
  // name.
  QString Arquivo() {
    const QString nome = QStringLiteral("x%1.rec").arg(++arquivos_);
    auto db = Abre(nome);
    DadosRec_qm101plus rec{};
    rec.setpoint = 12;
    EXPECT_TRUE(db->Salva_qm101plus(QStringLiteral("um"), 1, rec)) << db->GetErroDetalhe().toStdString();
    return nome;
  }

  // Such a file left with the journal of a writer killed inside its commit
  // before it wrote a page of the file, the journal naming `superJournal`;
  // its name.
  QString ComJournalQueNomeia(const QByteArray& superJournal) {
    const QString nome = Arquivo();
    EXPECT_TRUE(MorreAntesDasPaginas(Caminho(nome), {QStringLiteral("update receitas_qm101plus set setpoint = 99"),
                                                 QStringLiteral("delete from receitas")}));
    EXPECT_TRUE(NomeiaSuperJournal(Caminho(nome), superJournal));
    return nome;
  }

  std::unique_ptr<ClManipulaDadosRec> Alheio(const QString& nome) {
    return std::make_unique<ClManipulaDadosRec>(Pasta(), nome);
  }

  int arquivos_ = 0;
};

// A file of the user's by its path or by a path relative to the folder the
// program started in (the engine reads the named file as a list of journals
// and deletes it when none points back), a named pipe (whose open would wait
// for a writer for good), a folder, the program's own database and a path
// of nothing: the import and the export of the file refuse it as the
// journal of a transaction over several files, leave the file, its journal
// and the named path as they were, and nothing waits.
TEST_F(JournalAlheioTest, AJournalThatNamesAnotherFileReachesNothingOfIt) {
  const QString fila = Caminho(QStringLiteral("fila"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fila).constData(), 0644), 0);
  {
    auto programa = Abre();
    ASSERT_TRUE(programa->Salva_qm101plus(QStringLiteral("minha"), 1, DadosRec_qm101plus{}));
  }
  int feitos = 0;
  // A new file of the user's for each use.
  const auto doUsuario = [&] {
    const QString caminho = Caminho(QStringLiteral("notas%1.txt").arg(++feitos));
    Escreve(caminho, "as notas do técnico\n");
    return caminho;
  };
  struct Caso {
    const char* nome;
    // The named path, made anew for each use, and the name the journal gives it.
    std::function<QString()> faz;
    std::function<QByteArray(const QString&)> noJournal;
  };
  const auto absoluto = [](const QString& caminho) { return QFile::encodeName(caminho); };
  const Caso casos[] = {
      {"a file of the user's by its path", doUsuario, absoluto},
      {"a file of the user's by a path relative to the current folder", doUsuario,
       [](const QString& caminho) { return QFile::encodeName(QDir::current().relativeFilePath(caminho)); }},
      {"a named pipe", [&] { return fila; }, absoluto},
      {"a folder",
       [&] {
         const QString pasta = Caminho(QStringLiteral("pasta%1").arg(++feitos));
         EXPECT_TRUE(QDir().mkpath(pasta));
         Escreve(pasta + QStringLiteral("/dentro.txt"), "guardado\n");
         return pasta;
       },
       absoluto},
      {"the program's own database", [&] { return Caminho(); }, absoluto},
      {"a path of nothing", [&] { return Caminho(QStringLiteral("nada")); }, absoluto},
  };
  for (const Caso& caso : casos) {
    for (const bool gravar : {false, true}) {
      SCOPED_TRACE(testing::Message() << caso.nome << (gravar ? ", for writing" : ", for reading"));
      const QString alvo = caso.faz();
      const Estado antes = EstadoDe(alvo);
      const QString nome = ComJournalQueNomeia(caso.noJournal(alvo));
      const auto pasta = EstadoDaPasta(Pasta());
      auto db = Alheio(nome);
      bool aberto = true;
      EXPECT_TRUE(SemTravar([&] { aberto = db->AbreExistente(gravar); }, {fila}));
      EXPECT_FALSE(aberto);
      EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::GravacaoEmVarios) << db->GetErro().toStdString();
      db.reset();
      EXPECT_EQ(EstadoDe(alvo), antes);
      EXPECT_EQ(Diferentes(pasta, EstadoDaPasta(Pasta())), "");
    }
  }
}

// On the engine the program loads: a connection through the file layer to
// a file whose writer was killed inside its commit, after pages of it
// reached the file, with a journal that names another file. The engine
// asks the layer after that file before it plays the journal back; the
// layer's error stops it there, and the file and its journal keep every
// byte. The layer says which name it refused.
TEST_F(JournalAlheioTest, TheLayersErrorStopsTheEngineWithTheFileAndItsJournalAsTheyWere) {
  const QString notas = Caminho(QStringLiteral("notas.txt"));
  Escreve(notas, "as notas do técnico\n");
  const QString caminho = Caminho(Arquivo());
  ASSERT_TRUE(MorreNoCommit(caminho, {QStringLiteral("update receitas_qm101plus set setpoint = 99"),
                                      QStringLiteral("delete from receitas")}));
  ASSERT_TRUE(NomeiaSuperJournal(caminho, QFile::encodeName(notas)));
  const auto antes = EstadoDaPasta(Pasta());
  TvqSqliteServer servidor;
  ASSERT_TRUE(servidor.OpenConfined(caminho, false)) << servidor.GetLastError().toStdString();
  ConfinedVfs::TakeRefusal();
  {
    TvqSqliteQuery query(&servidor);
    EXPECT_FALSE(query.Exec(QStringLiteral("select count(*) as n from receitas")));
    EXPECT_EQ(query.GetLastErrorCode(), TvqSqliteCode::IoErr | (13 << 8)) << query.GetLastErrorDetail().toStdString();
  }
  const ConfinedVfs::Refused recusa = ConfinedVfs::TakeRefusal();
  EXPECT_EQ(recusa.why, ConfinedVfs::Refusal::OtherFile);
  EXPECT_EQ(recusa.name, QFile::encodeName(notas).toStdString());
  servidor.Disconnect();
  EXPECT_EQ(Diferentes(antes, EstadoDaPasta(Pasta())), "");
}

// A writer killed inside a commit over several files, after some pages of
// the file reached it: a delete of many rows, whose pages the engine frees
// and joins, and an update of values only. Without its journal the file
// would keep half of that write, damaged or silently changed: the import and
// the export refuse it in the program's words, naming the file, and leave
// the file and its journal as they were.
TEST_F(JournalAlheioTest, AWriteCutInsideATransactionOverSeveralFilesIsRefusedAndItsJournalKept) {
  const char* const textos[] = {
      "O arquivo \"%1\" não pode ser usado: a sua última gravação foi interrompida dentro de uma transação sobre "
      "vários arquivos, que este programa não conclui. O arquivo e o seu journal ficam como estão.",
      "The file \"%1\" cannot be used: its last write was cut inside a transaction over several files, which this "
      "program does not finish. The file and its journal are left as they are.",
      "El archivo \"%1\" no se puede usar: su última escritura fue interrumpida dentro de una transacción sobre "
      "varios archivos, que este programa no concluye. El archivo y su journal quedan como están.",
      "Le fichier \"%1\" ne peut pas être utilisé : sa dernière écriture a été interrompue au cours d'une "
      "transaction sur plusieurs fichiers, que ce programme ne termine pas. Le fichier et son journal restent tels "
      "quels.",
  };
  struct Caso {
    const char* nome;
    QStringList comandos;
  };
  const Caso casos[] = {
      {"a delete of many rows", {QStringLiteral("delete from receitas_qm101plus where id > 1"),
                                 QStringLiteral("delete from receitas where id > 1")}},
      {"an update of values only", {QStringLiteral("update receitas_qm101plus set setpoint = setpoint + 1000")}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const QString nome = QStringLiteral("muitas%1.rec").arg(++arquivos_);
    {
      auto db = Abre(nome);
      ASSERT_TRUE(db->EmUmaTransacao([&] {
        for (int i = 0; i < 300; ++i) {
          DadosRec_qm101plus rec{};
          rec.setpoint = static_cast<std::int16_t>(i);
          if (!db->Salva_qm101plus(QStringLiteral("receita %1").arg(i), 1, rec)) return false;
        }
        return true;
      })) << db->GetErroDetalhe().toStdString();
    }
    ASSERT_TRUE(MorreNoCommit(Caminho(nome), caso.comandos, 3));
    ASSERT_TRUE(NomeiaSuperJournal(Caminho(nome), QFile::encodeName(Caminho(QStringLiteral("outro.rec-mj1")))));
    const auto antes = EstadoDaPasta(Pasta());
    for (int idioma = 1; idioma <= 4; ++idioma) {
      global->idioma = idioma;
      for (const bool gravar : {false, true}) {
        SCOPED_TRACE(testing::Message() << idioma << (gravar ? ", for writing" : ", for reading"));
        auto db = Alheio(nome);
        EXPECT_FALSE(db->AbreExistente(gravar));
        EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::GravacaoEmVarios);
        EXPECT_EQ(db->GetErro(), QString::fromUtf8(textos[idioma - 1]).arg(QDir::toNativeSeparators(Caminho(nome))));
      }
    }
    global->idioma = 1;
    EXPECT_EQ(Diferentes(antes, EstadoDaPasta(Pasta())), "");
  }
}

// A journal whose super-journal is one of the file's own names: the file
// itself, its journal, its log or its shared memory. The engine would take
// a name that is there as the transaction's, play the journal back and
// delete it, and one that is not as committed, dropping the journal
// unplayed; the import and the export refuse it as any other, and the file
// and its journal keep every byte.
TEST_F(JournalAlheioTest, AJournalThatNamesOneOfTheFilesOwnNamesIsKept) {
  for (const char* sufixo : {"", "-journal", "-wal", "-shm"}) {
    for (const bool gravar : {false, true}) {
      SCOPED_TRACE(testing::Message() << "\"" << sufixo << "\"" << (gravar ? ", for writing" : ", for reading"));
      const QString nome = Arquivo();
      ASSERT_TRUE(MorreNoCommit(Caminho(nome), {QStringLiteral("update receitas_qm101plus set setpoint = 99"),
                                                QStringLiteral("delete from receitas")}));
      ASSERT_TRUE(NomeiaSuperJournal(Caminho(nome), QFile::encodeName(Caminho(nome) + QString::fromLatin1(sufixo))));
      const auto antes = EstadoDaPasta(Pasta());
      auto db = Alheio(nome);
      EXPECT_FALSE(db->AbreExistente(gravar));
      EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::GravacaoEmVarios) << db->GetErro().toStdString();
      db.reset();
      EXPECT_EQ(Diferentes(antes, EstadoDaPasta(Pasta())), "");
    }
  }
}

// The shared memory of a pending log is opened at its first map, through the
// layer too: a user who may only read a named pipe put there would open it
// for reading, which waits for a writer. Such a user (not root, whose open
// of a named pipe for writing never waits) is refused at once, told what is
// beside the file, and nothing changes.
TEST_F(JournalAlheioTest, ANamedPipeAsTheIndexOfAPendingLogMakesNoOpenWait) {
  const QString original = Caminho(Arquivo());
  // In the header once the connection that set it closed.
  ASSERT_TRUE(RawDb(original).Exec(QStringLiteral("pragma journal_mode = wal")));
  RawDb raw(original);
  ASSERT_TRUE(raw.Exec(QStringLiteral("update receitas_qm101plus set setpoint = 13")));
  const QString caminho = Caminho(QStringLiteral("pendente.rec"));
  ASSERT_TRUE(QFile::copy(original, caminho));
  ASSERT_TRUE(QFile::copy(original + QStringLiteral("-wal"), caminho + QStringLiteral("-wal")));
  ASSERT_GT(QFileInfo(caminho + QStringLiteral("-wal")).size(), 0);
  const QString indice = caminho + QStringLiteral("-shm");
  ASSERT_EQ(mkfifo(QFile::encodeName(indice).constData(), 0444), 0);
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  for (const QString& arquivo : {caminho, caminho + QStringLiteral("-wal")}) ASSERT_TRUE(DefineModo(arquivo, 0644));
  const auto antes = EstadoDaPasta(Pasta());
  const std::optional<QByteArray> erro = ComoUsuarioComum(
      [&] {
        ClManipulaDadosRec db(Pasta(), QStringLiteral("pendente.rec"));
        return db.AbreExistente() ? QByteArray("<opened>") : db.GetErro().toUtf8();
      },
      {indice});
  ASSERT_TRUE(erro.has_value());
  EXPECT_EQ(erro->toStdString(),
            QStringLiteral("O arquivo \"%1\" não pode ser usado, pois \"%2\", ao seu lado, é um pipe nomeado.")
                .arg(QDir::toNativeSeparators(caminho), QDir::toNativeSeparators(indice))
                .toStdString());
  EXPECT_EQ(Diferentes(antes, EstadoDaPasta(Pasta())), "");
}

// A journal put beside the file after it was opened, as a link to a path
// of nothing: the write that needs the journal fails, saying what lies
// beside the file in the program's words, and nothing is made through the
// link.
TEST_F(JournalAlheioTest, AJournalPutBesideTheFileAfterItsOpeningIsToldWhenTheWriteMeetsIt) {
  const QString nome = Arquivo();
  auto db = Alheio(nome);
  ASSERT_TRUE(db->AbreExistente(true)) << db->GetErro().toStdString();
  const QString journal = Caminho(nome) + QStringLiteral("-journal");
  ASSERT_TRUE(QFile::link(Caminho(QStringLiteral("nada.txt")), journal));
  const auto antes = EstadoDaPasta(Pasta());
  db->CalaErros(true);
  EXPECT_FALSE(db->Salva_qm101plus(QStringLiteral("dois"), 1, DadosRec_qm101plus{}));
  EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::NaoProprio);
  EXPECT_EQ(db->GetErro().toStdString(),
            QStringLiteral("O arquivo \"%1\" não pode ser usado, pois \"%2\", ao seu lado, é um link simbólico.")
                .arg(QDir::toNativeSeparators(Caminho(nome)), QDir::toNativeSeparators(journal))
                .toStdString());
  db.reset();
  EXPECT_EQ(Diferentes(antes, EstadoDaPasta(Pasta())), "");
}

// A named pipe or a folder put at the file's own name after its path was
// checked, or at its journal or log: the open refuses it at once, on the
// connection for reading and on the one for writing, and leaves it as it is.
TEST_F(JournalAlheioTest, ANameOfTheFileThatIsNoRegularFileIsRefusedWithoutWaiting) {
  struct Caso {
    const char* nome;
    const char* sufixo;
    bool pasta;
    bool wal;
  };
  const Caso casos[] = {
      {"a named pipe in place of the file", "", false, false},
      {"a folder in place of the file", "", true, false},
      {"a named pipe as its journal", "-journal", false, false},
      {"a folder as its journal", "-journal", true, false},
      {"a named pipe as its log", "-wal", false, true},
      {"a named pipe as its log's shared memory", "-shm", false, true},
  };
  for (const Caso& caso : casos) {
    for (const bool gravar : {false, true}) {
      SCOPED_TRACE(testing::Message() << caso.nome << (gravar ? ", for writing" : ", for reading"));
      const QString caminho = Caminho(Arquivo());
      if (caso.wal) {
        RawDb raw(caminho);
        ASSERT_TRUE(raw.Exec(QStringLiteral("pragma journal_mode = wal")));
      }
      const QString alvo = caminho + QString::fromLatin1(caso.sufixo);
      QFile::remove(alvo);
      if (caso.pasta) {
        ASSERT_TRUE(QDir().mkpath(alvo));
      } else {
        ASSERT_EQ(mkfifo(QFile::encodeName(alvo).constData(), 0644), 0);
      }
      const Estado antes = EstadoDe(alvo);
      TvqSqliteServer servidor;
      bool lido = true;
      EXPECT_TRUE(SemTravar(
          [&] {
            if (!servidor.OpenConfined(caminho, !gravar)) {
              lido = false;
              return;
            }
            TvqSqliteQuery query(&servidor);
            lido = query.Exec(QStringLiteral("select count(*) as n from receitas"));
          },
          caso.pasta ? QStringList{} : QStringList{alvo}));
      EXPECT_EQ(EstadoDe(alvo), antes);
      if (*caso.sufixo == '\0') {
        EXPECT_FALSE(lido);
      }
    }
  }
}

}  // namespace
}  // namespace recipedb::test
