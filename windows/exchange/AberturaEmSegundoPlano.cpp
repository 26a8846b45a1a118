#include "windows/exchange/AberturaEmSegundoPlano.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <thread>

#include "components/ConfinedVfs.h"
#include "platform/Clock.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/exchange/ProgressoCopia.h"

namespace {

// How often the wait turns to the box: shows it once the opening has run
// its delay, and takes its Cancel.
constexpr int kVoltaMs = 50;
// Most files are read within this (platform clock), and show no box: the
// box's own delay counts from there.
constexpr std::int64_t kAntesDaCaixaMs = 1000;

}  // namespace

Abertura AbreEmSegundoPlano(QWidget& dono, QProgressBar& barra, ClManipulaDadosRec& dados, bool gravar) {
  QEventLoop espera;
  const std::int64_t inicio = platform::clock().nowMs();
  // Made only for an opening that runs long: a quick one shows nothing.
  std::optional<ProgressoCopia> progresso;
  QTimer volta;
  volta.setInterval(kVoltaMs);
  bool cancelada = false;
  QObject::connect(&volta, &QTimer::timeout, [&] {
    if (platform::clock().nowMs() - inicio < kAntesDaCaixaMs) return;
    if (!progresso) progresso.emplace(dono, barra, 0, inicio);
    cancelada = cancelada || !progresso->Continua();
    // Asked again at each turn: one that came between two statements of the
    // checks was lost.
    if (cancelada) dados.Interrompe();
  });
  std::atomic<bool> terminou{false};
  bool aberta = false;
  // Nothing escapes the thread: what it raised is raised here.
  std::exception_ptr erro;
  std::thread trabalho([&] {
    try {
      aberta = dados.AbreExistente(gravar);
    } catch (...) {
      erro = std::current_exception();
    }
    terminou = true;
    QMetaObject::invokeMethod(&espera, [&espera] { espera.quit(); }, Qt::QueuedConnection);
  });
  volta.start();
  if (!terminou) espera.exec(QEventLoop::ExcludeUserInputEvents);
  trabalho.join();
  volta.stop();
  // What the file layer refused on this thread before says nothing of the
  // file now open.
  ConfinedVfs::TakeRefusal();
  if (erro) std::rethrow_exception(erro);
  if (cancelada) return Abertura::Cancelada;
  return aberta ? Abertura::Aberta : Abertura::Recusada;
}
