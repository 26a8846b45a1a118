#pragma once
#include "components/visual/TCustomSerieOption.h"

// An analogue series of the trend graph, on the left or the right axis.
class TSerieOption : public TCustomSerieOption {
  Q_OBJECT

 public:
  TSerieOption(TvqGraph* graph, QChart* chart);

  using TCustomSerieOption::SetLeftAxis;
};
