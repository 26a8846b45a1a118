// A recipe database shared by the users of a PC: one that this user cannot
// write is still read, and the start and each write say why; a save that
// meets another user's save waits for it, and all of one save's waits end
// at the wait bound.
#include <QDir>
#include <QFileInfo>

#include "tests/recipedb/RecipeDbFixture.h"
#include "tests/support/OutroUsuario.h"

namespace recipedb::test {
namespace {

DadosRec_qm101plus Exemplo() {
  DadosRec_qm101plus rec{};
  rec.setpoint = 23;
  return rec;
}

class SemGravacaoTest : public RecipeDbTest {
 protected:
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
