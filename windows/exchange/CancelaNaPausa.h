#pragma once
#include <functional>
#include <memory>

class QObject;
class QWidget;

// A copy's progress box, hidden for a pause (a question). The person's
// Cancel given while the box was on screen still counts when the box went
// before it was done: a press on its Cancel whose release had not come (Qt
// would drop the release, the box hidden), or a press or Esc that reaches
// the program only after the box went (the window manager held it for a
// while, or it was not read yet). Where Qt runs on X, the presses the box
// takes are watched from the moment it shows; the server's time of the input
// tells whether it came before the box went, and its place whether it was on
// the Cancel. Elsewhere a pause only hides the box.
class CancelaNaPausa {
 public:
  // Once the box shows.
  CancelaNaPausa(QWidget& caixa, const QWidget& cancelar);
  ~CancelaNaPausa();
  CancelaNaPausa(const CancelaNaPausa&) = delete;
  CancelaNaPausa& operator=(const CancelaNaPausa&) = delete;

  // Hides the box. A Cancel given before, the input already waiting
  // included, runs `aoCancelar` before this returns; until Retoma, a later
  // one runs it too. Other input given to the program while the box showed
  // is dropped: the box, modal, would have let nothing else take it then.
  void Pausa(std::function<void()> aoCancelar);
  // The pause is over and the box shows again: its input is Qt's.
  void Retoma();

 private:
  QWidget& caixa;
  std::unique_ptr<QObject> ouvinte;
};
