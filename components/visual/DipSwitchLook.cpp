/*
 * Places each lever by its index, 9 pixels a key, so index 2 starts at x 18; recolouring changes
 * brushes alone and relies on the upper square being first.
 */
#include "components/visual/DipSwitchLook.h"

#include <stdexcept>

namespace {

constexpr int kSquare = 9;
constexpr int kLowerTop = 8;

}  // namespace

std::array<DipSwitchSquare, 2> dipSwitchSquares(int index) {
  const int left = index * kSquare;
  return {DipSwitchSquare{QRect(left, 0, kSquare, kSquare), kDipWhite},
          DipSwitchSquare{QRect(left, kLowerTop, kSquare, kSquare), kDipSkyBlue}};
}

void colourDipSwitch(std::array<DipSwitchSquare, 2>& squares, bool on) {
  squares[0].brush = on ? kDipSkyBlue : kDipWhite;
  squares[1].brush = on ? kDipWhite : kDipSkyBlue;
}

QRect dipSwitchNumberRect() {
  // QRect includes both corner points, so this is 9 wide and 12 high.
  return QRect(QPoint(0, 17), QPoint(8, 28));
}

void checkDipKeyNum(int value) {
  if (value < 0 || value > 9) throw std::out_of_range("Value must be between 0 and 9");
}
