#pragma once
// Finds the texts a window shows cut: measured with the font metrics of each
// control against the room its style gives the text.
#include <QString>
#include <QStringList>

class QWidget;

namespace windowtest {

// One text that does not fit: where, what, and the widths needed and given
// (or heights, for a label whose lines do not fit).
struct TextoCortado {
  QString onde;
  QString texto;
  int precisa = 0;
  int tem = 0;
};

// Which rows of a table that wraps its texts must be as tall as their lines:
// all, or only those that show (a list that measures its rows as they show).
enum class AlturaDasLinhas { Todas, QueMostram };

// Every visible label, button, combo box's current text, line edit, header
// section and item-view cell of the window (every column of a table or a
// tree) whose text does not fit; a cell of a table that wraps its texts
// fits when its lines do, in its column's width and its row's height.
// Sections and columns narrower than 4 pixels are hidden ones and are
// skipped.
std::vector<TextoCortado> TextosCortados(QWidget& janela, AlturaDasLinhas alturas = AlturaDasLinhas::Todas);

// One line per cut, for a test's failure message.
QString Descreve(const std::vector<TextoCortado>& cortes);

}  // namespace windowtest
