/*
 * Connects the widgets of a filter row to rules that work on a plain RelRowState. CheckClick and
 * SetCondicao take a snapshot with state(), let a rule function compute the new one and write it
 * back with apply(), so which widgets are enabled is decided in the rules and not here. The
 * condition's text on the button is itself the stored condition. The condition menu belongs to
 * others and is held by a QPointer, which turns null when the menu is deleted.
 */
#include "components/visual/TvqRelPanel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QToolButton>

#include "components/visual/VqFonts.h"

namespace {

QLineEdit* valueEdit(QWidget* row) {
  auto* edit = new QLineEdit(row);
  // The edits start disabled, like the button and the label, to match an unchecked row.
  edit->setEnabled(false);
  edit->setFont(vqPixelFont("Arial", 14, false));
  edit->resize(34, edit->sizeHint().height());
  // The row sees the keys first and can replace a typed character in its eventFilter.
  edit->installEventFilter(row);
  return edit;
}

}  // namespace

TvqRelPanel::TvqRelPanel(QWidget* owner)
    : QFrame(owner),
      check_(new QCheckBox(this)),
      condicao_(new QToolButton(this)),
      ate_(new QLabel(QStringLiteral("a"), this)),
      min_(valueEdit(this)),
      max_(valueEdit(this)) {
  resize(330, 50);
  check_->setGeometry(6, 0, check_->width(), 17);
  check_->setFont(vqPixelFont("MS Sans Serif", 11, false));
  connect(check_, &QCheckBox::toggled, this, &TvqRelPanel::CheckClick);
  condicao_->setFocusPolicy(Qt::NoFocus);
  condicao_->resize(30, 20);
  condicao_->setFont(vqPixelFont("MS Sans Serif", 14, true));
  condicao_->setEnabled(false);
  connect(condicao_, &QToolButton::clicked, this, &TvqRelPanel::CondicaoClick);
  QFont bold = ate_->font();
  bold.setBold(true);
  ate_->setFont(bold);
  ate_->resize(33, ate_->sizeHint().height());
  ate_->setAlignment(Qt::AlignCenter);
  ate_->setEnabled(false);
  // Runs last since the layout is computed from the heights the widgets were given above.
  ArrumaPanel();
}

QMenu* TvqRelPanel::CondictionMenu() const {
  return menu_;
}

void TvqRelPanel::SetSkinPopupMenu(QMenu* menu) {
  menu_ = menu;
}

void TvqRelPanel::ArrumaPanel() {
  // Reads the check box's left edge and the heights, none of which it changes, so repeated calls
  // at one size give the same result.
  const RelRowLayout at =
      layoutRelRow(width(), height(), check_->x(), check_->height(), condicao_->height(), ate_->height());
  check_->setGeometry(check_->x(), at.checkTop, at.checkWidth, check_->height());
  condicao_->move(at.buttonLeft, at.buttonTop);
  ate_->move(at.labelLeft, at.labelTop);
  min_->move(at.minLeft, at.editTop);
  max_->move(at.maxLeft, at.editTop);
}

void TvqRelPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  ArrumaPanel();
}

RelRowState TvqRelPanel::state() const {
  // The values are matched to the fields of RelRowState by position; a change in the order there
  // must be repeated here.
  return {checked_,          condicao_->text(), condicao_->isEnabled(), min_->isEnabled(),
          ate_->isEnabled(), max_->isEnabled(), min_->text(),           max_->text()};
}

void TvqRelPanel::apply(const RelRowState& s) {
  checked_ = s.checked;
  condicao_->setText(s.condition);
  condicao_->setEnabled(s.conditionEnabled);
  min_->setEnabled(s.minEnabled);
  ate_->setEnabled(s.labelEnabled);
  max_->setEnabled(s.maxEnabled);
  min_->setText(s.minText);
  max_->setText(s.maxText);
}

void TvqRelPanel::CheckClick() {
  // The new mark is passed separately because on a user's click state() still carries the old
  // checked_; apply() then stores the new one.
  apply(checkRelRow(state(), check_->isChecked()));
  // Focus moves to the minimum just when the rule has enabled it and the row is on screen.
  if (checked_ && min_->isEnabled() && min_->isVisible()) min_->setFocus();
}

void TvqRelPanel::SetChecked(bool value) {
  checked_ = value;
  // Qt emits toggled only when the mark changes, and that runs CheckClick; setting the value it
  // already has leaves condition and edits untouched.
  check_->setChecked(value);
}

void TvqRelPanel::SetCaption(const QString& value) {
  caption_ = value;
  check_->setText(value);
}

void TvqRelPanel::SetCaptionAte(const QString& value) {
  captionAte_ = value;
  ate_->setText(value);
}

QString TvqRelPanel::Condicao() const {
  return condicao_->text();
}

void TvqRelPanel::SetCondicao(const QString& value) {
  apply(setRelCondition(state(), value));
}

QString TvqRelPanel::MinValue() const {
  return min_->text();
}

void TvqRelPanel::SetMinValue(const QString& value) {
  min_->setText(value);
}

QString TvqRelPanel::MaxValue() const {
  return max_->text();
}

void TvqRelPanel::SetMaxValue(const QString& value) {
  max_->setText(value);
}

void TvqRelPanel::CondicaoItemClick(QAction* item) {
  condicao_->setText(relConditionOfItem(item->text()));
}

void TvqRelPanel::CondicaoClick() {
  if (!menu_) return;
  const auto marks = relConditionMarks(condicao_->text());
  const QList<QAction*> items = menu_->actions();
  // Stops at the shorter of menu and marks, so additional items keep their state and a short menu
  // is no problem.
  for (qsizetype i = 0; i < items.size() && i < qsizetype(marks.size()); ++i) {
    // QAction ignores setChecked() unless it is checkable.
    items[i]->setCheckable(true);
    items[i]->setChecked(marks[i]);
  }
  emit popupCondiction();
  // A slot of popupCondiction() may have deleted or replaced the menu, so the pointer is tested
  // again.
  if (menu_) menu_->popup(condicao_->mapToGlobal(QPoint(0, condicao_->height())));
}

bool TvqRelPanel::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (event->type() != QEvent::KeyPress || (edit != min_ && edit != max_))
    return QFrame::eventFilter(watched, event);
  const QString typed = static_cast<QKeyEvent*>(event)->text();
  // Arrow and function keys carry no text; they go to the edit as they are.
  if (typed.size() != 1) return false;
  const QChar key = relValueKey(typed[0], QLocale().decimalPoint().front());
  if (key == typed[0]) return false;
  // The replacement goes in at the cursor, over a selection if there is one, and returning true
  // keeps the typed character from being added as well.
  edit->insert(QString(key));
  return true;
}
