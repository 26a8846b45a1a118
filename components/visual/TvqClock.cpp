#include "components/visual/TvqClock.h"

#include <QPainter>
#include <QTime>

TvqClock::TvqClock(QWidget* owner) : QWidget(owner) {
  setCompRaio(face_.CompRaio);
}

void TvqClock::setHora(TDateTime value) {
  hora_ = value;
  update();
}

void TvqClock::setCompRaio(int r) {
  setClockRadius(face_, r);
  resize(2 * r, 2 * r);
}

void TvqClock::AjustaTamanho(int r) {
  resizeClock(face_, r);
  resize(2 * r, 2 * r);
}

void TvqClock::ShowCurrentTime() {
  setHora(QTime::currentTime().msecsSinceStartOfDay() / 86'400'000.0);
}

// The face is drawn from the settings and the time each time the control is
// painted, so that a repaint of the parent does not wipe it.
void TvqClock::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const ClockEllipse& e : clockDial(face_)) {
    painter.setPen(QPen(e.pen, e.penWidth));
    painter.setBrush(e.brush);
    painter.drawEllipse(QRect(e.left, e.top, e.right - e.left - 1, e.bottom - e.top - 1));
  }
  for (const ClockLine& hand : clockHands(face_, hora_)) {
    painter.setPen(QPen(hand.colour, hand.penWidth));
    painter.drawLine(hand.from, hand.to);
  }
}
