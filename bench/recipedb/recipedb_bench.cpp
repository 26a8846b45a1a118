// What the main window does at start-up: list every recipe header and load each
// recipe, through the recipe database object and through the bare engine running
// the same statements (prepare, step, read by column index).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace {

// Also the count each benchmark must reach in every run; any other sum marks the run as an error.
constexpr int kReceitas = 10000;

// A recipe file with kReceitas recipes of model code 2, made once.
class Arquivo {
 public:
  Arquivo() {
    // Nothing here creates a table: the inserts below rely on AbreBanco having set up the new
    // file, so it must come before them.
    ClManipulaDadosRec db(dir_.path() + "/", "bench.rec");
    db.AbreBanco();
    TvqSqliteServer server;
    server.Connect(Caminho());
    TvqSqliteQuery query(&server);
    query.BeginTransaction();
    for (int id = 1; id <= kReceitas; ++id) {
      // arg replaces both %1 marks: id 7 becomes (7, 'receita 7', 2).
      query.Exec(
          QStringLiteral("insert into receitas (id, nome, modelo) values (%1, 'receita %1', 2)").arg(id));
      QString values = QString::number(id);
      // The id is followed by 23 values that stay between 0 and 999 and so fit the 16-bit fields
      // read later: id 999 gives 999, 0, 1 and so on up to 21.
      for (int c = 0; c < 23; ++c) values += QStringLiteral(", %1").arg((id + c) % 1000);
      query.Exec(QStringLiteral("insert into receitas_qm101plus values (%1)").arg(values));
    }
    query.Commit();
  }
  QString Pasta() const { return dir_.path() + "/"; }
  QString Caminho() const { return dir_.path() + "/bench.rec"; }

 private:
  QTemporaryDir dir_;
};

// The file is made at the first call and shared by both benchmarks. Each calls this before its
// timed loop, so the filling is not measured.
const Arquivo& Dados() {
  static const Arquivo arquivo;
  return arquivo;
}

void ListaECarregaPeloObjeto(benchmark::State& state) {
  ClManipulaDadosRec db(Dados().Pasta(), "bench.rec");
  db.AbreBanco();
  for (auto _ : state) {
    int carregadas = 0;
    Receita r;
    DadosRec_qm101plus rec;
    // Opened anew in every run, since the loop below reads the list to its end.
    db.AbreListaReceitas();
    while (db.ProximaReceita(r)) carregadas += db.Carrega_qm101plus(r.id, rec);
    benchmark::DoNotOptimize(carregadas);
    if (carregadas != kReceitas) state.SkipWithError("not every recipe loaded");
  }
}
BENCHMARK(ListaECarregaPeloObjeto)->Unit(benchmark::kMillisecond);

// The server only lends its connection and its table of engine functions; no TvqSqliteQuery takes
// part.
void ListaECarregaNoMotor(benchmark::State& state) {
  TvqSqliteServer server;
  server.Connect(Dados().Caminho());
  const TvqSqliteApi& api = server.Api();
  sqlite3* db = server.Handle();
  for (auto _ : state) {
    int carregadas = 0;
    sqlite3_stmt* lista = nullptr;
    api.prepare_v2(db, "Select * from receitas;", -1, &lista, nullptr);
    while (api.step(lista) == TvqSqliteCode::Row) {
      const int id = api.column_int(lista, 0);
      benchmark::DoNotOptimize(api.column_text(lista, 1));
      benchmark::DoNotOptimize(api.column_int(lista, 2) + api.column_int(lista, 4));
      // The id is written into the text and the statement prepared again for each recipe, so
      // parsing is part of the raw time too.
      const std::string sql = "Select * from receitas_qm101plus where id=" + std::to_string(id) + ";";
      sqlite3_stmt* linha = nullptr;
      api.prepare_v2(db, sql.c_str(), -1, &linha, nullptr);
      if (api.step(linha) == TvqSqliteCode::Row) {
        std::int16_t valores[23];
        // Column 0 is the id, so value c is in column c + 1, from 1 to 23.
        for (int c = 0; c < 23; ++c) valores[c] = static_cast<std::int16_t>(api.column_int(linha, c + 1));
        benchmark::DoNotOptimize(valores);
        ++carregadas;
      }
      // Ends only the inner statement; lista is still in the middle of its rows and is finalized
      // after the loop.
      api.finalize(linha);
    }
    api.finalize(lista);
    if (carregadas != kReceitas) state.SkipWithError("not every recipe loaded");
  }
}
BENCHMARK(ListaECarregaNoMotor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
