/*
 * Checks the report's arithmetic and text rules without printing a report: which page and line a
 * record gets, where each box lies in device units, and how texts are cut, shrunk and composed.
 * The counts and places of records need no resolution, while the boxes come from a ReportGeometry
 * made for one. Texts are measured against small images whose dots per meter stand in for a
 * printer's resolution.
 */
#include <gtest/gtest.h>
#include <QDateTime>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include "windows/printing/DadosRelatorio.h"
#include "windows/printing/ReportLayout.h"
#include "windows/printing/ReportPainter.h"

namespace {

TEST(ReportGeometry, LinesPerPageLeaveRoomForTheBandsOfEachPage) {
  // At 300 dpi the first page has its lines from 630 to 3150, 42 of 60 units; later pages start at
  // 150 and hold 50.
  EXPECT_EQ(ReportGeometry::LinhasPrimeiraPagina(), 42);
  EXPECT_EQ(ReportGeometry::LinhasPorPagina(), 50);
}

TEST(ReportGeometry, PagesForRecordCounts) {
  struct Caso {
    int registros, paginas;
  };
  // The counts sit on both sides of each page's end: 42 + 50 = 92 fills two pages, and 42 + 6 * 50
  // = 342 fills seven. No records still make one page.
  for (const Caso c : {Caso{0, 1}, {1, 1}, {42, 1}, {43, 2}, {92, 2}, {93, 3}, {311, 7}, {342, 7}, {343, 8}}) {
    EXPECT_EQ(ReportGeometry::Paginas(c.registros), c.paginas) << c.registros << " records";
  }
}

TEST(ReportGeometry, EveryRecordHasOnePlaceAndThePlacesFollowEachOther) {
  // Starts as if a line -1 on page 1 came before, so record 0 is checked by the same rule as the
  // others.
  int anterior = 1, linha = -1;
  for (int i = 0; i < 400; ++i) {
    const int pagina = ReportGeometry::PaginaDoRegistro(i);
    const int naPagina = ReportGeometry::LinhaNaPagina(i);
    if (pagina != anterior) {
      EXPECT_EQ(pagina, anterior + 1) << i;
      EXPECT_EQ(naPagina, 0) << i;
      EXPECT_EQ(ReportGeometry::PrimeiroRegistro(pagina), i);
    } else {
      EXPECT_EQ(naPagina, linha + 1) << i;
    }
    EXPECT_EQ(ReportGeometry::PrimeiroRegistro(pagina) + naPagina, i);
    anterior = pagina;
    linha = naPagina;
  }
}

TEST(ReportGeometry, PositionsInDeviceUnitsAt300Dpi) {
  const ReportGeometry g(300);
  EXPECT_EQ(g.Pagina(), QRect(0, 0, 2550, 3300));
  EXPECT_EQ(g.Regiao(), QRect(60, 60, 2430, 3090));
  EXPECT_EQ(g.Logo(), QRect(1860, 90, 600, 390));
  // Heading texts have the room up to the logo.
  EXPECT_EQ(g.ItemCabecalho(layout::kInstrumento), QRect(90, 288, 1740, 60));
  EXPECT_EQ(g.ItemCabecalho(layout::kReceita), QRect(90, 417, 1740, 60));

  const int esquerdas[] = {90, 330, 1620, 1860, 2100, 2310};
  // Seven rules bound six columns. Text in a column must end 6 units before the rule on its right,
  // so column 0 ends at 294.
  const int reguas[] = {60, 300, 1590, 1830, 2070, 2280, 2487};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(g.EsquerdaColuna(k), esquerdas[k]) << k;
    EXPECT_EQ(g.LimiteColuna(k), reguas[k + 1] - 6) << k;
  }
  for (int k = 0; k < 7; ++k) EXPECT_EQ(g.Regua(k), reguas[k]) << k;

  // First page: the heading band, then the column headings, then the lines.
  EXPECT_EQ(g.Titulos(1), QRect(60, 540, 2427, 90));
  EXPECT_EQ(g.Linha(1, 0), QRect(60, 630, 2427, 60));
  // Later pages start with the column headings.
  EXPECT_EQ(g.Titulos(2), QRect(60, 60, 2427, 90));
  EXPECT_EQ(g.Linha(2, 0), QRect(60, 150, 2427, 60));

  EXPECT_EQ(g.ItemRodape(layout::kDataHora).topLeft(), QPoint(210, 3180));
  EXPECT_EQ(g.ItemRodape(layout::kLinhaPagina), QRect(2100, 3180, 390, 60));
}

TEST(ReportGeometry, FullPagesEndAtTheRegionsFootAtEveryResolution) {
  // At 72 dpi a line of a fifth of an inch is 14.4 units, so line heights cannot all be equal.
  // Rounding each height by itself would add up to a drift at the page's foot.
  for (const int dpi : {72, 96, 300, 600, 1200}) {
    const ReportGeometry g(dpi);
    // Top plus height is used because QRect's bottom() is one less than that sum.
    const int fim = g.Regiao().top() + g.Regiao().height();
    const QRect ultima1 = g.Linha(1, ReportGeometry::LinhasPrimeiraPagina() - 1);
    const QRect ultima2 = g.Linha(2, ReportGeometry::LinhasPorPagina() - 1);
    EXPECT_EQ(ultima1.top() + ultima1.height(), fim) << dpi;
    EXPECT_EQ(ultima2.top() + ultima2.height(), fim) << dpi;
    EXPECT_LT(fim, g.ItemRodape(layout::kLinhaPagina).top()) << dpi;
    // Lines abut: no gap and no overlap from rounding.
    for (int i = 0; i + 1 < ReportGeometry::LinhasPorPagina(); ++i) {
      EXPECT_EQ(g.Linha(2, i).top() + g.Linha(2, i).height(), g.Linha(2, i + 1).top()) << dpi << " " << i;
    }
    EXPECT_EQ(g.Titulos(1).top() + g.Titulos(1).height(), g.Linha(1, 0).top()) << dpi;
  }
}

TEST(ReportText, PageLinePartsAreSeparatedByTwoBlanks) {
  EXPECT_EQ(TextoLinhaPagina("Page", 1, "of", 2), "Page  1  of  2");
  EXPECT_EQ(TextoLinhaPagina("Página", 12, "de", 140), "Página  12  de  140");
}

TEST(ReportText, DateAndTimeOnA24HourClockWhateverTheLocale) {
  const QLocale antes;
  // A default locale with other digits and customs would show if the text were formatted by it.
  // The previous default is put back at the end, since it holds for the whole program.
  QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
  EXPECT_EQ(TextoDataHora(QDateTime(QDate(2024, 3, 5), QTime(21, 7))), "2024-03-05 21:07");
  EXPECT_EQ(TextoDataHora(QDateTime(QDate(2031, 12, 31), QTime(0, 0, 59))), "2031-12-31 00:00");
  QLocale::setDefault(antes);
}

TEST(ReportText, CopiesCollatedOrPageByPage) {
  EXPECT_EQ(SequenciaPaginas(3, 2, true), (std::vector<int>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(SequenciaPaginas(3, 2, false), (std::vector<int>{1, 1, 2, 2, 3, 3}));
  // Zero copies counts as one, so the pages are still drawn.
  EXPECT_EQ(SequenciaPaginas(2, 0, false), (std::vector<int>{1, 2}));
  EXPECT_EQ(SequenciaPaginas(1, 1, true), (std::vector<int>{1}));
}

TEST(ReportText, FieldCutsKeepWholeCharacters) {
  EXPECT_EQ(CortaCampo("abc", 20), "abc");
  EXPECT_EQ(CortaCampo(QString(25, u'x'), 20), QString(20, u'x'));
  EXPECT_EQ(CortaCampo("abc", 0), "");
  // A character outside the basic plane is two halves: never keep one alone.
  const QString clave = QString::fromUtf8("\xF0\x9D\x84\x9E");
  // The cut at 20 would fall between the two halves: 19 letters plus 2 units make 21, so the whole
  // character goes. With 18 letters it ends exactly at 20 and stays.
  EXPECT_EQ(CortaCampo(QString(19, u'a') + clave, 20), QString(19, u'a'));
  EXPECT_EQ(CortaCampo(QString(18, u'a') + clave + "b", 20), QString(18, u'a') + clave);
}

TEST(ReportText, TextsAreCutToTheirWidthOnWholeCharacters) {
  QImage pagina(100, 100, QImage::Format_RGB32);
  // 11811 dots per meter times 0.0254 is 300 dots per inch.
  pagina.setDotsPerMeterX(11811);  // 300 dpi
  pagina.setDotsPerMeterY(11811);
  QPainter painter(&pagina);
  painter.setFont(FonteRelatorio(10));
  const QFontMetricsF m(painter.font(), &pagina);
  const QString texto = "-327.68 e mais texto";
  // Runs from no room at all to the exact width, with one unit less as the tightest case that must
  // still cut.
  for (const qreal largura : {0.0, 5.0, 40.0, 100.0, m.horizontalAdvance(texto) - 1, m.horizontalAdvance(texto)}) {
    const QString cortado = CortaTexto(texto, m, largura);
    EXPECT_TRUE(texto.startsWith(cortado)) << largura;
    EXPECT_LE(m.horizontalAdvance(cortado), largura) << largura;
    if (cortado.size() < texto.size()) {
      // One character more would not fit, so the cut is the longest prefix possible and not merely
      // a short enough one.
      EXPECT_GT(m.horizontalAdvance(texto.left(cortado.size() + 1)), largura) << largura;
    }
  }
  EXPECT_EQ(CortaTexto(texto, m, m.horizontalAdvance(texto)), texto);
}

TEST(ReportText, TextsTooWideAreDrawnSmallerDownToTheMinimum) {
  QImage pagina(100, 100, QImage::Format_RGB32);
  pagina.setDotsPerMeterX(47244);  // 1200 dpi
  pagina.setDotsPerMeterY(47244);
  const QString valor = "-327.68";
  const qreal natural = QFontMetricsF(FonteRelatorio(10), &pagina).horizontalAdvance(valor);
  EXPECT_EQ(FonteQueCabe(valor, 10, natural, &pagina).pointSizeF(), 10);
  // Down to 0.61 of the natural width a smaller font must be enough, so the minimum size has to
  // lie low enough for that.
  for (const qreal largura : {natural - 1, natural * 0.8, natural * 0.61}) {
    const QFont f = FonteQueCabe(valor, 10, largura, &pagina);
    EXPECT_LT(f.pointSizeF(), 10) << largura;
    EXPECT_LE(QFontMetricsF(f, &pagina).horizontalAdvance(valor), largura) << largura;
  }
  // A fifth of the width would need about 2 points; the size stops at the minimum instead, and the
  // text is then wider than its room.
  EXPECT_EQ(FonteQueCabe(valor, 10, natural * 0.2, &pagina).pointSizeF(), layout::kPontosMinimos);
}

// The widest value a parameter word holds prints at full size, with room
// left over in its cell.
TEST(ReportText, TheValueColumnHoldsTheWidestValueAtFullSize) {
  QImage pagina(100, 100, QImage::Format_RGB32);
  pagina.setDotsPerMeterX(47244);  // 1200 dpi
  pagina.setDotsPerMeterY(47244);
  const ReportGeometry g(1200);
  const int valor = layout::kColunas - 1;
  // The room runs from the text's left edge in the last column to the rule on its right, less the
  // gap kept before that rule.
  const int sobra = g.Unidades(layout::kReguas[valor + 1] - layout::kFolgaRegua - layout::kEsquerdaColuna[valor]);
  const qreal natural = QFontMetricsF(FonteRelatorio(layout::kPontosTexto), &pagina).horizontalAdvance("-3276.8");
  // Asks for a tenth more than the text needs, so small differences in font metrics do not make
  // the value shrink.
  EXPECT_GE(sobra, natural * 1.1) << "room " << sobra << ", the value needs " << natural;
}

}  // namespace
