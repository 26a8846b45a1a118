#pragma once
#include <QFrame>
#include <QPointer>

#include "components/visual/RelRow.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

// One row of a filter form: a check box naming the quantity, a condition
// button showing the chosen comparison, a minimum edit, a connecting label and
// a maximum edit. Checking enables the row with "[ ]"; the condition enables
// the edits it needs. The condition menu is the form's: its first six items
// stand for the six conditions in kRelConditions' order.
class TvqRelPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TvqRelPanel(QWidget* owner = nullptr);

  QMenu* CondictionMenu() const;
  void SetSkinPopupMenu(QMenu* menu);  // not owned; cleared when it goes
  bool Checked() const { return checked_; }
  void SetChecked(bool value);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& value);
  QString CaptionAte() const { return captionAte_; }
  void SetCaptionAte(const QString& value);
  QString Condicao() const;
  void SetCondicao(const QString& value);
  QString MinValue() const;
  void SetMinValue(const QString& value);
  QString MaxValue() const;
  void SetMaxValue(const QString& value);
  // The panel's text becomes the caption, an empty one included.
  void setText(const QString& text) { SetCaption(text); }

  void ArrumaPanel();
  void CheckClick();
  void CondicaoClick();
  // For the form to bind to the condition menu's items: sets the caption only.
  void CondicaoItemClick(QAction* item);

  QCheckBox* checkBox() const { return check_; }
  QToolButton* conditionButton() const { return condicao_; }
  QLabel* ateLabel() const { return ate_; }
  QLineEdit* minEdit() const { return min_; }
  QLineEdit* maxEdit() const { return max_; }

 signals:
  void popupCondiction();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  RelRowState state() const;
  void apply(const RelRowState& state);

  QCheckBox* check_;
  QToolButton* condicao_;
  QLabel* ate_;
  QLineEdit* min_;
  QLineEdit* max_;
  QPointer<QMenu> menu_;
  QString caption_;
  QString captionAte_;
  bool checked_ = false;
};
