#pragma once
#include <QColor>
#include <QImage>

// Whether the picture holds a pixel of exactly that colour: what a widget
// drew in one colour shows whole somewhere even when its edges are smoothed.
inline bool holdsColour(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}
