/*
 * Paints a shape, then its caption, then an LED on top. The setters store a value and request a
 * repaint: a new LED colour refreshes only the LED's surroundings, while caption, alignment and
 * status refresh the whole control. The LED's look is worked out at each painting from the enabled
 * state, the status and the three colours.
 */
#include "components/visual/TvqCustomOutput.h"

#include <QPainter>

#include "components/visual/VqFonts.h"
#include "components/visual/VqPaint.h"

TvqCustomOutput::TvqCustomOutput(QWidget* parent) : ShapeWidget(parent) {
  setFont(vqPointFont("MS Sans Serif", 8, true));
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
}

void TvqCustomOutput::SetCaption(const QString& value) {
  if (caption_ == value) return;
  SetTextQuietly(value);
  caption_ = value;
  update();
}

void TvqCustomOutput::CMTextChanged(const QString& text) {
  // An empty text leaves the caption alone here, though SetCaption itself accepts one.
  if (!text.isEmpty()) SetCaption(text);
}

void TvqCustomOutput::SetAlignment(TvqAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  update();
}

void TvqCustomOutput::SetLedOnColor(const QColor& value) {
  colours_.on = value;
  redrawLed();
}

void TvqCustomOutput::SetLedOffColor(const QColor& value) {
  colours_.off = value;
  redrawLed();
}

void TvqCustomOutput::SetLedInactiveColor(const QColor& value) {
  colours_.inactive = value;
  redrawLed();
}

void TvqCustomOutput::SetLedStatus(TvqLedStatus value) {
  if (status_ == value) return;
  status_ = value;
  update();
}

QColor TvqCustomOutput::LedColor(const QColor& fallback) const {
  return ledColour(status_, colours_).value_or(fallback);
}

// Only the LED's pixels are drawn again, with the caption as last painted.
void TvqCustomOutput::redrawLed() {
  // The extra pixel on each side takes in the highlight of an embossed LED, which PaintLed draws
  // one pixel to the right and down.
  update(LedRect().toQRect().adjusted(-1, -1, 1, 1));
}

void TvqCustomOutput::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintShape(painter);
  DrawCaption(painter);
  DrawLed(painter);
}

void TvqCustomOutput::DrawCaptionText(QPainter& painter, int flags, const VqRect& rect) {
  painter.setFont(font());
  drawEmbossedText(painter, rect.toQRect(), flags | horizontalFlag(alignment_).toInt(), caption_, isEnabled(),
                   palette().color(QPalette::Active, QPalette::WindowText));
  // Counts one line of text: a font height of 13 in a rectangle with top 4 gives 17.
  captionBottom_ = painter.fontMetrics().height() + rect.top;
}

void TvqCustomOutput::PaintLed(QPainter& painter, const VqRect& rect, bool round) const {
  const LedLook look = ledLook(isEnabled(), status_, colours_);
  if (!look.drawn) return;
  // Saving the painter keeps the LED's brush, pen and antialiasing from affecting what the caller
  // draws next.
  painter.save();
  painter.setBrush(look.fill.value_or(Brush().color()));
  const auto figure = [&](const VqRect& r) {
    // A one-pixel outline reaches a pixel past the box's width and height, so the box is made one
    // smaller.
    const QRect box = r.toQRect().adjusted(0, 0, -1, -1);
    if (round) {
      painter.setRenderHint(QPainter::Antialiasing);
      painter.drawEllipse(box);
    } else {
      painter.drawRect(box);
    }
  };
  if (look.embossed) {
    painter.setPen(vqcolour::kBtnHighlight);
    // The highlight goes first, so that the shadow figure covers all of it but the lower right
    // edge.
    figure(rect.moved(1, 1));
    painter.setPen(vqcolour::kBtnShadow);
  } else {
    painter.setPen(Qt::black);
  }
  figure(rect);
  painter.restore();
}
