// The parameter grid on screen (offscreen): the largest grid of the catalogue
// shown, greyed rows drawn, the option boxes bound and values typed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <array>
#include <random>

#include "grid/ParameterGridView.h"
#include "tests/grid/Grade311.h"
#include "tests/grid/GradeFixture.h"
#include "tests/support/Grab.h"

namespace {

using Col = StringGridModel;

class ParameterGridViewTest : public GradeFixture {};

// The darkest colour inside a cell as the view draws it: its text.
QColor CorDoTexto(QTableView& tabela, int linha, int coluna) {
  const QRect r = tabela.visualRect(tabela.model()->index(linha, coluna)).adjusted(1, 1, -2, -2);
  const QImage imagem = tabela.viewport()->grab(r).toImage();
  QColor maisEscura = Qt::white;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x) {
      const QColor c = imagem.pixelColor(x, y);
      if (c.lightness() < maisEscura.lightness()) maisEscura = c;
    }
  return maisEscura;
}

TEST_F(ParameterGridViewTest, ShowsTheLargestGridAndTakesValues) {
  int reconstrucoes = 0;
  controles->aoMudarOpcao = [this, &reconstrucoes] {
    ++reconstrucoes;
    MontaGradeRack(*controles);
  };
  OpcoesModelo opcoes;
  modelos->GetOpcoes(61, opcoes);
  opcoes.padrao[2] = 3;  // four pressure circuits
  controles->MostraOpcoes(true, 3, rotulo, opcoes);
  EXPECT_EQ(reconstrucoes, 1);

  ParameterGridView vista(*controles, rotulo);
  vista.SetModelo(116);  // a model that greys fixed rows, over this grid
  vista.SetTitulo("Editor");
  vista.resize(800, 600);
  vista.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
  QTableView& tabela = *vista.Tabela();

  // The grid: 311 data rows under the translated header.
  EXPECT_EQ(tabela.model()->rowCount(), kLinhasRack + 1);
  EXPECT_TRUE(tabela.isRowHidden(0));
  EXPECT_FALSE(tabela.isRowHidden(kLinhasRack));
  EXPECT_EQ(tabela.model()->headerData(5, Qt::Horizontal).toString(), "Valor");
  EXPECT_EQ(tabela.model()->index(1, 0).data().toString(), "PRES1 P01");
  EXPECT_EQ(tabela.model()->index(kLinhasRack, 0).data().toString(), "      OT06");

  // Option boxes and label as the controller left them.
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(vista.Caixa(k)->isVisible()) << k;
    EXPECT_EQ(vista.Caixa(k)->count(), opcoes.opcoes[static_cast<std::size_t>(k)].size()) << k;
  }
  EXPECT_EQ(vista.Caixa(2)->currentIndex(), 3);
  EXPECT_FALSE(vista.Rotulo()->isVisible());  // three boxes shown

  // Row 1 greyed, row 2 drawn as any row.
  const int cinza = tabela.palette().color(QPalette::Dark).lightness();
  EXPECT_GE(CorDoTexto(tabela, 1, 0).lightness(), cinza);
  EXPECT_LT(CorDoTexto(tabela, 2, 0).lightness(), cinza);
  SaveGrab(vista, "parameter-grid-311");

  // A user's choice rebuilds the grid once: circuit layout 0 has fewer rows.
  vista.Caixa(2)->setCurrentIndex(0);
  emit vista.Caixa(2)->activated(0);
  EXPECT_EQ(reconstrucoes, 2);
  EXPECT_EQ(caixa2.Indice(), 0);

  // Typing into the value box of row 2 (a pressure in whole psi): a comma
  // becomes the decimal point, letters never arrive, Enter writes the value in
  // the row's form and selects the text.
  tabela.selectRow(2);
  EXPECT_EQ(grade.Row(), 2);
  EXPECT_EQ(vista.TipoValidacao(), 3);
  vista.Valor()->setFocus();
  QTest::keyClicks(vista.Valor(), "12x,5");
  EXPECT_EQ(vista.Valor()->text(), "12.5");
  QTest::keyClick(vista.Valor(), Qt::Key_Return);
  EXPECT_EQ(Valor(2), "12");
  EXPECT_EQ(vista.Valor()->selectedText(), "12.5");
  EXPECT_TRUE(Mensagens().isEmpty());
}

// What each column must be as wide as: its designed width, its header and the
// widest text of the rows shown, each text with 4 pixels either side.
std::array<int, Col::kColunas> LargurasEsperadas(const QTableView& tabela, const StringGridModel& grade,
                                                 const std::array<int, Col::kColunas>& projetadas) {
  std::array<int, Col::kColunas> larguras = projetadas;
  const QFontMetrics metricas = tabela.fontMetrics();
  for (int c = 0; c < Col::kColunas; ++c) {
    int& largura = larguras[static_cast<std::size_t>(c)];
    largura = std::max(largura, tabela.horizontalHeader()->sectionSizeHint(c));
    for (int r = 1; r < grade.RowCount(); ++r)
      largura = std::max(largura, metricas.horizontalAdvance(grade.Cell(c, r)) + 8);
  }
  return larguras;
}

std::array<int, Col::kColunas> Larguras(const QTableView& tabela) {
  std::array<int, Col::kColunas> larguras{};
  for (int c = 0; c < Col::kColunas; ++c) larguras[static_cast<std::size_t>(c)] = tabela.columnWidth(c);
  return larguras;
}

// The columns follow every change of the grid's texts, measured only where
// they changed: after the largest grid is built and after each of a long
// drawn sequence of cell writes (alone and in batches), row count changes,
// rebuilds and a change of font, every column is exactly as wide as its
// widest text shown, no wider.
TEST_F(ParameterGridViewTest, EveryColumnKeepsFittingItsTextsAsTheyChange) {
  ParameterGridView vista(*controles, rotulo);
  QTableView& tabela = *vista.Tabela();
  const std::array<int, Col::kColunas> projetadas = Larguras(tabela);
  MontaGradeRack(*controles);
  vista.resize(800, 600);
  vista.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
  ASSERT_EQ(Larguras(tabela), LargurasEsperadas(tabela, grade, projetadas));

  std::mt19937 aleatorio(33);
  const auto sorteia = [&aleatorio](int de, int ate) {
    return std::uniform_int_distribution(de, ate)(aleatorio);
  };
  const auto texto = [&] { return QString(sorteia(0, 60), QChar(u'a' + sorteia(0, 25))).toUpper(); };
  for (int passo = 0; passo < 150; ++passo) {
    const int rodada = sorteia(0, 9);
    QString feito;
    if (rodada < 5) {
      const int coluna = sorteia(0, Col::kColunas - 1);
      const int linha = sorteia(0, grade.RowCount() + 5);
      grade.SetCell(coluna, linha, texto());
      feito = QString("cell %1,%2").arg(coluna).arg(linha);
    } else if (rodada < 7) {
      StringGridModel::Lote lote(grade);
      for (int i = sorteia(1, 8); i > 0; --i)
        grade.SetCell(sorteia(0, Col::kColunas - 1), sorteia(1, grade.RowCount() - 1), texto());
      feito = "batch";
    } else if (rodada < 9) {
      grade.SetRowCount(sorteia(1, kLinhasRack + 1));
      feito = QString("row count %1").arg(grade.RowCount());
    } else {
      MontaGradeRack(*controles);
      feito = "rebuild";
    }
    ASSERT_EQ(Larguras(tabela), LargurasEsperadas(tabela, grade, projetadas))
        << "step " << passo << ", " << feito.toStdString();
  }

  QFont maior = tabela.font();
  maior.setPointSize(maior.pointSize() + 4);
  tabela.setFont(maior);
  EXPECT_EQ(Larguras(tabela), LargurasEsperadas(tabela, grade, projetadas)) << "larger font";
}

}  // namespace
