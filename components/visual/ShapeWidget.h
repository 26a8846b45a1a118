#pragma once
#include <QBrush>
#include <QPen>
#include <QWidget>

#include "components/visual/VqRect.h"

class QPainter;

// The figures a shape control draws.
enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// Where a shape control of width x height draws its figure: the pen stays
// inside the control; the square kinds take the largest square that fits,
// centred; round corners are a quarter of the smaller side wide.
struct ShapeFigure {
  TShapeType kind;
  VqRect box;
  int corner;  // width and height of the corner ellipses
};
ShapeFigure shapeFigure(TShapeType shape, int width, int height, int penWidth);

// A window-less graphic control that draws a figure with its pen and brush:
// the base of the output indicators, the static display and the module
// display's alarm lamp.
class ShapeWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ShapeWidget(QWidget* parent = nullptr);

  QBrush Brush() const { return brush_; }
  void SetBrush(const QBrush& brush);
  QPen Pen() const { return pen_; }
  void SetPen(const QPen& pen);
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);

  // A form scaling by M / D: bounds and an own font scale by it.
  virtual void ChangeScale(int M, int D);

  // The control's text; what it means is the control's (CMTextChanged).
  QString text() const { return text_; }
  void setText(const QString& text);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void PaintShape(QPainter& painter) const;
  virtual void CMTextChanged(const QString&) {}
  // Sets the text without telling the control.
  void SetTextQuietly(const QString& text) { text_ = text; }

 private:
  QBrush brush_{Qt::white};
  QPen pen_{Qt::black, 1};
  TShapeType shape_ = TShapeType::stRectangle;
  QString text_;
};
