// A recipe file from elsewhere opened as it is: what of the file's own a read
// or a write would run is refused or bounded, and a file that a bound stops
// is said to be at fault.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include "recipedb/EsquemaReceitas.h"
#include "tests/recipedb/ArquivosAlheios.h"
#include "tests/support/OutroUsuario.h"

#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

const QString kAlemDosLimites = QStringLiteral(
    "O arquivo está danificado ou não é um arquivo de receitas: "
    "o seu conteúdo excede os limites de um arquivo de receitas.");

struct Caso {
  const char* nome;
  std::vector<const char*> comandos;
  // What the refusal or the failure says; nullptr when the file opens.
  const char* mensagem;
};

class ArquivoAlheioTest : public RecipeDbTest {
 protected:
  // A recipe file with the recipe "um", then `comandos` run on it from
  // outside; its name.
  QString Arquivo(const std::vector<const char*>& comandos) {
    const QString nome = QStringLiteral("alheio%1.rec").arg(++arquivos_);
    {
      auto db = Abre(nome);
      DadosRec_qm101plus rec{};
      rec.setpoint = 12;
      EXPECT_TRUE(db->Salva_qm101plus(QStringLiteral("um"), 1, rec)) << db->GetErroDetalhe().toStdString();
    }
    RawDb raw(Caminho(nome));
    for (const char* comando : comandos) {
      EXPECT_TRUE(raw.Exec(QString::fromUtf8(comando))) << comando << "\n"
                                                        << raw.Query().GetLastErrorDetail().toStdString();
    }
    return nome;
  }

  std::unique_ptr<ClManipulaDadosRec> Alheio(const QString& nome, const QString& motor = {}) {
    return std::make_unique<ClManipulaDadosRec>(Pasta(), nome, motor);
  }

  static QByteArray Bytes(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
  }

  // A copy named `nome` of a file in write-ahead-log mode whose log still
  // holds `pendentes` (as a program killed before its checkpoint leaves it).
  void CopiaComLogPendente(const QString& nome, const std::vector<const char*>& pendentes,
                           const QString& pasta = {}) {
    const QString original = Caminho(Arquivo({"pragma journal_mode = wal"}));
    RawDb raw(original);
    for (const char* comando : pendentes) ASSERT_TRUE(raw.Exec(QString::fromUtf8(comando))) << comando;
    const QString destino = (pasta.isEmpty() ? Pasta() : pasta) + nome;
    ASSERT_TRUE(QFile::copy(original, destino));
    ASSERT_TRUE(QFile::copy(original + QStringLiteral("-wal"), destino + QStringLiteral("-wal")));
  }

  // The setpoint of the recipe "um" as the file gives it to `db`; -1000
  // when it cannot be read.
  static int SetpointDoUm(ClManipulaDadosRec& db) {
    DadosRec_qm101plus lido{};
    return db.Carrega_qm101plus(db.GetIdPorNome(QStringLiteral("um")), lido) ? lido.setpoint : -1000;
  }

  // A file with the recipe "um" (setpoint 12), in `pasta` when given, whose
  // export that changes it and adds the recipe "nova" ended inside its
  // commit; its path.
  QString ArquivoInterrompido(const QString& pasta = {}) {
    const QString nome = Arquivo({});
    const QString caminho = pasta.isEmpty() ? Caminho(nome) : pasta + QLatin1Char('/') + nome;
    if (!pasta.isEmpty()) {
      EXPECT_TRUE(QFile::rename(Caminho(nome), caminho));
    }
    EXPECT_TRUE(MorreNoCommit(caminho, {QStringLiteral("update receitas_qm101plus set setpoint = 99"),
                                        QStringLiteral("insert into receitas (id, nome, modelo, tipo, versao) "
                                                       "values (2, 'nova', 2, 0, 0)")}));
    return caminho;
  }

  int arquivos_ = 0;
};

// A computed column would run an expression of the file's own at each read
// of a recipe: one that calls instr() on two long texts costs seconds a read.
TEST_F(ArquivoAlheioTest, AComputedColumnOfATableTheLoadsReadIsRefusedAtOpen) {
  const Caso casos[] = {
      {"the header's version computed by instr() over two long texts",
       {"pragma writable_schema=1",
        "update sqlite_master set sql='CREATE TABLE receitas (id smallint not null, nome varchar(200) not "
        "null, modelo smallint not null, tipo smallint, versao smallint as (case when modelo=71 then 3 end "
        "+ 0*instr(hex(zeroblob(499999)), hex(zeroblob(249999))||''1'')), constraint receitas_pk primary "
        "key (id))' where name='receitas'"},
       "A coluna versao da tabela receitas é calculada: um arquivo de receitas guarda só valores."},
      {"a computed column added to a recipe table",
       {"alter table receitas_qm101plus add column dobro as (setpoint * 2)"},
       "A coluna dobro da tabela receitas_qm101plus é calculada: um arquivo de receitas guarda só valores."},
      {"a computed column of a table the loads never read",
       {"create table notas (a integer, b as (a + 1))"},
       "A coluna b da tabela notas é calculada: um arquivo de receitas guarda só valores."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto db = Alheio(Arquivo(caso.comandos));
    EXPECT_EQ(db->AbreExistente(), caso.mensagem == nullptr) << db->GetErro().toStdString();
    if (caso.mensagem) {
      EXPECT_EQ(db->GetErro(), QString::fromUtf8(caso.mensagem)) << db->GetErro().toStdString();
      EXPECT_FALSE(db->Aberto());
    } else {
      EXPECT_EQ(db->GetIdPorNome(QStringLiteral("um")), 1);
    }
  }
}

// A trigger of the file would run when a recipe is written into it, as an
// export into an existing file does: one that calls costly functions, or
// that drops or changes the recipe, is refused when the file is opened, and
// the file keeps every byte.
TEST_F(ArquivoAlheioTest, ATriggerOfTheFilesOwnIsRefusedAtOpenAndNeverRuns) {
  const char* const gatilhos[] = {
      "create trigger caro before insert on receitas_qm101plus begin "
      "select instr(hex(zeroblob(40000)), hex(zeroblob(20000)) || '1'); end",
      "create trigger ignora before insert on receitas begin select raise(ignore); end",
      "create trigger zera after insert on receitas_qm101plus begin "
      "update receitas_qm101plus set setpoint = 0 where id = new.id; end",
      "create trigger apaga after delete on receitas begin delete from receitas; end",
  };
  for (const char* gatilho : gatilhos) {
    SCOPED_TRACE(gatilho);
    const QString nome = Arquivo({gatilho});
    QFile arquivo(Caminho(nome));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray antes = arquivo.readAll();
    arquivo.close();
    auto db = Alheio(nome);
    EXPECT_FALSE(db->AbreExistente());
    const QString nomeGatilho = QString::fromLatin1(gatilho).section(QLatin1Char(' '), 2, 2);
    EXPECT_EQ(db->GetErro(), QStringLiteral("O gatilho %1 não é do esquema de receitas.").arg(nomeGatilho));
    EXPECT_FALSE(db->Aberto());
    db->CalaErros(true);
    EXPECT_FALSE(db->Salva_qm101plus(QStringLiteral("dois"), 1, DadosRec_qm101plus{}));
    db.reset();
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), antes);
  }
}

// A stored value longer than any a recipe holds ends the listing, and the
// file is blamed.
TEST_F(ArquivoAlheioTest, AStoredValueBeyondTheBoundEndsTheListingAndBlamesTheFile) {
  auto db = Alheio(Arquivo({"insert into receitas (id, nome, modelo) values (2, hex(zeroblob(50000)), 2)"}));
  ASSERT_TRUE(db->AbreExistente()) << db->GetErro().toStdString();
  Receita receita;
  if (db->AbreListaReceitas()) {
    while (db->ProximaReceita(receita)) {
    }
  }
  EXPECT_EQ(db->GetErro(), kAlemDosLimites);
  EXPECT_TRUE(global->PendingDetail().contains(QStringLiteral("too big")))
      << global->PendingDetail().toStdString();
  EXPECT_TRUE(Mostrados().contains(kAlemDosLimites)) << Mostrados().join('\n').toStdString();
}

// The catalogue's statements tell the views and virtual tables apart, also
// one whose statement hides what it is behind a comment, on an engine older
// than "pragma table_list" too.
TEST_F(ArquivoAlheioTest, OnAnEngineWithoutTheTableListTheCatalogueRefusesViewsAndVirtualTables) {
  const QString motor = QStringLiteral("libnexilo_engine_without_table_list.so");
  {
    TvqSqliteServer server({}, motor);
    ASSERT_TRUE(server.Connect(Caminho(QStringLiteral("vazio.db"))));
    TvqSqliteQuery q(&server);
    ASSERT_TRUE(q.Exec(QStringLiteral("pragma table_list")));
    EXPECT_TRUE(q.Eof()) << "the engine answers the pragma";
  }
  const Caso casos[] = {
      {"the header table as a view",
       {"alter table receitas rename to antiga", "create view receitas as select * from antiga"},
       "receitas não é uma tabela (view)"},
      {"a recipe table as a virtual table",
       {"drop table receitas_qm101plus", "create virtual table receitas_qm101plus using fts4(setpoint)"},
       "receitas_qm101plus não é uma tabela (virtual)"},
      {"a virtual table declared behind a comment, with pages",
       {"drop table receitas_qm101plus", "create virtual table receitas_qm101plus using fts4(setpoint)",
        "pragma writable_schema=1",
        "update sqlite_master set sql = 'create /* table */ virtual table receitas_qm101plus using "
        "fts4(setpoint)', rootpage = 2 where name = 'receitas_qm101plus'"},
       "receitas_qm101plus não é uma tabela (virtual)"},
      {"a view that the loads never read", {"create view outra as select 1"}, "outra não é uma tabela (view)"},
      {"a virtual table that the loads never read",
       {"create virtual table busca using fts4(texto)"},
       "busca não é uma tabela (virtual)"},
      {"the file as the program writes it", {}, nullptr},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto db = Alheio(Arquivo(caso.comandos), motor);
    EXPECT_EQ(db->AbreExistente(), caso.mensagem == nullptr) << db->GetErro().toStdString();
    if (caso.mensagem) {
      EXPECT_EQ(db->GetErro(), QString::fromUtf8(caso.mensagem));
    } else {
      DadosRec_qm101plus lido{};
      ASSERT_TRUE(db->Carrega_qm101plus(db->GetIdPorNome(QStringLiteral("um")), lido));
      EXPECT_EQ(lido.setpoint, 12);
    }
  }
}

// Reading a file whose changes still lie in its write-ahead log sees them,
// and neither reading nor refusing it (for an import or for an export into
// it) writes the log back into the file.
TEST_F(ArquivoAlheioTest, AFileWithAPendingLogIsReadAndRefusedWithoutAByteChanged) {
  CopiaComLogPendente(QStringLiteral("lido.rec"),
                      {"insert into receitas (id, nome, modelo, tipo, versao) values (7, 'pendente', 2, 0, 0)"});
  CopiaComLogPendente(QStringLiteral("recusado.rec"), {"create view vista as select 1"});
  const QString arquivos[] = {Caminho(QStringLiteral("lido.rec")), Caminho(QStringLiteral("lido.rec-wal")),
                              Caminho(QStringLiteral("recusado.rec")), Caminho(QStringLiteral("recusado.rec-wal"))};
  std::vector<QByteArray> antes;
  for (const QString& arquivo : arquivos) antes.push_back(Bytes(arquivo));
  ASSERT_FALSE(antes[1].isEmpty());
  {
    auto db = Alheio(QStringLiteral("lido.rec"));
    ASSERT_TRUE(db->AbreExistente()) << db->GetErro().toStdString();
    EXPECT_EQ(db->GetIdPorNome(QStringLiteral("pendente")), 7);
  }
  for (const bool gravar : {false, true}) {
    auto db = Alheio(QStringLiteral("recusado.rec"));
    EXPECT_FALSE(db->AbreExistente(gravar));
    EXPECT_EQ(db->GetErro(), QStringLiteral("vista não é uma tabela (view)"));
  }
  for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(Bytes(arquivos[i]), antes[i]) << i;
}

// In a folder where this user cannot create the log's shared-memory index,
// a file in write-ahead-log mode without pending changes is read as it lies;
// one with pending changes is refused, naming the log and the folder.
TEST_F(ArquivoAlheioTest, AFileInLogModeInAFolderThisUserCannotWriteIsReadOrRefusedWithTheReason) {
  const QString pasta = Caminho(QStringLiteral("alheia"));
  ASSERT_TRUE(QDir().mkpath(pasta));
  const QString limpo = Arquivo({"pragma journal_mode = wal"});
  ASSERT_TRUE(QFile::copy(Caminho(limpo), pasta + QStringLiteral("/limpo.rec")));
  CopiaComLogPendente(QStringLiteral("pendente.rec"), {"delete from receitas_qm101plus"}, pasta + QLatin1Char('/'));
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  ASSERT_TRUE(DefineModo(pasta, 0555));
  {
    ComoOutroUsuario outro;
    ASSERT_TRUE(outro.Efetivo());
    auto limpoDb = std::make_unique<ClManipulaDadosRec>(pasta + QLatin1Char('/'), QStringLiteral("limpo.rec"));
    ASSERT_TRUE(limpoDb->AbreExistente()) << limpoDb->GetErro().toStdString();
    DadosRec_qm101plus lido{};
    ASSERT_TRUE(limpoDb->Carrega_qm101plus(limpoDb->GetIdPorNome(QStringLiteral("um")), lido));
    EXPECT_EQ(lido.setpoint, 12);
    auto pendente = std::make_unique<ClManipulaDadosRec>(pasta + QLatin1Char('/'), QStringLiteral("pendente.rec"));
    EXPECT_FALSE(pendente->AbreExistente());
    EXPECT_EQ(pendente->GetErro(),
              QStringLiteral("O arquivo está no modo de journal WAL e tem alterações pendentes no arquivo \"%1\", "
                             "que este usuário só poderia ler criando um arquivo na pasta \"%2\", onde não pode "
                             "gravar.")
                  .arg(QDir::toNativeSeparators(pasta + QStringLiteral("/pendente.rec-wal")),
                       QDir::toNativeSeparators(pasta)));
  }
  ASSERT_TRUE(DefineModo(pasta, 0755));
}

// A file that another program holds locked is said to be in use, as the
// program's own database is, in the program's language, after a short wait.
TEST_F(ArquivoAlheioTest, AFileAnotherProgramHoldsIsSaidToBeInUseAfterAShortWait) {
  const QString nome = Arquivo({});
  RawDb outro(Caminho(nome));
  ASSERT_TRUE(outro.Exec(QStringLiteral("begin exclusive")));
  const char* const textos[] = {
      "O banco de dados \"%1\" está bloqueado por outro usuário ou programa. Tente novamente mais tarde.",
      "The database \"%1\" is locked by another user or program. Try again later.",
      "La base de datos \"%1\" está bloqueada por otro usuario o programa. Inténtelo de nuevo más tarde.",
      "La base de données \"%1\" est verrouillée par un autre utilisateur ou programme. Réessayez plus tard.",
  };
  for (int idioma = 1; idioma <= 4; ++idioma) {
    SCOPED_TRACE(idioma);
    global->idioma = idioma;
    const std::int64_t inicio = fakeClock.now;
    auto db = Alheio(nome);
    EXPECT_FALSE(db->AbreExistente());
    EXPECT_EQ(db->GetErro(), QString::fromUtf8(textos[idioma - 1]).arg(QDir::toNativeSeparators(Caminho(nome))));
    EXPECT_LE(fakeClock.now - inicio, 5000);
  }
  global->idioma = 1;
}

// However busy the machine, a file of more objects than a recipe file holds
// gets one answer: refused before any row, as beyond the bounds.
TEST_F(ArquivoAlheioTest, ACatalogueOfMoreObjectsThanARecipeFileHoldsIsRefused) {
  for (const int indices : {1000, 5000}) {
    SCOPED_TRACE(indices);
    const QString nome = Arquivo({});
    {
      RawDb raw(Caminho(nome));
      ASSERT_TRUE(raw.Exec(QStringLiteral("begin")));
      for (int i = 0; i < indices; ++i) {
        ASSERT_TRUE(raw.Exec(QStringLiteral("create index i%1 on receitas_qm101plus (setpoint)").arg(i)));
      }
      ASSERT_TRUE(raw.Exec(QStringLiteral("commit")));
    }
    auto db = Alheio(nome);
    EXPECT_FALSE(db->AbreExistente());
    EXPECT_EQ(db->GetErro(), kAlemDosLimites);
  }
}

// A view under the header table's name could list any recipe; the
// connection reads no view.
TEST_F(ArquivoAlheioTest, WithTheCheckSetAsideAViewInPlaceOfTheHeaderTableIsNotRead) {
  const SemConferencia sem;
  auto db = Alheio(Arquivo({"alter table receitas rename to antiga", "create view receitas as select * from antiga"}));
  ASSERT_TRUE(db->AbreExistente(true)) << db->GetErro().toStdString();
  db->CalaErros(true);
  EXPECT_EQ(db->GetIdPorNome(QStringLiteral("um")), -1);
  EXPECT_TRUE(db->GetErroDetalhe().contains(QStringLiteral("view"))) << db->GetErroDetalhe().toStdString();
}

// A DEFAULT of the header's version, which a new recipe's header leaves to
// the file: the function it calls is not run, the recipe is not written,
// and the file holds no value of it. An extension's function, registered
// for its own count of arguments, no more than the engine's.
TEST_F(ArquivoAlheioTest, WithTheCheckSetAsideAFunctionInADefaultIsNotRun) {
  const SemConferencia sem;
  for (const char* funcao : {"abs(-7)", "fts5_source_id()", "rtreedepth(x'0000')"}) {
    SCOPED_TRACE(funcao);
    const QString nome = Arquivo({});
    {
      RawDb raw(Caminho(nome));
      ASSERT_TRUE(raw.Exec(QStringLiteral("pragma writable_schema = 1")));
      ASSERT_TRUE(raw.Exec(QStringLiteral("update sqlite_master set sql = replace(sql, 'versao smallint,', "
                                          "'versao smallint default (%1),') where name = 'receitas'")
                               .arg(QString::fromLatin1(funcao).replace(QLatin1Char('\''), QStringLiteral("''")))));
    }
    ASSERT_TRUE(RawDb(Caminho(nome))
                    .Value(QStringLiteral("select sql as c from sqlite_master where name = 'receitas'"))
                    .contains(QString::fromLatin1(funcao)));
    auto db = Alheio(nome);
    ASSERT_TRUE(db->AbreExistente(true)) << db->GetErro().toStdString();
    db->CalaErros(true);
    EXPECT_FALSE(db->Salva_qm101plus(QStringLiteral("dois"), 1, DadosRec_qm101plus{}));
    EXPECT_TRUE(db->GetErroDetalhe().contains(QStringLiteral("a function of the file's own schema is not run")))
        << db->GetErroDetalhe().toStdString();
    db.reset();
    EXPECT_EQ(RawDb(Caminho(nome)).Column(QStringLiteral("select ifnull(versao, 'null') as c from receitas "
                                                          "where nome = 'dois'")),
              QStringList{});
  }
}

// An export killed inside its commit leaves its journal hot: the file is
// read as it was before that export, for reading and for writing, once the
// engine rolled the journal back.
TEST_F(ArquivoAlheioTest, AWriteCutInsideItsCommitIsRolledBackBeforeTheFileIsRead) {
  for (const bool gravar : {false, true}) {
    SCOPED_TRACE(gravar ? "for writing" : "for reading");
    const QString caminho = ArquivoInterrompido();
    auto db = Alheio(QFileInfo(caminho).fileName());
    ASSERT_TRUE(db->AbreExistente(gravar)) << db->GetErro().toStdString();
    EXPECT_TRUE(db->GetErro().isEmpty()) << db->GetErro().toStdString();
    EXPECT_EQ(SetpointDoUm(*db), 12);
    EXPECT_EQ(db->ExisteReceita(QStringLiteral("nova")), 0);
    EXPECT_FALSE(QFile::exists(caminho + QStringLiteral("-journal")));
  }
}

// Only a user who can write the file and its folder can finish the cut
// write; anyone else is told so, in the program's language, and the file
// and its journal keep every byte.
TEST_F(ArquivoAlheioTest, AWriteCutInsideItsCommitThatThisUserCannotFinishIsSaidSo) {
  const char* const textos[] = {
      "A última gravação do arquivo \"%1\" foi interrompida e precisa ser concluída por um usuário que possa "
      "gravar o arquivo e a sua pasta; até lá, as receitas não podem ser lidas.",
      "The last write of the file \"%1\" was cut short and must be finished by a user who can write to the "
      "file and its folder; until then, its presets cannot be read.",
      "La última escritura del archivo \"%1\" fue interrumpida y debe ser concluida por un usuario que pueda "
      "escribir en el archivo y en su carpeta; hasta entonces, las recetas no se pueden leer.",
      "La dernière écriture du fichier \"%1\" a été interrompue et doit être terminée par un utilisateur qui "
      "peut écrire dans le fichier et dans son dossier ; d'ici là, les recettes ne peuvent pas être lues.",
  };
  struct Modos {
    const char* nome;
    unsigned pasta;
    unsigned arquivo;
  };
  const Modos casos[] = {{"a folder this user cannot write", 0555, 0666},
                         {"a file this user cannot write", 0777, 0444}};
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  int pastas = 0;
  for (const Modos& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const QString pasta = Caminho(QStringLiteral("pasta%1").arg(++pastas));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString caminho = ArquivoInterrompido(pasta);
    const QString journal = caminho + QStringLiteral("-journal");
    ASSERT_TRUE(DefineModo(caminho, caso.arquivo));
    ASSERT_TRUE(DefineModo(journal, 0644));
    ASSERT_TRUE(DefineModo(pasta, caso.pasta));
    const QByteArray antes = Bytes(caminho);
    const QByteArray journalAntes = Bytes(journal);
    for (int idioma = 1; idioma <= 4; ++idioma) {
      SCOPED_TRACE(idioma);
      global->idioma = idioma;
      ComoOutroUsuario outro;
      ASSERT_TRUE(outro.Efetivo());
      for (const bool gravar : {false, true}) {
        auto db = std::make_unique<ClManipulaDadosRec>(pasta + QLatin1Char('/'), QFileInfo(caminho).fileName());
        EXPECT_FALSE(db->AbreExistente(gravar));
        EXPECT_EQ(db->GetErro(), QString::fromUtf8(textos[idioma - 1]).arg(QDir::toNativeSeparators(caminho)));
        EXPECT_FALSE(db->Aberto());
      }
    }
    global->idioma = 1;
    ASSERT_TRUE(DefineModo(pasta, 0755));
    EXPECT_EQ(Bytes(caminho), antes);
    EXPECT_EQ(Bytes(journal), journalAntes);
  }
}

// A file system of its own at `pasta` for as long as it lives, seen by this
// thread (and the processes it starts) only: writable until Protege, then
// mounted read-only. Not Montado() where this user may not mount.
class MidiaPropria {
 public:
  explicit MidiaPropria(const QString& pasta) : pasta_(pasta) {
    QDir().mkpath(pasta);
    static const bool separado =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    montado_ = separado && mount("nexilo", QFile::encodeName(pasta).constData(), "tmpfs", 0, "size=4m") == 0;
  }
  ~MidiaPropria() {
    if (montado_) umount2(QFile::encodeName(pasta_).constData(), MNT_DETACH);
  }
  MidiaPropria(const MidiaPropria&) = delete;
  MidiaPropria& operator=(const MidiaPropria&) = delete;
  bool Montado() const { return montado_; }
  bool Protege() const {
    return mount(nullptr, QFile::encodeName(pasta_).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  QString pasta_;
  bool montado_ = false;
};

// On a file system mounted read-only no user can finish a cut write: the
// import and the export say so, and how to read the file, and the file and
// its journal keep every byte.
TEST_F(ArquivoAlheioTest, AWriteCutInsideItsCommitOnAReadOnlyMediumIsSaidSo) {
  const char* const textos[] = {
      "A última gravação do arquivo \"%1\" foi interrompida e precisa ser concluída no arquivo, mas o sistema de "
      "arquivos onde ele está foi montado somente para leitura: ninguém pode gravá-lo ali. Copie o arquivo junto "
      "com \"%2\" para uma pasta onde se possa gravar, com os mesmos nomes, e use a cópia.",
      "The last write of the file \"%1\" was cut short and must be finished in the file, but the file system that "
      "holds it is mounted read-only: no one can write to it there. Copy the file together with \"%2\" into a "
      "folder that can be written, keeping their names, and use the copy.",
      "La última escritura del archivo \"%1\" fue interrumpida y debe concluirse en el archivo, pero el sistema "
      "de archivos donde está fue montado solo para lectura: nadie puede escribir en él allí. Copie el archivo "
      "junto con \"%2\" a una carpeta donde se pueda escribir, con los mismos nombres, y use la copia.",
      "La dernière écriture du fichier \"%1\" a été interrompue et doit être terminée dans le fichier, mais le "
      "système de fichiers qui le contient est monté en lecture seule : personne ne peut y écrire. Copiez le "
      "fichier avec \"%2\" dans un dossier où l'on peut écrire, en gardant leurs noms, et utilisez la copie.",
  };
  const QString pasta = Caminho(QStringLiteral("midia"));
  const MidiaPropria midia(pasta);
  if (!midia.Montado()) GTEST_SKIP() << "no file system can be mounted here";
  const QString caminho = ArquivoInterrompido(pasta);
  const QString journal = caminho + QStringLiteral("-journal");
  ASSERT_TRUE(midia.Protege());
  const QByteArray antes = Bytes(caminho);
  const QByteArray journalAntes = Bytes(journal);
  for (int idioma = 1; idioma <= 4; ++idioma) {
    global->idioma = idioma;
    for (const bool gravar : {false, true}) {
      SCOPED_TRACE(testing::Message() << idioma << (gravar ? ", for writing" : ", for reading"));
      auto db = std::make_unique<ClManipulaDadosRec>(pasta + QLatin1Char('/'), QFileInfo(caminho).fileName());
      EXPECT_FALSE(db->AbreExistente(gravar));
      EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::GravacaoInterrompida);
      EXPECT_EQ(db->GetErro(), QString::fromUtf8(textos[idioma - 1])
                                   .arg(QDir::toNativeSeparators(caminho), QDir::toNativeSeparators(journal)));
    }
  }
  global->idioma = 1;
  EXPECT_EQ(Bytes(caminho), antes);
  EXPECT_EQ(Bytes(journal), journalAntes);
}

// A catalogue entry that names another table's b-tree passes the comparison
// and the engine's open: a write would then go into two tables at once.
// The file is refused as damaged before any row, in the program's words in
// each language; the engine's finding is kept as the detail, for the error
// report. The file keeps every byte.
TEST_F(ArquivoAlheioTest, AFileWhosePagesAreUsedTwiceIsRefusedAsDamaged) {
  const std::pair<const char*, const char*> casos[] = {
      {"receitas_qm105", "receitas"},
      {"receitas", "receitas_qm101plus"},
  };
  const char* const danificado[] = {
      "O arquivo está danificado: a sua estrutura tem páginas ou registros fora do lugar.",
      "The file is damaged: its structure has pages or records out of place.",
      "El archivo está dañado: su estructura tiene páginas o registros fuera de lugar.",
      "Le fichier est endommagé : sa structure a des pages ou des enregistrements hors de leur place.",
  };
  for (const auto& [tabela, outra] : casos) {
    SCOPED_TRACE(tabela);
    QStringList comandos = RaizDeOutra(QString::fromLatin1(tabela), QString::fromLatin1(outra));
    std::vector<QByteArray> texto;
    for (const QString& c : comandos) texto.push_back(c.toUtf8());
    const QString nome = Arquivo({texto[0].constData(), texto[1].constData()});
    const QByteArray antes = Bytes(Caminho(nome));
    for (int idioma = 1; idioma <= 4; ++idioma) {
      global->idioma = idioma;
      for (const bool gravar : {false, true}) {
        auto db = Alheio(nome);
        EXPECT_FALSE(db->AbreExistente(gravar));
        EXPECT_EQ(db->GetErro(), QString::fromUtf8(danificado[idioma - 1]));
        EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::Danificado);
        EXPECT_TRUE(db->UltimaFalha().detalhe.contains(QStringLiteral("reference to page")))
            << db->UltimaFalha().detalhe.toStdString();
        EXPECT_EQ(db->GetErroDetalhe(), db->UltimaFalha().detalhe);
        EXPECT_FALSE(db->Aberto());
      }
    }
    global->idioma = 1;
    EXPECT_EQ(Bytes(Caminho(nome)), antes);
  }
}

// The structure's check reads every row of the file under the bounds of a
// statement: a file whose check runs past them is refused as beyond the
// bounds of a recipe file, not waited for.
TEST_F(ArquivoAlheioTest, TheStructuresCheckThatRunsPastTheBoundIsStopped) {
  const recipedb::SchemaTable& tabela = *recipedb::FindRecipeTable("receitas_qm101plus");
  QStringList valores{QStringLiteral("i")};
  for (std::size_t k = 0; k < tabela.columns.size(); ++k) valores << QStringLiteral("0");
  const QString linhas = QStringLiteral(
                             "with recursive n(i) as (select 2 union all select i + 1 from n where i < 200000) "
                             "insert into receitas_qm101plus select %1 from n")
                             .arg(valores.join(QLatin1Char(',')));
  const QByteArray comando = linhas.toUtf8();
  const QString nome = Arquivo({comando.constData()});
  struct Prazo {
    std::int64_t anterior = ClManipulaDadosRec::DefinePrazoDoPasso(1);
    ~Prazo() { ClManipulaDadosRec::DefinePrazoDoPasso(anterior); }
  } prazo;
  auto db = Alheio(nome);
  EXPECT_FALSE(db->AbreExistente());
  EXPECT_EQ(db->GetErro(), kAlemDosLimites);
  EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::Danificado);
  EXPECT_FALSE(db->Aberto());
}

// The program keeps names as Windows-1252 bytes in UTF-8 files: in a
// UTF-16 file they would be changed on the way in and out. Such a file is
// refused before any row, with the reason.
TEST_F(ArquivoAlheioTest, AFileOfUtf16TextsIsRefusedWithTheReason) {
  const QString caminho = Caminho(QStringLiteral("utf16.rec"));
  ASSERT_TRUE(CriaUtf16(caminho, Caminho(Arquivo({}))));
  const QByteArray antes = Bytes(caminho);
  for (const bool gravar : {false, true}) {
    auto db = Alheio(QStringLiteral("utf16.rec"));
    EXPECT_FALSE(db->AbreExistente(gravar));
    EXPECT_EQ(db->GetErro(),
              QStringLiteral("O arquivo guarda os seus textos em UTF-16le; um arquivo de receitas os guarda em UTF-8."));
  }
  EXPECT_EQ(Bytes(caminho), antes);
}

// A named pipe, a folder or a link to one of them is refused without being
// opened: the open of a pipe would wait for a writer for good.
TEST_F(ArquivoAlheioTest, APathThatIsNoRegularFileIsRefusedWithoutWaiting) {
  const QString fifo = Caminho(QStringLiteral("fifo.rec"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  ASSERT_TRUE(QDir().mkpath(Caminho(QStringLiteral("pasta.rec"))));
  ASSERT_TRUE(QFile::link(fifo, Caminho(QStringLiteral("link.rec"))));
  ASSERT_TRUE(QFile::link(Caminho(QStringLiteral("pasta.rec")), Caminho(QStringLiteral("linkpasta.rec"))));
  for (const char* nome : {"fifo.rec", "link.rec", "pasta.rec", "linkpasta.rec"}) {
    for (const bool gravar : {false, true}) {
      SCOPED_TRACE(testing::Message() << nome << (gravar ? " for writing" : " for reading"));
      auto db = Alheio(QString::fromLatin1(nome));
      bool aberto = true;
      EXPECT_TRUE(SemTravar([&] { aberto = db->AbreExistente(gravar); }, {fifo}));
      EXPECT_FALSE(aberto);
      EXPECT_EQ(db->GetErro(), QStringLiteral("\"%1\" não é um arquivo comum: é uma pasta, um pipe nomeado, um "
                                              "dispositivo ou um link para um deles.")
                                   .arg(QDir::toNativeSeparators(Caminho(QString::fromLatin1(nome)))));
    }
  }
  // A link to a recipe file is that file.
  ASSERT_TRUE(QFile::link(Caminho(Arquivo({})), Caminho(QStringLiteral("receitas.rec"))));
  auto db = Alheio(QStringLiteral("receitas.rec"));
  ASSERT_TRUE(db->AbreExistente(true)) << db->GetErro().toStdString();
  EXPECT_EQ(SetpointDoUm(*db), 12);
}

// A code of the engine's that the program has no word for (here the open of
// a file this user may not read) is said in the program's words, naming the
// file and the code, in each language; the engine's own finding is the
// detail, for the error report.
TEST_F(ArquivoAlheioTest, ACodeTheProgramHasNoWordForIsToldInItsWordsWithTheEnginesFindingApart) {
  const char* const textos[] = {
      "O motor de banco de dados não pôde usar o arquivo \"%1\" (código 14).",
      "The database engine could not use the file \"%1\" (code 14).",
      "El motor de base de datos no pudo usar el archivo \"%1\" (código 14).",
      "Le moteur de base de données n'a pas pu utiliser le fichier \"%1\" (code 14).",
  };
  const QString nome = Arquivo({});
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  ASSERT_TRUE(DefineModo(Caminho(nome), 0600));
  for (int idioma = 1; idioma <= 4; ++idioma) {
    global->idioma = idioma;
    for (const bool gravar : {false, true}) {
      SCOPED_TRACE(testing::Message() << idioma << (gravar ? " for writing" : " for reading"));
      ComoOutroUsuario outro;
      ASSERT_TRUE(outro.Efetivo());
      auto db = Alheio(nome);
      EXPECT_FALSE(db->AbreExistente(gravar));
      EXPECT_EQ(db->UltimaFalha().tipo, Falha::Tipo::CodigoDesconhecido);
      EXPECT_EQ(db->GetErro().toStdString(),
                QString::fromUtf8(textos[idioma - 1]).arg(QDir::toNativeSeparators(Caminho(nome))).toStdString());
      EXPECT_EQ(db->GetErroDetalhe(), QStringLiteral("unable to open database file"));
    }
  }
  global->idioma = 1;
}

// The connection for writing to a file from elsewhere never creates it: a
// file removed after its check is not made again, empty.
TEST_F(ArquivoAlheioTest, TheConnectionForWritingNeverCreatesTheFile) {
  TvqSqliteServer servidor;
  EXPECT_FALSE(servidor.Open(Caminho(QStringLiteral("removido.rec")), false));
  EXPECT_FALSE(QFile::exists(Caminho(QStringLiteral("removido.rec"))));
  ASSERT_TRUE(servidor.Open(Caminho(Arquivo({})), false));
  EXPECT_FALSE(servidor.SomenteLeitura());
}

// A file in write-ahead-log mode without a log beside it has nothing
// pending: reading it leaves nothing beside it, neither while it is open
// nor after.
TEST_F(ArquivoAlheioTest, AFileInLogModeWithoutALogIsReadLeavingNothingBesideIt) {
  const QString nome = Arquivo({"pragma journal_mode = wal"});
  const auto beside = [&] {
    return QDir(dir.path()).entryList({nome + QStringLiteral("-*")}, QDir::AllEntries | QDir::Hidden);
  };
  ASSERT_EQ(beside(), QStringList{});
  {
    auto db = Alheio(nome);
    ASSERT_TRUE(db->AbreExistente()) << db->GetErro().toStdString();
    EXPECT_EQ(SetpointDoUm(*db), 12);
    EXPECT_EQ(beside(), QStringList{});
  }
  EXPECT_EQ(beside(), QStringList{});
}

// In a folder this user cannot write, a file in write-ahead-log mode with
// nothing pending (no log, or an empty one) is read as it lies, and no
// error of the way there stays to be taken for a damaged row.
TEST_F(ArquivoAlheioTest, AFileInLogModeInAFolderThisUserCannotWriteKeepsNoErrorOfTheWay) {
  const QString pasta = Caminho(QStringLiteral("alheia"));
  ASSERT_TRUE(QDir().mkpath(pasta));
  const QString limpo = Arquivo({"pragma journal_mode = wal"});
  ASSERT_TRUE(QFile::copy(Caminho(limpo), pasta + QStringLiteral("/semlog.rec")));
  ASSERT_TRUE(QFile::copy(Caminho(limpo), pasta + QStringLiteral("/logvazio.rec")));
  QFile vazio(pasta + QStringLiteral("/logvazio.rec-wal"));
  ASSERT_TRUE(vazio.open(QIODevice::WriteOnly));
  vazio.close();
  ASSERT_TRUE(DefineModo(dir.path(), 0755));
  ASSERT_TRUE(DefineModo(pasta, 0555));
  for (const char* nome : {"semlog.rec", "logvazio.rec"}) {
    SCOPED_TRACE(nome);
    ComoOutroUsuario outro;
    ASSERT_TRUE(outro.Efetivo());
    ClManipulaDadosRec db(pasta + QLatin1Char('/'), QString::fromLatin1(nome));
    ASSERT_TRUE(db.AbreExistente()) << db.GetErro().toStdString();
    EXPECT_EQ(db.GetErro(), QString());
    EXPECT_EQ(SetpointDoUm(db), 12);
  }
  ASSERT_TRUE(DefineModo(pasta, 0755));
}

}  // namespace
}  // namespace recipedb::test
