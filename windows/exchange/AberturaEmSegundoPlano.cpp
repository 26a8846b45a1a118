#include "windows/exchange/AberturaEmSegundoPlano.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

#include "components/ConfinedVfs.h"
#include "platform/Clock.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/FechamentoSobModal.h"
#include "windows/exchange/ProgressoCopia.h"

namespace {

// While it lives, a close that reaches the window runs `aoFechar` and goes
// no further.
class FechamentoAdiado : public QObject {
 public:
  FechamentoAdiado(QWidget& janela, std::function<void()> aoFechar) : janela_(janela), aoFechar_(std::move(aoFechar)) {
    janela_.installEventFilter(this);
  }
  ~FechamentoAdiado() override { janela_.removeEventFilter(this); }
  FechamentoAdiado(const FechamentoAdiado&) = delete;
  FechamentoAdiado& operator=(const FechamentoAdiado&) = delete;

  bool eventFilter(QObject* alvo, QEvent* evento) override {
    if (alvo != &janela_ || evento->type() != QEvent::Close) return false;
    evento->ignore();
    aoFechar_();
    return true;
  }

 private:
  QWidget& janela_;
  std::function<void()> aoFechar_;
};

// How often the wait turns to the box: shows it once the opening has run
// its delay, and takes its Cancel.
constexpr int kVoltaMs = 50;
// Most files are read within this (platform clock), and show no box: the
// box's own delay counts from there.
constexpr std::int64_t kAntesDaCaixaMs = 1000;

}  // namespace

Abertura AbreEmSegundoPlano(QWidget& dono, QProgressBar& barra, ClManipulaDadosRec& dados,
                            const std::function<bool()>& abre) {
  QEventLoop espera;
  const std::int64_t inicio = platform::clock().nowMs();
  // Made only for an opening that runs long: a quick one shows nothing.
  std::optional<ProgressoCopia> progresso;
  bool fechada = false;
  bool cancelada = false;
  // The close of the window the opening runs for (and the box shows over),
  // box or no box yet, is the opening's Cancel, and the window closes
  // afterwards: it never goes while the opening goes on. The window
  // manager's close is taken where Qt gets it from the server (the box's
  // modality would drop it), any other close where it reaches the window.
  const QPointer<QWidget> janela = &ProgressoCopia::JanelaDaCaixa(dono);
  const auto fecha = [&] {
    fechada = true;
    cancelada = true;
    if (progresso) progresso->Cancela();
    dados.Interrompe();
  };
  FechamentoSobModal fechamento(*janela, fecha);
  FechamentoAdiado adiado(*janela, fecha);
  const auto leCancel = [&] {
    if (!progresso) progresso.emplace(dono, barra, 0, inicio);
    cancelada = cancelada || !progresso->Continua();
  };
  QTimer volta;
  volta.setInterval(kVoltaMs);
  QObject::connect(&volta, &QTimer::timeout, [&] {
    if (!cancelada && platform::clock().nowMs() - inicio >= kAntesDaCaixaMs) {
      // The wait's turns hold the person's input back, the window manager's
      // close with it, and Qt's loop on X takes what they held only at a turn
      // with input that something has woken (the server's next event, an
      // event posted): the box's drawing left that to chance, for seconds at
      // times. Woken now, the box's turn below takes it.
      if (QAbstractEventDispatcher* laco = QAbstractEventDispatcher::instance()) laco->wakeUp();
      leCancel();
    }
    // Asked again at each turn: one that came between two statements of the
    // checks was lost.
    if (cancelada) dados.Interrompe();
  });
  std::atomic<bool> terminou{false};
  bool aberta = false;
  // Nothing escapes the thread: what it raised is raised here.
  std::exception_ptr erro;
  // The thread shows no window: what `dados` would show waits for its end.
  dados.AdiaErros(true);
  std::thread trabalho([&] {
    try {
      aberta = abre();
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
  // The end may overtake the turn that would have read a Cancel given on
  // the box: it is read once more.
  if (progresso && !cancelada) leCancel();
  // So may a close that the wait held back with the person's input: once
  // the opening has returned it would reach a window whose export goes on.
  if (!fechada) fechamento.TomaRetido();
  progresso.reset();
  dados.AdiaErros(false, !cancelada);
  // What the file layer refused on this thread before says nothing of the
  // file now open.
  ConfinedVfs::TakeRefusal();
  if (fechada && janela) {
    QMetaObject::invokeMethod(
        janela.data(), [alvo = janela.data()] { alvo->close(); }, Qt::QueuedConnection);
  }
  if (erro) std::rethrow_exception(erro);
  if (fechada) return Abertura::Fechada;
  if (cancelada) return Abertura::Cancelada;
  return aberta ? Abertura::Aberta : Abertura::Recusada;
}
