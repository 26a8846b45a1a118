#pragma once

// Layout rules of the module channel display, apart from any window.

// With the value shown the lamp sits 2 pixels left of the value field; with
// it hidden the lamp takes the right end of the field. The caption may
// reach the lamp.
struct Qm152Layout {
  int lampLeft;
  int captionMaxWidth;
};
Qm152Layout qm152Layout(bool showDisplay, int valueLeft, int valueWidth, int lampWidth, int captionLeft);

// The caption is centred in the display's height, halving toward zero.
inline int qm152CaptionTop(int height, int captionHeight) {
  return (height - captionHeight) / 2;
}

// The caption sizes itself to its text, at least 30 pixels wide and no wider
// than its room.
int qm152CaptionWidth(int textWidth, int maxWidth);
