#include "components/visual/TvqCustomLabel.h"

#include <QMouseEvent>

// The click is the label's; the panel below does not see it again.
void TvqCustomLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void TvqCustomLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
