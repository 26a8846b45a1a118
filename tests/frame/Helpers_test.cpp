/*
 * Checks the free helper functions for padding, byte order, choosing, formatting, version lookup
 * and DPI scaling. The helpers don't depend on one another, so the tests can run in any order.
 * Number padding is driven by a table of cases, while the scaling tests each build a fresh
 * ScalingForm with known sizes and compare it after the call.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVariant>
#include <array>
#include <vector>

#include "frame/Formata.h"
#include "frame/Geral.h"
#include "tests/support/BuildVersion.h"

struct PadCase {
  std::int32_t value;
  int width;
  bool left;
  char fill;
  const char* text;
};

// googletest finds this by the argument's type, so it has to stay in the namespace of PadCase;
// without it a failed case is printed as raw bytes.
void PrintTo(const PadCase& c, std::ostream* os) {
  *os << c.value << " width " << c.width;
}

class PadNumber : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadNumber, PadsTheDecimalText) {
  const PadCase& c = GetParam();
  EXPECT_EQ(PreencheNumero(c.value, c.width, c.left, QChar(c.fill)), QString(c.text));
}

// The width is a minimum: 12345 at width 4 comes out whole, and a width of 0 or -3 adds nothing.
// The sign counts as ordinary text, so -5 at width 4 gets two fills ahead of it, 00-5. The
// smallest 32-bit value is written as a subtraction because 2147483648 doesn't fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, PadNumber,
                         ::testing::Values(PadCase{7, 4, true, '0', "0007"},
                                           PadCase{12345, 4, true, '0', "12345"},
                                           PadCase{-5, 4, true, '0', "00-5"},
                                           PadCase{7, 4, false, '0', "7000"}, PadCase{0, 1, true, '0', "0"},
                                           PadCase{42, 0, true, '0', "42"}, PadCase{42, -3, false, ' ', "42"},
                                           PadCase{-2147483647 - 1, 4, true, '0', "-2147483648"}));

TEST(PadText, PadsOnEitherSide) {
  EXPECT_EQ(PreencheTexto("ab", 5, true, '*'), "***ab");
  EXPECT_EQ(PreencheTexto("ab", 5, false, ' '), "ab   ");
  EXPECT_EQ(PreencheTexto("", 2, false, '-'), "--");
  EXPECT_EQ(PreencheTexto("abc", 3, true, '0'), "abc");
  // The width counts characters, not bytes: this text has three characters in five UTF-8 bytes, so
  // width 4 adds one fill.
  EXPECT_EQ(PreencheTexto(QString::fromUtf8("ção"), 4, true, '_'), QString::fromUtf8("_ção"));
}

TEST(MontaWord, HighByteFirstAndOnlyEightBitsOfIt) {
  // The word is the low eight bits of high times 256, plus low: 257 keeps 1, giving 256 + 3 = 259,
  // and -1 keeps 0xFF, giving 0xFF00.
  const std::array<std::array<int, 3>, 6> cases{
      {{1, 2, 258}, {257, 3, 259}, {0, 0, 0}, {255, 255, 65535}, {-1, 0, 0xFF00}, {0x1234, 0x56, 0x3456}}};
  for (const auto& [high, low, word] : cases) {
    EXPECT_EQ(MontaWord(high, static_cast<std::uint8_t>(low)), word) << high << " " << low;
  }
}

TEST(InverteBytes, ReversesIntoTheDestination) {
  const std::vector<std::uint8_t> source{1, 2, 3};
  // The fourth byte, 9, lies past the count of 3 and must come through untouched.
  std::vector<std::uint8_t> destination(4, 9);
  EXPECT_EQ(InverteBytes(destination.data(), source.data(), 3), destination.data());
  EXPECT_EQ(destination, (std::vector<std::uint8_t>{3, 2, 1, 9}));
  EXPECT_EQ(InverteBytes(destination.data(), source.data(), 0), destination.data());
  EXPECT_EQ(destination, (std::vector<std::uint8_t>{3, 2, 1, 9}));
  InverteBytes(destination.data(), source.data(), 1);
  EXPECT_EQ(destination[0], 1);
}

TEST(Iif, ChoosesByTheCondition) {
  EXPECT_EQ(IIF(true, QVariant(1), QVariant("x")), QVariant(1));
  EXPECT_EQ(IIF(false, QVariant(1), QVariant("x")), QVariant("x"));
  EXPECT_EQ(IIF(false, 2.5, 3.5), 3.5);
}

TEST(FormataTexto, FormatsLikePrintfWithoutTheLocale) {
  EXPECT_EQ(FormataTexto(QString::fromUtf8("Modelo %d não suportado"), 42),
            QString::fromUtf8("Modelo 42 não suportado"));
  EXPECT_EQ(FormataTexto("%s-%03d|%-4s|", "ab", 7, "c"), "ab-007|c   |");
  EXPECT_EQ(FormataTexto("%.2f %x %%", 3.14159, 255), "3.14 ff %");
  EXPECT_EQ(FormataTexto("no arguments"), "no arguments");
}

TEST(LeInfoVersao, AnswersTheVersionTheProgramWasBuiltAs) {
  EXPECT_TRUE(IsBuildVersion(LeInfoVersao("FileVersion")));
  EXPECT_EQ(LeInfoVersao("fileversion"), LeInfoVersao("FileVersion"));
  EXPECT_EQ(LeInfoVersao("NoSuchValue"), "");
}

namespace {

// A form with one control of each kind the scaling treats differently.
struct ScalingForm {
  ScalingForm() {
    form.resize(400, 300);
    // Point size 8 and heights of 20 become 10 and 25 at 120/96, whole numbers that leave no
    // rounding to the checks.
    for (QWidget* w : std::initializer_list<QWidget*>{button, radio, edit, label, group, combo}) {
      QFont font = w->font();
      font.setPointSize(8);
      w->setFont(font);
    }
    combo->resize(100, 20);
    status->resize(400, 20);
    grid->resize(200, 100);
    grid->verticalHeader()->setDefaultSectionSize(24);
    grid->setColumnWidth(0, 50);
    grid->setColumnWidth(1, 64);
  }

  // Members are built in declaration order: form comes first because the others need it as parent
  // or ancestor, and group precedes radio, which is placed inside it. The form deletes its
  // children, so the plain pointers are not freed here.
  QWidget form;
  QPushButton* button = new QPushButton("OK", &form);
  QGroupBox* group = new QGroupBox("Grupo", &form);
  QRadioButton* radio = new QRadioButton("A", group);
  QLineEdit* edit = new QLineEdit(&form);
  QLabel* label = new QLabel("Nome", &form);
  QComboBox* combo = new QComboBox(&form);
  QStatusBar* status = new QStatusBar(&form);
  QTableWidget* grid = new QTableWidget(3, 2, &form);
  QWidget* panel = new QWidget(&form);
};

}  // namespace

TEST(AjustaDpiControles, ScalesFontsAndTheHeightsItNames) {
  ScalingForm f;
  const QFont gridFont = f.grid->font();
  const QFont panelFont = f.panel->font();
  AjustaDpiControles(&f.form, 120, 96);
  // radio sits one level deeper, inside group; size 10 shows that it was reached and scaled just
  // once.
  for (QWidget* w : std::initializer_list<QWidget*>{f.button, f.radio, f.edit, f.label, f.group, f.combo}) {
    EXPECT_EQ(w->font().pointSize(), 10) << w->metaObject()->className();
  }
  EXPECT_EQ(f.combo->height(), 25);
  EXPECT_EQ(f.status->height(), 25);
  EXPECT_EQ(f.grid->font(), gridFont);
  EXPECT_EQ(f.grid->verticalHeader()->defaultSectionSize(), 24);
  EXPECT_EQ(f.panel->font(), panelFont);
  EXPECT_EQ(f.form.size(), QSize(400, 300));
}

TEST(AjustaDpiControles, SameFactorChangesNothing) {
  ScalingForm f;
  AjustaDpiControles(&f.form, 96, 96);
  EXPECT_EQ(f.button->font().pointSize(), 8);
  EXPECT_EQ(f.radio->font().pointSize(), 8);
  EXPECT_EQ(f.combo->height(), 20);
}

TEST(AjustaDpiGradeTexto, ScalesRowHeightAndEveryColumn) {
  ScalingForm f;
  // The factor is 1.25, so rows go from 24 to 30, and a column of 50 gives 62.5, rounded up to 63.
  // The second call has factor 1 and works on the current sizes, so 30 stays.
  AjustaDpiGradeTexto(f.grid, 120, 96);
  EXPECT_EQ(f.grid->verticalHeader()->defaultSectionSize(), 30);
  EXPECT_EQ(f.grid->columnWidth(0), 63);  // 62.5
  EXPECT_EQ(f.grid->columnWidth(1), 80);
  AjustaDpiGradeTexto(f.grid, 96, 96);
  EXPECT_EQ(f.grid->verticalHeader()->defaultSectionSize(), 30);
}
