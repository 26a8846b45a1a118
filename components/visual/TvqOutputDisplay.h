#pragma once
#include "components/visual/TvqCustomOutput.h"

// An output as a transparent cell: the caption on top, a round LED below it.
class TvqOutputDisplay : public TvqCustomOutput {
  Q_OBJECT

 public:
  explicit TvqOutputDisplay(QWidget* parent = nullptr);

  int LedSize() const { return ledSize_; }
  void SetLedSize(int value);
  // -1 centres the LED in the room below the caption; less means -1.
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  bool CenterVertical() const { return centerVertical_; }
  void SetCenterVertical(bool value);
  VqRect LedRect() const override;
  // A non-negative spacing and a positive LED size scale too.
  void ChangeScale(int M, int D) override;

 protected:
  void DrawCaption(QPainter& painter) override;
  void DrawLed(QPainter& painter) override;

 private:
  int ledSize_ = 17;
  int spacing_ = 3;
  bool centerVertical_ = true;
};
