#include "components/visual/TvqSkinTreeView.h"

#include <QFrame>
#include <QGridLayout>
#include <QScrollBar>

namespace {

// The outer bar follows the view's own one, and moves it when it moves.
void mirror(QScrollBar* own, QScrollBar* outer) {
  outer->setRange(own->minimum(), own->maximum());
  outer->setPageStep(own->pageStep());
  outer->setSingleStep(own->singleStep());
  outer->setValue(own->value());
  QObject::connect(own, &QScrollBar::rangeChanged, outer, [own, outer](int min, int max) {
    outer->setRange(min, max);
    outer->setPageStep(own->pageStep());
    outer->setSingleStep(own->singleStep());
  });
  QObject::connect(own, &QScrollBar::valueChanged, outer, &QScrollBar::setValue);
  QObject::connect(outer, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
}

}  // namespace

TvqSkinTreeView::TvqSkinTreeView(QWidget* parent) : QTreeWidget(parent) {
  panel_ = new QFrame(parent);
  panel_->hide();
  vertical_ = new QScrollBar(Qt::Vertical, panel_);
  horizontal_ = new QScrollBar(Qt::Horizontal, panel_);
  // The bottom bar spans the panel; the right one takes the height above it.
  auto* layout = new QGridLayout(panel_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(0, 1);
  layout->addWidget(vertical_, 0, 1);
  layout->addWidget(horizontal_, 1, 0, 1, 2);
  mirror(verticalScrollBar(), vertical_);
  mirror(horizontalScrollBar(), horizontal_);
}

// The panel may sit on the parent; it goes with the view.
TvqSkinTreeView::~TvqSkinTreeView() {
  delete vertical_.data();
  delete horizontal_.data();
  delete panel_.data();
}
