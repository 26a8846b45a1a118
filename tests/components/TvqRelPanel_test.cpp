/*
 * Tests a filter row made of a check box, a condition button, and a minimum and a maximum edit
 * with a label between them. The first half calls free functions that work out a row's next state,
 * its menu marks, its decimal key and its layout from plain values, with no widget involved. The
 * second half drives a real panel with clicks, keys and setters and expects outcomes that follow
 * the same rules, so a change to a rule usually has to be made in both halves. The fixture shows
 * and activates the row first, because focus and popups depend on a live window.
 */
#include "components/visual/TvqRelPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
// The values are matched to the members of RelRowState by position, so reordering the members
// there changes what this builds. The flags are all true, which means a swap between two of them
// would go unnoticed here.
RelRowState enabledRow(const char* condition, const char* minText, const char* maxText) {
  return {true, condition, true, true, true, true, minText, maxText};
}
}  // namespace

// Checking an empty row gives the condition "[ ]" with all flags on and both texts empty.
// Unchecking gives back the default state, so the ">", "1" and "2" set beforehand are all lost.
TEST(RelRowMachine, CheckingEnablesAndUncheckingEmpties) {
  const RelRowState checked = checkRelRow({}, true);
  EXPECT_EQ(checked, enabledRow("[ ]", "", ""));
  const RelRowState unchecked = checkRelRow(enabledRow(">", "1", "2"), false);
  EXPECT_EQ(unchecked, RelRowState{});
}

// One input for setRelCondition and the result expected from it. There is no field for the minimum
// text because it must stay "1" in every case, even where its edit is disabled.
struct ConditionCase {
  const char* value;
  const char* condition;
  bool minEnabled, labelEnabled, maxEnabled;
  const char* maxText;
};

// GoogleTest finds this by the argument's type and uses it to show a case by its input string
// instead of as raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) {
  *os << '"' << c.value << '"';
}

class RelCondition : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(RelCondition, EnablesTheEditsTheConditionNeeds) {
  const ConditionCase& c = GetParam();
  // The row starts with both edits enabled and filled, so a condition that turns the maximum off
  // must also be seen to clear its "2".
  const RelRowState s = setRelCondition(enabledRow("[ ]", "1", "2"), c.value);
  EXPECT_EQ(s.condition, c.condition);
  EXPECT_EQ(s.minEnabled, c.minEnabled);
  EXPECT_EQ(s.labelEnabled, c.labelEnabled);
  EXPECT_EQ(s.maxEnabled, c.maxEnabled);
  EXPECT_EQ(s.minText, "1");
  EXPECT_EQ(s.maxText, c.maxText);
  EXPECT_TRUE(s.conditionEnabled);
}

INSTANTIATE_TEST_SUITE_P(Values, RelCondition,
                         ::testing::Values(ConditionCase{"[ ]", "[ ]", true, true, true, "2"},
                                           ConditionCase{"[x]", "[x]", true, true, true, "2"},
                                           ConditionCase{"  >  ", ">", true, false, false, ""},
                                           ConditionCase{"<", "<", true, false, false, ""},
                                           ConditionCase{"=", "=", true, false, false, ""},
                                           ConditionCase{"err", "err", false, false, false, ""},
                                           ConditionCase{"", "", true, true, true, "2"},
                                           ConditionCase{"  ", "", true, true, true, "2"},
                                           ConditionCase{"??", "??", true, false, false, ""}));

TEST(RelRowMachine, MenuItemsAndMarks) {
  // The condition is the symbol at the start of the item's text, so the description after it can
  // change without affecting the result.
  EXPECT_EQ(relConditionOfItem(">  maior que"), ">");
  EXPECT_EQ(relConditionOfItem("[x] fora"), "[x]");
  EXPECT_EQ(relConditionOfItem("err"), "err");
  EXPECT_EQ(relConditionOfItem(""), "");
  // The marks stand in menu order: "<" sets index 3, the place of the "<" item in the fixture's
  // menu. An empty condition marks nothing.
  EXPECT_EQ(relConditionMarks("<"), (std::array<bool, 6>{false, false, false, true, false, false}));
  EXPECT_EQ(relConditionMarks("[ ]"), (std::array<bool, 6>{true, false, false, false, false, false}));
  EXPECT_EQ(relConditionMarks(""), (std::array<bool, 6>{}));
}

// Either separator turns into the one given as second argument, so '.' with ',' yields ','. Other
// keys pass through unchanged.
TEST(RelRowMachine, DecimalKeys) {
  EXPECT_EQ(relValueKey(u'.', u','), u',');
  EXPECT_EQ(relValueKey(u',', u'.'), u'.');
  EXPECT_EQ(relValueKey(u',', u','), u',');
  EXPECT_EQ(relValueKey(u'5', u','), u'5');
}

TEST(RelRowMachine, LayoutFollowsTheRowWidth) {
  // The controls keep their distance from the right edge: at width 330 the maximum starts 40
  // before it, the label 80, the minimum 120 and the button 160. The check box takes what is left,
  // 170 - 6 = 164.
  const RelRowLayout narrow = layoutRelRow(330, 50, 6, 17, 20, 13);
  EXPECT_EQ(narrow.buttonLeft, 170);
  EXPECT_EQ(narrow.minLeft, 210);
  EXPECT_EQ(narrow.labelLeft, 250);
  EXPECT_EQ(narrow.maxLeft, 290);
  EXPECT_EQ(narrow.editTop, 16);
  EXPECT_EQ(narrow.buttonTop, 15);
  EXPECT_EQ(narrow.checkTop, 16);
  EXPECT_EQ(narrow.labelTop, 18);
  EXPECT_EQ(narrow.checkWidth, 164);
  // At width 400 the same distances give 400 - 160 = 240 and 400 - 40 = 360. The extra pixel of
  // height, 51 against 50, leaves the edits at 16.
  const RelRowLayout wide = layoutRelRow(400, 51, 6, 17, 20, 13);
  EXPECT_EQ(wide.buttonLeft, 240);
  EXPECT_EQ(wide.maxLeft, 360);
  EXPECT_EQ(wide.editTop, 16);
}

namespace {

class RelPanel : public ::testing::Test {
 protected:
  // The menu items are added in the order the marks use. The result of the wait is dropped, so a
  // window that never becomes active shows up as a failure in the test that checks focus, not
  // here.
  RelPanel() {
    for (const char* item : {"[ ] entre", "[x] fora", ">   maior", "<   menor", "=   igual", "err erro"}) {
      menu.addAction(item);
    }
    row.SetCaption("Temperatura");
    row.show();
    row.activateWindow();
    (void)QTest::qWaitForWindowActive(&row);
  }
  // The default locale belongs to the whole process, so it is put back here even when a test that
  // switched it stops early.
  ~RelPanel() override { QLocale::setDefault(QLocale::c()); }

  TvqRelPanel row;
  // Declared after the row and therefore destroyed before it, so the row briefly outlives a menu
  // it may have been given.
  QMenu menu;
};

}  // namespace

TEST_F(RelPanel, StartsDisabledAtItsSizes) {
  EXPECT_STREQ(row.metaObject()->className(), "TvqRelPanel");
  EXPECT_EQ(row.size(), QSize(330, 50));
  EXPECT_EQ(row.checkBox()->text(), "Temperatura");
  EXPECT_EQ(row.ateLabel()->text(), "a");
  // These positions are the ones layoutRelRow gives for 330 by 50, which ties the widgets to the
  // tested function.
  EXPECT_EQ(row.conditionButton()->geometry(), QRect(170, 15, 30, 20));
  EXPECT_EQ(row.minEdit()->pos(), QPoint(210, 16));
  EXPECT_EQ(row.ateLabel()->x(), 250);
  EXPECT_EQ(row.maxEdit()->pos(), QPoint(290, 16));
  EXPECT_EQ(row.checkBox()->width(), 164);
  for (QWidget* w :
       std::initializer_list<QWidget*>{row.conditionButton(), row.minEdit(), row.ateLabel(), row.maxEdit()}) {
    EXPECT_FALSE(w->isEnabled());
  }
  // Without a focus policy the button leaves the keyboard focus where it was when it is clicked.
  EXPECT_EQ(row.conditionButton()->focusPolicy(), Qt::NoFocus);
}

TEST_F(RelPanel, ClickingTheBoxEnablesTheRowAndFocusesTheMinimum) {
  // The click lands 5 pixels from the left, on the box itself, because a click in the empty space
  // after the caption need not toggle a check box.
  QTest::mouseClick(row.checkBox(), Qt::LeftButton, {}, QPoint(5, row.checkBox()->height() / 2));
  EXPECT_TRUE(row.Checked());
  EXPECT_EQ(row.Condicao(), "[ ]");
  for (QWidget* w :
       std::initializer_list<QWidget*>{row.conditionButton(), row.minEdit(), row.ateLabel(), row.maxEdit()}) {
    EXPECT_TRUE(w->isEnabled());
  }
  EXPECT_EQ(QApplication::focusWidget(), row.minEdit());
  // Both values are filled in first, so the empty texts after the second click show that
  // unchecking cleared them.
  row.SetMinValue("1");
  row.SetMaxValue("9");
  QTest::mouseClick(row.checkBox(), Qt::LeftButton, {}, QPoint(5, row.checkBox()->height() / 2));
  EXPECT_FALSE(row.Checked());
  EXPECT_EQ(row.Condicao(), "");
  EXPECT_EQ(row.MinValue(), "");
  EXPECT_EQ(row.MaxValue(), "");
  EXPECT_FALSE(row.minEdit()->isEnabled());
}

// Setting the property from code has the same effects as a mouse click: the condition becomes "[
// ]" and the edits are enabled. " err " is trimmed on this path too.
TEST_F(RelPanel, CheckedPropertyRunsTheClick) {
  row.SetChecked(true);
  EXPECT_EQ(row.Condicao(), "[ ]");
  EXPECT_TRUE(row.maxEdit()->isEnabled());
  row.SetCondicao(" err ");
  EXPECT_EQ(row.Condicao(), "err");
  EXPECT_FALSE(row.minEdit()->isEnabled());
  row.SetChecked(false);
  EXPECT_FALSE(row.conditionButton()->isEnabled());
}

TEST_F(RelPanel, ConditionMenuIsMarkedAndPopsUpUnderTheButton) {
  row.SetSkinPopupMenu(&menu);
  row.SetChecked(true);
  row.SetCondicao("<");
  QSignalSpy popups(&row, &TvqRelPanel::popupCondiction);
  QTest::mouseClick(row.conditionButton(), Qt::LeftButton);
  EXPECT_EQ(popups.count(), 1);
  const QList<QAction*> items = menu.actions();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(items[i]->isChecked(), i == 3) << i;
  EXPECT_TRUE(menu.isVisible());
  // The button is 20 high, so the point (0, 20) is just below its lower left corner.
  EXPECT_EQ(menu.pos(), row.conditionButton()->mapToGlobal(QPoint(0, 20)));
  menu.close();

  row.SetCondicao("[x]");
  row.CondicaoItemClick(items[2]);
  EXPECT_EQ(row.Condicao(), ">");
  EXPECT_TRUE(row.maxEdit()->isEnabled());  // the item sets the caption only
  EXPECT_TRUE(row.ateLabel()->isEnabled());
}

TEST_F(RelPanel, NoMenuNoPopupAndAGoneMenuIsForgotten) {
  QSignalSpy popups(&row, &TvqRelPanel::popupCondiction);
  row.SetChecked(true);
  QTest::mouseClick(row.conditionButton(), Qt::LeftButton);
  EXPECT_EQ(popups.count(), 0);
  // Allocated on the heap so that it can be deleted while the row still has it set. The row must
  // then report no menu, and a click must neither emit the signal nor touch the deleted object.
  auto* gone = new QMenu;
  row.SetSkinPopupMenu(gone);
  delete gone;
  EXPECT_EQ(row.CondictionMenu(), nullptr);
  QTest::mouseClick(row.conditionButton(), Qt::LeftButton);
  EXPECT_EQ(popups.count(), 0);
}

TEST_F(RelPanel, TypedSeparatorBecomesTheLocales) {
  row.SetChecked(true);
  // The locale changes while the panel already exists, so the separator has to be looked up as the
  // keys arrive. German turns the typed '.' into ',', and the C locale does the reverse for the
  // maximum.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QTest::keyClicks(row.minEdit(), "1.5");
  EXPECT_EQ(row.MinValue(), "1,5");
  QLocale::setDefault(QLocale::c());
  QTest::keyClicks(row.maxEdit(), "2,5");
  EXPECT_EQ(row.MaxValue(), "2.5");
}

TEST_F(RelPanel, TextsAndLayoutOfAWiderRow) {
  row.SetCaptionAte("até");
  EXPECT_EQ(row.CaptionAte(), "até");
  EXPECT_EQ(row.ateLabel()->text(), "até");
  // setText and Caption reach the same text, and an empty caption is accepted.
  row.setText("");
  EXPECT_EQ(row.Caption(), "");
  row.resize(400, 50);
  EXPECT_EQ(row.conditionButton()->x(), 240);
  EXPECT_EQ(row.maxEdit()->x(), 360);
}
