#pragma once
#include <functional>
#include <memory>

class QObject;
class QWidget;

// Hides a copy's progress box for a pause (a question). The person's click
// on its Cancel given while the box was on screen still counts when it
// reaches the program only after the box went (the window manager held it
// for a while, or it was not read yet): Qt would drop it, the box hidden.
// Where Qt runs on X, the server's time of the click tells whether it came
// before the box went, and its place whether it was on the Cancel. Such
// clicks already waiting are taken before the constructor returns; while the
// object lives, a later one runs `aoCancelar` too. Elsewhere it only hides.
class CancelaNaPausa {
 public:
  CancelaNaPausa(QWidget& caixa, const QWidget& cancelar, std::function<void()> aoCancelar);
  ~CancelaNaPausa();
  CancelaNaPausa(const CancelaNaPausa&) = delete;
  CancelaNaPausa& operator=(const CancelaNaPausa&) = delete;

 private:
  std::unique_ptr<QObject> ouvinte;
};
