/*
 * Computes where a rotated label's box and text go, as plain arithmetic on the size measured
 * horizontally.
 */
#include "components/visual/VerticalLabelLayout.h"

TvqAlignment mirrored(TvqAlignment alignment, bool rightToLeft) {
  if (!rightToLeft) return alignment;
  switch (alignment) {
    case TvqAlignment::LeftJustify:
      return TvqAlignment::RightJustify;
    case TvqAlignment::RightJustify:
      return TvqAlignment::LeftJustify;
    default:
      return alignment;
  }
}

QRect verticalLabelBounds(const QRect& bounds, QSize measured, TvqAlignment alignment, bool rightToLeft) {
  int x = bounds.x();
  if (mirrored(alignment, rightToLeft) == TvqAlignment::RightJustify) {
    // Bounds at x 10, 100 wide, with text measured 60 by 12 give x 50 and a box 12 wide and 60
    // high.
    x += bounds.width() - measured.width();
  }
  return QRect(x, bounds.y(), measured.height(), measured.width());
}

VerticalTextPlacement placeVerticalText(QSize client, QSize measured, TvqAlignment alignment,
                                        TvqTextLayout layout, int orientation) {
  int bottom = client.height();
  bool atBottom = false;
  if (layout == TvqTextLayout::Bottom && orientation > 0 && orientation <= kVerticalOrientation) {
    atBottom = true;
    // With a client height of 100 and text 12 high, the origin's y is 100 at orientation 900 but
    // 88 at 450.
    if (orientation == kVerticalOrientation) bottom += measured.height();
  }
  int x = 0;
  // The alignment is used as passed; right-to-left mirroring is not applied here.
  if (alignment == TvqAlignment::RightJustify) x = client.width() - measured.width();
  if (alignment == TvqAlignment::Center) x = (client.width() - measured.width()) / 2;
  return {QPoint(x, atBottom ? bottom - measured.height() : 0), atBottom};
}
