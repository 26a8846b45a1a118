#include <gtest/gtest.h>

#include "platform/SqliteEngine.h"
#include <QRegularExpression>
#include <QSet>

#include "recipedb/ColunasMigradas.h"
#include "recipedb/EsquemaReceitas.h"
#include "tests/support/TempDir.h"
#include "tests/updater/Banco.h"
#include "updater/ListasMigracao.h"
#include "updater/Passos.h"

using namespace updater;

namespace {

// The columns that the migration adds beyond the editor's schema.
const QStringList kColunasAlemDoEsquema = {
    "ALTER TABLE receitas_qm116 ADD OffsetFreq smallint not null default 0",
    "ALTER TABLE receitas_qm116 ADD OffsetFator smallint not null default 0",
    "ALTER TABLE receitas_qm116 ADD DtLog_Var smallint not null default 1",
    "ALTER TABLE receitas_damparo4v3 ADD ClrOnUSB  smallint not null default 0",
};
// The header table and the ten tables after it, which the migration takes as present.
constexpr int kTabelasIniciais = 12;

class RecipeMigration : public ::testing::Test {
 protected:
  void Migra() { AtualizaReceitas(arquivo, contexto); }
  banco::Esquema EsquemaDoEditor() {
    const QString editor = temp.file("editor.cfg");
    EXPECT_TRUE(banco::Executa(editor, EsquemaReceitas() + kColunasAlemDoEsquema));
    return banco::LeEsquema(editor);
  }
  // Compares table by table and column by column, so that a difference names itself.
  void EsperaIgual(const banco::Esquema& obtido, const banco::Esquema& esperado) {
    EXPECT_EQ(obtido.keys(), esperado.keys());
    for (auto it = esperado.begin(); it != esperado.end(); ++it) {
      EXPECT_EQ(obtido.value(it.key()), it.value()) << it.key().toStdString();
    }
  }
  TempDir temp;
  platform::ScopedRecordingSink sink;
  Contexto contexto{temp.path() + "/", QString::fromLatin1(platform::kSqliteEngineLibrary)};
  QString arquivo = temp.file("receitas.cfg");
};

TEST_F(RecipeMigration, EveryCreatedTableAndTriggerIsTheSchemasOwn) {
  QStringList criados;
  std::function<void(const std::vector<Sonda>&)> percorre = [&](const std::vector<Sonda>& sondas) {
    for (const Sonda& sonda : sondas) {
      for (const Ramo* ramo : {&sonda.seFalha, &sonda.seSucesso}) {
        for (const auto* comandos : {&ramo->comandos, &ramo->depois}) {
          for (const Comando& c : *comandos) {
            if (c.origem == Comando::Origem::TabelaReceita) criados << CriacaoTabelaReceita(c.texto);
            if (c.origem == Comando::Origem::GatilhoReceita) criados << GatilhoReceita(c.texto);
          }
        }
        percorre(ramo->sondas);
      }
    }
  };
  percorre(SondasReceitas());
  for (const QString& criado : criados)
    EXPECT_TRUE(EsquemaReceitas().contains(criado)) << criado.toStdString();
  // Every table, the header table among them, and every trigger can be created.
  for (const QString& comando : EsquemaReceitas())
    EXPECT_TRUE(criados.contains(comando)) << comando.toStdString();
}

// The recipe loads read NULL and a missing column as 0 only where this step
// adds the column to older files: their list and the step's additions agree.
TEST_F(RecipeMigration, TheLoadsKnowEveryColumnThatTheStepAdds) {
  QSet<QString> adicionadas;
  const QRegularExpression adiciona(QStringLiteral("^ALTER TABLE (\\w+) ADD +(\\w+)"),
                                    QRegularExpression::CaseInsensitiveOption);
  std::function<void(const std::vector<Sonda>&)> percorre = [&](const std::vector<Sonda>& sondas) {
    for (const Sonda& sonda : sondas) {
      for (const Ramo* ramo : {&sonda.seFalha, &sonda.seSucesso}) {
        for (const auto* comandos : {&ramo->comandos, &ramo->depois}) {
          for (const Comando& c : *comandos) {
            if (c.origem != Comando::Origem::Texto) continue;
            const QRegularExpressionMatch m = adiciona.match(QString::fromLatin1(c.texto));
            if (m.hasMatch()) adicionadas << m.captured(1).toLower() + "." + m.captured(2).toLower();
          }
        }
        percorre(ramo->sondas);
      }
    }
  };
  percorre(SondasReceitas());
  QSet<QString> conhecidas;
  for (const recipedb::ColunaMigrada& c : recipedb::ColunasMigradas()) {
    conhecidas << QString::fromLatin1(c.tabela).toLower() + "." + QString::fromLatin1(c.coluna).toLower();
    EXPECT_TRUE(recipedb::EhColunaMigrada(QByteArray(c.tabela).toUpper().toStdString(), c.coluna));
  }
  EXPECT_EQ(conhecidas, adicionadas);
  EXPECT_FALSE(recipedb::EhColunaMigrada("receitas_qm105", "setpoint"));
}

TEST_F(RecipeMigration, TheCurveTableTriggerIsTheOneThePackageWrites) {
  EXPECT_EQ(GatilhoReceita("delete_receita_qm132"),
            "create trigger delete_receita_qm132 after delete on main.receitas_qm132 begin delete from "
            "receitas_qm132_presssuc where id = old.id; delete from receitas_qm132_pressdes where id = "
            "old.id; delete "
            "from receitas_qm132_cur where id = old.id; end;");
}

// A table the step creates gets the package's columns beyond the schema at
// once: one run gives the final layout.
TEST_F(RecipeMigration, FromTheFirstTablesOneRunGivesTheEditorsSchema) {
  ASSERT_TRUE(banco::Executa(arquivo, EsquemaReceitas().mid(0, kTabelasIniciais)));
  Migra();
  EXPECT_EQ(banco::Textos(sink), QStringList{});
  EsperaIgual(banco::LeEsquema(arquivo), EsquemaDoEditor());
  const banco::Esquema final = banco::LeEsquema(arquivo);
  Migra();
  EXPECT_EQ(banco::LeEsquema(arquivo), final);
  EXPECT_EQ(banco::Textos(sink), QStringList{});
}

// Old databases made from the editor's final layout without some of its
// tables (every table of the schema, the header table and the first ones
// included, is left out of one of them): one run gives the editor's layout,
// triggers included, and a second run changes nothing.
TEST_F(RecipeMigration, ADatabaseLackingAnyTableComesToTheEditorsSchemaInOneRun) {
  const banco::Esquema editor = EsquemaDoEditor();
  QStringList tabelas{"receitas"};
  for (const recipedb::SchemaTable& t : recipedb::RecipeTables()) tabelas << QString::fromLatin1(t.name);
  constexpr int kGrupos = 4;
  for (int grupo = 0; grupo < kGrupos; ++grupo) {
    SCOPED_TRACE(grupo);
    sink.messages.clear();
    QFile::remove(arquivo);
    ASSERT_TRUE(QFile::copy(temp.file("editor.cfg"), arquivo));
    QStringList remocoes;
    for (qsizetype i = grupo; i < tabelas.size(); i += kGrupos) remocoes << "drop table " + tabelas[i];
    ASSERT_TRUE(banco::Executa(arquivo, remocoes));
    Migra();
    EXPECT_EQ(banco::Textos(sink), QStringList{});
    EsperaIgual(banco::LeEsquema(arquivo), editor);
    Migra();
    EXPECT_EQ(banco::Textos(sink), QStringList{});
    EXPECT_EQ(banco::LeEsquema(arquivo), editor);
  }
}

// A rack's sub-table missing beside its main table and its trigger: the table
// comes back and the trigger is made anew, so that it deletes the new rows too.
TEST_F(RecipeMigration, MissingRackSubTableComesWithItsTriggerMadeAnew) {
  ASSERT_TRUE(banco::Executa(arquivo, EsquemaReceitas()));
  ASSERT_TRUE(banco::Executa(
      arquivo, {"drop table receitas_qm132_cur", "drop trigger delete_receita_qm132",
                "create trigger delete_receita_qm132 after delete on main.receitas_qm132 begin delete from "
                "receitas_qm132_presssuc where id = old.id; end;"}));
  Migra();
  EXPECT_EQ(banco::Textos(sink), QStringList{});
  EXPECT_TRUE(
      banco::Coluna(arquivo, "select sql from sqlite_master where name = 'delete_receita_qm132'", "sql")
          .value(0)
          .contains("delete from receitas_qm132_cur where id = old.id"));
  EXPECT_TRUE(banco::LeEsquema(arquivo).contains("receitas_qm132_cur"));
}

TEST_F(RecipeMigration, TheEditorsDatabaseGetsOnlyTheFourExtraColumns) {
  ASSERT_TRUE(banco::Executa(arquivo, EsquemaReceitas()));
  ASSERT_TRUE(banco::Executa(arquivo, {"insert into receitas values (1, 'r', 28, 0, 1)"}));
  Migra();
  EXPECT_EQ(banco::Textos(sink), QStringList{});
  EsperaIgual(banco::LeEsquema(arquivo), EsquemaDoEditor());
  EXPECT_EQ(banco::Coluna(arquivo, "select nome from receitas", "nome"), QStringList{"r"});
}

TEST_F(RecipeMigration, OldLayoutReplacedAndItsHeadersDeleted) {
  ASSERT_TRUE(banco::Executa(arquivo, EsquemaReceitas()));
  ASSERT_TRUE(banco::Executa(
      arquivo,
      {"drop table receitas_qm101log", "create table receitas_qm101log (id smallint)",
       "insert into receitas values (1, 'a', 72, 0, 1)", "insert into receitas values (2, 'b', 63, 1, 1)",
       "insert into receitas_qm101log values (1)"}));
  Migra();
  EXPECT_EQ(banco::Textos(sink), QStringList{});
  EXPECT_EQ(banco::Coluna(arquivo, "select id from receitas", "id"), QStringList{"2"});
  EXPECT_EQ(banco::Coluna(arquivo, "select id from receitas_qm101log", "id"), QStringList{});
  EXPECT_EQ(banco::LeEsquema(arquivo).value("receitas_qm101log"),
            EsquemaDoEditor().value("receitas_qm101log"));
}

TEST_F(RecipeMigration, NewKeyLockColumnMovesTheVariantOfModel63) {
  ASSERT_TRUE(banco::Executa(arquivo, EsquemaReceitas()));
  ASSERT_TRUE(
      banco::Executa(arquivo, {"drop table receitas_qm140", "create table receitas_qm140 (id smallint)"}));
  for (const char* linha : {"1, 'a', 63, 0, 1", "2, 'b', 63, 1, 1", "3, 'c', 63, 5, 1", "4, 'd', 64, 0, 1"}) {
    ASSERT_TRUE(banco::Executa(arquivo, {QStringLiteral("insert into receitas values (%1)").arg(linha)}));
  }
  Migra();
  EXPECT_EQ(banco::Coluna(arquivo, "select tipo from receitas order by id", "tipo"),
            QStringList({"192", "193", "5", "0"}));
}

// A failing statement undoes the whole step: the database stays as it was,
// one message says that and why, and nothing more of the step runs. The next
// run probes again and meets the same obstacle.
TEST_F(RecipeMigration, AFailingStatementLeavesTheDatabaseAsItWasWithOneMessage) {
  ASSERT_TRUE(banco::Executa(arquivo, EsquemaReceitas().mid(0, kTabelasIniciais)));
  // An index by the name of a missing table makes that table's create fail.
  ASSERT_TRUE(banco::Executa(arquivo, {"create index receitas_qm113 on receitas (nome)"}));
  const banco::Esquema antes = banco::LeEsquema(arquivo);
  const QString mensagem =
      "Erro em " + arquivo + "\n" + QStringLiteral("Não foi possível executar comando Sql.") + "\n" +
      CriacaoTabelaReceita("receitas_qm113") + " (1) \nthere is already an index named receitas_qm113" +
      QStringLiteral("\nNenhuma alteração deste banco de dados foi gravada.");
  for (int vez = 0; vez < 2; ++vez) {
    sink.messages.clear();
    Migra();
    EXPECT_EQ(banco::Textos(sink), QStringList{mensagem});
    EXPECT_EQ(banco::LeEsquema(arquivo), antes);
  }
}

TEST_F(RecipeMigration, AFileThatIsNoDatabaseIsLeftAsItIs) {
  ASSERT_TRUE(banco::Executa(temp.file("x.db"), {}));
  QFile ruim(arquivo);
  ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
  ruim.write(QByteArray(4096, 'x'));
  ruim.close();
  Migra();
  QFile lido(arquivo);
  ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
  EXPECT_EQ(lido.readAll(), QByteArray(4096, 'x'));
}

}  // namespace

namespace {

struct CasoColunas {
  const char* tabela;
  const char* antiga;  // the table's columns before the run
  QStringList depois;  // its column names after one run
};

TEST_F(RecipeMigration, PartialLayoutsGetEachMissingColumnOnce) {
  const CasoColunas casos[] = {
      {"receitas_qm146",
       "id smallint, CurrentPreset smallint",
       {"id", "currentpreset", "digitalfiltermode", "lock_functionsmode", "alrmdelaytemp",
        "out2_fanmodeinrefr", "out2_fanmodetimeon", "out2_fanmodetimeoff", "out2_fandelay",
        "out2_fancompdelay", "displayindication"}},
      {"receitas_qm103super", "id smallint", {"id", "stateoutair", "tempobloqueio", "shutdownen"}},
      {"receitas_trifasico", "id smallint, DtLog_Var smallint", {"id", "dtlog_var", "nobreak"}},
      {"receitas_qm502", "id smallint, operMode smallint", {"id", "opermode", "remotemode", "digin"}},
  };
  for (const CasoColunas& caso : casos) {
    SCOPED_TRACE(caso.tabela);
    QFile::remove(arquivo);
    ASSERT_TRUE(banco::Executa(arquivo, EsquemaReceitas()));
    ASSERT_TRUE(
        banco::Executa(arquivo, {QStringLiteral("drop table %1").arg(caso.tabela),
                                 QStringLiteral("create table %1 (%2)").arg(caso.tabela, caso.antiga)}));
    Migra();
    QStringList nomes;
    for (const QString& coluna : banco::LeEsquema(arquivo).value(caso.tabela))
      nomes << coluna.section(' ', 0, 0);
    EXPECT_EQ(nomes, caso.depois);
  }
  EXPECT_EQ(banco::Textos(sink), QStringList{});
}

}  // namespace
