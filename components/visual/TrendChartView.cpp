/*
 * Adds left-button panning and track captions to a chart view. A press starts a pan, each move
 * scrolls the chart by the distance since the move before, and the left release ends it. Captions
 * are stored by SetTrackCaptions and drawn over the chart in drawForeground; both use the same
 * font and spacing, so the width answered fits what is drawn.
 */
#include "components/visual/TrendChartView.h"

#include <QMouseEvent>
#include <QPainter>

#include "components/visual/GraphRules.h"

namespace {

constexpr int kSwatch = 7;
constexpr int kGap = 3;

QFont captionFont(const QFont& base) {
  QFont font = base;
  font.setPointSize(7);
  return font;
}

}  // namespace

TrendChartView::TrendChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
  setRenderHint(QPainter::Antialiasing);
}

int TrendChartView::SetTrackCaptions(std::vector<TrackCaption> captions, int axisMaximum) {
  captions_ = std::move(captions);
  axisMaximum_ = axisMaximum;
  const QFontMetrics metrics(captionFont(font()));
  int widest = 0;
  for (const TrackCaption& caption : captions_) widest = std::max(widest, metrics.horizontalAdvance(caption.text));
  scene()->update();
  // A widest text of 40 pixels gives 3 + 7 + 3 + 40 + 3 = 56.
  return captions_.empty() ? 0 : kGap + kSwatch + kGap + widest + kGap;
}

void TrendChartView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  if (captions_.empty()) return;
  const QRectF plot = chart()->plotArea();
  painter->save();
  painter->setFont(captionFont(font()));
  const QFontMetrics metrics(painter->font());
  for (const TrackCaption& caption : captions_) {
    // Worked out from the current plot area at each drawing, so the captions follow when the chart
    // is resized.
    const double y = vqgraph::trackY(plot.top(), plot.bottom(), caption.level, axisMaximum_);
    painter->fillRect(QRectF(kGap, y - kSwatch / 2.0, kSwatch, kSwatch), caption.colour);
    painter->setPen(palette().color(QPalette::WindowText));
    // drawText takes the baseline, so the text goes down by about half the ascent to centre it on
    // the swatch.
    painter->drawText(QPointF(kGap + kSwatch + kGap, y + metrics.ascent() / 2.0 - 1), caption.text);
  }
  painter->restore();
}

void TrendChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QChartView::mousePressEvent(event);
  panning_ = true;
  lastX_ = event->position().x();
  event->accept();
}

void TrendChartView::mouseMoveEvent(QMouseEvent* event) {
  if (!panning_) return QChartView::mouseMoveEvent(event);
  const double dx = event->position().x() - lastX_;
  lastX_ = event->position().x();
  event->accept();
  if (dx == 0) return;
  // Dragging 10 pixels to the right scrolls by -10, which makes the curve follow the pointer.
  // Vertical movement is ignored.
  chart()->scroll(-dx, 0);
  emit scrolled();
}

void TrendChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !panning_) return QChartView::mouseReleaseEvent(event);
  panning_ = false;
  event->accept();
}
