#pragma once
#include <QColor>
#include <QWidget>

#include "components/visual/VerticalLabelLayout.h"

class QPainter;

// A label whose text runs upwards (turned 90 degrees anticlockwise), from the
// bottom-left corner; its automatic size fits the turned text. The text is
// drawn in the label's font and text colour on the label's colour, or on
// what lies below when transparent; "&" marks an accelerator unless
// ShowAccelChar is cleared.
class TvqLabel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
  Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
  Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE setShowAccelChar)

 public:
  explicit TvqLabel(QWidget* owner = nullptr);

  // The caption.
  QString text() const { return caption_; }
  void setText(const QString& value);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool value);
  bool Transparent() const { return transparent_; }
  void setTransparent(bool value);
  bool ShowAccelChar() const { return showAccelChar_; }
  void setShowAccelChar(bool value);
  // The background colour, the parent's unless set.
  QColor Color() const;
  void setColor(const QColor& value);

  // Fixed when made (left-justified, bottom, no wrapping, 900); they stay
  // settable for code that builds on the label.
  TvqAlignment Alignment() const { return alignment_; }
  void setAlignment(TvqAlignment value);
  TvqTextLayout Layout() const { return layout_; }
  void setLayout(TvqTextLayout value);
  bool WordWrap() const { return wordWrap_; }
  void setWordWrap(bool value);
  int FontOrientation() const { return orientation_; }
  void setFontOrientation(int tenthsOfDegree);

  // The text's size as if it ran horizontally, measured from the client
  // area (an empty caption measures as one blank).
  QSize MeasureText() const;
  // With AutoSize set: the bounds that fit the turned text.
  void AdjustBounds();

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int textFlags() const;
  QString shownText() const;
  void drawText(QPainter& painter, QPoint origin, bool singleLine, const QColor& colour) const;

  QString caption_;
  bool autoSize_ = true;
  bool transparent_ = false;
  bool showAccelChar_ = true;
  TvqAlignment alignment_ = TvqAlignment::LeftJustify;
  TvqTextLayout layout_ = TvqTextLayout::Bottom;
  bool wordWrap_ = false;
  int orientation_ = kVerticalOrientation;
};
