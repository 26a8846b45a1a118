// The exchange's cost per recipe on a small database and on a large one:
// the export into a new file, the export into a file that holds every name
// (each question answered with Overwrite) and the import of a file whose
// names the program holds (of recipes, and of racks), each at 1,000 and at
// 20,000 recipes. The program prints the CPU per recipe at 20,000 over that
// at 1,000.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/support/BasesDeReceitas.h"
#include "bench/windows/ProgramaDeBancada.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/DialogoArquivo.h"
#include "windows/ExecucaoModal.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"
#include "windows/exchange/TfrmSobreRenomear.h"

namespace {

constexpr int kPoucas = 1000;
constexpr int kMuitas = 20000;

// The databases of each size, and the files the cases export to and import
// from.
class Bases {
 public:
  const QByteArray& De(int n, bool racks = false) {
    return feitas_.De(n, racks ? BasesDeReceitas::Tipo::Racks : BasesDeReceitas::Tipo::Receitas);
  }
  QString Alvo() const { return dir_.filePath(QStringLiteral("alvo.rec")); }
  QString Fonte() const { return dir_.filePath(QStringLiteral("fonte.rec")); }

  void Escreve(const QString& caminho, int n, bool racks = false) {
    BasesDeReceitas::Escreve(caminho, De(n, racks));
  }

 private:
  QTemporaryDir dir_;
  BasesDeReceitas feitas_;
};

Bases* bases = nullptr;

Bases& AsBases() {
  if (!bases) bases = new Bases;
  return *bases;
}

void PorReceita(benchmark::State& state, int n) {
  state.counters["por_receita"] =
      benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every recipe of the program through the export dialog into the target:
// a file that is not there yet, or one that holds each of their names, where
// every question is answered with Overwrite.
void Exporta(benchmark::State& state, bool sobrescrevendo) {
  const int n = static_cast<int>(state.range(0));
  ReiniciaPrograma(AsBases().De(n));
  SetEscolhaArquivo([](ModoArquivo, const PedidoArquivo&) { return AsBases().Alvo(); });
  int perguntas = 0;
  const ExecutorModal antes = SetExecutorModal([&perguntas](QDialog& dialogo) {
    if (qobject_cast<TfrmSobreRenomear*>(&dialogo) == nullptr) return static_cast<int>(QDialog::Rejected);
    ++perguntas;
    return TfrmSobreRenomear::kSobrescrever;
  });
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(AsBases().Alvo());
    if (sobrescrevendo) AsBases().Escreve(AsBases().Alvo(), n);
    perguntas = 0;
    state.ResumeTiming();
    TfrmExportar exportar;
    exportar.CarregaReceitas();
    exportar.btTodasClick();
    exportar.btExportarClick();
    // The dialog has closed the file: it is read anew.
    state.PauseTiming();
    ClManipulaDadosRec escrito(QFileInfo(AsBases().Alvo()).path() + QLatin1Char('/'), QStringLiteral("alvo.rec"));
    if (exportar.result() != QDialog::Accepted || perguntas != (sobrescrevendo ? n : 0) ||
        !escrito.AbreExistente() || escrito.GetIdPorNome(QStringLiteral("receita %1").arg(n)) <= 0) {
      state.SkipWithError("the export did not store every recipe");
    }
    state.ResumeTiming();
  }
  SetExecutorModal(antes);
  SetEscolhaArquivo({});
  PorReceita(state, n);
}

void ExportaParaNovo(benchmark::State& state) {
  Exporta(state, false);
}
BENCHMARK(ExportaParaNovo)->Arg(kPoucas)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(ExportaParaNovo)->Arg(kMuitas)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

void ExportaSobrescrevendo(benchmark::State& state) {
  Exporta(state, true);
}
BENCHMARK(ExportaSobrescrevendo)->Arg(kPoucas)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(ExportaSobrescrevendo)->Arg(kMuitas)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

// A file of recipes whose names the program holds, every row ticked: each
// overwrites the program's recipe of its name.
void Importa(benchmark::State& state, bool racks) {
  const int n = static_cast<int>(state.range(0));
  AsBases().Escreve(AsBases().Fonte(), n, racks);
  for (auto _ : state) {
    state.PauseTiming();
    ReiniciaPrograma(AsBases().De(n, racks));
    state.ResumeTiming();
    TfrmImportar importar;
    importar.SetArquivo(AsBases().Fonte());
    for (int linha = 0; linha < importar.cdsDados2->Quantidade(); ++linha)
      importar.cdsDados2->SetCheck(linha, true);
    importar.btnImportarClick();
    if (importar.cdsDados2->Quantidade() != n || importar.result() != TfrmImportar::kImportado)
      state.SkipWithError("the import did not run");
  }
  PorReceita(state, n);
}

void ImportaSobrescrevendo(benchmark::State& state) {
  Importa(state, false);
}
BENCHMARK(ImportaSobrescrevendo)->Arg(kPoucas)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(ImportaSobrescrevendo)->Arg(kMuitas)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

// The same with racks: each overwrite deletes a rack's sub-rows as well.
void ImportaRacksSobrescrevendo(benchmark::State& state) {
  Importa(state, true);
}
BENCHMARK(ImportaRacksSobrescrevendo)
    ->Arg(kPoucas)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(ImportaRacksSobrescrevendo)
    ->Arg(kMuitas)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(2);

}  // namespace

void ImprimeEscala(const std::map<std::string, double>& cpu) {
  for (const char* caso :
       {"ExportaParaNovo", "ExportaSobrescrevendo", "ImportaSobrescrevendo", "ImportaRacksSobrescrevendo"}) {
    const auto poucas = cpu.find(std::string(caso) + "/" + std::to_string(kPoucas));
    const auto muitas = cpu.find(std::string(caso) + "/" + std::to_string(kMuitas));
    if (poucas == cpu.end() || muitas == cpu.end()) continue;
    std::printf("%s: CPU per recipe at %d / at %d = %.2f\n", caso, kMuitas, kPoucas,
                (muitas->second / kMuitas) / (poucas->second / kPoucas));
  }
  delete bases;
  bases = nullptr;
}
