/*
 * Starts an analogue series 2 wide; other settings stay as the base constructor leaves them.
 */
#include "components/visual/TSerieOption.h"

TSerieOption::TSerieOption(TvqGraph* graph, QChart* chart) : TCustomSerieOption(graph, chart) {
  SetWidth(2);
}
