/*
 * Checks two LED indicators, a shape with its LED on the right and a cell with its LED under the
 * caption. The arithmetic for rectangles and colours is tested first as plain functions, with no
 * widget involved. The fixtures then place a real control on a coloured parent, wait until it is
 * exposed, change properties and read single pixels from a grab. Expected pixels follow from the
 * same rectangles, so a change to the geometry functions shows up in both halves.
 */
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include "components/visual/OutputGeometry.h"
#include "components/visual/TvqOutputDisplay.h"
#include "components/visual/TvqOutputShape.h"
#include "components/visual/VqPaint.h"
#include "tests/support/Grab.h"
#include "tests/support/Pixels.h"

namespace {

const QColor kGray(0x80, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const LedColours kColours{Qt::red, kGray, kSilver};

// A parent of one colour, so that what the control draws stands out.
class Host : public QWidget {
 public:
  Host() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 90, 0));
    setPalette(p);
    resize(120, 80);
  }
};

// Counts the paints a widget gets and keeps the last one's rectangle.
class PaintSpy : public QObject {
 public:
  // Returning false lets the paint go on to the widget; true would swallow it and leave the
  // control undrawn.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      rect = static_cast<QPaintEvent*>(event)->rect();
    }
    return false;
  }
  int paints = 0;
  QRect rect;
};

}  // namespace

TEST(OutputIndicators, StatusOfABoolean) {
  EXPECT_EQ(vqStatusBool(true), TvqLedStatus::vqStatusOn);
  EXPECT_EQ(vqStatusBool(false), TvqLedStatus::vqStatusOff);
}

// The split is width * 58 / 100 in integers, so 32 gives 18.56, cut to 18. A larger left margin
// wins, which is why margin 25 moves the split to 25.
TEST(OutputGeometry, ShapeSplitsAt58PercentTruncated) {
  EXPECT_EQ(outputShapeSplit(32, 3), 18);
  EXPECT_EQ(outputShapeSplit(50, 3), 29);
  EXPECT_EQ(outputShapeSplit(100, 3), 58);
  EXPECT_EQ(outputShapeSplit(32, 25), 25);
  EXPECT_EQ(outputShapeCaptionRect(32, 14, 3), (VqRect{1, 0, 18, 14}));
  // The last four arguments are the left, top, right and bottom margins: right is 32 - 2 = 30 and
  // bottom 14 - 3 = 11. Both edges lie just outside the rectangle, while QRect built from two
  // points includes its corners, hence 29 and 10 in the next check.
  EXPECT_EQ(outputShapeLedRect(32, 14, 3, 3, 2, 3), (VqRect{18, 3, 30, 11}));
  EXPECT_EQ((VqRect{18, 3, 30, 11}).toQRect(), QRect(QPoint(18, 3), QPoint(29, 10)));
}

TEST(OutputGeometry, DisplayCentresCaptionAndLed) {
  // Caption 13, spacing 3 and LED 17 make a block of 33, and (40 - 33) / 2 = 3. In a height of 20
  // the block is too tall and the shift turns negative, moving the caption above the top edge.
  EXPECT_EQ(outputDisplayCaptionShift(true, 13, 3, 17, 40), 3);
  EXPECT_EQ(outputDisplayCaptionShift(true, 13, 3, 17, 20), -6);  // truncates toward zero
  EXPECT_EQ(outputDisplayCaptionShift(true, 13, 3, 17, 32), 0);
  EXPECT_EQ(outputDisplayCaptionShift(false, 13, 3, 17, 40), 0);
  EXPECT_EQ(outputDisplayLedRect(50, 40, 17, 3, 16), (VqRect{16, 19, 33, 36}));
  // Spacing -1: centred in the room below the caption.
  EXPECT_EQ(outputDisplayLedRect(50, 40, 17, -1, 13), (VqRect{16, 18, 33, 35}));
  // Anything below -1 is stored as -1, the mark for centring the LED, while 0 remains a real
  // distance.
  EXPECT_EQ(outputDisplaySpacing(-7), -1);
  EXPECT_EQ(outputDisplaySpacing(-1), -1);
  EXPECT_EQ(outputDisplaySpacing(0), 0);
}

TEST(OutputGeometry, LedLookByStateAndEnabled) {
  EXPECT_EQ(ledColour(TvqLedStatus::vqStatusOn, kColours), QColor(Qt::red));
  EXPECT_EQ(ledColour(TvqLedStatus::vqStatusOff, kColours), kGray);
  EXPECT_EQ(ledColour(TvqLedStatus::vqStatusInactive, kColours), kSilver);
  EXPECT_EQ(ledColour(TvqLedStatus::vqStatusUnused, kColours), std::nullopt);
  const LedLook unused = ledLook(true, TvqLedStatus::vqStatusUnused, kColours);
  EXPECT_FALSE(unused.drawn);
  // Disabling outranks the status: even an unused LED, which is otherwise not drawn, appears
  // embossed in the inactive colour.
  const LedLook disabled = ledLook(false, TvqLedStatus::vqStatusUnused, kColours);
  EXPECT_TRUE(disabled.drawn);
  EXPECT_TRUE(disabled.embossed);
  EXPECT_EQ(disabled.fill, kSilver);
  const LedLook on = ledLook(true, TvqLedStatus::vqStatusOn, kColours);
  EXPECT_TRUE(on.drawn);
  EXPECT_FALSE(on.embossed);
  EXPECT_EQ(on.fill, QColor(Qt::red));
}

TEST(TvqMargin, ChangesAreAnnounced) {
  TvqMargin margin;
  EXPECT_EQ(margin.Left(), 3);
  EXPECT_EQ(margin.Top(), 3);
  EXPECT_EQ(margin.Right(), 2);
  EXPECT_EQ(margin.Bottom(), 3);
  QSignalSpy changes(&margin, &TvqMargin::changed);
  // Setting the value already held emits nothing, so listeners are not woken for nothing. An index
  // outside the four sides, such as 7, is ignored on writing and reads as 0.
  margin.SetLeft(3);
  EXPECT_EQ(changes.count(), 0);
  margin.SetBottom(5);
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes[0][0].value<TvqMargin*>(), &margin);
  margin.SetMargin(7, 1);
  EXPECT_EQ(margin.Margin(7), 0);
  EXPECT_EQ(changes.count(), 1);
}

namespace {

class OutputShape : public ::testing::Test {
 protected:
  // The parent owns the control, so the fixture never deletes it. host must stay declared before
  // shape, because members are built in that order and the control needs a finished parent.
  OutputShape() : shape(new TvqOutputShape(&host)) {
    shape->move(10, 10);
    host.show();
    (void)QTest::qWaitForWindowExposed(&host);
  }
  QImage shot() { return shape->grab().toImage(); }

  Host host;
  TvqOutputShape* shape;
};

}  // namespace

TEST_F(OutputShape, StartsAsARoundedBoxWithAGreyLed) {
  EXPECT_EQ(shape->size(), QSize(32, 14));
  EXPECT_EQ(shape->Shape(), TShapeType::stRoundRect);
  // Caption and text start out different: the caption is "1" while the text is still empty. They
  // first agree once one of them is set.
  EXPECT_EQ(shape->Caption(), "1");
  EXPECT_EQ(shape->text(), "");
  EXPECT_EQ(shape->Alignment(), TvqAlignment::Center);
  EXPECT_EQ(shape->LedStatus(), TvqLedStatus::vqStatusOff);
  EXPECT_EQ(shape->LedOnColor(), QColor(255, 0, 0));
  EXPECT_EQ(shape->LedOffColor(), kGray);
  EXPECT_EQ(shape->LedInactiveColor(), kSilver);
  EXPECT_TRUE(shape->font().bold());
  EXPECT_EQ(shape->font().pointSize(), 8);
  EXPECT_EQ(shape->LedRect(), (VqRect{18, 3, 30, 11}));
  const QImage image = shot();
  EXPECT_EQ(image.pixelColor(24, 7), kGray);
  EXPECT_EQ(image.pixelColor(18, 3), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(29, 10), QColor(Qt::black));
  EXPECT_NE(image.pixelColor(30, 11), QColor(Qt::black));
  SaveGrab(*shape, "TvqOutputShape");
}

TEST_F(OutputShape, StatusColoursTheLed) {
  shape->SetLedStatus(TvqLedStatus::vqStatusOn);
  EXPECT_EQ(shot().pixelColor(24, 7), QColor(Qt::red));
  shape->SetLedStatus(TvqLedStatus::vqStatusInactive);
  EXPECT_EQ(shot().pixelColor(24, 7), kSilver);
  shape->SetLedStatus(TvqLedStatus::vqStatusUnused);
  QImage image = shot();
  EXPECT_EQ(image.pixelColor(24, 7), QColor(Qt::white));  // the box's own brush
  EXPECT_NE(image.pixelColor(18, 3), QColor(Qt::black));
  // The status is still unused here, so the silver LED comes from the disabled state alone. Its
  // highlight is a copy shifted by one pixel: the LED ends at column 29 and row 10, so the copy
  // shows at column 30 and row 11.
  shape->setEnabled(false);
  image = shot();
  EXPECT_EQ(image.pixelColor(24, 7), kSilver);
  EXPECT_EQ(image.pixelColor(18, 3), vqcolour::kBtnShadow);
  EXPECT_EQ(image.pixelColor(30, 7), vqcolour::kBtnHighlight);  // one pixel right
  EXPECT_EQ(image.pixelColor(24, 11), vqcolour::kBtnHighlight);  // and down
}

TEST_F(OutputShape, ALedColourRedrawsOnlyTheLed) {
  PaintSpy spy;
  shape->installEventFilter(&spy);
  shape->SetLedOffColor(kGray);  // the same colour: still drawn again
  // Repaints are queued, so the event loop has to run before the count is read; two colour changes
  // without this step could merge into one paint.
  QCoreApplication::processEvents();
  ASSERT_EQ(spy.paints, 1);
  EXPECT_TRUE(shape->LedRect().toQRect().adjusted(-1, -1, 1, 1).contains(spy.rect));
  shape->SetLedOffColor(Qt::cyan);
  QCoreApplication::processEvents();
  EXPECT_EQ(spy.paints, 2);
  // The grab paints the widget as well and would raise the spy's count, so it comes after the last
  // check of that count.
  EXPECT_EQ(shot().pixelColor(24, 7), QColor(Qt::cyan));
}

TEST_F(OutputShape, DisabledCaptionIsEmbossed) {
  shape->SetCaption("8");
  // Dark blue differs from the black, shadow and highlight colours looked for, so a hit inside the
  // crop can only come from the caption.
  shape->SetBrush(QColor(0, 0, 128));
  QFont crisp = shape->font();  // whole pixels, so that each copy shows its own colour
  crisp.setStyleStrategy(QFont::NoAntialias);
  shape->setFont(crisp);
  const QRect caption(2, 2, 15, 10);  // inside the outline, left of the LED
  QImage image = shot().copy(caption);
  EXPECT_TRUE(holdsColour(image, Qt::black));
  EXPECT_FALSE(holdsColour(image, vqcolour::kBtnHighlight));
  shape->setEnabled(false);
  image = shot().copy(caption);
  EXPECT_TRUE(holdsColour(image, vqcolour::kBtnShadow));
  EXPECT_TRUE(holdsColour(image, vqcolour::kBtnHighlight));
  EXPECT_FALSE(holdsColour(image, Qt::black));
}

TEST_F(OutputShape, MarginsCopyAndScale) {
  TvqMargin other;
  other.SetLeft(20);
  other.SetTop(1);
  other.SetRight(0);
  other.SetBottom(4);
  QSignalSpy changes(shape->LedMargin(), &TvqMargin::changed);
  shape->SetLedMargin(other);
  // All four values differ from the defaults 3, 3, 2 and 3, so four signals arrive. They come from
  // the control's own margin object, which was being watched beforehand: the values are copied in
  // and the object is kept.
  EXPECT_EQ(changes.count(), 4);
  // Left is 20 because the margin exceeds the split of 18; right is 32 - 0 and bottom 14 - 4.
  EXPECT_EQ(shape->LedRect(), (VqRect{20, 1, 32, 10}));
  shape->ChangeScale(2, 1);
  EXPECT_EQ(shape->LedMargin()->Left(), 40);
  EXPECT_EQ(shape->LedMargin()->Top(), 2);
  EXPECT_EQ(shape->LedMargin()->Right(), 0);
  EXPECT_EQ(shape->LedMargin()->Bottom(), 8);
  EXPECT_EQ(shape->geometry(), QRect(20, 20, 64, 28));
  EXPECT_EQ(shape->font().pointSize(), 16);
}

TEST_F(OutputShape, CaptionAndTextFollowEachOther) {
  shape->SetCaption("K1");
  EXPECT_EQ(shape->text(), "K1");
  shape->setText("K2");
  EXPECT_EQ(shape->Caption(), "K2");
  // Empty text is the exception to the coupling: it clears the text but leaves the last caption in
  // place.
  shape->setText("");
  EXPECT_EQ(shape->Caption(), "K2");
  EXPECT_EQ(shape->text(), "");
}

TEST_F(OutputShape, ClickIsTheControlsClick) {
  QSignalSpy clicks(shape, &ShapeWidget::clicked);
  QTest::mouseClick(shape, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(OutputShape, ShowsResizesAndGrabs) {
  shape->SetCaption("Fan");
  shape->SetLedStatus(TvqLedStatus::vqStatusOn);
  shape->resize(90, 24);
  EXPECT_EQ(shape->LedRect(), (VqRect{52, 3, 88, 21}));
  const QImage image = shot();
  EXPECT_EQ(image.size(), QSize(90, 24));
  EXPECT_EQ(image.pixelColor(70, 12), QColor(Qt::red));
  SaveGrab(host, "TvqOutputShape-resized");
}

namespace {

class OutputDisplay : public ::testing::Test {
 protected:
  OutputDisplay() : display(new TvqOutputDisplay(&host)) {
    display->move(10, 10);
    host.show();
    (void)QTest::qWaitForWindowExposed(&host);
  }
  QImage shot() { return display->grab().toImage(); }

  Host host;
  TvqOutputDisplay* display;
};

}  // namespace

TEST_F(OutputDisplay, StartsAsATransparentCell) {
  EXPECT_EQ(display->size(), QSize(50, 40));
  EXPECT_EQ(display->Caption(), "OUT1");
  EXPECT_EQ(display->text(), "OUT1");
  EXPECT_EQ(display->LedSize(), 17);
  EXPECT_EQ(display->Spacing(), 3);
  EXPECT_TRUE(display->CenterVertical());
  EXPECT_EQ(display->Shape(), TShapeType::stRectangle);
  const QImage image = shot();
  // The caption's block is centred: the LED lies under the caption.
  const int textHeight = QFontMetrics(display->font()).height();
  const int top = (40 - (textHeight + 3 + 17)) / 2;
  EXPECT_EQ(display->CaptionBottom(), textHeight + top);
  EXPECT_EQ(display->LedRect(), (VqRect{16, top + textHeight + 3, 33, top + textHeight + 20}));
  const QPoint centre = display->LedRect().toQRect().center();
  EXPECT_EQ(image.pixelColor(centre), kGray);
  EXPECT_EQ(image.pixelColor(2, 39), QColor(0, 90, 0));  // the parent shows through
  SaveGrab(*display, "TvqOutputDisplay");
}

TEST_F(OutputDisplay, SpacingMinusOneCentresTheLedBelowTheCaption) {
  display->SetCenterVertical(false);
  display->SetSpacing(-7);
  EXPECT_EQ(display->Spacing(), -1);
  // The image is dropped; the grab is there to force a paint before the caption's bottom and the
  // LED's rectangle are read.
  shot();
  const int bottom = display->CaptionBottom();
  EXPECT_EQ(bottom, QFontMetrics(display->font()).height());
  EXPECT_EQ(display->LedRect().top, bottom + (40 - bottom - 17) / 2);
}

TEST_F(OutputDisplay, ScalingKeepsACentringSpacing) {
  display->ChangeScale(2, 1);
  EXPECT_EQ(display->Spacing(), 6);
  EXPECT_EQ(display->LedSize(), 34);
  // -1 is a mode and not a length, so scaling must leave it alone, while the LED still grows from
  // 34 to 34 * 3 / 2 = 51.
  display->SetSpacing(-1);
  display->ChangeScale(3, 2);
  EXPECT_EQ(display->Spacing(), -1);
  EXPECT_EQ(display->LedSize(), 51);
}

TEST_F(OutputDisplay, ShowsResizesAndGrabs) {
  display->SetLedStatus(TvqLedStatus::vqStatusOn);
  display->resize(80, 60);
  const QImage image = shot();
  EXPECT_EQ(image.size(), QSize(80, 60));
  EXPECT_EQ(image.pixelColor(display->LedRect().toQRect().center()), QColor(Qt::red));
  EXPECT_EQ(display->LedRect().left, (80 - 17) / 2);
  SaveGrab(host, "TvqOutputDisplay-resized");
}
