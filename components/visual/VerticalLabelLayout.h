#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the vertical label puts its rotated text. The text is measured as if
// it ran horizontally; it is then drawn from an origin (the top-left corner of
// that horizontal text box) and turned about it by the font's orientation.

enum class TvqAlignment { LeftJustify, RightJustify, Center };
enum class TvqTextLayout { Top, Center, Bottom };

// Text turned by 90 degrees anticlockwise, in tenths of a degree.
inline constexpr int kVerticalOrientation = 900;

// Right-to-left reading swaps left and right justification.
TvqAlignment mirrored(TvqAlignment alignment, bool rightToLeft);

// The bounds an automatic size gives: the left edge moves by the text's
// horizontal width when right-justified; width and height are the measured
// height and width, so that the box fits the turned text.
QRect verticalLabelBounds(const QRect& bounds, QSize measured, TvqAlignment alignment, bool rightToLeft);

struct VerticalTextPlacement {
  QPoint origin;    // the horizontal text box's top-left corner, before turning
  bool singleLine;  // line breaks are drawn as blanks
};

// The placement in the client area. A bottom layout at an orientation above
// 0 and up to 900 puts the text on one line at the bottom; at exactly 900 the
// drawing area is lengthened by the text's height first, so that the turned
// text ends at the client's bottom edge. Any other layout draws at the top.
VerticalTextPlacement placeVerticalText(QSize client, QSize measured, TvqAlignment alignment,
                                        TvqTextLayout layout, int orientation);
