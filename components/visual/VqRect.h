#pragma once
#include <QPoint>
#include <QRect>

// A rectangle as the components' geometry speaks of it: right and bottom lie
// just outside it, so a rectangle (18, 3, 30, 11) covers the pixels 18..29
// and 3..10.
struct VqRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  VqRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  // The pixels it covers.
  QRect toQRect() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
  static VqRect of(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }
  bool operator==(const VqRect&) const = default;
};
