/*
 * Plots analogue series in a main chart and on/off tracks in a strip below it. A sample goes
 * through AddSerieValue or AddOutPoint into its option's line, stamped by NowMs, and ApplyAxes
 * then works out the axis ranges again. The options report through OptionEnabled, which keeps the
 * order list of their chart; ranges, drawing order and the strip's height come from these lists.
 * Changes to the strip run from AjustaSaidaHeight through UpdateTrackCaptions and Relayout to
 * ApplyAxes, each step using what the one before left in the members.
 */
#include "components/visual/TvqGraph.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QLegend>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>

#include "components/visual/DateTimeFormatText.h"
#include "components/visual/GraphRules.h"
#include "components/visual/TrendChartView.h"
#include "components/visual/TrendLine.h"
#include "components/visual/VqPaint.h"

namespace {

constexpr int kBevel = 2;  // a raised outer and a lowered inner bevel
const QColor kGridGreen(0, 128, 0);
constexpr double kTimePadMs = 1000;
constexpr double kValuePad = 1;
constexpr double kIncrement = 0.5;

void configureChart(QChart* chart) {
  chart->setBackgroundRoundness(0);
  chart->setDropShadowEnabled(false);
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setTitle(QString());
  chart->setAnimationOptions(QChart::NoAnimation);
}

void configureValueAxis(QValueAxis* axis, bool dots) {
  axis->setLabelFormat(QStringLiteral("%.1f"));
  axis->setGridLineColor(kGridGreen);
  if (dots) axis->setGridLinePen(QPen(kGridGreen, 1, Qt::DotLine));
  // Dynamic ticks take their places from the anchor and interval that ApplyAxes sets; with a fixed
  // tick count those two would have no effect.
  axis->setTickType(QValueAxis::TicksDynamic);
}

// An empty range is neutral: [2, 5] with nothing stays [2, 5], [2, 5] with [3, 9] gives [2, 9],
// and two empty ones stay empty, which tells ApplyAxes that there is no data.
std::optional<vqgraph::ValueRange> unite(std::optional<vqgraph::ValueRange> a,
                                         const std::optional<vqgraph::ValueRange>& b) {
  if (!b) return a;
  if (!a) return b;
  return vqgraph::ValueRange{std::min(a->min, b->min), std::max(a->max, b->max)};
}

}  // namespace

// The charts and their axes must exist before the time format is set and before the options are
// made, since both steps use them.
TvqGraph::TvqGraph(QWidget* parent) : QWidget(parent), backColor_(vqcolour::kBtnFace) {
  resize(330, 150);
  SetLimitarMin(vqgraph::kDefaultMinutes);
  SetLimiteAmostras(vqgraph::kDefaultSamples);
  ConfigureMainChart();
  ConfigureOutputChart();
  SetDateTimeFormat(QStringLiteral("hh:nn:ss"));
  const std::array<QColor, 4> colours{QColor(255, 0, 0), QColor(0, 128, 0), QColor(255, 255, 0), QColor(0, 0, 255)};
  for (int i = 3; i >= 0; --i) {
    series_[std::size_t(i)] = new TSerieOption(this, main_.chart);
    series_[std::size_t(i)]->SetColor(colours[std::size_t(i)]);
    series_[std::size_t(i)]->SetLeftAxis(true);
  }
  for (int i = 0; i < 5; ++i) {
    outputs_[std::size_t(i)] = new TOutOption(this, out_.chart);
    outputs_[std::size_t(i)]->SetCaption(QStringLiteral("OUT%1").arg(i + 1));
  }
  ApplyBackgrounds();
  Relayout();
}

// The series go before the charts they are drawn in.
TvqGraph::~TvqGraph() {
  for (TSerieOption* option : series_) delete option;
  for (TOutOption* option : outputs_) delete option;
}

void TvqGraph::ConfigureMainChart() {
  main_.chart = new QChart;
  configureChart(main_.chart);
  main_.chart->setPlotAreaBackgroundBrush(Qt::black);
  main_.chart->setPlotAreaBackgroundVisible(true);
  main_.chart->legend()->hide();
  main_.marginPercent = QMargins(1, 2, 1, 0);
  main_.x = new QDateTimeAxis;
  main_.x->setGridLineColor(kGridGreen);
  main_.left = new QValueAxis;
  main_.right = new QValueAxis;
  configureValueAxis(main_.left, false);
  configureValueAxis(main_.right, true);
  main_.right->setVisible(false);
  main_.chart->addAxis(main_.x, Qt::AlignBottom);
  main_.chart->addAxis(main_.left, Qt::AlignLeft);
  main_.chart->addAxis(main_.right, Qt::AlignRight);
  main_.view = new TrendChartView(main_.chart, this);
  main_.view->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  main_.view->setLineWidth(1);
  connect(main_.view, &TrendChartView::scrolled, this, [this] { GraficoScroll(main_.view); });
}

void TvqGraph::ConfigureOutputChart() {
  out_.chart = new QChart;
  configureChart(out_.chart);
  out_.chart->setPlotAreaBackgroundVisible(false);
  out_.marginPercent = QMargins(0, 0, 1, 0);
  out_.x = new QDateTimeAxis;
  out_.x->setLabelsVisible(false);
  out_.x->setVisible(false);
  // The strip has no right axis, so VerticalAxis gives the left one for either side. Though
  // hidden, the axes still set the scale the tracks are drawn on.
  out_.left = new QValueAxis;
  out_.left->setLabelsVisible(false);
  out_.left->setRange(0, outputAxisMaximum_);
  out_.left->setVisible(false);
  out_.chart->addAxis(out_.x, Qt::AlignBottom);
  out_.chart->addAxis(out_.left, Qt::AlignLeft);
  out_.chart->legend()->hide();
  out_.view = new TrendChartView(out_.chart, this);
  out_.view->setFrameStyle(QFrame::NoFrame);
  connect(out_.view, &TrendChartView::scrolled, this, [this] { GraficoScroll(out_.view); });
}

TSerieOption* TvqGraph::Serie(int number) const {
  return number >= 1 && number <= 4 ? series_[std::size_t(number - 1)] : nullptr;
}

TOutOption* TvqGraph::Out(int number) const {
  return number >= 1 && number <= 5 ? outputs_[std::size_t(number - 1)] : nullptr;
}

TvqGraph::ChartParts& TvqGraph::PartsOf(const QChart* chart) {
  return chart == out_.chart ? out_ : main_;
}

const TvqGraph::ChartParts& TvqGraph::PartsOf(const QChart* chart) const {
  return chart == out_.chart ? out_ : main_;
}

const TrendAxis& TvqGraph::BottomAxis(const QChart* chart) const {
  return PartsOf(chart).bottom;
}

const std::vector<TCustomSerieOption*>& TvqGraph::SeriesOf(const QChart* chart) const {
  return PartsOf(chart).order;
}

QAbstractAxis* TvqGraph::HorizontalAxis(QChart* chart) const {
  return PartsOf(chart).x;
}

QAbstractAxis* TvqGraph::VerticalAxis(QChart* chart, bool left) const {
  const ChartParts& parts = PartsOf(chart);
  return left || !parts.right ? parts.left : parts.right;
}

void TvqGraph::SetClock(Clock clock) {
  clock_ = std::move(clock);
}

double TvqGraph::NowMs() const {
  return double((clock_ ? clock_() : QDateTime::currentDateTime()).toMSecsSinceEpoch());
}

// Only switches the axes over; the window itself is set by LimitarPeriodo, which AddSeriesValues
// and AddOutPoints call while limitar_ is set. The calls that add a single sample do not move it.
void TvqGraph::SetLimitar(bool value) {
  if (limitar_ == value) return;
  limitar_ = value;
  main_.bottom.SetAutomatic(!value);
  out_.bottom.SetAutomatic(!value);
  ApplyAxes();
}

void TvqGraph::SetLimitarMin(int value) {
  if (!vqgraph::acceptsMinutes(minutes_, value)) return;
  minutes_ = value;
  window_ = vqgraph::windowOfMinutes(value);
}

// Lines are not shortened here: the limit reaches a line with its next value or output state.
void TvqGraph::SetLimiteAmostras(int value) {
  if (vqgraph::acceptsSampleLimit(sampleLimit_, value)) sampleLimit_ = value;
}

void TvqGraph::SetBackImage(const QPixmap& value) {
  // Compares identity, not pixels: the same picture loaded twice has two keys and is applied
  // again.
  if (value.cacheKey() == backImage_.cacheKey()) return;
  backImage_ = value;
  ApplyBackgrounds();
}

void TvqGraph::SetBackColor(const QColor& value) {
  if (backColor_ == value) return;
  backColor_ = value;
  ApplyBackgrounds();
}

void TvqGraph::ApplyBackgrounds() {
  main_.chart->setBackgroundBrush(backImage_.isNull() ? QBrush(backColor_) : QBrush(backImage_));
  out_.chart->setBackgroundBrush(backImage_.isNull() ? QBrush(vqcolour::kBtnFace) : QBrush(backImage_));
}

void TvqGraph::SetDateTimeFormat(const QString& value) {
  if (dateTimeFormat_ == value) return;
  dateTimeFormat_ = value;
  const QString qt = qtDateTimeFormat(value);
  main_.x->setFormat(qt);
  out_.x->setFormat(qt);
}

QString TvqGraph::GetChartLabel(int index) const {
  if (index == 0) return main_.left->titleText();
  if (index == 1) return main_.right->titleText();
  return {};
}

void TvqGraph::SetChartLabel(int index, const QString& value) {
  if (index != 0 && index != 1) return;
  if (labels_[index] == value) return;
  labels_[index] = value;
  (index == 0 ? main_.left : main_.right)->setTitleText(value);
}

// The option must have its line; the callers check that. StartedStretch is asked after Add because
// it depends on the point just added, and KeepOrder then puts the later series back on top.
int TvqGraph::AddPoint(TCustomSerieOption* option, ChartParts& parts, double y) {
  TrendLine* line = option->Series();
  const int index = line->Add(NowMs(), y, sampleLimit_);
  if (line->StartedStretch()) KeepOrder(parts, option);
  ApplyAxes();
  return index;
}

int TvqGraph::AddSerieValue(int serie, double value) {
  TSerieOption* option = Serie(serie);
  if (!option || !option->Series()) return -1;
  return AddPoint(option, main_, value);
}

// Values go by position, so one for a series that is not enabled is dropped without shifting the
// rest: {1.5, 2.5} with series 1 off still gives 2.5 to series 2. A fifth value finds no series
// and is dropped too.
void TvqGraph::AddSeriesValues(std::initializer_list<double> values) {
  int serie = 1;
  for (const double value : values) AddSerieValue(serie++, value);
  if (limitar_) LimitarPeriodo();
}

int TvqGraph::AddNullValue(int serie) {
  TSerieOption* option = Serie(serie);
  if (!option || !option->Series()) return -1;
  const int index = option->Series()->AddNull(NowMs());
  ApplyAxes();
  return index;
}

int TvqGraph::AddOutPoint(int output, bool on) {
  TOutOption* option = Out(output);
  if (!option || !option->Series()) return -1;
  if (on) return AddPoint(option, out_, vqgraph::outputLevel(EnabledOutputs(), output));
  TrendLine* line = option->Series();
  // AddNull takes no limit, so without this trim a run of off states would let the line grow
  // unchecked.
  line->Trim(sampleLimit_);
  const int index = line->AddNull(NowMs());
  ApplyAxes();
  return index;
}

// The numbers are ascending. AddOutPoint and UpdateTrackCaptions both take their levels from this
// list, so captions and new points follow the same rule.
std::vector<int> TvqGraph::EnabledOutputs() const {
  std::vector<int> enabled;
  for (int n = 1; n <= vqgraph::kOutputs; ++n) {
    if (Out(n) && Out(n)->Enabled()) enabled.push_back(n);
  }
  return enabled;
}

void TvqGraph::AddOutPoints(std::initializer_list<bool> states) {
  int output = 1;
  for (const bool on : states) AddOutPoint(output++, on);
  if (limitar_) LimitarPeriodo();
}

void TvqGraph::LimitarPeriodo(std::chrono::milliseconds window) {
  const vqgraph::TimeRange range = vqgraph::timeWindow(NowMs(), window);
  for (ChartParts* parts : {&main_, &out_}) {
    if (parts->order.empty()) continue;
    // Lowering the minimum first keeps it below the maximum at every step. Going from [100, 200]
    // to [10, 50], setting 50 first would leave the minimum at 100 above it.
    parts->bottom.SetMinimum(0);
    parts->bottom.SetMaximum(range.max);
    parts->bottom.SetMinimum(range.min);
  }
  ApplyAxes();
}

// A new line is drawn over the lines before it: the series after it in the
// chart's order go over it again.
void TvqGraph::KeepOrder(ChartParts& parts, TCustomSerieOption* grown) {
  // With the order 2, 3, 1 and series 2 grown, 3 is raised and then 1, so 1 ends on top again. An
  // option not in the list changes nothing.
  const auto it = std::find(parts.order.begin(), parts.order.end(), grown);
  if (it == parts.order.end()) return;
  for (auto later = it + 1; later != parts.order.end(); ++later) {
    if ((*later)->Series()) (*later)->Series()->Raise();
  }
  ApplyAxes();
}

void TvqGraph::SortSeries() {
  TSerieOption* first = Serie1();
  if (!first->Series()) return;
  vqgraph::sortSeries<TCustomSerieOption*>(main_.order, first);
  first->Series()->Raise();
  ApplyAxes();
}

void TvqGraph::AjustaSaidaHeight() {
  const int tracks = int(out_.order.size());
  // For a track count that yields no height the strip keeps the one it had.
  if (const auto height = vqgraph::outputStripHeight(tracks)) outputHeight_ = *height;
  outputAxisMaximum_ = vqgraph::outputAxisMaximum(tracks);
  out_.left->setRange(0, outputAxisMaximum_);
  UpdateTrackCaptions();
}

void TvqGraph::VerificaRightMargin() {
  std::array<bool, vqgraph::kSeries> leftAxis{};
  for (int n = 1; n <= vqgraph::kSeries; ++n) leftAxis[std::size_t(n - 1)] = Serie(n)->LeftAxis();
  out_.marginPercent.setRight(vqgraph::outputRightMargin(leftAxis));
  Relayout();
  ApplyAxes();
}

void TvqGraph::OptionEnabled(TCustomSerieOption* option, bool enabled) {
  ChartParts& parts = PartsOf(option->Chart());
  if (enabled) {
    // Must come first: the sorting and the strip's height below work on the order lists. The
    // option needs its line by now, since ApplyAxes reads the line of every listed option without
    // a check.
    parts.order.push_back(option);
    SortSeries();
    AjustaSaidaHeight();
    VerificaRightMargin();
  } else {
    // Must be gone before ApplyAxes runs below, which would otherwise read the line of an option
    // that is being disabled.
    parts.order.erase(std::remove(parts.order.begin(), parts.order.end(), option), parts.order.end());
  }
  UpdateTrackCaptions();
  ApplyAxes();
}

void TvqGraph::OptionChanged(TCustomSerieOption* option) {
  if (option->Chart() == out_.chart) UpdateTrackCaptions();
}

// Each output's caption stands at its track's level, in a column left of the
// strip's plot.
void TvqGraph::UpdateTrackCaptions() {
  const std::vector<int> enabled = EnabledOutputs();
  std::vector<TrendChartView::TrackCaption> captions;
  for (const int n : enabled) {
    captions.push_back({Out(n)->Caption(), Out(n)->Color(), vqgraph::outputLevel(enabled, n)});
  }
  // The view returns the width its captions need; Relayout adds it to the strip's left margin and
  // so has to run after this.
  captionsWidth_ = out_.view->SetTrackCaptions(std::move(captions), outputAxisMaximum_);
  Relayout();
}

// The pan made the sender's axis manual; the other chart follows it.
void TvqGraph::GraficoScroll(TrendChartView* sender) {
  sender->update();
  ChartParts& from = sender == out_.view ? out_ : main_;
  // Read from the chart's own axis, which the pan has moved. Storing the range in both bottom axes
  // lets ApplyAxes show the same stretch of time in both charts.
  const double min = double(from.x->min().toMSecsSinceEpoch());
  const double max = double(from.x->max().toMSecsSinceEpoch());
  for (ChartParts* parts : {&main_, &out_}) parts->bottom.SetMinMax(min, max);
  ApplyAxes();
}

// Works in two passes: the time axes from the points of their own chart's series, then the main
// chart's value axes from the series attached to each. Relayout ends by calling this, so calling
// Relayout from here would never end.
void TvqGraph::ApplyAxes() {
  for (ChartParts* parts : {&main_, &out_}) {
    std::optional<vqgraph::ValueRange> data;
    for (const TCustomSerieOption* option : parts->order) data = unite(data, option->Series()->Points().XRange());
    if (const auto shown = parts->bottom.Update(data, kTimePadMs)) {
      parts->x->setRange(QDateTime::fromMSecsSinceEpoch(qint64(shown->min)),
                         QDateTime::fromMSecsSinceEpoch(qint64(shown->max)));
    }
  }
  bool anyRight = false;
  for (QValueAxis* axis : {main_.left, main_.right}) {
    std::optional<vqgraph::ValueRange> data;
    for (const TCustomSerieOption* option : main_.order) {
      if (option->Series()->VerticalAxis() != axis) continue;
      data = unite(data, option->Series()->Points().YRange());
      // Set even for a series without points, so the right axis appears as soon as a listed series
      // uses it.
      anyRight = anyRight || axis == main_.right;
    }
    // An axis without data keeps its last range and ticks.
    if (!data) continue;
    const vqgraph::ValueRange padded = vqgraph::paddedRange(data->min, data->max, kValuePad);
    const vqgraph::ValueRange range = vqgraph::verticalAxisRange(padded.min, padded.max);
    // One tick for every 30 pixels of height, but no fewer than 2: 150 pixels allow 5, while 40
    // pixels would allow 1 and get 2.
    const int maxTicks = std::max(2, main_.view->height() / 30);
    const vqgraph::AxisTicks ticks = vqgraph::valueTicks(range, kIncrement, maxTicks);
    axis->setRange(range.min, range.max);
    axis->setTickAnchor(ticks.anchor);
    axis->setTickInterval(ticks.interval);
  }
  main_.right->setVisible(anyRight);
  out_.left->setRange(0, outputAxisMaximum_);
}

void TvqGraph::Relayout() {
  const vqgraph::GraphLayout layout = vqgraph::graphLayout(size(), kBevel, outputHeight_);
  // Geometry goes first: ApplyAxes takes its tick limit from the height the main view has by then.
  main_.view->setGeometry(layout.main);
  out_.view->setGeometry(layout.output);
  out_.view->setVisible(layout.output.height() > 0);
  main_.chart->setMargins(vqgraph::marginPixels(main_.marginPercent, layout.main.size()));
  out_.chart->setMargins(vqgraph::marginPixels(out_.marginPercent, layout.output.size()) +
                         QMargins(captionsWidth_, 0, 0, 0));
  ApplyAxes();
}

void TvqGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), vqcolour::kBtnFace);
  // The inner call draws the outer, raised bevel and returns the area left inside it, where the
  // lowered one is drawn.
  drawBevel(painter, drawBevel(painter, rect(), true), false);
}

void TvqGraph::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AjustaSaidaHeight();
}
