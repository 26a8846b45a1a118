#pragma once
// Fitting a window's frame to the screens there are now: the one rule that
// the stored placement, the first showing and a screen that changes all go
// through.
#include <QMargins>
#include <QRect>

class QSize;
class QWidget;

// Whether a screen's free area shows enough of the frame's title bar for a
// person to take it with the mouse.
bool TituloVisivel(const QRect& moldura);
// The free area of the screen nearest the frame's centre.
QRect AreaLivre(const QRect& moldura);

// The frame fitted to the free area of its nearest screen: the client area
// inside `margens` no larger than that area, and the whole frame inside it
// when `inteira`, when the size had to give way, or when no screen shows its
// title bar. A frame that fits and shows its title keeps its place.
QRect Enquadrada(const QRect& moldura, const QMargins& margens, bool inteira);

// A window made to fit `cabe` gives way on its minimum size.
void CedeMinimo(QWidget& janela, const QSize& cabe);

// Maximised, full screen or minimised: the window manager places it.
bool ForaDoNormal(Qt::WindowStates estados);
