// The import list's rows announce a field only when it changes: an import
// that checks every row of a large file lays out again only the rows whose
// texts it changed.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

#include "windows/exchange/TabelaImportacao.h"

namespace exchange::test {
namespace {

// A text field of the row, its width and how it is set.
struct CampoDeTexto {
  TabelaImportacao::Coluna coluna;
  int largura;
  void (TabelaImportacao::*poe)(int, const QString&);
};

const CampoDeTexto kCampos[] = {
    {TabelaImportacao::Nome, TabelaImportacao::kLarguraNome, &TabelaImportacao::SetNome},
    {TabelaImportacao::Acao, TabelaImportacao::kLarguraAcao, &TabelaImportacao::SetAcao},
    {TabelaImportacao::Status, TabelaImportacao::kLarguraStatus, &TabelaImportacao::SetStatus},
};

// The rows announced since the spy's last look, as (row, column) of each
// change, which names a single cell.
std::vector<std::pair<int, int>> Anunciadas(QSignalSpy& mudancas) {
  std::vector<std::pair<int, int>> celulas;
  for (const QList<QVariant>& sinal : mudancas) {
    const auto de = sinal.at(0).value<QModelIndex>();
    const auto ate = sinal.at(1).value<QModelIndex>();
    EXPECT_EQ(de, ate);
    celulas.emplace_back(de.row(), de.column());
  }
  mudancas.clear();
  return celulas;
}

TabelaImportacao::Registro Linha(const QString& texto) {
  TabelaImportacao::Registro registro;
  registro.nome = texto;
  registro.acao = texto;
  registro.status = texto;
  return registro;
}

TEST(TabelaImportacaoTest, OnlyAFieldThatChangesIsAnnounced) {
  using Celulas = std::vector<std::pair<int, int>>;
  for (const CampoDeTexto& campo : kCampos) {
    SCOPED_TRACE(testing::Message() << "column " << campo.coluna);
    TabelaImportacao tabela;
    tabela.Preenche({Linha(QStringLiteral("a")), Linha(QStringLiteral("a")), Linha(QStringLiteral("a"))});
    QSignalSpy mudancas(&tabela, &QAbstractItemModel::dataChanged);
    const auto poe = [&](const QString& texto) { (tabela.*campo.poe)(1, texto); };

    poe(QStringLiteral("a"));
    EXPECT_EQ(Anunciadas(mudancas), Celulas{});
    poe(QStringLiteral("b"));
    EXPECT_EQ(Anunciadas(mudancas), (Celulas{{1, campo.coluna}}));
    EXPECT_EQ(tabela.data(tabela.index(1, campo.coluna), Qt::DisplayRole).toString(), QStringLiteral("b"));
    // A text cut to the field's width is what the row holds.
    const QString cheio(campo.largura, QLatin1Char('x'));
    poe(cheio);
    EXPECT_EQ(Anunciadas(mudancas), (Celulas{{1, campo.coluna}}));
    poe(cheio + QStringLiteral("y"));
    EXPECT_EQ(Anunciadas(mudancas), Celulas{});
    EXPECT_EQ(tabela.data(tabela.index(1, campo.coluna), Qt::DisplayRole).toString(), cheio);
    poe(QString());
    EXPECT_EQ(Anunciadas(mudancas), (Celulas{{1, campo.coluna}}));
  }

  TabelaImportacao tabela;
  tabela.Preenche({Linha(QStringLiteral("a")), Linha(QStringLiteral("a"))});
  QSignalSpy mudancas(&tabela, &QAbstractItemModel::dataChanged);
  tabela.SetCheck(0, false);
  EXPECT_EQ(Anunciadas(mudancas), Celulas{});
  tabela.SetCheck(0, true);
  EXPECT_EQ(Anunciadas(mudancas), (Celulas{{0, TabelaImportacao::Check}}));
  EXPECT_TRUE(tabela.setData(tabela.index(0, TabelaImportacao::Check), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(Anunciadas(mudancas), Celulas{});
  EXPECT_TRUE(tabela.setData(tabela.index(0, TabelaImportacao::Check), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(Anunciadas(mudancas), (Celulas{{0, TabelaImportacao::Check}}));
  EXPECT_FALSE(tabela[0].check);
}

}  // namespace
}  // namespace exchange::test
