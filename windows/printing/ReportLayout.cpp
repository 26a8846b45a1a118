/*
 * Places the report on paper: it converts design positions in hundredths of an inch to device
 * units and works out the page and row of a record. Paging depends on fixed heights alone, so
 * those methods are static, while rectangles and columns need the resolution given to the
 * constructor. Columns and rules also go through Deslocado before they are converted.
 */
#include "windows/printing/ReportLayout.h"

#include <algorithm>
#include <cstddef>

using namespace layout;

ReportGeometry::ReportGeometry(int dpi, int larguraFuncao) : dpi_(dpi) {
  const int projetada = kReguas[1] - kFolgaRegua - kEsquerdaColuna[0];
  // The first column may grow only until the second is down to kDescricaoMinima. This limit must
  // not be negative, since std::clamp needs ordered bounds.
  const int maxima = kReguas[2] - kFolgaRegua - kEsquerdaColuna[1] - kDescricaoMinima;
  // With a designed width of 100 and a limit of 40, a text of 90 gives 0, one of 120 gives 20 and
  // one of 200 gives 40.
  alargamento_ = std::clamp(larguraFuncao - projetada, 0, maxima);
}

int ReportGeometry::Unidades(int centesimos) const {
  const long long v = static_cast<long long>(centesimos) * dpi_;
  // Rounds halves away from zero on both sides: at 150 dpi, 1 gives 2 and -1 gives -2.
  return static_cast<int>(v >= 0 ? (v + 50) / 100 : -((-v + 50) / 100));
}

int ReportGeometry::LinhasPrimeiraPagina() {
  return (kRegiaoAltura - kAlturaCabecalho - kAlturaTitulos) / kAlturaLinha;
}

int ReportGeometry::LinhasPorPagina() {
  return (kRegiaoAltura - kAlturaTitulos) / kAlturaLinha;
}

int ReportGeometry::Paginas(int registros) {
  // An empty table still makes one page.
  return registros <= 0 ? 1 : PaginaDoRegistro(registros - 1);
}

int ReportGeometry::PaginaDoRegistro(int indice) {
  if (indice < LinhasPrimeiraPagina()) return 1;
  // If the first page holds 30 rows and the others 35, index 65 falls on page 3, row 0, and
  // PrimeiroRegistro(3) gives 65 back.
  return 2 + (indice - LinhasPrimeiraPagina()) / LinhasPorPagina();
}

int ReportGeometry::LinhaNaPagina(int indice) {
  if (indice < LinhasPrimeiraPagina()) return indice;
  return (indice - LinhasPrimeiraPagina()) % LinhasPorPagina();
}

int ReportGeometry::PrimeiroRegistro(int pagina) {
  return pagina <= 1 ? 0 : LinhasPrimeiraPagina() + (pagina - 2) * LinhasPorPagina();
}

QRect ReportGeometry::Retangulo(int x, int y, int largura, int altura) const {
  const int esquerda = Unidades(x), topo = Unidades(y);
  // Both edges are rounded and the size is their difference, so neighbours meet without gap or
  // overlap. At 150 dpi, x 1 and width 1 give edges 2 and 3, a width of 1.
  return QRect(esquerda, topo, Unidades(x + largura) - esquerda, Unidades(y + altura) - topo);
}

QRect ReportGeometry::Pagina() const {
  return Retangulo(0, 0, kLarguraPagina, kAlturaPagina);
}

QRect ReportGeometry::Regiao() const {
  return Retangulo(kRegiaoX, kRegiaoY, kRegiaoLargura, kRegiaoAltura);
}

QRect ReportGeometry::Logo() const {
  return Retangulo(kRegiaoX + kLogo.x(), kRegiaoY + kLogo.y(), kLogo.width(), kLogo.height());
}

// The heading band stands only at the head of the first page.
int ReportGeometry::TopoCorpo(int pagina) const {
  return kRegiaoY + (pagina == 1 ? kAlturaCabecalho : 0);
}

QRect ReportGeometry::Titulos(int pagina) const {
  return Retangulo(kRegiaoX, TopoCorpo(pagina), kReguas.back(), kAlturaTitulos);
}

QRect ReportGeometry::Linha(int pagina, int linha) const {
  return Retangulo(kRegiaoX, TopoCorpo(pagina) + kAlturaTitulos + linha * kAlturaLinha, kReguas.back(),
                   kAlturaLinha);
}

int ReportGeometry::EsquerdaColuna(int k) const {
  return Unidades(kRegiaoX + Deslocado(k, kEsquerdaColuna.at(static_cast<std::size_t>(k))));
}

int ReportGeometry::Regua(int k) const {
  return Unidades(kRegiaoX + Deslocado(k, kReguas.at(static_cast<std::size_t>(k))));
}

int ReportGeometry::LimiteColuna(int k) const {
  // A column's text ends a gap before the next rule, so `k` must leave one rule after it; at()
  // throws otherwise.
  return Unidades(kRegiaoX + Deslocado(k + 1, kReguas.at(static_cast<std::size_t>(k) + 1)) - kFolgaRegua);
}

QRect ReportGeometry::ItemCabecalho(const ItemTexto& item) const {
  // `limite` is a right edge, not a width. Heading items count from the region's corner, foot
  // items from the paper's.
  return Retangulo(kRegiaoX + item.x, kRegiaoY + item.y, item.limite - item.x, item.altura);
}

QRect ReportGeometry::ItemRodape(const ItemTexto& item) const {
  return Retangulo(item.x, item.y, item.limite - item.x, item.altura);
}
