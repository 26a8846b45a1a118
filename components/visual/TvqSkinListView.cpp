/*
 * Shows rows in a tree widget, draws its header itself and sorts on a header click. Settings of a
 * column live as data on the header item, and the minimum width doubles as the sort direction: 0
 * ascends, anything else descends. ColClick flips that value, sortRows orders the rows through
 * CompareGrid, which reads it back, and the header repaint picks the matching arrow. The rest
 * handles typed search, keys that cannot move the current cell and tooltips for cut texts.
 */
#include "components/visual/TvqSkinListView.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <algorithm>
#include <map>

#include "components/visual/Bitmaps.h"
#include "components/visual/HeaderLayout.h"

namespace {

enum ColumnRole { kTagRole = Qt::UserRole + 1, kMinWidthRole, kImageRole };

// The header paints each section's background and leaves its content to the
// list view.
class ListHeader : public QHeaderView {
 public:
  explicit ListHeader(TvqSkinListView* list) : QHeaderView(Qt::Horizontal, list), list_(list) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    painter->save();
    // CE_HeaderSection draws the background without text or arrow, which leaves those to
    // DrawHeader.
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    painter->restore();
    // DrawHeader sets a clip rectangle; without save and restore it would stay on the painter for
    // the sections that follow.
    painter->save();
    painter->setFont(font());
    list_->DrawHeader(*painter, logicalIndex, false, rect);
    painter->restore();
  }

 private:
  TvqSkinListView* list_;
};

ListSortKey keyOf(const QTreeWidgetItem& item, int column) {
  // The check mark is taken from column 0 whichever column is sorted, since it stands for the row.
  return {item.text(column), item.checkState(0) == Qt::Checked};
}

}  // namespace

TvqSkinListView::TvqSkinListView(QWidget* owner)
    : QTreeWidget(owner), upArrow_(vqBitmap("IMGSETAUP")), downArrow_(vqBitmap("IMGSETADOWN")) {
  setRootIsDecorated(false);
  // The new header must be in place before the next lines, which set and connect whatever header()
  // returns.
  setHeader(new ListHeader(this));
  header()->setSectionsClickable(true);  // the tree view sets it from its own sorting, which stays off
  connect(header(), &QHeaderView::sectionClicked, this, &TvqSkinListView::ColClick);
}

QVariant TvqSkinListView::columnData(int column, int role) const {
  // A column that does not exist gives an invalid QVariant, which the number getters turn into 0
  // or, for the image, -1.
  return hasColumn(column) ? headerItem()->data(column, role) : QVariant();
}

void TvqSkinListView::setColumnData(int column, int role, int value) {
  if (hasColumn(column)) headerItem()->setData(column, role, value);
}

int TvqSkinListView::columnTag(int column) const {
  return columnData(column, kTagRole).toInt();
}

void TvqSkinListView::setColumnTag(int column, int tag) {
  setColumnData(column, kTagRole, tag);
}

int TvqSkinListView::columnMinWidth(int column) const {
  return columnData(column, kMinWidthRole).toInt();
}

void TvqSkinListView::setColumnMinWidth(int column, int minWidth) {
  setColumnData(column, kMinWidthRole, minWidth);
}

int TvqSkinListView::columnImageIndex(int column) const {
  const QVariant index = columnData(column, kImageRole);
  // Unset must differ from 0 here because 0 is the first image.
  return index.isValid() ? index.toInt() : -1;
}

void TvqSkinListView::setColumnImageIndex(int column, int index) {
  setColumnData(column, kImageRole, index);
}

void TvqSkinListView::setSmallImages(const QList<QPixmap>& images) {
  smallImages_ = images;
  header()->viewport()->update();
}

void TvqSkinListView::setShowOrderImage(bool show) {
  showOrderImage_ = show;
  header()->viewport()->update();
}

void TvqSkinListView::ColClick(int column) {
  if (!hasColumn(column)) return;
  // Emitted before the sort, so a column tag set by a directly connected slot already counts for
  // this one.
  emit columnClick(column);
  sortColumn_ = column;
  std::vector<int> flags(columnCount());
  // The direction flags are gathered from the columns, flipped together and written back before
  // sortRows(), because CompareGrid reads them from the columns.
  for (int c = 0; c < columnCount(); ++c) flags[c] = columnMinWidth(c);
  const int flag = flipColumnFlags(flags, column);
  for (int c = 0; c < columnCount(); ++c) setColumnMinWidth(c, flags[c]);
  sortRows();
  // The returned flag is the clicked column's new one: 0 means ascending, as in CompareGrid.
  orderSort_ = flag ? sortOrder::osDecrescent : sortOrder::osCrescent;
  header()->viewport()->update();
}

void TvqSkinListView::setOrderSort(sortOrder value) {
  orderSort_ = value;
  if (!hasColumn(sortColumn_)) return;
  // Stores the opposite of the wanted direction because ColClick flips it. For osCrescent, 1 goes
  // in, the flip makes it 0 and the rows ascend. This way columnClick is emitted too, as for a
  // real click.
  setColumnMinWidth(sortColumn_, value == sortOrder::osCrescent ? 1 : 0);
  ColClick(sortColumn_);
}

int TvqSkinListView::CompareGrid(const TvqSkinListView& view, const QTreeWidgetItem& a,
                                 const QTreeWidgetItem& b, int column) {
  // A sub-item column compares only rows that both have that sub-item.
  if (column > 0 && (a.columnCount() <= column || b.columnCount() <= column)) return 0;
  const bool ascending = view.columnMinWidth(column) == 0;
  return compareByTag(keyOf(a, column), keyOf(b, column), view.columnTag(column), ascending, QLocale());
}

void TvqSkinListView::sortRows() {
  // Taking the rows out of the tree loses selection and current cell, so both are noted first. The
  // item pointers stay valid, as the items are only detached and then added again.
  const QList<QTreeWidgetItem*> selected = selectedItems();
  QTreeWidgetItem* current = currentItem();
  const int currentColumn = currentIndex().column();
  QList<QTreeWidgetItem*> rows;
  while (topLevelItemCount() > 0) rows << takeTopLevelItem(0);
  // A stable sort leaves rows that compare equal in their previous order, so sorting by one column
  // and then another keeps the first order within equal values.
  std::stable_sort(rows.begin(), rows.end(), [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
    return CompareGrid(*this, *a, *b, sortColumn_) < 0;
  });
  addTopLevelItems(rows);
  // The current row stays current, selected only when it was.
  if (current) setCurrentItem(current, currentColumn, QItemSelectionModel::NoUpdate);
  for (QTreeWidgetItem* item : selected) item->setSelected(true);
}

// The reverse of layoutHeaderSection's room for the caption.
int TvqSkinListView::HeaderWidth(int column) const {
  if (!hasColumn(column)) return 0;
  const int imageIndex = columnImageIndex(column);
  const bool hasImage = imageIndex >= 0 && imageIndex < smallImages_.size();
  const bool hasArrow = showOrderImage_ && sortColumn_ >= 0 && column == sortColumn_;
  // With a caption 40 wide and an image 16 wide this gives 10 + 40 + 16 + 10 = 76, and an arrow of
  // 9 makes it 85. Without the image the arrow brings its own gap of 5: 10 + 40 + 9 + 5 = 64.
  int width = 10 + header()->fontMetrics().horizontalAdvance(headerItem()->text(column));
  if (hasImage) width += smallImages_[imageIndex].width() + 10;
  if (hasArrow) width += downArrow_.width() + (hasImage ? 0 : 5);
  return width;
}

void TvqSkinListView::DrawHeader(QPainter& painter, int column, bool /*pressed*/, const QRect& rect) const {
  const int imageIndex = columnImageIndex(column);
  const bool hasImage = imageIndex >= 0 && imageIndex < smallImages_.size();
  const bool hasArrow = showOrderImage_ && sortColumn_ >= 0 && column == sortColumn_;
  const QFontMetrics metrics(painter.font());
  HeaderSection section;
  section.left = rect.left();
  section.top = rect.top();
  // Right and bottom are the edges just past the section: for left 0 and width 100 this is 100,
  // where QRect::right() would give 99.
  section.right = rect.left() + rect.width();
  section.bottom = rect.top() + rect.height();
  section.caption = headerItem()->text(column);
  section.alignment = Qt::Alignment(headerItem()->textAlignment(column)) & Qt::AlignHorizontal_Mask;
  if (hasImage) section.image = smallImages_[imageIndex].size();
  // The down arrow's size stands for both arrows, here and in HeaderWidth, so the two bitmaps need
  // equal sizes.
  if (hasArrow) section.arrow = downArrow_.size();
  const HeaderSectionLayout layout = layoutHeaderSection(
      section, [&metrics](const QString& t) { return metrics.horizontalAdvance(t); }, metrics.height());
  if (hasImage) painter.drawPixmap(layout.imageAt, smallImages_[imageIndex]);
  if (hasArrow) {
    painter.drawPixmap(layout.arrowAt, orderSort_ == sortOrder::osCrescent ? upArrow_ : downArrow_);
  }
  // Set after the pictures, so it limits the text alone.
  painter.setClipRect(layout.clip);
  // drawText() at a point takes the baseline, while the layout gives the top of the text; the
  // ascent makes up the difference.
  painter.drawText(layout.textAt + QPoint(0, metrics.ascent()), layout.text);
}

bool TvqSkinListView::TextCut(const QModelIndex& index) const {
  if (!index.isValid() || index.data().toString().isEmpty()) return false;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualRect(index);
  const QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
  // The delegate's size hint includes its own margins. A hint of 120 in a section of 100 is cut;
  // one of exactly 100 is not.
  return delegate != nullptr && delegate->sizeHint(option, index).width() > header()->sectionSize(index.column());
}

// The tree view looks in the current cell's column, from the current row on:
// the current cell moves to the search column of its row first (of the first
// row when there is none), neither selecting nor scrolling.
void TvqSkinListView::keyboardSearch(const QString& search) {
  const QModelIndex current = currentIndex();
  const int row = current.isValid() ? current.row() : 0;
  const QModelIndex start = hasColumn(keyboardSearchColumn_) && row < topLevelItemCount()
                                ? model()->index(row, keyboardSearchColumn_)
                                : current;
  if (start != current) setCurrentCell(start);
  QTreeWidget::keyboardSearch(search);
}

void TvqSkinListView::setCurrentCell(const QModelIndex& index) {
  const bool scrolls = hasAutoScroll();
  // Qt scrolls to a new current cell while auto scroll is on; the former setting is put back
  // afterwards.
  setAutoScroll(false);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  setAutoScroll(scrolls);
}

std::optional<QAbstractItemView::CursorAction> TvqSkinListView::moveOf(int key) {
  static const std::map<int, CursorAction> moves = {
      {Qt::Key_Up, MoveUp},   {Qt::Key_Down, MoveDown},     {Qt::Key_Home, MoveHome},
      {Qt::Key_End, MoveEnd}, {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
  };
  const auto found = moves.find(key);
  // Keys outside the table give no move, and keyPressEvent then leaves them wholly to the tree
  // widget.
  return found != moves.end() ? std::optional(found->second) : std::nullopt;
}

// The view moves the current cell only to another row, and selects only
// the row it moved to.
void TvqSkinListView::keyPressEvent(QKeyEvent* event) {
  // Persistent, so that it still names the same cell if a slot run by the key press moves or
  // removes rows.
  const QPersistentModelIndex current = currentIndex();
  const std::optional<CursorAction> move = moveOf(event->key());
  // Asked before the base class acts, since afterwards the starting cell may be gone. Up on the
  // first row is such a case: the move ends where it began.
  const bool inPlace = move && current.isValid() && moveCursor(*move, event->modifiers()) == current;
  QTreeWidget::keyPressEvent(event);
  // Nothing is left to do when the current cell changed after all or is already selected.
  if (!inPlace || currentIndex() != current || selectionModel()->isSelected(current)) return;
  // The selection mode and the modifier keys decide what happens to the selection; NoUpdate means
  // that this key press should leave it alone.
  const QItemSelectionModel::SelectionFlags command = selectionCommand(current, event);
  if (command == QItemSelectionModel::NoUpdate) return;
  selectionModel()->select(current, command);
  event->accept();
}

// A letter made with a dead key reaches the typed search only as an input
// method's text, which the platform gives only to a widget that answers that
// it takes one: the list always does, whatever its current cell, and with no
// edit trigger nothing opens on it.
QVariant TvqSkinListView::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) return true;
  return QTreeWidget::inputMethodQuery(query);
}

bool TvqSkinListView::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTreeWidget::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  const QString own = index.data(Qt::ToolTipRole).toString();
  // A tooltip set on the item goes first. Outside the cells the index is invalid, TextCut()
  // returns false and the base class handles the event.
  if (!own.isEmpty() || !TextCut(index)) return QTreeWidget::viewportEvent(event);
  QToolTip::showText(help->globalPos(), index.data().toString(), viewport());
  return true;
}
