/*
 * Redraws a progress bar as soon as its fill moves by a pixel, learning from the bar's own paint
 * events what it drew last.
 */
#include "windows/exchange/DesenhoDaBarra.h"

#include <QEvent>
#include <QProgressBar>

DesenhoDaBarra::DesenhoDaBarra(QProgressBar& barra_) : barra(barra_), desenhado(barra_.value()) {
  barra.installEventFilter(this);
}

DesenhoDaBarra::~DesenhoDaBarra() {
  barra.removeEventFilter(this);
}

void DesenhoDaBarra::Mostra(int contagem) {
  const std::int64_t agora = Preenchido(contagem);
  // Told a value, the bar may draw it itself: what it drew is known then.
  if (agora != Preenchido(barra.value())) barra.setValue(contagem);
  if (agora != Preenchido(desenhado)) barra.repaint();
}

void DesenhoDaBarra::Desenha(int contagem) {
  barra.setValue(contagem);
  barra.repaint();
}

std::int64_t DesenhoDaBarra::Preenchido(int valor) const {
  // In 64 bits the product cannot overflow. For a range of 0 to 1000 and a width of 200, value 4
  // fills 0 pixels and 5 fills 1.
  const std::int64_t passos = std::int64_t{barra.maximum()} - barra.minimum();
  return passos > 0 ? (std::int64_t{valor} - barra.minimum()) * barra.width() / passos : 0;
}

bool DesenhoDaBarra::eventFilter(QObject*, QEvent* evento) {
  if (evento->type() == QEvent::Paint) desenhado = barra.value();
  // False lets the event go on, so the bar still paints itself.
  return false;
}
