/*
 * Checks how a header section cuts its caption and places text, image and arrow. A made-up text
 * width stands in for font metrics, so the positions can be worked out by hand and are the same on
 * every system.
 */
#include "components/visual/HeaderLayout.h"

#include <gtest/gtest.h>

namespace {
// Every character 7 pixels wide; text 13 pixels high.
const TextWidth kWidth = [](const QString& t) { return static_cast<int>(t.size()) * 7; };
// In a section 20 high the text starts at 4, which is (20 - 13) / 2 = 3.5 rounded up.
constexpr int kTextHeight = 13;
}  // namespace

// A text that fits exactly is kept: 4 * 7 = 28. Otherwise the dots take 21 first, so 28 leaves
// room for one letter. The dots remain even where they are too wide, as in 20.
TEST(FitText, CutsAtTheEndAndAppendsDots) {
  EXPECT_EQ(fitText("Nome", 28, kWidth), "Nome");
  EXPECT_EQ(fitText("Nomes", 28, kWidth), "N...");
  EXPECT_EQ(fitText("Modelo", 35, kWidth), "Mo...");
  EXPECT_EQ(fitText("Modelo", 20, kWidth), "...");
  EXPECT_EQ(fitText("", 0, kWidth), "");
}

// The places of image and arrow are compared only when the case gives them a size.
struct SectionCase {
  const char* what;
  Qt::Alignment alignment;
  QSize image;
  QSize arrow;
  const char* caption;
  const char* text;
  QPoint textAt;
  QPoint imageAt;
  QPoint arrowAt;
};

void PrintTo(const SectionCase& c, std::ostream* os) {
  *os << c.what;
}

class HeaderSectionLayoutTest : public ::testing::TestWithParam<SectionCase> {};

// A section from x 100 to 200 and y 0 to 20: content from 105 to 195.
TEST_P(HeaderSectionLayoutTest, PlacesTextImageAndArrow) {
  const SectionCase& c = GetParam();
  HeaderSection section;
  section.left = 100;
  section.top = 0;
  section.right = 200;
  section.bottom = 20;
  section.caption = c.caption;
  section.alignment = c.alignment;
  section.image = c.image;
  section.arrow = c.arrow;
  const HeaderSectionLayout layout = layoutHeaderSection(section, kWidth, kTextHeight);
  EXPECT_EQ(layout.text, c.text);
  EXPECT_EQ(layout.textAt, c.textAt);
  if (!c.image.isEmpty()) {
    EXPECT_EQ(layout.imageAt, c.imageAt);
  }
  if (!c.arrow.isEmpty()) {
    EXPECT_EQ(layout.arrowAt, c.arrowAt);
  }
  EXPECT_EQ(layout.clip, QRect(105, 0, 90, 20));
}

// Right-aligned text ends at 195: 195 - 28 = 167. An image takes 26, its 16 and a gap of 10, and
// is centred together with the text. Beside an image a cut caption starts right after it, at 131,
// even when aligned right. The arrow ends at 195 and takes its room from the text: "Modelos X", 63
// wide, would fit in the 64 beside the image but is cut.
INSTANTIATE_TEST_SUITE_P(
    Sections, HeaderSectionLayoutTest,
    ::testing::Values(
        SectionCase{"left", Qt::AlignLeft, {}, {}, "Nome", "Nome", {105, 4}, {}, {}},
        SectionCase{"right", Qt::AlignRight, {}, {}, "Nome", "Nome", {167, 4}, {}, {}},
        SectionCase{"centred", Qt::AlignHCenter, {}, {}, "Nome", "Nome", {136, 4}, {}, {}},
        SectionCase{"cut", Qt::AlignRight, {}, {}, "Um texto bem comprido", "Um texto ...", {111, 4}, {}, {}},
        SectionCase{"image left", Qt::AlignLeft, {16, 16}, {}, "Nome", "Nome", {131, 4}, {105, 2}, {}},
        SectionCase{"image right", Qt::AlignRight, {16, 16}, {}, "Nome", "Nome", {167, 4}, {141, 2}, {}},
        SectionCase{"image centred", Qt::AlignHCenter, {16, 16}, {}, "Nome", "Nome", {149, 4}, {123, 2}, {}},
        SectionCase{
            "image cut", Qt::AlignRight, {16, 16}, {}, "Texto comprido", "Texto ...", {131, 4}, {105, 2}, {}},
        SectionCase{"arrow",
                    Qt::AlignLeft,
                    {},
                    {16, 16},
                    "Modelo do controlador",
                    "Modelo...",
                    {105, 4},
                    {},
                    {179, 2}},
        SectionCase{"arrow and image",
                    Qt::AlignLeft,
                    {16, 16},
                    {16, 16},
                    "Modelos X",
                    "Mod...",
                    {131, 4},
                    {105, 2},
                    {179, 2}}));
