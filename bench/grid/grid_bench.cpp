// A full rebuild of the largest parameter grid (311 rows) and its repaint
// through the Qt view, offscreen, and one value typed into it; the goal of
// each is one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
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

// The rack grid in its view, tall enough to show every row (1) or as large as
// the editor window opens (0), shown and painted once.
struct VistaDaGrade : Editor {
  ParameterGridView vista{controles, rotulo};
  QTableView& tabela = *vista.Tabela();

  explicit VistaDaGrade(bool todas) {
    MontaGradeRack(controles);
    const int altura = todas ? tabela.horizontalHeader()->height() + (kLinhasRack + 2) * 18 + 200 : 511;
    vista.resize(684, altura);
    vista.show();
    QApplication::processEvents();
  }

  void Contadores(benchmark::State& state) const {
    const int ultima = tabela.rowAt(tabela.viewport()->height() - 1);
    state.counters["rows"] = grade.RowCount() - 1;
    state.counters["rows_painted"] = ultima < 0 ? kLinhasRack : ultima;
  }
};

// The rebuild, then the event loop's turn that lays the rows out and paints
// the table once.
void ReconstroiEPinta(benchmark::State& state) {
  VistaDaGrade g(state.range(0) != 0);
  ContaPinturas contador;
  g.tabela.viewport()->installEventFilter(&contador);
  for (auto _ : state) {
    state.PauseTiming();
    g.GradePequena();
    QApplication::processEvents();
    state.ResumeTiming();
    MontaGradeRack(g.controles);
    QApplication::processEvents();
  }
  g.Contadores(state);
  // Each turn, the small grid and then the large one are painted once each.
  state.counters["paints_per_rebuild"] = static_cast<double>(contador.pinturas) / 2 / state.iterations();
}
BENCHMARK(ReconstroiEPinta)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void Tecla(QWidget& caixa, Qt::Key tecla, const QString& texto = {}) {
  QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(&caixa, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(&caixa, &solta);
}

// One value typed into the value box over the selected row of the rack grid,
// accepted with Enter (checked, written, the rules run again) and painted:
// the goal is one 60 Hz frame (16.7 ms). The value alternates between 12 and
// 13, so that every Enter changes the cell.
void DigitaValor(benchmark::State& state) {
  VistaDaGrade g(state.range(0) != 0);
  g.vista.SetModelo(61);
  constexpr int kLinha = 2;
  g.tabela.selectRow(kLinha);
  QLineEdit& valor = *g.vista.Valor();
  valor.setFocus();
  QApplication::processEvents();
  bool doze = true;
  for (auto _ : state) {
    Tecla(valor, Qt::Key_1, "1");
    Tecla(valor, doze ? Qt::Key_2 : Qt::Key_3, doze ? "2" : "3");
    Tecla(valor, Qt::Key_Return, "\r");
    QApplication::processEvents();
    if (g.grade.Cell(StringGridModel::kColunaValor, kLinha) != (doze ? "12" : "13")) {
      state.SkipWithError("the value was not accepted");
      break;
    }
    doze = !doze;
  }
  g.Contadores(state);
}
BENCHMARK(DigitaValor)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
