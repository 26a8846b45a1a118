/*
 * Adds two text labels to a static display. They are siblings of the display, not its children, so
 * nothing in Qt moves, shows or reparents them along with it: the event handlers and setVisible
 * pass such changes on. Placing runs through SetLabelPosition, which reckons from the display's
 * geometry, the label's size and the shared spacing.
 */
#include "components/visual/TvqLabeledDisplay.h"

#include <QEvent>

#include "components/visual/TvqBoundLabel.h"
#include "components/visual/VqFonts.h"

TvqLabeledDisplay::TvqLabeledDisplay(QWidget* parent) : TvqStaticDisplay(parent) {
  SetupInternalLabel();
  AttachLabels();
}

TvqLabeledDisplay::~TvqLabeledDisplay() {
  // A label destroyed earlier along with its parent has left a null pointer here, and deleting
  // null does nothing.
  for (const QPointer<TvqBoundLabel>& label : labels_) delete label.data();
}

void TvqLabeledDisplay::SetupInternalLabel() {
  const char* const names[] = {"SubLabel1", "SubLabel2"};
  for (int i = 0; i < 2; ++i) {
    if (labels_[i]) continue;
    auto* label = new TvqBoundLabel(this);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->setFont(vqCellFont("Arial", 14, false));
    label->setObjectName(QString::fromLatin1(names[i]));
    labels_[i] = label;
  }
}

// The labels go where the display goes; without a parent they wait hidden.
void TvqLabeledDisplay::AttachLabels() {
  for (const QPointer<TvqBoundLabel>& label : labels_) {
    if (!label) continue;
    label->setParent(parentWidget());
    // Changing the parent hides a widget, so the label has to be shown again.
    if (parentWidget()) label->show();
  }
  PlaceLabels();
}

void TvqLabeledDisplay::SetLabelPosition(int index, TvqLabelPosition value) {
  // Any index but 0 means the second label.
  TvqBoundLabel* label = labels_[index == 0 ? 0 : 1];
  if (!label) return;
  positions_[index == 0 ? 0 : 1] = value;
  label->move(boundLabelPosition(value, geometry(), label->size(), spacing_));
}

void TvqLabeledDisplay::SetLabelSpacing(int value) {
  spacing_ = value;
  PlaceLabels();
}

void TvqLabeledDisplay::PlaceLabels() {
  SetLabelPosition(0, positions_[0]);
  SetLabelPosition(1, positions_[1]);
}

std::vector<PlacedLabel> TvqLabeledDisplay::PlacedLabels() const {
  std::vector<PlacedLabel> placed;
  for (int i = 0; i < 2; ++i) {
    // Labels without text are left out, so they do not count in the global rectangles.
    if (labels_[i] && !labels_[i]->text().isEmpty()) placed.push_back({positions_[i], labels_[i]->geometry()});
  }
  return placed;
}

VqRect TvqLabeledDisplay::GetGlobalClientRect() const {
  return displayGlobalClientRect(size(), PlacedLabels(), spacing_);
}

VqRect TvqLabeledDisplay::GetGlobalPosition() const {
  return displayGlobalPosition(geometry(), PlacedLabels(), spacing_);
}

void TvqLabeledDisplay::setVisible(bool visible) {
  for (const QPointer<TvqBoundLabel>& label : labels_) {
    // A label without a parent would open as a window of its own.
    if (label && label->parentWidget()) label->setVisible(visible);
  }
  TvqStaticDisplay::setVisible(visible);
}

void TvqLabeledDisplay::changeEvent(QEvent* event) {
  TvqStaticDisplay::changeEvent(event);
  if (event->type() == QEvent::ParentChange) AttachLabels();
  // Only the first label follows the display's enabled state here.
  if (event->type() == QEvent::EnabledChange && labels_[0]) labels_[0]->setEnabled(isEnabled());
}

void TvqLabeledDisplay::moveEvent(QMoveEvent* event) {
  TvqStaticDisplay::moveEvent(event);
  PlaceLabels();
}

void TvqLabeledDisplay::resizeEvent(QResizeEvent* event) {
  TvqStaticDisplay::resizeEvent(event);
  PlaceLabels();
}
