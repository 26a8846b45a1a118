#pragma once
// Fitting a window's frame to the screens there are now: the one rule that
// the stored placement, the first showing and a screen that changes all go
// through. Each rule is also given for a list of free areas (the first one
// the primary screen's), so that it can be asked of screens as they were.
#include <QList>
#include <QMargins>
#include <QRect>

#include <optional>

class QSize;
class QWidget;

// The free area of each screen there is now, the primary screen's first.
QList<QRect> AreasLivres();

// How many rows of the frame's title bar, `titulo` high as the window
// manager draws it (the frame's top margin), a free area shows over enough
// width for a person to take it with the mouse.
int LinhasDoTitulo(const QRect& moldura, int titulo, const QList<QRect>& areas);
// Whether a free area shows the whole height of the title bar so.
bool TituloVisivel(const QRect& moldura, int titulo, const QList<QRect>& areas);
bool TituloVisivel(const QRect& moldura, int titulo);
// The free area nearest the frame's centre.
QRect AreaLivre(const QRect& moldura, const QList<QRect>& areas);
QRect AreaLivre(const QRect& moldura);

// How much of a frame that does not fit may stay where it is.
enum class Encaixe {
  Inteira,     // the whole frame comes inside the free area
  SeCede,      // whole when its size has to give way or its title bar shows nowhere
  PeloTitulo,  // its place kept as long as its title bar shows somewhere, a size
               // larger than the free area reaching from there to its far edges
  // As PeloTitulo, the frame never past the free area's far edges across,
  // down, or both: where the stored size was larger than the free area.
  AteAsBordasNaLargura,
  AteAsBordasNaAltura,
  AteAsBordas,
};

// How a stored frame's place is fitted: kept while its title bar shows,
// reaching from there to the free area's far edges on each side where the
// frame is larger than that area.
Encaixe EncaixeGuardado(const QRect& moldura, const QList<QRect>& areas);

// The largest frame the free area nearest `moldura` takes at its place: the
// whole free area, or where the place is kept the room to its far edges.
QSize EspacoLivre(const QRect& moldura, Encaixe encaixe, const QList<QRect>& areas);

// The frame fitted to its nearest free area: the client area inside
// `margens` no larger than that area, and the whole frame inside it as
// `encaixe` says, always when no area shows its title bar. A frame that fits
// and shows its title keeps its place.
QRect Enquadrada(const QRect& moldura, const QMargins& margens, Encaixe encaixe, const QList<QRect>& areas);
QRect Enquadrada(const QRect& moldura, const QMargins& margens, Encaixe encaixe);

// How the window's next fit treats its place: a place the person left it at
// (stored) is kept while its title bar shows, one brought onto the screen
// comes whole with the real frame; SeCede unless told.
void DefineEncaixe(QWidget& janela, Encaixe encaixe);
Encaixe EncaixeDe(const QWidget& janela);

// The client size the stored place asked for: before the frame is known the
// minimum size may hold the window larger, so the first fit with the real
// frame takes it again. Taken once; a program resize meanwhile drops it.
void DefineTamanhoPedido(QWidget& janela, const QSize& tamanho);
std::optional<QSize> TomaTamanhoPedido(QWidget& janela);

// A window made to fit `cabe` gives way on its minimum size.
void CedeMinimo(QWidget& janela, const QSize& cabe);

// Maximised, full screen or minimised: the window manager places it.
bool ForaDoNormal(Qt::WindowStates estados);
