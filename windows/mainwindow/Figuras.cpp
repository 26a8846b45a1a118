/*
 * Paints the window's pictures with QPainter on transparent pixmaps of fixed size. Each public
 * function gets a blank pixmap from Tela and draws in pixel coordinates, back to front, with Seta
 * and Folha supplying the shared arrow and sheet. Coordinates are absolute, so changing a size
 * means moving the shapes too.
 */
#include "windows/mainwindow/Figuras.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kIcone = 16;
constexpr int kBarra = 20;

QPixmap Tela(int largura, int altura) {
  QPixmap pixmap(largura, altura);
  // A new pixmap's pixels are undefined until filled.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// The shaft takes the middle 40% of the width and half the height; the head takes the full width
// and the other half. For QRectF(9, 6, 10, 13) pointing down, the shaft runs from x 12 to 16, the
// head starts at y 12.5 and the tip is at y 19.
void Seta(QPainter& p, const QRectF& r, bool paraBaixo, const QColor& cor) {
  const qreal cx = r.center().x();
  const qreal h = r.height();
  QPainterPath path;
  if (paraBaixo) {
    path.moveTo(cx - r.width() * 0.2, r.top());
    path.lineTo(cx + r.width() * 0.2, r.top());
    path.lineTo(cx + r.width() * 0.2, r.top() + h * 0.5);
    path.lineTo(r.right(), r.top() + h * 0.5);
    path.lineTo(cx, r.bottom());
    path.lineTo(r.left(), r.top() + h * 0.5);
    path.lineTo(cx - r.width() * 0.2, r.top() + h * 0.5);
  } else {
    path.moveTo(cx - r.width() * 0.2, r.bottom());
    path.lineTo(cx + r.width() * 0.2, r.bottom());
    path.lineTo(cx + r.width() * 0.2, r.top() + h * 0.5);
    path.lineTo(r.right(), r.top() + h * 0.5);
    path.lineTo(cx, r.top());
    path.lineTo(r.left(), r.top() + h * 0.5);
    path.lineTo(cx - r.width() * 0.2, r.top() + h * 0.5);
  }
  path.closeSubpath();
  // fillPath ignores the painter's pen and brush, so whatever Folha left set has no effect here.
  p.fillPath(path, cor);
}

void Folha(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  p.drawRect(r);
  // Text lines every 3 pixels, kept clear of the bottom edge: a sheet from y 1 to 18 gets them at
  // 5, 8, 11 and 14.
  for (qreal y = r.top() + 4; y < r.bottom() - 2; y += 3)
    p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

}  // namespace

QPixmap DesenhaFigura(Figura figura) {
  const int lado = figura == Figura::Apagar || figura == Figura::Editar ? kIcone : kBarra;
  QPixmap pixmap = Tela(lado, lado);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(1, 1, lado - 2, lado - 2);
  switch (figura) {
    case Figura::Apagar:
      p.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4, 4), QPointF(12, 12));
      p.drawLine(QPointF(12, 4), QPointF(4, 12));
      break;
    case Figura::Editar:
      p.setPen(QPen(QColor(40, 90, 170), 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4, 12), QPointF(12, 4));
      p.setPen(QPen(QColor(40, 40, 40), 1));
      p.drawLine(QPointF(2, 14), QPointF(5, 13));
      break;
    case Figura::Novo:
      // The sheet goes first, since the plus overlaps its lower right corner.
      Folha(p, QRectF(3, 1, 13, 17));
      p.setPen(QPen(QColor(0, 128, 0), 2.5));
      p.drawLine(QPointF(14, 11), QPointF(14, 19));
      p.drawLine(QPointF(10, 15), QPointF(18, 15));
      break;
    case Figura::Importar:
      Folha(p, QRectF(1, 1, 13, 17));
      Seta(p, QRectF(9, 6, 10, 13), true, QColor(0, 110, 190));
      break;
    case Figura::Exportar:
      Folha(p, QRectF(1, 1, 13, 17));
      Seta(p, QRectF(9, 6, 10, 13), false, QColor(0, 110, 190));
      break;
    case Figura::Sobre:
      p.setBrush(QColor(0, 110, 190));
      p.setPen(Qt::NoPen);
      p.drawEllipse(r);
      p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10, 9), QPointF(10, 15));
      // The round cap makes this single point a dot as wide as the pen.
      p.drawPoint(QPointF(10, 5.5));
      break;
    case Figura::Atualizar: {
      p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
      // Angles are in sixteenths of a degree, counterclockwise from three o'clock: the arc runs
      // from 60 to 340 degrees, and the arrowhead sits by the gap on the right.
      p.drawArc(QRectF(3, 3, 14, 14), 60 * 16, 280 * 16);
      Seta(p, QRectF(11, 1, 7, 7), true, QColor(0, 128, 0));
      break;
    }
    case Figura::LimparMemoria:
      p.setPen(QPen(QColor(90, 90, 90), 1));
      p.setBrush(QColor(210, 210, 210));
      p.drawRect(QRectF(3, 5, 14, 12));
      p.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(6, 8), QPointF(14, 15));
      p.drawLine(QPointF(14, 8), QPointF(6, 15));
      break;
  }
  return pixmap;
}

QPixmap DesenhaBotaoTransferencia(bool recebe, bool realce) {
  QPixmap pixmap = Tela(165, 60);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor fundo = realce ? QColor(215, 235, 250) : QColor(236, 240, 244);
  p.setPen(QPen(realce ? QColor(0, 110, 190) : QColor(150, 160, 170), 1.5));
  p.setBrush(fundo);
  // The one-pixel margin holds the outer half of the 1.5 wide outline, which would otherwise be
  // cut off.
  p.drawRoundedRect(QRectF(1, 1, 163, 58), 8, 8);
  // Centred on the face: 64 + 37 / 2 = 82.5 and 8 + 44 / 2 = 30.
  Seta(p, QRectF(64, 8, 37, 44), recebe, realce ? QColor(0, 120, 210) : QColor(0, 90, 160));
  return pixmap;
}

// The device between the two transfer buttons: a small box with a port.
QPixmap DesenhaDispositivo() {
  QPixmap pixmap = Tela(60, 40);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(70, 70, 70), 1.5));
  p.setBrush(QColor(60, 120, 180));
  p.drawRoundedRect(QRectF(10, 4, 40, 32), 5, 5);
  p.setBrush(QColor(200, 200, 200));
  // Drawn after the box, so the port covers its lower edge at y 36 and sticks out to 38.
  p.drawRect(QRectF(24, 30, 12, 8));
  return pixmap;
}
