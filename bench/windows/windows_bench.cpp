// The main window's PC list. Its start-up with 10,000 stored recipes: filling
// the list against the catalogue doing the same listing and loading alone,
// whose ratio is what the window's own work costs. The start to a usable
// list, one delete (Delete key, OK, the list shown again) and one save (Enter
// on a recipe, Save in the editor, the list shown again) at 1,000 and at
// 20,000 recipes: the program prints the time at 20,000 over that at 1,000.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "bench/support/BasesDeReceitas.h"
#include "bench/support/MediasDeBancada.h"
#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/MainWindowAndEditor.h"
#include "windows/UdmNexilo.h"

namespace {

constexpr int kReceitas = 10000;
constexpr int kPoucas = 1000;
constexpr int kMuitas = 20000;

// The program on temporary folders, started again on a database of the
// size a case asks for.
class Programa {
 public:
  Programa() {
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
      qputenv(v, dir_.path().toUtf8());
    global_ = std::make_unique<TdmGlobal>();
  }
  ~Programa() {
    udm_.reset();
    global_.reset();
  }

  Modelos& Com(int receitas) {
    if (receitas != receitas_) {
      udm_.reset();
      BasesDeReceitas::Escreve(global_->pastaDados + QStringLiteral("receitas.cfg"),
                               bases_.De(receitas, BasesDeReceitas::Tipo::Editaveis));
      udm_ = std::make_unique<TUdmNexilo>();
      receitas_ = receitas;
    }
    return *udm_->modelos;
  }
  // The database is changed by the case: the next asks for it again.
  void Mudado() { receitas_ = 0; }

 private:
  QTemporaryDir dir_;
  BasesDeReceitas bases_;
  std::unique_ptr<TdmGlobal> global_;
  std::unique_ptr<TUdmNexilo> udm_;
  int receitas_ = 0;
};

Programa* programa = nullptr;
platform::RecordingMessageSink* mensagens = nullptr;

// Until the window's work queued by a change (its columns measured, the
// list drawn) is done.
void Assenta() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// The main window shown on the program's database, the device left unread.
std::unique_ptr<TfrmNexilo> Abre() {
  auto janela = std::make_unique<TfrmNexilo>();
  janela->show();
  janela->timerVexo->stop();
  Assenta();
  return janela;
}

void Tecla(TfrmNexilo& janela, Qt::Key tecla) {
  QKeyEvent premida(QEvent::KeyPress, tecla, Qt::NoModifier);
  QApplication::sendEvent(janela.gridReceitas, &premida);
  QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier);
  QApplication::sendEvent(janela.gridReceitas, &solta);
}

// A row in the middle of the list, chosen as a click chooses it.
void EscolheDoMeio(TfrmNexilo& janela) {
  TvqSkinListView& lista = *janela.gridReceitas;
  lista.setCurrentItem(lista.topLevelItem(lista.topLevelItemCount() / 2));
  Assenta();
}

// Save in the editor once it shows, as the technician clicks it.
void SalvaNoEditor() {
  QTimer::singleShot(0, [] {
    auto* editor = qobject_cast<TfrmMainForm*>(QApplication::activeModalWidget());
    if (!editor) return SalvaNoEditor();
    editor->actionSave->trigger();
    // A save refused says why and leaves the editor open: it is closed, and the case fails.
    if (editor->isVisible()) editor->reject();
  });
}

void PreencheListaPC(benchmark::State& state) {
  programa->Com(kReceitas);
  for (auto _ : state) {
    state.PauseTiming();
    auto janela = std::make_unique<TfrmNexilo>();
    state.ResumeTiming();
    janela->CarregaReceitas();
    benchmark::DoNotOptimize(janela->gridReceitas);
    state.PauseTiming();
    janela.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kReceitas);
}

void ListaECarregaSozinho(benchmark::State& state) {
  Modelos& modelos = programa->Com(kReceitas);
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

// At 1,000 and at 20,000 recipes, the mean of three repetitions for the ratio.
void DoisTamanhos(benchmark::internal::Benchmark* b) {
  b->Arg(kPoucas)->Arg(kMuitas)->Unit(benchmark::kMillisecond)->Repetitions(3);
}

// The window from its creation to its list drawn.
void IniciaJanela(benchmark::State& state) {
  programa->Com(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto janela = Abre();
    if (janela->gridReceitas->topLevelItemCount() != state.range(0))
      state.SkipWithError("the list is not whole");
    state.PauseTiming();
    janela.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(IniciaJanela)->Apply(DoisTamanhos)->Iterations(2);

void ApagaPelaJanela(benchmark::State& state) {
  programa->Com(static_cast<int>(state.range(0)));
  programa->Mudado();
  const auto janela = Abre();
  TvqSkinListView& lista = *janela->gridReceitas;
  for (auto _ : state) {
    state.PauseTiming();
    EscolheDoMeio(*janela);
    const int antes = lista.topLevelItemCount();
    mensagens->answers.push_back(platform::Ok);
    state.ResumeTiming();
    Tecla(*janela, Qt::Key_Delete);
    Assenta();
    state.PauseTiming();
    if (lista.topLevelItemCount() != antes - 1) state.SkipWithError("the recipe was not deleted");
    state.ResumeTiming();
  }
}
BENCHMARK(ApagaPelaJanela)->Apply(DoisTamanhos)->Iterations(3);

void SalvaPelaJanela(benchmark::State& state) {
  programa->Com(static_cast<int>(state.range(0)));
  programa->Mudado();
  const auto janela = Abre();
  // The editor is made at its first opening, once a program.
  EscolheDoMeio(*janela);
  SalvaNoEditor();
  Tecla(*janela, Qt::Key_Return);
  Assenta();
  for (auto _ : state) {
    state.PauseTiming();
    EscolheDoMeio(*janela);
    const std::size_t antes = mensagens->messages.size();
    SalvaNoEditor();
    state.ResumeTiming();
    Tecla(*janela, Qt::Key_Return);
    Assenta();
    state.PauseTiming();
    if (mensagens->messages.size() != antes || frmMainForm->isVisible())
      state.SkipWithError("the recipe was not saved");
    state.ResumeTiming();
  }
}
BENCHMARK(SalvaPelaJanela)->Apply(DoisTamanhos)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  platform::RecordingMessageSink sink;
  platform::setMessageSink(&sink);
  mensagens = &sink;
  programa = new Programa;
  MediasDeBancada relator;
  benchmark::RunSpecifiedBenchmarks(&relator);
  relator.ImprimeEscala({"IniciaJanela", "ApagaPelaJanela", "SalvaPelaJanela"}, kPoucas, kMuitas);
  delete programa;
  platform::setMessageSink(nullptr);
  benchmark::Shutdown();
  return 0;
}
