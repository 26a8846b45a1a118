/*
 * An event filter on the application turns an Enter press on a push or tool button into click()
 * and consumes it. Other events pass on untouched.
 */
#include "windows/keys/EnterNosBotoes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "windows/keys/TeclasDeOutraJanela.h"

namespace {

class EnterNoBotao : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    const auto& tecla = static_cast<const QKeyEvent&>(*evento);
    if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
    // The keypad's Enter carries KeypadModifier, which this mask leaves out on purpose.
    if (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
    auto* botao = qobject_cast<QAbstractButton*>(objeto);
    if (botao == nullptr || (qobject_cast<QPushButton*>(botao) == nullptr && qobject_cast<QToolButton*>(botao) == nullptr))
      return false;
    // A repeat, or a press on a disabled button, is consumed without a click.
    if (!TeclaRepetida(tecla) && botao->isEnabled() && botao->isVisible()) botao->click();
    return true;
  }
};

}  // namespace

// Installed again, it goes ahead of the filters the window asking installed before.
void EnterNosBotoes() {
  if (qApp == nullptr) return;
  static QPointer<EnterNoBotao> filtro;
  // The application owns the filter; QPointer turns null once it is destroyed.
  if (!filtro) filtro = new EnterNoBotao(qApp);
  qApp->installEventFilter(filtro);
}
