/*
 * Checks the arithmetic of layoutChooseButton against a table of sizes, then checks a live
 * TvqVistaChooseButton built on real Qt labels. The table pins exact pixels because its heights
 * are given. The widget tests take the caption's height from the label instead, since it depends
 * on the font found at run time, and work out the expected positions from it. The ChooseButton
 * fixture shows a button with a caption and two lines, which the tests built on it then read,
 * change or click.
 */
#include "components/visual/TvqVistaChooseButton.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "components/visual/Bitmaps.h"
#include "components/visual/ChooseButtonLayout.h"
#include "tests/support/Grab.h"

struct ChooseLayoutCase {
  const char* what;
  ChooseButtonInput in;
  ChooseButtonLayout out;
};

// GoogleTest finds this overload by the argument's type and uses it to name a failing case;
// without it the struct would be printed as raw bytes.
void PrintTo(const ChooseLayoutCase& c, std::ostream* os) {
  *os << c.what;
}

class ChooseLayout : public ::testing::TestWithParam<ChooseLayoutCase> {};

TEST_P(ChooseLayout, CentresCaptionAndDescriptionAsOneBlock) {
  const ChooseButtonLayout out = layoutChooseButton(GetParam().in);
  EXPECT_EQ(out.labelWidth, GetParam().out.labelWidth);
  EXPECT_EQ(out.captionTop, GetParam().out.captionTop);
  EXPECT_EQ(out.linesTop, GetParam().out.linesTop);
  EXPECT_EQ(out.arrowTop, GetParam().out.arrowTop);
}

// The label width is the button's less 50: 400 gives 350. With a description the block is 18 + 3 +
// 26 = 47 high, so it starts at (57 - 47) / 2 = 5, the lines at 5 + 18 + 3 = 26 and the arrow at 5
// + (18 - 16) / 2 = 6. A block taller than the button starts at 0, not above it, and odd
// remainders round down: (58 - 17) / 2 = 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseLayout,
    ::testing::Values(ChooseLayoutCase{"caption alone", {400, 57, 30, 18, 0, true, 16}, {350, 19, 40, 20}},
                      ChooseLayoutCase{"two lines", {400, 57, 30, 18, 26, false, 16}, {350, 5, 26, 6}},
                      ChooseLayoutCase{"taller block", {300, 40, 30, 18, 26, false, 16}, {250, 0, 21, 1}},
                      ChooseLayoutCase{"exactly tall", {400, 47, 30, 18, 26, false, 16}, {350, 0, 21, 1}},
                      ChooseLayoutCase{"odd halves", {400, 58, 30, 17, 0, true, 16}, {350, 20, 40, 20}}));

namespace {

class ChooseButton : public ::testing::Test {
 protected:
  ChooseButton() {
    button.SetCaption("Exportar");
    button.SetLines({"Grava as receitas", "num arquivo"});
    button.show();
  }
  TvqVistaChooseButton button;
};

// Images compare pixel by pixel with ==, which QPixmap does not offer.
QImage imageOf(const QLabel* label) {
  return label->pixmap().toImage();
}

}  // namespace

TEST_F(ChooseButton, BuildsItsPartsAtTheGivenSizes) {
  EXPECT_STREQ(button.metaObject()->className(), "TvqVistaChooseButton");
  EXPECT_EQ(button.size(), QSize(400, 57));
  EXPECT_EQ(button.frameShape(), QFrame::NoFrame);
  EXPECT_EQ(button.captionLabel()->x(), 30);
  EXPECT_EQ(button.captionLabel()->width(), 350);
  EXPECT_EQ(button.linesLabel()->width(), 350);
  EXPECT_EQ(button.linesLabel()->text(), "Grava as receitas\nnum arquivo");
  EXPECT_EQ(button.arrowImage()->x(), 7);
  EXPECT_TRUE(button.captionLabel()->font().bold());
  EXPECT_EQ(button.captionLabel()->font().pixelSize(), 15);
  EXPECT_EQ(button.hotArea()->geometry(), button.rect());
  // Only the 3 pixel gap and the 16 pixel arrow are fixed here; the caption's height comes from
  // its font.
  const QLabel* caption = button.captionLabel();
  EXPECT_EQ(button.linesLabel()->y(), caption->y() + caption->height() + 3);
  EXPECT_EQ(button.arrowImage()->y(), caption->y() + (caption->height() - 16) / 2);
}

TEST(ChooseButtonFrame, AStoredFrameIsDroppedWhenShown) {
  TvqVistaChooseButton button;
  // Set before the show, so it is the show that has to remove it.
  button.setFrameShape(QFrame::Box);
  button.show();
  EXPECT_EQ(button.frameShape(), QFrame::NoFrame);
}

TEST_F(ChooseButton, CaptionAloneIsCentred) {
  button.SetLines({});
  const QLabel* caption = button.captionLabel();
  EXPECT_EQ(caption->y(), (57 - caption->height()) / 2);
  // A resize has to lay the labels out again by itself: 300 - 50 = 250, centred in the new height.
  button.resize(300, 120);
  EXPECT_EQ(caption->width(), 250);
  EXPECT_EQ(caption->y(), (120 - caption->height()) / 2);
}

TEST_F(ChooseButton, ClickAnywhereIsTheButtonsClick) {
  QSignalSpy clicks(&button, &TvqVistaChooseButton::clicked);
  QSignalSpy doubles(&button, &TvqVistaChooseButton::doubleClicked);
  // Caption, description, left margin and far corner in turn. The hot area covers the whole
  // button, so label coordinates serve as its own.
  for (const QPoint& at : {button.captionLabel()->geometry().center(),
                           button.linesLabel()->geometry().center(), QPoint(2, 2), QPoint(395, 50)}) {
    QTest::mouseClick(button.hotArea(), Qt::LeftButton, {}, at);
  }
  EXPECT_EQ(clicks.count(), 4);
  QTest::mouseDClick(button.hotArea(), Qt::LeftButton, {}, QPoint(100, 20));
  EXPECT_EQ(doubles.count(), 1);
  QTest::mouseClick(button.hotArea(), Qt::RightButton, {}, QPoint(100, 20));
  // Still 4 after both: neither the double click nor the right button raised clicked.
  EXPECT_EQ(clicks.count(), 4);
}

TEST_F(ChooseButton, FrameWhileTheMouseIsOver) {
  EXPECT_FALSE(button.isHot());
  QTest::mouseMove(button.hotArea(), QPoint(50, 20));
  EXPECT_TRUE(button.isHot());
  const QImage shot = button.grab().toImage();
  EXPECT_EQ(shot.pixelColor(200, 0), QColor(166, 202, 240));
  SaveGrab(button, "TvqVistaChooseButton-hot");
  // Hovering is followed on the hot area, so the leave event goes to it and not to the button.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(button.hotArea(), &leave);
  EXPECT_FALSE(button.isHot());
}

TEST_F(ChooseButton, DisablingGreysTheArrowButKeepsTheDescription) {
  // Taken while the button is enabled, to compare with the disabled colour further down.
  const QColor text = button.linesLabel()->palette().color(QPalette::Active, QPalette::WindowText);
  button.setEnabled(false);
  EXPECT_EQ(imageOf(button.arrowImage()), vqBitmap("IMGSETA_UNABLED").toImage());
  EXPECT_FALSE(button.captionLabel()->isEnabled());
  EXPECT_FALSE(button.hotArea()->isEnabled());
  EXPECT_EQ(button.linesLabel()->palette().color(QPalette::Disabled, QPalette::WindowText), text);
  QSignalSpy clicks(&button, &TvqVistaChooseButton::clicked);
  QTest::mouseClick(button.hotArea(), Qt::LeftButton, {}, QPoint(100, 20));
  EXPECT_EQ(clicks.count(), 0);
  button.setEnabled(true);
  EXPECT_EQ(imageOf(button.arrowImage()), vqBitmap("IMGSETA").toImage());
}

TEST_F(ChooseButton, PanelTextSetsCaptionAndLines) {
  button.setText("Arquivo\nPrimeira linha\nSegunda linha");
  EXPECT_EQ(button.Caption(), "Arquivo");
  EXPECT_EQ(button.Lines(), (QStringList{"Primeira linha", "Segunda linha"}));
  // Text without a line break replaces the caption only, so the two lines stay; the empty text
  // after it leaves the caption too.
  button.setText("Só o título");
  EXPECT_EQ(button.Caption(), "Só o título");
  EXPECT_EQ(button.Lines(), (QStringList{"Primeira linha", "Segunda linha"}));
  button.setText("");
  EXPECT_EQ(button.Caption(), "Só o título");
}

TEST_F(ChooseButton, LinesChangedInPlaceShowAfterAdjusting) {
  // Lines() hands out the list itself, so assigning to it goes past SetLines, and the label keeps
  // its old text until AdjustTextPosition.
  button.Lines() = QStringList{"Uma linha"};
  EXPECT_EQ(button.linesLabel()->text(), "Grava as receitas\nnum arquivo");
  button.AdjustTextPosition();
  EXPECT_EQ(button.linesLabel()->text(), "Uma linha");
}

TEST(ChooseButtonBitmaps, GreenAndGreyArrowsOnRed) {
  const QImage green = vqBitmapImage("IMGSETA");
  const QImage grey = vqBitmapImage("IMGSETA_UNABLED");
  // The size has to hold before single pixels are read at fixed places.
  ASSERT_EQ(green.size(), QSize(16, 16));
  EXPECT_EQ(green.pixelColor(0, 15), QColor(255, 0, 0));
  EXPECT_EQ(green.pixelColor(5, 7), QColor(0, 160, 0));
  EXPECT_EQ(grey.pixelColor(5, 7), QColor(160, 160, 160));
}
