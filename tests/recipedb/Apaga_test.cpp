// Deleting a recipe: its row, its header, and for a rack its sub-rows.
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

class ApagaTest : public RecipeDbTest {
 protected:
  ApagaTest() : db(Abre()), raw(Caminho()) {}
  // A header and a row of zeros in `table` (and in each sub-table) under `id`.
  void Receita(int id, int modelo, const QString& versao, const QStringList& tables) {
    ASSERT_TRUE(
        raw.Exec(QStringLiteral("insert into receitas (id, nome, modelo, versao) values (%1, 'r%1', %2, %3)")
                     .arg(id)
                     .arg(modelo)
                     .arg(versao)));
    for (const QString& table : tables) {
      const int count =
          raw.Value(QStringLiteral("select count(*) as c from pragma_table_info('%1')").arg(table)).toInt();
      QStringList values(count, QStringLiteral("0"));
      values[0] = QString::number(id);
      ASSERT_TRUE(raw.Exec(QStringLiteral("insert into %1 values (%2)").arg(table, values.join(", "))));
    }
  }
  QString Ids(const QString& table) {
    db->GetIdPorNome(QStringLiteral("\x01"));
    return raw.Column(QStringLiteral("select id as c from %1 order by id").arg(table)).join(',');
  }
  std::unique_ptr<ClManipulaDadosRec> db;
  RawDb raw;
};

TEST_F(ApagaTest, RemovesTheRowAndTheHeaderOfThatRecipeOnly) {
  ASSERT_TRUE(db->Salva_qm101plus("um", 0, DadosRec_qm101plus{}));
  ASSERT_TRUE(db->Salva_qm101plus("dois", 0, DadosRec_qm101plus{}));
  Receita(7, 62, "null", {"receitas_qm139"});
  EXPECT_TRUE(db->ApagaReceita(7));
  EXPECT_TRUE(db->ApagaReceita(1));
  EXPECT_EQ(Ids("receitas"), "2");
  EXPECT_EQ(Ids("receitas_qm101plus"), "2");
  EXPECT_EQ(Ids("receitas_qm139"), "");
  EXPECT_TRUE(Mostrados().isEmpty());
}

struct CasoVersao {
  const char* versao;
  const char* apagada;
  const char* mantida;
};

TEST_F(ApagaTest, VersionChoosesTheTableOfModelsWithTwo) {
  const CasoVersao casos[] = {{"4", "receitas_qm148v4", "receitas_qm148"},
                              {"3", "receitas_qm148", "receitas_qm148v4"},
                              {"0", "receitas_qm148", "receitas_qm148v4"},
                              {"null", "receitas_qm148", "receitas_qm148v4"}};
  int id = 0;
  for (const CasoVersao& c : casos) {
    ++id;
    Receita(id, 75, c.versao, {"receitas_qm148", "receitas_qm148v4"});
    EXPECT_TRUE(db->ApagaReceita(id)) << c.versao;
    EXPECT_FALSE(Ids(c.apagada).split(',').contains(QString::number(id))) << c.versao;
    EXPECT_TRUE(Ids(c.mantida).split(',').contains(QString::number(id))) << c.versao;
  }
}

TEST_F(ApagaTest, RackRecipeLosesItsSubRowsThroughTheTrigger) {
  const QStringList tables = {"receitas_qm127", "receitas_qm127_presssuc", "receitas_qm127_pressdes",
                              "receitas_qm127_cur"};
  Receita(3, 45, "null", tables);
  Receita(4, 45, "null", tables);
  EXPECT_TRUE(db->ApagaReceita(3));
  for (const QString& table : tables) EXPECT_EQ(Ids(table), "4") << table.toStdString();
  EXPECT_EQ(Ids("receitas"), "4");
}

// A rack and the delete trigger its file holds: the schema's own, none, or an
// older one that deletes the first sub-table only.
enum class Gatilho { Proprio, Nenhum, Antigo };
struct CasoRack {
  int modelo;
  const char* principal;
  QStringList subTabelas;
  Gatilho gatilho;
};

class ApagaRackTest : public ApagaTest, public ::testing::WithParamInterface<CasoRack> {};

// Whatever trigger the file holds, the deleted recipe leaves no sub-row
// behind, and the other recipe keeps all of its own.
TEST_P(ApagaRackTest, DeletesEverySubRowWhateverTriggerTheFileHolds) {
  const CasoRack& c = GetParam();
  const QString principal = QString::fromLatin1(c.principal);
  const QString gatilho = QStringLiteral("delete_receita_") + principal.mid(QStringLiteral("receitas_").size());
  if (c.gatilho != Gatilho::Proprio) {
    ASSERT_TRUE(raw.Exec(QStringLiteral("drop trigger ") + gatilho));
  }
  if (c.gatilho == Gatilho::Antigo) {
    ASSERT_TRUE(raw.Exec(QStringLiteral("create trigger %1 after delete on main.%2 begin "
                                        "delete from %3 where id = old.id; end")
                             .arg(gatilho, principal, c.subTabelas[0])));
  }
  const QStringList tabelas = QStringList{principal} + c.subTabelas;
  Receita(3, c.modelo, "null", tabelas + c.subTabelas);  // two rows in each sub-table
  Receita(4, c.modelo, "null", tabelas);
  EXPECT_TRUE(db->ApagaReceita(3)) << db->GetErro().toStdString();
  for (const QString& table : tabelas) {
    EXPECT_EQ(Ids(table), "4") << table.toStdString();
  }
  EXPECT_EQ(Ids("receitas"), "4");
  EXPECT_TRUE(Mostrados().isEmpty());
}

const QStringList kSub127 = {"receitas_qm127_presssuc", "receitas_qm127_pressdes", "receitas_qm127_cur"};
const QStringList kSub132 = {"receitas_qm132_presssuc", "receitas_qm132_pressdes", "receitas_qm132_cur"};
const QStringList kSub138 = {"receitas_qm138_presssuc", "receitas_qm138_pressdes", "receitas_qm138_cur",
                             "receitas_qm138_termostat"};

INSTANTIATE_TEST_SUITE_P(Gatilhos, ApagaRackTest,
                         ::testing::Values(CasoRack{45, "receitas_qm127", kSub127, Gatilho::Proprio},
                                           CasoRack{45, "receitas_qm127", kSub127, Gatilho::Nenhum},
                                           CasoRack{45, "receitas_qm127", kSub127, Gatilho::Antigo},
                                           CasoRack{51, "receitas_qm132", kSub132, Gatilho::Proprio},
                                           CasoRack{51, "receitas_qm132", kSub132, Gatilho::Nenhum},
                                           CasoRack{51, "receitas_qm132", kSub132, Gatilho::Antigo},
                                           CasoRack{61, "receitas_qm138", kSub138, Gatilho::Proprio},
                                           CasoRack{61, "receitas_qm138", kSub138, Gatilho::Nenhum},
                                           CasoRack{61, "receitas_qm138", kSub138, Gatilho::Antigo}));

// A trigger that the schema does not make runs at a rack's delete as every
// trigger of the file does, on the main row's table or a sub-table's, also
// after a delete that met the schema's own triggers alone.
TEST_F(ApagaTest, ATriggerTheSchemaDoesNotMakeRunsAtTheDelete) {
  const QStringList tables = {"receitas_qm127", "receitas_qm127_presssuc", "receitas_qm127_pressdes",
                              "receitas_qm127_cur"};
  for (int id : {3, 4, 5}) Receita(id, 45, "null", tables);
  EXPECT_TRUE(db->ApagaReceita(5)) << db->GetErro().toStdString();
  ASSERT_TRUE(raw.Exec("create table apagadas (id integer, tabela text)"));
  for (const QString& tabela : {tables[0], tables[3]}) {
    ASSERT_TRUE(raw.Exec(QStringLiteral("create trigger anota_%1 after delete on %1 begin "
                                        "insert into apagadas values (old.id, '%1'); end")
                             .arg(tabela)));
  }
  EXPECT_TRUE(db->ApagaReceita(3)) << db->GetErro().toStdString();
  EXPECT_EQ(raw.Column("select tabela || '/' || id as c from apagadas order by 1"),
            QStringList({"receitas_qm127/3", "receitas_qm127_cur/3"}));
  for (const QString& table : tables) EXPECT_EQ(Ids(table), "4") << table.toStdString();
  EXPECT_EQ(Ids("receitas"), "4");
}

TEST_F(ApagaTest, UnknownIdentifierChangesNothingAndShowsNothing) {
  EXPECT_FALSE(db->ApagaReceita(42));
  EXPECT_EQ(db->GetErro(), "Preset ID '42' not found");
  EXPECT_TRUE(Mostrados().isEmpty());
}

// A header whose model code has no table (written by another program, or by
// an older save that took its model from an empty record) can still go.
TEST_F(ApagaTest, ModelWithoutTableDeletesTheHeaderByItself) {
  for (int modelo : {22, 0, -3, 200}) {
    Receita(5, modelo, "null", {});
    EXPECT_TRUE(db->ApagaReceita(5)) << modelo;
    EXPECT_EQ(Ids("receitas"), "") << modelo;
  }
  EXPECT_TRUE(Mostrados().isEmpty());
}

// A header that names no table (a model code no table holds, or one that is
// no integer) goes with whatever row its identifier keeps in any table, so
// that the next recipe given that identifier does not find a second row.
TEST_F(ApagaTest, AHeaderThatNamesNoTableTakesItsRowsFromEveryTable) {
  const char* modelos[] = {"'abc'", "''", "2.5", "999", "22"};
  for (const char* modelo : modelos) {
    SCOPED_TRACE(modelo);
    Receita(5, 20, "null", {"receitas_qm105", "receitas_qm101plus"});
    Receita(6, 20, "null", {"receitas_qm105"});
    ASSERT_TRUE(raw.Exec(QStringLiteral("update receitas set modelo = %1 where id = 5").arg(modelo)));
    EXPECT_TRUE(db->ApagaReceita(5)) << db->GetErro().toStdString();
    EXPECT_EQ(Ids("receitas"), "6");
    EXPECT_EQ(Ids("receitas_qm105"), "6");
    EXPECT_EQ(Ids("receitas_qm101plus"), "");
    ASSERT_TRUE(db->ApagaReceita(6));
  }
  EXPECT_TRUE(Mostrados().isEmpty());
}

// A failing header delete brings the recipe's row back.
TEST_F(ApagaTest, FailureRollsBackTheRowAlreadyDeleted) {
  ASSERT_TRUE(db->Salva_qm101plus("presa", 0, DadosRec_qm101plus{}));
  ASSERT_TRUE(
      raw.Exec("create trigger trava before delete on receitas begin select raise(abort, 'trava'); end"));
  EXPECT_FALSE(db->ApagaReceita(1));
  EXPECT_TRUE(global->PendingDetail().contains("trava"));
  EXPECT_EQ(Ids("receitas_qm101plus"), "1");
  EXPECT_EQ(Ids("receitas"), "1");
  ASSERT_TRUE(raw.Exec("drop trigger trava"));
  EXPECT_TRUE(db->ApagaReceita(1));
  EXPECT_EQ(Ids("receitas"), "");
}

}  // namespace
}  // namespace recipedb::test
