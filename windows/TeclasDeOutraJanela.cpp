#include "windows/TeclasDeOutraJanela.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

class TeclasDeOutraJanela : public QObject {
 public:
  explicit TeclasDeOutraJanela(QObject* pai) : QObject(pai) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) return false;
    const auto* w = qobject_cast<QWidget*>(objeto);
    if (w == nullptr) return false;
    const auto& tecla = static_cast<const QKeyEvent&>(*evento);
    const quint64 chave = Chave(tecla);
    const QWidget* janela = w->window();
    if (tipo == QEvent::KeyPress && !tecla.isAutoRepeat()) {
      baixadas_.insert(chave, janela);
      return false;
    }
    const auto onde = baixadas_.constFind(chave);
    // A key whose going down no window of ours saw is left alone.
    const bool alheia = onde != baixadas_.cend() && onde.value() != janela;
    if (tipo == QEvent::KeyRelease && !tecla.isAutoRepeat()) baixadas_.remove(chave);
    return alheia;
  }

 private:
  // The physical key where the platform tells it: a release may carry
  // another key code than its press (Shift let go in between).
  static quint64 Chave(const QKeyEvent& tecla) {
    if (tecla.nativeScanCode() != 0) return (quint64{1} << 32) | tecla.nativeScanCode();
    return static_cast<quint32>(tecla.key());
  }

  QHash<quint64, QPointer<const QWidget>> baixadas_;
};

QPointer<TeclasDeOutraJanela>& Instalado() {
  static QPointer<TeclasDeOutraJanela> filtro;
  return filtro;
}

}  // namespace

void FiltraTeclasDeOutraJanela() {
  if (Instalado() || qApp == nullptr) return;
  Instalado() = new TeclasDeOutraJanela(qApp);
  qApp->installEventFilter(Instalado());
}
