#pragma once
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// The classic system colours the components draw their 3-D edges and
// disabled texts with.
namespace vqcolour {
inline const QColor kBtnHighlight{255, 255, 255};
inline const QColor kBtnShadow{160, 160, 160};
inline const QColor k3DDkShadow{105, 105, 105};
inline const QColor k3DLight{227, 227, 227};
inline const QColor kBtnFace{240, 240, 240};
}  // namespace vqcolour

// Draws a caption into rect with Qt's alignment flags: enabled in colour;
// disabled embossed, once in the highlight colour one pixel right and down,
// then in the shadow colour in place.
void drawEmbossedText(QPainter& painter, const QRect& rect, int flags, const QString& text, bool enabled,
                      const QColor& colour);

// A one-pixel bevel on the border of r: raised lights the top and left edges,
// lowered the bottom and right ones. Answers the rectangle inside it.
QRect drawBevel(QPainter& painter, const QRect& r, bool raised);

// A sunken edge of two bevels (outer and inner both lowered) on the border
// of r. Answers the rectangle inside it.
QRect drawSunkenEdge(QPainter& painter, const QRect& r);
