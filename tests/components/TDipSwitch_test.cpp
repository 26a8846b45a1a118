/*
 * Checks a small switch drawn as two stacked squares, one white and one sky blue, with a key
 * number below. The drawing helpers are tested first on plain rectangles and colours, then the
 * widget is grabbed to an image and single pixels are read. Position and key number are set
 * through the setters, and mouse clicks are reported as signals without changing the position.
 */
#include "components/visual/TDipSwitch.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "tests/support/Grab.h"

namespace {

// How many pixels of the area differ from the panel's colour.
int inkIn(QWidget& widget, const QRect& area) {
  // Grabbing renders the widget without needing it on screen. QRect's bottom and right are
  // inclusive, hence the <= in both loops.
  const QImage image = widget.grab().toImage();
  const QColor panel = widget.palette().color(QPalette::Window);
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ink += image.pixelColor(x, y) != panel;
  }
  return ink;
}

}  // namespace

TEST(DipSwitchLook, SquaresOverlapByOneRowAndSwapColoursWithThePosition) {
  auto squares = dipSwitchSquares(0);
  EXPECT_EQ(squares[0].rect, QRect(0, 0, 9, 9));
  // The upper square covers rows 0 to 8 and the lower one starts at 8, so they share a row and end
  // at row 16, just above the number.
  EXPECT_EQ(squares[1].rect, QRect(0, 8, 9, 9));
  EXPECT_EQ(squares[0].brush, QColor(255, 255, 255));
  EXPECT_EQ(squares[1].brush, QColor(166, 202, 240));
  // Each position moves the squares by their width: 3 x 9 = 27.
  EXPECT_EQ(dipSwitchSquares(3)[1].rect, QRect(27, 8, 9, 9));
  colourDipSwitch(squares, true);
  EXPECT_EQ(squares[0].brush, kDipSkyBlue);
  EXPECT_EQ(squares[1].brush, kDipWhite);
  colourDipSwitch(squares, false);
  EXPECT_EQ(squares[0].brush, kDipWhite);
  EXPECT_EQ(dipSwitchNumberRect(), QRect(0, 17, 9, 12));
}

TEST(DipSwitchLook, KeyNumbersRunFrom0To9) {
  for (int good : {0, 9}) EXPECT_NO_THROW(checkDipKeyNum(good));
  for (int bad : {-1, 10}) {
    // Caught by hand because the message is checked too; ADD_FAILURE reports a bad number that was
    // let through.
    try {
      checkDipKeyNum(bad);
      ADD_FAILURE() << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "Value must be between 0 and 9");
    }
  }
}

namespace {

// The form owns the switch and must be declared first, since the switch's initializer takes its
// address.
class DipSwitch : public ::testing::Test {
 protected:
  DipSwitch() { form.resize(60, 60); }
  QWidget form;
  TDipSwitch* dip = new TDipSwitch(&form);
};

}  // namespace

TEST_F(DipSwitch, NewSwitchIsOffAndShowsKeyOne) {
  EXPECT_STREQ(dip->metaObject()->className(), "TDipSwitch");
  EXPECT_EQ(dip->size(), QSize(10, 30));
  EXPECT_EQ(dip->KeyNum(), 1);
  EXPECT_FALSE(dip->ON());
  EXPECT_EQ(dip->Squares()[0].brush, kDipWhite);
  EXPECT_EQ(dip->Squares()[1].brush, kDipSkyBlue);
  const QImage image = dip->grab().toImage();
  // Row 4 lies inside the upper square and row 12 inside the lower one, while the corner belongs
  // to the black outline.
  EXPECT_EQ(image.pixelColor(4, 4), kDipWhite);
  EXPECT_EQ(image.pixelColor(4, 12), kDipSkyBlue);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_GT(inkIn(*dip, dipSwitchNumberRect()), 0);
}

TEST_F(DipSwitch, OnMovesTheSkyBlueSquareUp) {
  dip->setON(true);
  EXPECT_EQ(dip->Squares()[0].brush, kDipSkyBlue);
  EXPECT_EQ(dip->Squares()[1].brush, kDipWhite);
  dip->setON(true);
  EXPECT_EQ(dip->Squares()[0].brush, kDipSkyBlue);
  const QImage image = dip->grab().toImage();
  EXPECT_EQ(image.pixelColor(4, 4), kDipSkyBlue);
  EXPECT_EQ(image.pixelColor(4, 12), kDipWhite);
}

TEST_F(DipSwitch, KeyNumOutsideTheRangeKeepsTheNumberShown) {
  dip->setKeyNum(9);
  EXPECT_EQ(dip->KeyNum(), 9);
  const QImage nine = dip->grab().toImage();
  EXPECT_THROW(dip->setKeyNum(10), std::out_of_range);
  EXPECT_THROW(dip->setKeyNum(-1), std::out_of_range);
  EXPECT_EQ(dip->KeyNum(), 9);
  // Comparing whole images shows that a rejected number leaves the display untouched as well as
  // the property.
  EXPECT_EQ(dip->grab().toImage(), nine);
  dip->setKeyNum(0);
  EXPECT_NE(dip->grab().toImage(), nine);
}

TEST(DipSwitchAlone, PaintsNoNumberWithoutAParent) {
  // Made outside the fixture because the number is painted when the switch has a parent.
  TDipSwitch dip;
  EXPECT_EQ(inkIn(dip, dipSwitchNumberRect()), 0);
}

TEST_F(DipSwitch, ClickIsTheSwitchsOwn) {
  QSignalSpy clicks(dip, &TDipSwitch::clicked);
  QSignalSpy doubles(dip, &TDipSwitch::doubleClicked);
  form.show();
  QTest::mouseClick(dip, Qt::LeftButton, {}, QPoint(5, 20));
  QTest::mouseDClick(dip, Qt::LeftButton, {}, QPoint(5, 20));
  // The double click has its own signal and must not raise the click count.
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(doubles.count(), 1);
  EXPECT_FALSE(dip->ON()) << "a click does not toggle";
}

TEST_F(DipSwitch, ShowsResizesAndGrabs) {
  dip->move(10, 10);
  dip->setKeyNum(7);
  dip->setON(true);
  form.show();
  dip->resize(20, 40);
  const QImage image = dip->grab().toImage();
  EXPECT_EQ(image.size(), QSize(20, 40));
  EXPECT_EQ(image.pixelColor(4, 4), kDipSkyBlue);
  SaveGrab(form, "TDipSwitch");
}
