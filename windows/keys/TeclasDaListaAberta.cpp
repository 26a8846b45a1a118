#include "windows/keys/TeclasDaListaAberta.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <utility>

namespace {

// A key's shortcut override decides whether a shortcut takes the key: the
// override is delivered on as it comes, the list's own handling included,
// and then claimed, whatever that handling did with it.
class TeclasDaListaAberta : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::ShortcutOverride || evento == entregando_ ||
        QApplication::activePopupWidget() == nullptr)
      return false;
    QEvent* const antes = std::exchange(entregando_, evento);
    QCoreApplication::sendEvent(objeto, evento);
    entregando_ = antes;
    evento->accept();
    return true;
  }

 private:
  QEvent* entregando_ = nullptr;  // the override being delivered on from here
};

}  // namespace

// Installed again, it goes ahead of the filters installed before.
void FiltraTeclasDaListaAberta() {
  if (qApp == nullptr) return;
  static QPointer<TeclasDaListaAberta> filtro;
  if (!filtro) filtro = new TeclasDaListaAberta(qApp);
  qApp->installEventFilter(filtro);
}
