/*
 * Finds the two end points of a link line from the boxes of its nodes. Each box's facing side is
 * chosen by comparing the centres, and the line ends in the middle of that side.
 */
#include "components/visual/RadioLinks.h"

#include <cstdlib>

TAnchorKind FaceCuboOrigem(QPoint a, QPoint b) {
  if (std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y())) return b.x() < a.x() ? akLeft : akRight;
  return b.y() < a.y() ? akTop : akBottom;
}

// QRect's right() and bottom() are the last pixels inside; the sides here lie
// one further, where the box ends.
QPoint getPonto(const QRect& bounds, int side) {
  const int left = bounds.x(), top = bounds.y(), width = bounds.width(), height = bounds.height();
  switch (side) {
    case akLeft:
      return {left, top + height / 2};
    case akTop:
      return {left + width / 2, top};
    case akRight:
      return {left + width, top + height / 2};
    case akBottom:
      return {left + width / 2, top + height};
    default:
      return {0, 0};
  }
}

QPoint boxCentre(const QRect& bounds) {
  return {bounds.x() + bounds.width() / 2, bounds.y() + bounds.height() / 2};
}

RadioLine radioLine(const QRect& previous, const QRect& own) {
  const QPoint p = boxCentre(previous), s = boxCentre(own);
  // The centres are swapped in the second call so that each box faces the other. Boxes 20 x 20 at
  // (0, 0) and (50, 0) give a line from (20, 10) to (50, 10).
  return {getPonto(previous, FaceCuboOrigem(p, s)), getPonto(own, FaceCuboOrigem(s, p))};
}
