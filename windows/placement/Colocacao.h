#pragma once
// A window's placement in the program's settings file, and the program's own
// placing of a window before and while it shows; the fit to the screens is
// EncaixeNaTela's.
#include <optional>

class IniFile;
class QPoint;
class QSize;
class QWidget;

// Height, top, left and width under the dialog's section: each value read
// that is not negative moves or sizes the dialog, a negative one (or a missing
// key) keeps what it has; then the dialog is brought onto a screen. Called
// before the window is shown, so that the position is that of its frame, as
// GravaColocacao writes it.
void LeColocacao(const IniFile& ini, const char* secao, QWidget& janela);
// The placement read from a window's stored values, however its window reads
// them: its frame's left and top where they were among the values and its
// client area `tamanho`. Along a side with no stored value the window keeps
// a place of its own, which comes whole onto the free area, as any place the
// program picks: never under a panel. Every window's stored placement is
// fitted onto the free area here: a stored place kept while its title bar
// shows, on each side where the size is larger than the free area the frame
// reaching from there to the free area's far edge, and again with the real
// frame once the window is framed.
void ColocaGuardada(QWidget& janela, std::optional<int> esquerda, std::optional<int> topo, const QSize& tamanho);
// The window's normal place and size, also while it is maximised.
void GravaColocacao(const IniFile& ini, const char* secao, const QWidget& janela);

// A window larger than the free area of its screen is made to fit it (its
// minimum size giving way) and comes whole onto that area, and one whose
// title bar no screen shows (a screen gone, a saved position off every
// screen) moves onto the free area of the nearest screen. A window that a
// screen shows keeps its place to the pixel; a maximised, full-screen or
// minimised one is left to the window manager.
void TrazParaATela(QWidget& janela);
// `minimo`, no larger than the window's screen's free area allows it at its
// place (see Encaixe).
QSize MinimoNaTela(const QWidget& janela, const QSize& minimo);
// The frame's top left corner, and a move that puts it there, whether the
// window is shown, hidden or not made yet.
QPoint MolduraEm(const QWidget& janela);
void ColocaMoldura(QWidget& janela, const QPoint& posicao);
