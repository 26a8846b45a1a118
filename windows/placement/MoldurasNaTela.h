#pragma once
// The program's own placement of every window it shows, carried through the
// window manager, and the bringing back of a window that a changed screen no
// longer shows. Once a window is shown, where it goes is the person's and the
// window manager's.
#include <QMargins>
#include <QPoint>

#include <optional>

class QObject;
class QWidget;

// From now on, for the life of `dono`, every window and dialog the
// application shows puts its frame, title bar included, where its position
// says, every time it shows; once the window manager has framed it, it is
// fitted to its screen's free area with the real frame (see
// RespostaAoRelato.h for the reports that follow). A window moved or resized
// by the person or the window manager, maximised, full screen or minimised
// is left where it is, except that one whose title bar a screen change takes
// off every screen comes whole onto a screen.
void MantemMoldurasNaTela(QObject& dono);

// The program put the window's frame at `moldura`: the place of its next
// showing, for a window shown before, even where it already was.
void LugarPedido(QWidget& janela, const QPoint& moldura);

// Where the program put the frame of a window that has not been fitted with
// the window manager's frame in the normal state since it last showed, or
// is hidden (its next showing puts it there): meanwhile the widget's place
// may be Qt's guess or a late report's; none for a window not shown yet or
// fitted since it last showed.
std::optional<QPoint> MolduraPedida(const QWidget& janela);

// The frame the window has in the normal state: as it last showed it, else
// as the window manager answers for a window of its kind before it shows;
// where no manager answers, as Qt sees it or framed another window of the
// program (the window's parent first); none before any is framed. A
// maximised window's frame is another one.
QMargins MargensNormais(const QWidget& janela);
