/*
 * Derives the places of caption and LED from the control's size, the LED size and the spacing,
 * afresh whenever they are needed, so the setters just store a changed value and ask for a
 * repaint.
 */
#include "components/visual/TvqOutputDisplay.h"

#include <QPainter>

#include "platform/MulDiv.h"

TvqOutputDisplay::TvqOutputDisplay(QWidget* parent) : TvqCustomOutput(parent) {
  resize(50, 40);
  SetCaption(QStringLiteral("OUT1"));
  SetShape(TShapeType::stRectangle);
  SetBrush(Qt::NoBrush);
  SetPen(Qt::NoPen);
}

void TvqOutputDisplay::SetLedSize(int value) {
  if (ledSize_ == value) return;
  ledSize_ = value;
  update();
}

void TvqOutputDisplay::SetSpacing(int value) {
  value = outputDisplaySpacing(value);
  if (spacing_ == value) return;
  spacing_ = value;
  update();
}

void TvqOutputDisplay::SetCenterVertical(bool value) {
  if (centerVertical_ == value) return;
  centerVertical_ = value;
  update();
}

VqRect TvqOutputDisplay::LedRect() const {
  return outputDisplayLedRect(width(), height(), ledSize_, spacing_, CaptionBottom());
}

void TvqOutputDisplay::ChangeScale(int M, int D) {
  // A spacing of -1 is a mode and no distance, so it stays as it is. With M = 2 and D = 1 the
  // defaults 3 and 17 become 6 and 34.
  if (spacing_ >= 0) SetSpacing(platform::MulDiv(spacing_, M, D));
  if (ledSize_ > 0) SetLedSize(platform::MulDiv(ledSize_, M, D));
  TvqCustomOutput::ChangeScale(M, D);
}

void TvqOutputDisplay::DrawCaption(QPainter& painter) {
  const int textHeight = QFontMetrics(font()).height();
  const int shift = outputDisplayCaptionShift(centerVertical_, textHeight, spacing_, ledSize_, height());
  // The shift moves the whole rectangle, keeping its height.
  DrawCaptionText(painter, int(Qt::TextSingleLine) | int(Qt::AlignTop), VqRect{1, 0, width(), height()}.moved(0, shift));
}

void TvqOutputDisplay::DrawLed(QPainter& painter) {
  PaintLed(painter, LedRect(), true);
}
