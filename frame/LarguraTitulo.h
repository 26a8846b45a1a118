#pragma once
// Room for a window's caption: the window manager draws it in the title bar
// beside the window's icon and its buttons, and cuts what does not fit.
#include <QString>

class QWidget;

// The width a window needs for its title bar to show `titulo` whole, no wider
// than the free area of the window's screen.
int LarguraDoTitulo(const QWidget& janela, const QString& titulo);

// Keeps a window with a layout at least that wide for its caption, as the
// caption changes.
void CabeOTitulo(QWidget& janela);
