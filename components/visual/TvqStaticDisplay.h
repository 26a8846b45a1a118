#pragma once
#include <QString>

#include "components/visual/ShapeWidget.h"
#include "components/visual/VqAlignment.h"

// A digital instrument readout: a short caption in red seven-segment digits
// on a black, sunken field inside a white border.
class TvqStaticDisplay : public ShapeWidget {
  Q_OBJECT

 public:
  explicit TvqStaticDisplay(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& value);
  // Kept for the caller; the caption is always drawn centred.
  TvqAlignment Alignment() const { return alignment_; }
  void SetAlignment(TvqAlignment value);
  int BorderSize() const { return borderSize_; }
  void SetBorderSize(int value);
  // A positive border scales too, rounded to the nearest.
  void ChangeScale(int M, int D) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A non-empty text becomes the caption; an empty one leaves it.
  void CMTextChanged(const QString& text) override;

 private:
  QString caption_;
  TvqAlignment alignment_ = TvqAlignment::Center;
  int borderSize_ = 0;
};
