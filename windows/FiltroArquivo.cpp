/*
 * Walks the bar-separated parts two at a time, so a last part without its pair is dropped.
 */
#include "windows/FiltroArquivo.h"

QStringList FiltroQt(const QString& filtro) {
  const QStringList partes = filtro.split('|');
  QStringList filtros;
  for (int i = 0; i + 1 < partes.size(); i += 2) {
    QString descricao = partes[i];
    const int parentese = descricao.indexOf('(');
    // Cut at the first parenthesis so the patterns are not shown twice: "Presets (*.rec)" becomes
    // "Presets".
    if (parentese >= 0) descricao = descricao.left(parentese);
    QStringList padroes = partes[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& padrao : padroes) {
      padrao = padrao.trimmed();
      if (padrao == "*.*") padrao = "*";
    }
    filtros << descricao.trimmed() + " (" + padroes.join(' ') + ")";
  }
  return filtros;
}
