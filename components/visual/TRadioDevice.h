#pragma once
#include <QList>
#include <QWidget>
#include <memory>

#include "components/visual/RadioLinks.h"

class QLabel;

// One node of a radio network on a form: it shows the picture of an image
// control (taking that control's size) inside an optional frame, and a black
// line on its parent from the facing side of its previous node to its own
// facing side. Each node lists the nodes that name it as previous, so that
// moving or repainting a node also redraws the lines that end on it. The
// parent paints the lines, over its own drawing and under its children.
class TRadioDevice : public QWidget {
  Q_OBJECT

 public:
  explicit TRadioDevice(QWidget* owner = nullptr);
  ~TRadioDevice() override;

  // Not owned; forgotten when it goes.
  QLabel* DeviceImage() const { return deviceImage_; }
  void setDeviceImage(QLabel* image);
  // Not owned; the link is cleared, and its line erased, when it goes.
  TRadioDevice* Previous() const { return previous_; }
  void setPrevious(TRadioDevice* previous);
  bool ShowBorder() const { return showBorder_; }
  void setShowBorder(bool value);

  // The nodes that named this one as previous; no list while there are none.
  // A node that links elsewhere later stays listed until it goes.
  const QList<TRadioDevice*>* NextDevices() const { return nextDevices_.get(); }
  void AddNextDevice(TRadioDevice* node);
  void RemoveNextDevice(TRadioDevice* node);

  // The last line drawn, in the parent's coordinates, and whether it shows.
  QPoint LineStart() const { return line_.start; }
  QPoint LineEnd() const { return line_.end; }
  bool LineShown() const { return lineShown_; }
  // Both do nothing without a previous node or a parent.
  void DesenhaLinha();
  void RemoveLinha();

 signals:
  // For the owner's use; the node itself never raises it.
  void OnDrawLine(QWidget* sender, QWidget* previous, QPoint start, QPoint end);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  // An object this node refers to, or that refers to it, is going.
  void Notification(QObject* removed);

 private:
  friend class RadioLinePainter;
  void repaintLine();
  void redrawLine();
  void redrawLines();
  void watch(QObject* other);

  QLabel* deviceImage_ = nullptr;
  TRadioDevice* previous_ = nullptr;
  bool showBorder_ = true;
  RadioLine line_;
  bool lineShown_ = false;
  std::unique_ptr<QList<TRadioDevice*>> nextDevices_;
};
