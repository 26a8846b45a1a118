#include "windows/placement/MoldurasNaTela.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <optional>

#include "windows/placement/EncaixeNaTela.h"
#include "windows/placement/LugarNoServidor.h"
#include "windows/placement/RespostaAoRelato.h"

namespace {

// A top-level window's position is its frame's: Qt keeps that rule only once
// the window has been framed before, so a window's first showing put its
// client area there and the title bar above it, and each later showing the
// frame. Telling the native window the frame's place just before it maps
// keeps the rule every time; a place that would hide the title bar comes
// inside the free area. When the window manager has framed the window, it is
// fitted to its screen with the real frame, in the normal state the first
// time it shows in it (a window that starts maximised, when restored).
//
// On a busy machine the server's reports of a window come late (a report
// from before the placement, the window put back on the root when it was
// hidden, a size from before the fit) and Qt takes each into the widget:
// Responde weighs each one before the widget takes it in (Qt's next request
// would put the window there): the rule and its exceptions are stated once,
// in RespostaAoRelato.cpp.
class MolduraDaJanela : public QObject {
 public:
  static constexpr const char* kNome = "molduraDaJanela";
  static constexpr const char* kPedidaAntes = "nexiloMolduraPedidaAntes";
  static MolduraDaJanela* De(const QWidget& janela) {
    return janela.findChild<MolduraDaJanela*>(kNome, Qt::FindDirectChildrenOnly);
  }

  MolduraDaJanela(QWidget& janela, QWindow& nativa) : QObject(&janela), janela_(janela), nativa_(nativa) {
    // A window made before it first shows is placed by its client area (see
    // ColocaMoldura): its frame's place is the one the program asked for.
    const QVariant pedida = janela.property(kPedidaAntes);
    seguimento_.pretendida = pedida.isValid() ? pedida.toPoint() : janela.pos();
    janela.setProperty(kPedidaAntes, QVariant());
    setObjectName(kNome);
    janela.installEventFilter(this);
    nativa.installEventFilter(this);
  }

  void Pede(const QPoint& moldura) { seguimento_.pretendida = moldura; }
  const QMargins& Margens() const { return margens_; }
  const QPoint& Pretendida() const { return seguimento_.pretendida; }
  bool JaEnquadrada() const { return enquadrada_; }

  // The screens changed from `antes`: a normal window whose title bar they
  // showed whole and no screen shows whole any more, or showed in part and
  // no screen shows at all, comes whole onto the nearest one.
  void VoltaParaATela(const QList<QRect>& antes) {
    if (seguimento_.aEnquadrar || !Emoldurada() || !Normal()) return;
    const QMargins m = MargensAgora();
    const QRect moldura = nativa_.geometry().marginsAdded(m);
    const int titulo = m.top();
    const bool tirado = TituloVisivel(moldura, titulo, antes)
                            ? !TituloVisivel(moldura, titulo)
                            : LinhasDoTitulo(moldura, titulo, antes) > 0 &&
                                  LinhasDoTitulo(moldura, titulo, AreasLivres()) == 0;
    if (tirado) Aplica(Enquadrada(moldura, m, Encaixe::Inteira));
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == &janela_) {
      if (evento->type() == QEvent::Move && !evento->spontaneous() && !aplicando_ && Normal())
        seguimento_.pretendida = janela_.pos();
      if (evento->type() == QEvent::Resize && !evento->spontaneous() && !aplicando_) Redimensionada();
      return false;
    }
    if (objeto != &nativa_) return false;
    switch (evento->type()) {
      case QEvent::Show:
        exposicaoVelha_ = nativa_.isExposed();
        redimensionadaAntes_ = false;
        Mostra(seguimento_);
        Posiciona();
        seguimento_.aEnquadrar = true;
        break;
      case QEvent::Hide:
        if (Emoldurada() && Normal()) {
          const QMargins m = MargensAgora();
          seguimento_.pretendida = nativa_.geometry().topLeft() - QPoint(m.left(), m.top());
        }
        seguimento_.aEnquadrar = false;
        seguimento_.aCaminho = false;
        seguimento_.ida.reset();
        enquadrada_ = false;
        break;
      case QEvent::Expose:
        if (!nativa_.isExposed()) exposicaoVelha_ = false;
        Emoldura();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (evento->spontaneous() && nativa_.isVisible() && !Emoldura()) Relata();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool Emoldurada() const {
    return !exposicaoVelha_ && nativa_.isExposed() && !nativa_.frameMargins().isNull();
  }
  bool Normal() const { return !ForaDoNormal(nativa_.windowStates()); }

  // The frame of the state the window is in. Brought back to the normal
  // state, the window may for a moment still be read with the frame of the
  // state it left: the window manager moves it into its new frame first and
  // publishes that frame's extents after (the program may read them in
  // between on a busy machine). Until they change, the window's normal frame
  // counts.
  QMargins MargensAgora() const {
    const QMargins vistas = nativa_.frameMargins();
    if (!Normal() || margensFora_.isNull() || vistas != margensFora_) return vistas;
    return MargensNormais(janela_);
  }

  // Just before it maps: the frame at the place the program asked for (also
  // the normal place of a window that shows maximised).
  void Posiciona() {
    const QMargins m = MargensNormais(janela_);
    QRect moldura(seguimento_.pretendida, janela_.size().grownBy(m));
    if (!TituloVisivel(moldura, m.top())) moldura = Enquadrada(moldura, m, Encaixe::Inteira);
    seguimento_.pretendida = moldura.topLeft();
    nativa_.setFramePosition(seguimento_.pretendida);
  }

  // Framed: the frame is known. In any state the minimum size gives way to
  // the free area inside this frame (a maximised window is the free area);
  // the first time in the normal state the window is fitted: true then.
  bool Emoldura() {
    if (!Emoldurada()) return false;
    if (!Normal()) margensFora_ = nativa_.frameMargins();
    const QMargins m = MargensAgora();
    CedeMinimo(janela_, AreaLivre(nativa_.geometry().marginsAdded(m)).size().shrunkBy(m));
    if (!Normal()) return false;
    margens_ = m;
    if (!seguimento_.aEnquadrar) return false;
    seguimento_.aEnquadrar = false;
    enquadrada_ = true;
    Enquadra();
    return true;
  }

  // The frame where the window was placed (Qt may still think the client
  // area is where its last guess put it), fitted with the real margins.
  void Enquadra() {
    const QMargins m = MargensAgora();
    QSize tamanho = nativa_.size();
    // The size asked for, its minimum giving way to the room at its place
    // inside the real frame, as it could not before the frame was known.
    if (const std::optional<QSize> pedido = TomaTamanhoPedido(janela_); pedido && !redimensionadaAntes_) {
      const QRect pedida(seguimento_.pretendida, pedido->grownBy(m));
      CedeMinimo(janela_, EspacoLivre(pedida, EncaixeDe(janela_), AreasLivres()).shrunkBy(m));
      tamanho = pedido->expandedTo(janela_.minimumSize()).boundedTo(janela_.maximumSize());
    }
    const QRect moldura = Enquadrada(QRect(seguimento_.pretendida, tamanho.grownBy(m)), m, EncaixeDe(janela_));
    seguimento_.pretendida = moldura.topLeft();
    const QRect cliente = moldura.marginsRemoved(m);
    if (Aplica(moldura)) {
      PedeLugar(seguimento_, cliente);
    } else {
      // Qt thinks it there: so it is, unless the server has it elsewhere or
      // a request Qt made before the fit, from a late report, is still on
      // its way.
      const std::optional<QRect> servidor = LugarNoServidor(nativa_);
      if (!redimensionadaAntes_ && (!servidor || *servidor == cliente)) seguimento_.aCaminho = false;
    }
  }

  // The report as Responde weighs it, of the client area `cliente`.
  Relato Visto(const QRect& cliente) const {
    return {cliente, MargensAgora(), Normal(), Emoldurada(), LugarNoServidor(nativa_), AreasLivres()};
  }

  void Relata() {
    if (const std::optional<QRect> resposta = Responde(seguimento_, Visto(nativa_.geometry())))
      Aplica(*resposta);
  }

  // The program resized the window: see Redimensiona. Qt asked for the new
  // size where its window thinks it is, which a late report may have left
  // elsewhere than the widget.
  void Redimensionada() {
    TomaTamanhoPedido(janela_);
    if (seguimento_.aEnquadrar) redimensionadaAntes_ = true;
    const std::optional<QRect> real =
        Redimensiona(seguimento_, Visto(QRect(nativa_.geometry().topLeft(), janela_.size())));
    if (!real) return;
    aplicando_ = true;
    janela_.setGeometry(*real);
    aplicando_ = false;
  }

  // Puts the frame there; true when the window was told to move.
  bool Aplica(const QRect& moldura) {
    const QMargins m = MargensAgora();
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
  Seguimento seguimento_;
  bool aplicando_ = false;  // the move is this object's own
  bool redimensionadaAntes_ = false;  // by the program, between its showing and its fit
  // Fitted with its real frame since it last showed: until then, and while
  // it is hidden, the widget's place may be Qt's guess or a late report's,
  // and the program's placement is the one to go by.
  bool enquadrada_ = false;
  // Hidden and shown again before the report of its hiding came, the window
  // still counts as exposed with its last frame until that report comes:
  // the window manager has not shown it again yet.
  bool exposicaoVelha_ = false;
  QMargins margens_;        // the frame as last seen in the normal state
  QMargins margensFora_;    // the frame of the state other than the normal one it was last in
};

// Follows every window the application shows, and the screens.
class MoldurasNaTela : public QObject {
 public:
  explicit MoldurasNaTela(QObject& dono) : QObject(&dono) {
    qApp->installEventFilter(this);
    for (QScreen* tela : QGuiApplication::screens()) Segue(tela);
    areas_ = AreasLivres();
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
    const QList<QRect> antes = areas_;
    areas_ = AreasLivres();
    for (QWidget* janela : QApplication::topLevelWidgets()) {
      if (MolduraDaJanela* moldura = MolduraDaJanela::De(*janela)) moldura->VoltaParaATela(antes);
    }
  }

  QList<QRect> areas_;  // the free areas as the last change left them
};

}  // namespace

void MantemMoldurasNaTela(QObject& dono) {
  new MoldurasNaTela(dono);
}

void LugarPedido(QWidget& janela, const QPoint& moldura) {
  if (MolduraDaJanela* seguidora = MolduraDaJanela::De(janela))
    seguidora->Pede(moldura);
  else
    janela.setProperty(MolduraDaJanela::kPedidaAntes, moldura);
}

std::optional<QPoint> MolduraPedida(const QWidget& janela) {
  const MolduraDaJanela* seguidora = MolduraDaJanela::De(janela);
  if (!seguidora || seguidora->JaEnquadrada()) return std::nullopt;
  return seguidora->Pretendida();
}

QMargins MargensNormais(const QWidget& janela) {
  if (const MolduraDaJanela* propria = MolduraDaJanela::De(janela); propria && !propria->Margens().isNull())
    return propria->Margens();
  // Not framed in the normal state yet: as the window manager answers for a
  // window of its kind; where none answers, as Qt sees the frame, else as
  // another window of the program was framed.
  if (const std::optional<QMargins> pedidas = MargensPedidas(janela.windowType() == Qt::Dialog)) return *pedidas;
  if (!ForaDoNormal(janela.windowState())) {
    // As the widget last saw its frame, else as the platform tells it now.
    const QRect f = janela.frameGeometry();
    const QRect g = janela.geometry();
    const QMargins vistas(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    if (!vistas.isNull()) return vistas;
    if (janela.windowHandle() && !janela.windowHandle()->frameMargins().isNull())
      return janela.windowHandle()->frameMargins();
  }
  QWidgetList candidatas = QApplication::topLevelWidgets();
  if (const QWidget* pai = janela.parentWidget()) candidatas.prepend(pai->window());
  for (const QWidget* outra : candidatas) {
    if (outra == &janela || !outra->isVisible()) continue;
    if (const MolduraDaJanela* seguidora = MolduraDaJanela::De(*outra); seguidora && !seguidora->Margens().isNull())
      return seguidora->Margens();
  }
  return {};
}
