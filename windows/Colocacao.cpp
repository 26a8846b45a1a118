#include "windows/Colocacao.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

#include "frame/IniFile.h"

namespace {

// How much of the title bar a screen must show for the window to be
// reachable with the mouse: its whole height over some width.
constexpr int kTituloVisivel = 50;
constexpr int kAlturaTitulo = 24;
// Where the program last put a window's frame, until the window takes it in.
constexpr const char* kLugarPedido = "lugarPedidoDaMoldura";

// The frame's margins: as the window last showed them, else as the platform
// tells them now; none before the window exists.
QMargins Margens(const QWidget& janela) {
  const QRect f = janela.frameGeometry();
  const QRect g = janela.geometry();
  const QMargins vistas(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                        f.bottom() - g.bottom());
  if (!vistas.isNull() || !janela.windowHandle()) return vistas;
  return janela.windowHandle()->frameMargins();
}

QRect Moldura(const QWidget& janela) {
  return {MolduraEm(janela), janela.size().grownBy(Margens(janela))};
}

bool TituloVisivel(const QRect& moldura) {
  const QRect titulo(moldura.left(), moldura.top(), moldura.width(),
                     std::min(kAlturaTitulo, moldura.height()));
  const int minimo = std::min(kTituloVisivel, moldura.width());
  const QList<QScreen*> telas = QGuiApplication::screens();
  return std::any_of(telas.begin(), telas.end(), [&](const QScreen* tela) {
    const QRect visto = tela->availableGeometry().intersected(titulo);
    return visto.width() >= minimo && visto.height() == titulo.height();
  });
}

// The screen whose free area lies nearest the window's centre.
const QScreen* TelaMaisProxima(const QRect& moldura) {
  const QScreen* melhor = QGuiApplication::primaryScreen();
  long long menor = std::numeric_limits<long long>::max();
  const QPoint centro = moldura.center();
  for (const QScreen* tela : QGuiApplication::screens()) {
    const QRect livre = tela->availableGeometry();
    const long long dx = std::max({livre.left() - centro.x(), centro.x() - livre.right(), 0});
    const long long dy = std::max({livre.top() - centro.y(), centro.y() - livre.bottom(), 0});
    if (dx * dx + dy * dy < menor) {
      menor = dx * dx + dy * dy;
      melhor = tela;
    }
  }
  return melhor;
}

int Encaixa(int inicio, int tamanho, int livreInicio, int livreTamanho) {
  if (tamanho >= livreTamanho) return livreInicio;
  return std::clamp(inicio, livreInicio, livreInicio + livreTamanho - tamanho);
}

// Where the frame's corner goes for the whole frame to lie inside `livre`.
QPoint Dentro(const QRect& moldura, const QRect& livre) {
  return {Encaixa(moldura.left(), moldura.width(), livre.left(), livre.width()),
          Encaixa(moldura.top(), moldura.height(), livre.top(), livre.height())};
}

// A window made to fit `cabe` gives way on its minimum size.
void CedeMinimo(QWidget& janela, const QSize& cabe) {
  if (janela.minimumWidth() > cabe.width() || janela.minimumHeight() > cabe.height())
    janela.setMinimumSize(janela.minimumSize().boundedTo(cabe));
}

}  // namespace

void LeColocacao(const IniFile& ini, const char* secao, QWidget& janela) {
  QSize tamanho = janela.size();
  QPoint posicao = MolduraEm(janela);
  const int altura = ini.ReadInteger(secao, "Height");
  if (altura >= 0) tamanho.setHeight(altura);
  const int topo = ini.ReadInteger(secao, "Top");
  if (topo >= 0) posicao.setY(topo);
  const int esquerda = ini.ReadInteger(secao, "Left");
  if (esquerda >= 0) posicao.setX(esquerda);
  const int largura = ini.ReadInteger(secao, "Width");
  if (largura >= 0) tamanho.setWidth(largura);
  janela.resize(tamanho);
  // A window shown before is placed again even where it already is (see ColocaMoldura).
  if (posicao != MolduraEm(janela) || janela.windowHandle()) ColocaMoldura(janela, posicao);
  TrazParaATela(janela);
}

void GravaColocacao(const IniFile& ini, const char* secao, const QWidget& janela) {
  const QPoint posicao = MolduraEm(janela);
  ini.WriteInteger(secao, "Height", janela.height());
  ini.WriteInteger(secao, "Width", janela.width());
  ini.WriteInteger(secao, "Top", posicao.y());
  ini.WriteInteger(secao, "Left", posicao.x());
}

QPoint MolduraEm(const QWidget& janela) {
  const QMargins m = Margens(janela);
  return janela.geometry().topLeft() - QPoint(m.left(), m.top());
}

// Before the window exists a position given is the frame's; after, the
// window is placed inside its frame.
void ColocaMoldura(QWidget& janela, const QPoint& p) {
  QWindow* nativa = janela.windowHandle();
  if (!nativa) return janela.move(p);
  const QMargins m = Margens(janela);
  const QRect cliente(p + QPoint(m.left(), m.top()), janela.size());
  if (!janela.isVisible()) {
    // A hidden window keeps the rule of its first placement, that its position
    // is the frame's: shown again, its client area would go where the frame
    // was, a title bar lower each time. A geometry set on the native window
    // makes the position the client area's; one equal to the native window's
    // own would be ignored, hence the step aside.
    if (nativa->geometry() == cliente) nativa->setGeometry(cliente.translated(1, 0));
    nativa->setGeometry(cliente);
  }
  janela.setProperty(kLugarPedido, p);
  janela.setGeometry(cliente);
}

namespace {

// Fits the window's size to the free area of its nearest screen (the minimum
// giving way), and, when `dentro` or its title bar shows on no screen, puts
// its frame inside that area; true when anything changed.
bool Ajusta(QWidget& janela, bool dentro) {
  const QScreen* tela = TelaMaisProxima(Moldura(janela));
  if (tela == nullptr) return false;
  const QRect livre = tela->availableGeometry();
  const QSize cabe = janela.size().boundedTo(livre.size().shrunkBy(Margens(janela)));
  CedeMinimo(janela, cabe);
  const bool redimensionada = cabe != janela.size();
  if (redimensionada) janela.resize(cabe);
  const QRect moldura = Moldura(janela);
  if (!dentro && TituloVisivel(moldura)) return redimensionada;
  const QPoint lugar = Dentro(moldura, livre);
  if (lugar == moldura.topLeft()) return redimensionada;
  ColocaMoldura(janela, lugar);
  return true;
}

// A window fitted before it first showed did not know its frame yet: once
// shown, it is fitted again with the frame, inside the free area.
class AjusteAoMostrar : public QObject {
 public:
  static constexpr const char* kNome = "ajusteAoMostrar";
  explicit AjusteAoMostrar(QWidget& janela) : QObject(&janela), janela_(janela) {
    setObjectName(kNome);
    janela.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != &janela_ || evento->type() != QEvent::Show) return false;
    janela_.removeEventFilter(this);
    Ajusta(janela_, true);
    deleteLater();
    return false;
  }

 private:
  QWidget& janela_;
};

}  // namespace

void TrazParaATela(QWidget& janela) {
  const bool semMoldura = Margens(janela).isNull();
  if (Ajusta(janela, false) && semMoldura && !janela.isVisible() && 
      !janela.findChild<QObject*>(AjusteAoMostrar::kNome, Qt::FindDirectChildrenOnly))
    new AjusteAoMostrar(janela);
}

QSize MinimoNaTela(const QWidget& janela, const QSize& minimo) {
  const QScreen* tela = TelaMaisProxima(Moldura(janela));
  if (tela == nullptr) return minimo;
  return minimo.boundedTo(tela->availableGeometry().size().shrunkBy(Margens(janela)));
}

namespace {

// The frame a window not framed yet will get: as the window manager framed
// the window's parent, else any other window of the program.
QMargins MargensPrevistas(const QWidget& janela) {
  const QMargins proprias = Margens(janela);
  if (!proprias.isNull()) return proprias;
  QWidgetList candidatas = QApplication::topLevelWidgets();
  if (const QWidget* pai = janela.parentWidget()) candidatas.prepend(pai->window());
  for (const QWidget* outra : candidatas) {
    if (outra == &janela || !outra->isVisible()) continue;
    const QMargins m = Margens(*outra);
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
// The place a window shows at is kept here, not read back from the widget:
// on a busy machine the server's reports of a window come late (a report
// from before the last placement, the window put back on the root when it
// was hidden, a size from before the fit) and Qt takes each of them into the
// widget, so that its position drifts by the frame's margins between two
// showings. Only the program's own placements and where the window was when
// it was hidden count.
class MolduraDaJanela : public QObject {
 public:
  static constexpr const char* kNome = "molduraDaJanela";
  MolduraDaJanela(QWidget& janela, QWindow& nativa)
      : QObject(&janela), janela_(janela), nativa_(nativa), pretendida_(janela.pos()) {
    setObjectName(kNome);
    janela.installEventFilter(this);
    nativa.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == &janela_) {
      if (evento->type() == QEvent::Move && !evento->spontaneous() && !aplicando_) pretendida_ = Pedida();
      return false;
    }
    if (objeto != &nativa_) return false;
    switch (evento->type()) {
      case QEvent::Show:
        Posiciona();
        aEnquadrar_ = true;
        break;
      case QEvent::Hide:
        if (Emoldurada()) pretendida_ = nativa_.framePosition();
        aEnquadrar_ = false;
        break;
      case QEvent::Expose:
        if (aEnquadrar_ && Emoldurada()) {
          aEnquadrar_ = false;
          Enquadra();
        }
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (!aEnquadrar_ && evento->spontaneous() && Emoldurada()) Corrige();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool Emoldurada() const { return nativa_.isExposed() && !nativa_.frameMargins().isNull(); }

  // Where the program last put the frame: as ColocaMoldura was told, else
  // as the widget was moved (a move keeps the widget's own rule).
  QPoint Pedida() {
    const QVariant pedida = janela_.property(kLugarPedido);
    if (!pedida.isValid()) return janela_.pos();
    janela_.setProperty(kLugarPedido, QVariant());
    return pedida.toPoint();
  }

  void Posiciona() {
    // Placed while hidden where it was already: no move to tell of it.
    if (janela_.property(kLugarPedido).isValid()) pretendida_ = Pedida();
    QRect moldura(pretendida_, janela_.size().grownBy(MargensPrevistas(janela_)));
    if (!TituloVisivel(moldura)) moldura.moveTopLeft(Dentro(moldura, Livre(moldura)));
    pretendida_ = moldura.topLeft();
    nativa_.setFramePosition(pretendida_);
  }

  // Framed: the frame where the window was placed (Qt may still think the
  // client area is where its last guess put it), the size fitted to the free
  // area with the real margins, the whole frame inside that area when the
  // size had to give way or the title bar would not show.
  void Enquadra() {
    const QMargins m = nativa_.frameMargins();
    const QSize tamanho = nativa_.size();
    QRect moldura(pretendida_, tamanho.grownBy(m));
    const QRect livre = Livre(moldura);
    const QSize cabe = tamanho.boundedTo(livre.size().shrunkBy(m));
    CedeMinimo(janela_, cabe);
    moldura.setSize(cabe.grownBy(m));
    if (cabe != tamanho || !TituloVisivel(moldura)) moldura.moveTopLeft(Dentro(moldura, livre));
    pretendida_ = moldura.topLeft();
    // Through the widget, which so knows its new size at once (a dialog
    // centred over it next); Qt may think the widget there already.
    const QRect cliente = moldura.marginsRemoved(m);
    aplicando_ = true;
    if (cliente != janela_.geometry())
      janela_.setGeometry(cliente);
    else if (cliente != nativa_.geometry())
      nativa_.setGeometry(cliente);
    aplicando_ = false;
  }

  // A report that comes after the framing and hides the title bar is one
  // from before the placement: the window goes back to where it was placed.
  // One that makes the window larger than its screen's free area (a size
  // from before the fit, or a move onto a smaller screen) is fitted there.
  void Corrige() {
    const QRect moldura = nativa_.frameGeometry();
    const QSize cabe = Livre(moldura).size().shrunkBy(nativa_.frameMargins());
    const bool titulo = TituloVisivel(moldura);
    if (titulo && nativa_.width() <= cabe.width() && nativa_.height() <= cabe.height()) return;
    if (titulo) pretendida_ = moldura.topLeft();
    Enquadra();
  }

  static QRect Livre(const QRect& moldura) { return TelaMaisProxima(moldura)->availableGeometry(); }

  QWidget& janela_;
  QWindow& nativa_;
  bool aEnquadrar_ = false;
  bool aplicando_ = false;  // the move is this object's own
  QPoint pretendida_;  // where the frame goes when the window shows
};

// Follows every window the application shows.
class MoldurasNaTela : public QObject {
 public:
  explicit MoldurasNaTela(QObject& dono) : QObject(&dono) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::Show || !objeto->isWidgetType()) return false;
    auto* janela = static_cast<QWidget*>(objeto);
    const Qt::WindowType tipo = janela->windowType();
    if (!janela->isWindow() || (tipo != Qt::Window && tipo != Qt::Dialog) || janela->windowHandle() == nullptr ||
        janela->findChild<QObject*>(MolduraDaJanela::kNome, Qt::FindDirectChildrenOnly))
      return false;
    new MolduraDaJanela(*janela, *janela->windowHandle());
    return false;
  }
};

}  // namespace

void MantemMoldurasNaTela(QObject& dono) {
  new MoldurasNaTela(dono);
}
