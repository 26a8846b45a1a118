#pragma once
#include <QColor>
#include <QString>
#include <vector>

#include "components/visual/TrendPoints.h"

class QAbstractAxis;
class QChart;
class QLineSeries;

// One series of the trend graph in its chart. The points are kept as data;
// the chart shows each stretch between gaps as a line of its own.
class TrendLine {
 public:
  TrendLine(QChart* chart, QAbstractAxis* x, QAbstractAxis* y, const QColor& colour, int width,
            const QString& caption);
  ~TrendLine();
  TrendLine(const TrendLine&) = delete;
  TrendLine& operator=(const TrendLine&) = delete;

  // As TrendPoints::Add and AddNull, keeping the chart in step.
  int Add(double x, double y, int limit);
  int AddNull(double x);
  // Drops the oldest points while more than limit are held.
  void Trim(int limit);
  // Whether the last Add began a new stretch (a new line in the chart).
  bool StartedStretch() const { return startedStretch_; }

  void SetPen(const QColor& colour, int width);
  void SetCaption(const QString& caption);
  void SetVerticalAxis(QAbstractAxis* y);
  // Takes its lines out of the chart and puts them back last, so that they
  // are drawn over the others.
  void Raise();

  const TrendPoints& Points() const { return points_; }
  QString Caption() const { return caption_; }
  QColor Colour() const { return colour_; }
  int Width() const { return width_; }
  const std::vector<QLineSeries*>& Stretches() const { return stretches_; }
  QAbstractAxis* VerticalAxis() const { return y_; }

 private:
  void attach(QLineSeries* series);
  void newStretch();
  void dropOldest();

  QChart* chart_;
  QAbstractAxis* x_;
  QAbstractAxis* y_;
  QColor colour_;
  int width_;
  QString caption_;
  TrendPoints points_;
  std::vector<QLineSeries*> stretches_;
  bool startedStretch_ = false;
};
