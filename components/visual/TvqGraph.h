#pragma once
#include <QDateTime>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <vector>

#include "components/visual/TOutOption.h"
#include "components/visual/TSerieOption.h"
#include "components/visual/TrendAxis.h"

class QAbstractAxis;
class QChart;
class QDateTimeAxis;
class QValueAxis;
class TrendChartView;

// A trend graph: up to four analogue values against time in the main chart
// and up to five on/off outputs as tracks in a strip below it. Both charts
// share one time axis: panning one pans the other, and a sliding window can
// keep the last minutes in view. Each sample is stamped with the time it is
// added; each series keeps a bounded number of points.
class TvqGraph : public QWidget {
  Q_OBJECT

 public:
  using Clock = std::function<QDateTime()>;

  explicit TvqGraph(QWidget* parent = nullptr);
  ~TvqGraph() override;

  // Series 1 to 4 and outputs 1 to 5; none for other numbers.
  TSerieOption* Serie(int number) const;
  TSerieOption* Serie1() const { return Serie(1); }
  TSerieOption* Serie2() const { return Serie(2); }
  TSerieOption* Serie3() const { return Serie(3); }
  TSerieOption* Serie4() const { return Serie(4); }
  TOutOption* Out(int number) const;
  TOutOption* Out1() const { return Out(1); }
  TOutOption* Out2() const { return Out(2); }
  TOutOption* Out3() const { return Out(3); }
  TOutOption* Out4() const { return Out(4); }
  TOutOption* Out5() const { return Out(5); }

  // Keeps both time axes on the sliding window (they stop spanning the data).
  bool LimitarPorTempo() const { return limitar_; }
  void SetLimitar(bool value);
  // The window in minutes, 1 to 1499; other values are ignored.
  int LimitarMinutos() const { return minutes_; }
  void SetLimitarMin(int value);
  std::chrono::milliseconds Window() const { return window_; }
  // Points kept per series, 100 to 100000; other values are ignored.
  int LimiteAmostras() const { return sampleLimit_; }
  void SetLimiteAmostras(int value);
  // A picture tiled behind both charts.
  QPixmap BackImage() const { return backImage_; }
  void SetBackImage(const QPixmap& value);
  QColor BackColor() const { return backColor_; }
  void SetBackColor(const QColor& value);
  // The time axes' format, as "hh:nn:ss".
  QString DateTimeFormat() const { return dateTimeFormat_; }
  void SetDateTimeFormat(const QString& value);
  // Titles of the main chart's left (0) and right (1) axes.
  QString GetChartLabel(int index) const;
  void SetChartLabel(int index, const QString& value);
  QString LabelLeft() const { return GetChartLabel(0); }
  void SetLabelLeft(const QString& value) { SetChartLabel(0, value); }
  QString LabelRight() const { return GetChartLabel(1); }
  void SetLabelRight(const QString& value) { SetChartLabel(1, value); }

  // One sample of series 1 to 4: the new point's index, or -1 for another
  // number or a series that is not enabled.
  int AddSerieValue(int serie, double value);
  // The first value to series 1 and so on; then the window when limited.
  void AddSeriesValues(std::initializer_list<double> values);
  // A gap in the series' line; no points are dropped. As AddSerieValue.
  int AddNullValue(int serie);
  // One point of output 1 to 5: on at the output's level, off a gap.
  int AddOutPoint(int output, bool on);
  void AddOutPoints(std::initializer_list<bool> states);
  // Both time axes (of the charts that hold series) on
  // [now - window, now + 2 s].
  void LimitarPeriodo(std::chrono::milliseconds window);
  void LimitarPeriodo() { LimitarPeriodo(window_); }
  // Series 1 last in the main chart, drawn over the others.
  void SortSeries();
  // The strip's height for its number of tracks.
  void AjustaSaidaHeight();
  // The strip's right margin for the axes the analogue series use.
  void VerificaRightMargin();

  TrendChartView* MainChart() const { return main_.view; }
  TrendChartView* OutputChart() const { return out_.view; }
  const TrendAxis& BottomAxis(const QChart* chart) const;
  // The options whose series are in the chart, in the chart's order.
  const std::vector<TCustomSerieOption*>& SeriesOf(const QChart* chart) const;
  int OutputRightMargin() const { return out_.marginPercent.right(); }
  int OutputAxisMaximum() const { return outputAxisMaximum_; }
  QValueAxis* MainAxis(bool left) const { return left ? main_.left : main_.right; }

  // Replaces the clock that stamps the samples (tests).
  void SetClock(Clock clock);

  // For the options.
  QAbstractAxis* HorizontalAxis(QChart* chart) const;
  QAbstractAxis* VerticalAxis(QChart* chart, bool left) const;
  void OptionEnabled(TCustomSerieOption* option, bool enabled);
  // A caption or colour changed.
  void OptionChanged(TCustomSerieOption* option);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct ChartParts {
    QChart* chart = nullptr;
    TrendChartView* view = nullptr;
    QDateTimeAxis* x = nullptr;
    QValueAxis* left = nullptr;
    QValueAxis* right = nullptr;
    TrendAxis bottom;
    std::vector<TCustomSerieOption*> order;
    QMargins marginPercent;
  };

  void ConfigureMainChart();
  void ConfigureOutputChart();
  ChartParts& PartsOf(const QChart* chart);
  const ChartParts& PartsOf(const QChart* chart) const;
  double NowMs() const;
  int AddPoint(TCustomSerieOption* option, ChartParts& parts, double y);
  void KeepOrder(ChartParts& parts, TCustomSerieOption* grown);
  void GraficoScroll(TrendChartView* sender);
  void ApplyAxes();
  void ApplyBackgrounds();
  void UpdateTrackCaptions();
  std::vector<int> EnabledOutputs() const;
  void Relayout();

  bool limitar_ = false;
  int minutes_ = 0;
  int sampleLimit_ = 0;
  QString dateTimeFormat_;
  QString labels_[2];
  std::chrono::milliseconds window_{0};
  QPixmap backImage_;
  QColor backColor_;
  ChartParts main_;
  ChartParts out_;
  std::array<TSerieOption*, 4> series_{};
  std::array<TOutOption*, 5> outputs_{};
  int outputHeight_ = 0;
  int captionsWidth_ = 0;
  int outputAxisMaximum_ = 2;
  Clock clock_;
};
