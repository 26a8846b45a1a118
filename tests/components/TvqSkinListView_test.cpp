/*
 * Tests a list view that sorts its rows by header click or by an assigned order, finds rows by
 * typed text and can draw an arrow on the sorted header section. The sort depends on the chosen
 * column, its tag, which selects how values are compared, and its minimum width, which serves as
 * the direction mark: 1 after a descending sort and 0 after an ascending one. CompareGrid reads
 * that mark, so order and width have to change together. Tests that use the mouse or keyboard call
 * showList first and then read the rows back as text.
 */
#include "components/visual/TvqSkinListView.h"

#include <gtest/gtest.h>

#include <climits>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QSignalSpy>
#include <QTest>

#include "components/visual/Bitmaps.h"

namespace {

class ListView : public ::testing::Test {
 protected:
  // Three columns of 140 take 420 of the 450 pixels, so the middle of each header section is in
  // view and can be clicked.
  ListView() {
    list.setColumnCount(3);
    list.setHeaderLabels({"Nome", "Valor", "Tamanho"});
    list.resize(450, 200);
    for (int c = 0; c < 3; ++c) list.setColumnWidth(c, 140);
  }

  // A failed ASSERT leaves just this helper, and the calling test carries on after it.
  void showList() {
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }

  // The new item belongs to the list, which deletes it. Passing fewer texts than there are columns
  // makes a row without those sub-items, which the tie test relies on.
  QTreeWidgetItem* add(const QStringList& texts, bool checked = false) {
    auto* item = new QTreeWidgetItem(&list, texts);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    return item;
  }

  QStringList column(int c) const {
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i) texts << list.topLevelItem(i)->text(c);
    return texts;
  }

  void clickHeader(int c) {
    QHeaderView* header = list.header();
    // The middle of the section is used because a press near its edge would start a resize instead
    // of a click.
    const QPoint at(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

  // Teal pixels of the header's rendering inside column c.
  int arrowPixels(int c) {
    const QImage image = list.header()->grab().toImage();
    const int left = list.header()->sectionViewportPosition(c);
    int count = 0;
    for (int x = left; x < left + list.header()->sectionSize(c) && x < image.width(); ++x) {
      // The comparison adds 1 for an exact colour match, so the black outline and the caption's
      // text are not counted.
      for (int y = 0; y < image.height(); ++y) count += image.pixelColor(x, y) == QColor(0, 128, 128);
    }
    return count;
  }

  TvqSkinListView list;
};

}  // namespace

TEST_F(ListView, StartsUnsortedWithColumnZeroAscending) {
  EXPECT_STREQ(list.metaObject()->className(), "TvqSkinListView");
  EXPECT_EQ(list.SortColumn(), 0);
  EXPECT_EQ(list.OrderSort(), sortOrder::osCrescent);
  EXPECT_FALSE(list.ShowOrderImage());
  EXPECT_EQ(list.columnTag(1), 0);
  EXPECT_EQ(list.columnMinWidth(1), 0);
  EXPECT_EQ(list.columnImageIndex(1), -1);
}

TEST_F(ListView, HeaderClicksAlternateAndANewColumnStartsDescending) {
  showList();
  add({"b", "2"});
  add({"C", "1"});
  add({"a", "3"});
  QSignalSpy clicks(&list, &TvqSkinListView::columnClick);
  // The column's width mark goes from 0 to 1, so the first click sorts descending even though the
  // list started out as ascending. Case is ignored: by character code "C" would come after both
  // small letters in this order.
  clickHeader(0);
  EXPECT_EQ(column(0), (QStringList{"C", "b", "a"}));
  EXPECT_EQ(list.OrderSort(), sortOrder::osDecrescent);
  EXPECT_EQ(list.columnMinWidth(0), 1);
  clickHeader(0);
  EXPECT_EQ(column(0), (QStringList{"a", "b", "C"}));
  EXPECT_EQ(list.OrderSort(), sortOrder::osCrescent);
  // This third click leaves column 0 descending with its mark at 1. The click on column 1 must
  // then reset that mark and start its own column descending.
  clickHeader(0);
  clickHeader(1);
  EXPECT_EQ(list.SortColumn(), 1);
  EXPECT_EQ(column(1), (QStringList{"3", "2", "1"}));
  EXPECT_EQ(list.columnMinWidth(0), 0);
  EXPECT_EQ(list.columnMinWidth(1), 1);
  ASSERT_EQ(clicks.count(), 4);
  EXPECT_EQ(clicks.last().at(0).toInt(), 1);
}

TEST_F(ListView, AssigningTheOrderSortsTheSortColumnOnce) {
  // With this tag the comma is read as a decimal separator, so "10" comes after "2,25", where a
  // text comparison would put it first. Text that is not a number, such as "abc", sorts below the
  // numbers.
  list.setColumnTag(1, kTagDecimal);
  add({"x", "10"});
  add({"y", "2,25"});
  add({"z", "abc"});
  add({"w", "1,5"});
  QSignalSpy clicks(&list, &TvqSkinListView::columnClick);
  // Choosing the column neither sorts nor emits anything. The single columnClick counted below
  // comes from assigning the order.
  list.setSortColumn(1);
  list.setOrderSort(sortOrder::osCrescent);
  EXPECT_EQ(column(1), (QStringList{"abc", "1,5", "2,25", "10"}));
  EXPECT_EQ(list.columnMinWidth(1), 0);
  EXPECT_EQ(list.OrderSort(), sortOrder::osCrescent);
  EXPECT_EQ(clicks.count(), 1);
  list.setOrderSort(sortOrder::osDecrescent);
  EXPECT_EQ(column(1), (QStringList{"10", "2,25", "1,5", "abc"}));
  add({"v", "5"});
  EXPECT_EQ(column(1).last(), "5");  // rows added later wait for the next sort
  // Sort repeats the present order without switching direction, so the new "5" moves in between
  // "10" and "2,25".
  list.Sort();
  EXPECT_EQ(column(1), (QStringList{"10", "5", "2,25", "1,5", "abc"}));
}

TEST_F(ListView, OrderOutsideTheColumnsIsOnlyStored) {
  add({"b"});
  add({"a"});
  QSignalSpy clicks(&list, &TvqSkinListView::columnClick);
  // The columns run from 0 to 2, so these are the nearest values outside them. The order is
  // remembered, but no row moves and no signal is sent. ColClick ignores such a column in the same
  // way.
  for (int column : {-1, 3}) {
    list.setSortColumn(column);
    list.setOrderSort(sortOrder::osDecrescent);
    EXPECT_EQ(list.OrderSort(), sortOrder::osDecrescent);
  }
  list.ColClick(7);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(column(0), (QStringList{"b", "a"}));
}

TEST_F(ListView, CheckStateAndSizeRules) {
  list.setColumnTag(0, kTagChecked);
  list.setColumnTag(2, kTagSize);
  add({"a", "", "1,5 MB"}, true);
  add({"b", "", "900 KB"}, false);
  add({"c", "", "2 mb"}, true);
  list.setSortColumn(0);
  list.setOrderSort(sortOrder::osCrescent);
  // Unchecked rows come first when ascending. "a" and "c" tie, and they keep their relative order
  // in both directions.
  EXPECT_EQ(column(0), (QStringList{"b", "a", "c"}));
  list.setOrderSort(sortOrder::osDecrescent);
  EXPECT_EQ(column(0), (QStringList{"a", "c", "b"}));
  list.setSortColumn(2);
  list.setOrderSort(sortOrder::osCrescent);
  // The unit counts and its case does not matter: 900 KB is less than 1,5 MB, although 900 is the
  // largest bare number.
  EXPECT_EQ(column(2), (QStringList{"900 KB", "1,5 MB", "2 mb"}));
}

TEST_F(ListView, RowsWithoutTheSubItemTie) {
  add({"a", "9"});
  add({"b"});
  add({"c", "1"});
  const QTreeWidgetItem* shortRow = list.topLevelItem(1);
  // A row that lacks the compared column gives 0 whichever side it is on, so the result does not
  // depend on the argument order.
  EXPECT_EQ(TvqSkinListView::CompareGrid(list, *shortRow, *list.topLevelItem(0), 1), 0);
  EXPECT_EQ(TvqSkinListView::CompareGrid(list, *list.topLevelItem(0), *shortRow, 1), 0);
  EXPECT_GT(TvqSkinListView::CompareGrid(list, *list.topLevelItem(0), *list.topLevelItem(2), 1), 0);
  // The width mark alone flips the sign: "9" against "1" is positive with 0 and negative with 1.
  list.setColumnMinWidth(1, 1);
  EXPECT_LT(TvqSkinListView::CompareGrid(list, *list.topLevelItem(0), *list.topLevelItem(2), 1), 0);
}

TEST_F(ListView, SelectionFollowsTheRows) {
  showList();
  add({"b"});
  QTreeWidgetItem* chosen = add({"a"});
  add({"c"});
  list.setCurrentItem(chosen);
  clickHeader(0);
  // The same item pointer stays current and selected, so sorting must move the rows and not
  // rebuild them. Descending order puts "a" last, at index 2.
  EXPECT_EQ(list.currentItem(), chosen);
  EXPECT_TRUE(chosen->isSelected());
  EXPECT_EQ(list.indexOfTopLevelItem(chosen), 2);
}

// Typed letters, each within the keyboard's interval of the one before
// however busy the machine, find a row by the search column's text whichever
// cell was clicked, as they find it where the first column is the one.
TEST_F(ListView, TypedLettersFindTheRowByTheSearchColumn) {
  showList();
  const int intervalo = QApplication::keyboardInputInterval();
  // With the longest possible interval a slow machine cannot split "cab" into separate searches.
  // The setting is shared by the whole application, so the old value is put back after typing.
  QApplication::setKeyboardInputInterval(INT_MAX);
  add({"1", "Beta"});
  add({"2", "Camara"});
  add({"3", "Cabine"});
  add({"4", "Delta"});
  list.setKeyboardSearchColumn(1);
  const int y = list.visualItemRect(list.topLevelItem(0)).center().y();
  // The click goes into column 2 so that the current cell is not in the search column, which is 1.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    QPoint(list.header()->sectionViewportPosition(2) + 5, y));
  ASSERT_EQ(list.currentIndex().column(), 2);
  // "ca" fits both "Camara" and "Cabine", and the third letter decides. The small letters also
  // show that case is ignored.
  QTest::keyClicks(&list, "cab");
  QApplication::setKeyboardInputInterval(intervalo);
  ASSERT_EQ(list.selectedItems().size(), 1);
  EXPECT_EQ(list.selectedItems().first()->text(1), "Cabine");
  EXPECT_EQ(list.currentItem(), list.selectedItems().first());
}

// A letter made with a dead key reaches the list as an input method's text,
// which the platform gives only to a widget that takes one: the list takes
// it, into the typed search, and opens nothing on it.
TEST_F(ListView, AnInputMethodsTextGoesToTheTypedSearch) {
  showList();
  add({"1", "Elan"});
  QTreeWidgetItem* acentuada = add({"2", "Élan"});
  add({"3", "Zeta"});
  list.setKeyboardSearchColumn(1);
  list.setFocus();
  QInputMethodQueryEvent pergunta(Qt::ImEnabled);
  QApplication::sendEvent(&list, &pergunta);
  EXPECT_TRUE(pergunta.value(Qt::ImEnabled).toBool()) << "no input method's text is given to the list";
  QInputMethodEvent texto;
  // The small "é" must match the capital in "Élan" but not the plain letter of "Elan", so case is
  // ignored while the accent is not.
  texto.setCommitString(QStringLiteral("é"));
  QApplication::sendEvent(&list, &texto);
  EXPECT_EQ(list.selectedItems(), QList<QTreeWidgetItem*>{acentuada});
  EXPECT_EQ(list.currentItem(), acentuada);
  // An open item editor would be a child widget of the viewport.
  EXPECT_EQ(list.viewport()->findChild<QWidget*>(), nullptr) << "an editor opened";
}

// A move key whose row is the current one (which the view leaves where it
// is) selects it, as Space does; a key that moves selects the row it moves
// to, and a row already selected stays so.
TEST_F(ListView, AMoveKeyThatStaysOnTheCurrentRowSelectsIt) {
  struct Caso {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int from;
    bool selected;  // the current row selected before the key
    int chosen;     // the row selected after it; -1 none
  };
  // Home from row 0 or End from row 4 has nowhere to go and selects that row. Down from row 0
  // moves, so row 1 ends up selected and not row 0. Escape is not a move key and leaves the
  // selection empty.
  const Caso casos[] = {
      {Qt::Key_Home, {}, 0, false, 0},     {Qt::Key_Up, {}, 0, false, 0},
      {Qt::Key_PageUp, {}, 0, false, 0},   {Qt::Key_Home, Qt::ControlModifier, 0, false, 0},
      {Qt::Key_End, {}, 4, false, 4},      {Qt::Key_Down, {}, 4, false, 4},
      {Qt::Key_PageDown, {}, 4, false, 4}, {Qt::Key_End, Qt::ControlModifier, 4, false, 4},
      {Qt::Key_Down, {}, 0, false, 1},     {Qt::Key_Home, Qt::ControlModifier, 0, true, 0},
      {Qt::Key_Escape, {}, 0, false, -1},
  };
  showList();
  list.setSelectionMode(QAbstractItemView::SingleSelection);
  list.setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int i = 0; i < 5; ++i) add({QString::number(i), QStringLiteral("receita %1").arg(i)});
  list.setFocus();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << "key " << caso.key << " from row " << caso.from);
    list.clearSelection();
    list.setCurrentCell(list.model()->index(caso.from, 1));
    // Set last, after the current cell, so the row starts exactly as the case asks even if making
    // it current changed the selection.
    list.topLevelItem(caso.from)->setSelected(caso.selected);
    QTest::keyClick(&list, caso.key, caso.modifiers);
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    EXPECT_EQ(selected.isEmpty() ? -1 : list.indexOfTopLevelItem(selected.first()), caso.chosen);
    EXPECT_LE(selected.size(), 1);
  }
}

TEST_F(ListView, ArrowOnlyInTheSortedSectionWhenShown) {
  showList();
  add({"a", "1"});
  add({"b", "2"});
  clickHeader(1);
  // The column is already sorted here, but the arrow is off by default, so no teal may appear
  // before setShowOrderImage.
  EXPECT_EQ(arrowPixels(1), 0);
  list.setShowOrderImage(true);
  EXPECT_GT(arrowPixels(1), 0);
  EXPECT_EQ(arrowPixels(0), 0);
  EXPECT_EQ(arrowPixels(2), 0);
}

TEST(ListViewBitmaps, ArrowsPointUpAndDownOnATransparentBackground) {
  const QImage up = vqBitmapImage("IMGSETAUP");
  const QImage down = vqBitmapImage("IMGSETADOWN");
  ASSERT_EQ(up.size(), QSize(16, 16));
  // The up arrow has its tip at (7, 5) and its base on row 10 from 2 to 12. The down arrow is the
  // mirror image, with its base on row 5 and its tip at (7, 10).
  EXPECT_EQ(up.pixelColor(7, 5), QColor(Qt::black));
  EXPECT_EQ(up.pixelColor(2, 10), QColor(Qt::black));
  EXPECT_EQ(up.pixelColor(12, 10), QColor(Qt::black));
  EXPECT_EQ(up.pixelColor(7, 8), QColor(0, 128, 128));
  EXPECT_EQ(down.pixelColor(7, 10), QColor(Qt::black));
  EXPECT_EQ(down.pixelColor(2, 5), QColor(Qt::black));
  EXPECT_EQ(up.pixelColor(0, 15), QColor(255, 0, 255));
  const QImage mask = vqBitmap("IMGSETAUP").mask().toImage();
  // The magenta corner and the teal body must differ in the mask, which makes the corner
  // transparent. Comparing the two avoids relying on how the mask image encodes its colours.
  EXPECT_NE(mask.pixel(0, 15), mask.pixel(7, 8));
  EXPECT_TRUE(vqBitmap("NOSUCH").isNull());
}
