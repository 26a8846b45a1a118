#pragma once
#include <QMargins>
#include <QRect>
#include <QSize>
#include <array>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

// The rules of the trend graph, apart from any chart: the bounds of its
// settings, the sliding time window, the output strip, the series order and
// the axis ranges.
namespace vqgraph {

inline constexpr int kSeries = 4;
inline constexpr int kOutputs = 5;
inline constexpr int kDefaultMinutes = 30;
inline constexpr int kDefaultSamples = 8000;
// The window ends this far after now.
inline constexpr std::chrono::milliseconds kLead{2000};

// A window of 1 to 1499 minutes; an equal value changes nothing.
bool acceptsMinutes(int current, int minutes);
// minutes as days and a time of day, the way the window is kept.
std::chrono::milliseconds windowOfMinutes(int minutes);
// A limit of 100 to 100000 points per series; an equal value changes nothing.
bool acceptsSampleLimit(int current, int limit);

struct TimeRange {
  double min, max;  // milliseconds since the epoch
  bool operator==(const TimeRange&) const = default;
};
// [now - window, now + 2 s].
TimeRange timeWindow(double nowMs, std::chrono::milliseconds window);

// Height of the output strip for a number of tracks; none for more than five
// (the strip keeps its size).
std::optional<int> outputStripHeight(int tracks);
// The strip's vertical axis runs from 0 to one above the number of tracks.
inline int outputAxisMaximum(int tracks) {
  return tracks + 1;
}

// The level an output's "on" points are drawn at: the first enabled output
// (by number) at the top, the last at 1. enabledOutputs holds the enabled
// outputs' numbers; an output that is not among them has no level (0).
int outputLevel(const std::vector<int>& enabledOutputs, int output);

// Where a track at level runs in a plot area from top to bottom whose axis
// spans 0 to axisMaximum: the output's caption is drawn at that height.
double trackY(double top, double bottom, double level, double axisMaximum);

// The strip's right margin, in percent: room for the right axis once any
// analogue series (enabled or not) is put on it.
int outputRightMargin(const std::array<bool, kSeries>& leftAxis);

// Moves series 1 one place towards the end of the list, four times (one
// already last stays), so that it ends last and is drawn over the others.
template <typename T>
void sortSeries(std::vector<T>& order, const T& first) {
  std::size_t at = 0;
  while (at < order.size() && !(order[at] == first)) ++at;
  for (int step = 0; step < 4 && at + 1 < order.size(); ++step, ++at) std::swap(order[at], order[at + 1]);
}

// The chart margins in pixels from margins in percent of the chart's size.
QMargins marginPixels(const QMargins& percent, QSize chart);

// The graph's two charts inside the panel's bevels: the strip along the
// bottom, the main chart above it.
struct GraphLayout {
  QRect main, output;
};
GraphLayout graphLayout(QSize panel, int bevel, int outputHeight);

// An automatic axis spans its data; a single value gets pad either side.
struct ValueRange {
  double min, max;
  bool operator==(const ValueRange&) const = default;
};
ValueRange paddedRange(double lo, double hi, double pad);

// A vertical axis shown from 1 % to 98 % of the plot's height: the range the
// whole height then covers.
ValueRange verticalAxisRange(double lo, double hi, double startPercent = 1, double endPercent = 98);

// Grid steps of 1, 2 or 5 times a power of ten, at least increment apart and
// at most maxTicks in the range; the first grid line at anchor.
struct AxisTicks {
  double anchor, interval;
};
AxisTicks valueTicks(const ValueRange& range, double increment, int maxTicks);

}  // namespace vqgraph
