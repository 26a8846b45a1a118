/*
 * Checks a label whose text is turned upwards, first through the two plain functions that work out
 * its bounds and the origin of its text, then through the widget itself. The functions are tested
 * with fixed numbers. The widget tests measure the text with the label's own font, since sizes
 * differ between systems, and read pixels from a grabbed image to see where and in which colours
 * it paints.
 */
#include "components/visual/TvqLabel.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "tests/support/Grab.h"

// Text of 80 by 13 gives a label 13 wide and 80 high, whatever the old size. Alignment only
// decides the new left edge, and the top stays at 20.
TEST(VerticalLabelBounds, WidthAndHeightOfTheTextAreSwapped) {
  const QRect bounds(10, 20, 65, 17);
  const QSize text(80, 13);
  EXPECT_EQ(verticalLabelBounds(bounds, text, TvqAlignment::LeftJustify, false), QRect(10, 20, 13, 80));
  EXPECT_EQ(verticalLabelBounds(bounds, text, TvqAlignment::Center, false), QRect(10, 20, 13, 80));
  // Right-justified: the old left plus the old width less the text's horizontal width.
  EXPECT_EQ(verticalLabelBounds(bounds, text, TvqAlignment::RightJustify, false), QRect(-5, 20, 13, 80));
  // The last argument swaps left and right: left-justified now gives 10 + 65 - 80 = -5, and
  // right-justified keeps 10.
  EXPECT_EQ(verticalLabelBounds(bounds, text, TvqAlignment::LeftJustify, true), QRect(-5, 20, 13, 80));
  EXPECT_EQ(verticalLabelBounds(bounds, text, TvqAlignment::RightJustify, true), QRect(10, 20, 13, 80));
}

TEST(VerticalLabelPlacement, BottomLayoutAtNinetyDegreesEndsAtTheBottomEdge) {
  // One row of the table; what names the row in the failure message.
  struct Case {
    const char* what;
    QSize client;
    TvqAlignment alignment;
    TvqTextLayout layout;
    int orientation;
    QPoint origin;
    bool singleLine;
  };
  // With the bottom layout at 90 degrees, y is the client height. Right-justified, x is 30 - 80 =
  // -50, and centred it is half of that, -25. At 45 degrees y is 200 - 13 = 187. The orientation
  // counts in tenths of a degree. The rows with another layout, or turned 0 or 270 degrees, keep
  // the origin at zero and are not held to a single line.
  const QSize text(80, 13);
  const Case cases[] = {
      {"upwards, fitted", {13, 80}, TvqAlignment::LeftJustify, TvqTextLayout::Bottom, 900, {0, 80}, true},
      {"upwards, tall", {30, 200}, TvqAlignment::LeftJustify, TvqTextLayout::Bottom, 900, {0, 200}, true},
      {"upwards, right", {30, 200}, TvqAlignment::RightJustify, TvqTextLayout::Bottom, 900, {-50, 200}, true},
      {"upwards, centred", {30, 200}, TvqAlignment::Center, TvqTextLayout::Bottom, 900, {-25, 200}, true},
      {"at 45 degrees", {30, 200}, TvqAlignment::LeftJustify, TvqTextLayout::Bottom, 450, {0, 187}, true},
      {"flat", {30, 200}, TvqAlignment::LeftJustify, TvqTextLayout::Bottom, 0, {0, 0}, false},
      {"downwards", {30, 200}, TvqAlignment::LeftJustify, TvqTextLayout::Bottom, 2700, {0, 0}, false},
      {"centre layout", {30, 200}, TvqAlignment::LeftJustify, TvqTextLayout::Center, 900, {0, 0}, false},
      {"top layout", {30, 200}, TvqAlignment::LeftJustify, TvqTextLayout::Top, 900, {0, 0}, false},
  };
  for (const Case& c : cases) {
    const VerticalTextPlacement place =
        placeVerticalText(c.client, text, c.alignment, c.layout, c.orientation);
    EXPECT_EQ(place.origin, c.origin) << c.what;
    EXPECT_EQ(place.singleLine, c.singleLine) << c.what;
  }
}

namespace {

// The form owns the label as its parent and deletes it. It has to be declared first, since the
// label is created with its address.
class VerticalLabel : public ::testing::Test {
 protected:
  VerticalLabel() {
    form.resize(300, 300);
    label->move(100, 10);
  }
  // Measures the text unturned. The mnemonic flag keeps an ampersand from counting towards the
  // width, so the expected sizes treat accelerators as the label does.
  QSize measured(const QString& text) const {
    return QFontMetrics(label->font()).boundingRect(QRect(), Qt::TextShowMnemonic, text).size();
  }
  QWidget form;
  TvqLabel* label = new TvqLabel(&form);
};

// The rows and columns of the image that hold a pixel of the colour.
QRect inkBox(const QImage& image, const QColor& ink) {
  // Starts as a null rectangle, which uniting replaces by the first pixel found. Without a match
  // it stays null and isEmpty() tells the caller.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Only exact matches count; blended shades at the edges of the letters are left out.
      if (image.pixelColor(x, y) == ink) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

}  // namespace

TEST_F(VerticalLabel, MadeLeftJustifiedAtTheBottomTurnedUpwards) {
  EXPECT_STREQ(label->metaObject()->className(), "TvqLabel");
  EXPECT_TRUE(label->AutoSize());
  EXPECT_EQ(label->Alignment(), TvqAlignment::LeftJustify);
  EXPECT_EQ(label->Layout(), TvqTextLayout::Bottom);
  EXPECT_FALSE(label->WordWrap());
  EXPECT_EQ(label->FontOrientation(), 900);
  EXPECT_FALSE(label->Transparent());
  EXPECT_TRUE(label->ShowAccelChar());
}

TEST_F(VerticalLabel, AutoSizeFitsTheTurnedText) {
  label->setText("Temperatura");
  const QSize text = measured("Temperatura");
  EXPECT_EQ(label->MeasureText(), text);
  EXPECT_EQ(label->geometry(), QRect(100, 10, text.height(), text.width()));
  // The width is therefore expected to equal that of the text without its ampersand.
  label->setText("&Umidade relativa");  // the accelerator mark takes no room
  EXPECT_EQ(label->size(),
            QSize(measured("&Umidade relativa").height(), measured("Umidade relativa").width()));
  QFont big = label->font();
  big.setPixelSize(30);
  label->setFont(big);
  // A new font has to trigger a new fit too; the label's width is then the line height of the
  // larger font.
  EXPECT_EQ(label->width(), QFontMetrics(big).height());
}

TEST_F(VerticalLabel, RightJustifiedMovesByTheHorizontalTextWidth) {
  // Auto size stays off while text, alignment and size are set, so that the bounds move once, from
  // the known width of 65, when it is turned on.
  label->setAutoSize(false);
  label->setText("Pressão");
  label->setAlignment(TvqAlignment::RightJustify);
  label->resize(65, 17);
  label->setAutoSize(true);
  // The shift uses the length of the text, not the narrow width the label ends up with. A text 80
  // long would give x = 100 + 65 - 80 = 85.
  EXPECT_EQ(label->x(), 100 + 65 - measured("Pressão").width());
  EXPECT_EQ(label->width(), measured("Pressão").height());
}

TEST_F(VerticalLabel, WithoutAutoSizeTheBoundsStay) {
  label->setAutoSize(false);
  label->resize(40, 120);
  label->setText("Nível");
  EXPECT_EQ(label->geometry(), QRect(100, 10, 40, 120));
}

TEST_F(VerticalLabel, EmptyCaptionMeasuresAsABlank) {
  // Sets a text first so that clearing it is a real change. The label then takes the size of one
  // blank instead of shrinking to nothing.
  label->setText("x");
  label->setText("");
  EXPECT_EQ(label->size(), QSize(measured(" ").height(), measured(" ").width()));
}

TEST_F(VerticalLabel, TextRunsUpwardsFromTheBottomLeftCorner) {
  label->setAutoSize(false);
  label->setGeometry(10, 10, 40, 200);
  label->setColor(Qt::white);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(p);
  label->setText("MMMM");
  const QSize text = measured("MMMM");
  const QImage image = label->grab().toImage();
  // This point lies near the top and to the right of the column of text, so it shows the
  // background.
  EXPECT_EQ(image.pixelColor(35, 5), QColor(Qt::white)) << "filled with the label's colour";
  const QRect ink = inkBox(image, Qt::black);
  ASSERT_FALSE(ink.isEmpty());
  // Text that starts at the bottom and runs upwards reaches no higher than its own length, with
  // one pixel of tolerance.
  EXPECT_GE(ink.top(), 200 - text.width() - 1);
  // Dividing by ten accepts rows 190 to 199, since the letters need not touch the very last row.
  EXPECT_EQ(ink.bottom() / 10, 199 / 10) << "the text ends near the bottom edge";
  EXPECT_LE(ink.right(), text.height());
  EXPECT_GT(ink.height(), ink.width()) << "the text runs upright";
}

TEST_F(VerticalLabel, TransparentLeavesTheParentVisible) {
  form.setAutoFillBackground(true);
  QPalette p = form.palette();
  p.setColor(QPalette::Window, Qt::yellow);
  form.setPalette(p);
  label->setText("Temp");
  label->setColor(Qt::white);
  label->setTransparent(true);
  // Grabs the form, not the label, because the parent's yellow has to be part of the picture.
  const QImage image = form.grab(label->geometry()).toImage();
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::yellow));
  label->setTransparent(false);
  EXPECT_EQ(form.grab(label->geometry()).toImage().pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(VerticalLabel, ShowsResizesAndGrabs) {
  label->setText("Temperatura de insuflamento");
  form.show();
  // With auto size on, the label would not keep a size chosen by the caller.
  label->setAutoSize(false);
  label->resize(30, 250);
  const QImage image = label->grab().toImage();
  EXPECT_EQ(image.size(), QSize(30, 250));
  label->setEnabled(false);
  SaveGrab(form, "TvqLabel");
}
