/*
 * Mirrors a list of points as line series in a chart, one QLineSeries for each run of points
 * without a gap. A point added after a gap opens a new series, and dropping the oldest drawn point
 * takes it from the first series, so the stretches together hold the drawn points in list order.
 * Null points exist only in the list.
 */
#include "components/visual/TrendLine.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>

namespace {

QPen linePen(const QColor& colour, int width) {
  QPen pen(colour, width);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

}  // namespace

TrendLine::TrendLine(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const QColor& colour, int width,
                     const QString& caption)
    : chart_(chart), x_(x), y_(y), colour_(colour), width_(width), caption_(caption) {}

// removeSeries hands ownership back, so each series is deleted here. The chart must still exist at
// this point.
TrendLine::~TrendLine() {
  for (QLineSeries* series : stretches_) {
    chart_->removeSeries(series);
    delete series;
  }
}

void TrendLine::attach(QLineSeries* series) {
  series->setPen(linePen(colour_, width_));
  series->setColor(colour_);
  series->setPointsVisible(false);
  series->setPointLabelsVisible(false);
  chart_->addSeries(series);
  // An axis can be attached only to a series already in the chart, so addSeries comes first.
  series->attachAxis(x_);
  series->attachAxis(y_);
  series->setName(caption_);
}

void TrendLine::newStretch() {
  auto* series = new QLineSeries;
  attach(series);
  stretches_.push_back(series);
}

// The oldest drawn point is the first point of the first stretch.
void TrendLine::dropOldest() {
  if (!points_.DropOldest() || stretches_.empty()) return;
  QLineSeries* first = stretches_.front();
  first->remove(0);
  // An emptied stretch must go, or the next drop would look for its point in a series that has
  // none.
  if (first->count() > 0) return;
  chart_->removeSeries(first);
  delete first;
  stretches_.erase(stretches_.begin());
}

void TrendLine::Trim(int limit) {
  while (points_.Count() > limit) dropOldest();
}

int TrendLine::Add(double x, double y, int limit) {
  // Trimming comes before the stretch is chosen, since it may remove the last one. The later
  // points_.Add then finds nothing left to drop, which would otherwise bypass the chart.
  Trim(limit);
  startedStretch_ = points_.LastIsNull() || stretches_.empty();
  if (startedStretch_) newStretch();
  stretches_.back()->append(x, y);
  return points_.Add(x, y, limit);
}

int TrendLine::AddNull(double x) {
  startedStretch_ = false;
  return points_.AddNull(x);
}

void TrendLine::SetPen(const QColor& colour, int width) {
  colour_ = colour;
  width_ = width;
  for (QLineSeries* series : stretches_) {
    series->setPen(linePen(colour, width));
    series->setColor(colour);
  }
}

void TrendLine::SetCaption(const QString& caption) {
  caption_ = caption;
  for (QLineSeries* series : stretches_) series->setName(caption);
}

void TrendLine::SetVerticalAxis(QAbstractAxis* y) {
  if (y == y_) return;
  for (QLineSeries* series : stretches_) {
    series->detachAxis(y_);
    series->attachAxis(y);
  }
  y_ = y;
}

void TrendLine::Raise() {
  for (QLineSeries* series : stretches_) {
    // Removal also detaches the axes, so attach sets everything up again; the series keeps its
    // points.
    chart_->removeSeries(series);
    attach(series);
  }
}
