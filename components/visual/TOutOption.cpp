#include "components/visual/TOutOption.h"

TOutOption::TOutOption(TvqGraph* graph, QChart* chart) : TCustomSerieOption(graph, chart) {
  SetWidth(5);
  SetColor(QColor(0, 0, 255));
  SetLeftAxis(true);
}
