/*
 * Turns clock settings and a time into ellipses and lines to draw, without drawing them. Dial and
 * hands both go through clockPoint, after turning clockwise positions into its anticlockwise
 * angles by subtracting from 90. Resizing changes the settings in place.
 */
#include "components/visual/ClockFace.h"

#include <cmath>
#include <numbers>

namespace {

// Offsets that a double lands a hair below a whole number (60 x sin 30 gives
// 29.999999999999996) count as that number.
int cut(double value) {
  const double nearest = std::round(value);
  return std::fabs(value - nearest) < 1e-9 ? int(nearest) : int(std::trunc(value));
}

}  // namespace

QPoint clockPoint(QPoint centre, double degrees, int distance) {
  const double radians = degrees * std::numbers::pi / 180;
  // The sine is subtracted because y grows downwards on the screen.
  return {centre.x() + cut(distance * std::cos(radians)), centre.y() - cut(distance * std::sin(radians))};
}

std::vector<ClockEllipse> clockDial(const ClockSettings& c) {
  const QPoint o = c.centre;
  std::vector<ClockEllipse> dial{{o.x() - c.CompRaio, o.y() - c.CompRaio, o.x() + c.CompRaio,
                                  o.y() + c.CompRaio, c.EspCirc, c.CorCirc, c.CorFundo}};
  for (int i = 1; i <= 12; ++i) {
    const bool quarter = i % 3 == 0;
    // The dots sit 5 pixels inside the circle; i = 3 gives 0 degrees, the right-hand side.
    const QPoint p = clockPoint(o, 90 - (360 * i / 12), c.CompRaio - 5);
    const int s = quarter ? 4 : 3;
    dial.push_back({p.x() - s, p.y() - s, p.x() + s, p.y() + s, c.EspMarca, c.CorCirc,
                    quarter ? c.CorMarca1 : c.CorMarca2});
  }
  return dial;
}

std::array<ClockLine, 3> clockHands(const ClockSettings& c, TDateTime time) {
  const TimeOfDay t = timeOfDay(time);
  // The fraction moves the hand on between hours: 15:30:00 gives 3.5, so the angle is 90 - 105 =
  // -15 degrees.
  const double h = t.hour % 12 + t.minute / 60.0 + t.second / 3600.0;
  const double m = t.minute + t.second / 60.0;
  const double s = t.second;
  return {
      ClockLine{c.centre, clockPoint(c.centre, 90 - h * 360 / 12, c.CompHora), c.EspHora, c.CorHora},
      ClockLine{c.centre, clockPoint(c.centre, 90 - m * 360 / 60, c.CompMinuto), c.EspMinuto, c.CorMinuto},
      ClockLine{c.centre, clockPoint(c.centre, 90 - s * 360 / 60, c.CompSegundo), c.EspSegundo,
                c.CorSegundo}};
}

void setClockRadius(ClockSettings& c, int r) {
  c.CompRaio = r;
  c.centre = QPoint(r, r);
}

// Cutting loses length for good: 60 at radius 100 becomes 19 at 33, and 57 back at 100.
void resizeClock(ClockSettings& c, int r) {
  // Read before setClockRadius overwrites it, as the scaling divides by it.
  const int old = c.CompRaio;
  setClockRadius(c, r);
  if (old == 0) return;
  // Exact integer arithmetic: the length times r over old, cut towards zero.
  for (int* length : {&c.CompMinuto, &c.CompHora, &c.CompSegundo}) {
    *length = int(std::int64_t(*length) * r / old);
  }
}
