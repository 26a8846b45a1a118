/*
 * Fits a window's frame to the free areas of the screens. Enquadrada does the fit: it picks the
 * area nearest the frame, shrinks the client area to the room there, then decides whether the
 * frame keeps its place or is moved inside. The geometry is worked out from rectangles alone, and
 * the overloads without a list take the screens as they are at the call. What must outlast a call,
 * the fit mode and the size asked for, is kept in dynamic properties of the widget itself.
 */
#include "windows/placement/EncaixeNaTela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

// How wide a part of the title bar a screen must show for the window to be
// reachable with the mouse.
constexpr int kTituloVisivel = 50;

int Encaixa(int inicio, int tamanho, int livreInicio, int livreTamanho) {
  // Answering here also keeps std::clamp valid, whose upper bound would otherwise fall below the
  // lower. With room to spare, a start of 1800 and size 400 on a free 0 to 1920 gives 1520.
  if (tamanho >= livreTamanho) return livreInicio;
  return std::clamp(inicio, livreInicio, livreInicio + livreTamanho - tamanho);
}

// The room from `inicio` to the far edge of the free area, or the whole
// free area when the place leaves less than half of it.
int DoLugar(int inicio, int livreInicio, int livreTamanho) {
  // On a free length of 1000 from 0, a start of 400 leaves 600, which is kept; a start of 700
  // leaves only 300, so the answer is 1000.
  const int espaco = livreInicio + livreTamanho - std::max(inicio, livreInicio);
  return espaco * 2 >= livreTamanho ? espaco : livreTamanho;
}

}  // namespace

QList<QRect> AreasLivres() {
  QList<QRect> areas;
  if (const QScreen* primaria = QGuiApplication::primaryScreen()) areas.append(primaria->availableGeometry());
  for (const QScreen* tela : QGuiApplication::screens())
    if (tela != QGuiApplication::primaryScreen()) areas.append(tela->availableGeometry());
  return areas;
}

namespace {

// The title bar of the frame; a frame without one (no window manager draws
// it) is taken by its top row.
QRect Titulo(const QRect& moldura, int titulo) {
  return {moldura.left(), moldura.top(), moldura.width(), std::min(std::max(titulo, 1), moldura.height())};
}

}  // namespace

int LinhasDoTitulo(const QRect& moldura, int titulo, const QList<QRect>& areas) {
  const QRect barra = Titulo(moldura, titulo);
  // A frame narrower than the constant must show its full width. Areas are not added up: a bar
  // showing 30 pixels on each of two screens counts on neither.
  const int minimo = std::min(kTituloVisivel, moldura.width());
  int linhas = 0;
  for (const QRect& area : areas) {
    const QRect visto = area.intersected(barra);
    if (visto.width() >= minimo) linhas = std::max(linhas, visto.height());
  }
  return linhas;
}

bool TituloVisivel(const QRect& moldura, int titulo, const QList<QRect>& areas) {
  return LinhasDoTitulo(moldura, titulo, areas) == Titulo(moldura, titulo).height();
}

bool TituloVisivel(const QRect& moldura, int titulo) { return TituloVisivel(moldura, titulo, AreasLivres()); }

QRect AreaLivre(const QRect& moldura, const QList<QRect>& areas) {
  // With no screens the frame is its own free area, so the fit finds nothing to shrink.
  if (areas.isEmpty()) return moldura;
  QRect melhor = areas.first();
  long long menor = std::numeric_limits<long long>::max();
  const QPoint centro = moldura.center();
  for (const QRect& livre : areas) {
    const long long dx = std::max({livre.left() - centro.x(), centro.x() - livre.right(), 0});
    const long long dy = std::max({livre.top() - centro.y(), centro.y() - livre.bottom(), 0});
    // Strictly less, so on a tie the earlier area wins, the primary screen's first. A centre
    // inside an area is at distance 0.
    if (dx * dx + dy * dy < menor) {
      menor = dx * dx + dy * dy;
      melhor = livre;
    }
  }
  return melhor;
}

QRect AreaLivre(const QRect& moldura) { return AreaLivre(moldura, AreasLivres()); }

Encaixe EncaixeGuardado(const QRect& moldura, const QList<QRect>& areas) {
  const QSize livre = AreaLivre(moldura, areas).size();
  // A side exactly as long as the free area counts as fitting.
  const bool largura = moldura.width() > livre.width();
  const bool altura = moldura.height() > livre.height();
  if (largura && altura) return Encaixe::AteAsBordas;
  if (largura) return Encaixe::AteAsBordasNaLargura;
  return altura ? Encaixe::AteAsBordasNaAltura : Encaixe::PeloTitulo;
}

QSize EspacoLivre(const QRect& moldura, Encaixe encaixe, const QList<QRect>& areas) {
  const QRect livre = AreaLivre(moldura, areas);
  if (encaixe == Encaixe::Inteira || encaixe == Encaixe::SeCede) return livre.size();
  return {DoLugar(moldura.left(), livre.left(), livre.width()), DoLugar(moldura.top(), livre.top(), livre.height())};
}

QRect Enquadrada(const QRect& moldura, const QMargins& margens, Encaixe encaixe, const QList<QRect>& areas) {
  const QRect livre = AreaLivre(moldura, areas);
  const QSize cliente = moldura.size().shrunkBy(margens);
  QSize cabe = cliente.boundedTo(livre.size().shrunkBy(margens));
  // Where the place is kept, each side that gives way reaches from there to the far edge.
  const QSize espaco = EspacoLivre(moldura, encaixe, areas).shrunkBy(margens);
  const bool largura = encaixe == Encaixe::AteAsBordas || encaixe == Encaixe::AteAsBordasNaLargura;
  const bool altura = encaixe == Encaixe::AteAsBordas || encaixe == Encaixe::AteAsBordasNaAltura;
  // On a free width of 1000 without margins, a frame at 300 that is 900 wide keeps 900 under
  // PeloTitulo but gets 700 under AteAsBordas; one 1200 wide gets 700 under both.
  if (largura || cabe.width() != cliente.width()) cabe.setWidth(std::min(cliente.width(), espaco.width()));
  if (altura || cabe.height() != cliente.height()) cabe.setHeight(std::min(cliente.height(), espaco.height()));
  QRect nova(moldura.topLeft(), cabe.grownBy(margens));
  const bool inteira = encaixe == Encaixe::Inteira || (encaixe == Encaixe::SeCede && cabe != cliente);
  // The title bar is tested on the shrunken frame, since the new width can change what shows.
  if (inteira || !TituloVisivel(nova, margens.top(), areas))
    nova.moveTopLeft({Encaixa(nova.left(), nova.width(), livre.left(), livre.width()),
                      Encaixa(nova.top(), nova.height(), livre.top(), livre.height())});
  return nova;
}

QRect Enquadrada(const QRect& moldura, const QMargins& margens, Encaixe encaixe) {
  return Enquadrada(moldura, margens, encaixe, AreasLivres());
}

namespace {
constexpr char kEncaixe[] = "nexiloEncaixe";
constexpr char kTamanhoPedido[] = "nexiloTamanhoPedido";
}

void DefineEncaixe(QWidget& janela, Encaixe encaixe) {
  janela.setProperty(kEncaixe, static_cast<int>(encaixe));
}

Encaixe EncaixeDe(const QWidget& janela) {
  const QVariant valor = janela.property(kEncaixe);
  return valor.isValid() ? static_cast<Encaixe>(valor.toInt()) : Encaixe::SeCede;
}

void DefineTamanhoPedido(QWidget& janela, const QSize& tamanho) {
  janela.setProperty(kTamanhoPedido, tamanho);
}

std::optional<QSize> TomaTamanhoPedido(QWidget& janela) {
  const QVariant valor = janela.property(kTamanhoPedido);
  if (!valor.isValid()) return std::nullopt;
  // An invalid QVariant removes the dynamic property, so a second call answers nullopt.
  janela.setProperty(kTamanhoPedido, QVariant());
  return valor.toSize();
}

void CedeMinimo(QWidget& janela, const QSize& cabe) {
  // Has to come before the resize, which Qt holds to the minimum size. Each side is only ever
  // lowered: a minimum of 800 by 600 with 700 by 650 to fit becomes 700 by 600.
  if (janela.minimumWidth() > cabe.width() || janela.minimumHeight() > cabe.height())
    janela.setMinimumSize(janela.minimumSize().boundedTo(cabe));
}

bool ForaDoNormal(Qt::WindowStates estados) {
  return estados & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}
