#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CancelaNaPausa;
class ClManipulaDadosRec;
class DesenhoDaBarra;
class QDialog;
class QProgressBar;
class QProgressDialog;
class QWidget;

// The progress of a copy of recipes that may take long (an import or an
// export): the form's own bar, and, once the copy has run for a moment, a box
// with Cancel over the form (or, where the form does not show yet, over the
// nearest window on screen that it belongs to: see JanelaDaCaixa). Each step
// lets the program's events through, so that the windows are drawn and the
// box answers meanwhile: a click on its Cancel, or Esc on it, cancels the
// copy at the end of the step in hand.
class ProgressoCopia {
 public:
  // Shows `barra` at 0 of `passos`; the box takes the title of `dono`. Its
  // delay counts from `inicio` (platform clock), when the work began,
  // whatever it did before this copy (opening the file included); by
  // default from now.
  ProgressoCopia(QWidget& dono, QProgressBar& barra, int passos);
  ProgressoCopia(QWidget& dono, QProgressBar& barra, int passos, std::int64_t inicio);
  ~ProgressoCopia();
  ProgressoCopia(const ProgressoCopia&) = delete;
  ProgressoCopia& operator=(const ProgressoCopia&) = delete;

  // One step done; false once the user has cancelled.
  bool Avanca();
  // The person's Cancel, given otherwise than on the box.
  void Cancela();
  // A moment of the work that is no step (before the first, a check on the
  // way): the box shows once the work has run its delay, and the person's
  // Cancel is taken; false once the user has cancelled.
  bool Continua();
  bool Cancelada() const;

  // While the copy lives, a wait of `dados` for another program's lock
  // pauses with the box: it shows once the copy has run long enough, and
  // its Cancel ends the wait (the statement fails as busy). After a Cancel
  // has stopped the copy, a wait only keeps what the copy did: the box
  // comes back for it, and a second Cancel gives that up too.
  void Acompanha(ClManipulaDadosRec& dados);
  // Whether the person's Cancel ended a wait of the copy.
  bool EsperaCancelada() const { return esperaCancelada; }
  // The window the box of a copy of `dono` shows over: `dono`, or where it
  // does not show, the nearest window on screen that it belongs to. The
  // window manager keeps a box above its window only while that shows, and
  // a click on the windows below would otherwise hide the box and its
  // Cancel.
  static QWidget& JanelaDaCaixa(QWidget& dono);
  // The pauses of a wait outside a copy, which no box shows for: the wait
  // ends before it would reach the box's delay.
  static std::function<bool(std::int64_t esperadoMs, int pausaMs)> SemCaixa();

  // While a Pausa lives the copy waits for the person's answer to a
  // question: the box is out of the way of the question and its clock
  // stands still, so that it never covers a question nor counts the time
  // spent reading one. The box it hid comes back once the copy has run a
  // second since the last question, not between questions that follow one
  // another. A Cancel given before the question came is taken before the
  // box goes: Cancelada tells it then. So is a press on its
  // Cancel whose release comes only after the box went, and one the person
  // gave while the box showed that reaches the program only after it went;
  // when that comes while the question waits, `pergunta` is closed.
  class Pausa {
   public:
    // `progresso` may be null: no copy is running.
    explicit Pausa(ProgressoCopia* progresso, QDialog* pergunta = nullptr);
    ~Pausa();
    Pausa(const Pausa&) = delete;
    Pausa& operator=(const Pausa&) = delete;

   private:
    ProgressoCopia* progresso;
    QDialog* pergunta;
    std::int64_t inicio = 0;
    bool estavaVisivel = false;
  };

  // How long a copy runs before the box appears, in milliseconds of the
  // platform clock; answers the wait before. Tests set 0.
  static int DefineEspera(int ms);
  // Tests: runs at the end of the step (or Continua) in which the box
  // showed, before the copy goes on (what a person does on the box then).
  // Answers the one before.
  using AoMostrar = std::function<void(QProgressDialog&)>;
  static AoMostrar DefineAoMostrar(AoMostrar aoMostrar);
  // Tests: runs when a pause is about to hide the box, once the input that
  // was waiting has been taken (what a person does on the box then).
  // Answers the one before.
  static AoMostrar DefineAoPausar(AoMostrar aoPausar);

 private:
  // Shows the box once the copy has run long enough; true when it did now.
  bool MostraSeDemorou();
  // Shows the box at the steps done.
  void MostraCaixa();
  void Atende();
  // Draws the box and the bar at once when they were last drawn a while ago.
  void Repinta();
  bool Aguarda(int ms);

  QProgressBar& barra;
  std::unique_ptr<QProgressDialog> caixa;
  // The form's bar and the box's, drawn as the copy counts.
  std::unique_ptr<DesenhoDaBarra> desenhoDaBarra;
  std::unique_ptr<DesenhoDaBarra> desenhoDaCaixa;
  // Watches the person's Cancel on the box from its first showing, for the
  // pauses that hide it.
  std::unique_ptr<CancelaNaPausa> cancelaNaPausa;
  // Since when the copy runs, less the time spent in pauses.
  std::int64_t inicio;
  int feitos = 0;
  // When Repinta last drew.
  std::int64_t pintadoEm;
  int pausas = 0;
  // A pause hid the box, and when the last pause ended.
  bool escondidaNaPausa = false;
  std::int64_t fimDaPausa = 0;
  // A Cancel a step has taken: the copy stops.
  bool copiaCancelada = false;
  bool esperaCancelada = false;
  // The databases whose waits pause with the box, and how they paused before.
  std::vector<std::pair<ClManipulaDadosRec*, std::function<bool(std::int64_t, int)>>> acompanhados;
};
