#pragma once
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <functional>
#include <vector>

#include "windows/printing/DadosRelatorio.h"

class QPagedPaintDevice;
class QPaintDevice;

// The fixed line of the heading band that names the maker and the product family.
inline constexpr const char* kTextoFabricante = "Brivant Telvix";

// The report's text font at a size in points.
QFont FonteRelatorio(int pontos);

// The longest start of the text, on whole characters, that is at most
// `largura` device units wide in the metrics.
QString CortaTexto(const QString& texto, const QFontMetricsF& metricas, qreal largura);

// The report font of `pontos` points, or a smaller one down to the layout's
// minimum, in which the text is at most `largura` units wide on the device.
QFont FonteQueCabe(const QString& texto, int pontos, qreal largura, const QPaintDevice* dispositivo);

// The page line: label, page, "of", total, parted by two blanks.
QString TextoLinhaPagina(const QString& pagina, int numero, const QString& de, int total);

// The pages to draw, in order, for `copias` copies of a report of `total`
// pages: collated, the whole report once per copy; else each page `copias`
// times before the next.
std::vector<int> SequenciaPaginas(int total, int copias, bool agrupadas);

// One run of the report onto a paged device, positioned at the device's
// resolution from the page's top left corner.
struct ExecucaoRelatorio {
  const std::vector<RegistroDados>* registros = nullptr;
  const ParametrosRelatorio* parametros = nullptr;
  QDateTime momento;
  int copias = 1;
  bool agrupadas = true;
  // Told the page number before each page is drawn.
  std::function<void(int)> aoIniciarPagina;
};

// Draws every page; false when the device could not be painted on or could
// not start a page.
bool DesenhaRelatorio(QPagedPaintDevice& dispositivo, const ExecucaoRelatorio& execucao);
