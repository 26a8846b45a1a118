// A recipe database shared by the users of a PC: one that this user cannot
// write is still read, and the start and each write say why; a save that
// meets another user's save waits for it, and all of one save's waits end
// at the wait bound.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "tests/recipedb/RecipeDbFixture.h"
#include "recipedb/SondaGravacao.h"
#include "tests/support/OutroUsuario.h"

namespace recipedb::test {
namespace {

DadosRec_qm101plus Exemplo() {
  DadosRec_qm101plus rec{};
  rec.setpoint = 23;
  return rec;
}

struct TextosDoSistema;

class SemGravacaoTest : public RecipeDbTest {
 protected:
  // In each language, as another user, runs `caso` with a database object on
  // receitas.cfg of `pasta` (not opened yet).
  void AbreComoOutroEmCadaIdioma(const QString& pasta,
                                 const std::function<void(ClManipulaDadosRec&, const TextosDoSistema&)>& caso);
  ~SemGravacaoTest() override { fakeClock.onSleep = nullptr; }
  QStringList Nomes() {
    RawDb raw(Caminho());
    return raw.Column(QStringLiteral("select nome as c from receitas order by id"));
  }
  QString Bloqueado() const {
    return QStringLiteral("O banco de dados \"%1\" está bloqueado por outro usuário ou programa. "
                          "Tente novamente mais tarde.")
        .arg(Caminho());
  }
};

QString Permissoes(unsigned modo) {
  QString texto;
  for (int i = 8; i >= 0; --i) texto += (modo >> i) & 1u ? QLatin1Char("xwr"[i % 3]) : QLatin1Char('-');
  return texto;
}

// The file of another user, or a folder where the engine cannot make its
// journal: the database opens for reading, its recipes load, and every write,
// a save, a replace, a delete and a batch, fails at once saying why.
TEST_F(SemGravacaoTest, ADatabaseThisUserCannotWriteIsReadAndEachWriteSaysWhy) {
  const struct {
    const char* nome;
    unsigned modoArquivo;
    unsigned modoPasta;
  } casos[] = {
      {"arquivo", 0444, 0777},
      {"pasta", 0666, 0555},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const QString pasta = dir.file(QString::fromLatin1(c.nome));
    const QString arquivo = pasta + QStringLiteral("/receitas.cfg");
    ASSERT_TRUE(QDir().mkpath(pasta));
    {
      ClManipulaDadosRec dono(pasta + QLatin1Char('/'), QStringLiteral("receitas.cfg"));
      ASSERT_TRUE(dono.AbreBanco());
      ASSERT_TRUE(dono.Salva_qm101plus(QStringLiteral("velha"), 0, Exemplo()));
      EXPECT_TRUE(dono.AvisoSemGravacao().isEmpty());
    }
    ASSERT_TRUE(DefineModo(dir.path(), 0755));
    ASSERT_TRUE(DefineModo(arquivo, c.modoArquivo));
    ASSERT_TRUE(DefineModo(pasta, c.modoPasta));
    const QString motivo =
        c.modoArquivo == 0444
            ? QStringLiteral("O arquivo pertence ao usuário %1 e tem as permissões r--r--r--: este usuário não "
                             "pode gravá-lo.")
                  .arg(QFileInfo(arquivo).owner())
            : QStringLiteral("A pasta \"%1\" pertence ao usuário %2 e tem as permissões %3: este usuário não "
                             "pode criar nela o arquivo de journal do banco de dados.")
                  .arg(pasta, QFileInfo(pasta).owner(), Permissoes(c.modoPasta));
    const QString recusa =
        QStringLiteral("Não foi possível gravar no banco de dados \"%1\": este usuário só pode lê-lo.\n").arg(arquivo) +
        motivo;
    sink.messages.clear();
    const std::int64_t inicio = fakeClock.now;
    {
      ComoOutroUsuario outro;
      ASSERT_TRUE(outro.Efetivo());
      ClManipulaDadosRec db(pasta + QLatin1Char('/'), QStringLiteral("receitas.cfg"));
      ASSERT_TRUE(db.AbreBanco()) << db.GetErro().toStdString();
      EXPECT_EQ(db.AvisoSemGravacao(),
                QStringLiteral("O banco de dados \"%1\" só pode ser lido por este usuário: as receitas podem ser "
                               "abertas e enviadas ao dispositivo, mas não salvas, apagadas ou importadas.\n")
                        .arg(arquivo) +
                    motivo);
      Receita cabecalho;
      ASSERT_TRUE(db.GetReceitaPorId(1, cabecalho)) << db.GetErro().toStdString();
      EXPECT_EQ(cabecalho.nome, "velha");
      DadosRec_qm101plus lido;
      ASSERT_TRUE(db.Carrega_qm101plus(1, lido)) << db.GetErro().toStdString();
      EXPECT_EQ(lido.setpoint, 23);

      EXPECT_FALSE(db.Salva_qm101plus(QStringLiteral("nova"), 0, Exemplo()));
      EXPECT_EQ(db.GetErro(), recusa);
      EXPECT_FALSE(db.Salva_qm101plus(QString(), 1, Exemplo()));
      EXPECT_EQ(db.GetErro(), recusa);
      EXPECT_FALSE(db.ApagaReceita(1));
      EXPECT_EQ(db.GetErro(), recusa);
      EXPECT_FALSE(db.EmUmaTransacao([&db] { return db.Salva_qm101plus(QStringLiteral("lote"), 0, Exemplo()); }));
      EXPECT_EQ(db.GetErro(), recusa);
    }
    EXPECT_EQ(fakeClock.now, inicio) << "a write that cannot be done waits for nothing";
    ASSERT_FALSE(Mostrados().isEmpty());
    for (const QString& mostrado : Mostrados()) EXPECT_EQ(mostrado, recusa);
    ASSERT_TRUE(DefineModo(pasta, 0777));
    ASSERT_TRUE(DefineModo(arquivo, 0666));
    RawDb raw(arquivo);
    EXPECT_EQ(raw.Column(QStringLiteral("select nome as c from receitas")), QStringList{"velha"});
  }
}

TEST_F(SemGravacaoTest, TheStartsWordIsInTheProgramsLanguage) {
  const char* const inicios[] = {"O banco de dados \"", "The database \"", "La base de datos \"",
                                 "La base de données \""};
  Abre().reset();
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  ASSERT_TRUE(DefineModo(Caminho(), 0444));
  for (int idioma = 1; idioma <= 4; ++idioma) {
    SCOPED_TRACE(idioma);
    global->idioma = static_cast<std::uint8_t>(idioma);
    ComoOutroUsuario outro;
    ASSERT_TRUE(outro.Efetivo());
    ClManipulaDadosRec db(Pasta(), QStringLiteral("receitas.cfg"));
    ASSERT_TRUE(db.AbreBanco());
    const QString aviso = db.AvisoSemGravacao();
    EXPECT_TRUE(aviso.startsWith(QString::fromUtf8(inicios[idioma - 1]) + Caminho())) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("r--r--r--"))) << aviso.toStdString();
  }
  ASSERT_TRUE(DefineModo(Caminho(), 0644));
}

// Sets or clears the immutable attribute of a file; false where the file
// system or the user may not.
bool DefineImutavel(const QString& caminho, bool imutavel) {
  const int fd = open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int atributos = 0;
  bool ok = ioctl(fd, FS_IOC_GETFLAGS, &atributos) == 0;
  atributos = imutavel ? (atributos | FS_IMMUTABLE_FL) : (atributos & ~FS_IMMUTABLE_FL);
  ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &atributos) == 0;
  close(fd);
  return ok;
}

bool SempreSomenteLeitura(const QString&) {
  return true;
}

struct TextosDoSistema {
  const char* montado;    // the file system mounted read-only
  const char* imutavel;   // the immutable attribute
  const char* interrompida;  // the start of the word on an owner's save cut short
  const char* semConexao;    // a first start in a folder of another: %1 folder, %2 owner
};

const TextosDoSistema kTextosDoSistema[] = {
    {"O sistema de arquivos onde está o arquivo foi montado somente para leitura: ninguém pode gravá-lo.",
     "O arquivo tem o atributo imutável: ninguém pode gravá-lo enquanto o atributo estiver definido.",
     "O banco de dados \"%1\" tem uma gravação do seu dono que foi interrompida. Ela precisa ser concluída por "
     "um usuário que possa gravar o banco de dados",
     "Não foi possível estabelecer conexão com o banco de dados.\nA pasta \"%1\" pertence ao usuário %2 e tem "
     "as permissões r-xr-xr-x: este usuário não pode criar arquivos nela."},
    {"The file system that holds the file is mounted read-only: no one can write to it.",
     "The file has the immutable attribute: no one can write to it while the attribute is set.",
     "The database \"%1\" holds a save of its owner that was cut short. It must be finished by a user who can "
     "write to the database",
     "Could not connect to the database.\nThe folder \"%1\" belongs to user %2 and has the permissions "
     "r-xr-xr-x: this user cannot create files in it."},
    {"El sistema de archivos donde está el archivo fue montado solo para lectura: nadie puede escribir en él.",
     "El archivo tiene el atributo inmutable: nadie puede escribir en él mientras el atributo esté puesto.",
     "La base de datos \"%1\" tiene una grabación de su dueño que fue interrumpida. Debe ser concluida por un "
     "usuario que pueda escribir en la base de datos",
     "No se pudo establecer conexión con la base de datos.\nLa carpeta \"%1\" pertenece al usuario %2 y tiene "
     "los permisos r-xr-xr-x: este usuario no puede crear archivos en ella."},
    {"Le système de fichiers qui contient le fichier est monté en lecture seule : personne ne peut y écrire.",
     "Le fichier a l'attribut immuable : personne ne peut y écrire tant que l'attribut est posé.",
     "La base de données \"%1\" contient un enregistrement de son propriétaire qui a été interrompu. Il doit "
     "être terminé par un utilisateur qui peut écrire dans la base de données",
     "Impossible d'établir la connexion avec la base de données.\nLe dossier \"%1\" appartient à "
     "l'utilisateur %2 et a les permissions r-xr-xr-x : cet utilisateur ne peut pas y créer de fichiers."},
};

void SemGravacaoTest::AbreComoOutroEmCadaIdioma(
    const QString& pasta, const std::function<void(ClManipulaDadosRec&, const TextosDoSistema&)>& caso) {
  for (int idioma = 1; idioma <= 4; ++idioma) {
    SCOPED_TRACE(idioma);
    global->idioma = static_cast<std::uint8_t>(idioma);
    ComoOutroUsuario outro;
    ASSERT_TRUE(outro.Efetivo());
    ClManipulaDadosRec db(pasta + QLatin1Char('/'), QStringLiteral("receitas.cfg"));
    caso(db, kTextosDoSistema[idioma - 1]);
  }
}

// A file system mounted read-only stops every write whatever the file's
// permissions say: the start names it, in the program's language.
TEST_F(SemGravacaoTest, AFileSystemMountedReadOnlyIsNamed) {
  Abre().reset();
  const SondaGravacao anterior = DefineSondaGravacao({SempreSomenteLeitura, SondaEmUso().imutavel});
  for (int idioma = 1; idioma <= 4; ++idioma) {
    SCOPED_TRACE(idioma);
    global->idioma = static_cast<std::uint8_t>(idioma);
    ClManipulaDadosRec db(Pasta(), QStringLiteral("receitas.cfg"));
    ASSERT_TRUE(db.AbreBanco());
    EXPECT_EQ(db.MotivoSemGravacao(), QString::fromUtf8(kTextosDoSistema[idioma - 1].montado));
    EXPECT_TRUE(db.AvisoSemGravacao().endsWith(QString::fromUtf8(kTextosDoSistema[idioma - 1].montado)));
  }
  DefineSondaGravacao(anterior);
}

// The immutable attribute stops even the file's owner: the start names the
// attribute, not the permissions that would allow the write.
TEST_F(SemGravacaoTest, AnImmutableFileIsNamedAsSuch) {
  Abre().reset();
  if (!DefineImutavel(Caminho(), true)) GTEST_SKIP() << "the immutable attribute cannot be set here";
  // Cleared whatever happens, so that the folder can go.
  const std::unique_ptr<const QString, void (*)(const QString*)> limpa(
      new QString(Caminho()), [](const QString* c) {
        DefineImutavel(*c, false);
        delete c;
      });
  for (int idioma = 1; idioma <= 4; ++idioma) {
    SCOPED_TRACE(idioma);
    global->idioma = static_cast<std::uint8_t>(idioma);
    ClManipulaDadosRec db(Pasta(), QStringLiteral("receitas.cfg"));
    ASSERT_TRUE(db.AbreBanco()) << db.GetErro().toStdString();
    EXPECT_EQ(db.MotivoSemGravacao(), QString::fromUtf8(kTextosDoSistema[idioma - 1].imutavel));
  }
}

// Another user's database whose owner's save was cut short keeps a hot
// journal, which only a user who can write the file may roll back: the
// start says so, naming the owner, instead of refusing a write.
TEST_F(SemGravacaoTest, AnOwnersSaveCutShortIsToldToBeFinishedByAUserWhoCanWrite) {
  Abre()->Salva_qm101plus(QStringLiteral("velha"), 0, Exemplo());
  const QString pasta = dir.file(QStringLiteral("outro"));
  const QString arquivo = pasta + QStringLiteral("/receitas.cfg");
  ASSERT_TRUE(QDir().mkpath(pasta));
  {
    RawDb dono(Caminho());
    // A save larger than the cache writes into the file before its commit,
    // the journal made whole (and so hot) first.
    ASSERT_TRUE(dono.Exec(QStringLiteral("pragma cache_size = 10")));
    ASSERT_TRUE(dono.Exec(QStringLiteral("begin")));
    ASSERT_TRUE(dono.Exec(QStringLiteral("update receitas set nome = 'nova'")));
    ASSERT_TRUE(dono.Exec(QStringLiteral("create table lastro (x)")));
    ASSERT_TRUE(dono.Exec(QStringLiteral("insert into lastro with recursive n(i) as (select 1 union all select "
                                         "i + 1 from n where i < 200) select randomblob(2000) from n")));
    // The files as a save cut short leaves them: the journal beside the database.
    ASSERT_TRUE(QFile::copy(Caminho(), arquivo));
    ASSERT_TRUE(QFile::copy(Caminho() + QStringLiteral("-journal"), arquivo + QStringLiteral("-journal")));
    QFile journal(arquivo + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    ASSERT_NE(journal.read(1), QByteArray(1, '\0')) << "the journal is not hot";
    ASSERT_TRUE(dono.Exec(QStringLiteral("rollback")));
  }
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  ASSERT_TRUE(DefineModo(arquivo, 0444));
  ASSERT_TRUE(DefineModo(pasta, 0555));
  AbreComoOutroEmCadaIdioma(pasta, [&](ClManipulaDadosRec& db, const TextosDoSistema& textos) {
    EXPECT_FALSE(db.AbreBanco());
    EXPECT_TRUE(db.GetErro().startsWith(QString::fromUtf8(textos.interrompida).arg(arquivo)))
        << db.GetErro().toStdString();
    EXPECT_TRUE(db.GetErro().contains(QStringLiteral("r--r--r--"))) << db.GetErro().toStdString();
  });
  ASSERT_TRUE(DefineModo(pasta, 0777));
}

// A first start, with no database yet, in a folder of another user: the
// connection's failure says why, in the program's language.
TEST_F(SemGravacaoTest, AFirstStartInAFolderOfAnotherUserSaysWhy) {
  const QString pasta = dir.file(QStringLiteral("alheia"));
  ASSERT_TRUE(QDir().mkpath(pasta));
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  ASSERT_TRUE(DefineModo(pasta, 0555));
  AbreComoOutroEmCadaIdioma(pasta, [&](ClManipulaDadosRec& db, const TextosDoSistema& textos) {
    EXPECT_FALSE(db.AbreBanco());
    EXPECT_EQ(db.GetErro(), QString::fromUtf8(textos.semConexao).arg(pasta, QFileInfo(pasta).owner()) +
                                QLatin1Char('\n') + pasta + QStringLiteral("/receitas.cfg"));
  });
  ASSERT_TRUE(DefineModo(pasta, 0777));
}

// Two users save at once: the second save waits for the first one's
// transaction, holding no lock of its own meanwhile, and then saves; both
// recipes are stored.
TEST_F(SemGravacaoTest, ASaveThatMeetsAnothersSaveWaitsForItAndThenSaves) {
  auto db = Abre();
  ASSERT_TRUE(db->Salva_qm101plus(QStringLiteral("primeira"), 0, Exemplo()));
  RawDb outro(Caminho());
  ASSERT_TRUE(outro.Exec(QStringLiteral("begin immediate")));
  ASSERT_TRUE(outro.Exec(QStringLiteral("insert into receitas (id, nome, modelo, tipo) values (50, 'do outro', 2, 0)")));
  const std::int64_t inicio = fakeClock.now;
  bool terminou = false;
  bool gravou = false;
  fakeClock.onSleep = [&](std::int64_t agora) {
    if (terminou || agora - inicio < 5000) return;
    terminou = true;
    gravou = outro.Exec(QStringLiteral("commit"));
  };
  EXPECT_TRUE(db->Salva_qm101plus(QStringLiteral("segunda"), 0, Exemplo())) << db->GetErro().toStdString();
  fakeClock.onSleep = nullptr;
  EXPECT_TRUE(gravou) << outro.Query().GetLastErrorDetail().toStdString();
  EXPECT_LT(fakeClock.now - inicio, 6000);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Nomes(), QStringList({"primeira", "do outro", "segunda"}));
}

// Another user's lock at the save's start, then a reader at its commit: the
// save's waits together end at the bound, and it says the database is locked.
TEST_F(SemGravacaoTest, AllTheWaitsOfOneSaveEndAtTheBound) {
  auto db = Abre();
  ASSERT_TRUE(db->Salva_qm101plus(QStringLiteral("primeira"), 0, Exemplo()));
  RawDb outro(Caminho());
  RawDb leitor(Caminho());
  ASSERT_TRUE(outro.Exec(QStringLiteral("begin immediate")));
  const std::int64_t inicio = fakeClock.now;
  bool trocou = false;
  fakeClock.onSleep = [&](std::int64_t agora) {
    if (trocou || agora - inicio < 20000) return;
    trocou = true;
    outro.Exec(QStringLiteral("rollback"));
    leitor.Exec(QStringLiteral("select id as c from receitas"));  // stays on its first row
  };
  EXPECT_FALSE(db->Salva_qm101plus(QStringLiteral("segunda"), 0, Exemplo()));
  fakeClock.onSleep = nullptr;
  EXPECT_TRUE(trocou);
  EXPECT_GE(fakeClock.now - inicio, 30000);
  EXPECT_LT(fakeClock.now - inicio, 30100);
  EXPECT_EQ(db->GetErro(), Bloqueado());
  EXPECT_EQ(Mostrados(), QStringList{Bloqueado()});
  leitor.Query().Finalize();
  EXPECT_EQ(Nomes(), QStringList{"primeira"});
}

}  // namespace
}  // namespace recipedb::test
