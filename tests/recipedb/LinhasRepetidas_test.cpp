// A second row for one recipe refuses it however the loads come: one by one, in
// a listing, after changes from another connection or this one, in a main
// table or a rack's sub-table.
#include <QFile>
#include <map>
#include <random>

#include "recipedb/RackReceitas.h"
#include "tests/recipedb/RecipeDbFixture.h"
#include "tests/support/ComandosDoMotor.h"

namespace recipedb::test {
namespace {

constexpr int kReceitas = 16;

DadosRec_qm101plus Valores(int id) {
  DadosRec_qm101plus rec;
  rec.setpoint = static_cast<std::int16_t>(id * 3);
  rec.offset = static_cast<std::int16_t>(-id);
  return rec;
}

QString Recusa(int id, const char* tabela) {
  return QStringLiteral("A receita \"r%1\" não pode ser lida: a tabela %2 tem mais de uma linha para ela.")
      .arg(id)
      .arg(QString::fromLatin1(tabela));
}

class LinhasRepetidasTest : public RecipeDbTest {
 protected:
  LinhasRepetidasTest() : db(Abre()), outra(Caminho()) {}
  void Solta() { db->GetIdPorNome(QStringLiteral("\x01")); }

  // Loads recipe `id` and checks the answer against the rows the file holds:
  // refused with its message when there are two or more, the values otherwise.
  void ConfereCarga(int id, int linhas) {
    SCOPED_TRACE(testing::Message() << "id " << id << ", " << linhas << " rows");
    DadosRec_qm101plus lido;
    const bool carregou = db->Carrega_qm101plus(id, lido);
    if (linhas > 1) {
      EXPECT_FALSE(carregou);
      EXPECT_EQ(db->GetErro(), Recusa(id, "receitas_qm101plus"));
      return;
    }
    ASSERT_TRUE(carregou) << db->GetErro().toStdString();
    EXPECT_EQ(lido.setpoint, Valores(id).setpoint);
    EXPECT_EQ(lido.offset, Valores(id).offset);
  }

  std::unique_ptr<ClManipulaDadosRec> db;
  RawDb outra;
};

// Rounds of random changes from another connection, each followed by a listing
// that loads every recipe and by single loads: every answer follows the rows
// that the file holds at that moment.
TEST_F(LinhasRepetidasTest, EveryLoadFollowsTheRowsTheFileHoldsNow) {
  for (int id = 1; id <= kReceitas; ++id) {
    ASSERT_TRUE(db->Salva_qm101plus(QStringLiteral("r%1").arg(id), 0, Valores(id)));
  }
  std::map<int, int> linhas;
  for (int id = 1; id <= kReceitas; ++id) linhas[id] = 1;
  std::mt19937 aleatorio(33);
  std::uniform_int_distribution<int> receita(1, kReceitas);
  for (int rodada = 0; rodada < 12; ++rodada) {
    SCOPED_TRACE(rodada);
    Solta();
    for (int mudanca = 0; mudanca < 3; ++mudanca) {
      const int id = receita(aleatorio);
      if (linhas[id] > 1 && aleatorio() % 2 == 0) {
        ASSERT_TRUE(outra.Exec(
            QStringLiteral("delete from receitas_qm101plus where rowid = (select max(rowid) from "
                           "receitas_qm101plus where id = %1)")
                .arg(id)));
        --linhas[id];
      } else {
        ASSERT_TRUE(outra.Exec(
            QStringLiteral("insert into receitas_qm101plus select * from receitas_qm101plus where id = %1 "
                           "limit 1")
                .arg(id)));
        ++linhas[id];
      }
    }
    if (rodada % 4 == 3) {
      // A change of this connection: a new recipe of its own.
      const int id = static_cast<int>(linhas.size()) + 1;
      ASSERT_TRUE(db->Salva_qm101plus(QStringLiteral("r%1").arg(id), 0, Valores(id)));
      linhas[id] = 1;
    }
    ASSERT_TRUE(db->AbreListaReceitas());
    Receita r;
    int listadas = 0;
    while (db->ProximaReceita(r)) {
      ConfereCarga(r.id, linhas[r.id]);
      ++listadas;
    }
    EXPECT_EQ(listadas, static_cast<int>(linhas.size()));
    for (int vez = 0; vez < 3; ++vez) {
      const int id = receita(aleatorio);
      ConfereCarga(id, linhas[id]);
    }
  }
}

// A repeated sub-row refuses a rack recipe at every load, the first one (which
// steps on) and those after it (which look the key up).
TEST_F(LinhasRepetidasTest, ARepeatedSubRowRefusesTheRackAtEveryLoad) {
  DadosRec_qm138 rec{};
  rec.modelo = 61;
  ASSERT_TRUE(db->Salva_qm138("r1", 0, rec));
  Solta();
  ASSERT_TRUE(outra.Exec(
      "insert into receitas_qm138_presssuc select * from receitas_qm138_presssuc where numPress = 1"));
  for (int vez = 0; vez < 3; ++vez) {
    SCOPED_TRACE(vez);
    DadosRec_qm138 lido{};
    EXPECT_FALSE(db->Carrega_qm138(1, lido));
    EXPECT_EQ(db->GetErro(), Recusa(1, "receitas_qm138_presssuc"));
  }
  Solta();
  ASSERT_TRUE(outra.Exec("delete from receitas_qm138_presssuc where rowid = (select max(rowid) from "
                         "receitas_qm138_presssuc)"));
  for (int vez = 0; vez < 3; ++vez) {
    SCOPED_TRACE(vez);
    DadosRec_qm138 lido{};
    EXPECT_TRUE(db->Carrega_qm138(1, lido)) << db->GetErro().toStdString();
  }
}

// This object's own writes keep the repeated keys it read: a save over, a
// new recipe and a delete are no reason to read them again. A second row it
// inserts for a recipe, and the rows that an undoing brings back, are found
// all the same.
TEST_F(LinhasRepetidasTest, ThisObjectsWritesKeepTheKeysItReadWithoutReadingThemAgain) {
  int leituras = 0;
  const ComandosDoMotor comandos([&leituras](const QByteArray&, const QByteArray& comando) {
    if (comando.contains("having count(*) > 1")) ++leituras;
  });
  const auto meu = Abre();
  for (int id = 1; id <= 4; ++id) {
    ASSERT_TRUE(meu->Salva_qm101plus(QStringLiteral("r%1").arg(id), 0, Valores(id)));
  }
  ASSERT_TRUE(outra.Exec("insert into receitas_qm101plus select * from receitas_qm101plus where id = 2"));
  const auto carrega = [&meu](int id) {
    DadosRec_qm101plus lido;
    return meu->Carrega_qm101plus(id, lido);
  };
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_TRUE(carrega(1));
    EXPECT_FALSE(carrega(2));
  }
  ASSERT_GT(leituras, 0) << "the second load at a version reads the repeated keys";

  leituras = 0;
  ASSERT_TRUE(meu->Salva_qm101plus({}, 3, Valores(3)));
  ASSERT_TRUE(meu->Salva_qm101plus(QStringLiteral("r5"), 0, Valores(5)));
  ASSERT_TRUE(meu->ApagaReceita(4));
  for (int id : {1, 3, 5}) EXPECT_TRUE(carrega(id)) << id;
  EXPECT_FALSE(carrega(2));
  EXPECT_FALSE(carrega(4));
  EXPECT_EQ(leituras, 0);

  // Read inside a transaction, after another connection's commit, the keys
  // would count the rows that its undoing takes away.
  ASSERT_TRUE(outra.Exec("update receitas set versao = 0 where id = 1"));
  EXPECT_FALSE(meu->EmUmaTransacao([&] {
    EXPECT_TRUE(meu->Salva_qm101plus({}, 2, Valores(2)));
    for (int vez = 0; vez < 2; ++vez) EXPECT_TRUE(carrega(2)) << "one row inside";
    return false;
  }));
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_FALSE(carrega(2)) << "the undoing brought the second row back";
    EXPECT_EQ(meu->GetErro(), Recusa(2, "receitas_qm101plus"));
  }
  DadosRec_qm107plus pressao{};
  pressao.modelo = 14;
  ASSERT_TRUE(meu->Salva_qm107plus(QStringLiteral("r6"), 0, pressao)) << meu->GetErro().toStdString();
  const int id = meu->GetIdPorNome(QStringLiteral("r6"));
  for (int vez = 0; vez < 2; ++vez) EXPECT_TRUE(meu->Carrega_qm107plus(id, pressao));
  ASSERT_TRUE(meu->InsertRow(recipedb::kTabela_qm107plus, id, &pressao));
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_FALSE(meu->Carrega_qm107plus(id, pressao)) << "a second row of its own";
    EXPECT_EQ(meu->GetErro(), Recusa(id, "receitas_qm107plus"));
  }
}

}  // namespace
}  // namespace recipedb::test
