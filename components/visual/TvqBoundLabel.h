#pragma once
#include <QLabel>
#include <QPointer>

class TvqLabeledDisplay;

// A label bound to a labelled display: it sizes itself to its text and font
// and then has its display place both labels again. It lives on the
// display's parent, beside the display.
class TvqBoundLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TvqBoundLabel(TvqLabeledDisplay* owner);

  TvqLabeledDisplay* Owner() const;
  // Sets the text and adjusts the bounds; set the text through this class.
  void setText(const QString& text);
  void AdjustBounds();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QPointer<TvqLabeledDisplay> owner_;
};
