/*
 * Places caption and LED from the control's size and a TvqMargin that it owns as QObject parent; a
 * change of the margin comes back as a signal that asks for the repaint.
 */
#include "components/visual/TvqOutputShape.h"

#include <QPainter>

#include "platform/MulDiv.h"

TvqOutputShape::TvqOutputShape(QWidget* parent) : TvqCustomOutput(parent), margin_(new TvqMargin(this)) {
  resize(32, 14);
  SetShape(TShapeType::stRoundRect);
  connect(margin_, &TvqMargin::changed, this, [this] { update(); });
}

void TvqOutputShape::SetLedMargin(const TvqMargin& margin) {
  // Up to four sides may signal here; Qt merges their update() calls into one paint.
  for (int side = 0; side < 4; ++side) margin_->SetMargin(side, margin.Margin(side));
}

VqRect TvqOutputShape::LedRect() const {
  return outputShapeLedRect(width(), height(), margin_->Left(), margin_->Top(), margin_->Right(),
                            margin_->Bottom());
}

void TvqOutputShape::ChangeScale(int M, int D) {
  for (int side = 0; side < 4; ++side) {
    const int value = margin_->Margin(side);
    // Zero and negative margins stay. With M = 2 and D = 1 the default 3, 3, 2, 3 becomes 6, 6, 4,
    // 6.
    if (value > 0) margin_->SetMargin(side, platform::MulDiv(value, M, D));
  }
  TvqCustomOutput::ChangeScale(M, D);
}

void TvqOutputShape::DrawCaption(QPainter& painter) {
  DrawCaptionText(painter, int(Qt::TextSingleLine) | int(Qt::AlignVCenter),
                  outputShapeCaptionRect(width(), height(), margin_->Left()));
}

void TvqOutputShape::DrawLed(QPainter& painter) {
  PaintLed(painter, LedRect(), false);
}
