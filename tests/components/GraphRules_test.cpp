/*
 * Checks the rules behind a trend graph without drawing one: which settings are accepted, how the
 * chart and its output strip are divided, how axes get their range and ticks, and how points are
 * stored and trimmed. Most are plain functions tested with fixed numbers. TrendPoints and
 * TrendAxis keep state, so in their tests the order of calls matters and each expectation builds
 * on the steps before it. The last group turns date format texts into Qt's.
 */
#include "components/visual/GraphRules.h"

#include <gtest/gtest.h>

#include "components/visual/DateTimeFormatText.h"
#include "components/visual/TrendAxis.h"
#include "components/visual/TrendPoints.h"

using namespace std::chrono;
using namespace vqgraph;

TEST(GraphRules, WindowMinutesOutsideOneTo1499AreRefused) {
  // The value already set is refused too, so acceptance means both in range and a change.
  EXPECT_FALSE(acceptsMinutes(30, 30));
  for (const int minutes : {0, -5, 1500, 100000}) EXPECT_FALSE(acceptsMinutes(30, minutes)) << minutes;
  for (const int minutes : {1, 29, 1440, 1499}) EXPECT_TRUE(acceptsMinutes(30, minutes)) << minutes;
}

TEST(GraphRules, WindowIsDaysAndATimeOfDay) {
  EXPECT_EQ(windowOfMinutes(30), minutes(30));
  EXPECT_EQ(windowOfMinutes(1440), days(1));
  // 1499 minutes are 24 hours and 59 minutes, the longest window accepted.
  EXPECT_EQ(windowOfMinutes(1499), days(1) + minutes(59));
  EXPECT_EQ(windowOfMinutes(61), hours(1) + minutes(1));
}

// Both ends, 100 and 100000, are accepted; as with the minutes, the current value is not.
TEST(GraphRules, SampleLimitsOutside100To100000AreRefused) {
  EXPECT_FALSE(acceptsSampleLimit(8000, 8000));
  EXPECT_FALSE(acceptsSampleLimit(8000, 99));
  EXPECT_FALSE(acceptsSampleLimit(8000, 100001));
  EXPECT_TRUE(acceptsSampleLimit(8000, 100));
  EXPECT_TRUE(acceptsSampleLimit(8000, 100000));
}

// In milliseconds. The start is counted back from now and not from the end, so a window of 30
// minutes spans 30 minutes and 2 seconds.
TEST(GraphRules, TimeWindowEndsTwoSecondsAfterNow) {
  EXPECT_EQ(timeWindow(1'000'000'000, minutes(30)), (TimeRange{1'000'000'000 - 1'800'000, 1'000'002'000}));
}

// The heights do not grow by an even step, so they are listed by number of tracks. The axis ends
// one above the last track, and a count outside 0 to 5 has no height.
TEST(GraphRules, OutputStripByTracks) {
  const std::array<int, 6> heights{0, 19, 32, 43, 57, 70};
  for (int tracks = 0; tracks <= 5; ++tracks) {
    EXPECT_EQ(outputStripHeight(tracks), heights[std::size_t(tracks)]) << tracks;
    EXPECT_EQ(outputAxisMaximum(tracks), tracks + 1);
  }
  EXPECT_EQ(outputStripHeight(6), std::nullopt);
  EXPECT_EQ(outputStripHeight(-1), std::nullopt);
  // Track 2 of an axis 0..3 runs a third down a plot from 10 to 40.
  EXPECT_DOUBLE_EQ(trackY(10, 40, 2, 3), 20);
  // Level 0 is the bottom of the plot; levels grow upwards while y grows downwards.
  EXPECT_DOUBLE_EQ(trackY(10, 40, 0, 3), 40);
}

// The level is one more than the count of listed outputs with a higher number, whatever the order
// of the list: in {3, 1} output 1 has one above it and gets 2, output 3 gets 1. An output that is
// not listed gets 0.
TEST(GraphRules, OutputLevelsRunFromTheTopDown) {
  EXPECT_EQ(outputLevel({1, 2, 3, 4, 5}, 1), 5);
  EXPECT_EQ(outputLevel({1, 2, 3, 4, 5}, 5), 1);
  EXPECT_EQ(outputLevel({2, 1}, 1), 2);
  EXPECT_EQ(outputLevel({2, 1}, 2), 1);
  // Outputs enabled out of their numbers' order still fill the strip.
  EXPECT_EQ(outputLevel({5}, 5), 1);
  EXPECT_EQ(outputLevel({3, 1}, 3), 1);
  EXPECT_EQ(outputLevel({3, 1}, 1), 2);
  EXPECT_EQ(outputLevel({1, 2}, 4), 0);
}

// A single false among the four is enough for the wide margin.
TEST(GraphRules, RightMarginOnceAnySeriesUsesTheRightAxis) {
  EXPECT_EQ(outputRightMargin({true, true, true, true}), 1);
  EXPECT_EQ(outputRightMargin({true, true, false, true}), 5);
  EXPECT_EQ(outputRightMargin({false, false, false, false}), 5);
}

// Only series 1 moves; the others keep the order they came in and are not sorted by number, as {1,
// 4, 3, 2} shows. A list without it stays as it is.
TEST(GraphRules, SeriesOneEndsLast) {
  std::vector<int> order{1};
  sortSeries(order, 1);
  EXPECT_EQ(order, (std::vector<int>{1}));
  order = {1, 2};
  sortSeries(order, 1);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  order = {2, 1, 3};
  sortSeries(order, 1);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
  order = {1, 4, 3, 2};
  sortSeries(order, 1);
  EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1}));
  order = {2, 3};
  sortSeries(order, 1);
  EXPECT_EQ(order, (std::vector<int>{2, 3}));
}

// Inside the border of 2 there are 146 pixels of height: 32 for the strip and 114 for the main
// chart. When only 16 are left, a strip of 70 is cut to them and the main chart gets no height
// rather than a negative one.
TEST(GraphRules, LayoutPutsTheStripAlongTheBottom) {
  const GraphLayout layout = graphLayout({330, 150}, 2, 32);
  EXPECT_EQ(layout.main, QRect(2, 2, 326, 114));
  EXPECT_EQ(layout.output, QRect(2, 116, 326, 32));
  const GraphLayout tiny = graphLayout({330, 20}, 2, 70);
  EXPECT_EQ(tiny.main.height(), 0);
  EXPECT_EQ(tiny.output, QRect(2, 2, 326, 16));
}

// Left and right are percent of the width, top and bottom of the height: 5 % of 400 is 20, 2 % of
// 100 is 2.
TEST(GraphRules, MarginsArePercentOfTheChart) {
  EXPECT_EQ(marginPixels({1, 2, 5, 0}, {400, 100}), QMargins(4, 2, 20, 0));
}

// The data takes up 97 % of the axis, so 0 to 97 needs a span of 97 / 0.97 = 100: 1 above the data
// and 2 below.
TEST(GraphRules, VerticalAxisShowsTheDataFromOneTo98Percent) {
  const ValueRange range = verticalAxisRange(0, 97);
  EXPECT_DOUBLE_EQ(range.max, 98);
  EXPECT_DOUBLE_EQ(range.min, -2);
  // 97 at 1 % from the top, 0 at 98 %.
  EXPECT_NEAR((range.max - 97) / (range.max - range.min), 0.01, 1e-12);
  EXPECT_NEAR((range.max - 0) / (range.max - range.min), 0.98, 1e-12);
  // Padding applies only to a range without extent; one that has extent stays as it is.
  EXPECT_EQ(paddedRange(5, 5, 1), (ValueRange{4, 6}));
  EXPECT_EQ(paddedRange(1, 3, 1), (ValueRange{1, 3}));
}

TEST(GraphRules, TicksAreRoundStepsNotCloserThanTheIncrement) {
  const AxisTicks fine = valueTicks({0, 1}, 0.5, 10);
  EXPECT_DOUBLE_EQ(fine.interval, 0.5);
  EXPECT_DOUBLE_EQ(fine.anchor, 0);
  const AxisTicks wide = valueTicks({-3, 97}, 0.5, 5);
  EXPECT_DOUBLE_EQ(wide.interval, 20);
  EXPECT_DOUBLE_EQ(wide.anchor, 0);
  EXPECT_DOUBLE_EQ(valueTicks({0.1, 7.3}, 0.5, 4).interval, 2);
}

// Old points go before the new one is added, so the count settles at the limit plus one. Add
// returns the index of the new point, here 100.
TEST(TrendPoints, KeepsTheLimitPlusTheNewPoint) {
  TrendPoints points;
  for (int i = 0; i < 150; ++i) points.Add(i, i * 10, 100);
  EXPECT_EQ(points.Count(), 101);
  EXPECT_EQ(points.At(0).x, 49);  // the oldest 49 went
  EXPECT_EQ(points.At(100).x, 149);
  EXPECT_EQ(points.Add(150, 0, 100), 100);
}

// A null point takes an index but belongs to no run, so the runs, given as start and length, skip
// index 2. AddNull takes no limit: 4 + 200 points all stay.
TEST(TrendPoints, NullPointsLeaveGapsAndAreNotTrimmed) {
  TrendPoints points;
  points.Add(1, 5, 100);
  points.Add(2, 6, 100);
  EXPECT_EQ(points.AddNull(3), 2);
  points.Add(4, 7, 100);
  EXPECT_EQ(points.Runs(), (std::vector<TrendPoints::Run>{{0, 2}, {3, 1}}));
  EXPECT_EQ(points.YRange(), (ValueRange{5, 7}));
  EXPECT_EQ(points.XRange(), (ValueRange{1, 4}));
  for (int i = 0; i < 200; ++i) points.AddNull(10 + i);
  EXPECT_EQ(points.Count(), 204);
  EXPECT_TRUE(points.DropOldest());
  EXPECT_FALSE(TrendPoints().XRange());
}

// Minimum and maximum start at 0, and a refused call leaves the range as it was. Going to 0 first
// keeps the old minimum from standing in the way of the new maximum, whichever way the window
// moves.
TEST(TrendAxis, RefusesAnInvertedRangeSoTheWindowSetsZeroFirst) {
  TrendAxis axis;
  EXPECT_TRUE(axis.Automatic());
  EXPECT_FALSE(axis.SetMinimum(10));  // above the maximum 0
  EXPECT_TRUE(axis.SetMaximum(100));
  EXPECT_TRUE(axis.SetMinimum(50));
  // A later window lies wholly after the current one: minimum 0 first.
  EXPECT_FALSE(axis.SetMinimum(200));
  EXPECT_TRUE(axis.SetMinimum(0));
  EXPECT_TRUE(axis.SetMaximum(300));
  EXPECT_TRUE(axis.SetMinimum(200));
  EXPECT_EQ(axis.Minimum(), 200);
  EXPECT_EQ(axis.Maximum(), 300);
  // Automatic, it spans the data and holds that span once made manual.
  EXPECT_EQ(axis.Update(ValueRange{1, 2}, 0), (ValueRange{1, 2}));
  axis.SetAutomatic(false);
  EXPECT_EQ(axis.Update(ValueRange{7, 9}, 0), (ValueRange{1, 2}));
  EXPECT_FALSE(axis.SetMinMax(5, 4));
  EXPECT_TRUE(axis.SetMinMax(4, 5));
  EXPECT_EQ(axis.Update(std::nullopt, 0), (ValueRange{4, 5}));
  TrendAxis empty;
  // Without data an automatic axis has no range; a single value is padded by 1 on both sides.
  EXPECT_EQ(empty.Update(std::nullopt, 1), std::nullopt);
  EXPECT_EQ(empty.Update(ValueRange{3, 3}, 1), (ValueRange{2, 4}));
}

struct FormatCase {
  const char* format;
  const char* qt;
};

// Makes a failed case show its format text instead of the bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << '"' << c.format << '"';
}

class DateTimeFormatText : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DateTimeFormatText, BecomesQtsFormat) {
  EXPECT_EQ(qtDateTimeFormat(QString::fromUtf8(GetParam().format)), QString::fromUtf8(GetParam().qt));
}

// mm is minutes after an hour and months elsewhere, so hh:mm stays while yy-mm-dd becomes
// yy-MM-dd; nn is minutes. Quoted text passes unchanged, with double quotes turned into single
// ones, and the case of am/pm is kept.
INSTANTIATE_TEST_SUITE_P(Formats, DateTimeFormatText,
                         ::testing::Values(FormatCase{"hh:nn:ss", "hh:mm:ss"},
                                           FormatCase{"hh:mm", "hh:mm"},
                                           FormatCase{"dd/mm/yyyy hh:nn", "dd/MM/yyyy hh:mm"},
                                           FormatCase{"d 'de' mmmm", "d 'de' MMMM"},
                                           FormatCase{"h:nn am/pm", "h:mm ap"},
                                           FormatCase{"H:NN AM/PM", "h:mm AP"},
                                           FormatCase{"\"às\" hh", "'às' hh"},
                                           FormatCase{"hh:nn:ss.zzz", "hh:mm:ss.zzz"},
                                           FormatCase{"yy-mm-dd", "yy-MM-dd"},
                                           FormatCase{"hh'h'nn", "hh'h'mm"},
                                           FormatCase{"", ""}));
