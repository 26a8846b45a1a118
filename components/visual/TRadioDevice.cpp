#include "components/visual/TRadioDevice.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

// Draws the lines of the radio nodes on their parent: Qt draws nothing
// outside a paint event, so the parent's own paint event carries them. One
// painter serves every node of a parent.
class RadioLinePainter : public QObject {
 public:
  static void ensureOn(QWidget* parent) {
    for (QObject* child : parent->children()) {
      if (dynamic_cast<RadioLinePainter*>(child)) return;
    }
    new RadioLinePainter(parent);
  }

 protected:
  // The parent paints itself first, then the lines go over its drawing.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || watched != parent()) return false;
    static_cast<QObject*>(watched)->event(event);
    auto* widget = static_cast<QWidget*>(watched);
    QPainter painter(widget);
    painter.setClipRegion(static_cast<QPaintEvent*>(event)->region());
    painter.setPen(Qt::black);
    for (QObject* child : widget->children()) {
      auto* node = qobject_cast<TRadioDevice*>(child);
      if (node && node->lineShown_) painter.drawLine(node->line_.start, node->line_.end);
    }
    return true;
  }

 private:
  explicit RadioLinePainter(QWidget* parent) : QObject(parent) { parent->installEventFilter(this); }
};

TRadioDevice::TRadioDevice(QWidget* owner) : QWidget(owner) {
  resize(36, 36);
  if (owner) RadioLinePainter::ensureOn(owner);
}

// The nodes that refer to this one are told first, while it is still whole.
TRadioDevice::~TRadioDevice() {
  RemoveLinha();
  if (nextDevices_) {
    const QList<TRadioDevice*> next = *nextDevices_;
    for (TRadioDevice* node : next) node->Notification(this);
  }
  if (previous_) previous_->Notification(this);
}

void TRadioDevice::watch(QObject* other) {
  connect(other, &QObject::destroyed, this, &TRadioDevice::Notification, Qt::UniqueConnection);
}

void TRadioDevice::setDeviceImage(QLabel* image) {
  if (image == deviceImage_) return;
  if (deviceImage_) deviceImage_->removeEventFilter(this);
  deviceImage_ = image;
  if (image) {
    watch(image);
    image->installEventFilter(this);
    resize(image->size());
  }
  update();
}

void TRadioDevice::setPrevious(TRadioDevice* previous) {
  if (previous == previous_) return;
  if (previous) {
    watch(previous);
    previous->watch(this);
    previous->AddNextDevice(this);
  }
  RemoveLinha();
  previous_ = previous;
  DesenhaLinha();
}

void TRadioDevice::setShowBorder(bool value) {
  if (value == showBorder_) return;
  showBorder_ = value;
  update();
}

void TRadioDevice::AddNextDevice(TRadioDevice* node) {
  if (!nextDevices_) nextDevices_ = std::make_unique<QList<TRadioDevice*>>();
  if (!nextDevices_->contains(node)) nextDevices_->append(node);
}

void TRadioDevice::RemoveNextDevice(TRadioDevice* node) {
  if (!nextDevices_) return;
  nextDevices_->removeAll(node);
  if (nextDevices_->isEmpty()) nextDevices_.reset();
}

// Compared by address only: the object may be half destroyed.
void TRadioDevice::Notification(QObject* removed) {
  if (removed == deviceImage_) {
    deviceImage_ = nullptr;
    update();
  } else if (removed == previous_) {
    RemoveLinha();
    previous_ = nullptr;
  } else if (nextDevices_) {
    for (TRadioDevice* node : *nextDevices_) {
      if (static_cast<QObject*>(node) == removed) return RemoveNextDevice(node);
    }
  }
}

// The parent repaints where the line lies, a pen's width around it.
void TRadioDevice::repaintLine() {
  parentWidget()->update(QRect(line_.start, line_.end).normalized().adjusted(-2, -2, 2, 2));
}

void TRadioDevice::DesenhaLinha() {
  if (!previous_ || !parentWidget()) return;
  line_ = radioLine(previous_->geometry(), geometry());
  lineShown_ = true;
  repaintLine();
}

void TRadioDevice::RemoveLinha() {
  if (!previous_ || !parentWidget()) return;
  lineShown_ = false;
  repaintLine();
}

// Only a line that moved is erased and drawn again, so that painting never
// asks for more painting.
void TRadioDevice::redrawLine() {
  if (!previous_ || !parentWidget()) return;
  if (lineShown_ && line_ == radioLine(previous_->geometry(), geometry())) return;
  RemoveLinha();
  DesenhaLinha();
}

void TRadioDevice::redrawLines() {
  redrawLine();
  if (!nextDevices_) return;
  for (TRadioDevice* node : *nextDevices_) node->redrawLine();
}

void TRadioDevice::paintEvent(QPaintEvent*) {
  {
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    if (showBorder_) {
      painter.setPen(Qt::black);
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (deviceImage_) painter.drawPixmap(0, 0, deviceImage_->pixmap());
  }
  // A hidden image control resizes without telling: the node follows once
  // this paint is over.
  if (deviceImage_ && deviceImage_->size() != size()) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (deviceImage_) resize(deviceImage_->size());
        },
        Qt::QueuedConnection);
  }
  redrawLines();
}

void TRadioDevice::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  redrawLines();
}

void TRadioDevice::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  redrawLines();
}

// The line leaves the old parent with the node and shows on the new one.
bool TRadioDevice::event(QEvent* event) {
  if (event->type() == QEvent::ParentAboutToChange) RemoveLinha();
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ParentChange) {
    // A move still pending from the old parent may have drawn the line there again.
    lineShown_ = false;
    if (parentWidget()) {
      RadioLinePainter::ensureOn(parentWidget());
      DesenhaLinha();
    }
  }
  return handled;
}

bool TRadioDevice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == deviceImage_ && event->type() == QEvent::Resize) resize(deviceImage_->size());
  return QWidget::eventFilter(watched, event);
}
