// The copy of one recipe between two recipe database objects by model code and
// stored version.
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"
#include "recipedb/EsquemaReceitas.h"
#include "tests/windows/ExchangeFixture.h"
#include "windows/exchange/CopiaReceita.h"

namespace exchange::test {
namespace {

// Copies one recipe between two database files in two steps, a load into a memory image and a save
// from that image, then checks what reached the destination. The source header is read first,
// because its code and stored version choose the table for both steps. Results are read back
// through the typed load members, the header list or raw SQL on the file. The image lasts for one
// whole test, so it still holds the previous recipe when a second copy starts.
class CopiaReceitaTest : public ExchangeTest {
 protected:
  std::unique_ptr<ClManipulaDadosRec> origem = Arquivo("origem.rec");
  std::unique_ptr<ClManipulaDadosRec> destino = Arquivo("destino.rec");
  std::unique_ptr<ImagemReceita> imagem = std::make_unique<ImagemReceita>();

  Receita Cabecalho(ClManipulaDadosRec& db, const QString& nome) {
    Receita r;
    EXPECT_TRUE(db.GetReceitaPorId(db.GetIdPorNome(nome), r)) << nome.toStdString();
    return r;
  }

  // The && keeps the save from running after a failed load, when imagem may still hold values of
  // an earlier recipe. Both steps get the same header, so they settle on the same table.
  bool Copia(const Receita& r, const QString& nome) {
    return CarregaPorModelo(*origem, r, *imagem) && SalvaPorModelo(*destino, r, nome, *imagem);
  }
};

TEST_F(CopiaReceitaTest, SharedTableKeepsTheCodeOfTheRecipe) {
  auto a = std::make_unique<ImagemReceita>();
  // The code set in the block is what ends up in the header: the expected entry reads identifier,
  // name, code, here 1:vinte:20.
  a->qm105.modelo = 20;
  a->qm105.setpoint = 77;
  ASSERT_TRUE(origem->Salva_qm105("vinte", 0, a->qm105));
  ASSERT_TRUE(Copia(Cabecalho(*origem, "vinte"), "vinte"));
  EXPECT_EQ(Cabecalhos(Caminho("destino.rec")), QStringList{"1:vinte:20"});
  DadosRec_qm105 lido;
  ASSERT_TRUE(destino->Carrega_qm105(1, lido));
  EXPECT_EQ(lido.setpoint, 77);
}

// An insert of a row whose first column after the identifier holds `valor`
// and every other 0, as the schema's columns are not null.
QString Insercao(const char* tabela, int id, int valor) {
  QStringList colunas{"id"};
  QStringList valores{QString::number(id)};
  // The lookup result is used unchecked, so tabela must be a table the schema knows. Its columns
  // leave out the identifier, which is why id is added by hand above.
  for (const recipedb::SchemaColumn& c : recipedb::FindRecipeTable(tabela)->columns) {
    colunas << QString::fromLatin1(c.name);
    // valores starts with the identifier, so its size is 1 only for the first column. With id 4
    // and valor 12 the row becomes 4, 12, 0, 0 and so on.
    valores << QString::number(valores.size() == 1 ? valor : 0);
  }
  return QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, colunas.join(','), valores.join(','));
}

QString PrimeiraColuna(const char* tabela) {
  return QString::fromLatin1(recipedb::FindRecipeTable(tabela)->columns[0].name);
}

struct CasoVersao {
  // A value of -1 means no version: the row is then stored with null in both versao and tipo.
  int versao;          // the stored header version of a recipe of code 75
  const char* tabela;  // the table the copy must read and write
  const char* outra;   // the other generation's table
};

void PrintTo(const CasoVersao& c, std::ostream* os) {
  *os << "version " << c.versao;
}

class CopiaVersaoTest : public CopiaReceitaTest, public ::testing::WithParamInterface<CasoVersao> {};

// The table is chosen by the source header's version.
TEST_P(CopiaVersaoTest, SplitCodeIsCopiedThroughTheTableOfItsStoredVersion) {
  const CasoVersao c = GetParam();
  RawDb raw(Caminho("origem.rec"));
  // The version is also the type's high nibble, as every save keeps it.
  const QString versao = c.versao < 0 ? QStringLiteral("null") : QString::number(c.versao);
  // Version 3 gives 48 and version 4 gives 64, with the low nibble left at 0.
  const QString tipo = c.versao < 0 ? QStringLiteral("null") : QString::number(c.versao << 4);
  ASSERT_TRUE(raw.Exec(
      QStringLiteral("insert into receitas (id, nome, modelo, tipo, versao) values (4, 'r', 75, %1, %2)")
          .arg(tipo, versao)));
  ASSERT_TRUE(raw.Exec(Insercao(c.tabela, 4, 12)));
  ASSERT_TRUE(Copia(Cabecalho(*origem, "r"), "r"));
  RawDb alvo(Caminho("destino.rec"));
  // The source row has identifier 4, but the empty destination hands out 1, so the identifier is
  // not carried over by the copy.
  EXPECT_EQ(
      alvo.Value(
          QStringLiteral("select %1 as c from %2 where id = 1").arg(PrimeiraColuna(c.tabela), c.tabela)),
      "12");
  EXPECT_EQ(alvo.Value(QStringLiteral("select count(*) as c from %1").arg(c.outra)), "0");
  // A stored null or 0 both read as -1 here, matching the case without a version, while 3 and 4
  // come back unchanged.
  EXPECT_EQ(alvo.Value(QStringLiteral("select ifnull(nullif(versao, 0), -1) as c from receitas")),
            QString::number(c.versao));
}

// Versions 3 and 4 lie on either side of the split; a header without a version goes with the older
// table.
INSTANTIATE_TEST_SUITE_P(Versoes, CopiaVersaoTest,
                         ::testing::Values(CasoVersao{3, "receitas_qm148", "receitas_qm148v4"},
                                           CasoVersao{4, "receitas_qm148v4", "receitas_qm148"},
                                           CasoVersao{-1, "receitas_qm148", "receitas_qm148v4"}));

// Code 71 keeps both generations in one table, with members of their own.
TEST(VarianteDaCopia, Code71TakesTheMembersOfItsStoredVersion) {
  EXPECT_STREQ(VarianteDaCopia(Receita{1, "r", 71, 2})->sufixo, "qm146_VersaoAte2");
  EXPECT_STREQ(VarianteDaCopia(Receita{1, "r", 71, 3})->sufixo, "qm146_VersaoAcima2");
  EXPECT_STREQ(VarianteDaCopia(Receita{1, "r", 71, -1})->sufixo, "qm146_VersaoAte2");
  // Code 53 has no split by version, so the 7 does not affect the choice.
  EXPECT_STREQ(VarianteDaCopia(Receita{1, "r", 53, 7})->sufixo, "qm103super");
}

TEST_F(CopiaReceitaTest, Code53GoesThroughTheTableOf36AndKeepsItsCode) {
  auto a = std::make_unique<ImagemReceita>();
  a->qm103super.modelo = 53;
  a->qm103super.Setpoint1 = 250;
  ASSERT_TRUE(origem->Salva_qm103super("super", 0, a->qm103super));
  ASSERT_TRUE(Copia(Cabecalho(*origem, "super"), "super"));
  EXPECT_EQ(Cabecalhos(Caminho("destino.rec")), QStringList{"1:super:53"});
  DadosRec_qm103super lido;
  ASSERT_TRUE(destino->Carrega_qm103super(1, lido));
  EXPECT_EQ(lido.Setpoint1, 250);
  // The code has to survive in the recipe's own row as well as in the header checked above.
  EXPECT_EQ(lido.modelo, 53);
}

TEST_F(CopiaReceitaTest, Code116IsCopiedLikeEveryOther) {
  auto a = std::make_unique<ImagemReceita>();
  a->qm170.codigoModelo = 116;
  a->qm170.Setpoint = -45;
  a->qm170.Hysteresis = 7;
  ASSERT_TRUE(origem->Salva_qm170("cento", 0, a->qm170));
  const Receita r = Cabecalho(*origem, "cento");
  // The code selects the table, so a wrong one here would make the copy below test something else.
  ASSERT_EQ(r.modelo, 116);
  ASSERT_TRUE(Copia(r, "cento"));
  DadosRec_qm170 lido;
  ASSERT_TRUE(destino->Carrega_qm170(destino->GetIdPorNome("cento"), lido));
  EXPECT_EQ(lido.Setpoint, -45);
  EXPECT_EQ(lido.Hysteresis, 7);
  EXPECT_EQ(Cabecalhos(Caminho("destino.rec")), QStringList{"1:cento:116"});
}

TEST_F(CopiaReceitaTest, SameNameTwiceIsRefusedTheSecondTime) {
  Grava(*origem, "dupla", 5);
  const Receita r = Cabecalho(*origem, "dupla");
  ASSERT_TRUE(Copia(r, "dupla"));
  // The source is unchanged and loads again, so the refusal comes from the save, and the
  // destination keeps its single header.
  EXPECT_FALSE(Copia(r, "dupla"));
  EXPECT_EQ(Cabecalhos(Caminho("destino.rec")), QStringList{"1:dupla:2"});
}

TEST_F(CopiaReceitaTest, CodeWithoutATableReadsAndStoresNothing) {
  for (int modelo : {0, 4, 50, 92, 119}) {
    const Receita r{1, "x", modelo, -1};
    EXPECT_EQ(VarianteDaCopia(r), nullptr) << modelo;
    EXPECT_FALSE(CarregaPorModelo(*origem, r, *imagem)) << modelo;
    // Nothing was loaded into imagem, so the save has to refuse on the header's code alone.
    EXPECT_FALSE(SalvaPorModelo(*destino, r, "x", *imagem)) << modelo;
  }
  EXPECT_EQ(destino->ExisteReceita("x"), 0);
}

// A header whose table row is missing is not read, so it is never written
// with the values of the recipe read before it.
TEST_F(CopiaReceitaTest, HeaderWithoutItsRowIsNotCopied) {
  Grava(*origem, "cheia", 321, 9);
  Grava(*origem, "vazia", 0);
  RawDb raw(Caminho("origem.rec"));
  // Identifiers follow the order of saving, so 2 is "vazia"; its header stays in receitas.
  ASSERT_TRUE(raw.Exec(QStringLiteral("delete from receitas_qm101plus where id = 2")));
  // This copy leaves 321 in imagem, the value that would leak into "vazia" if its failed load were
  // ignored.
  ASSERT_TRUE(Copia(Cabecalho(*origem, "cheia"), "cheia"));
  EXPECT_FALSE(Copia(Cabecalho(*origem, "vazia"), "vazia"));
  EXPECT_EQ(Setpoint(*destino, "cheia"), 321);
  EXPECT_EQ(destino->ExisteReceita("vazia"), 0);
}

TEST_F(CopiaReceitaTest, FailingReadAnswersFalse) {
  Grava(*origem, "r", 1);
  RawDb raw(Caminho("origem.rec"));
  ASSERT_TRUE(raw.Exec(QStringLiteral("drop table receitas_qm101plus")));
  // The header lives in receitas, so it can still be read after the recipe's table is dropped;
  // only the load fails.
  EXPECT_FALSE(CarregaPorModelo(*origem, Cabecalho(*origem, "r"), *imagem));
  EXPECT_FALSE(Mostrados().isEmpty());
}

// Every block that a code shares with others carries the code into the header.
TEST(VarianteDaCopia, EveryTableOfSeveralCodesTakesTheCodeFromItsBlock) {
  for (const VarianteReceita& v : Variantes()) {
    for (std::int8_t codigo : v.codigos) {
      // Unused places in codigos hold 0, which ends the list.
      if (codigo == 0) break;
      // A fresh image for each code keeps the value of the previous one from satisfying the check.
      auto imagem = std::make_unique<ImagemReceita>();
      v.gravaModelo(*imagem, codigo);
      // A nonzero second entry means the table serves several codes, so the block itself must tell
      // which one it holds. Tables of a single code are not held to this.
      if (v.codigos[1] != 0) {
        EXPECT_EQ(v.modelo(*imagem), codigo) << v.sufixo;
      }
    }
  }
}

}  // namespace
}  // namespace exchange::test
