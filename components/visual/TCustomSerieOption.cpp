/*
 * Keeps one series' settings and owns its line while enabled. Setters store the value first and
 * pass it to the line only if one exists, so settings made while disabled take effect when the
 * next line is built from them.
 */
#include "components/visual/TCustomSerieOption.h"

#include "components/visual/TrendLine.h"
#include "components/visual/TvqGraph.h"

TCustomSerieOption::TCustomSerieOption(TvqGraph* graph, QChart* chart)
    : QObject(graph), chart_(chart), graph_(graph) {}

// Defined here because the unique_ptr needs the complete TrendLine type to delete it.
TCustomSerieOption::~TCustomSerieOption() = default;

void TCustomSerieOption::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (value) {
    series_ = std::make_unique<TrendLine>(chart_, graph_->HorizontalAxis(chart_),
                                          graph_->VerticalAxis(chart_, leftAxis_), color_, width_, caption_);
  } else {
    series_.reset();
  }
  // The graph is told last, so Series() already shows the new state when it reacts.
  graph_->OptionEnabled(this, value);
}

void TCustomSerieOption::SetColor(const QColor& value) {
  if (color_ == value) return;
  color_ = value;
  if (series_) series_->SetPen(color_, width_);
  graph_->OptionChanged(this);
}

void TCustomSerieOption::SetWidth(int value) {
  if (width_ == value) return;
  width_ = value;
  if (series_) series_->SetPen(color_, width_);
}

void TCustomSerieOption::SetLeftAxis(bool value) {
  if (leftAxis_ == value) return;
  leftAxis_ = value;
  // Without a line there is no axis to move, and the graph's right margin is not rechecked.
  if (!series_) return;
  series_->SetVerticalAxis(graph_->VerticalAxis(chart_, value));
  graph_->VerificaRightMargin();
}

void TCustomSerieOption::SetCaption(const QString& value) {
  if (caption_ == value) return;
  caption_ = value;
  if (series_) series_->SetCaption(value);
  graph_->OptionChanged(this);
}
