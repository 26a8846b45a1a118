#pragma once
#include <QFrame>
#include <QStringList>

class QLabel;

// A large choice button: a green arrow, a bold blue caption and a few lines
// of description under it, a sky-blue rounded frame while the mouse is over
// it; a click or double-click anywhere on it is its own clicked() or
// doubleClicked().
class TvqVistaChooseButton : public QFrame {
  Q_OBJECT

 public:
  explicit TvqVistaChooseButton(QWidget* owner = nullptr);

  QString Caption() const;
  // No re-layout; call AdjustTextPosition when the caption's size matters.
  void SetCaption(const QString& value);
  // The description lines themselves: change them, then AdjustTextPosition.
  QStringList& Lines() { return lines_; }
  void SetLines(const QStringList& value);
  void AdjustTextPosition();
  // The panel's text: a title, then (after a line feed) the description
  // lines. An empty text is ignored; a text without a line feed sets only
  // the caption.
  void setText(const QString& text);

  QLabel* captionLabel() const { return caption_; }
  QLabel* linesLabel() const { return linesLabel_; }
  QLabel* arrowImage() const { return arrow_; }
  QWidget* hotArea() const { return hotArea_; }
  bool isHot() const;

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void relayout();
  void loadArrow();

  QLabel* caption_;
  QLabel* arrow_;
  QLabel* linesLabel_;
  QWidget* hotArea_;
  QStringList lines_;
};
