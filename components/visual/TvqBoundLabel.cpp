/*
 * Resizes the label to its content after a text or font change, then lets its display place the
 * labels.
 */
#include "components/visual/TvqBoundLabel.h"

#include <QEvent>

#include "components/visual/TvqLabeledDisplay.h"

TvqBoundLabel::TvqBoundLabel(TvqLabeledDisplay* owner) : owner_(owner) {}

TvqLabeledDisplay* TvqBoundLabel::Owner() const {
  return owner_;
}

void TvqBoundLabel::setText(const QString& text) {
  QLabel::setText(text);
  AdjustBounds();
}

void TvqBoundLabel::AdjustBounds() {
  resize(sizeHint());
  // The QPointer is null once the display is destroyed, so the label may outlive it.
  if (owner_) owner_->PlaceLabels();
}

void TvqBoundLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustBounds();
}
