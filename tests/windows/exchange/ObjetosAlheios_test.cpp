// A recipe file that holds objects of its own beyond the recipe schema
// (triggers, CHECK constraints, DEFAULT expressions, indexes on expressions,
// views, virtual tables, computed columns) is refused by the import and by
// an export into it before any row is read or written: nothing of the file's
// own runs, and neither the file nor the program's database changes.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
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
  void ParaCadaObjeto(const std::function<void(const Dano&, const QString&)>& passo,
                      const std::vector<Dano>& objetos = ObjetosAlheios()) {
    const QByteArray programa = Conteudo(CaminhoPrograma());
    for (const Dano& objeto : objetos) {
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

#define NEXILO_EM_BLOB(nome) \
  "pragma writable_schema = on", "update sqlite_master set sql = cast(sql as blob) where name = '" nome "'"

// Objects whose statements are stored as blobs: the engine reads them as
// text when it loads the schema, and they are as live as any.
const std::vector<Dano>& ObjetosEmBlob() {
  static const std::vector<Dano> objetos = {
      {"a trigger that changes a stored value",
       {"create trigger tr after insert on receitas_qm101plus begin "
        "update receitas_qm101plus set setpoint = 999 where id = new.id; end",
        NEXILO_EM_BLOB("tr")},
       nullptr,
       {"gatilho tr"},
       false},
      {"a trigger that drops every new header",
       {"create trigger ignora before insert on receitas begin select raise(ignore); end", NEXILO_EM_BLOB("ignora")},
       nullptr,
       {"gatilho ignora"},
       false},
      {"a trigger that deletes the file's other recipes",
       {"create trigger apaga after insert on receitas begin delete from receitas where id <> new.id; end",
        NEXILO_EM_BLOB("apaga")},
       nullptr,
       {"gatilho apaga"},
       false},
      {"a CHECK constraint that builds a text beyond any bound",
       {"pragma writable_schema = 1",
        "update sqlite_master set sql = replace(sql, 'setpoint smallint not null', "
        "'setpoint smallint not null check (length(printf(''%.*c'', 2000000000, ''x'')) > 0)') "
        "where name = 'receitas_qm101plus'",
        NEXILO_EM_BLOB("receitas_qm101plus")},
       nullptr,
       {"tabela receitas_qm101plus", "CHECK"},
       false},
      {"a default that builds a blob beyond any bound",
       {"alter table receitas_qm101plus add column extra smallint default 0", "pragma writable_schema = 1",
        "update sqlite_master set sql = replace(sql, 'extra smallint default 0', "
        "'extra smallint default (randomblob(1e9))') where name = 'receitas_qm101plus'",
        NEXILO_EM_BLOB("receitas_qm101plus")},
       nullptr,
       {"coluna extra", "receitas_qm101plus", "expressão"},
       false},
      {"a computed column of the header table",
       {"alter table receitas add column custo as (length(printf('%.*c', 100, 'x')))",
        NEXILO_EM_BLOB("receitas")},
       nullptr,
       {"coluna custo", "calculada"},
       false},
      {"a view", {"create view vista as select * from receitas", NEXILO_EM_BLOB("vista")}, nullptr,
       {"vista", "view"}, false},
      {"an index on an expression of the name",
       {"create index minusculo on receitas (lower(nome))", NEXILO_EM_BLOB("minusculo")},
       nullptr,
       {"índice minusculo"},
       false},
  };
  return objetos;
}

TEST_F(ObjetosAlheiosTest, ObjectsStoredAsBlobsAreRefusedByTheImport) {
  ParaCadaObjeto(
      [this](const Dano& objeto, const QString& caminho) {
        TfrmImportar d;
        d.SetArquivo(caminho);
        EXPECT_EQ(d.cdsDados2->Quantidade(), 0);
        EsperaRecusa(objeto, caminho);
      },
      ObjetosEmBlob());
}

TEST_F(ObjetosAlheiosTest, ObjectsStoredAsBlobsAreRefusedByAnExport) {
  ParaCadaObjeto(
      [this](const Dano& objeto, const QString& caminho) {
        const auto d = ExportaTudo(caminho);
        EsperaRecusa(objeto, caminho);
      },
      ObjetosEmBlob());
}

using recipedb::test::SemConferencia;

// With the comparison set aside, the connection itself runs none of the
// file's code: an export either writes the recipe as it is or fails and
// leaves the file as it was, and every recipe of the file keeps its rows.
TEST_F(ObjetosAlheiosTest, WithTheCheckSetAsideAnExportRunsNoneOfTheFilesCode) {
  const SemConferencia sem;
  for (const Dano& objeto : ObjetosEmBlob()) {
    SCOPED_TRACE(objeto.nome);
    const QString caminho = ArquivoCom(objeto);
    const std::vector<Linha> antes = Linhas(caminho);
    sink.messages.clear();
    ExportaTudo(caminho);
    const std::vector<Linha> depois = Linhas(caminho);
    for (const Linha& linha : antes) {
      EXPECT_NE(std::ranges::find(depois, linha), depois.end()) << linha.tabela.toStdString() << " " << linha.id;
    }
    const QStringList cabecalhos = Cabecalhos(caminho);
    if (cabecalhos.size() > kReceitasBase) {
      EXPECT_EQ(cabecalhos.size(), kReceitasBase + 1);
      EXPECT_EQ(Setpoint(*Arquivo(QFileInfo(caminho).fileName()), QStringLiteral("minha")), 77);
    } else {
      EXPECT_EQ(depois, antes);
      EXPECT_FALSE(Mostrados().isEmpty()) << "a failed export says so";
    }
  }
}

// A CHECK of the file's own that refuses every value, of plain arithmetic
// that no replaced function stops: with the comparison set aside the
// connection does not evaluate it, and the export writes the recipe as it is.
TEST_F(ObjetosAlheiosTest, WithTheCheckSetAsideAFilesCheckConstraintIsNotEvaluated) {
  const SemConferencia sem;
  const Dano objeto{"a CHECK constraint that refuses every value",
                    {"pragma writable_schema = 1",
                     "update sqlite_master set sql = replace(sql, 'setpoint smallint not null', "
                     "'setpoint smallint not null check (setpoint < -40000)') where name = 'receitas_qm101plus'"},
                    nullptr,
                    {},
                    false};
  const QString caminho = ArquivoCom(objeto);
  ExportaTudo(caminho);
  EXPECT_EQ(Cabecalhos(caminho).size(), kReceitasBase + 1) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Setpoint(*Arquivo(QFileInfo(caminho).fileName()), QStringLiteral("minha")), 77);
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
