#pragma once
#include <QColor>
#include <optional>

#include "components/visual/TvqLedStatus.h"
#include "components/visual/VqRect.h"

// Geometry and LED rules of the output indicators, apart from any window.

// Where an output shape's caption ends and its LED begins: 58 % of the
// width, truncated, but not left of the LED's left margin.
int outputShapeSplit(int width, int marginLeft);
VqRect outputShapeCaptionRect(int width, int height, int marginLeft);
VqRect outputShapeLedRect(int width, int height, int marginLeft, int marginTop, int marginRight, int marginBottom);

// How far an output display moves its caption down so that caption, spacing
// and LED sit centred as one block (upwards when the block is taller).
int outputDisplayCaptionShift(bool centerVertical, int textHeight, int spacing, int ledSize, int clientHeight);
// The round LED: centred across, below the caption by the spacing, or
// centred in the room below the caption when the spacing is -1.
VqRect outputDisplayLedRect(int width, int height, int ledSize, int spacing, int captionBottom);
// Spacings below -1 mean -1.
int outputDisplaySpacing(int value);

struct LedColours {
  QColor on, off, inactive;
};

// The colour of a status; none for a status without a colour of its own.
std::optional<QColor> ledColour(TvqLedStatus status, const LedColours& colours);

// How the LED is drawn: not at all when enabled and unused; disabled in the
// inactive colour with an embossed outline; else in its status colour with a
// black outline.
struct LedLook {
  bool drawn;
  bool embossed;
  std::optional<QColor> fill;  // none: the brush as it is
};
LedLook ledLook(bool enabled, TvqLedStatus status, const LedColours& colours);
