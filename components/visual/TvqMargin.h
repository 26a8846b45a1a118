#pragma once
#include <QObject>
#include <array>

// The distances of an output shape's LED from the control's edges, in
// pixels. A change of a member raises changed() with the margin as sender.
class TvqMargin : public QObject {
  Q_OBJECT

 public:
  enum Side { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

  explicit TvqMargin(QObject* parent = nullptr);

  int Left() const { return values_[kLeft]; }
  int Top() const { return values_[kTop]; }
  int Right() const { return values_[kRight]; }
  int Bottom() const { return values_[kBottom]; }
  void SetLeft(int value) { SetMargin(kLeft, value); }
  void SetTop(int value) { SetMargin(kTop, value); }
  void SetRight(int value) { SetMargin(kRight, value); }
  void SetBottom(int value) { SetMargin(kBottom, value); }
  int Margin(int index) const;
  void SetMargin(int index, int value);

 signals:
  void changed(TvqMargin* sender);

 private:
  std::array<int, 4> values_{3, 3, 2, 3};
};
