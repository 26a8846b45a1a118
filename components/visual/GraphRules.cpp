/*
 * Holds the graph's arithmetic as functions without state, apart from any widget. The acceptance
 * tests only answer whether a new setting may replace the current one, so storing it is left to
 * the caller. The rest turns times, tracks, margins and values into ranges and pixels, with
 * degenerate input such as an empty range or a panel smaller than its bevels given a usable
 * result.
 */
#include "components/visual/GraphRules.h"

#include <algorithm>
#include <cmath>

namespace vqgraph {

bool acceptsMinutes(int current, int minutes) {
  return minutes != current && minutes > 0 && minutes < 1500;
}

std::chrono::milliseconds windowOfMinutes(int minutes) {
  using namespace std::chrono;
  const int wholeDays = minutes / 1440;
  const int rest = minutes - 1440 * wholeDays;
  return days(wholeDays) + hours(rest / 60) + std::chrono::minutes(rest % 60);
}

bool acceptsSampleLimit(int current, int limit) {
  return limit != current && limit >= 100 && limit <= 100000;
}

TimeRange timeWindow(double nowMs, std::chrono::milliseconds window) {
  return {nowMs - double(window.count()), nowMs + double(kLead.count())};
}

std::optional<int> outputStripHeight(int tracks) {
  // Indexed by the number of tracks, so no tracks give a height of 0.
  static constexpr std::array<int, 6> kHeights{0, 19, 32, 43, 57, 70};
  if (tracks < 0 || tracks >= int(kHeights.size())) return std::nullopt;
  return kHeights[std::size_t(tracks)];
}

double trackY(double top, double bottom, double level, double axisMaximum) {
  // Level 0 lies at the bottom and axisMaximum at the top; the test also avoids dividing by zero.
  return axisMaximum > 0 ? bottom - (bottom - top) * level / axisMaximum : bottom;
}

int outputLevel(const std::vector<int>& enabledOutputs, int output) {
  std::vector<int> sorted = enabledOutputs;
  std::sort(sorted.begin(), sorted.end());
  const auto it = std::find(sorted.begin(), sorted.end(), output);
  if (it == sorted.end()) return 0;
  // The lowest output number gets the highest level: of 5, 2 and 9, output 2 gets 3, 5 gets 2 and
  // 9 gets 1. Level 0 is left for outputs not enabled.
  return int(sorted.size()) - int(it - sorted.begin());
}

int outputRightMargin(const std::array<bool, kSeries>& leftAxis) {
  return std::all_of(leftAxis.begin(), leftAxis.end(), [](bool left) { return left; }) ? 1 : 5;
}

QMargins marginPixels(const QMargins& percent, QSize chart) {
  return {percent.left() * chart.width() / 100, percent.top() * chart.height() / 100,
          percent.right() * chart.width() / 100, percent.bottom() * chart.height() / 100};
}

GraphLayout graphLayout(QSize panel, int bevel, int outputHeight) {
  const int width = std::max(0, panel.width() - 2 * bevel);
  const int inner = std::max(0, panel.height() - 2 * bevel);
  // The strip is served before the chart. With a height of 100, a bevel of 2 and a strip of 32,
  // the chart gets 64 and the strip starts at 66.
  const int strip = std::clamp(outputHeight, 0, inner);
  return {{bevel, bevel, width, inner - strip}, {bevel, bevel + inner - strip, width, strip}};
}

ValueRange paddedRange(double lo, double hi, double pad) {
  if (lo < hi) return {lo, hi};
  return {lo - pad, hi + pad};
}

ValueRange verticalAxisRange(double lo, double hi, double startPercent, double endPercent) {
  // The percentages count from the top and must differ. Values 0 to 80 between 10 and 90 percent
  // make a whole of 100, so the axis runs from -10 to 90.
  const double whole = (hi - lo) * 100.0 / (endPercent - startPercent);
  const double max = hi + whole * startPercent / 100.0;
  return {max - whole, max};
}

// Rounds the spacing up to 1, 2, 5 or 10 times a power of ten: 3 to 97 with increment 1 and 10
// ticks wants 9.4, so the interval is 10 and the first tick 10. The increment must be above zero
// to keep the logarithm finite.
AxisTicks valueTicks(const ValueRange& range, double increment, int maxTicks) {
  const double span = std::max(range.max - range.min, increment);
  double wanted = std::max(increment, span / std::max(1, maxTicks));
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  double interval = 10 * power;
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= wanted * (1 - 1e-9)) {
      interval = factor * power;
      break;
    }
  }
  interval = std::max(interval, increment);
  // The small allowance keeps a minimum that lies on a tick from being rounded up to the next one.
  return {std::ceil(range.min / interval - 1e-9) * interval, interval};
}

}  // namespace vqgraph
