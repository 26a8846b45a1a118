#pragma once
#include "components/visual/TvqCustomOutput.h"
#include "components/visual/TvqMargin.h"

// An output as a rounded box: the caption on the left, a rectangular LED on
// the right at LedMargin from the edges.
class TvqOutputShape : public TvqCustomOutput {
  Q_OBJECT

 public:
  explicit TvqOutputShape(QWidget* parent = nullptr);

  TvqMargin* LedMargin() const { return margin_; }
  // Copies the four distances (the control repaints through the change).
  void SetLedMargin(const TvqMargin& margin);
  VqRect LedRect() const override;
  // Positive margins scale too.
  void ChangeScale(int M, int D) override;

 protected:
  void DrawCaption(QPainter& painter) override;
  void DrawLed(QPainter& painter) override;

 private:
  TvqMargin* margin_;
};
