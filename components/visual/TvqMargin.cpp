/*
 * Holds four distances by side index; outside 0 to 3 a read gives 0 and a write does nothing.
 */
#include "components/visual/TvqMargin.h"

TvqMargin::TvqMargin(QObject* parent) : QObject(parent) {}

int TvqMargin::Margin(int index) const {
  return index >= 0 && index < 4 ? values_[std::size_t(index)] : 0;
}

void TvqMargin::SetMargin(int index, int value) {
  if (index < 0 || index >= 4 || values_[std::size_t(index)] == value) return;
  values_[std::size_t(index)] = value;
  emit changed(this);
}
