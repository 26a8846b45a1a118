#pragma once
#include <QChartView>
#include <vector>

// A chart of the trend graph on the screen. Dragging with the left button
// pans it along the time axis; each step of a pan is announced by scrolled().
// The output strip names its tracks: each caption, with a swatch of the
// track's colour, stands left of the plot at its track's height.
class TrendChartView : public QChartView {
  Q_OBJECT

 public:
  struct TrackCaption {
    QString text;
    QColor colour;
    int level;
    bool operator==(const TrackCaption&) const = default;
  };

  TrendChartView(QChart* chart, QWidget* parent);

  // The captions and the top of the strip's axis; answers the width the
  // captions take.
  int SetTrackCaptions(std::vector<TrackCaption> captions, int axisMaximum);
  const std::vector<TrackCaption>& TrackCaptions() const { return captions_; }

 signals:
  void scrolled();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void drawForeground(QPainter* painter, const QRectF& rect) override;

 private:
  bool panning_ = false;
  double lastX_ = 0;
  std::vector<TrackCaption> captions_;
  int axisMaximum_ = 0;
};
