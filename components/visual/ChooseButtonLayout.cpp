/*
 * Derives every vertical position from the caption's top: in a height of 60, a caption of 16 and
 * lines of 20 make a block of 39, top 10, lines at 29.
 */
#include "components/visual/ChooseButtonLayout.h"

int chooseButtonLabelWidth(int width, int captionLeft) {
  return width - captionLeft - 20;
}

ChooseButtonLayout layoutChooseButton(const ChooseButtonInput& in) {
  constexpr int kGap = 3;
  const int block = in.linesEmpty ? in.captionHeight : in.captionHeight + kGap + in.linesHeight;
  ChooseButtonLayout out{};
  out.labelWidth = chooseButtonLabelWidth(in.width, in.captionLeft);
  out.captionTop = block < in.height ? (in.height - block) / 2 : 0;
  out.arrowTop = out.captionTop + (in.captionHeight - in.arrowHeight) / 2;
  out.linesTop = out.captionTop + in.captionHeight + kGap;
  return out;
}
