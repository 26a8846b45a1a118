#pragma once
#include <QLabel>

// The caption label of a panel display: a label of its own class, so that a
// form's translation, which goes by exact class names, leaves it to the
// panel.
class TvqCustomLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TvqCustomLabel(QWidget* parent = nullptr) : QLabel(parent) {}

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
