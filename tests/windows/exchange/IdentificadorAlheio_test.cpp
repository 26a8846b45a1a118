// A recipe file's identifiers and names as the export and the import meet
// them: rows an older program left without their header, a header whose
// identifier is -1, and a recipe replaced in the file after it was listed.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "catalogue/ImagemReceita.h"
#include "tests/windows/ExchangeFixture.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmImportar.h"
#include "windows/exchange/TfrmSobreRenomear.h"

namespace exchange::test {
namespace {

class IdentificadorAlheioTest : public ExchangeTest {
 protected:
  // The import dialog on `arquivo`, the row of `nome` ticked to be added
  // under `novoNome`.
  std::unique_ptr<TfrmImportar> Importar(const QString& arquivo, const QString& nome, const QString& novoNome) {
    auto d = std::make_unique<TfrmImportar>();
    d->SetArquivo(Caminho(arquivo));
    d->show();
    d->setResult(-1);
    for (int linha = 0; linha < d->cdsDados2->Quantidade(); ++linha) {
      if ((*d->cdsDados2)[linha].nome != nome) continue;
      d->cdsDados2->SetCheck(linha, true);
      d->cdsDados2->SetAcao(linha, d->Acao("RENOMEAR"));
      d->cdsDados2->SetNome(linha, novoNome);
    }
    return d;
  }

  // A rack recipe of two suction circuits, one discharge and one curve.
  static void GravaRack(ClManipulaDadosRec& db, const QString& nome, std::int16_t digMode) {
    auto imagem = std::make_unique<ImagemReceita>();
    imagem->qm127.modelo = 45;
    imagem->qm127.tipo = 0x04;
    imagem->qm127.DigMode1 = digMode;
    ASSERT_TRUE(db.Salva_qm127(nome, 0, imagem->qm127)) << db.GetErro().toStdString();
  }

  static int DigMode(ClManipulaDadosRec& db, const QString& nome) {
    auto lido = std::make_unique<ImagemReceita>();
    if (!db.Carrega_qm127(db.GetIdPorNome(nome), lido->qm127)) return -1000;
    return lido->qm127.DigMode1;
  }
};

// Rows an older program left under the next free identifier without their
// header: in the recipe's own table, or in one sub-table of a rack only.
// Their identifier may be stored as another type than an integer, as a
// crafted file holds it: a load of 3 finds it all the same.
struct CasoOrfas {
  const char* nome;
  // The program's recipe exported, its header as the file then lists it.
  const char* exportada;
  const char* cabecalho;
  // The table whose rows of identifier 1 (a plain recipe) or 2 (a rack) are
  // copied to identifier 3, without a header.
  const char* tabela;
  int origem;
  // How the copies keep their identifier: an integer (none), the real 3.0
  // in the schema's own column ("real"), or the text '3' in a column the
  // file declares of text ("texto").
  const char* guardado = nullptr;
};

// The statements that store the identifier 3 of `tabela` as `guardado`
// says, in turns each to run on a connection of its own: one reads the
// catalogue as the turn before left it.
std::vector<QStringList> GuardaOrfas(const QString& tabela, const QString& guardado) {
  const auto declara = [&](const char* antes, const char* depois) {
    return QStringList{QStringLiteral("pragma writable_schema = 1"),
                       QStringLiteral("update sqlite_master set sql = replace(sql, '(id %2 not null', "
                                      "'(id %3 not null') where name = '%1'")
                           .arg(tabela, QString::fromLatin1(antes), QString::fromLatin1(depois))};
  };
  if (guardado == QStringLiteral("real"))
    return {declara("smallint", "blob"), {QStringLiteral("update %1 set id = 3.0 where id = 3").arg(tabela)},
            declara("blob", "smallint")};
  if (guardado == QStringLiteral("texto"))
    return {declara("smallint", "varchar(10)"), {QStringLiteral("update %1 set id = id").arg(tabela)}};
  return {};
}

void PrintTo(const CasoOrfas& c, std::ostream* os) {
  *os << c.nome;
}

class LinhasOrfasTest : public IdentificadorAlheioTest, public ::testing::WithParamInterface<CasoOrfas> {};

// The export takes an identifier no table of the file holds, and leaves the
// rows without header where they are; the file's recipe then imports whole.
TEST_P(LinhasOrfasTest, ANewRecipeTakesAnIdentifierFreeInEveryTableAndLeavesTheRowsAlone) {
  const CasoOrfas& c = GetParam();
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "a", 1);
    GravaRack(*arquivo, "r", 4);
  }
  const QString orfas = QStringLiteral("select count(*) as c from %1 where id = 3").arg(c.tabela);
  QString antes;
  {
    RawDb raw(Caminho("alvo.rec"));
    for (const QString& comando :
         {QStringLiteral("create temp table copia as select * from %1 where id = %2").arg(c.tabela).arg(c.origem),
          QStringLiteral("update copia set id = 3"), QStringLiteral("insert into %1 select * from copia").arg(c.tabela)})
      ASSERT_TRUE(raw.Exec(comando)) << comando.toStdString();
  }
  for (const QStringList& vez : GuardaOrfas(QString::fromLatin1(c.tabela), QString::fromLatin1(c.guardado))) {
    RawDb raw(Caminho("alvo.rec"));
    for (const QString& comando : vez) ASSERT_TRUE(raw.Exec(comando)) << comando.toStdString();
  }
  antes = RawDb(Caminho("alvo.rec")).Value(orfas);
  ASSERT_NE(antes, "0");
  if (c.guardado) {
    EXPECT_FALSE(RawDb(Caminho("alvo.rec"))
                     .Column(QStringLiteral("select typeof(id) as c from %1 where id = 3").arg(c.tabela))
                     .contains("integer"));
  }
  Grava(Programa(), "minha", 77);
  GravaRack(Programa(), "minharack", 7);

  EXPECT_EQ(ExportaUma(c.exportada, "alvo.rec"), QDialog::Accepted);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), (QStringList{"1:a:2", "2:r:45", c.cabecalho}));
  {
    RawDb raw(Caminho("alvo.rec"));
    EXPECT_EQ(raw.Value(orfas), antes);
  }

  auto d = Importar("alvo.rec", c.exportada, "copia");
  QTest::mouseClick(d->btnImportar, Qt::LeftButton);
  EXPECT_EQ(d->result(), TfrmImportar::kImportado);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  if (QString::fromLatin1(c.exportada) == "minha") {
    EXPECT_EQ(Setpoint(Programa(), "copia"), 77);
  } else {
    EXPECT_EQ(DigMode(Programa(), "copia"), 7);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, LinhasOrfasTest,
                         ::testing::Values(CasoOrfas{"plain", "minha", "4:minha:2", "receitas_qm101plus", 1},
                                           CasoOrfas{"rack", "minharack", "4:minharack:45", "receitas_qm127_cur", 2},
                                           CasoOrfas{"plain stored as reals", "minha", "4:minha:2",
                                                     "receitas_qm101plus", 1, "real"},
                                           CasoOrfas{"rack stored as texts", "minharack", "4:minharack:45",
                                                     "receitas_qm127_cur", 2, "texto"}));

// A header that holds -1 is a recipe like any other: overwritten, it goes
// and the exported one takes its place, with nothing said.
TEST_F(IdentificadorAlheioTest, OverwriteOfARecipeWhoseIdentifierIsMinusOneReplacesIt) {
  {
    auto arquivo = Arquivo("alvo.rec");
    Grava(*arquivo, "a", 1);
    Grava(*arquivo, "minha", 2);
  }
  {
    RawDb raw(Caminho("alvo.rec"));
    ASSERT_TRUE(raw.Exec("update receitas set id = -1 where id = 2"));
    ASSERT_TRUE(raw.Exec("update receitas_qm101plus set id = -1 where id = 2"));
  }
  Grava(Programa(), "minha", 77);
  respostas.push_back(Clica([](QDialog& d) { return static_cast<TfrmSobreRenomear&>(d).btSobrescrever; }));
  EXPECT_EQ(ExportaUma("minha", "alvo.rec"), QDialog::Accepted);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")), (QStringList{"1:a:2", "2:minha:2"}));
  RawDb raw(Caminho("alvo.rec"));
  EXPECT_EQ(raw.Value("select count(*) as c from receitas_qm101plus where id = -1"), "0");
  EXPECT_EQ(raw.Value("select setpoint as c from receitas_qm101plus where id = 2"), "77");
}

// The file's recipe is replaced under its identifier after the listing: the
// row fails with a word in the language, and nothing is imported.
TEST_F(IdentificadorAlheioTest, ARecipeReplacedInTheFileAfterTheListingIsNotImported) {
  const char* const mudou[] = {
      "A receita mudou no arquivo desde que foi listada.",
      "The preset changed in the file after the listing.",
      "La receta cambió en el archivo tras ser listada.",
      "Recette modifiée dans le fichier depuis la liste.",
  };
  const std::pair<const char*, const char*> trocas[] = {
      {"another name", "update receitas set nome = 'outra' where id = 1"},
      {"another model", "update receitas set modelo = 3 where id = 1"},
      {"another version", "update receitas set versao = 9 where id = 1"},
  };
  for (const auto& [troca, comando] : trocas) {
    for (int idioma = 1; idioma <= 4; ++idioma) {
      SCOPED_TRACE(troca);
      SCOPED_TRACE(idioma);
      {
        QFile::remove(Caminho("arquivo.rec"));
        auto arquivo = Arquivo("arquivo.rec");
        Grava(*arquivo, "a", 1);
        Grava(*arquivo, "b", 2);
      }
      global->idioma = idioma;
      auto d = Importar("arquivo.rec", "a", "nova a");
      {
        RawDb raw(Caminho("arquivo.rec"));
        ASSERT_TRUE(raw.Exec(QString::fromLatin1(comando)));
      }
      sink.messages.clear();
      QTest::mouseClick(d->btnImportar, Qt::LeftButton);
      EXPECT_EQ(d->result(), -1);
      EXPECT_EQ((*d->cdsDados2)[0].status.toStdString(), mudou[idioma - 1]);
      EXPECT_EQ(Mostrados().size(), 1) << Mostrados().join('\n').toStdString();
      EXPECT_TRUE(Cabecalhos(CaminhoPrograma()).isEmpty());
      global->idioma = 1;
    }
  }
}

}  // namespace
}  // namespace exchange::test
