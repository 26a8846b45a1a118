#include "windows/placement/MoldurasNaTela.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

#include "windows/placement/EncaixeNaTela.h"
#include "windows/placement/LugarNoServidor.h"

namespace {

// The frame a window not framed yet will get: as the window manager framed
// the window's parent, else any other window of the program.
QMargins MargensPrevistas(const QWidget& janela) {
  if (janela.windowHandle() && !janela.windowHandle()->frameMargins().isNull())
    return janela.windowHandle()->frameMargins();
  QWidgetList candidatas = QApplication::topLevelWidgets();
  if (const QWidget* pai = janela.parentWidget()) candidatas.prepend(pai->window());
  for (const QWidget* outra : candidatas) {
    if (outra == &janela || !outra->isVisible() || !outra->windowHandle()) continue;
    const QMargins m = outra->windowHandle()->frameMargins();
    if (!m.isNull()) return m;
  }
  return {};
}

// A top-level window's position is its frame's: Qt keeps that rule only once
// the window has been framed before, so a window's first showing put its
// client area there and the title bar above it, and each later showing the
// frame. Telling the native window the frame's place just before it maps
// keeps the rule every time; a place that would hide the title bar comes
// inside the free area. When the window manager has framed the window, it is
// fitted to its screen with the real frame.
//
// On a busy machine the server's reports of a window come late (a report
// from before the placement, the window put back on the root when it was
// hidden, a size from before the fit) and Qt takes each into the widget.
// While the program's placement is on its way, a report of another place is
// one from before it, and the placement is made again; after that a report
// the server does not confirm is answered with the place the window really
// has, and one it confirms (the person's move, the window manager's) is
// the window's place from then on.
class MolduraDaJanela : public QObject {
 public:
  static constexpr const char* kNome = "molduraDaJanela";
  static MolduraDaJanela* De(const QWidget& janela) {
    return janela.findChild<MolduraDaJanela*>(kNome, Qt::FindDirectChildrenOnly);
  }

  MolduraDaJanela(QWidget& janela, QWindow& nativa)
      : QObject(&janela), janela_(janela), nativa_(nativa), pretendida_(janela.pos()) {
    setObjectName(kNome);
    janela.installEventFilter(this);
    nativa.installEventFilter(this);
  }

  void Pede(const QPoint& moldura) { pretendida_ = moldura; }

  // A screen changed: a normal window whose title bar no screen shows any
  // more comes whole onto the nearest one.
  void VoltaParaATela() {
    if (aEnquadrar_ || !Emoldurada() || ForaDoNormal(nativa_.windowStates())) return;
    const QRect moldura = nativa_.frameGeometry();
    if (!TituloVisivel(moldura)) Aplica(Enquadrada(moldura, nativa_.frameMargins(), true));
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == &janela_) {
      if (evento->type() == QEvent::Move && !evento->spontaneous() && !aplicando_ && Normal())
        pretendida_ = janela_.pos();
      if (evento->type() == QEvent::Resize && !evento->spontaneous() && !aplicando_) Redimensionada();
      return false;
    }
    if (objeto != &nativa_) return false;
    switch (evento->type()) {
      case QEvent::Show:
        ida_.reset();
        aCaminho_ = true;
        Posiciona();
        aEnquadrar_ = Normal();
        break;
      case QEvent::Hide:
        if (Emoldurada() && Normal()) pretendida_ = nativa_.framePosition();
        aEnquadrar_ = false;
        aCaminho_ = false;
        ida_.reset();
        break;
      case QEvent::Expose:
        if (aEnquadrar_ && Emoldurada()) {
          aEnquadrar_ = false;
          if (Normal()) Enquadra();
        }
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (evento->spontaneous() && nativa_.isVisible()) Relato();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool Emoldurada() const { return nativa_.isExposed() && !nativa_.frameMargins().isNull(); }
  bool Normal() const { return !ForaDoNormal(nativa_.windowStates()); }

  // Just before it maps: the frame at the place the program asked for (also
  // the normal place of a window that shows maximised).
  void Posiciona() {
    QRect moldura(pretendida_, janela_.size().grownBy(MargensPrevistas(janela_)));
    if (!TituloVisivel(moldura)) moldura = Enquadrada(moldura, MargensPrevistas(janela_), true);
    pretendida_ = moldura.topLeft();
    nativa_.setFramePosition(pretendida_);
  }

  // Framed: the frame where the window was placed (Qt may still think the
  // client area is where its last guess put it), fitted with the real margins.
  void Enquadra() {
    const QMargins m = nativa_.frameMargins();
    const QRect moldura = Enquadrada(QRect(pretendida_, nativa_.size().grownBy(m)), m, false);
    pretendida_ = moldura.topLeft();
    if (Aplica(moldura))
      ida_ = moldura.marginsRemoved(m);
    else
      aCaminho_ = false;  // at its place already
  }

  // A report of the window, from its showing on: taken in only as the
  // server confirms it, before the widget takes it in (Qt's next request
  // would put the window there).
  void Relato() {
    if (!Normal()) {
      ida_.reset();
      return;
    }
    const QRect relato = nativa_.geometry();
    if (aCaminho_ && Emoldurada()) {
      // Until the window shows at its place, one that hides its title bar is
      // Qt's own request from a place it was told of before the placement.
      const QRect moldura = nativa_.frameGeometry();
      if (moldura.topLeft() == pretendida_) {
        aCaminho_ = false;
      } else if (!TituloVisivel(moldura)) {
        Aplica(Enquadrada(QRect(pretendida_, moldura.size()), nativa_.frameMargins(), false));
        return;
      }
    }
    if (ida_) {
      // The report of the program's own placement ends its round trip; one
      // of another place came from before it.
      if (relato == *ida_) {
        ida_.reset();
        aCaminho_ = false;
      } else {
        Aplica(ida_->marginsAdded(nativa_.frameMargins()));
      }
      return;
    }
    // Before the framing the server's place is the window manager's work in
    // progress.
    if (aEnquadrar_ || !Emoldurada()) return;
    const QRect moldura = nativa_.frameGeometry();
    if (relato.topLeft().isNull() && !TituloVisivel(moldura) && moldura.topLeft() != pretendida_) {
      // The client area at the screen's origin, the title bar above it: the
      // place Qt makes a window at before placing it, which a request of its
      // own from a late report took the window back to; no person's drag
      // ends there.
      Aplica(Enquadrada(QRect(pretendida_, moldura.size()), nativa_.frameMargins(), false));
      return;
    }
    const std::optional<QRect> real = Real();
    if (real && *real != relato) Aplica(real->marginsAdded(nativa_.frameMargins()));
  }

  // Where the server has the window, when that is a place a person can take
  // it from: the window manager passes a window through other places while
  // it frames it.
  std::optional<QRect> Real() const {
    const std::optional<QRect> real = LugarNoServidor(nativa_);
    if (!real || !TituloVisivel(real->marginsAdded(nativa_.frameMargins()))) return std::nullopt;
    return real;
  }

  // The program resized the shown window where the widget thinks it is: a
  // late report may have left the widget elsewhere than the window, and Qt's
  // request took the window there. It stays where it really was.
  void Redimensionada() {
    if (aEnquadrar_ || !Emoldurada() || !Normal()) return;
    const std::optional<QRect> real = Real();
    if (!real || real->topLeft() == janela_.geometry().topLeft()) return;
    aplicando_ = true;
    janela_.setGeometry(QRect(real->topLeft(), janela_.size()));
    aplicando_ = false;
  }

  // Puts the frame there; true when the window was told to move.
  bool Aplica(const QRect& moldura) {
    const QMargins m = nativa_.frameMargins();
    const QRect cliente = moldura.marginsRemoved(m);
    CedeMinimo(janela_, cliente.size());
    // Through the widget, which so knows its new size at once (a dialog
    // centred over it next); Qt may think the widget there already.
    aplicando_ = true;
    bool movida = true;
    if (cliente != janela_.geometry())
      janela_.setGeometry(cliente);
    else if (cliente != nativa_.geometry())
      nativa_.setGeometry(cliente);
    else
      movida = false;
    aplicando_ = false;
    return movida;
  }

  QWidget& janela_;
  QWindow& nativa_;
  bool aEnquadrar_ = false;
  bool aplicando_ = false;    // the move is this object's own
  bool aCaminho_ = false;     // shown, and not yet seen at its place
  QPoint pretendida_;         // where the frame goes when the window shows
  std::optional<QRect> ida_;  // the client area of a placement on its way
};

// Follows every window the application shows, and the screens.
class MoldurasNaTela : public QObject {
 public:
  explicit MoldurasNaTela(QObject& dono) : QObject(&dono) {
    qApp->installEventFilter(this);
    for (QScreen* tela : QGuiApplication::screens()) Segue(tela);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* tela) {
      Segue(tela);
      VoltamParaATela();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &MoldurasNaTela::VoltamParaATela,
            Qt::QueuedConnection);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::Show || !objeto->isWidgetType()) return false;
    auto* janela = static_cast<QWidget*>(objeto);
    const Qt::WindowType tipo = janela->windowType();
    if (!janela->isWindow() || (tipo != Qt::Window && tipo != Qt::Dialog) ||
        janela->windowHandle() == nullptr || MolduraDaJanela::De(*janela))
      return false;
    new MolduraDaJanela(*janela, *janela->windowHandle());
    return false;
  }

 private:
  void Segue(QScreen* tela) {
    connect(tela, &QScreen::geometryChanged, this, &MoldurasNaTela::VoltamParaATela);
    connect(tela, &QScreen::availableGeometryChanged, this, &MoldurasNaTela::VoltamParaATela);
  }

  void VoltamParaATela() {
    for (QWidget* janela : QApplication::topLevelWidgets()) {
      if (MolduraDaJanela* moldura = MolduraDaJanela::De(*janela)) moldura->VoltaParaATela();
    }
  }
};

}  // namespace

void MantemMoldurasNaTela(QObject& dono) {
  new MoldurasNaTela(dono);
}

void LugarPedido(QWidget& janela, const QPoint& moldura) {
  if (MolduraDaJanela* seguidora = MolduraDaJanela::De(janela)) seguidora->Pede(moldura);
}
