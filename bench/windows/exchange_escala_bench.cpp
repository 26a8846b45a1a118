// The exchange's cost per recipe on a small database and on a large one:
// the export into a new file, the export into a file that holds every name
// (each question answered with Overwrite) and the import of a file whose
// names the program holds (of recipes, and of racks), each at 1,000 and at
// 20,000 recipes. The program prints the CPU per recipe at 20,000 over that
// at 1,000.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench/windows/ProgramaDeBancada.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/EsquemaReceitas.h"
#include "windows/DialogoArquivo.h"
#include "windows/ExecucaoModal.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"
#include "windows/exchange/TfrmSobreRenomear.h"

namespace {

constexpr int kPoucas = 1000;
constexpr int kMuitas = 20000;

// Databases of `n` recipes "receita 1" to "receita n" of model code 2, or of
// `n` racks of model code 45 with their sub-rows: one saved by the program,
// the rest copied from it by the engine, so that making them costs the same
// before and after a change of the program.
class Bases {
 public:
  const QByteArray& De(int n, bool racks = false) {
    QByteArray& conteudo = feitas_[{n, racks}];
    if (conteudo.isEmpty()) conteudo = Faz(n, racks);
    return conteudo;
  }
  QString Alvo() const { return dir_.filePath(QStringLiteral("alvo.rec")); }
  QString Fonte() const { return dir_.filePath(QStringLiteral("fonte.rec")); }

  void Escreve(const QString& caminho, int n, bool racks = false) {
    QFile::remove(caminho + QStringLiteral("-journal"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(De(n, racks));
  }

 private:
  static bool SalvaPrimeira(ClManipulaDadosRec& dados, bool racks) {
    if (racks) {
      DadosRec_qm127 rec;
      rec.modelo = 45;
      return dados.Salva_qm127(QStringLiteral("receita 1"), 0, rec);
    }
    DadosRec_qm101plus rec;
    rec.modelo = 2;
    rec.setpoint = 17;
    return dados.Salva_qm101plus(QStringLiteral("receita 1"), 0, rec);
  }

  QByteArray Faz(int n, bool racks) {
    const QString nome = QStringLiteral("base%1%2.cfg").arg(n).arg(racks ? QStringLiteral("racks") : QString());
    QFile::remove(dir_.filePath(nome));
    {
      ClManipulaDadosRec dados(dir_.path() + QLatin1Char('/'), nome);
      if (!dados.AbreBanco() || !SalvaPrimeira(dados, racks)) return {};
    }
    const QString numeros =
        QStringLiteral("with recursive n(i) as (select 2 union all select i + 1 from n where i < %1) ")
            .arg(n);
    const QStringList tabelas =
        racks ? QStringList{QStringLiteral("receitas_qm127"), QStringLiteral("receitas_qm127_presssuc"),
                            QStringLiteral("receitas_qm127_pressdes"), QStringLiteral("receitas_qm127_cur")}
              : QStringList{QStringLiteral("receitas_qm101plus")};
    {
      TvqSqliteServer servidor;
      servidor.Connect(dir_.filePath(nome));
      TvqSqliteQuery query(&servidor);
      query.BeginTransaction();
      query.Exec(numeros + QStringLiteral("insert into receitas (id, nome, modelo, tipo, versao) "
                                          "select i, 'receita ' || i, modelo, tipo, versao from n, "
                                          "(select * from receitas where id = 1)"));
      for (const QString& tabela : tabelas) {
        QString colunas;
        for (const recipedb::SchemaColumn& c : recipedb::FindRecipeTable(tabela.toStdString())->columns)
          colunas += QStringLiteral(", ") + QString::fromLatin1(c.name);
        query.Exec(numeros + QStringLiteral("insert into %1 (id%2) select i%2 from n, "
                                            "(select * from %1 where id = 1)")
                                 .arg(tabela, colunas));
      }
      query.Commit();
    }
    QFile f(dir_.filePath(nome));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }

  QTemporaryDir dir_;
  std::map<std::pair<int, bool>, QByteArray> feitas_;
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
    if (exportar.result() != QDialog::Accepted || perguntas != (sobrescrevendo ? n : 0) ||
        exportar.GetDados()->GetIdPorNome(QStringLiteral("receita %1").arg(n)) <= 0) {
      state.SkipWithError("the export did not store every recipe");
    }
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
BENCHMARK(ImportaRacksSobrescrevendo)->Arg(kPoucas)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(ImportaRacksSobrescrevendo)->Arg(kMuitas)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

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
