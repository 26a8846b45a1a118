/*
 * Holds the two ends of a time axis and works out the range to show. Automatic updates overwrite
 * the stored ends with the padded data span; manual ones only read them.
 */
#include "components/visual/TrendAxis.h"

bool TrendAxis::SetMinimum(double value) {
  if (value > max_) return false;
  min_ = value;
  return true;
}

bool TrendAxis::SetMaximum(double value) {
  if (value < min_) return false;
  max_ = value;
  return true;
}

// Compares the new ends with each other only, so 0..10 can jump to 20..30, where SetMinimum(20)
// alone would be refused.
bool TrendAxis::SetMinMax(double min, double max) {
  if (min > max) return false;
  min_ = min;
  max_ = max;
  automatic_ = false;
  return true;
}

std::optional<vqgraph::ValueRange> TrendAxis::Update(const std::optional<vqgraph::ValueRange>& data, double pad) {
  if (!automatic_) return vqgraph::paddedRange(min_, max_, pad);
  if (!data) return std::nullopt;
  const vqgraph::ValueRange shown = vqgraph::paddedRange(data->min, data->max, pad);
  min_ = shown.min;
  max_ = shown.max;
  return shown;
}
