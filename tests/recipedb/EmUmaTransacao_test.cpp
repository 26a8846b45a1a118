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
  // A trigger on the recipe table before each insert; `corpo` follows the event.
  void Gatilho(const char* corpo) {
    RawDb raw(Caminho());
    ASSERT_TRUE(raw.Exec(QStringLiteral("create trigger cheio before insert on receitas_qm101plus ") +
                         QLatin1String(corpo)));
  }
  // A record the trigger's condition refuses.
  static DadosRec_qm101plus Recusada() {
    DadosRec_qm101plus rec;
    rec.setpoint = 7;
    return rec;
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
  Gatilho("begin select raise(abort, 'disk full'); end");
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

// Steps of one transaction: a step whose save is refused, or whose row is
// refused after its header went in, or that answers false, is undone alone;
// the others are committed together.
TEST_F(EmUmaTransacaoTest, AFailedStepIsUndoneAloneAndTheOthersCommit) {
  Gatilho("when new.setpoint = 7 begin select raise(abort, 'disk full'); end");
  const DadosRec_qm101plus recusada = Recusada();
  bool abertaNoFim = false;
  EXPECT_TRUE(db->EmUmaTransacao([&] {
    EXPECT_TRUE(db->EmUmPasso([&] { return db->Salva_qm101plus("a", 0, DadosRec_qm101plus{}); }));
    EXPECT_FALSE(db->EmUmPasso([&] { return db->Salva_qm101plus("velha", 0, DadosRec_qm101plus{}); }));
    EXPECT_FALSE(db->EmUmPasso([&] { return db->ApagaReceita(1) && db->Salva_qm101plus("b", 0, recusada); }));
    EXPECT_FALSE(db->EmUmPasso([&] { return db->Salva_qm101plus("c", 0, DadosRec_qm101plus{}) && false; }));
    EXPECT_TRUE(db->EmUmPasso([&] { return db->Salva_qm101plus("d", 0, DadosRec_qm101plus{}); }));
    abertaNoFim = db->TransacaoAberta();
    return true;
  }));
  EXPECT_TRUE(abertaNoFim);
  EXPECT_FALSE(db->TransacaoAberta());
  EXPECT_EQ(Nomes(), "velha,a,d");
  RawDb raw(Caminho());
  EXPECT_EQ(raw.Column(QStringLiteral("select id as c from receitas_qm101plus order by id")).join(','), "1,2,3");
}

// A step whose transaction the engine undoes takes the transaction with it:
// nothing is committed, and the transaction is seen to be gone.
TEST_F(EmUmaTransacaoTest, AStepTheEngineUndoesEndsTheTransaction) {
  Gatilho("when new.setpoint = 7 begin select raise(rollback, 'disk full'); end");
  const DadosRec_qm101plus recusada = Recusada();
  bool aberta = true;
  EXPECT_FALSE(db->EmUmaTransacao([&] {
    EXPECT_TRUE(db->EmUmPasso([&] { return db->Salva_qm101plus("a", 0, DadosRec_qm101plus{}); }));
    EXPECT_FALSE(db->EmUmPasso([&] { return db->Salva_qm101plus("b", 0, recusada); }));
    aberta = db->TransacaoAberta();
    return true;
  }));
  EXPECT_FALSE(aberta);
  EXPECT_EQ(Nomes(), "velha");
}

TEST_F(EmUmaTransacaoTest, AStepOutsideATransactionIsOne) {
  EXPECT_FALSE(db->EmUmPasso([&] {
    EXPECT_TRUE(db->Salva_qm101plus("a", 0, DadosRec_qm101plus{}));
    return false;
  }));
  EXPECT_TRUE(db->EmUmPasso([&] { return db->Salva_qm101plus("b", 0, DadosRec_qm101plus{}); }));
  EXPECT_EQ(Nomes(), "velha,b");
}

TEST_F(EmUmaTransacaoTest, ClosedDatabaseRunsNothing) {
  ClManipulaDadosRec fechado(Pasta(), "nunca.cfg");
  bool rodou = false;
  EXPECT_FALSE(fechado.EmUmaTransacao([&] { return rodou = true; }));
  EXPECT_FALSE(rodou);
}

}  // namespace
}  // namespace recipedb::test
