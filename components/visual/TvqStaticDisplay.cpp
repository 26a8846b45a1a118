/*
 * Paints the readout in layers: the shape ShapeWidget draws, a black field computed from the size
 * and border, a sunken edge, then the caption centred in the rectangle that edge leaves. The
 * setters store a changed value and request a repaint, so paintEvent reads its state afresh each
 * time.
 */
#include "components/visual/TvqStaticDisplay.h"

#include <QPainter>

#include "components/visual/DisplayGeometry.h"
#include "components/visual/VqFonts.h"
#include "components/visual/VqPaint.h"
#include "platform/MulDiv.h"

TvqStaticDisplay::TvqStaticDisplay(QWidget* parent) : ShapeWidget(parent) {
  resize(76, 45);
  SetBrush(Qt::white);
  SetPen(Qt::NoPen);
  setFont(vqPixelFont("DS-Digital", 40, false));
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  setPalette(palette);
  SetCaption(QStringLiteral("000"));
}

void TvqStaticDisplay::SetCaption(const QString& value) {
  if (caption_ == value) return;
  caption_ = value;
  update();
}

void TvqStaticDisplay::SetAlignment(TvqAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  update();
}

void TvqStaticDisplay::SetBorderSize(int value) {
  if (borderSize_ == value) return;
  borderSize_ = value;
  update();
}

void TvqStaticDisplay::ChangeScale(int M, int D) {
  ShapeWidget::ChangeScale(M, D);
  // A border of zero or less is left alone; with M = 3 and D = 2 a border of 4 becomes 6.
  if (borderSize_ > 0) SetBorderSize(platform::MulDiv(borderSize_, M, D));
}

void TvqStaticDisplay::CMTextChanged(const QString& text) {
  if (!text.isEmpty()) SetCaption(text);
}

void TvqStaticDisplay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintShape(painter);
  const QRect field = staticDisplayField(size(), borderSize_).toQRect();
  painter.fillRect(field, Qt::black);
  const QRect inside = drawSunkenEdge(painter, field);
  painter.setFont(font());
  // The Active colour is passed even when disabled, since drawEmbossedText then uses its own two
  // colours instead.
  drawEmbossedText(painter, inside, int(Qt::TextSingleLine) | int(Qt::AlignCenter), caption_, isEnabled(),
                   palette().color(QPalette::Active, QPalette::WindowText));
}
