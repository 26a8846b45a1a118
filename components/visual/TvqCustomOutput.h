#pragma once
#include <QColor>
#include <QString>

#include "components/visual/OutputGeometry.h"
#include "components/visual/ShapeWidget.h"
#include "components/visual/VqAlignment.h"
#include "components/visual/TvqLedStatus.h"

// The state of one output of a controlled device shown as a caption and an
// LED over a shape. The descendants place caption and LED.
class TvqCustomOutput : public ShapeWidget {
  Q_OBJECT

 public:
  explicit TvqCustomOutput(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  // Sets the control's text as well.
  void SetCaption(const QString& value);
  TvqAlignment Alignment() const { return alignment_; }
  void SetAlignment(TvqAlignment value);
  QColor LedOnColor() const { return colours_.on; }
  QColor LedOffColor() const { return colours_.off; }
  QColor LedInactiveColor() const { return colours_.inactive; }
  // Each redraws the LED, also for an unchanged colour.
  void SetLedOnColor(const QColor& value);
  void SetLedOffColor(const QColor& value);
  void SetLedInactiveColor(const QColor& value);
  TvqLedStatus LedStatus() const { return status_; }
  void SetLedStatus(TvqLedStatus value);
  // The colour of the current status; for a status without one, fallback.
  QColor LedColor(const QColor& fallback) const;

  // Bottom of the caption as last drawn; 0 before the first paint.
  int CaptionBottom() const { return captionBottom_; }
  // Where the LED is drawn now.
  virtual VqRect LedRect() const = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A non-empty text becomes the caption; an empty one leaves it.
  void CMTextChanged(const QString& text) override;

  // Draws the caption into rect with the caption's alignment added to the
  // flags, embossed when disabled; notes where the caption ends.
  void DrawCaptionText(QPainter& painter, int flags, const VqRect& rect);
  virtual void DrawCaption(QPainter& painter) = 0;
  virtual void DrawLed(QPainter& painter) = 0;
  // The LED's figure in rect, with the fill and outline its state asks for.
  void PaintLed(QPainter& painter, const VqRect& rect, bool round) const;

 private:
  void redrawLed();

  QString caption_ = QStringLiteral("1");
  TvqAlignment alignment_ = TvqAlignment::Center;
  LedColours colours_{QColor(255, 0, 0), QColor(0x80, 0x80, 0x80), QColor(0xC0, 0xC0, 0xC0)};
  TvqLedStatus status_ = TvqLedStatus::vqStatusOff;
  int captionBottom_ = 0;
};
