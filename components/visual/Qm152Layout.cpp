/*
 * Places the lamp relative to the value field and sizes the caption beside it.
 */
#include "components/visual/Qm152Layout.h"

#include <algorithm>

Qm152Layout qm152Layout(bool showDisplay, int valueLeft, int valueWidth, int lampWidth, int captionLeft) {
  const int lamp = showDisplay ? valueLeft - lampWidth - 2 : valueLeft + valueWidth - lampWidth;
  return {lamp, lamp - captionLeft};
}

int qm152CaptionWidth(int textWidth, int maxWidth) {
  constexpr int kMinWidth = 30;
  // The minimum is applied last, so it wins when maxWidth is below 30.
  return std::max(kMinWidth, std::min(textWidth, maxWidth));
}
