// The marks of a file's contents, for a reader that keeps what it read of
// each recipe: the recipes this object writes are told since a mark, each
// once, undone or not, and whether a header was inserted, also the rows
// that a trigger of the file writes; another connection's commit, or the
// file opened again, leaves no recipe to trust; no mark holds inside a
// transaction, nor on an engine that cannot tell the rows it changes.
#include <vector>

#include "recipedb/Tabelas2a61Registros.h"
#include "tests/recipedb/RecipeDbFixture.h"

namespace recipedb::test {
namespace {

using Ids = std::vector<std::int32_t>;

class MarcasTest : public RecipeDbTest {
 protected:
  void SetUp() override {
    db = Abre();
    for (const char* nome : {"um", "dois", "tres"}) ASSERT_TRUE(db->Salva_qm101plus(nome, 0, Rec()));
    marca = db->MarcaDoConteudo();
    ASSERT_TRUE(marca);
  }
  static DadosRec_qm101plus Rec() {
    DadosRec_qm101plus rec{};
    rec.modelo = 2;
    return rec;
  }
  // What `objeto` wrote since `antes`, by a mark taken now.
  static std::optional<ClManipulaDadosRec::Escritas> Desde(ClManipulaDadosRec& objeto,
                                                          const ClManipulaDadosRec::Marca& antes) {
    const auto agora = objeto.MarcaDoConteudo();
    if (!agora) return std::nullopt;
    return objeto.EscritasEntre(antes, *agora);
  }
  // The recipes written since the mark, and whether a header was inserted.
  void Escritas(const Ids& receitas, bool cabecalhos) {
    const auto escritas = Desde(*db, *marca);
    ASSERT_TRUE(escritas);
    EXPECT_EQ(escritas->receitas, receitas);
    EXPECT_EQ(escritas->cabecalhos, cabecalhos);
  }
  std::unique_ptr<ClManipulaDadosRec> db;
  std::optional<ClManipulaDadosRec::Marca> marca;
};

TEST_F(MarcasTest, TheRecipesThisObjectWritesAreToldEachOnce) {
  Escritas({}, false);
  ASSERT_TRUE(db->Salva_qm101plus({}, 2, Rec()));
  ASSERT_TRUE(db->ApagaReceita(1));
  Escritas({1, 2}, false);
  ASSERT_TRUE(db->Salva_qm101plus("quatro", 0, Rec()));
  ASSERT_TRUE(db->Salva_qm101plus({}, 2, Rec()));
  Escritas({1, 2, 4}, true);
  const DadosRec_qm102 linha{};
  ASSERT_TRUE(db->InsertRow(recipedb::kTabela_qm102, 3, &linha));  // a row alone, no delete before it
  Escritas({1, 2, 3, 4}, true);
  marca = db->MarcaDoConteudo();
  ASSERT_TRUE(marca);
  DadosRec_qm101plus lido{};
  ASSERT_TRUE(db->Carrega_qm101plus(3, lido));
  ASSERT_TRUE(db->AbreListaReceitas());
  Receita receita;
  while (db->ProximaReceita(receita)) {
  }
  Escritas({}, false);  // reads write nothing
}

// A later mark bounds what is told: nothing written after it, and nothing
// for marks given the wrong way round.
TEST_F(MarcasTest, TheWritesBetweenTwoMarksAreTheOnesAfterTheFirstAndBeforeTheSecond) {
  ASSERT_TRUE(db->Salva_qm101plus({}, 2, Rec()));
  const auto depois = db->MarcaDoConteudo();
  ASSERT_TRUE(depois);
  ASSERT_TRUE(db->Salva_qm101plus("quatro", 0, Rec()));
  const auto entre = db->EscritasEntre(*marca, *depois);
  ASSERT_TRUE(entre);
  EXPECT_EQ(entre->receitas, Ids{2});
  EXPECT_FALSE(entre->cabecalhos);
  EXPECT_FALSE(db->EscritasEntre(*depois, *marca));
}

// No write path notes its recipe: the connection tells each row, those of
// another recipe that a trigger of the file writes at a save too, and each
// row of a whole table's delete, which the engine otherwise clears unseen.
TEST_F(MarcasTest, TheRowsThatATriggerOfTheFileWritesAreToldByTheirRecipes) {
  const struct {
    const char* escrita;
    Ids receitas;
  } casos[] = {
      {"update receitas_qm101plus set setpoint = 7 where id = 1", {1, 2}},
      {"delete from receitas_qm101plus", {1, 2, 3}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.escrita);
    {
      RawDb outra(Caminho());
      ASSERT_TRUE(outra.Exec("drop trigger if exists escreve"));
      ASSERT_TRUE(outra.Exec(QStringLiteral("create trigger escreve after insert on receitas_qm101plus "
                                            "when new.id = 2 begin %1; end")
                                 .arg(QString::fromLatin1(caso.escrita))));
    }
    marca = db->MarcaDoConteudo();
    ASSERT_TRUE(marca);
    ASSERT_TRUE(db->Salva_qm101plus({}, 2, Rec()));
    Escritas(caso.receitas, false);
  }
}

TEST_F(MarcasTest, WritesUndoneAreToldAsWell) {
  EXPECT_FALSE(db->EmUmaTransacao([&] { return db->Salva_qm101plus("quatro", 0, Rec()) && false; }));
  Escritas({4}, true);
}

TEST_F(MarcasTest, AnotherConnectionsCommitLeavesNoRecipeToTrust) {
  RawDb outra(Caminho());
  ASSERT_TRUE(outra.Exec("begin"));
  ASSERT_TRUE(outra.Exec("update receitas set versao = 3 where id = 3"));
  ASSERT_TRUE(outra.Exec("rollback"));
  EXPECT_EQ(outra.Value("select count(*) as c from receitas"), "3");
  Escritas({}, false);  // nothing committed
  ASSERT_TRUE(outra.Exec("update receitas set versao = 3 where id = 3"));
  EXPECT_FALSE(Desde(*db, *marca));
  marca = db->MarcaDoConteudo();
  ASSERT_TRUE(marca);
  Escritas({}, false);
}

// Also for an object that wrote nothing before.
TEST_F(MarcasTest, TheFileOpenedAgainLeavesNoRecipeToTrust) {
  const auto semEscritas = Abre();
  for (ClManipulaDadosRec* objeto : {db.get(), semEscritas.get()}) {
    const auto antes = objeto->MarcaDoConteudo();
    ASSERT_TRUE(antes);
    ASSERT_TRUE(objeto->AbreBanco());
    EXPECT_FALSE(Desde(*objeto, *antes));
  }
}

TEST_F(MarcasTest, NoMarkHoldsInsideATransactionNorOnAClosedFile) {
  EXPECT_TRUE(db->EmUmaTransacao([&] {
    EXPECT_FALSE(db->MarcaDoConteudo());
    return true;
  }));
  EXPECT_TRUE(db->MarcaDoConteudo());
  ClManipulaDadosRec fechado(Pasta(), QStringLiteral("nenhum.cfg"));
  EXPECT_FALSE(fechado.MarcaDoConteudo());
}

// Its rows could be written unseen: every recipe may have changed.
TEST_F(MarcasTest, NoMarkHoldsOnAnEngineThatCannotTellTheRowsItChanges) {
  ClManipulaDadosRec semAviso(Pasta(), QStringLiteral("receitas.cfg"),
                              QStringLiteral("libnexilo_engine_without_preupdate.so"));
  ASSERT_TRUE(semAviso.AbreBanco()) << semAviso.GetErro().toStdString();
  EXPECT_FALSE(semAviso.MarcaDoConteudo());
}

}  // namespace
}  // namespace recipedb::test
