#pragma once
// A window's placement in the program's settings file, and the rules that
// keep a window on the screens there are now.
class IniFile;
class QObject;
class QPoint;
class QSize;
class QWidget;

// Height, top, left and width under the dialog's section: each value read
// that is not negative moves or sizes the dialog, a negative one (or a missing
// key) keeps what it has; then the dialog is brought onto a screen. Called
// before the window is shown, so that the position is that of its frame, as
// GravaColocacao writes it.
void LeColocacao(const IniFile& ini, const char* secao, QWidget& janela);
void GravaColocacao(const IniFile& ini, const char* secao, const QWidget& janela);

// A window larger than the free area of its screen is made to fit it (its
// minimum size giving way), and one
// whose title bar no screen shows any more (a screen gone, a saved position
// off every screen) moves onto the free area of the nearest screen. A window
// that a screen shows keeps its place to the pixel. A window fitted before it
// first shows is fitted again once its frame is known, inside the free area.
void TrazParaATela(QWidget& janela);
// `minimo`, no larger than the free area of the window's screen.
QSize MinimoNaTela(const QWidget& janela, const QSize& minimo);
// The frame's top left corner, and a move that puts it there, whether the
// window is shown, hidden or not made yet.
QPoint MolduraEm(const QWidget& janela);
void ColocaMoldura(QWidget& janela, const QPoint& posicao);

// From now on, for the life of `dono`, every window and dialog the
// application shows puts its frame, title bar included, where its position
// says, every time it shows, and once the window manager has framed it the
// window is fitted again to its screen's free area with the real frame (see
// TrazParaATela).
void MantemMoldurasNaTela(QObject& dono);
