/*
 * Tests a caption row that shows a picture in its left margin, a label beside it and a line along
 * the bottom. Pure layout functions are checked first, then a live panel in a shown form, through
 * its child widgets' geometry and through pixels of a grab. Selection swaps the frame, the skin
 * name and the line together, and the margin setting moves both the label and the centre of the
 * picture.
 */
#include "components/visual/TvqPanelDisplay.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "components/visual/PanelDisplayLayout.h"
#include "components/visual/TvqCustomLabel.h"
#include "tests/support/Grab.h"

TEST(PanelDisplayLayout, PictureCentredInTheMargin) {
  // The picture is centred on half the margin and half the height: 20 / 2 - 16 / 2 = 2 across and
  // 50 / 2 - 16 / 2 = 17 down.
  EXPECT_EQ(panelPicturePosition(20, 50, {16, 16}), QPoint(2, 17));
  EXPECT_EQ(panelPicturePosition(21, 51, {15, 15}), QPoint(3, 18));
  // A strip of two is centred by its whole width.
  EXPECT_EQ(panelPicturePosition(40, 50, {32, 16}), QPoint(4, 17));
  EXPECT_EQ(panelGlyphIndex(true, 2), 0);
  // The second picture is used for a disabled panel with exactly two glyphs; counts of 1 and 3
  // stay with the first.
  EXPECT_EQ(panelGlyphIndex(false, 2), 1);
  EXPECT_EQ(panelGlyphIndex(false, 1), 0);
  EXPECT_EQ(panelGlyphIndex(false, 3), 0);
  EXPECT_STREQ(panelSkinDataName(true), "panel_BG");
  EXPECT_STREQ(panelSkinDataName(false), "panel");
}

namespace {

QPixmap filled(int width, int height, const QColor& colour) {
  // A new QPixmap holds undefined pixels until it is filled, so colour checks would be unreliable
  // without the fill.
  QPixmap pixmap(width, height);
  pixmap.fill(colour);
  return pixmap;
}

class PanelDisplay : public ::testing::Test {
 protected:
  PanelDisplay() : panel(new TvqPanelDisplay(&form)) {
    form.resize(520, 80);
    // isVisible() is true only if the parents are shown too, so the checks on the bottom line
    // depend on this call.
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
  }
  QImage shot() { return panel->grab().toImage(); }

  QWidget form;
  TvqPanelDisplay* panel;
};

}  // namespace

TEST_F(PanelDisplay, StartsAsABorderlessRowWithALine) {
  EXPECT_EQ(panel->size(), QSize(500, 50));
  EXPECT_EQ(panel->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(panel->CaptionMargin(), 10);
  EXPECT_EQ(panel->CaptionWidth(), 150);
  EXPECT_EQ(panel->CaptionAlignment(), TvqAlignment::LeftJustify);
  EXPECT_EQ(panel->CaptionImageIndex(), 0);
  EXPECT_FALSE(panel->Selected());
  EXPECT_EQ(panel->SkinDataName(), "panel");
  TvqCustomLabel* label = panel->LabelCaption();
  EXPECT_EQ(label->geometry(), QRect(10, 0, 150, 50));
  EXPECT_TRUE(label->wordWrap());
  EXPECT_TRUE(label->font().bold());
  EXPECT_EQ(label->font().pointSize(), 9);
  EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(panel->bottomLine()->geometry(), QRect(0, 45, 500, 5));
  EXPECT_TRUE(panel->bottomLine()->isVisible());
}

TEST_F(PanelDisplay, SelectionSwitchesTheLook) {
  panel->SetSelected(true);
  EXPECT_EQ(panel->frameShape(), QFrame::Box);
  EXPECT_EQ(panel->SkinDataName(), "panel_BG");
  EXPECT_FALSE(panel->bottomLine()->isVisible());
  SaveGrab(*panel, "TvqPanelDisplay-selected");
  panel->SetSelected(false);
  EXPECT_EQ(panel->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(panel->SkinDataName(), "panel");
  EXPECT_TRUE(panel->bottomLine()->isVisible());
}

TEST_F(PanelDisplay, CaptionSettingsGoToTheLabel) {
  panel->SetCaption("Evaporador");
  EXPECT_EQ(panel->LabelCaption()->text(), "Evaporador");
  panel->SetCaptionMargin(30);
  panel->SetCaptionWidth(200);
  panel->SetCaptionAlignment(TvqAlignment::RightJustify);
  EXPECT_EQ(panel->LabelCaption()->geometry(), QRect(30, 0, 200, 50));
  EXPECT_EQ(panel->LabelCaption()->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  panel->setText("Condensador");
  EXPECT_EQ(panel->Caption(), "Condensador");
  // An empty text does not erase the caption; the previous one stays.
  panel->setText("");
  EXPECT_EQ(panel->Caption(), "Condensador");
}

TEST_F(PanelDisplay, AGlyphLeavesTheMarginAtRunTime) {
  panel->SetSpacing(2);
  panel->SetGlyph(filled(16, 16, Qt::blue));
  // Setting a 16 pixel glyph does not widen the margin of 10, so the test sets 20 itself to make
  // room. The glyph then covers columns 2 to 17 and rows 17 to 32.
  EXPECT_EQ(panel->CaptionMargin(), 10);
  panel->SetCaptionMargin(20);
  const QImage image = shot();
  EXPECT_EQ(image.pixelColor(2, 17), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(17, 32), QColor(Qt::blue));
  EXPECT_NE(image.pixelColor(18, 33), QColor(Qt::blue));
}

TEST_F(PanelDisplay, GlyphWinsOverTheCaptionImage) {
  panel->SetCaptionMargin(40);
  panel->SetCaptionImageList({filled(10, 10, Qt::green)});
  QImage image = shot();
  EXPECT_EQ(image.pixelColor(20, 25), QColor(Qt::green));
  QPixmap strip = filled(32, 16, Qt::red);
  {
    // The inner block ends the painter before the strip is handed over, since a pixmap should not
    // be passed on while it is still being painted.
    QPainter painter(&strip);
    painter.fillRect(16, 0, 16, 16, Qt::gray);
  }
  panel->SetGlyph(strip);
  panel->SetNumGlyphs(2);
  image = shot();
  EXPECT_EQ(image.pixelColor(6, 20), QColor(Qt::red));  // at 20 - 32 / 2
  // The strip starts at column 4 and one glyph is 16 wide, so drawing stops at column 19. Column
  // 20 would still be green if the caption image were drawn as well.
  EXPECT_NE(image.pixelColor(20, 25), QColor(Qt::green));
  panel->setEnabled(false);
  image = shot();
  EXPECT_EQ(image.pixelColor(6, 20), QColor(Qt::gray));  // the disabled look
}

TEST_F(PanelDisplay, ACaptionClickIsThePanelsClick) {
  QSignalSpy clicks(panel, &TvqPanelDisplay::clicked);
  QTest::mouseClick(panel->LabelCaption(), Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_EQ(clicks.count(), 1);
  // Column 400 lies right of the label, which ends at 159, so this click reaches the panel
  // directly. Both routes must give exactly one signal.
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(400, 10));
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(PanelDisplay, ShowsResizesAndGrabs) {
  panel->SetCaption("Temperatura de retorno do ar");
  panel->SetCaptionImageList({filled(12, 12, Qt::darkYellow)});
  panel->resize(300, 60);
  EXPECT_EQ(panel->LabelCaption()->height(), 60);
  EXPECT_EQ(panel->bottomLine()->geometry(), QRect(0, 55, 300, 5));
  const QImage image = shot();
  EXPECT_EQ(image.size(), QSize(300, 60));
  SaveGrab(*panel, "TvqPanelDisplay");
}
