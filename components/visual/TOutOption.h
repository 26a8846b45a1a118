#pragma once
#include "components/visual/TCustomSerieOption.h"

// An on/off output track of the trend graph, named in the strip's legend.
class TOutOption : public TCustomSerieOption {
  Q_OBJECT

 public:
  TOutOption(TvqGraph* graph, QChart* chart);

  using TCustomSerieOption::SetCaption;
};
