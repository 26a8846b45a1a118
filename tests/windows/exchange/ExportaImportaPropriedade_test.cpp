// Property: random recipes of every model code, exported into a new recipe file
// and imported from it into an empty program database, arrive field by field
// as they were.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <map>
#include <random>

#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"
#include "tests/windows/ExchangeFixture.h"
#include "windows/exchange/CopiaReceita.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"

namespace exchange::test {
namespace {

constexpr int kPorCodigo = 1;
// The tables are shared out among this many cases, which run side by side.
constexpr int kPartes = 6;

class PropriedadeTest : public ExchangeTest, public ::testing::WithParamInterface<int> {
 protected:
  // A firmware version that a recipe of this generation is stored with: its
  // split's side, any otherwise.
  static int VersaoDe(const VarianteReceita& v, int codigo, std::mt19937& aleatorio) {
    for (;;) {
      const int versao = std::uniform_int_distribution<int>(0, 15)(aleatorio);
      if (ResolveVariante(codigo == 53 ? 36 : codigo, versao == 0 ? -1 : versao) == &v) return versao;
    }
  }

  // Random bytes in the whole block, the code in its model member and a
  // version of its generation in the type's high nibble.
  static void Sorteia(const VarianteReceita& v, int codigo, ImagemReceita& imagem, std::mt19937& aleatorio) {
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::byte& b : v.bloco(imagem)) b = static_cast<std::byte>(byte(aleatorio));
    v.gravaModelo(imagem, codigo);
    if (v.Geracao() != 0) {
      const std::int64_t baixo = v.tipo(imagem) & 0x0F;
      v.gravaTipo(imagem, baixo | (VersaoDe(v, codigo, aleatorio) << 4));
    }
  }

  // The recipes of a database by name: its header and the rows of every
  // table under its identifier.
  static std::map<QString, QStringList> PorNome(const QString& caminho) {
    const std::vector<Linha> linhas = Linhas(caminho);
    std::map<int, QString> nomes;
    for (const Linha& l : linhas) {
      if (l.tabela == "receitas") nomes[l.id] = l.valores.section('|', 0, 0);
    }
    std::map<QString, QStringList> receitas;
    for (const Linha& l : linhas) receitas[nomes[l.id]] << l.tabela + ": " + l.valores;
    return receitas;
  }
};

TEST_P(PropriedadeTest, RandomRecipesOfEveryModelRoundTripThroughAFile) {
  std::mt19937 aleatorio(20240611 + GetParam());
  auto imagem = std::make_unique<ImagemReceita>();
  std::map<QString, Receita> gravadas;
  int n = 0;
  // Random blocks go through a scratch database first, so that the program
  // holds each recipe as its own load and save leave it: some load members
  // keep only part of the header's type (the temperature unit of code 35),
  // others none of it, as those tables are specified.
  auto rascunho = Arquivo("rascunho.cfg");
  // One transaction on each side: the recipes are many and each commit waits
  // for the disk.
  const auto gera = [&] {
    int indice = 0;
    for (const VarianteReceita& v : Variantes()) {
      if (indice++ % kPartes != GetParam()) continue;
      std::vector<int> codigos(v.codigos.begin(), std::find(v.codigos.begin(), v.codigos.end(), 0));
      if (QString::fromLatin1(v.sufixo) == "qm103super") codigos.push_back(53);
      for (int codigo : codigos) {
        for (int k = 0; k < kPorCodigo; ++k) {
          Sorteia(v, codigo, *imagem, aleatorio);
          const QString nome = QStringLiteral("%1 ç'\"%2 #%3").arg(v.sufixo).arg(codigo).arg(++n);
          Receita sorteada;
          Receita r;
          const bool ok = v.salva(*rascunho, nome, 0, *imagem) &&
                          rascunho->GetReceitaPorId(rascunho->GetIdPorNome(nome), sorteada) &&
                          CarregaPorModelo(*rascunho, sorteada, *imagem) &&
                          SalvaPorModelo(Programa(), sorteada, nome, *imagem) &&
                          Programa().GetReceitaPorId(Programa().GetIdPorNome(nome), r);
          EXPECT_TRUE(ok) << nome.toStdString();
          EXPECT_EQ(VarianteDaCopia(r), &v) << nome.toStdString();
          EXPECT_EQ(r.modelo, codigo) << nome.toStdString();
          if (!ok || VarianteDaCopia(r) != &v || r.modelo != codigo) return false;
          gravadas[nome] = r;
        }
      }
    }
    return true;
  };
  ASSERT_TRUE(rascunho->EmUmaTransacao([&] { return Programa().EmUmaTransacao(gera); }));
  ASSERT_GE(n, kPorCodigo * 97 / kPartes);

  {
    TfrmExportar exportar;
    exportar.CarregaReceitas();
    ASSERT_EQ(exportar.bsSkinCheckListBox->count(), n);
    QTest::mouseClick(exportar.btTodas, Qt::LeftButton);
    arquivos.push_back(Caminho("todas.rec"));
    exportar.show();
    QTest::mouseClick(exportar.btExportar, Qt::LeftButton);
    ASSERT_EQ(exportar.result(), QDialog::Accepted);
  }
  ASSERT_TRUE(sink.messages.empty()) << Mostrados().join('\n').toStdString();

  // The same program with an empty database.
  udm.reset();
  ASSERT_TRUE(QFile::rename(CaminhoPrograma(), Caminho("fonte.cfg")));
  udm = std::make_unique<TUdmNexilo>();
  ASSERT_TRUE(Cabecalhos(CaminhoPrograma()).isEmpty());
  {
    TfrmImportar importar;
    importar.SetArquivo(Caminho("todas.rec"));
    ASSERT_EQ(importar.cdsDados2->Quantidade(), n);
    for (int linha = 0; linha < n; ++linha) importar.cdsDados2->SetCheck(linha, true);
    importar.show();
    QTest::mouseClick(importar.btnImportar, Qt::LeftButton);
    ASSERT_EQ(importar.result(), TfrmImportar::kImportado);
  }
  EXPECT_TRUE(sink.messages.empty()) << Mostrados().join('\n').toStdString();

  // Every stored column of every table, and the header but its identifier.
  const auto antes = PorNome(Caminho("fonte.cfg"));
  const auto depois = PorNome(CaminhoPrograma());
  ASSERT_EQ(antes.size(), static_cast<std::size_t>(n));
  for (const auto& [nome, linhas] : antes) {
    ASSERT_TRUE(depois.count(nome)) << nome.toStdString();
    EXPECT_EQ(depois.at(nome).join('\n').toStdString(), linhas.join('\n').toStdString());
  }
  EXPECT_EQ(depois.size(), antes.size());

  // The records the load members give back from both are the same bytes.
  auto fonte = Arquivo("fonte.cfg");
  auto a = std::make_unique<ImagemReceita>();
  auto b = std::make_unique<ImagemReceita>();
  for (const auto& [nome, r] : gravadas) {
    Receita importada;
    ASSERT_TRUE(Programa().GetReceitaPorId(Programa().GetIdPorNome(nome), importada));
    EXPECT_EQ(importada.modelo, r.modelo);
    EXPECT_EQ(importada.versao, r.versao);
    ASSERT_TRUE(CarregaPorModelo(*fonte, r, *a));
    ASSERT_TRUE(CarregaPorModelo(Programa(), importada, *b));
    const VarianteReceita* v = VarianteDaCopia(r);
    const auto x = v->bloco(*a);
    const auto y = v->bloco(*b);
    EXPECT_TRUE(std::equal(x.begin(), x.end(), y.begin(), y.end())) << nome.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Partes, PropriedadeTest, ::testing::Range(0, kPartes));

}  // namespace
}  // namespace exchange::test
