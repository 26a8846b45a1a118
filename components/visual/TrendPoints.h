#pragma once
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "components/visual/GraphRules.h"

// The points of one trend series: times (milliseconds since the epoch) and
// values, with null points that leave a gap in the line.
class TrendPoints {
 public:
  struct Point {
    double x, y;
    bool null;
  };
  // A stretch of points without a gap: [first, first + count).
  struct Run {
    int first, count;
    bool operator==(const Run&) const = default;
  };

  // Drops the oldest points while more than limit are held, then adds the
  // point. Answers the new point's index (at most limit).
  int Add(double x, double y, int limit);
  // Adds a null point (value 0) without dropping any. Answers its index.
  int AddNull(double x);
  // Drops the oldest point; answers whether it was drawn (not null).
  bool DropOldest();

  int Count() const { return int(points_.size()); }
  const Point& At(int index) const { return points_[std::size_t(index)]; }
  bool LastIsNull() const { return points_.empty() || points_.back().null; }
  std::vector<Run> Runs() const;
  // The span of the times of all points, and of the values of the drawn
  // ones; none without such points.
  std::optional<vqgraph::ValueRange> XRange() const;
  std::optional<vqgraph::ValueRange> YRange() const;

 private:
  std::deque<Point> points_;
};
