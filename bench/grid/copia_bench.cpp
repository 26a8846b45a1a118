// Image -> grid -> image of the largest recipe: the pressure rack of code 61
// with circuit layout 3 (311 rows), headless.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "grid/ManipulaControles.h"
#include "grid/OptionBox.h"
#include "grid/StringGridModel.h"
#include "tests/grid/Grade311.h"

namespace {

void IdaEVoltaDoRack(benchmark::State& state) {
  QTemporaryDir pasta;
  Modelos modelos{pasta.path() + "/"};
  auto imagem = std::make_unique<ImagemReceita>();
  StringGridModel grade;
  OptionBox caixas[3];
  ListaGrupos grupos;
  ManipulaControles controles{imagem.get(), &grade, {&caixas[0], &caixas[1], &caixas[2]}, &grupos, modelos};
  // Bar, Celsius, layout 3, in the boxes and in the block.
  for (OptionBox& c : caixas) c.AdicionaItens({"0", "1", "2", "3"});
  caixas[0].SetIndice(1);
  caixas[1].SetIndice(0);
  caixas[2].SetIndice(3);
  imagem->qm138.tipo = 2 | 3 << 2;
  for (auto& c : imagem->qm138.circuitos) {
    for (std::int16_t& v : c.valores) v = 123;
  }
  MontaGradeRack(controles);
  for (auto _ : state) {
    if (controles.CarregaValores(61) != 0 || controles.SalvaValores(61) != 0)
      state.SkipWithError("no copy of 61");
    benchmark::DoNotOptimize(imagem->qm138.tipo);
  }
  state.counters["rows"] = grade.RowCount() - 1;
  controles.LimpaGrupos();
}
BENCHMARK(IdaEVoltaDoRack)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
