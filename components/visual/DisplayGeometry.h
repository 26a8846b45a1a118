#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "components/visual/VqRect.h"

// Geometry of the static and labelled displays, apart from any window.

// The black field of a static display of size with a white border of
// borderSize: borderSize in from the left and top, one more from the right
// and bottom.
VqRect staticDisplayField(QSize size, int borderSize);

// Where a labelled display's label may sit.
enum class TvqLabelPosition { lpVqAbove, lpVqBelow, lpVqLeft, lpVqRight, lpVqRightTop, lpVqRightBottom };

// The label's top-left corner beside a display with the given bounds
// (parent coordinates), halving toward zero.
QPoint boundLabelPosition(TvqLabelPosition position, const QRect& display, QSize label, int spacing);

// A label that takes part in the covering rectangles: it exists and has a
// text.
struct PlacedLabel {
  TvqLabelPosition position;
  QRect geometry;  // in the parent's coordinates
};

// The display's client rectangle grown to the sizes of its labels.
VqRect displayGlobalClientRect(QSize display, const std::vector<PlacedLabel>& labels, int spacing);
// The display's bounds in its parent grown over its labels.
VqRect displayGlobalPosition(const QRect& display, const std::vector<PlacedLabel>& labels, int spacing);
