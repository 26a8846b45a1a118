// The import list over a file of many recipes: each row that shows is as tall
// as its wrapped name and status, wherever the list scrolls and however wide
// the dialog is, and only the rows that can show are measured.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include <memory>
#include <vector>

#include "tests/windows/ExchangeFixture.h"
#include "tests/windows/TextosCortados.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmImportar.h"

namespace exchange::test {
namespace {

constexpr int kReceitas = 300;

// Notes the rows whose cells it was asked to measure.
class ContaMedidas : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    linhas.insert(indice.row());
    return QStyledItemDelegate::sizeHint(opcao, indice);
  }
  mutable QSet<int> linhas;
};

class ListaImportacaoTest : public ExchangeTest {
 protected:
  // A file of kReceitas recipes: every seventh has a name of the name
  // field's whole width, which wraps in its column; the program holds every
  // fifth's name, and that row says so in a status that wraps too.
  ListaImportacaoTest() {
    {
      // Closed before the import: a file this object opens as a database
      // of the program's is none from elsewhere while it is open.
      auto arquivo = Arquivo("lista.rec");
      arquivo->EmUmaTransacao([&] {
        for (int i = 1; i <= kReceitas; ++i) Grava(*arquivo, Nome(i), i);
        return true;
      });
    }
    Programa().EmUmaTransacao([&] {
      for (int i = 5; i <= kReceitas; i += 5) Grava(Programa(), Nome(i), i);
      return true;
    });
    dialogo = std::make_unique<TfrmImportar>();
    dialogo->SetArquivo(Caminho("lista.rec"));
    dialogo->setResult(-1);
  }

  static QString Nome(int i) {
    return i % 7 == 0 ? QStringLiteral("Camara fria da linha de congelados numero %1 WW").arg(i, 5, 10, QChar('0'))
                      : QStringLiteral("receita %1").arg(i);
  }
  // The row of the i-th recipe.
  static int Linha(int i) { return i - 1; }

  QTableView& Tabela() const { return *dialogo->bsSkinDBCtrlGrid; }
  int Minima() const { return Tabela().verticalHeader()->defaultSectionSize(); }

  void Mostra() {
    dialogo->show();
    QCoreApplication::processEvents();
  }

  // Every row that shows now is as tall as its lines and at least the
  // designed height, which its editors need, and every other text of the
  // dialog is whole too (`soAlturas`: only the rows' heights are checked).
  void Inteiras(const char* quando, bool soAlturas = false) {
    QCoreApplication::processEvents();
    auto cortes = windowtest::TextosCortados(*dialogo, windowtest::AlturaDasLinhas::QueMostram);
    if (soAlturas) std::erase_if(cortes, [](const auto& c) { return !c.onde.endsWith(QStringLiteral(" height")); });
    EXPECT_TRUE(cortes.empty()) << quando << ":\n" << windowtest::Descreve(cortes).toStdString();
    const QHeaderView& linhas = *Tabela().verticalHeader();
    for (int visual = linhas.visualIndexAt(0); visual >= 0 && visual < linhas.count(); ++visual) {
      const int linha = linhas.logicalIndex(visual);
      if (Tabela().rowViewportPosition(linha) >= Tabela().viewport()->height()) break;
      EXPECT_GE(Tabela().rowHeight(linha), Minima()) << quando << ": row " << linha;
    }
  }

  // The row shows whole within the list.
  void Mostrada(int linha, const char* quando) {
    const QRect celula = Tabela().visualRect(dialogo->cdsDados2->index(linha, TabelaImportacao::Nome));
    EXPECT_TRUE(Tabela().viewport()->rect().contains(celula))
        << quando << ": row " << linha << " at y " << celula.y() << ", height " << celula.height() << " of "
        << Tabela().viewport()->height();
  }

  void Rola(QAbstractSlider::SliderAction acao) {
    Tabela().verticalScrollBar()->triggerAction(acao);
    QCoreApplication::processEvents();
  }

  void Redimensiona(int mais) {
    dialogo->resize(dialogo->width() + mais, dialogo->height());
    QCoreApplication::processEvents();
  }

  std::unique_ptr<TfrmImportar> dialogo;
};

TEST_F(ListaImportacaoTest, RowsThatWrapShowWholeWhereverTheListScrollsAndHoweverWideItIs) {
  Mostra();
  // In a dialog a little narrower than designed the texts do wrap: a long
  // name and a status each take more than one line.
  Redimensiona(-60);
  ASSERT_GT(Tabela().rowHeight(Linha(7)), Minima());
  ASSERT_GT(Tabela().rowHeight(Linha(5)), Minima());
  Inteiras("shown");

  for (int pagina = 0; pagina < 4; ++pagina) {
    Rola(QAbstractSlider::SliderPageStepAdd);
    Inteiras("a page down");
  }
  Rola(QAbstractSlider::SliderToMaximum);
  Inteiras("at the end");
  Mostrada(kReceitas - 1, "at the end");

  // A row far below lands at the bottom edge with the rows above it at their
  // heights; the keys move to a row beyond the edge the same way.
  Rola(QAbstractSlider::SliderToMinimum);
  Tabela().scrollTo(dialogo->cdsDados2->index(Linha(217), TabelaImportacao::Nome));
  QCoreApplication::processEvents();
  Mostrada(Linha(217), "scrolled to");
  Inteiras("scrolled to");
  Tabela().setCurrentIndex(dialogo->cdsDados2->index(Linha(217), TabelaImportacao::Nome));
  for (int tecla = 0; tecla < 3; ++tecla) {
    QTest::keyClick(&Tabela(), Qt::Key_PageDown);
    Inteiras("a page down by key");
  }
  Mostrada(Tabela().currentIndex().row(), "a page down by key");

  // Rows measured at one width and shown again at another are measured anew.
  Rola(QAbstractSlider::SliderToMinimum);
  Redimensiona(300);
  Inteiras("wider");
  Rola(QAbstractSlider::SliderToMaximum);
  Redimensiona(-300);
  Inteiras("narrower");
  Rola(QAbstractSlider::SliderToMinimum);
  Inteiras("narrower, back at the start");

  // A larger font wraps every text anew; the file listed again brings every
  // row back at the designed height.
  QFont fonte = Tabela().font();
  fonte.setPointSizeF(fonte.pointSizeF() * 1.2);
  Tabela().setFont(fonte);
  Inteiras("in a larger font");
  dialogo->SetArquivo(Caminho("lista.rec"));
  Inteiras("listed again");

  // In a dialog narrower than its columns, the statuses scrolled into view
  // wrap their rows anew (the cells themselves are cut at such a width).
  Redimensiona(300 - dialogo->width());
  ASSERT_GE(Tabela().columnViewportPosition(TabelaImportacao::Status), Tabela().viewport()->width());
  Tabela().horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  Inteiras("scrolled to the statuses", true);
  Tabela().horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  Redimensiona(455 - dialogo->width());

  // The import's conflicts set a status on a row that shows and on one far
  // below; each row is whole where it shows.
  dialogo->cdsDados2->SetCheck(Linha(1), true);
  dialogo->cdsDados2->SetAcao(Linha(1), dialogo->Acao("RENOMEAR"));
  dialogo->cdsDados2->SetNome(Linha(1), Nome(5));
  dialogo->cdsDados2->SetCheck(Linha(250), true);
  dialogo->cdsDados2->SetAcao(Linha(250), dialogo->Acao("ADICIONAR"));
  ASSERT_TRUE((*dialogo->cdsDados2)[Linha(1)].status.isEmpty());
  QTest::mouseClick(dialogo->btnImportar, Qt::LeftButton);
  ASSERT_FALSE((*dialogo->cdsDados2)[Linha(1)].status.isEmpty());
  ASSERT_FALSE((*dialogo->cdsDados2)[Linha(250)].status.isEmpty());
  Mostrada(Linha(1), "after the import");
  Inteiras("after the import");
  Tabela().scrollTo(dialogo->cdsDados2->index(Linha(250), TabelaImportacao::Status));
  QCoreApplication::processEvents();
  Mostrada(Linha(250), "the conflict");
  Inteiras("the conflict");
}

// Showing the list, a step of a resize and an import that sets every row's
// status each measure the rows that can show, not the whole file.
TEST_F(ListaImportacaoTest, OnlyTheRowsThatCanShowAreMeasured) {
  auto* medidas = new ContaMedidas(&Tabela());
  Tabela().setItemDelegate(medidas);
  const auto limite = [&] { return 3 * (Tabela().viewport()->height() / Minima() + 1); };
  Mostra();
  EXPECT_LE(medidas->linhas.size(), limite()) << "shown";
  EXPECT_FALSE(medidas->linhas.isEmpty());

  medidas->linhas.clear();
  Redimensiona(40);
  EXPECT_LE(medidas->linhas.size(), limite()) << "a step of a resize";

  medidas->linhas.clear();
  dialogo->cdsDados2->SetCheck(Linha(250), true);
  dialogo->cdsDados2->SetAcao(Linha(250), dialogo->Acao("ADICIONAR"));
  QTest::mouseClick(dialogo->btnImportar, Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_EQ(Mostrados(), QStringList{"Ocorreu alguma falha. Detalhes abaixo da receita."});
  EXPECT_LE(medidas->linhas.size(), limite()) << "an import";
}

}  // namespace
}  // namespace exchange::test
