// The largest grid built by its builder with option 2 on four circuits,
// followed by its dependent-limit rules, headless (goal: under 1 ms); and the
// rules alone on the grids with the most rules.
#include <benchmark/benchmark.h>

#include "bench/support/EditorDeBancada.h"
#include "catalogue/OpcoesModelo.h"

namespace {

struct Grade : EditorDeBancada {
  Grade(int modelo, int caixa, int indice) {
    OpcoesModelo lista;
    modelos.GetOpcoes(modelo, lista);
    controles.MostraOpcoes(true, 3, rotulo, lista);
    if (caixa >= 0) caixas[caixa].SetIndice(indice);
  }
};

void Monta61ComRegras(benchmark::State& state) {
  Grade g(61, 2, 3);
  for (auto _ : state) {
    g.controles.MontaGrid(61, 0);
    benchmark::DoNotOptimize(g.grade.RowCount());
  }
  state.counters["rows"] = g.grade.RowCount() - 1;
}
BENCHMARK(Monta61ComRegras)->Unit(benchmark::kMicrosecond);

// The rules alone, on the built grid: the argument is the model code.
void Regras(benchmark::State& state) {
  const int modelo = static_cast<int>(state.range(0));
  Grade g(modelo, -1, 0);
  g.controles.MontaGrid(modelo, 0);
  for (auto _ : state) benchmark::DoNotOptimize(g.controles.AjustaLimites(modelo));
  state.counters["rows"] = g.grade.RowCount() - 1;
}
BENCHMARK(Regras)->Arg(36)->Arg(67)->Arg(84)->Arg(113)->Arg(117)->Unit(benchmark::kMicrosecond);

}  // namespace
