/*
 * Computes where a label goes beside a display and how large a rectangle covers the display with
 * its labels. The placing and both covering functions use the same spacing, so a caller has to
 * pass them the same value for the results to agree. Nothing is stored.
 */
#include "components/visual/DisplayGeometry.h"

VqRect staticDisplayField(QSize size, int borderSize) {
  // A size of 100 x 50 with a border of 2 gives the edges 2, 2, 97 and 47.
  return {borderSize, borderSize, size.width() - borderSize - 1, size.height() - borderSize - 1};
}

QPoint boundLabelPosition(TvqLabelPosition position, const QRect& display, QSize label, int spacing) {
  const int l = display.x(), t = display.y(), w = display.width(), h = display.height();
  const int lw = label.width(), lh = label.height(), s = spacing;
  switch (position) {
    case TvqLabelPosition::lpVqAbove:
      // A label wider than the display gets a negative offset: widths 81 and 50 give -31 / 2 =
      // -15, so it sticks out on both sides.
      return {l + (w - lw) / 2, t - lh - s};
    case TvqLabelPosition::lpVqBelow:
      return {l + (w - lw) / 2, t + h + s};
    case TvqLabelPosition::lpVqLeft:
      return {l - lw - s, t + (h - lh) / 2};
    case TvqLabelPosition::lpVqRight:
      return {l + w + s, t + (h - lh) / 2};
    case TvqLabelPosition::lpVqRightTop:
      return {l + w + s, t + s};
    case TvqLabelPosition::lpVqRightBottom:
      break;
  }
  // lpVqRightBottom ends here, outside the switch, so that the function returns a point on every
  // path.
  return {l + w + s, t + h - lh - s};
}

namespace {

bool aboveOrBelow(TvqLabelPosition position) {
  return position == TvqLabelPosition::lpVqAbove || position == TvqLabelPosition::lpVqBelow;
}

}  // namespace

// The corner stays at (0, 0) and only right and bottom grow, whichever side a label is on. Labels
// on both sides do not add up, the widest counts: a display of 100, labels of 40 and 60 and a
// spacing of 3 give 163.
VqRect displayGlobalClientRect(QSize display, const std::vector<PlacedLabel>& labels, int spacing) {
  VqRect r{0, 0, display.width(), display.height()};
  for (const PlacedLabel& label : labels) {
    const int lw = label.geometry.width(), lh = label.geometry.height();
    if (aboveOrBelow(label.position)) {
      if (r.height() < lh + display.height() + spacing) r.bottom = lh + display.height() + spacing;
      if (r.width() < lw) r.right = lw;
    } else if (r.width() < lw + display.width() + spacing) {
      r.right = lw + display.width() + spacing;
    }
  }
  return r;
}

VqRect displayGlobalPosition(const QRect& display, const std::vector<PlacedLabel>& labels, int spacing) {
  const int l = display.x(), t = display.y(), w = display.width(), h = display.height();
  VqRect r{l, t, l + w, t + h};
  for (const PlacedLabel& label : labels) {
    const int lw = label.geometry.width(), lh = label.geometry.height();
    switch (label.position) {
      case TvqLabelPosition::lpVqAbove:
      case TvqLabelPosition::lpVqBelow:
        if (label.position == TvqLabelPosition::lpVqAbove) {
          r.top = t - spacing - lh;
        } else {
          r.bottom = lh + t + h + spacing;
        }
        if (r.width() < lw) {
          // The label's own x is needed here, as a centred label overhangs on both sides.
          r.left = label.geometry.x();
          r.right = label.geometry.x() + lw;
        }
        break;
      case TvqLabelPosition::lpVqLeft:
        // The comparison keeps the farthest edge when several labels share this side.
        if (l - spacing - lw < r.left) r.left = l - spacing - lw;
        break;
      case TvqLabelPosition::lpVqRight:
      case TvqLabelPosition::lpVqRightTop:
      case TvqLabelPosition::lpVqRightBottom:
        if (r.right < lw + l + w + spacing) r.right = lw + l + w + spacing;
        break;
    }
  }
  return r;
}
