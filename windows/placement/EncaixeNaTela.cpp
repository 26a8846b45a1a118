#include "windows/placement/EncaixeNaTela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

// How much of the title bar a screen must show for the window to be
// reachable with the mouse: its whole height over some width.
constexpr int kTituloVisivel = 50;
constexpr int kAlturaTitulo = 24;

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

QRect AreaLivre(const QRect& moldura) {
  const QScreen* tela = TelaMaisProxima(moldura);
  return tela != nullptr ? tela->availableGeometry() : moldura;
}

QRect Enquadrada(const QRect& moldura, const QMargins& margens, bool inteira) {
  const QRect livre = AreaLivre(moldura);
  const QSize cliente = moldura.size().shrunkBy(margens);
  const QSize cabe = cliente.boundedTo(livre.size().shrunkBy(margens));
  QRect nova(moldura.topLeft(), cabe.grownBy(margens));
  if (inteira || cabe != cliente || !TituloVisivel(nova))
    nova.moveTopLeft({Encaixa(nova.left(), nova.width(), livre.left(), livre.width()),
                      Encaixa(nova.top(), nova.height(), livre.top(), livre.height())});
  return nova;
}

void CedeMinimo(QWidget& janela, const QSize& cabe) {
  if (janela.minimumWidth() > cabe.width() || janela.minimumHeight() > cabe.height())
    janela.setMinimumSize(janela.minimumSize().boundedTo(cabe));
}

bool ForaDoNormal(Qt::WindowStates estados) {
  return estados & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}
