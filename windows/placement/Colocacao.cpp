#include "windows/placement/Colocacao.h"

#include <QWidget>
#include <QWindow>

#include "frame/IniFile.h"
#include "windows/placement/EncaixeNaTela.h"
#include "windows/placement/MoldurasNaTela.h"

namespace {

QRect Moldura(const QWidget& janela) {
  return {MolduraEm(janela), janela.size().grownBy(MargensNormais(janela))};
}

// How the window's stored place is fitted (see Encaixe); SeCede for a place
// not stored.
Encaixe EncaixeGuardado(const QWidget& janela, bool guardado) {
  return guardado ? EncaixeGuardado(Moldura(janela), AreasLivres()) : Encaixe::SeCede;
}

// The window's own place, its frame brought whole onto the free area.
QPoint LugarProprio(const QWidget& janela) {
  return Enquadrada(Moldura(janela), MargensNormais(janela), Encaixe::Inteira).topLeft();
}

std::optional<int> SeNaoNegativo(int valor) { return valor >= 0 ? std::optional<int>(valor) : std::nullopt; }

}  // namespace

void LeColocacao(const IniFile& ini, const char* secao, QWidget& janela) {
  QSize tamanho = janela.size();
  const int altura = ini.ReadInteger(secao, "Height");
  if (altura >= 0) tamanho.setHeight(altura);
  const std::optional<int> topo = SeNaoNegativo(ini.ReadInteger(secao, "Top"));
  const std::optional<int> esquerda = SeNaoNegativo(ini.ReadInteger(secao, "Left"));
  const int largura = ini.ReadInteger(secao, "Width");
  if (largura >= 0) tamanho.setWidth(largura);
  ColocaGuardada(janela, esquerda, topo, tamanho);
}

void ColocaGuardada(QWidget& janela, std::optional<int> esquerda, std::optional<int> topo, const QSize& tamanho) {
  janela.resize(tamanho);
  const QPoint propria = LugarProprio(janela);
  const QPoint posicao(esquerda.value_or(propria.x()), topo.value_or(propria.y()));
  // A window shown before is placed again even where it already is (see ColocaMoldura).
  if (posicao != MolduraEm(janela) || janela.windowHandle()) ColocaMoldura(janela, posicao);
  DefineEncaixe(janela, EncaixeGuardado(janela, esquerda || topo));
  TrazParaATela(janela);
  DefineTamanhoPedido(janela, tamanho);
}

void GravaColocacao(const IniFile& ini, const char* secao, const QWidget& janela) {
  const QMargins m = MargensNormais(janela);
  const bool normal = !ForaDoNormal(janela.windowState());
  const QRect cliente = normal ? janela.geometry() : janela.normalGeometry();
  const QPoint posicao = normal ? MolduraEm(janela) : cliente.topLeft() - QPoint(m.left(), m.top());
  ini.WriteInteger(secao, "Height", cliente.height());
  ini.WriteInteger(secao, "Width", cliente.width());
  ini.WriteInteger(secao, "Top", posicao.y());
  ini.WriteInteger(secao, "Left", posicao.x());
}

QPoint MolduraEm(const QWidget& janela) {
  // Before the window exists a position given is the frame's (see
  // ColocaMoldura); until the manager has framed it, it is where the
  // program asked.
  if (!janela.windowHandle()) return janela.pos();
  if (const std::optional<QPoint> pedida = MolduraPedida(janela)) return *pedida;
  const QMargins m = MargensNormais(janela);
  return janela.geometry().topLeft() - QPoint(m.left(), m.top());
}

// Before the window exists a position given is the frame's; after, the
// window is placed inside its frame.
void ColocaMoldura(QWidget& janela, const QPoint& p) {
  QWindow* nativa = janela.windowHandle();
  if (!nativa) return janela.move(p);
  const QMargins m = MargensNormais(janela);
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
  LugarPedido(janela, p);
}

void TrazParaATela(QWidget& janela) {
  if (ForaDoNormal(janela.windowState())) return;
  const QMargins m = MargensNormais(janela);
  const QRect moldura = Moldura(janela);
  // Brought onto the screen, it comes whole also once its real frame is known.
  if (!TituloVisivel(moldura, m.top())) DefineEncaixe(janela, Encaixe::Inteira);
  const QRect nova = Enquadrada(moldura, m, EncaixeDe(janela));
  if (nova == moldura) return;
  const QSize cliente = nova.size().shrunkBy(m);
  CedeMinimo(janela, cliente);
  if (cliente != janela.size()) janela.resize(cliente);
  if (nova.topLeft() != MolduraEm(janela)) ColocaMoldura(janela, nova.topLeft());
}

QSize MinimoNaTela(const QWidget& janela, const QSize& minimo) {
  const QSize cabe = EspacoLivre(Moldura(janela), EncaixeDe(janela), AreasLivres());
  return minimo.boundedTo(cabe.shrunkBy(MargensNormais(janela)));
}
