#pragma once
#include <QSize>

class QAbstractItemView;
class QLineEdit;
class QWidget;

// A window's designed size is its minimum: a window with a layout grows to
// what the layout needs to show every text whole in the language and font of
// the moment, and follows as its texts change, within the available screen,
// where even the designed size gives way. A fixed window keeps exactly that
// size.
void CresceComTexto(QWidget& janela, QSize projetado, bool fixo = false);

// A line edit that shows the program's own text (not what the user types)
// keeps room for all of it: its minimum width follows its text.
void LarguraDoTexto(QLineEdit& caixa);

// The width a line edit needs to show the text whole, its buttons included.
int LarguraParaTexto(const QLineEdit& caixa, const QString& texto);

// A one-column list at least as wide as its widest item; it never narrows.
void LarguraDosItens(QAbstractItemView& lista);
