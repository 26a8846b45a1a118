/*
 * Paints one key from its stored squares and turns left-button events into signals. The position
 * setter recolours the squares before asking for a repaint, so painting only reads state. The
 * mouse handlers change neither position nor number: whoever receives a signal has to call the
 * setters.
 */
#include "components/visual/TDipSwitch.h"

#include <QMouseEvent>
#include <QPainter>

TDipSwitch::TDipSwitch(QWidget* owner) : QWidget(owner), squares_(dipSwitchSquares(0)) {
  resize(10, 30);
  setAutoFillBackground(true);
}

void TDipSwitch::setKeyNum(int value) {
  checkDipKeyNum(value);
  if (value == keyNum_) return;
  keyNum_ = value;
  update();
}

void TDipSwitch::setON(bool value) {
  if (value == on_) return;
  on_ = value;
  colourDipSwitch(squares_, on_);
  update();
}

void TDipSwitch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  for (const DipSwitchSquare& square : squares_) {
    painter.setBrush(square.brush);
    painter.drawRect(square.rect.adjusted(0, 0, -1, -1));  // the outline lies inside the square
  }
  DrawKeyNumber(painter);
}

// A switch standing alone shows no number.
void TDipSwitch::DrawKeyNumber(QPainter& painter) const {
  if (!parentWidget()) return;
  const QRect rect = dipSwitchNumberRect();
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setClipRect(rect);
  painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, QString::number(keyNum_));
}

void TDipSwitch::mouseReleaseEvent(QMouseEvent* event) {
  // A release after dragging off the key is not a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void TDipSwitch::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt also sends a release after the double click, so the signals run clicked, doubleClicked,
  // clicked.
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}
