/*
 * Draws one-pixel edges and embossed text from the vqcolour constants. The bevels share drawEdges,
 * which returns the rectangle left inside, so drawSunkenEdge nests a second ring by passing that
 * result on.
 */
#include "components/visual/VqPaint.h"

#include <QPainter>

void drawEmbossedText(QPainter& painter, const QRect& rect, int flags, const QString& text, bool enabled,
                      const QColor& colour) {
  if (!enabled) {
    painter.setPen(vqcolour::kBtnHighlight);
    painter.drawText(rect.translated(1, 1), flags, text);
  }
  // Painted last, so that the shadow text covers the highlight where they overlap.
  painter.setPen(enabled ? colour : vqcolour::kBtnShadow);
  painter.drawText(rect, flags, text);
}

namespace {

// Top and left edges in one colour, bottom and right in the other.
QRect drawEdges(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  // An empty rectangle comes back undrawn and unshrunk, which also stops the second ring in a tiny
  // field.
  if (r.width() <= 0 || r.height() <= 0) return r;
  painter.setPen(topLeft);
  painter.drawLine(r.left(), r.bottom(), r.left(), r.top());
  painter.drawLine(r.left(), r.top(), r.right(), r.top());
  // Drawn second, this colour takes the top-right and bottom-left corners.
  painter.setPen(bottomRight);
  painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
  painter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
  return r.adjusted(1, 1, -1, -1);
}

}  // namespace

QRect drawBevel(QPainter& painter, const QRect& r, bool raised) {
  return raised ? drawEdges(painter, r, vqcolour::kBtnHighlight, vqcolour::kBtnShadow)
                : drawEdges(painter, r, vqcolour::kBtnShadow, vqcolour::kBtnHighlight);
}

QRect drawSunkenEdge(QPainter& painter, const QRect& r) {
  const QRect inner = drawEdges(painter, r, vqcolour::kBtnShadow, vqcolour::kBtnHighlight);
  // A field of 76 by 45 leaves 72 by 41 inside both rings.
  return drawEdges(painter, inner, vqcolour::k3DDkShadow, vqcolour::k3DLight);
}
