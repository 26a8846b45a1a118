#pragma once
#include <QColor>
#include <QPoint>
#include <array>
#include <vector>

#include "components/TDateTime.h"

// The geometry of the analogue clock face. Angles are in degrees,
// anticlockwise from 3 o'clock; a point at an angle and a distance from the
// centre has its offsets cut towards zero.

// Names beginning with Comp are lengths, with Esp pen widths, with Cor colours.
struct ClockSettings {
  QPoint centre{100, 100};
  int CompRaio = 100;
  int CompSegundo = 90;
  int CompMinuto = 80;
  int CompHora = 60;
  int EspCirc = 2;
  int EspMarca = 1;
  int EspSegundo = 1;
  int EspMinuto = 3;
  int EspHora = 5;
  QColor CorFundo{0, 128, 0};
  QColor CorCirc{0, 0, 0};
  QColor CorMarca1{255, 0, 0};
  QColor CorMarca2{0, 0, 255};
  QColor CorSegundo{255, 255, 255};
  QColor CorMinuto{255, 255, 255};
  QColor CorHora{255, 255, 255};
};

// An ellipse in its bounding box from (left, top) up to, not including,
// (right, bottom).
struct ClockEllipse {
  int left, top, right, bottom;
  int penWidth;
  QColor pen, brush;
};

struct ClockLine {
  QPoint from, to;
  int penWidth;
  QColor colour;
};

QPoint clockPoint(QPoint centre, double degrees, int distance);
// The dial: its circle, then the twelve hour dots from 1 to 12 o'clock.
std::vector<ClockEllipse> clockDial(const ClockSettings& clock);
// The hour, minute and second hands for the time of day of `time`.
std::array<ClockLine, 3> clockHands(const ClockSettings& clock, TDateTime time);
// The radius, and the centre at (r, r) so that the dial fills 2r x 2r.
void setClockRadius(ClockSettings& clock, int r);
// The clock resized to radius r: the hand lengths scaled by r over the old
// radius (cut towards zero), pen widths kept. With an old radius of 0 there
// is nothing to scale by and the lengths stay.
void resizeClock(ClockSettings& clock, int r);
