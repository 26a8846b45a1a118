/*
 * An event filter on the control's window focuses the control at each Show and lets the event go
 * on.
 */
#include "windows/keys/FocoAoAbrir.h"

#include <QEvent>
#include <QWidget>

namespace {

class FocoNaAbertura : public QObject {
 public:
  explicit FocoNaAbertura(QWidget& controle) : QObject(&controle), controle_(controle) {
    // The window is looked up here, so the control must already sit in it.
    controle.window()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show && objeto == controle_.window()) {
      controle_.setFocus(Qt::TabFocusReason);
      controle_.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    return false;
  }

 private:
  QWidget& controle_;
};

}  // namespace

void FocoAoAbrir(QWidget& controle) {
  new FocoNaAbertura(controle);
}
