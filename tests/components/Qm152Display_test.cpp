/*
 * Tests a one-line channel display made of a caption, an alarm lamp, a value field and a unit
 * label. The first tests cover the arithmetic alone: how anchored children move with their parent,
 * and where the lamp and caption fit. The rest drive a live control and inspect its child widgets,
 * because its setters act by changing those. Hiding the value, resizing and disabling all feed
 * back into the lamp, so its position and brush are checked after each.
 */
#include "components/visual/TvqQm152Display.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "components/visual/Anchors.h"
#include "components/visual/Qm152Layout.h"
#include "components/visual/ShapeWidget.h"
#include "tests/support/Grab.h"

TEST(Anchors, ChildrenKeepTheirDistances) {
  const QRect g(137, 1, 45, 21);
  const QSize was(207, 23);
  // Width grows by 100, so a child tied to the right moves from 137 to 237. Tied to both sides, as
  // two lines below, it stretches from 45 to 145 instead.
  EXPECT_EQ(anchoredGeometry({g, was, anchorsOf({akRight})}, {307, 23}), QRect(237, 1, 45, 21));
  EXPECT_EQ(anchoredGeometry({g, was, anchorsOf({akLeft, akTop})}, {307, 43}), g);
  EXPECT_EQ(anchoredGeometry({g, was, anchorsOf({akLeft, akTop, akRight, akBottom})}, {307, 43}), QRect(137, 1, 145, 41));
  // With neither top nor bottom anchored, the child moves by half the growth in height: 1 + (43 -
  // 23) / 2 = 11.
  EXPECT_EQ(anchoredGeometry({g, was, anchorsOf({akLeft})}, {307, 43}), QRect(137, 11, 45, 21));  // centred vertically
  EXPECT_EQ(anchoredGeometry({g, was, anchorsOf({akRight, akBottom})}, {187, 33}), QRect(117, 11, 45, 21));
}

TEST(Qm152Layout, LampBesideOrInsteadOfTheValue) {
  // With the value shown, the lamp sits 2 pixels left of it: 137 - 25 - 2 = 110. Hidden, it takes
  // the value's right edge: 137 + 45 - 25 = 157. The caption gets what lies between its left edge
  // at 1 and the lamp.
  const Qm152Layout shown = qm152Layout(true, 137, 45, 25, 1);
  EXPECT_EQ(shown.lampLeft, 110);
  EXPECT_EQ(shown.captionMaxWidth, 109);
  const Qm152Layout hidden = qm152Layout(false, 137, 45, 25, 1);
  EXPECT_EQ(hidden.lampLeft, 157);
  EXPECT_EQ(hidden.captionMaxWidth, 156);
  EXPECT_EQ(qm152CaptionTop(23, 15), 4);
  // The width follows the text but stays between 30 and the room available, so a text of 10 gets
  // 30 and one of 200 gets 109.
  EXPECT_EQ(qm152CaptionWidth(10, 109), 30);
  EXPECT_EQ(qm152CaptionWidth(60, 109), 60);
  EXPECT_EQ(qm152CaptionWidth(200, 109), 109);
}

namespace {

class Qm152 : public ::testing::Test {
 protected:
  Qm152() : display(new TvqQm152Display(&form)) {
    form.resize(400, 60);
    display->move(5, 5);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
  }
  // Reads the lamp's brush rather than a pixel, so colour checks need no paint in between.
  QColor lamp() const { return display->alarmLamp()->Brush().color(); }

  QWidget form;
  TvqQm152Display* display;
};

}  // namespace

TEST_F(Qm152, StartsAsOneChannelLine) {
  EXPECT_EQ(display->size(), QSize(207, 23));
  EXPECT_TRUE(display->ShowDisplay());
  EXPECT_EQ(display->Caption(), "IN 1");
  EXPECT_EQ(display->Value(), "00.0");
  EXPECT_EQ(display->Unity(), "");
  EXPECT_FALSE(display->AlarmStatus());
  EXPECT_FALSE(display->CaptionMouseHover());
  EXPECT_EQ(display->captionLabel()->x(), 1);
  EXPECT_EQ(display->alarmLamp()->geometry(), QRect(110, 3, 25, 17));
  EXPECT_EQ(display->alarmLamp()->Shape(), TShapeType::stCircle);
  EXPECT_EQ(lamp(), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(display->valueField()->geometry(), QRect(137, 1, 45, 21));
  EXPECT_EQ(display->unitLabel()->geometry(), QRect(182, 4, 20, 15));
  // QFont reports the family that was asked for, so this holds even where the font is not
  // installed.
  EXPECT_EQ(display->valueField()->font().family(), "DS-Digital");
  EXPECT_EQ(display->valueField()->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(display->valueField()->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(display->captionLabel()->y(), (23 - display->captionLabel()->height()) / 2);
  EXPECT_LE(display->captionLabel()->width(), 109);
  EXPECT_GE(display->captionLabel()->width(), 30);
}

TEST_F(Qm152, HidingTheValueMovesTheLamp) {
  display->SetShowDisplay(false);
  EXPECT_FALSE(display->valueField()->isVisible());
  EXPECT_FALSE(display->unitLabel()->isVisible());
  EXPECT_EQ(display->alarmLamp()->x(), 157);
  // Forty wide letters exceed the room in both states, so the label's width shows the limit
  // itself: 156 with the value hidden and 109 with it back.
  display->SetCaption(QString(40, u'W'));
  EXPECT_EQ(display->captionLabel()->width(), 156);
  display->SetShowDisplay(true);
  EXPECT_EQ(display->alarmLamp()->x(), 110);
  EXPECT_EQ(display->captionLabel()->width(), 109);
}

TEST_F(Qm152, AlarmLampFollowsAlarmAndEnabledState) {
  display->SetAlarmStatus(true);
  EXPECT_EQ(lamp(), QColor(Qt::red));
  display->setEnabled(false);
  EXPECT_FALSE(display->AlarmStatus());
  EXPECT_EQ(lamp(), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_FALSE(display->valueField()->isEnabled());
  // An alarm raised while disabled does not colour the lamp, and enabling brings back grey rather
  // than red; the alarm has to be set again afterwards.
  display->SetAlarmStatus(true);
  EXPECT_EQ(lamp(), QColor(0xC0, 0xC0, 0xC0));
  display->setEnabled(true);
  EXPECT_EQ(lamp(), QColor(0x80, 0x80, 0x80));
  display->SetAlarmStatus(true);
  EXPECT_EQ(lamp(), QColor(Qt::red));
}

TEST_F(Qm152, WideningKeepsTheRightSideTogether) {
  display->resize(307, 23);
  EXPECT_EQ(display->valueField()->x(), 237);
  EXPECT_EQ(display->alarmLamp()->x(), 210);
  EXPECT_EQ(display->unitLabel()->x(), 282);
  EXPECT_EQ(display->captionLabel()->x(), 1);
  // Shrinking after growing shows that no error builds up: 257 is 50 more than the starting 207,
  // and value, lamp and unit stand exactly 50 right of where they began.
  display->resize(257, 23);
  EXPECT_EQ(display->valueField()->x(), 187);
  EXPECT_EQ(display->alarmLamp()->x(), 160);
  EXPECT_EQ(display->unitLabel()->x(), 232);
}

TEST_F(Qm152, CaptionAsALink) {
  QSignalSpy clicks(display, &TvqQm152Display::captionClick);
  QLabel* caption = display->captionLabel();
  QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(clicks.count(), 1);
  // Enter and leave events are sent by hand, since the test does not move a real pointer.
  // sendEvent delivers at once, so the font can be checked on the next line.
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(caption, &enter);
  EXPECT_FALSE(caption->font().underline());
  display->SetCaptionMouseHover(true);
  EXPECT_EQ(caption->cursor().shape(), Qt::PointingHandCursor);
  QCoreApplication::sendEvent(caption, &enter);
  EXPECT_TRUE(caption->font().underline());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(caption, &leave);
  EXPECT_FALSE(caption->font().underline());
  // Clicks are reported with hovering on or off; the setting changes only the underline and the
  // cursor.
  QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(clicks.count(), 2);
  display->SetCaptionMouseHover(false);
  EXPECT_EQ(caption->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Qm152, TextsGoToTheirParts) {
  display->SetValue("12.7");
  display->SetUnity("°C");
  display->SetCaption("IN 2");
  EXPECT_EQ(display->valueField()->text(), "12.7");
  EXPECT_EQ(display->unitLabel()->text(), "°C");
  EXPECT_EQ(display->captionLabel()->text(), "IN 2");
}

TEST_F(Qm152, ShowsResizesAndGrabs) {
  display->SetValue("23.5");
  display->SetUnity("°C");
  display->SetAlarmStatus(true);
  display->resize(260, 23);
  const QImage image = display->grab().toImage();
  EXPECT_EQ(image.size(), QSize(260, 23));
  // The box is read after the resize, because the lamp moves with the right edge: 53 extra pixels
  // take it from 110 to 163.
  const QRect lampBox = display->alarmLamp()->geometry();
  EXPECT_EQ(image.pixelColor(lampBox.center()), QColor(Qt::red));
  SaveGrab(*display, "TvqQm152Display");
}
