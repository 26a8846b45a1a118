// Several saves and deletes of one database committed together or not at all.
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

class EmUmaTransacaoTest : public RecipeDbTest {
 protected:
  EmUmaTransacaoTest() : db(Abre()) {
    DadosRec_qm101plus rec;
    rec.setpoint = 5;
    EXPECT_TRUE(db->Salva_qm101plus("velha", 0, rec));
  }
  QString Nomes() {
    RawDb raw(Caminho());
    return raw.Column(QStringLiteral("select nome as c from receitas order by id")).join(',');
  }
  std::unique_ptr<ClManipulaDadosRec> db;
};

TEST_F(EmUmaTransacaoTest, DeleteAndSaveCommitTogether) {
  EXPECT_TRUE(db->EmUmaTransacao(
      [&] { return db->ApagaReceita(1) && db->Salva_qm101plus("velha", 0, DadosRec_qm101plus{}); }));
  EXPECT_EQ(Nomes(), "velha");
  EXPECT_EQ(db->GetIdPorNome("velha"), 1);
}

// The save is refused after the delete: the delete is undone with it.
TEST_F(EmUmaTransacaoTest, RefusedSaveUndoesTheDeleteBeforeIt) {
  ASSERT_TRUE(db->Salva_qm101plus("outra", 0, DadosRec_qm101plus{}));
  EXPECT_FALSE(db->EmUmaTransacao(
      [&] { return db->ApagaReceita(1) && db->Salva_qm101plus("outra", 0, DadosRec_qm101plus{}); }));
  EXPECT_EQ(Nomes(), "velha,outra");
  DadosRec_qm101plus lido;
  ASSERT_TRUE(db->Carrega_qm101plus(1, lido));
  EXPECT_EQ(lido.setpoint, 5);
}

TEST_F(EmUmaTransacaoTest, FailingStatementUndoesEverything) {
  {
    RawDb raw(Caminho());
    ASSERT_TRUE(
        raw.Exec("create trigger cheio before insert on receitas_qm101plus "
                 "begin select raise(abort, 'disk full'); end"));
  }
  EXPECT_FALSE(db->EmUmaTransacao(
      [&] { return db->ApagaReceita(1) && db->Salva_qm101plus("nova", 0, DadosRec_qm101plus{}); }));
  EXPECT_EQ(Nomes(), "velha");
  EXPECT_EQ(Mostrados().size(), 1);
  // Later saves have their own transactions again.
  RawDb(Caminho()).Exec("drop trigger cheio");
  EXPECT_TRUE(db->Salva_qm101plus("depois", 0, DadosRec_qm101plus{}));
  EXPECT_EQ(Nomes(), "velha,depois");
}

TEST_F(EmUmaTransacaoTest, FalseAnswerUndoesWhatWasDone) {
  EXPECT_FALSE(db->EmUmaTransacao([&] {
    EXPECT_TRUE(db->Salva_qm101plus("nova", 0, DadosRec_qm101plus{}));
    return false;
  }));
  EXPECT_EQ(Nomes(), "velha");
}

TEST_F(EmUmaTransacaoTest, InnerCallJoinsTheOuterOne) {
  EXPECT_FALSE(db->EmUmaTransacao([&] {
    EXPECT_TRUE(db->EmUmaTransacao([&] { return db->Salva_qm101plus("a", 0, DadosRec_qm101plus{}); }));
    return false;
  }));
  EXPECT_EQ(Nomes(), "velha");
  EXPECT_TRUE(db->EmUmaTransacao([&] {
    return db->EmUmaTransacao([&] { return db->Salva_qm101plus("a", 0, DadosRec_qm101plus{}); }) &&
           db->Salva_qm101plus("b", 0, DadosRec_qm101plus{});
  }));
  EXPECT_EQ(Nomes(), "velha,a,b");
}

TEST_F(EmUmaTransacaoTest, ClosedDatabaseRunsNothing) {
  ClManipulaDadosRec fechado(Pasta(), "nunca.cfg");
  bool rodou = false;
  EXPECT_FALSE(fechado.EmUmaTransacao([&] { return rodou = true; }));
  EXPECT_FALSE(rodou);
}

}  // namespace
}  // namespace recipedb::test
