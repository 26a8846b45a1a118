// The import of damaged recipe files, one fault a file: each is refused with a
// message that names the recipe and what is wrong, and the program's database
// keeps every byte. The faults that older files hold legitimately import.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "tests/windows/ExchangeFixture.h"
#include "tests/windows/ReceitasDanificadas.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmImportar.h"

namespace exchange::test {
namespace {

class ImportaDanificadoTest : public ExchangeTest {
 protected:
  ImportaDanificadoTest() { Grava(Programa(), "minha", 77); }

  // A file with the base recipes and the fault.
  QString ArquivoDanificado(const Dano& dano) {
    const QString nome = QStringLiteral("dano%1.rec").arg(++arquivos_);
    GravaReceitasBase(*Arquivo(nome));
    Danifica(Caminho(nome), dano.comandos);
    return Caminho(nome);
  }

  // Lists the file, ticks every row and imports; whether it was imported.
  bool ImportaTudo(const QString& caminho) {
    TfrmImportar d;
    d.SetArquivo(caminho);
    d.setResult(-1);
    for (int linha = 0; linha < d.cdsDados2->Quantidade(); ++linha) d.cdsDados2->SetCheck(linha, true);
    if (d.btnImportar->isEnabled()) QTest::mouseClick(d.btnImportar, Qt::LeftButton);
    return d.result() == TfrmImportar::kImportado;
  }

  int arquivos_ = 0;
};

TEST_F(ImportaDanificadoTest, EachDamagedFileIsRefusedWithItsMessageAndChangesNothing) {
  const QByteArray original = Conteudo(CaminhoPrograma());
  for (const Dano& dano : Danos()) {
    SCOPED_TRACE(dano.nome);
    const QString caminho = ArquivoDanificado(dano);
    sink.messages.clear();
    EXPECT_FALSE(ImportaTudo(caminho));
    const QString mostrado = Mostrados().join(QLatin1Char('\n'));
    if (dano.receita) {
      EXPECT_TRUE(mostrado.contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(dano.receita))))
          << mostrado.toStdString();
    }
    for (const char* trecho : dano.trechos) {
      EXPECT_TRUE(mostrado.contains(QString::fromLatin1(trecho), Qt::CaseInsensitive))
          << trecho << " in " << mostrado.toStdString();
    }
    ASSERT_EQ(Conteudo(CaminhoPrograma()), original);
  }
}

TEST_F(ImportaDanificadoTest, ColumnsThatOlderFilesLackImportAsZero) {
  for (const Dano& dano : Tolerados()) {
    SCOPED_TRACE(dano.nome);
    const QString caminho = ArquivoDanificado(dano);
    sink.messages.clear();
    ASSERT_TRUE(ImportaTudo(caminho)) << Mostrados().join('\n').toStdString();
    EXPECT_EQ(Cabecalhos(CaminhoPrograma()).size(), 1 + kReceitasBase);
    EXPECT_EQ(Setpoint(Programa(), "um"), 12);
    DadosRec_qm105 vinte;
    vinte.Est_OnErro = 5;
    ASSERT_TRUE(Programa().Carrega_qm105(Programa().GetIdPorNome("vinte"), vinte));
    EXPECT_EQ(vinte.setpoint, 100);
    EXPECT_EQ(vinte.Est_OnErro, 0);
    for (const char* nome : {"um", "rack", "v3", "vinte"}) {
      ASSERT_TRUE(Programa().ApagaReceita(Programa().GetIdPorNome(nome)));
    }
  }
}

// A header table that never ends is refused when the file is opened, before
// any of it is listed: the listing ends (ctest's time limit would catch one
// that does not), with the file's rows never offered.
TEST_F(ImportaDanificadoTest, AnEndlessHeaderViewIsRefusedBeforeItIsListed) {
  const Dano& vista = Danos()[Danos().size() - 2];
  ASSERT_STREQ(vista.nome, "a header table that is an endless recursive view");
  TfrmImportar d;
  d.SetArquivo(ArquivoDanificado(vista));
  EXPECT_EQ(d.cdsDados2->Quantidade(), 0);
  EXPECT_FALSE(d.btnImportar->isEnabled());
  EXPECT_FALSE(sink.messages.empty());
}

// A refused recipe is said once, then the import's own failure: no message
// twice.
TEST_F(ImportaDanificadoTest, ARefusedRecipeIsSaidOnceThenTheFailure) {
  for (const Dano& dano : Danos()) {
    if (dano.receita == nullptr) continue;
    SCOPED_TRACE(dano.nome);
    const QString caminho = ArquivoDanificado(dano);
    sink.messages.clear();
    EXPECT_FALSE(ImportaTudo(caminho));
    const QStringList mostrados = Mostrados();
    ASSERT_EQ(mostrados.size(), 2) << mostrados.join('\n').toStdString();
    EXPECT_TRUE(mostrados[0].contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(dano.receita))))
        << mostrados[0].toStdString();
    EXPECT_EQ(mostrados[1], "Ocorreu alguma falha. Detalhes abaixo da receita.");
  }
}

// Each step on the file is bounded in time too. A recipe table without its
// key, whose rows have no identifier, makes the check of the file's
// structure scan a long table in one step, and each load too (rows of no
// identifier may lie under any, so the load reads the table): with a tiny
// bound the step is interrupted and the file changes nothing; with the usual
// one it imports whole.
TEST_F(ImportaDanificadoTest, AStepBeyondItsTimeRefusesTheImport) {
  const Dano longa{"a recipe table without its key, with 200,000 rows of no recipe",
                   {"create table semChave as select * from receitas_qm101plus",
                    "drop table receitas_qm101plus", "alter table semChave rename to receitas_qm101plus",
                    "insert into receitas_qm101plus (id) with recursive c(x) as "
                    "(select 1 union all select x + 1 from c where x < 200000) select null from c"},
                   "um",
                   {},
                   false};
  const QString caminho = ArquivoDanificado(longa);
  const QByteArray original = Conteudo(CaminhoPrograma());
  {
    struct Prazo {
      std::int64_t anterior = ClManipulaDadosRec::DefinePrazoDoPasso(1);
      ~Prazo() { ClManipulaDadosRec::DefinePrazoDoPasso(anterior); }
    } prazo;
    sink.messages.clear();
    EXPECT_FALSE(ImportaTudo(caminho));
    EXPECT_TRUE(Mostrados().join('\n').contains(QStringLiteral("excede os limites de um arquivo de receitas")))
        << Mostrados().join('\n').toStdString();
    ASSERT_EQ(Conteudo(CaminhoPrograma()), original);
    // With the checks of the opening set aside, the load is the step.
    const recipedb::test::SemConferencia semConferencia;
    sink.messages.clear();
    EXPECT_FALSE(ImportaTudo(caminho));
    EXPECT_FALSE(Mostrados().isEmpty());
    EXPECT_TRUE(global->PendingDetail().contains(QStringLiteral("interrupt"), Qt::CaseInsensitive))
        << global->PendingDetail().toStdString();
    ASSERT_EQ(Conteudo(CaminhoPrograma()), original);
  }
  sink.messages.clear();
  ASSERT_TRUE(ImportaTudo(caminho)) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()).size(), 1 + kReceitasBase);
  EXPECT_EQ(Setpoint(Programa(), "um"), 12);
}

// What a value of the file holds is bounded in length: a header name of
// 100 KB fails at once, with the engine's reason.
TEST_F(ImportaDanificadoTest, AValueBeyondTheLengthBoundRefusesTheFile) {
  const auto dano = std::find_if(Danos().begin(), Danos().end(), [](const Dano& d) {
    return QString::fromLatin1(d.nome).contains(QStringLiteral("100 KB"));
  });
  ASSERT_NE(dano, Danos().end());
  const QByteArray original = Conteudo(CaminhoPrograma());
  sink.messages.clear();
  EXPECT_FALSE(ImportaTudo(ArquivoDanificado(*dano)));
  EXPECT_FALSE(Mostrados().isEmpty());
  EXPECT_TRUE(global->PendingDetail().contains(QStringLiteral("too big")))
      << global->PendingDetail().toStdString();
  EXPECT_EQ(Conteudo(CaminhoPrograma()), original);
}

// The bounds of a file from elsewhere are per step: a file of 3,000 whole
// recipes imports whole.
TEST_F(ImportaDanificadoTest, AFileOfThreeThousandRecipesImportsWhole) {
  const QString caminho = ArquivoDanificado(
      {"2,996 copies of the recipe \"um\"",
       {"insert into receitas (id, nome, modelo, tipo, versao) with recursive c(x) as "
        "(select 5 union all select x + 1 from c where x < 3000) "
        "select x, 'copia' || x, modelo, tipo, versao from receitas, c where nome = 'um'",
        "create temp table linhas as select * from receitas_qm101plus, "
        "(select id as novo from receitas where nome like 'copia%') where id = 1",
        "update linhas set id = novo", "alter table linhas drop column novo",
        "insert into receitas_qm101plus select * from linhas"},
       nullptr,
       {},
       false});
  {
    RawDb raw(caminho);
    ASSERT_EQ(raw.Value("select count(*) as c from receitas").toInt(), 3000);
    ASSERT_EQ(raw.Value("select count(*) as c from receitas_qm101plus").toInt(), 2997);
  }
  sink.messages.clear();
  ASSERT_TRUE(ImportaTudo(caminho)) << Mostrados().join('\n').toStdString();
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()).size(), 1 + 3000);
  EXPECT_EQ(Setpoint(Programa(), "copia3000"), 12);
}

}  // namespace
}  // namespace exchange::test
