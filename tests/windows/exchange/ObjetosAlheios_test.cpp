// A recipe file that holds objects of its own beyond the recipe schema
// (triggers, CHECK constraints, DEFAULT expressions, indexes on expressions,
// views, virtual tables, computed columns) is refused by the import and by
// an export into it before any row is read or written: nothing of the file's
// own runs, and neither the file nor the program's database changes.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "tests/windows/ExchangeFixture.h"
#include "tests/windows/ReceitasDanificadas.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"

namespace exchange::test {
namespace {

const QString kInvalido = QStringLiteral("O arquivo não é um arquivo de receitas válido:\n");

class ObjetosAlheiosTest : public ExchangeTest {
 protected:
  ObjetosAlheiosTest() { Grava(Programa(), "minha", 77); }

  // A file of the base recipes, with the object; its path.
  QString ArquivoCom(const Dano& objeto) {
    const QString nome = QStringLiteral("alheio%1.rec").arg(++arquivos_);
    GravaReceitasBase(*Arquivo(nome));
    Danifica(Caminho(nome), objeto.comandos);
    return Caminho(nome);
  }

  // The one message shown names the file and the object.
  void EsperaRecusa(const Dano& objeto, const QString& caminho) {
    ASSERT_EQ(Mostrados().size(), 1) << Mostrados().join('\n').toStdString();
    const QString mostrado = Mostrados()[0];
    EXPECT_TRUE(mostrado.startsWith(kInvalido + caminho + QLatin1Char('\n'))) << mostrado.toStdString();
    for (const char* trecho : objeto.trechos) {
      EXPECT_TRUE(mostrado.contains(QString::fromUtf8(trecho), Qt::CaseInsensitive))
          << trecho << " in " << mostrado.toStdString();
    }
  }

  // Exports every recipe of the program into the file; the dialog.
  std::unique_ptr<TfrmExportar> ExportaTudo(const QString& caminho) {
    auto d = std::make_unique<TfrmExportar>();
    d->CarregaReceitas();
    d->btTodasClick();
    arquivos.push_back(caminho);
    d->show();
    d->setResult(-1);
    QTest::mouseClick(d->btExportar, Qt::LeftButton);
    return d;
  }

  // Runs `passo` on a file of each object, then proves that neither the
  // file nor the program's database changed.
  void ParaCadaObjeto(const std::function<void(const Dano&, const QString&)>& passo) {
    const QByteArray programa = Conteudo(CaminhoPrograma());
    for (const Dano& objeto : ObjetosAlheios()) {
      SCOPED_TRACE(objeto.nome);
      const QString caminho = ArquivoCom(objeto);
      const QByteArray arquivo = Conteudo(caminho);
      sink.messages.clear();
      passo(objeto, caminho);
      EXPECT_EQ(Conteudo(caminho), arquivo);
      EXPECT_EQ(Conteudo(CaminhoPrograma()), programa);
    }
  }

  int arquivos_ = 0;
};

TEST_F(ObjetosAlheiosTest, TheImportRefusesEachObjectBeforeListingARecipe) {
  ParaCadaObjeto([this](const Dano& objeto, const QString& caminho) {
    TfrmImportar d;
    d.SetArquivo(caminho);
    EXPECT_EQ(d.cdsDados2->Quantidade(), 0);
    EXPECT_FALSE(d.btnImportar->isEnabled());
    EsperaRecusa(objeto, caminho);
  });
}

TEST_F(ObjetosAlheiosTest, AnExportIntoTheFileRefusesEachObjectBeforeWritingARecipe) {
  ParaCadaObjeto([this](const Dano& objeto, const QString& caminho) {
    const auto d = ExportaTudo(caminho);
    EsperaRecusa(objeto, caminho);
    EXPECT_TRUE(d->isVisible()) << "another file may be chosen";
  });
}

// A file of the program's own writing, rack triggers and all, is taken by
// both.
TEST_F(ObjetosAlheiosTest, AFileOfTheProgramsOwnWritingIsTakenByBoth) {
  const QString caminho = ArquivoCom({"nothing", {}, nullptr, {}, false});
  ExportaTudo(caminho);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Cabecalhos(caminho).size(), kReceitasBase + 1);
  TfrmImportar d;
  d.SetArquivo(caminho);
  ASSERT_EQ(d.cdsDados2->Quantidade(), kReceitasBase + 1);
  for (int linha = 0; linha < d.cdsDados2->Quantidade(); ++linha) d.cdsDados2->SetCheck(linha, true);
  d.cdsDados2->SetCheck(kReceitasBase, false);  // "minha", which the program holds
  QTest::mouseClick(d.btnImportar, Qt::LeftButton);
  EXPECT_EQ(d.result(), TfrmImportar::kImportado) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()).size(), kReceitasBase + 1);
}

}  // namespace
}  // namespace exchange::test
