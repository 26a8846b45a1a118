#include "windows/keys/TeclasDeOutraJanela.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>
#include <set>

#include "windows/keys/TeclasDaListaAberta.h"

#if NEXILO_XCB
#include "windows/keys/xcb/TeclasDoXcb.h"
#endif

namespace {

const QSet<int> kSoMovem = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left,
                            Qt::Key_Right, Qt::Key_Home,   Qt::Key_End,    Qt::Key_PageUp,   Qt::Key_PageDown};

// What the filter knows of one physical key.
struct Tecla {
  // The window its hold went down in; none when no window of ours saw it go
  // down. A window gone since keeps the key until the hold ends.
  std::optional<QPointer<const QWidget>> dono;
  // The control of that window that had the focus when the hold began: a
  // control the press opened (the focus moved to it) is no place for the
  // hold's repeats either.
  QPointer<const QWidget> controle;
  quint64 soltaEm = 0;                     // the time of its last release a window got
  bool soltaDepois = false;                // no press reached a window since that release
  std::optional<quint64> soltaNoServidor;  // the server's last event of it was a release at this time
  quint64 descidaNoServidor = 0;           // the time of the last press the server sent
  std::set<quint64> repeticoes;            // the times of the repeats the server sent, not yet delivered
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
// A hold ends with a release no press follows: a release after a release
// means the key went down where no window of ours saw it, and from there on
// it belongs to no window until it goes down here again.
//
// A key a shortcut takes reaches the window only as its ShortcutOverride:
// that event counts as the press, and a repeat's override in another
// window is accepted, so that the shortcut does not fire there either.
//
// Qt can drop a press or a release before any filter of ours sees it (sent
// to a window a dialog blocks, or to a dialog that has just closed): a key
// that went down in a blocked window would then act in the dialog with its
// repeats, and a repeat whose release was dropped would look new. Where the
// window system's own key events can be read, they come in the server's
// order and ahead of their delivery: a new press gives the key to the
// window the server sent it to, and a press with the time of the release
// before it is kept as a repeat until a window gets it.
class TeclasDeOutraJanela : public QObject {
 public:
  using QObject::QObject;

  // Whether the press being delivered was judged a repeat: every press
  // comes here before any filter that asks.
  bool Repetida(const QKeyEvent& evento) const {
    return evento.isAutoRepeat() || (&evento == julgada_ && repetida_);
  }

  // A key event the server sent, read ahead of Qt's delivery.
  void DoServidor(QEvent::Type tipo, quint32 codigo, quint64 momento, WId nativa) {
    Tecla& tecla = teclas_[ChaveDoCodigo(codigo)];
    if (tipo == QEvent::KeyRelease) {
      if (tecla.soltaNoServidor) tecla.dono.reset();
      tecla.soltaNoServidor = momento;
      return;
    }
    const bool repeticao = tecla.soltaNoServidor == momento;
    tecla.soltaNoServidor.reset();
    tecla.descidaNoServidor = momento;
    if (repeticao) {
      tecla.repeticoes.insert(momento);
      return;
    }
    // A new press belongs to the window the server sent it to, even when
    // Qt drops it there (a window a dialog blocks).
    const QWidget* janela = QWidget::find(nativa);
    if (janela != nullptr)
      Desceu(tecla, janela->window());
    else
      tecla.dono.reset();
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
    Tecla& tecla = teclas_[chave];
    const quint64 momento = evento.timestamp();
    bool repeticao = evento.isAutoRepeat();
    if (momento != 0) {
      // The repeats the server sent before this press are past.
      tecla.repeticoes.erase(tecla.repeticoes.begin(), tecla.repeticoes.lower_bound(momento));
      repeticao = repeticao || momento == tecla.soltaEm || tecla.repeticoes.count(momento) != 0;
    }
    tecla.soltaDepois = false;
    julgada_ = &evento;
    repetida_ = repeticao;
    // What the server sent stays: it may have been read ahead of this press.
    if (!repeticao) {
      Desceu(tecla, janela);
      return false;
    }
    return Alheia(tecla, evento, janela);
  }

  // Answers whether the release belongs to a key that went down in another window.
  bool Solta(quint64 chave, const QKeyEvent& evento, const QWidget* janela) {
    const auto onde = teclas_.find(chave);
    if (onde == teclas_.end()) return false;
    // A release after a release, and the server sent no press between.
    if (onde->soltaDepois && onde->descidaNoServidor < onde->soltaEm) onde->dono.reset();
    onde->soltaEm = evento.timestamp();
    onde->soltaDepois = true;
    return Alheia(*onde, evento, janela);
  }

  static void Desceu(Tecla& tecla, const QWidget* janela) {
    tecla.dono = janela;
    tecla.controle = Foco(janela);
  }

  // Where the window's keys go.
  static const QWidget* Foco(const QWidget* janela) {
    const QWidget* foco = janela->focusWidget();
    return foco != nullptr ? foco : janela;
  }

  // A key that only moves (Tab, the arrows, the page keys) walks on with the
  // focus it moves, as a held arrow goes down a list.
  static bool Alheia(const Tecla& tecla, const QKeyEvent& evento, const QWidget* janela) {
    if (!tecla.dono || *tecla.dono != janela) return tecla.dono.has_value();
    return !kSoMovem.contains(evento.key()) && tecla.controle != Foco(janela);
  }

  // The physical key where the platform tells it: a release may carry
  // another key code than its press (Shift let go in between).
  static quint64 Chave(const QKeyEvent& tecla) {
    if (tecla.nativeScanCode() != 0) return ChaveDoCodigo(tecla.nativeScanCode());
    return static_cast<quint32>(tecla.key());
  }
  static quint64 ChaveDoCodigo(quint32 codigo) { return (quint64{1} << 32) | codigo; }

  QHash<quint64, Tecla> teclas_;
  const QKeyEvent* julgada_ = nullptr;  // the last press judged, while it is delivered
  bool repetida_ = false;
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
  if (!Instalado()) {
    Instalado() = new TeclasDeOutraJanela(qApp);
#if NEXILO_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb")) LeTeclasDoXcb(Instalado());
#endif
  }
  qApp->installEventFilter(Instalado());
  FiltraTeclasDaListaAberta();
}

bool TeclaRepetida(const QKeyEvent& evento) {
  return Instalado() ? Instalado()->Repetida(evento) : evento.isAutoRepeat();
}

void TeclaNoServidor(QEvent::Type tipo, quint32 codigo, quint64 momento, WId janela) {
  if (Instalado()) Instalado()->DoServidor(tipo, codigo, momento, janela);
}
