#pragma once
#include <QWidget>
#include <array>

#include "components/visual/DipSwitchLook.h"

// One key of a DIP switch, 10 x 30: a lever of two squares whose colours show
// the position and the key's number (0 to 9) below it, drawn in the switch's
// font on a plain panel.
class TDipSwitch : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int KeyNum READ KeyNum WRITE setKeyNum)
  Q_PROPERTY(bool ON READ ON WRITE setON)

 public:
  explicit TDipSwitch(QWidget* owner = nullptr);

  int KeyNum() const { return keyNum_; }
  // Outside 0 to 9: std::out_of_range "Value must be between 0 and 9", and
  // the number stays.
  void setKeyNum(int value);
  bool ON() const { return on_; }
  void setON(bool value);
  // The lever's two squares, upper first.
  const std::array<DipSwitchSquare, 2>& Squares() const { return squares_; }

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void DrawKeyNumber(class QPainter& painter) const;

  int keyNum_ = 1;
  bool on_ = false;
  std::array<DipSwitchSquare, 2> squares_;
};
