#pragma once

// Vertical layout of the choose button: caption and description form one
// block centred in the button, the arrow centred on the caption line, 3
// pixels between caption and description.
struct ChooseButtonInput {
  int width, height;  // the button
  int captionLeft;    // the caption label's left edge
  int captionHeight;  // the caption label's height
  int linesHeight;    // the description's height at labelWidth
  bool linesEmpty;    // no description text at all
  int arrowHeight;
};

struct ChooseButtonLayout {
  int labelWidth;  // both labels, also their maximum width
  int captionTop;
  int linesTop;
  int arrowTop;
};

// The width both labels get: what is left right of the caption, less 20.
int chooseButtonLabelWidth(int width, int captionLeft);

ChooseButtonLayout layoutChooseButton(const ChooseButtonInput& in);
