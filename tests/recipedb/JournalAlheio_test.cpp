// The journal beside a file from elsewhere is the file's own: whatever other
// file it names, the opening reaches nothing of it, never waits on it, and
// reads the recipes as they were; no name of the file that is not a regular
// file makes an open wait.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <functional>

#include "tests/recipedb/ArquivosAlheios.h"
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

// A path as it lies, never opened but for a regular file's bytes and a
// folder's names.
struct Estado {
  bool existe = false;
  mode_t tipo = 0;
  QByteArray conteudo;
  bool operator==(const Estado&) const = default;
};

Estado EstadoDe(const QString& caminho) {
  struct stat info {};
  Estado estado;
  if (lstat(QFile::encodeName(caminho).constData(), &info) != 0) return estado;
  estado.existe = true;
  estado.tipo = info.st_mode & S_IFMT;
  if (S_ISREG(info.st_mode)) {
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::ReadOnly)) estado.conteudo = arquivo.readAll();
  } else if (S_ISDIR(info.st_mode)) {
    estado.conteudo = QDir(caminho).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join('\n').toUtf8();
  }
  return estado;
}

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

  // The recipes as the listing gives them, each with its setpoint.
  static QStringList Receitas(ClManipulaDadosRec& db) {
    QStringList lidas;
    Receita receita;
    if (!db.AbreListaReceitas()) return {QStringLiteral("<no listing> ") + db.GetErro()};
    while (db.ProximaReceita(receita)) {
      DadosRec_qm101plus lido{};
      lidas << QStringLiteral("%1 %2").arg(receita.nome).arg(db.Carrega_qm101plus(receita.id, lido) ? lido.setpoint
                                                                                                      : -1000);
    }
    return lidas;
  }

  int arquivos_ = 0;
};

// A file of the user's by its path or by a path relative to the folder the
// program started in (the engine reads the named file as a list of journals
// and deletes it when none points back), a named pipe (whose open would wait
// for a writer for good), a folder, the program's own database and a path
// of nothing: the import and the export of the file leave each as it was,
// and the file's recipes read as they were.
TEST_F(JournalAlheioTest, AJournalThatNamesAnotherFileReachesNothingOfIt) {
  const QString fila = Caminho(QStringLiteral("fila"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fila).constData(), 0644), 0);
  {
    auto programa = Abre();
    ASSERT_TRUE(programa->Salva_qm101plus(QStringLiteral("minha"), 1, DadosRec_qm101plus{}));
  }
  int feitos = 0;
  // A new file of the user's for each use: one the engine deleted is not
  // there for the next.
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
      auto db = Alheio(nome);
      bool aberto = false;
      EXPECT_TRUE(SemTravar([&] { aberto = db->AbreExistente(gravar); }, {fila}));
      EXPECT_EQ(EstadoDe(alvo), antes);
      ASSERT_TRUE(aberto) << db->GetErro().toStdString();
      EXPECT_FALSE(QFile::exists(Caminho(nome) + QStringLiteral("-journal")));
      EXPECT_EQ(Receitas(*db), QStringList{QStringLiteral("um 12")});
      if (gravar) {
        DadosRec_qm101plus rec{};
        rec.setpoint = 5;
        EXPECT_TRUE(db->Salva_qm101plus(QStringLiteral("dois"), 1, rec)) << db->GetErroDetalhe().toStdString();
        EXPECT_EQ(Receitas(*db), (QStringList{QStringLiteral("um 12"), QStringLiteral("dois 5")}));
      }
      db.reset();
      EXPECT_EQ(EstadoDe(alvo), antes);
    }
  }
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
