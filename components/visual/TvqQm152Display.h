#pragma once
#include <QFrame>
#include <QHash>

#include "components/visual/Anchors.h"

class QLabel;
class ShapeWidget;

// One input channel of a measuring module on one line: a caption, a round
// alarm lamp, the value in red seven-segment digits on a black sunken field
// and the unit. Value and unit can be hidden; the caption can act as a link.
class TvqQm152Display : public QFrame {
  Q_OBJECT

 public:
  explicit TvqQm152Display(QWidget* parent = nullptr);

  bool ShowDisplay() const { return showDisplay_; }
  void SetShowDisplay(bool value);
  QString Caption() const;
  void SetCaption(const QString& value);
  QString Unity() const;
  void SetUnity(const QString& value);
  QString Value() const;
  void SetValue(const QString& value);
  bool AlarmStatus() const { return alarmStatus_; }
  // The lamp: silver while disabled, else red on alarm and grey without.
  void SetAlarmStatus(bool value);
  bool CaptionMouseHover() const { return captionMouseHover_; }
  // The caption shows a hand and an underline under the mouse.
  void SetCaptionMouseHover(bool value);

  QLabel* captionLabel() const { return caption_; }
  ShapeWidget* alarmLamp() const { return lamp_; }
  QLabel* valueField() const { return value_; }
  QLabel* unitLabel() const { return unit_; }

 signals:
  // A click on the caption, whatever CaptionMouseHover says.
  void captionClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place(QWidget* child, const QRect& geometry);
  void anchor(QWidget* child, TAnchors anchors);
  void fitCaption();

  QLabel* caption_;
  ShapeWidget* lamp_;
  QLabel* value_;
  QLabel* unit_;
  QHash<QWidget*, AnchorOrigin> anchors_;
  bool showDisplay_ = true;
  bool alarmStatus_ = false;
  bool captionMouseHover_ = false;
  int captionMaxWidth_ = 0;
};
