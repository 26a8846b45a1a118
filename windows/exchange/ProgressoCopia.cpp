#include "windows/exchange/ProgressoCopia.h"

#include <QApplication>
#include <QDialog>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>

#include <limits>
#include <utility>

#include "frame/LarguraTitulo.h"
#include "platform/Clock.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/exchange/CancelaNaPausa.h"
#include "windows/exchange/DesenhoDaBarra.h"

namespace {

int espera = 1000;
// The box and the form's bar are drawn anew at least this often (in
// milliseconds of the copy), so that they show at least twice a second how
// far the copy is.
constexpr std::int64_t kRepintaMs = 250;
// A box that a question hid comes back once the copy has run this long
// since the last question: questions that follow one another keep it away,
// instead of bringing it up and taking it down between each two.
constexpr std::int64_t kVoltaMs = 1000;
ProgressoCopia::AoMostrar aoMostrar;
ProgressoCopia::AoMostrar aoPausar;

}  // namespace

int ProgressoCopia::DefineEspera(int ms) {
  return std::exchange(espera, ms);
}

ProgressoCopia::AoMostrar ProgressoCopia::DefineAoMostrar(AoMostrar funcao) {
  return std::exchange(aoMostrar, std::move(funcao));
}

ProgressoCopia::AoMostrar ProgressoCopia::DefineAoPausar(AoMostrar funcao) {
  return std::exchange(aoPausar, std::move(funcao));
}

ProgressoCopia::ProgressoCopia(QWidget& dono, QProgressBar& barra, int passos)
    : ProgressoCopia(dono, barra, passos, platform::clock().nowMs()) {}

ProgressoCopia::ProgressoCopia(QWidget& dono, QProgressBar& barra_, int passos, std::int64_t inicio_)
    : barra(barra_), caixa(std::make_unique<QProgressDialog>(&JanelaDaCaixa(dono))), inicio(inicio_),
      pintadoEm(platform::clock().nowMs()) {
  barra.setRange(0, passos);
  barra.setValue(0);
  barra.show();
  caixa->setWindowTitle(dono.windowTitle());
  caixa->setLabelText(dono.windowTitle());
  CabeOTitulo(*caixa);
  // Modal, the box lets only its own Cancel through while the copy runs.
  caixa->setWindowModality(Qt::WindowModal);
  // The box's own timer would show it while a question waits for the
  // person (its modal loop lets the timer through): the copy shows it.
  caixa->setMinimumDuration(std::numeric_limits<int>::max());
  // At its maximum the box would reset itself and forget a Cancel taken
  // during the last step; the copy ends it.
  caixa->setAutoReset(false);
  caixa->setAutoClose(false);
  caixa->setRange(0, passos);
  caixa->setValue(0);
  desenhoDaBarra = std::make_unique<DesenhoDaBarra>(barra);
  desenhoDaCaixa = std::make_unique<DesenhoDaBarra>(*caixa->findChild<QProgressBar*>());
}

ProgressoCopia::~ProgressoCopia() {
  for (auto& [dados, antes] : acompanhados) {
    dados->DefinePausaNaEspera(std::move(antes));
    if (esperaCancelada) dados->CalaErros(false);
  }
  barra.hide();
}

// A bar told a value measures its style to know whether to draw it, at
// every step: the box is told the steps while it shows (and before it shows
// again), the form's bar where its filled part moves by a pixel. Each is
// drawn where its filled part moves by a pixel from what it drew last, so
// that the screen follows the count, and the last drawing of a copy that
// stops (a Cancel, an error, the end) shows the count reached.
bool ProgressoCopia::Avanca() {
  ++feitos;
  if (caixa->isVisible()) {
    caixa->setValue(feitos);
    desenhoDaCaixa->Mostra(feitos);
  }
  desenhoDaBarra->Mostra(feitos);
  return Continua();
}

// As a click on the box's Cancel, which the box takes the same way.
void ProgressoCopia::Cancela() {
  emit caixa->canceled();
}

QWidget& ProgressoCopia::JanelaDaCaixa(QWidget& dono) {
  for (QWidget* janela = &dono; janela != nullptr;
       janela = janela->parentWidget() != nullptr ? janela->parentWidget()->window() : nullptr) {
    if (janela->isVisible()) return *janela;
  }
  return dono;
}

void ProgressoCopia::MostraCaixa() {
  escondidaNaPausa = false;
  caixa->setValue(feitos);
  caixa->show();
}

bool ProgressoCopia::Continua() {
  const bool mostrada = MostraSeDemorou();
  Repinta();
  Atende();
  if (mostrada && aoMostrar) aoMostrar(*caixa);
  copiaCancelada = copiaCancelada || caixa->wasCanceled();
  return !Cancelada();
}

void ProgressoCopia::Acompanha(ClManipulaDadosRec& dados) {
  acompanhados.emplace_back(&dados,
                            dados.DefinePausaNaEspera([this](std::int64_t, int ms) { return Aguarda(ms); }));
}

bool ProgressoCopia::Aguarda(int ms) {
  platform::clock().sleepMs(ms);
  if (copiaCancelada && caixa->wasCanceled()) {
    caixa->reset();
    caixa->setValue(feitos);
  }
  MostraSeDemorou();
  Repinta();
  Atende();
  if (!caixa->wasCanceled()) return true;
  // The statement that waited fails now: the person's choice, no error to show.
  esperaCancelada = true;
  for (auto& acompanhado : acompanhados) acompanhado.first->CalaErros(true);
  return false;
}

std::function<bool(std::int64_t, int)> ProgressoCopia::SemCaixa() {
  return [](std::int64_t esperadoMs, int pausaMs) {
    if (esperadoMs + pausaMs >= espera) return false;
    platform::clock().sleepMs(pausaMs);
    return true;
  };
}

// The person's clicks and keys reach the program only while the box shows,
// modal over the form: its Cancel is then the one control that answers.
// Before, they wait; those meant for the form are dropped once the box shows.
void ProgressoCopia::Atende() {
  QApplication::processEvents(caixa->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

// The copy holds the event loop between its turns, and a busy window system
// may leave the box's drawing for later than the next turn: the box and the
// bar are drawn now, with the count now, once a while has passed.
void ProgressoCopia::Repinta() {
  const std::int64_t agora = platform::clock().nowMs();
  if (agora - pintadoEm < kRepintaMs) return;
  pintadoEm = agora;
  desenhoDaBarra->Desenha(feitos);
  if (caixa->isVisible()) caixa->repaint();
}

bool ProgressoCopia::Cancelada() const {
  return copiaCancelada || caixa->wasCanceled();
}

bool ProgressoCopia::MostraSeDemorou() {
  if (pausas > 0 || caixa->isVisible() || caixa->wasCanceled()) return false;
  const std::int64_t agora = platform::clock().nowMs();
  if (agora - inicio < espera) return false;
  if (escondidaNaPausa && agora - fimDaPausa < kVoltaMs) return false;
  MostraCaixa();
  if (cancelaNaPausa == nullptr) {
    if (auto* cancelar = caixa->findChild<QPushButton*>())
      cancelaNaPausa = std::make_unique<CancelaNaPausa>(*caixa, *cancelar);
  }
  return true;
}

ProgressoCopia::Pausa::Pausa(ProgressoCopia* progresso_, QDialog* pergunta_)
    : progresso(progresso_), pergunta(pergunta_) {
  // A pause within a pause changes nothing.
  if (progresso == nullptr || progresso->pausas++ > 0) {
    progresso = nullptr;
    return;
  }
  // A Cancel the person gave before the question came is taken first: the
  // box, blocked by the question, would drop it.
  progresso->Atende();
  inicio = platform::clock().nowMs();
  estavaVisivel = progresso->caixa->isVisible();
  if (!estavaVisivel) return;
  progresso->escondidaNaPausa = true;
  if (aoPausar) aoPausar(*progresso->caixa);
  if (progresso->cancelaNaPausa == nullptr) {
    progresso->caixa->hide();
    return;
  }
  // A Cancel the person gave on the box before it went stops the copy,
  // whenever it reaches the program.
  progresso->cancelaNaPausa->Pausa([this] {
    progresso->copiaCancelada = true;
    // Closed whatever its own Esc does: the question may refuse a reject.
    if (pergunta != nullptr) pergunta->done(QDialog::Rejected);
  });
}

ProgressoCopia::Pausa::~Pausa() {
  if (progresso == nullptr) return;
  if (estavaVisivel && progresso->cancelaNaPausa != nullptr) progresso->cancelaNaPausa->Retoma();
  const std::int64_t agora = platform::clock().nowMs();
  progresso->inicio += agora - inicio;
  progresso->fimDaPausa = agora;
  progresso->pausas = 0;
}
