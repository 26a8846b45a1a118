// Start-up of the main window with 10,000 stored recipes: filling the PC list
// against the catalogue doing the same listing and loading alone. The ratio of
// the two is what the window's own work costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

#include "catalogue/Modelos.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "frame/TdmGlobal.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/mainwindow/TfrmNexilo.h"
#include "windows/UdmNexilo.h"

namespace {

constexpr int kReceitas = 10000;

// The data folder with kReceitas recipes, the two data modules on it, made once.
class Programa {
 public:
  Programa() {
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
      qputenv(v, dir_.path().toUtf8());
    global_ = std::make_unique<TdmGlobal>();
    udm_ = std::make_unique<TUdmNexilo>();
    TvqSqliteServer server;
    server.Connect(udm_->modelos->dados->Arquivo());
    TvqSqliteQuery query(&server);
    query.BeginTransaction();
    for (int id = 1; id <= kReceitas; ++id) {
      query.Exec(
          QStringLiteral("insert into receitas (id, nome, modelo) values (%1, 'receita %1', 2)").arg(id));
      QString values = QString::number(id);
      for (int c = 0; c < 23; ++c) values += QStringLiteral(", %1").arg((id + c) % 1000);
      query.Exec(QStringLiteral("insert into receitas_qm101plus values (%1)").arg(values));
    }
    query.Commit();
  }
  Modelos& modelos() { return *udm_->modelos; }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<TdmGlobal> global_;
  std::unique_ptr<TUdmNexilo> udm_;
};

Programa& Dados() {
  static Programa programa;
  return programa;
}

void PreencheListaPC(benchmark::State& state) {
  Dados();
  TfrmNexilo janela;
  for (auto _ : state) {
    janela.CarregaReceitas();
    benchmark::DoNotOptimize(janela.gridReceitas);
  }
  state.SetItemsProcessed(state.iterations() * kReceitas);
}

void ListaECarregaSozinho(benchmark::State& state) {
  Modelos& modelos = Dados().modelos();
  auto imagem = std::make_unique<ImagemReceita>();
  for (auto _ : state) {
    int soma = 0;
    modelos.AbreListaReceitas();
    Receita receita;
    while (modelos.ProximaReceita(receita)) {
      OpcoesModelo opcoes;
      modelos.CarregaReceita(opcoes, *imagem, receita);
      soma += Modelos::GetVersao(opcoes, receita);
    }
    benchmark::DoNotOptimize(soma);
  }
  state.SetItemsProcessed(state.iterations() * kReceitas);
}

BENCHMARK(PreencheListaPC)->Unit(benchmark::kMillisecond);
BENCHMARK(ListaECarregaSozinho)->Unit(benchmark::kMillisecond);

}  // namespace
