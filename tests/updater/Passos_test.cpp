#include <gtest/gtest.h>

#include <QFile>

#include "platform/SqliteEngine.h"
#include "recipedb/EsquemaReceitas.h"
#include "tests/support/TempDir.h"
#include "tests/updater/Banco.h"
#include "updater/Passos.h"

using namespace updater;

namespace {

const QString kErroSql = QStringLiteral("Não foi possível executar comando Sql.");

class Steps : public ::testing::Test {
 protected:
  QString Arquivo(const QString& nome) { return temp.file(nome); }
  QString Pasta() { return temp.path() + "/"; }
  // Runs the step twice: the second run must find nothing to do.
  template <typename Passo>
  void DuasVezes(Passo passo, const QString& arquivo, const QStringList& mensagens) {
    passo();
    EXPECT_EQ(banco::Textos(sink), mensagens);
    const banco::Esquema depois = banco::LeEsquema(arquivo);
    sink.messages.clear();
    passo();
    EXPECT_EQ(banco::Textos(sink), QStringList{});
    EXPECT_EQ(banco::LeEsquema(arquivo), depois);
  }
  QString ErroEm(const QString& arquivo) { return "Erro em " + arquivo + "\n" + kErroSql; }

  TempDir temp;
  platform::ScopedRecordingSink sink;
  Contexto contexto{temp.path() + "/", QString::fromLatin1(platform::kSqliteEngineLibrary)};
};

// ---- data databases

// A fresh data database: every table is created, without a word (the test
// table, which is missing, is created without being dropped first).
TEST_F(Steps, DataFromInstrumentsOnlyCreatesEveryTableOnce) {
  const QString arquivo = Arquivo("dados.db");
  ASSERT_TRUE(banco::Executa(arquivo, {"create table instrumentos (id smallint not null)"}));
  AtualizaBancoDados(arquivo, contexto);
  EXPECT_EQ(banco::Textos(sink), QStringList{});
  const banco::Esquema esquema = banco::LeEsquema(arquivo);
  EXPECT_EQ(esquema.size(), 44);  // 43 tables and the indexes
  EXPECT_EQ(esquema.value("<outros>"), QStringList({"qm101log_id_data", "qm140log_id_data", "qm149_id_data",
                                                    "qm151_id_data", "qm151log_id_data", "qm152_id_data"}));
  EXPECT_EQ(esquema.value("instrumentos").size(), 6);
  EXPECT_TRUE(esquema.contains("qm144"));
  sink.messages.clear();
  DuasVezes([&] { AtualizaBancoDados(arquivo, contexto); }, arquivo, {});
}

TEST_F(Steps, DataFromAnEmptyFileReportsEachFailureAndGoesOn) {
  const QString arquivo = Arquivo("vazio.db");
  ASSERT_TRUE(banco::Executa(arquivo, {}));
  AtualizaBancoDados(arquivo, contexto);
  const QStringList textos = banco::Textos(sink);
  ASSERT_EQ(textos.size(), 5);  // five columns of the missing instrument table
  EXPECT_TRUE(
      textos[0].startsWith(kErroSql + "ALTER TABLE INSTRUMENTOS ADD tipo2 smallint DEFAULT -1 (1) \n"));
  EXPECT_TRUE(banco::LeEsquema(arquivo).contains("mod_teste"));
}

TEST_F(Steps, DataOldLayoutsReplacedAndRenamed) {
  const QString arquivo = Arquivo("dados.db");
  ASSERT_TRUE(banco::Executa(
      arquivo, {"create table instrumentos (id smallint, tipo2 smallint, alarme5H smallint)",
                "create table qm116 (id smallint, Frequenc smallint)", "insert into qm116 values (1, 2)",
                "create table qm507 (id smallint, estagio char(1))",
                "create table mod_teste (id smallint, s2 smallint)"}));
  AtualizaBancoDados(arquivo, contexto);
  EXPECT_EQ(banco::Textos(sink), QStringList{});
  const banco::Esquema esquema = banco::LeEsquema(arquivo);
  EXPECT_EQ(esquema.value("qm116").size(), 14);
  EXPECT_EQ(esquema.value("mod_teste").size(), 13);  // an old test table is dropped and made anew
  EXPECT_EQ(esquema.value("qm144"), QStringList({"id smallint 0 ", "estagio char(1) 0 "}));  // renamed
  EXPECT_FALSE(esquema.contains("qm507"));
  sink.messages.clear();
  AtualizaBancoDados(arquivo, contexto);
  EXPECT_EQ(banco::LeEsquema(arquivo).value("qm144").size(), 3);  // its column check waited for this run
  EXPECT_EQ(banco::Textos(sink), QStringList{});
}

// ---- client database

TEST_F(Steps, ClientMovesTheOldServerAndAddsThePort) {
  const QString arquivo = Arquivo("client.cfg");
  ASSERT_TRUE(banco::Executa(arquivo, {"create table servidores (ip varchar(50))",
                                       "insert into servidores values "
                                       "('192.0.2.10')",
                                       "insert into servidores values ('10.1.1.1')"}));
  DuasVezes([&] { AtualizaCliente(Pasta(), contexto); }, arquivo, {});
  EXPECT_EQ(banco::Coluna(arquivo, "select ip || ':' || porta as x from servidores order by ip", "x"),
            QStringList({"10.1.1.1:5001", "server.brivant.local:80"}));
}

TEST_F(Steps, ClientWithoutServerTableShowsTheErrorAndChangesNothing) {
  const QString arquivo = Arquivo("client.cfg");
  ASSERT_TRUE(banco::Executa(arquivo, {}));
  AtualizaCliente(Pasta(), contexto);
  EXPECT_EQ(banco::Textos(sink), QStringList{kErroSql});
  EXPECT_TRUE(banco::LeEsquema(arquivo).isEmpty());
}

// ---- configuration database

class Configuration : public Steps {
 protected:
  void Cria(const QString& versao, const QStringList& mais = {}) {
    ASSERT_TRUE(banco::Executa(arquivo, QStringList{"create table configuracao (versao smallint)",
                                                    "insert into configuracao values (" + versao + ")",
                                                    "create table CFG_ALARMES_VIRTUAIS (id smallint)",
                                                    "create table config_mail (id smallint)",
                                                    "create table catalogo_enderecos (id smallint)"} +
                                            mais));
  }
  QString Padrao(const QString& coluna) {
    const QString sql =
        "select dflt_value from pragma_table_info('configuracao') where name = '" + coluna + "'";
    return banco::Coluna(arquivo, sql, "dflt_value").value(0);
  }
  QStringList Versao() { return banco::Coluna(arquivo, "select versao from configuracao", "versao"); }
  QString arquivo = Arquivo("telvix.cfg");
};

// Each block is probed after the older ones ran: the Ethernet table that
// block C creates already holds the columns that blocks E to G would add.
TEST_F(Configuration, FromVersion400EveryBlockRunsAndTheVersionIsCurrent) {
  Cria("400");
  DuasVezes([&] { AtualizaConfiguracao(Pasta(), contexto); }, arquivo, {});
  EXPECT_EQ(Versao(), QStringList{"413"});
  EXPECT_EQ(banco::LeEsquema(arquivo).value("configuracao").size(), 19);
  EXPECT_EQ(Padrao("SERIAL"), "'1'");  // the USB column did not exist while the probes ran
  EXPECT_EQ(Padrao("AtivaEvento"), "'0'");
  EXPECT_EQ(Padrao("ipUDP"), "'127.0.0.1'");
}

TEST_F(Configuration, SerialDefaultFollowsTheUsbSettingAndEventTheProgramsSettings) {
  struct Caso {
    const char* usb;
    const char* serial;
  };
  for (const Caso caso : {Caso{"1", "'0'"}, Caso{"0", "'1'"}}) {
    QFile::remove(arquivo);
    Cria("404", {"ALTER TABLE configuracao ADD USB char(1)",
                 QStringLiteral("update configuracao set USB = %1").arg(caso.usb)});
    QFile cfg(contexto.pastaPrograma + "Config.cfg");
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("[SERVER]\nActiveEvent=1\n");
    cfg.close();
    AtualizaConfiguracao(Pasta(), contexto);
    EXPECT_EQ(Padrao("SERIAL"), caso.serial);
    EXPECT_EQ(Padrao("VQ_WI_CONEX"), caso.serial);
    EXPECT_EQ(Padrao("AtivaEvento"), "'1'");
    EXPECT_EQ(Padrao("replicaUDP"), "");  // block B is older than 404
  }
}

TEST_F(Configuration, Version100WithAServerNameStopsAtTheFirstStatement) {
  Cria("100", {"ALTER TABLE configuracao ADD NOME_SERVER varchar(50)"});
  AtualizaConfiguracao(Pasta(), contexto);
  EXPECT_EQ(banco::Textos(sink), QStringList{kErroSql + "\n 1"});
  EXPECT_EQ(Versao(), QStringList{"100"});
}

struct CasoVersao {
  const char* guardada;
  const char* depois;
};

// A version that needs no block is written as the current one; a version whose
// blocks are unknown is left as it is, since nothing says what it lacks.
TEST_F(Configuration, OnlyKnownVersionsGetTheCurrentVersionWritten) {
  const CasoVersao casos[] = {{"413", "413"}, {"412", "413"}, {"250", "250"}, {"0", "0"}, {"999", "999"}};
  for (const CasoVersao& c : casos) {
    SCOPED_TRACE(c.guardada);
    QFile::remove(arquivo);
    Cria(c.guardada);
    const banco::Esquema antes = banco::LeEsquema(arquivo);
    AtualizaConfiguracao(Pasta(), contexto);
    EXPECT_EQ(banco::LeEsquema(arquivo), antes);
    EXPECT_EQ(Versao(), QStringList{c.depois});
  }
  EXPECT_TRUE(sink.messages.empty());
}

// A statement of a block fails: it is shown, the others run, and the version
// stays, so that the next run queues the blocks again.
TEST_F(Configuration, AFailedStatementLeavesTheOldVersion) {
  Cria("409");  // blocks E to G add columns to an Ethernet table that is not there
  AtualizaConfiguracao(Pasta(), contexto);
  EXPECT_EQ(banco::Textos(sink), QStringList({kErroSql, kErroSql, kErroSql}));
  EXPECT_EQ(Versao(), QStringList{"409"});
  EXPECT_EQ(Padrao("InibeAlrmComm"), "'0'");
  ASSERT_TRUE(banco::Executa(arquivo, {"create table ethernet (id smallint)"}));
  sink.messages.clear();
  AtualizaConfiguracao(Pasta(), contexto);
  EXPECT_EQ(banco::Textos(sink), QStringList{});
  EXPECT_EQ(Versao(), QStringList{"413"});
}

TEST_F(Configuration, AVersionThatIsNoNumberIsShownAndChangesNothing) {
  Cria("'abc'");
  AtualizaConfiguracao(Pasta(), contexto);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(Versao(), QStringList{"abc"});
}

// ---- users database

TEST_F(Steps, UsersGetTheirColumnsAndTablesInOneTransaction) {
  const QString arquivo = Arquivo("usuarios.cfg");
  ASSERT_TRUE(banco::Executa(arquivo, {"create table usuarios (usuario char(10))"}));
  DuasVezes([&] { AtualizaUsuarios(arquivo, contexto); }, arquivo, {});
  const banco::Esquema esquema = banco::LeEsquema(arquivo);
  EXPECT_EQ(esquema.value("usuarios").size(), 3);
  EXPECT_EQ(esquema.value("usu_email").size(), 4);
  EXPECT_TRUE(esquema.contains("usu_instrumentos"));
}

// The first failing statement undoes the whole step: one message says so and
// why, nothing more of the step runs, and the database is as it was.
TEST_F(Steps, UsersWithoutTheUserTableChangeNothingAndSaySo) {
  const QString arquivo = Arquivo("usuarios.cfg");
  ASSERT_TRUE(banco::Executa(arquivo, {"create table usu_email (usuario char(10))"}));
  const banco::Esquema antes = banco::LeEsquema(arquivo);
  AtualizaUsuarios(arquivo, contexto);
  EXPECT_EQ(
      banco::Textos(sink),
      QStringList{ErroEm(arquivo) +
                  "\nALTER TABLE usuarios ADD ctrlAcesso char(1) DEFAULT '0' (1) \nno such table: usuarios"
                  "\nNenhuma alteração deste banco de dados foi gravada."});
  EXPECT_EQ(banco::LeEsquema(arquivo), antes);
}

TEST_F(Steps, UsersAndRecipesLeaveAMissingFileMissing) {
  AtualizaUsuarios(Arquivo("usuarios.cfg"), contexto);
  AtualizaReceitas(Arquivo("receitas.cfg"), contexto);
  AtualizaCliente(Pasta(), contexto);
  AtualizaConfiguracao(Pasta(), contexto);
  EXPECT_FALSE(QFile::exists(Arquivo("usuarios.cfg")));
  EXPECT_FALSE(QFile::exists(Arquivo("receitas.cfg")));
  EXPECT_FALSE(QFile::exists(Arquivo("client.cfg")));
  EXPECT_FALSE(QFile::exists(Arquivo("telvix.cfg")));
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace

namespace {

// An empty file of each kind: the messages of its first run.
TEST_F(Steps, EmptyFilesOfEveryKind) {
  struct Caso {
    const char* nome;
    std::function<void(const QString&)> passo;
    int mensagens;
  };
  const Caso casos[] = {
      {"client.cfg", [this](const QString&) { AtualizaCliente(Pasta(), contexto); }, 1},
      {"telvix.cfg", [this](const QString&) { AtualizaConfiguracao(Pasta(), contexto); }, 1},
      {"usuarios.cfg", [this](const QString& a) { AtualizaUsuarios(a, contexto); }, 1},
      // Every table of the editor's schema is created.
      {"receitas.cfg", [this](const QString& a) { AtualizaReceitas(a, contexto); }, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    sink.messages.clear();
    const QString arquivo = Arquivo(caso.nome);
    ASSERT_TRUE(banco::Executa(arquivo, {}));
    caso.passo(arquivo);
    EXPECT_EQ(static_cast<int>(sink.messages.size()), caso.mensagens);
  }
  // The header table, the recipe tables, and the triggers.
  EXPECT_EQ(banco::LeEsquema(Arquivo("receitas.cfg")).size(),
            static_cast<int>(recipedb::RecipeTables().size()) + 2);
}

}  // namespace
