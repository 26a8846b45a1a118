/*
 * Maps a caption's alignment to Qt's horizontal flag, with left as the answer for any value not
 * handled in the switch.
 */
#pragma once
#include <Qt>

// Horizontal alignment of a component's caption.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

inline Qt::Alignment horizontalFlag(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return Qt::AlignRight;
    case TAlignment::taCenter:
      return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
      break;
  }
  return Qt::AlignLeft;
}
