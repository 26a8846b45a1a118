/*
 * Checks an analogue clock, first as pure geometry and then as a widget. The face settings hold
 * centre, radius, hand lengths, widths and colours, from which the dial's ellipses and the three
 * hands are computed for a given time. The widget tests show which setters also resize the
 * control, scale the hands or cause a repaint. Colours are read from grabbed pixels.
 */
#include "components/visual/TvqClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/support/Grab.h"

namespace {

// The time of day as a fraction of a day, so 15:00 is 0.625. The divisor is a double, which keeps
// the division from being cut to 0.
TDateTime at(int h, int m, int s) {
  return (h * 3600 + m * 60 + s) / 86400.0;
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    // False passes the event on, so the widget still paints while being counted.
    return false;
  }
};

}  // namespace

TEST(ClockFace, DialCircleThenTwelveDotsFromOneOClock) {
  const ClockSettings clock;
  const std::vector<ClockEllipse> dial = clockDial(clock);
  ASSERT_EQ(dial.size(), 13u);
  const ClockEllipse& circle = dial[0];
  // Both corners are inclusive, so a circle from 0 to 200 spans 201 pixels.
  EXPECT_EQ(QRect(QPoint(circle.left, circle.top), QPoint(circle.right, circle.bottom)),
            QRect(0, 0, 201, 201));
  EXPECT_EQ(circle.penWidth, 2);
  EXPECT_EQ(circle.pen, QColor(0, 0, 0));
  EXPECT_EQ(circle.brush, QColor(0, 128, 0));
  struct Dot {
    int hour;
    QPoint centre;
    int radius;
    QColor fill;
  };
  const QColor red(255, 0, 0), blue(0, 0, 255);
  for (const Dot& d : {Dot{12, {100, 5}, 4, red}, Dot{1, {147, 18}, 3, blue}, Dot{3, {195, 100}, 4, red},
                       Dot{6, {100, 195}, 4, red}, Dot{9, {5, 100}, 4, red}, Dot{2, {182, 53}, 3, blue}}) {
    // The circle takes index 0, so each dot's index is its hour. Dots sit 95 from the centre with
    // offsets cut towards zero: at one o'clock 47.5 and 82.3 become 47 and 82, giving (147, 18).
    const ClockEllipse& e = dial[d.hour];
    EXPECT_EQ(QPoint((e.left + e.right) / 2, (e.top + e.bottom) / 2), d.centre) << d.hour;
    EXPECT_EQ(e.right - e.left, 2 * d.radius) << d.hour;
    EXPECT_EQ(e.brush, d.fill) << d.hour;
    EXPECT_EQ(e.pen, QColor(0, 0, 0));
    EXPECT_EQ(e.penWidth, 1);
  }
}

TEST(ClockFace, HandsPointAtTheTime) {
  const ClockSettings clock;
  struct Case {
    const char* what;
    TDateTime time;
    QPoint hour, minute, second;
  };
  // The hour and minute hands move between marks. At 03:30 the hour hand stands at 105 degrees;
  // its offsets of 57.96 and 15.5 are cut to 57 and 15, giving (157, 115). Whole days are ignored.
  const Case cases[] = {
      {"15:00:00", at(15, 0, 0), {160, 100}, {100, 20}, {100, 10}},
      {"03:30:00", at(3, 30, 0), {157, 115}, {100, 180}, {100, 10}},
      {"midnight", 0, {100, 40}, {100, 20}, {100, 10}},
      {"02:00:00", at(2, 0, 0), {151, 70}, {100, 20}, {100, 10}},  // 60 x sin 30 is 30, not 29
      {"09:45:15", at(9, 45, 15), {45, 77}, {21, 98}, {190, 100}},
      {"a later day", 45000 + at(15, 0, 0), {160, 100}, {100, 20}, {100, 10}},
  };
  for (const Case& c : cases) {
    const auto hands = clockHands(clock, c.time);
    EXPECT_EQ(hands[0].to, c.hour) << c.what;
    EXPECT_EQ(hands[1].to, c.minute) << c.what;
    EXPECT_EQ(hands[2].to, c.second) << c.what;
    for (const ClockLine& hand : hands) EXPECT_EQ(hand.from, QPoint(100, 100));
  }
  const auto hands = clockHands(clock, 0);
  EXPECT_EQ(hands[0].penWidth, 5);
  EXPECT_EQ(hands[1].penWidth, 3);
  EXPECT_EQ(hands[2].penWidth, 1);
}

TEST(ClockFace, ResizingScalesTheHandLengths) {
  ClockSettings clock;
  resizeClock(clock, 50);
  EXPECT_EQ(clock.CompRaio, 50);
  EXPECT_EQ(clock.centre, QPoint(50, 50));
  // Lengths scale by new over old radius, 90 x 50 / 100 = 45, while widths such as EspHora stay as
  // they are. Each resize starts from the lengths left by the last one, so whatever was cut off is
  // not regained.
  EXPECT_EQ(clock.CompSegundo, 45);
  EXPECT_EQ(clock.CompMinuto, 40);
  EXPECT_EQ(clock.CompHora, 30);
  EXPECT_EQ(clock.EspHora, 5);
  resizeClock(clock, 33);  // cut towards zero: 45 x 33 / 50 = 29.7
  EXPECT_EQ(clock.CompSegundo, 29);
  // Sets the radius without touching the hands, leaving 0 as the old radius to divide by.
  setClockRadius(clock, 0);
  resizeClock(clock, 80);  // nothing to scale by
  EXPECT_EQ(clock.CompRaio, 80);
  EXPECT_EQ(clock.CompSegundo, 29);
}

TEST(Clock, NewClockIs200SquareAtNoon) {
  TvqClock clock;
  EXPECT_EQ(clock.size(), QSize(200, 200));
  EXPECT_EQ(clock.Face().centre, QPoint(100, 100));
  EXPECT_EQ(clock.Hora(), 0);
  EXPECT_EQ(clock.CompRaio(), 100);
  const ClockSettings& f = clock.Face();
  EXPECT_EQ(std::vector<int>({f.CompSegundo, f.CompMinuto, f.CompHora, f.EspCirc, f.EspMarca, f.EspSegundo,
                              f.EspMinuto, f.EspHora}),
            std::vector<int>({90, 80, 60, 2, 1, 1, 3, 5}));
  EXPECT_EQ(f.CorMarca1, QColor(255, 0, 0));
  EXPECT_EQ(f.CorMarca2, QColor(0, 0, 255));
  EXPECT_EQ(f.CorSegundo, QColor(255, 255, 255));
}

TEST(Clock, RadiusResizesTheControlButNotTheHands) {
  TvqClock clock;
  clock.setCompRaio(50);
  EXPECT_EQ(clock.size(), QSize(100, 100));
  EXPECT_EQ(clock.Face().centre, QPoint(50, 50));
  // The hands keep their lengths here, even though they now exceed the radius.
  EXPECT_EQ(clock.Face().CompSegundo, 90);
  EXPECT_EQ(clock.Face().CompMinuto, 80);
  EXPECT_EQ(clock.Face().CompHora, 60);
  clock.AjustaTamanho(100);
  EXPECT_EQ(clock.size(), QSize(200, 200));
  // Scaled from the radius of 50 set above: 90 x 100 / 50 = 180.
  EXPECT_EQ(clock.Face().CompSegundo, 180);
}

TEST(Clock, ColoursShowAtTheNextTimeSet) {
  QWidget form;
  auto* clock = new TvqClock(&form);
  form.resize(220, 220);
  form.show();
  clock->setHora(at(15, 0, 0));
  // Handles the paints caused by showing the form and setting the time, so that the counter starts
  // after them.
  QCoreApplication::processEvents();
  PaintCounter counter;
  clock->installEventFilter(&counter);
  // Face() gives direct access to the settings, so a change made through it schedules no repaint
  // by itself.
  clock->Face().CorHora = QColor(255, 255, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 0) << "a colour alone draws nothing";
  clock->setHora(at(15, 0, 0));  // the same time draws again
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 1);
  const QImage image = clock->grab().toImage();
  // At 15:00 the hour hand runs right from (100, 100) to (160, 100), so this pixel lies on it; the
  // other two hands point straight up.
  EXPECT_EQ(image.pixelColor(140, 100), QColor(255, 255, 0)) << "hour hand";
  EXPECT_EQ(image.pixelColor(100, 50), QColor(255, 255, 255)) << "minute hand";
  EXPECT_EQ(image.pixelColor(60, 140), QColor(0, 128, 0)) << "dial";
  EXPECT_EQ(image.pixelColor(100, 5), QColor(255, 0, 0)) << "12 o'clock dot";
}

TEST(Clock, ShowsTheCurrentTimeWhenAsked) {
  TvqClock clock;
  clock.ShowCurrentTime();
  EXPECT_GE(clock.Hora(), 0);
  // Below 1 because the value holds a time without a date.
  EXPECT_LT(clock.Hora(), 1);
}

TEST(Clock, ShowsResizesAndGrabs) {
  QWidget form;
  auto* clock = new TvqClock(&form);
  form.resize(300, 300);
  form.show();
  clock->setHora(at(10, 8, 42));
  clock->AjustaTamanho(140);
  const QImage image = clock->grab().toImage();
  EXPECT_EQ(image.size(), QSize(280, 280));
  // This point is 60 below the centre (140, 140), clear of all three hands at 10:08:42.
  EXPECT_EQ(image.pixelColor(140, 200), QColor(0, 128, 0));
  SaveGrab(form, "TvqClock");
}
