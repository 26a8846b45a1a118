/*
 * Computes where the caption and LED of an output indicator go and how the LED looks. In the shape
 * variant both rectangles use the same split, so the LED starts exactly where the caption ends. In
 * the display variant the LED hangs below the caption's bottom edge, which the caller passes in.
 */
#include "components/visual/OutputGeometry.h"

#include <algorithm>

// 58 % in integers: a product on doubles truncates widths such as 50 one
// pixel short.
int outputShapeSplit(int width, int marginLeft) {
  return std::max(width * 58 / 100, marginLeft);
}

VqRect outputShapeCaptionRect(int width, int height, int marginLeft) {
  return {1, 0, outputShapeSplit(width, marginLeft), height};
}

VqRect outputShapeLedRect(int width, int height, int marginLeft, int marginTop, int marginRight, int marginBottom) {
  return {outputShapeSplit(width, marginLeft), marginTop, width - marginRight, height - marginBottom};
}

int outputDisplayCaptionShift(bool centerVertical, int textHeight, int spacing, int ledSize, int clientHeight) {
  if (!centerVertical) return 0;
  return (clientHeight - (textHeight + spacing + ledSize)) / 2;
}

VqRect outputDisplayLedRect(int width, int height, int ledSize, int spacing, int captionBottom) {
  // With height 60, captionBottom 20 and ledSize 16, spacing -1 puts the LED at 20 + 24 / 2 = 32,
  // and spacing 4 puts it at 24.
  const int down = spacing == -1 ? captionBottom + (height - captionBottom - ledSize) / 2 : captionBottom + spacing;
  return VqRect{0, 0, ledSize, ledSize}.moved((width - ledSize) / 2, down);
}

int outputDisplaySpacing(int value) {
  return std::max(value, -1);
}

std::optional<QColor> ledColour(TvqLedStatus status, const LedColours& colours) {
  switch (status) {
    case TvqLedStatus::vqStatusOn:
      return colours.on;
    case TvqLedStatus::vqStatusOff:
      return colours.off;
    case TvqLedStatus::vqStatusInactive:
      return colours.inactive;
    case TvqLedStatus::vqStatusUnused:
      break;
  }
  return std::nullopt;
}

LedLook ledLook(bool enabled, TvqLedStatus status, const LedColours& colours) {
  // Disabled is tested first, so a disabled output is drawn even when its status is unused.
  if (!enabled) return {true, true, colours.inactive};
  if (status == TvqLedStatus::vqStatusUnused) return {false, false, std::nullopt};
  return {true, false, ledColour(status, colours)};
}
