/*
 * Keeps the points in a deque, added at the back and dropped from the front, and scans it anew for
 * runs and ranges. Null points count towards the limit and the time span, but not towards runs or
 * values.
 */
#include "components/visual/TrendPoints.h"

#include <algorithm>

int TrendPoints::Add(double x, double y, int limit) {
  while (Count() > limit) DropOldest();
  // With limit 3 and 5 points held, two are dropped and the new point becomes the fourth, at index
  // 3.
  points_.push_back({x, y, false});
  return Count() - 1;
}

int TrendPoints::AddNull(double x) {
  points_.push_back({x, 0, true});
  return Count() - 1;
}

bool TrendPoints::DropOldest() {
  if (points_.empty()) return false;
  const bool drawn = !points_.front().null;
  points_.pop_front();
  return drawn;
}

// The points value, value, null, value give the runs {0, 2} and {3, 1}.
std::vector<TrendPoints::Run> TrendPoints::Runs() const {
  std::vector<Run> runs;
  for (int i = 0; i < Count(); ++i) {
    if (At(i).null) continue;
    if (i > 0 && !At(i - 1).null) {
      ++runs.back().count;
    } else {
      runs.push_back({i, 1});
    }
  }
  return runs;
}

std::optional<vqgraph::ValueRange> TrendPoints::XRange() const {
  if (points_.empty()) return std::nullopt;
  // Looks at every point, as times need not arrive in ascending order.
  const auto [lo, hi] =
      std::minmax_element(points_.begin(), points_.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
  return vqgraph::ValueRange{lo->x, hi->x};
}

std::optional<vqgraph::ValueRange> TrendPoints::YRange() const {
  std::optional<vqgraph::ValueRange> range;
  for (const Point& p : points_) {
    if (p.null) continue;
    if (!range) {
      range = vqgraph::ValueRange{p.y, p.y};
    } else {
      range->min = std::min(range->min, p.y);
      range->max = std::max(range->max, p.y);
    }
  }
  return range;
}
