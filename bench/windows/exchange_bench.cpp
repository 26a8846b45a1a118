// Export and import of 1,000 recipes through the dialogs, against the same
// statements run directly on the engine (prepare, step, read by column index).
// The export stores all its recipes in one transaction, each in a step
// (savepoint) of its own, the import in one transaction, on both sides. The
// program prints the dialog's time over the engine's after the table, and the
// export's over the import's. The import list's cases run at two sizes of
// file; the program prints the larger's time over the smaller's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BasesDeReceitas.h"
#include "bench/support/MediasDeBancada.h"
#include "bench/windows/ProgramaDeBancada.h"
#include "catalogue/Modelos.h"
#include "components/TvqSqliteServer.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/EsquemaReceitas.h"
#include "windows/DialogoArquivo.h"
#include "windows/UdmNexilo.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"

namespace {

constexpr int kReceitas = 1000;

// The program on temporary folders, with a database of kReceitas recipes of
// model code 2 and an empty one to start again from.
class Programa {
 public:
  Programa() {
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_DIRS", dir_.filePath("etc").toUtf8());
    global_ = std::make_unique<TdmGlobal>();
    udm_ = std::make_unique<TUdmNexilo>();
    vazio_ = Conteudo(Caminho());
    ClManipulaDadosRec& dados = *udm_->modelos->dados;
    dados.EmUmaTransacao([&dados] {
      for (int i = 1; i <= kReceitas; ++i) {
        DadosRec_qm101plus rec;
        rec.modelo = 2;
        rec.setpoint = static_cast<std::int16_t>(i);
        rec.offset = static_cast<std::int16_t>(-i % 100);
        if (!dados.Salva_qm101plus(QStringLiteral("receita %1").arg(i), 0, rec)) return false;
      }
      return true;
    });
    cheio_ = Conteudo(Caminho());
    Escreve(Fonte(), cheio_);
  }
  ~Programa() {
    udm_.reset();
    global_.reset();
  }

  QString Caminho() const { return global_->pastaDados + QStringLiteral("receitas.cfg"); }
  QString Alvo() const { return dir_.filePath("alvo.rec"); }
  // A recipe file of kReceitas recipes.
  QString Fonte() const { return dir_.filePath("fonte.rec"); }
  QString Pasta() const { return dir_.path() + QLatin1Char('/'); }

  // The program starts again on a database of all the recipes or of none.
  void Reinicia(bool cheio) { Reinicia(cheio ? cheio_ : vazio_); }
  void Reinicia(const QByteArray& conteudo) {
    udm_.reset();
    Escreve(Caminho(), conteudo);
    udm_ = std::make_unique<TUdmNexilo>();
  }
  void EscreveVazio(const QString& caminho) const { Escreve(caminho, vazio_); }

 private:
  static QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  static void Escreve(const QString& caminho, const QByteArray& conteudo) {
    BasesDeReceitas::Escreve(caminho, conteudo);
  }

  QTemporaryDir dir_;
  std::unique_ptr<TdmGlobal> global_;
  std::unique_ptr<TUdmNexilo> udm_;
  QByteArray vazio_;
  QByteArray cheio_;
};

Programa* programa = nullptr;

// One connection of the bare engine and the statements the dialogs run.
class Motor {
 public:
  explicit Motor(const QString& caminho) {
    servidor_.Connect(caminho);
    api_ = &servidor_.Api();
    db_ = servidor_.Handle();
  }

  // Runs a statement to its end; the first column of its first row.
  int Executa(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    api_->prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
    int valor = 0;
    if (api_->step(st) == TvqSqliteCode::Row) valor = api_->column_int(st, 0);
    api_->finalize(st);
    return valor;
  }

  // The identifiers and names of the header rows.
  std::vector<std::pair<int, std::string>> Lista() {
    std::vector<std::pair<int, std::string>> lista;
    sqlite3_stmt* st = nullptr;
    api_->prepare_v2(db_, "Select * from receitas", -1, &st, nullptr);
    while (api_->step(st) == TvqSqliteCode::Row) {
      lista.emplace_back(api_->column_int(st, 0), reinterpret_cast<const char*>(api_->column_text(st, 1)));
      benchmark::DoNotOptimize(api_->column_int(st, 2) + api_->column_int(st, 3) + api_->column_int(st, 4));
    }
    api_->finalize(st);
    return lista;
  }

  // The recipe's row of receitas_qm101plus, every column.
  std::vector<int> Le(int id) {
    std::vector<int> valores;
    sqlite3_stmt* st = nullptr;
    const std::string sql = "Select * from receitas_qm101plus where id = " + std::to_string(id);
    api_->prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
    if (api_->step(st) == TvqSqliteCode::Row) {
      for (int c = 1; c < api_->column_count(st); ++c) valores.push_back(api_->column_int(st, c));
    }
    api_->finalize(st);
    return valores;
  }

  // The header and the row of a new recipe, as the save member writes them.
  void Grava(const std::string& nome, const std::vector<int>& valores) {
    Executa("Select id from receitas where nome = '" + nome + "'");
    const int id = Executa("Select max(id) as maxid from receitas") + 1;
    Executa("Insert into receitas (id, nome, modelo) values (" + std::to_string(id) + ", '" + nome + "', 2)");
    Executa(Insercao(id, valores));
  }

  void CriaEsquema() {
    Executa("BEGIN TRANSACTION");
    for (const QString& sql : EsquemaReceitas()) Executa(sql.toStdString());
    Executa("COMMIT");
  }

 private:
  static std::string Insercao(int id, const std::vector<int>& valores) {
    static const std::vector<std::string> colunas = [] {
      std::vector<std::string> nomes;
      for (const recipedb::SchemaColumn& c : recipedb::FindRecipeTable("receitas_qm101plus")->columns) {
        nomes.emplace_back(c.name);
      }
      return nomes;
    }();
    std::string nomes = "id";
    std::string lista = std::to_string(id);
    for (std::size_t c = 0; c < colunas.size() && c < valores.size(); ++c) {
      nomes += ", " + colunas[c];
      lista += ", " + std::to_string(valores[c]);
    }
    return "Insert into receitas_qm101plus (" + nomes + ") values (" + lista + ")";
  }

  TvqSqliteServer servidor_;
  const TvqSqliteApi* api_ = nullptr;
  sqlite3* db_ = nullptr;
};

void ExportaPeloDialogo(benchmark::State& state) {
  programa->Reinicia(true);
  SetEscolhaArquivo([](ModoArquivo, const PedidoArquivo&) { return programa->Alvo(); });
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(programa->Alvo());
    state.ResumeTiming();
    TfrmExportar exportar;
    exportar.CarregaReceitas();
    exportar.btTodasClick();
    exportar.btExportarClick();
    // The dialog has closed the file: it is read anew.
    state.PauseTiming();
    if (exportar.result() != QDialog::Accepted ||
        Motor(programa->Alvo()).Executa("select id from receitas where nome = 'receita 1000'") != kReceitas) {
      state.SkipWithError("the export did not store every recipe");
    }
    state.ResumeTiming();
  }
  SetEscolhaArquivo({});
}
BENCHMARK(ExportaPeloDialogo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void ExportaNoMotor(benchmark::State& state) {
  programa->Reinicia(true);
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(programa->Alvo());
    state.ResumeTiming();
    Motor origem(programa->Caminho());
    Motor alvo(programa->Alvo());
    alvo.CriaEsquema();
    alvo.Executa("BEGIN TRANSACTION");
    for (const auto& [id, nome] : origem.Lista()) {
      alvo.Executa("SAVEPOINT passo");
      alvo.Executa("Select id from receitas where nome = '" + nome + "'");
      const std::vector<int> valores = origem.Le(id);
      alvo.Grava(nome, valores);
      alvo.Executa("RELEASE passo");
    }
    alvo.Executa("COMMIT");
    if (alvo.Executa("Select count(*) from receitas") != kReceitas)
      state.SkipWithError("not every recipe stored");
  }
}
BENCHMARK(ExportaNoMotor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void ImportaPeloDialogo(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    programa->Reinicia(false);
    state.ResumeTiming();
    TfrmImportar importar;
    importar.SetArquivo(programa->Fonte());
    for (int linha = 0; linha < importar.cdsDados2->Quantidade(); ++linha)
      importar.cdsDados2->SetCheck(linha, true);
    importar.btnImportarClick();
    if (importar.result() != TfrmImportar::kImportado) state.SkipWithError("the import did not run");
  }
}
BENCHMARK(ImportaPeloDialogo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void ImportaNoMotor(benchmark::State& state) {
  const QString alvoPrograma = programa->Pasta() + QStringLiteral("vazio.cfg");
  for (auto _ : state) {
    state.PauseTiming();
    programa->EscreveVazio(alvoPrograma);
    state.ResumeTiming();
    Motor destino(alvoPrograma);
    Motor fonte(programa->Fonte());
    benchmark::DoNotOptimize(destino.Lista());
    fonte.Executa("Select id, nome, modelo, tipo, versao from receitas limit 1");
    const auto lista = fonte.Lista();
    std::vector<std::vector<int>> lidas;
    for (const auto& [id, nome] : lista) lidas.push_back(fonte.Le(id));
    destino.Executa("BEGIN TRANSACTION");
    for (std::size_t i = 0; i < lista.size(); ++i) {
      destino.Executa("Select id from receitas where nome = '" + lista[i].second + "'");
      destino.Grava(lista[i].second, lidas[i]);
    }
    destino.Executa("COMMIT");
    if (destino.Executa("Select count(*) from receitas") != kReceitas)
      state.SkipWithError("not every recipe stored");
  }
}
BENCHMARK(ImportaNoMotor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The import list over files of 1,000 and of kMuitas recipes, made from the
// recipe file by the engine: every tenth recipe has a name that wraps in its
// column, and the program holds the first 1,000 names, whose rows say so in a
// status that wraps too. The rows that show are the same at both sizes.
constexpr int kMuitas = 20000;

QString ListaDe(int receitas) {
  static std::map<int, QString> feitas;
  QString& caminho = feitas[receitas];
  if (!caminho.isEmpty()) return caminho;
  caminho = programa->Pasta() + QStringLiteral("lista%1.rec").arg(receitas);
  QFile::copy(programa->Fonte(), caminho);
  Motor lista(caminho);
  lista.Executa("BEGIN TRANSACTION");
  if (receitas > kReceitas) {
    const std::string novas = "with recursive n(i) as (select " + std::to_string(kReceitas + 1) +
                              " union all select i + 1 from n where i < " + std::to_string(receitas) + ") ";
    lista.Executa(novas +
                  "insert into receitas (id, nome, modelo, tipo, versao) "
                  "select i, 'receita ' || i, modelo, tipo, versao from n, receitas where id = 1");
    std::string colunas;
    for (const recipedb::SchemaColumn& c : recipedb::FindRecipeTable("receitas_qm101plus")->columns) {
      colunas += std::string(", ") + c.name;
    }
    lista.Executa(novas + "insert into receitas_qm101plus (id" + colunas + ") select i" + colunas +
                  " from n, receitas_qm101plus where id = 1");
  }
  lista.Executa("update receitas set nome = printf('Camara fria da linha de congelados numero %05d', id) "
                "where id % 10 = 0");
  lista.Executa("COMMIT");
  return caminho;
}

// The dialog from the chosen file to the list on the screen.
std::unique_ptr<TfrmImportar> MostraLista(const QString& arquivo) {
  auto importar = std::make_unique<TfrmImportar>();
  importar->SetArquivo(arquivo);
  importar->show();
  QCoreApplication::processEvents();
  return importar;
}

void MostraListaImportacao(benchmark::State& state) {
  const QString arquivo = ListaDe(static_cast<int>(state.range(0)));
  programa->Reinicia(true);
  for (auto _ : state) {
    auto importar = MostraLista(arquivo);
    if (importar->cdsDados2->Quantidade() != state.range(0)) state.SkipWithError("the list is not whole");
    state.PauseTiming();
    importar.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(MostraListaImportacao)->Arg(kReceitas)->Arg(kMuitas)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->Repetitions(5);

// One step of dragging the dialog's edge, wider and narrower in turn.
void RedimensionaListaImportacao(benchmark::State& state) {
  const QString arquivo = ListaDe(static_cast<int>(state.range(0)));
  programa->Reinicia(true);
  const auto importar = MostraLista(arquivo);
  int passo = 8;
  for (auto _ : state) {
    importar->resize(importar->width() + passo, importar->height());
    QCoreApplication::processEvents();
    passo = -passo;
  }
}
BENCHMARK(RedimensionaListaImportacao)->Arg(kReceitas)->Arg(kMuitas)->Unit(benchmark::kMillisecond)
    ->Iterations(20)->Repetitions(5);

// Import with the last row ticked, a name the program lacks.
void ImportaUmaDaLista(benchmark::State& state) {
  const QString arquivo = ListaDe(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    programa->Reinicia(true);
    auto importar = MostraLista(arquivo);
    importar->cdsDados2->SetCheck(importar->cdsDados2->Quantidade() - 1, true);
    state.ResumeTiming();
    importar->btnImportarClick();
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (importar->result() != TfrmImportar::kImportado) state.SkipWithError("the import did not run");
    importar.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(ImportaUmaDaLista)->Arg(kReceitas)->Arg(kMuitas)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->Repetitions(5);

}  // namespace

void ReiniciaPrograma(const QByteArray& conteudo) {
  programa->Reinicia(conteudo);
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  platform::RecordingMessageSink sink;
  platform::setMessageSink(&sink);
  programa = new Programa;
  MediasDeBancada relator;
  benchmark::RunSpecifiedBenchmarks(&relator);
  for (const char* tarefa : {"Exporta", "Importa"}) {
    const std::string nome(tarefa);
    const auto dialogo = relator.medias.find(nome + "PeloDialogo");
    const auto motor = relator.medias.find(nome + "NoMotor");
    if (dialogo != relator.medias.end() && motor != relator.medias.end()) {
      std::printf("%s: dialog / engine = %.2f (time), %.2f (CPU)\n", tarefa,
                  dialogo->second.real / motor->second.real, dialogo->second.cpu / motor->second.cpu);
    }
  }
  const auto exporta = relator.medias.find("ExportaPeloDialogo");
  const auto importa = relator.medias.find("ImportaPeloDialogo");
  if (exporta != relator.medias.end() && importa != relator.medias.end()) {
    std::printf("Export / import through the dialogs = %.2f (time), %.2f (CPU)\n",
                exporta->second.real / importa->second.real, exporta->second.cpu / importa->second.cpu);
  }
  relator.ImprimeEscala({"MostraListaImportacao", "RedimensionaListaImportacao", "ImportaUmaDaLista"},
                        kReceitas, kMuitas);
  std::map<std::string, double> cpu;
  for (const auto& [nome, media] : relator.medias) cpu[nome] = media.cpu;
  ImprimeEscala(cpu);
  delete programa;
  platform::setMessageSink(nullptr);
  benchmark::Shutdown();
  return sink.messages.empty() ? 0 : 1;
}
