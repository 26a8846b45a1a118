// A full rebuild of the largest parameter grid (311 rows) and its repaint
// through the Qt view, offscreen; the goal is one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include "bench/support/EditorDeBancada.h"
#include "grid/ParameterGridView.h"
#include "tests/grid/Grade311.h"

namespace {

struct Editor : EditorDeBancada {
  // As when another model was shown before: one data row.
  void GradePequena() { grade.SetRowCount(2); }
};

void Reconstroi(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) {
    state.PauseTiming();
    editor.GradePequena();
    state.ResumeTiming();
    MontaGradeRack(editor.controles);
    benchmark::DoNotOptimize(editor.grade.RowCount());
  }
  state.counters["rows"] = editor.grade.RowCount() - 1;
}
BENCHMARK(Reconstroi)->Unit(benchmark::kMillisecond);

// Counts the paints of a widget.
class ContaPinturas : public QObject {
 public:
  int pinturas = 0;
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Paint) ++pinturas;
    return false;
  }
};

// The view tall enough to show every row (1) or as large as the editor window
// opens (0): the rebuild, then the event loop's turn that lays the rows out
// and paints the table once.
void ReconstroiEPinta(benchmark::State& state) {
  const bool todas = state.range(0) != 0;
  Editor editor;
  ParameterGridView vista(editor.controles, editor.rotulo);
  MontaGradeRack(editor.controles);
  QTableView& tabela = *vista.Tabela();
  const int altura = todas ? tabela.horizontalHeader()->height() + (kLinhasRack + 2) * 18 + 200 : 511;
  vista.resize(684, altura);
  vista.show();
  QApplication::processEvents();
  ContaPinturas contador;
  tabela.viewport()->installEventFilter(&contador);
  for (auto _ : state) {
    state.PauseTiming();
    editor.GradePequena();
    QApplication::processEvents();
    state.ResumeTiming();
    MontaGradeRack(editor.controles);
    QApplication::processEvents();
  }
  const int ultima = tabela.rowAt(tabela.viewport()->height() - 1);
  state.counters["rows"] = editor.grade.RowCount() - 1;
  state.counters["rows_painted"] = ultima < 0 ? kLinhasRack : ultima;
  // Each turn, the small grid and then the large one are painted once each.
  state.counters["paints_per_rebuild"] = static_cast<double>(contador.pinturas) / 2 / state.iterations();
}
BENCHMARK(ReconstroiEPinta)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
