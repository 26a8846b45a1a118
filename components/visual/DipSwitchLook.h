#pragma once
#include <QColor>
#include <QRect>
#include <array>

// One key of a DIP switch: a lever of two 9 x 9 squares, the upper one at the
// top and the lower one 8 pixels down (they share a pixel row), the sky-blue
// square marking the lever's position (up for on), and the key's number in
// the rectangle below them.

inline const QColor kDipWhite(255, 255, 255);
inline const QColor kDipSkyBlue(166, 202, 240);

struct DipSwitchSquare {
  QRect rect;
  QColor brush;
};

// The lever's squares of the key at `index` (0 for a switch of one key),
// upper first, as made: the upper one white, the lower one sky blue.
std::array<DipSwitchSquare, 2> dipSwitchSquares(int index);
// The same squares recoloured for the position.
void colourDipSwitch(std::array<DipSwitchSquare, 2>& squares, bool on);
// Where the key number is drawn, centred: from (0, 17) up to (9, 29).
QRect dipSwitchNumberRect();
// Raises std::out_of_range "Value must be between 0 and 9" outside 0 to 9.
void checkDipKeyNum(int value);
