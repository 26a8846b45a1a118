#include "windows/NomeEmBranco.h"

namespace {

// Spaces of every kind (the no-break space of the code page included), tabs,
// line breaks and the other control characters.
bool EmBranco(QChar c) {
  return c.isSpace() || c.category() == QChar::Other_Control;
}

}  // namespace

QString Aparado(const QString& texto) {
  qsizetype inicio = 0;
  qsizetype fim = texto.size();
  while (inicio < fim && EmBranco(texto.at(inicio))) ++inicio;
  while (fim > inicio && EmBranco(texto.at(fim - 1))) --fim;
  return texto.mid(inicio, fim - inicio);
}

bool NomeEmBranco(const QString& nome) {
  return Aparado(nome).isEmpty();
}
