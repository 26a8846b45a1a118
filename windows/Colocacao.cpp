#include "windows/Colocacao.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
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
  if (janela.minimumWidth() > cabe.width() || janela.minimumHeight() > cabe.height())
    janela.setMinimumSize(janela.minimumSize().boundedTo(cabe));
  const bool redimensionada = cabe != janela.size();
  if (redimensionada) janela.resize(cabe);
  const QRect moldura = Moldura(janela);
  if (!dentro && TituloVisivel(moldura)) return redimensionada;
  const QPoint lugar(Encaixa(moldura.left(), moldura.width(), livre.left(), livre.width()),
                     Encaixa(moldura.top(), moldura.height(), livre.top(), livre.height()));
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
class MolduraDaJanela : public QObject {
 public:
  static constexpr const char* kNome = "molduraDaJanela";
  MolduraDaJanela(QWidget& janela, QWindow& nativa) : QObject(&janela), janela_(janela), nativa_(nativa) {
    setObjectName(kNome);
    nativa.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != &nativa_) return false;
    if (evento->type() == QEvent::Show) {
      Posiciona();
      aEnquadrar_ = true;
    } else if (evento->type() == QEvent::Expose && aEnquadrar_ && nativa_.isExposed() &&
               !nativa_.frameMargins().isNull()) {
      aEnquadrar_ = false;
      TrazParaATela(janela_);
      // A late place from before the placement may have come while framing.
      Retorna();
    } else if (evento->type() == QEvent::Move && !aEnquadrar_ && nativa_.isExposed()) {
      Retorna();
    }
    return false;
  }

 private:
  void Posiciona() {
    QRect moldura(janela_.pos(), janela_.size().grownBy(MargensPrevistas(janela_)));
    if (!TituloVisivel(moldura)) {
      const QRect livre = TelaMaisProxima(moldura)->availableGeometry();
      moldura.moveTopLeft({Encaixa(moldura.left(), moldura.width(), livre.left(), livre.width()),
                           Encaixa(moldura.top(), moldura.height(), livre.top(), livre.height())});
    }
    pretendida_ = moldura.topLeft();
    nativa_.setFramePosition(pretendida_);
  }

  // The server may still report a place the window had before it was placed
  // (made at 0,0 and sized there before its move), and Qt's next request then
  // puts it back there, title bar above the screen: such a move returns the
  // window to where it was placed, before the widget takes the move in.
  void Retorna() {
    const QRect moldura = nativa_.frameGeometry();
    if (TituloVisivel(moldura)) return;
    const QRect livre = TelaMaisProxima(moldura)->availableGeometry();
    nativa_.setFramePosition({Encaixa(pretendida_.x(), moldura.width(), livre.left(), livre.width()),
                              Encaixa(pretendida_.y(), moldura.height(), livre.top(), livre.height())});
  }

  QWidget& janela_;
  QWindow& nativa_;
  bool aEnquadrar_ = false;
  QPoint pretendida_;  // where the frame was placed at the last showing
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
