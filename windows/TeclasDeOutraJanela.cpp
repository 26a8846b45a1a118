#include "windows/TeclasDeOutraJanela.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <set>

#include <xcb/xproto.h>

namespace {

// What the filter knows of one physical key.
struct Tecla {
  QPointer<const QWidget> janela;  // where it went down
  quint64 soltaEm = 0;             // the time of its last release a window got
  quint64 soltaNoServidor = 0;     // the time of its last release the server sent
  std::set<quint64> repeticoes;    // the times of the repeats the server sent, not yet delivered
};

// A held key comes in two forms. Platforms that know it is held mark its
// repeats. An X server repeats it as a release and a press with one time,
// which Qt marks only when it already holds the press while it delivers the
// release; else both come unmarked, the press like a new one. Either form
// is a repeat here: a press marked, or one with the time of the key's last
// release. Only a new press moves a key to another window, so that a
// release that never came (its window was blocked by a dialog opening)
// never holds up a later press; a release, even one whose press was lost
// that way, stays in the window the key went down in.
//
// A key a shortcut takes reaches the window only as its ShortcutOverride:
// that event counts as the press, and a repeat's override in another
// window is accepted, so that the shortcut does not fire there either.
//
// On X a press or a release can also be dropped before any filter of ours
// sees it (sent to a window a dialog blocks, or to a dialog that has just
// closed): a key that went down in a blocked window would then act in the
// dialog with its repeats, and a repeat whose release was dropped would look
// new. So the server's key events are also read as they come in, in the
// server's order and ahead of their delivery: a new press gives the key to
// the window the server sent it to, and a press with the time of the release
// before it is kept as a repeat until a window gets it.
class TeclasDeOutraJanela : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit TeclasDeOutraJanela(QObject* pai) : QObject(pai) { qApp->installNativeEventFilter(this); }
  ~TeclasDeOutraJanela() override {
    if (qApp) qApp->removeNativeEventFilter(this);
  }
  TeclasDeOutraJanela(const TeclasDeOutraJanela&) = delete;
  TeclasDeOutraJanela& operator=(const TeclasDeOutraJanela&) = delete;

  bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
    if (tipo != "xcb_generic_event_t") return false;
    const auto* evento = static_cast<const xcb_generic_event_t*>(mensagem);
    const int tipoX = evento->response_type & 0x7f;
    if (tipoX != XCB_KEY_PRESS && tipoX != XCB_KEY_RELEASE) return false;
    // A press and a release have the same layout.
    const auto* tecla = static_cast<const xcb_key_press_event_t*>(mensagem);
    const quint64 chave = ChaveDoCodigo(tecla->detail);
    auto onde = teclas_.find(chave);
    if (tipoX == XCB_KEY_RELEASE) {
      if (onde != teclas_.end()) onde->soltaNoServidor = tecla->time;
    } else if (onde != teclas_.end() && tecla->time == onde->soltaNoServidor) {
      onde->repeticoes.insert(tecla->time);
    } else {
      // A new press belongs to the window the server sent it to, even when
      // Qt drops it there (a window a dialog blocks).
      const QWidget* janela = QWidget::find(tecla->event);
      if (janela == nullptr) return false;
      if (onde == teclas_.end()) onde = teclas_.insert(chave, Tecla{});
      onde->janela = janela->window();
    }
    return false;
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease && tipo != QEvent::ShortcutOverride) return false;
    const auto* w = qobject_cast<QWidget*>(objeto);
    if (w == nullptr) return false;
    auto& tecla = static_cast<QKeyEvent&>(*evento);
    const QWidget* janela = w->window();
    const bool alheia =
        tipo == QEvent::KeyRelease ? Solta(Chave(tecla), tecla, janela) : Desce(Chave(tecla), tecla, janela);
    if (alheia && tipo == QEvent::ShortcutOverride) tecla.accept();
    return alheia;
  }

 private:
  // Answers whether the press is a repeat of a key that went down in another window.
  bool Desce(quint64 chave, const QKeyEvent& evento, const QWidget* janela) {
    const auto onde = teclas_.find(chave);
    const quint64 momento = evento.timestamp();
    bool repeticao = evento.isAutoRepeat();
    if (onde != teclas_.end() && momento != 0) {
      // The repeats the server sent before this press are past.
      onde->repeticoes.erase(onde->repeticoes.begin(), onde->repeticoes.lower_bound(momento));
      repeticao = repeticao || momento == onde->soltaEm || onde->repeticoes.count(momento) != 0;
    }
    if (!repeticao) {
      // What the server sent stays: it may have been read ahead of this press.
      if (onde == teclas_.end())
        teclas_.insert(chave, Tecla{janela, 0, 0, {}});
      else
        onde->janela = janela;
      return false;
    }
    // A key whose going down no window of ours saw is left alone.
    return onde != teclas_.end() && onde->janela != janela;
  }

  // Answers whether the release belongs to a key that went down in another window.
  bool Solta(quint64 chave, const QKeyEvent& evento, const QWidget* janela) {
    const auto onde = teclas_.find(chave);
    if (onde == teclas_.end()) return false;
    onde->soltaEm = evento.timestamp();
    return onde->janela != janela;
  }

  // The physical key where the platform tells it: a release may carry
  // another key code than its press (Shift let go in between).
  static quint64 Chave(const QKeyEvent& tecla) {
    if (tecla.nativeScanCode() != 0) return ChaveDoCodigo(tecla.nativeScanCode());
    return static_cast<quint32>(tecla.key());
  }
  static quint64 ChaveDoCodigo(quint32 codigo) { return (quint64{1} << 32) | codigo; }

  QHash<quint64, Tecla> teclas_;
};

QPointer<TeclasDeOutraJanela>& Instalado() {
  static QPointer<TeclasDeOutraJanela> filtro;
  return filtro;
}

}  // namespace

// The filter installed last on the application runs first: installed again,
// this one goes ahead of the filters the window asking installed before.
void FiltraTeclasDeOutraJanela() {
  if (qApp == nullptr) return;
  if (!Instalado()) Instalado() = new TeclasDeOutraJanela(qApp);
  qApp->installEventFilter(Instalado());
}
