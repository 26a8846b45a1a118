// Image -> grid -> image of the largest recipe: the pressure rack of code 61
// with circuit layout 3 (311 rows), headless.
#include <benchmark/benchmark.h>

#include "bench/support/EditorDeBancada.h"
#include "tests/grid/Grade311.h"

namespace {

void IdaEVoltaDoRack(benchmark::State& state) {
  EditorDeBancada e;
  // Bar, Celsius, layout 3, in the boxes and in the block.
  for (OptionBox& c : e.caixas) c.AdicionaItens({"0", "1", "2", "3"});
  e.caixas[0].SetIndice(1);
  e.caixas[1].SetIndice(0);
  e.caixas[2].SetIndice(3);
  e.imagem->qm138.tipo = 2 | 3 << 2;
  for (auto& c : e.imagem->qm138.circuitos) {
    for (std::int16_t& v : c.valores) v = 123;
  }
  MontaGradeRack(e.controles);
  for (auto _ : state) {
    if (e.controles.CarregaValores(61) != 0 || e.controles.SalvaValores(61) != 0)
      state.SkipWithError("no copy of 61");
    benchmark::DoNotOptimize(e.imagem->qm138.tipo);
  }
  state.counters["rows"] = e.grade.RowCount() - 1;
}
BENCHMARK(IdaEVoltaDoRack)->Unit(benchmark::kMicrosecond);

}  // namespace
