/*
 * Checks the arithmetic that places a display's field and labels, then the widgets that depend on
 * it. The DisplayGeometry tests pin that arithmetic to fixed numbers without a widget; the
 * fixtures put a display on a shown form and read it back through its properties, its labels'
 * positions or the pixels of a grab. Many labelled display tests take their expected position from
 * boundLabelPosition itself, so they show that a label is placed again after a change and leave
 * the numbers to the first group. The font checks depend on which faces the system has.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPointer>
#include <QTest>

#include "components/visual/DisplayGeometry.h"
#include "components/visual/TvqBoundLabel.h"
#include "components/visual/TvqLabeledDisplay.h"
#include "components/visual/TvqStaticDisplay.h"
#include "components/visual/VqFonts.h"
#include "components/visual/VqPaint.h"
#include "tests/support/Grab.h"
#include "tests/support/Pixels.h"

// The field ends one pixel short of the far side besides its border: 76 wide with border 5 gives a
// right edge of 76 - 5 - 1 = 70, and 45 high gives a bottom of 39. Right and bottom are exclusive.
TEST(DisplayGeometry, FieldLeavesOneMorePixelRightAndBelow) {
  EXPECT_EQ(staticDisplayField({76, 45}, 0), (VqRect{0, 0, 75, 44}));
  EXPECT_EQ(staticDisplayField({76, 45}, 5), (VqRect{5, 5, 70, 39}));
}

struct LabelCase {
  TvqLabelPosition position;
  QPoint at;
};

// The display spans x 100 to 176 and y 100 to 145. A 30 by 14 label above it is centred at 100 +
// (76 - 30) / 2 = 123 and sits at 100 - 14 - 2 = 84; at the side, (45 - 14) / 2 is cut to 15. The
// two corner places stay 2 pixels inside the top or bottom edge: 145 - 14 - 2 = 129.
TEST(DisplayGeometry, LabelPlaces) {
  const QRect display(100, 100, 76, 45);
  const LabelCase cases[] = {
      {TvqLabelPosition::lpVqAbove, {123, 84}},      {TvqLabelPosition::lpVqBelow, {123, 147}},
      {TvqLabelPosition::lpVqLeft, {68, 115}},       {TvqLabelPosition::lpVqRight, {178, 115}},
      {TvqLabelPosition::lpVqRightTop, {178, 102}},  {TvqLabelPosition::lpVqRightBottom, {178, 129}},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(boundLabelPosition(c.position, display, {30, 14}, 2), c.at) << int(c.position);
  }
  // Halving goes toward zero.
  EXPECT_EQ(boundLabelPosition(TvqLabelPosition::lpVqAbove, display, {80, 14}, 2), QPoint(98, 84));
  // (76 - 81) / 2 is -2.5 and must become -2, which gives 98; rounding down would give 97.
  EXPECT_EQ(boundLabelPosition(TvqLabelPosition::lpVqAbove, display, {81, 14}, 2), QPoint(98, 84));
}

TEST(DisplayGeometry, CoveringRectangles) {
  const QRect display(100, 100, 76, 45);
  const PlacedLabel above{TvqLabelPosition::lpVqAbove, {123, 84, 30, 14}};
  const PlacedLabel wideBelow{TvqLabelPosition::lpVqBelow, {90, 147, 96, 14}};
  const PlacedLabel left{TvqLabelPosition::lpVqLeft, {68, 115, 30, 14}};
  const PlacedLabel right{TvqLabelPosition::lpVqRightBottom, {178, 129, 30, 14}};

  // The client rectangle starts at 0, 0 wherever the labels lie, so it tells the size only: a
  // label above adds 14 + 2 to the height, one at the right 30 + 2 to the width, and a label wider
  // than the display widens it to 96.
  EXPECT_EQ(displayGlobalClientRect({76, 45}, {}, 2), (VqRect{0, 0, 76, 45}));
  EXPECT_EQ(displayGlobalClientRect({76, 45}, {above}, 2), (VqRect{0, 0, 76, 61}));
  EXPECT_EQ(displayGlobalClientRect({76, 45}, {wideBelow}, 2), (VqRect{0, 0, 96, 61}));
  EXPECT_EQ(displayGlobalClientRect({76, 45}, {above, right}, 2), (VqRect{0, 0, 108, 61}));

  // The position is the union in the parent's coordinates, so a label above or at the left moves
  // the top or left edge itself, here to 84 or 68.
  EXPECT_EQ(displayGlobalPosition(display, {}, 2), (VqRect{100, 100, 176, 145}));
  EXPECT_EQ(displayGlobalPosition(display, {above}, 2), (VqRect{100, 84, 176, 145}));
  EXPECT_EQ(displayGlobalPosition(display, {wideBelow}, 2), (VqRect{90, 100, 186, 161}));
  EXPECT_EQ(displayGlobalPosition(display, {left}, 2), (VqRect{68, 100, 176, 145}));
  EXPECT_EQ(displayGlobalPosition(display, {above, right}, 2), (VqRect{100, 84, 208, 145}));
}

namespace {

// The first face of the list that the system has.
QString firstPresent(const QStringList& faces) {
  // The order of the list is the order of preference. With none of the faces installed the result
  // is empty and gives the font checks no face to match.
  for (const QString& face : faces) {
    if (QFontDatabase::hasFamily(face)) return face;
  }
  return {};
}

}  // namespace

// Each fallback is checked only where the named face is missing, since a system that has it
// resolves to the face itself. QFontInfo tells the face really used, while QFont::family tells the
// one asked for.
TEST(Fonts, NamedFacesFallBackToPackagedOnes) {
  if (!QFontDatabase::hasFamily("DS-Digital")) {
    EXPECT_EQ(QFontInfo(vqPixelFont("DS-Digital", 40, false)).family(), firstPresent(digitFallbacks()));
  }
  if (!QFontDatabase::hasFamily("Arial")) {
    EXPECT_EQ(QFontInfo(vqPixelFont("Arial", 12, true)).family(), firstPresent(sansFallbacks()));
  }
  if (!QFontDatabase::hasFamily("MS Sans Serif")) {
    EXPECT_EQ(QFontInfo(vqPointFont("MS Sans Serif", 8, false)).family(), firstPresent(sansFallbacks()));
  }
  // The face asked for stays the font's own, for a system that has it.
  EXPECT_EQ(vqPixelFont("DS-Digital", 40, false).family(), "DS-Digital");
  // A cell font is sized by its whole line height, not by its pixel size; the tolerance of 1
  // leaves room for the rounding of the metrics.
  EXPECT_NEAR(QFontMetrics(vqCellFont("Arial", 14, false)).height(), 14, 1);
}

namespace {

// A display on a shown form, without a border unless the test sets one. The form is the display's
// parent and deletes it, so a test must not keep the pointer beyond the fixture.
class StaticDisplay : public ::testing::Test {
 protected:
  StaticDisplay() : display(new TvqStaticDisplay(&form)) {
    form.resize(200, 120);
    display->move(10, 10);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
  }
  QImage shot() { return display->grab().toImage(); }

  // Declared before the display because members are constructed in this order and the display's
  // initializer already takes the form's address.
  QWidget form;
  TvqStaticDisplay* display;
};

}  // namespace

TEST_F(StaticDisplay, StartsAsARedReadoutOnBlack) {
  EXPECT_EQ(display->size(), QSize(76, 45));
  EXPECT_EQ(display->Caption(), "000");
  EXPECT_EQ(display->Alignment(), TvqAlignment::Center);
  EXPECT_EQ(display->BorderSize(), 0);
  EXPECT_EQ(display->font().family(), "DS-Digital");
  EXPECT_EQ(display->font().pixelSize(), 40);
  const QImage image = shot();
  EXPECT_EQ(image.pixelColor(75, 20), QColor(Qt::white));  // the right margin
  EXPECT_EQ(image.pixelColor(30, 44), QColor(Qt::white));  // the bottom one
  EXPECT_EQ(image.pixelColor(0, 20), vqcolour::kBtnShadow);
  // Which pixels the digits cover depends on the face found, so the colour is looked for anywhere
  // in the image.
  EXPECT_TRUE(holdsColour(image, Qt::red));
  SaveGrab(*display, "TvqStaticDisplay");
}

// With border 5 the field covers columns 5 to 69 and rows 5 to 38. Two pixels of sunken edge lie
// inside it on each side, and the white at the right is 6 wide: the border and the extra pixel.
// The caption is emptied so that no digit covers the columns read.
TEST_F(StaticDisplay, BorderLeavesAWhiteMargin) {
  display->SetCaption("");
  display->SetBorderSize(5);
  const QImage image = shot();
  EXPECT_EQ(image.pixelColor(4, 20), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(5, 20), vqcolour::kBtnShadow);  // the sunken edge
  EXPECT_EQ(image.pixelColor(6, 20), vqcolour::k3DDkShadow);
  EXPECT_EQ(image.pixelColor(7, 20), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(68, 20), vqcolour::k3DLight);
  EXPECT_EQ(image.pixelColor(69, 20), vqcolour::kBtnHighlight);
  for (int x = 70; x < 76; ++x) EXPECT_EQ(image.pixelColor(x, 20), QColor(Qt::white)) << x;
  EXPECT_EQ(image.pixelColor(20, 38), vqcolour::kBtnHighlight);
  for (int y = 39; y < 45; ++y) EXPECT_EQ(image.pixelColor(20, y), QColor(Qt::white)) << y;
}

// The property is stored and read back, yet the grab stays identical: painting ignores it.
TEST_F(StaticDisplay, AlignmentIsKeptButTheTextStaysCentred) {
  const QImage centred = shot();
  display->SetAlignment(TvqAlignment::LeftJustify);
  EXPECT_EQ(display->Alignment(), TvqAlignment::LeftJustify);
  EXPECT_EQ(shot(), centred);
}

TEST_F(StaticDisplay, DisabledCaptionIsEmbossed) {
  display->SetCaption("8");
  display->setEnabled(false);
  // The crop leaves out the sunken edge, which is drawn in the same highlight and shadow colours
  // and would make both checks below pass without any embossed text.
  const QImage image = shot().copy(8, 8, 60, 29);
  EXPECT_FALSE(holdsColour(image, Qt::red));
  EXPECT_TRUE(holdsColour(image, vqcolour::kBtnHighlight));
  EXPECT_TRUE(holdsColour(image, vqcolour::kBtnShadow));
}

// Halves round up: 3 * 3 / 2 = 4.5 becomes 5 and 45 * 3 / 2 = 67.5 becomes 68. A border of 0 stays
// 0, so scaling never brings up a margin that was not there.
TEST_F(StaticDisplay, ScalingRoundsTheBorder) {
  display->SetBorderSize(3);
  display->ChangeScale(3, 2);
  EXPECT_EQ(display->BorderSize(), 5);
  EXPECT_EQ(display->size(), QSize(114, 68));
  EXPECT_EQ(display->font().pixelSize(), 60);
  display->SetBorderSize(0);
  display->ChangeScale(3, 2);
  EXPECT_EQ(display->BorderSize(), 0);
}

TEST_F(StaticDisplay, TextBecomesTheCaption) {
  display->setText("12.5");
  EXPECT_EQ(display->Caption(), "12.5");
  // An empty text is ignored and the last caption stays.
  display->setText("");
  EXPECT_EQ(display->Caption(), "12.5");
}

TEST_F(StaticDisplay, ShowsResizesAndGrabs) {
  display->SetCaption("-12.5");
  display->SetBorderSize(2);
  display->resize(150, 60);
  const QImage image = shot();
  EXPECT_EQ(image.size(), QSize(150, 60));
  // 150 - 2 - 1 = 147 is the first column right of the field, so the field has followed the new
  // size.
  EXPECT_EQ(image.pixelColor(147, 30), QColor(Qt::white));
  SaveGrab(*display, "TvqStaticDisplay-resized");
}

namespace {

// A display at 100, 100 with its default size of 76 by 45, the same rectangle as in the
// DisplayGeometry tests, and with text in both labels.
class LabeledDisplay : public ::testing::Test {
 protected:
  LabeledDisplay() : display(new TvqLabeledDisplay(&form)) {
    form.resize(320, 240);
    display->move(100, 100);
    display->DisplayLabel()->setText("Temp.");
    display->DisplayLabel2()->setText("°C");
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
  }
  // Works out the place from the current geometry, label size and spacing, so it must be called
  // after the change under test.
  QPoint expected(int index) const {
    const TvqBoundLabel* label = index == 0 ? display->DisplayLabel() : display->DisplayLabel2();
    const TvqLabelPosition position = index == 0 ? display->LabelPosition() : display->LabelPosition2();
    return boundLabelPosition(position, display->geometry(), label->size(), display->LabelSpacing());
  }

  QWidget form;
  TvqLabeledDisplay* display;
};

}  // namespace

TEST_F(LabeledDisplay, LabelsSitBesideTheDisplayOnItsParent) {
  EXPECT_EQ(display->LabelPosition(), TvqLabelPosition::lpVqAbove);
  EXPECT_EQ(display->LabelPosition2(), TvqLabelPosition::lpVqRightBottom);
  EXPECT_EQ(display->LabelSpacing(), 2);
  TvqBoundLabel* first = display->DisplayLabel();
  EXPECT_EQ(first->objectName(), "SubLabel1");
  EXPECT_EQ(display->DisplayLabel2()->objectName(), "SubLabel2");
  EXPECT_EQ(first->parentWidget(), &form);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->size(), first->sizeHint());
  EXPECT_EQ(first->pos(), expected(0));
  EXPECT_EQ(display->DisplayLabel2()->pos(), expected(1));
  // A fixed size takes the font's metrics out of the check, so the numbers of LabelPlaces apply.
  first->resize(30, 14);
  display->PlaceLabels();
  EXPECT_EQ(first->pos(), QPoint(123, 84));
  // The setter places the label by itself; no PlaceLabels call is needed.
  display->SetLabelPosition(TvqLabelPosition::lpVqLeft);
  EXPECT_EQ(first->pos(), QPoint(68, 115));
}

// Each step changes one input of the placing (position, size, spacing, text, font) and expects the
// label to have moved without a call to PlaceLabels.
TEST_F(LabeledDisplay, LabelsFollowTheDisplay) {
  display->move(150, 120);
  EXPECT_EQ(display->DisplayLabel()->pos(), expected(0));
  display->resize(100, 50);
  EXPECT_EQ(display->DisplayLabel2()->pos(), expected(1));
  display->SetLabelSpacing(6);
  EXPECT_EQ(display->DisplayLabel()->pos(), expected(0));
  // A longer text makes the label wider; it is centred again.
  const int oldWidth = display->DisplayLabel()->width();
  display->DisplayLabel()->setText("Temperatura do evaporador");
  EXPECT_GT(display->DisplayLabel()->width(), oldWidth);
  EXPECT_EQ(display->DisplayLabel()->pos(), expected(0));
  QFont big = display->DisplayLabel2()->font();
  big.setPixelSize(30);
  display->DisplayLabel2()->setFont(big);
  EXPECT_EQ(display->DisplayLabel2()->pos(), expected(1));
}

// The labels are siblings of the display, so Qt does not pass its visibility or enabled state on
// to them; the display has to. Disabling reaches only the first label, and the second stays
// enabled.
TEST_F(LabeledDisplay, VisibilityAndEnabledState) {
  display->hide();
  EXPECT_FALSE(display->DisplayLabel()->isVisible());
  EXPECT_FALSE(display->DisplayLabel2()->isVisible());
  display->show();
  EXPECT_TRUE(display->DisplayLabel()->isVisible());
  EXPECT_TRUE(display->DisplayLabel2()->isVisible());
  display->setEnabled(false);
  EXPECT_FALSE(display->DisplayLabel()->isEnabled());
  EXPECT_TRUE(display->DisplayLabel2()->isEnabled());
}

// Without its label the second position can no longer be set and keeps its old value, while moving
// the display must still place the first label and not touch the deleted one.
TEST_F(LabeledDisplay, ADeletedLabelIsForgotten) {
  delete display->DisplayLabel2();
  EXPECT_EQ(display->DisplayLabel2(), nullptr);
  display->SetLabelPosition2(TvqLabelPosition::lpVqBelow);
  EXPECT_EQ(display->LabelPosition2(), TvqLabelPosition::lpVqRightBottom);
  display->move(50, 60);
  EXPECT_EQ(display->DisplayLabel()->pos(), expected(0));
}

// The second label is still there but has no text, so it does not count: the right edge stays at
// 100 + 76 = 176.
TEST_F(LabeledDisplay, CoveringRectanglesTakeLabelsWithText) {
  display->DisplayLabel2()->setText("");
  const TvqBoundLabel* first = display->DisplayLabel();
  EXPECT_EQ(display->GetGlobalPosition(), (VqRect{100, 100 - 2 - first->height(), 176, 145}));
  EXPECT_EQ(display->GetGlobalClientRect().bottom, first->height() + 45 + 2);
}

// The labels live on the display's parent, so they must change parent together with it. Deleting
// the display must delete them too, since the form would otherwise keep them.
TEST(LabeledDisplayParent, LabelsComeAlongWhenTheDisplayGetsAParent) {
  QWidget form;
  auto* display = new TvqLabeledDisplay;
  EXPECT_EQ(display->DisplayLabel()->parentWidget(), nullptr);
  display->show();  // alone: the labels do not become windows
  EXPECT_FALSE(display->DisplayLabel()->isVisible());
  display->setParent(&form);
  EXPECT_EQ(display->DisplayLabel()->parentWidget(), &form);
  EXPECT_EQ(display->DisplayLabel2()->parentWidget(), &form);
  form.show();
  EXPECT_TRUE(display->DisplayLabel()->isVisible());
  QPointer<TvqBoundLabel> label = display->DisplayLabel();
  delete display;
  EXPECT_TRUE(label.isNull());
  EXPECT_TRUE(form.findChildren<QLabel*>().isEmpty());
}

TEST_F(LabeledDisplay, ShowsResizesAndGrabs) {
  display->SetCaption("23.4");
  display->resize(120, 50);
  EXPECT_EQ(display->DisplayLabel()->pos(), expected(0));
  // The form is grabbed, not the display, because the labels lie outside the display's own area.
  const QImage image = form.grab().toImage();
  EXPECT_EQ(image.size(), QSize(320, 240));
  SaveGrab(form, "TvqLabeledDisplay");
}
