#pragma once
#include <QColor>
#include <QObject>
#include <QString>
#include <memory>

class QChart;
class TrendLine;
class TvqGraph;

// One line series of a trend graph: it exists in its chart exactly while the
// option is enabled; re-enabling starts an empty one.
class TCustomSerieOption : public QObject {
  Q_OBJECT

 public:
  TCustomSerieOption(TvqGraph* graph, QChart* chart);
  ~TCustomSerieOption() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  QColor Color() const { return color_; }
  void SetColor(const QColor& value);
  int Width() const { return width_; }
  void SetWidth(int value);
  bool LeftAxis() const { return leftAxis_; }
  QString Caption() const { return caption_; }

  QChart* Chart() const { return chart_; }
  TvqGraph* Graph() const { return graph_; }
  // The series while enabled, else none.
  TrendLine* Series() const { return series_.get(); }

 protected:
  void SetLeftAxis(bool value);
  void SetCaption(const QString& value);

 private:
  bool enabled_ = false;
  bool leftAxis_ = false;
  int width_ = 0;
  QString caption_;
  QColor color_{0, 0, 0};
  QChart* chart_;
  TvqGraph* graph_;
  std::unique_ptr<TrendLine> series_;
};
