#pragma once
#include <QPointer>

#include "components/visual/DisplayGeometry.h"
#include "components/visual/TvqBoundLabel.h"
#include "components/visual/TvqStaticDisplay.h"


// A static display with two labels, each kept at one of six places around
// the display as the display or the label changes size. The labels live on
// the display's parent and follow the display's parent and visibility; the
// first one follows its enabled state too.
class TvqLabeledDisplay : public TvqStaticDisplay {
  Q_OBJECT

 public:
  explicit TvqLabeledDisplay(QWidget* parent = nullptr);
  ~TvqLabeledDisplay() override;

  // None once the label was deleted.
  TvqBoundLabel* DisplayLabel() const { return labels_[0]; }
  TvqBoundLabel* DisplayLabel2() const { return labels_[1]; }
  TvqLabelPosition LabelPosition() const { return positions_[0]; }
  TvqLabelPosition LabelPosition2() const { return positions_[1]; }
  void SetLabelPosition(TvqLabelPosition value) { SetLabelPosition(0, value); }
  void SetLabelPosition2(TvqLabelPosition value) { SetLabelPosition(1, value); }
  // Index 0 the first label, any other the second; a deleted label keeps its
  // place unchanged.
  void SetLabelPosition(int index, TvqLabelPosition value);
  int LabelSpacing() const { return spacing_; }
  void SetLabelSpacing(int value);
  // Both labels again at their places.
  void PlaceLabels();
  void SetName(const QString& value) { setObjectName(value); }

  // The client rectangle, and the bounds in the parent, grown over the labels
  // that have a text.
  VqRect GetGlobalClientRect() const;
  VqRect GetGlobalPosition() const;

  void setVisible(bool visible) override;

 protected:
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetupInternalLabel();
  void AttachLabels();
  std::vector<PlacedLabel> PlacedLabels() const;

  QPointer<TvqBoundLabel> labels_[2];
  TvqLabelPosition positions_[2] = {TvqLabelPosition::lpVqAbove, TvqLabelPosition::lpVqRightBottom};
  int spacing_ = 2;
};
