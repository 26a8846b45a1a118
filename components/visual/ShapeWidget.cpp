/*
 * Draws a figure that fills its control and reports left clicks on it. Setters store the new look
 * and request a repaint only when it differs. Painting then derives the figure's box from the
 * current size and pen each time, so nothing has to be recomputed on a resize.
 */
#include "components/visual/ShapeWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/MulDiv.h"

ShapeFigure shapeFigure(TShapeType shape, int width, int height, int penWidth) {
  // Half the pen lies outside the outline, so the box is moved in: width 65 with a pen of 3 runs
  // from 1 to 64.
  int x = penWidth / 2;
  int y = x;
  int w = width - penWidth + 1;
  int h = height - penWidth + 1;
  if (penWidth == 0) {
    --w;
    --h;
  }
  const int s = std::min(w, h);
  const bool square =
      shape == TShapeType::stSquare || shape == TShapeType::stRoundSquare || shape == TShapeType::stCircle;
  // A control of 100 x 60 with a pen of 1 gets a 60 pixel square starting at x = 20.
  if (square) {
    x += (w - s) / 2;
    y += (h - s) / 2;
    w = h = s;
  }
  const bool round = shape == TShapeType::stRoundRect || shape == TShapeType::stRoundSquare;
  return {shape, {x, y, x + w, y + h}, round ? s / 4 : 0};
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
  resize(65, 65);
}

void ShapeWidget::SetBrush(const QBrush& brush) {
  if (brush_ == brush) return;
  brush_ = brush;
  update();
}

void ShapeWidget::SetPen(const QPen& pen) {
  if (pen_ == pen) return;
  pen_ = pen;
  update();
}

void ShapeWidget::SetShape(TShapeType shape) {
  if (shape_ == shape) return;
  shape_ = shape;
  update();
}

void ShapeWidget::ChangeScale(int M, int D) {
  using platform::MulDiv;
  setGeometry(MulDiv(x(), M, D), MulDiv(y(), M, D), MulDiv(width(), M, D), MulDiv(height(), M, D));
  // Only a font set on this widget is scaled; an inherited one is left alone.
  if (!testAttribute(Qt::WA_SetFont)) return;
  QFont scaled = font();
  // pixelSize() is -1 for a font set in points, so the size is scaled in the unit it was given in.
  if (scaled.pixelSize() > 0) {
    scaled.setPixelSize(std::max(1, MulDiv(scaled.pixelSize(), M, D)));
  } else {
    scaled.setPointSize(std::max(1, MulDiv(scaled.pointSize(), M, D)));
  }
  setFont(scaled);
}

void ShapeWidget::setText(const QString& text) {
  // The text is stored before the hook runs, so an override already sees it through text(). No
  // repaint is requested here.
  text_ = text;
  CMTextChanged(text);
}

void ShapeWidget::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  // Releasing outside the control cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintShape(painter);
}

void ShapeWidget::PaintShape(QPainter& painter) const {
  // A pen of width 0 still draws one pixel, so it is laid out as 1.
  const int penWidth = pen_.style() == Qt::NoPen ? 1 : std::max(1, pen_.width());
  const ShapeFigure figure = shapeFigure(shape_, width(), height(), penWidth);
  // Without a pen the brush covers the whole box; with one the outline lies
  // on the box's outer pixels.
  const QRect box = pen_.style() == Qt::NoPen ? figure.box.toQRect() : figure.box.toQRect().adjusted(0, 0, -1, -1);
  painter.save();
  painter.setPen(pen_);
  painter.setBrush(brush_);
  switch (figure.kind) {
    case TShapeType::stRectangle:
    case TShapeType::stSquare:
      painter.drawRect(box);
      break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare:
      painter.setRenderHint(QPainter::Antialiasing);
      // corner is a full ellipse width, while drawRoundedRect takes radii, hence the half.
      painter.drawRoundedRect(box, figure.corner / 2.0, figure.corner / 2.0);
      break;
    case TShapeType::stEllipse:
    case TShapeType::stCircle:
      painter.setRenderHint(QPainter::Antialiasing);
      painter.drawEllipse(box);
      break;
  }
  painter.restore();
}
