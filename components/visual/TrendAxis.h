#pragma once
#include <optional>

#include "components/visual/GraphRules.h"

// The horizontal axis of one chart of the trend graph. An automatic axis
// spans the chart's data and keeps that span as its minimum and maximum, so
// that turning it manual holds the view; a manual axis shows its own
// minimum and maximum. A minimum above the maximum, or a maximum below the
// minimum, is refused.
class TrendAxis {
 public:
  bool Automatic() const { return automatic_; }
  void SetAutomatic(bool value) { automatic_ = value; }
  double Minimum() const { return min_; }
  double Maximum() const { return max_; }
  bool SetMinimum(double value);
  bool SetMaximum(double value);
  // Both at once, as a pan does; the axis stops being automatic.
  bool SetMinMax(double min, double max);
  // The range to show for data spanning data (none: no data), a single
  // instant widened by pad; none when an automatic axis has nothing to span.
  std::optional<vqgraph::ValueRange> Update(const std::optional<vqgraph::ValueRange>& data, double pad);

 private:
  bool automatic_ = true;
  double min_ = 0;
  double max_ = 0;
};
