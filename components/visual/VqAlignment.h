/*
 * Defines the caption alignment and its translation into Qt's flags.
 */
#pragma once
#include <Qt>

// Horizontal alignment of a component's caption.
enum class TvqAlignment { LeftJustify, RightJustify, Center };

// The result holds no vertical flag; a value outside the enum also ends as left.
inline Qt::Alignment horizontalFlag(TvqAlignment alignment) {
  switch (alignment) {
    case TvqAlignment::RightJustify:
      return Qt::AlignRight;
    case TvqAlignment::Center:
      return Qt::AlignHCenter;
    case TvqAlignment::LeftJustify:
      break;
  }
  return Qt::AlignLeft;
}
