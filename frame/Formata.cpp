/*
 * Pads text to a minimum width; numbers become decimal text first, so both kinds share one padding
 * rule.
 */
#include "frame/Formata.h"

QString PreencheTexto(const QString& text, int width, bool left, QChar fill) {
  if (text.size() >= width) return text;
  const QString padding(width - text.size(), fill);
  return left ? padding + text : text + padding;
}

QString PreencheNumero(std::int32_t value, int width, bool left, QChar fill) {
  return PreencheTexto(QString::number(value), width, left, fill);
}
