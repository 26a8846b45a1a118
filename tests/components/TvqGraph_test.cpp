/*
 * Drives a TvqGraph through its public calls and reads the results back from the two Qt charts it
 * holds, one for the numeric series and one for the strip of on/off outputs. Time comes from a
 * clock in the fixture that moves on tick alone, so the x of a point can be compared exactly. A
 * series or output has to be enabled before it accepts values. The checks then follow a value into
 * the TrendLine's points, into the stretches that draw them and on to the axes, which the two
 * charts keep in step when panned.
 */
#include "components/visual/TvqGraph.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>

#include "components/visual/TrendChartView.h"
#include "components/visual/TrendLine.h"
#include "tests/support/Grab.h"

using namespace std::chrono;

namespace {

// Holds the graph and the time it sees. The clock set in the constructor reads now through this,
// so a tick counts from the next call that asks for the time.
class Graph : public ::testing::Test {
 protected:
  Graph() {
    graph.SetClock([this] { return now; });
  }

  QChart* mainChart() const { return graph.MainChart()->chart(); }
  QChart* outputChart() const { return graph.OutputChart()->chart(); }
  // The cast is unchecked and front() needs a non-empty list, so this relies on the chart having a
  // date-time axis as its first horizontal one.
  QDateTimeAxis* timeAxis(QChart* chart) const {
    return static_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).front());
  }
  // Points hold x as a double of milliseconds since the epoch. Present-day values are far below
  // 2^53, so the conversion is exact and EXPECT_EQ may be used on them.
  double ms(const QDateTime& t) const { return double(t.toMSecsSinceEpoch()); }
  void tick(int seconds = 1) { now = now.addSecs(seconds); }

  // Declared before graph so that it is built first and destroyed last; the graph's clock refers
  // to it.
  QDateTime now{QDate(2024, 3, 1), QTime(12, 0, 0)};
  TvqGraph graph;
};

}  // namespace

TEST_F(Graph, StartsAsItsSettingsSay) {
  EXPECT_EQ(graph.size(), QSize(330, 150));
  EXPECT_EQ(graph.LimitarMinutos(), 30);
  EXPECT_EQ(graph.Window(), minutes(30));
  EXPECT_FALSE(graph.LimitarPorTempo());
  EXPECT_EQ(graph.LimiteAmostras(), 8000);
  // The graph takes nn for minutes, while the Qt axis needs mm; the format is translated on its
  // way to the axis.
  EXPECT_EQ(graph.DateTimeFormat(), "hh:nn:ss");
  EXPECT_EQ(timeAxis(mainChart())->format(), "hh:mm:ss");
  const std::array<QColor, 4> colours{QColor(255, 0, 0), QColor(0, 128, 0), QColor(255, 255, 0), QColor(0, 0, 255)};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(graph.Serie(n)->Color(), colours[std::size_t(n - 1)]);
    EXPECT_TRUE(graph.Serie(n)->LeftAxis());
    EXPECT_EQ(graph.Serie(n)->Width(), 2);
    EXPECT_FALSE(graph.Serie(n)->Enabled());
  }
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(graph.Out(n)->Caption(), QString("OUT%1").arg(n));
    EXPECT_EQ(graph.Out(n)->Color(), QColor(0, 0, 255));
    EXPECT_EQ(graph.Out(n)->Width(), 5);
    EXPECT_FALSE(graph.Out(n)->Enabled());
  }
  // Numbers start at 1: 0 and 6 lie just outside and give a null pointer rather than a neighbour.
  EXPECT_EQ(graph.Serie(0), nullptr);
  EXPECT_EQ(graph.Out(6), nullptr);
}

// An add returns the index of the new point, or -1 when nothing was stored. The calls that take a
// whole list return nothing, so the empty charts are the evidence for them. The strip has height 0
// until an output is enabled.
TEST_F(Graph, NothingIsAddedToSeriesThatAreNotEnabled) {
  EXPECT_EQ(graph.AddSerieValue(1, 5.0), -1);
  EXPECT_EQ(graph.AddOutPoint(1, true), -1);
  EXPECT_EQ(graph.AddNullValue(1), -1);
  graph.AddSeriesValues({1, 2, 3, 4});
  graph.AddOutPoints({true, true});
  EXPECT_TRUE(mainChart()->series().isEmpty());
  EXPECT_TRUE(outputChart()->series().isEmpty());
  EXPECT_EQ(graph.OutputChart()->height(), 0);
  graph.Serie1()->SetEnabled(true);
  graph.Out1()->SetEnabled(true);
  // With series 1 and output 1 enabled, a refusal here is due to the number alone. The first
  // accepted point then has index 0.
  EXPECT_EQ(graph.AddSerieValue(0, 1), -1);
  EXPECT_EQ(graph.AddSerieValue(5, 1), -1);
  EXPECT_EQ(graph.AddOutPoint(0, true), -1);
  EXPECT_EQ(graph.AddOutPoint(6, true), -1);
  EXPECT_EQ(graph.AddSerieValue(1, 1), 0);
  EXPECT_EQ(graph.AddOutPoint(1, true), 0);
}

// A setter given a value outside its range keeps the previous value; it neither clamps nor throws.
TEST_F(Graph, SettingsOutOfRangeAreIgnored) {
  for (const int minutes : {0, -5, 1500}) {
    graph.SetLimitarMin(minutes);
    EXPECT_EQ(graph.LimitarMinutos(), 30);
  }
  // 1499 is the last accepted value, as 1500 was refused above. It equals 1440 + 59, hence one day
  // and 59 minutes.
  graph.SetLimitarMin(1499);
  EXPECT_EQ(graph.Window(), days(1) + minutes(59));
  graph.SetLimitarMin(1440);
  EXPECT_EQ(graph.Window(), days(1));
  // Both ends of the range are accepted: 99 and 100001 leave 8000 in place, while 100 and 100000
  // are taken.
  graph.SetLimiteAmostras(99);
  graph.SetLimiteAmostras(100001);
  EXPECT_EQ(graph.LimiteAmostras(), 8000);
  graph.SetLimiteAmostras(100);
  EXPECT_EQ(graph.LimiteAmostras(), 100);
  graph.SetLimiteAmostras(100000);
  EXPECT_EQ(graph.LimiteAmostras(), 100000);
}

// A limit of 100 leaves 101 points. Of the 150 values 0 to 149 the oldest 49 go, so 49 to 149
// remain.
TEST_F(Graph, SampleLimitDropsTheOldestPoints) {
  graph.SetLimiteAmostras(100);
  graph.Serie2()->SetEnabled(true);
  const QDateTime start = now;
  int last = -1;
  for (int i = 0; i < 150; ++i) {
    last = graph.AddSerieValue(2, i);
    tick();
  }
  // The index returned is the one after trimming, so it stays at 100 however many points have been
  // added.
  EXPECT_EQ(last, 100);
  TrendLine* line = graph.Serie2()->Series();
  ASSERT_EQ(line->Points().Count(), 101);
  EXPECT_EQ(line->Points().At(0).y, 49);
  EXPECT_EQ(line->Points().At(0).x, ms(start.addSecs(49)));
  ASSERT_EQ(line->Stretches().size(), 1u);
  // The drawn series has to lose the same points as the stored ones, or the chart would go on
  // showing data the line no longer has.
  EXPECT_EQ(line->Stretches()[0]->count(), 101);
  EXPECT_EQ(line->Stretches()[0]->at(0), QPointF(ms(start.addSecs(49)), 49));
}

TEST_F(Graph, NullPointsSplitTheLineAndTrimmingFollows) {
  graph.SetLimiteAmostras(100);
  graph.Serie1()->SetEnabled(true);
  for (int i = 0; i < 3; ++i) graph.AddSerieValue(1, i);
  // A null point takes an index of its own, 3 after the values 0 to 2, and so counts towards the
  // limit although nothing is drawn for it.
  EXPECT_EQ(graph.AddNullValue(1), 3);
  for (int i = 0; i < 2; ++i) graph.AddSerieValue(1, 10 + i);
  TrendLine* line = graph.Serie1()->Series();
  ASSERT_EQ(line->Stretches().size(), 2u);
  EXPECT_EQ(line->Stretches()[0]->count(), 3);
  EXPECT_EQ(line->Stretches()[1]->count(), 2);
  // That makes 3 + 1 + 2 + 99 = 105 points against the 101 that are kept, so four are dropped.
  for (int i = 0; i < 99; ++i) graph.AddSerieValue(1, 20);
  // 105 points were added: the first three and the gap went.
  ASSERT_EQ(line->Points().Count(), 101);
  // The first stretch has lost its last point and must disappear entirely, leaving the second with
  // all 101 points.
  ASSERT_EQ(line->Stretches().size(), 1u);
  EXPECT_EQ(line->Stretches()[0]->count(), 101);
  // Only the drawn stretch is left in the chart.
  EXPECT_EQ(mainChart()->series().size(), 1);
}

// The vertical axis ends at the number of enabled outputs plus one, and the lowest numbered output
// has the highest track: with two enabled, the maximum is 3, OUT1 lies at 2 and OUT2 at 1.
TEST_F(Graph, OutputsStackFromTheTopOfTheStrip) {
  graph.Out1()->SetEnabled(true);
  graph.Out2()->SetEnabled(true);
  EXPECT_EQ(graph.OutputChart()->height(), 32);
  EXPECT_EQ(graph.OutputAxisMaximum(), 3);
  auto* axis = static_cast<QValueAxis*>(outputChart()->axes(Qt::Vertical).front());
  EXPECT_EQ(axis->max(), 3);
  graph.AddOutPoint(1, true);
  graph.AddOutPoint(2, true);
  EXPECT_EQ(graph.Out1()->Series()->Points().At(0).y, 2);
  EXPECT_EQ(graph.Out2()->Series()->Points().At(0).y, 1);
  // An output that is off is stored as a null point, not as a point at another height. It ends the
  // stretch, so the next true starts a second one.
  graph.AddOutPoint(1, false);
  const TrendPoints& points = graph.Out1()->Series()->Points();
  ASSERT_EQ(points.Count(), 2);
  EXPECT_TRUE(points.At(1).null);
  graph.AddOutPoint(1, true);
  EXPECT_EQ(graph.Out1()->Series()->Stretches().size(), 2u);
  // Each output is named beside its track.
  using Caption = TrendChartView::TrackCaption;
  // A caption holds the text, the colour and the height of its track, which has to agree with the
  // y of that output's points.
  EXPECT_EQ(graph.OutputChart()->TrackCaptions(),
            (std::vector<Caption>{{"OUT1", QColor(0, 0, 255), 2}, {"OUT2", QColor(0, 0, 255), 1}}));
  EXPECT_GT(outputChart()->margins().left(), 0);
}

TEST_F(Graph, StripHeightFollowsTheNumberOfTracks) {
  // Expected strip heights in pixels for one to five enabled outputs.
  const int heights[] = {19, 32, 43, 57, 70};
  for (int n = 1; n <= 5; ++n) {
    graph.Out(n)->SetEnabled(true);
    EXPECT_EQ(graph.OutputChart()->height(), heights[n - 1]);
    EXPECT_EQ(graph.OutputAxisMaximum(), n + 1);
  }
  graph.AddOutPoints({true, true, true, true, true});
  // With five tracks the outputs run from y 5 for the first down to y 1 for the fifth.
  EXPECT_EQ(graph.Out1()->Series()->Points().At(0).y, 5);
  EXPECT_EQ(graph.Out5()->Series()->Points().At(0).y, 1);
  // Disabling does not resize the strip.
  graph.Out5()->SetEnabled(false);
  EXPECT_EQ(graph.OutputChart()->height(), 70);
  EXPECT_EQ(graph.Out5()->Series(), nullptr);
  // Qt delivers resize events to visible widgets, so the window has to be exposed before the
  // resize below can have its effect.
  graph.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
  graph.resize(400, 200);
  // The resize counts the enabled outputs afresh: four are left, and the height drops from 70 to
  // 57, the fourth entry of the table.
  EXPECT_EQ(graph.OutputChart()->height(), 57);
}

// The track depends on which outputs are enabled, not on the output's number: the fifth one alone
// gets y 1, as the first would.
TEST_F(Graph, AnOutputEnabledAloneStillShows) {
  graph.Out5()->SetEnabled(true);
  graph.AddOutPoint(5, true);
  EXPECT_EQ(graph.Out5()->Series()->Points().At(0).y, 1);
}

// The margin is 5 when a series uses the right axis and 1 otherwise, but it is worked out only at
// certain moments. The steps below show which changes bring that about and which leave the old
// margin standing.
TEST_F(Graph, RightAxisWidensTheStripsRightMargin) {
  EXPECT_EQ(graph.OutputRightMargin(), 1);
  graph.Serie3()->SetLeftAxis(false);  // disabled: no check yet
  EXPECT_EQ(graph.OutputRightMargin(), 1);
  // The check looks at disabled series too: series 3 is still disabled, yet its right axis gives
  // 5.
  graph.Out1()->SetEnabled(true);  // enabling any option checks
  EXPECT_EQ(graph.OutputRightMargin(), 5);
  // Series 3 is back on the left but disabled, so no check runs and the margin keeps its old 5
  // until the next option is enabled.
  graph.Serie3()->SetLeftAxis(true);
  EXPECT_EQ(graph.OutputRightMargin(), 5);
  graph.Serie1()->SetEnabled(true);
  EXPECT_EQ(graph.OutputRightMargin(), 1);
  graph.Serie1()->SetLeftAxis(false);  // enabled: checks at once
  EXPECT_EQ(graph.OutputRightMargin(), 5);
  EXPECT_EQ(graph.Serie1()->Series()->VerticalAxis(), graph.MainAxis(false));
  // The axis is looked at after a value has been added, so that there is something to show on it.
  graph.AddSerieValue(1, 3);
  EXPECT_TRUE(graph.MainAxis(false)->isVisible());
  graph.Serie1()->SetLeftAxis(true);
  EXPECT_EQ(graph.OutputRightMargin(), 1);
  EXPECT_EQ(graph.Serie1()->Series()->VerticalAxis(), graph.MainAxis(true));
}

// Series 1 is kept at the end of the order although it was enabled first, so that the others do
// not cover it.
TEST_F(Graph, SeriesOneIsDrawnLast) {
  graph.Serie1()->SetEnabled(true);
  graph.Serie2()->SetEnabled(true);
  graph.Serie3()->SetEnabled(true);
  const auto& order = graph.SeriesOf(mainChart());
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order.back(), graph.Serie1());
  graph.AddSeriesValues({1, 2, 3});
  // A stretch started later by another series still goes under series 1.
  EXPECT_EQ(mainChart()->series().back(), graph.Serie1()->Series()->Stretches().back());
}

// Caption, colour and width reach the stretch that already exists, and the point added before the
// changes stays. The track caption has to follow as well.
TEST_F(Graph, OptionsChangeTheirSeriesInPlace) {
  graph.Out1()->SetEnabled(true);
  graph.AddOutPoint(1, true);
  graph.Out1()->SetCaption("Compressor");
  graph.Out1()->SetColor(Qt::red);
  graph.Out1()->SetWidth(7);
  TrendLine* line = graph.Out1()->Series();
  EXPECT_EQ(line->Caption(), "Compressor");
  ASSERT_EQ(line->Stretches().size(), 1u);
  EXPECT_EQ(line->Stretches()[0]->pen().color(), QColor(Qt::red));
  EXPECT_EQ(line->Stretches()[0]->pen().width(), 7);
  EXPECT_EQ(graph.OutputChart()->TrackCaptions().front().text, "Compressor");
  EXPECT_EQ(graph.OutputChart()->TrackCaptions().front().colour, QColor(Qt::red));
  // Disabling removes the line together with its points. The caption belongs to the option and
  // outlives it, so enabling again gives an empty line with the old name.
  graph.Out1()->SetEnabled(false);
  EXPECT_EQ(graph.Out1()->Series(), nullptr);
  EXPECT_TRUE(outputChart()->series().isEmpty());
  EXPECT_TRUE(graph.OutputChart()->TrackCaptions().empty());
  graph.Out1()->SetEnabled(true);
  EXPECT_EQ(graph.Out1()->Series()->Points().Count(), 0);
  EXPECT_EQ(graph.Out1()->Series()->Caption(), "Compressor");
}

TEST_F(Graph, AxesSpanTheDataUntilLimitedByTime) {
  graph.Serie1()->SetEnabled(true);
  graph.Out1()->SetEnabled(true);
  const QDateTime start = now;
  for (int i = 0; i < 5; ++i) {
    graph.AddSeriesValues({double(i)});
    graph.AddOutPoints({i % 2 == 0});
    tick(10);
  }
  // The points lie at 0, 10, 20, 30 and 40 seconds. The clock already stands at 50, but the
  // automatic axis ends at the last point.
  EXPECT_EQ(timeAxis(mainChart())->min(), start);
  EXPECT_EQ(timeAxis(mainChart())->max(), start.addSecs(40));
  // The values run from 0 to 4, and the axis leaves some room beyond both ends.
  EXPECT_LT(graph.MainAxis(true)->min(), 0);
  EXPECT_GT(graph.MainAxis(true)->max(), 4);

  graph.SetLimitar(true);
  EXPECT_FALSE(graph.BottomAxis(mainChart()).Automatic());
  EXPECT_EQ(timeAxis(mainChart())->min(), start);  // held until the window moves it
  // Two minutes make a window of 120 seconds before the present time, plus 2 seconds after it.
  // Setting it does not move the axis; the next list of values does.
  graph.SetLimitarMin(2);
  graph.AddSeriesValues({7});
  EXPECT_EQ(timeAxis(mainChart())->min(), now.addSecs(-120));
  EXPECT_EQ(timeAxis(mainChart())->max(), now.addSecs(2));
  tick(30);
  // Adding a list of outputs moves the window of both charts, not only that of the strip.
  graph.AddOutPoints({true});
  for (QChart* chart : {mainChart(), outputChart()}) {
    EXPECT_EQ(timeAxis(chart)->min(), now.addSecs(-120));
    EXPECT_EQ(timeAxis(chart)->max(), now.addSecs(2));
  }
  const QDateTime before = now;
  tick(30);
  graph.AddSerieValue(1, 8);  // a single value leaves the window
  EXPECT_EQ(timeAxis(mainChart())->max(), before.addSecs(2));
  // Unlike SetLimitarMin, this moves the axis at once: ten minutes back is now less 600 seconds.
  graph.LimitarPeriodo(minutes(10));
  EXPECT_EQ(timeAxis(mainChart())->min(), now.addSecs(-600));
  // Turning the limit off returns to the span of the data, whose last point is the single value
  // added at the present time.
  graph.SetLimitar(false);
  EXPECT_EQ(timeAxis(mainChart())->min(), start);
  EXPECT_EQ(timeAxis(mainChart())->max(), now);
}

TEST_F(Graph, PanningOneChartPansTheOther) {
  graph.resize(500, 300);
  graph.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
  graph.Serie1()->SetEnabled(true);
  graph.Out1()->SetEnabled(true);
  for (int i = 0; i < 60; ++i) {
    graph.AddSeriesValues({double(i % 7)});
    graph.AddOutPoints({i % 3 != 0});
    tick();
  }
  // Drags from the centre of the viewport, where the chart takes its mouse events. The move is
  // sent in two steps: for a dx of 40, first 20 pixels and then 40 from the start.
  const auto drag = [](TrendChartView* view, int dx) {
    QWidget* area = view->viewport();
    const QPoint from = area->rect().center();
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, from + QPoint(dx / 2, 0));
    QTest::mouseMove(area, from + QPoint(dx, 0));
    QTest::mouseRelease(area, Qt::LeftButton, {}, from + QPoint(dx, 0));
  };
  const QDateTime oldMin = timeAxis(outputChart())->min();
  drag(graph.OutputChart(), 40);
  const QDateTime panned = timeAxis(outputChart())->min();
  EXPECT_LT(panned, oldMin);  // dragging right shows earlier times
  EXPECT_EQ(timeAxis(mainChart())->min(), panned);
  EXPECT_EQ(timeAxis(mainChart())->max(), timeAxis(outputChart())->max());
  // Panning also ends the automatic range; otherwise the next value would pull the axis back to
  // the whole data.
  EXPECT_FALSE(graph.BottomAxis(mainChart()).Automatic());

  // The second drag goes the other way and starts on the main chart, to show that the link works
  // in both directions.
  drag(graph.MainChart(), -80);
  EXPECT_GT(timeAxis(mainChart())->min(), panned);
  EXPECT_EQ(timeAxis(outputChart())->min(), timeAxis(mainChart())->min());
  EXPECT_EQ(timeAxis(outputChart())->max(), timeAxis(mainChart())->max());
}

TEST_F(Graph, LabelsBackgroundAndFormat) {
  graph.SetLabelLeft("°C");
  graph.SetLabelRight("%UR");
  EXPECT_EQ(graph.LabelLeft(), "°C");
  // Index 0 is the left label and 1 the right. An index of 2 reads as empty and is ignored when
  // set.
  EXPECT_EQ(graph.GetChartLabel(1), "%UR");
  EXPECT_EQ(graph.MainAxis(true)->titleText(), "°C");
  EXPECT_EQ(graph.GetChartLabel(2), "");
  graph.SetChartLabel(2, "x");
  EXPECT_EQ(graph.GetChartLabel(2), "");
  // The case of the letters matters to Qt: mm, the month here, becomes MM, and nn, the minutes,
  // becomes mm.
  graph.SetDateTimeFormat("dd/mm hh:nn");
  EXPECT_EQ(timeAxis(outputChart())->format(), "dd/MM hh:mm");
  graph.SetBackColor(Qt::darkCyan);
  EXPECT_EQ(graph.BackColor(), QColor(Qt::darkCyan));
  EXPECT_EQ(mainChart()->backgroundBrush().color(), QColor(Qt::darkCyan));
}

TEST_F(Graph, BackImageTilesBehindBothCharts) {
  QPixmap tile(8, 8);
  tile.fill(QColor(200, 100, 50));
  graph.SetBackImage(tile);
  for (QChart* chart : {mainChart(), outputChart()}) {
    EXPECT_EQ(chart->backgroundBrush().style(), Qt::TexturePattern);
    EXPECT_EQ(chart->backgroundBrush().texture().toImage(), tile.toImage());
  }
  // Without an enabled output the strip has no height and there would be nothing to grab.
  graph.Out1()->SetEnabled(true);
  graph.resize(400, 200);
  graph.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
  const QImage shot = graph.OutputChart()->grab().toImage();
  // The tile has a single colour, so the expected pixel does not depend on where the tiling
  // starts.
  EXPECT_EQ(shot.pixelColor(shot.width() - 2, 2), QColor(200, 100, 50));
  // A null pixmap takes the image away and brings back the plain brush.
  graph.SetBackImage(QPixmap());
  EXPECT_EQ(mainChart()->backgroundBrush().style(), Qt::SolidPattern);
}

TEST_F(Graph, ShowsResizesAndGrabs) {
  graph.SetLabelLeft("Temperatura");
  graph.Serie1()->SetEnabled(true);
  graph.Serie2()->SetEnabled(true);
  graph.Serie2()->SetLeftAxis(false);
  for (int n = 1; n <= 3; ++n) graph.Out(n)->SetEnabled(true);
  for (int i = 0; i < 120; ++i) {
    // Series 1 swings between 2 and 8 and series 2 between 50 and 70, which is why the second one
    // gets the right axis.
    graph.AddSeriesValues({5 + 3 * std::sin(i / 10.0), 60 + 10 * std::cos(i / 15.0)});
    graph.AddOutPoints({i % 20 < 12, i % 30 > 8, (i / 25) % 2 == 0});
    tick(5);
  }
  graph.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
  graph.resize(640, 360);
  QCoreApplication::processEvents();
  // The two charts together take the height of the window less 4 pixels: 360 - 4 = 356.
  EXPECT_EQ(graph.MainChart()->height() + graph.OutputChart()->height(), 356);
  const QImage shot = graph.grab().toImage();
  EXPECT_EQ(shot.size(), QSize(640, 360));
  SaveGrab(graph, "TvqGraph");
}
