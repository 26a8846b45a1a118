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

}  // namespace
