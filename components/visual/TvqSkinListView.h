#pragma once
#include <QList>
#include <QPixmap>
#include <QTreeWidget>

#include <optional>

#include "components/visual/ListSort.h"

// A report-style list whose rows sort by a click on a column header. Each
// column chooses its comparison rule by its tag (ListSortTag) and keeps its
// direction flag in its minimum width (0 ascending, else descending); the
// direction alternates on repeated clicks and every newly clicked column
// starts descending. The sorted column's header can show an arrow.
class TvqSkinListView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TvqSkinListView(QWidget* owner = nullptr);

  int SortColumn() const { return sortColumn_; }
  void setSortColumn(int column) { sortColumn_ = column; }  // no re-sort
  sortOrder OrderSort() const { return orderSort_; }
  void setOrderSort(sortOrder value);
  bool ShowOrderImage() const { return showOrderImage_; }
  void setShowOrderImage(bool show);

  // Column state; columns that do not exist read as 0 (image -1) and ignore writes.
  int columnTag(int column) const;
  void setColumnTag(int column, int tag);
  int columnMinWidth(int column) const;
  void setColumnMinWidth(int column, int minWidth);
  int columnImageIndex(int column) const;
  void setColumnImageIndex(int column, int index);
  void setSmallImages(const QList<QPixmap>& images);

  // A click on the header of column: raises columnClick, flips the flags and sorts.
  void ColClick(int column);
  // Re-sorts by the current column and direction.
  void Sort() { setOrderSort(orderSort_); }
  // Negative when a sorts before b, by the rule and direction of column of view.
  static int CompareGrid(const TvqSkinListView& view, const QTreeWidgetItem& a, const QTreeWidgetItem& b,
                         int column);
  // Draws caption, image and sort arrow of one header section; pressed is not used.
  void DrawHeader(QPainter& painter, int column, bool pressed, const QRect& rect) const;
  // The narrowest header section that shows the column's caption, image and
  // sort arrow whole, in the header's font.
  int HeaderWidth(int column) const;
  // Whether the cell's text is drawn cut (elided) in its column's width; such
  // a cell shows its whole text as a tooltip.
  bool TextCut(const QModelIndex& index) const;
  // The column whose texts a name typed on the list is looked for in,
  // whichever cell a click made current; -1 (the default) leaves it to the
  // current cell's column. The name's letters come as keys, or as an input
  // method's text (a letter made with a dead key is composed there).
  int KeyboardSearchColumn() const { return keyboardSearchColumn_; }
  void setKeyboardSearchColumn(int column) { keyboardSearchColumn_ = column; }
  void keyboardSearch(const QString& search) override;
  // Takes an input method's text, for the typed search.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  // The cell becomes the current one, where the keys go on from, neither
  // selected nor scrolled to, as the view makes its first row current when it
  // takes the focus; an invalid index leaves no current cell.
  void setCurrentCell(const QModelIndex& index);

 signals:
  void columnClick(int column);

 protected:
  bool viewportEvent(QEvent* event) override;
  // A move key whose row is the current one (Home or Up on the first row, End
  // or Down on the last) selects it, as Space does; the view itself moves
  // nothing then and leaves it unselected.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool hasColumn(int column) const { return column >= 0 && column < columnCount(); }
  // Where the key moves the current cell; none for a key that moves nothing.
  static std::optional<CursorAction> moveOf(int key);
  QVariant columnData(int column, int role) const;
  void setColumnData(int column, int role, int value);
  void sortRows();

  int sortColumn_ = 0;
  sortOrder orderSort_ = sortOrder::osCrescent;
  bool showOrderImage_ = false;
  int keyboardSearchColumn_ = -1;
  QPixmap upArrow_;
  QPixmap downArrow_;
  QList<QPixmap> smallImages_;
};
