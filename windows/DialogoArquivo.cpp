#include "windows/DialogoArquivo.h"

#include <QFileDialog>
#include <QStringList>

#include <utility>

#include "windows/ExecucaoModal.h"

namespace {

EscolhaArquivo& Escolha() {
  static EscolhaArquivo escolha;
  return escolha;
}

// "rec" of a filter whose first pattern is "*.rec"; empty for "*.*" or none.
QString SufixoPadrao(const QString& filtro) {
  const QString padrao = filtro.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0);
  const QString sufixo = padrao.startsWith(QLatin1String("*.")) ? padrao.mid(2) : QString();
  return sufixo.contains(QLatin1Char('*')) || sufixo.contains(QLatin1Char('?')) ? QString() : sufixo;
}

}  // namespace

QStringList FiltrosQt(const QString& filtro) {
  const QStringList partes = filtro.split(QLatin1Char('|'));
  QStringList filtros;
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    const QString& descricao = partes[i];
    QString padroes = partes[i + 1];
    padroes.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt takes the patterns from the last parentheses of the description.
    const QString entre = QLatin1Char('(') + padroes + QLatin1Char(')');
    filtros << (descricao.endsWith(entre) ? descricao : descricao + QLatin1Char(' ') + entre);
  }
  return filtros;
}

QString EscolheArquivo(QWidget* dono, ModoArquivo modo, const PedidoArquivo& pedido) {
  if (const EscolhaArquivo escolha = Escolha()) return escolha(modo, pedido);
  QFileDialog dialogo(dono, pedido.titulo, pedido.pasta);
  dialogo.setNameFilters(FiltrosQt(pedido.filtro));
  if (modo == ModoArquivo::Salvar) {
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    // A name typed without extension gets the first filter's, as the files
    // are recognised by it when they are opened again.
    dialogo.setDefaultSuffix(SufixoPadrao(pedido.filtro));
  } else {
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
  }
  if (ExecutaModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}

EscolhaArquivo SetEscolhaArquivo(EscolhaArquivo escolha) {
  return std::exchange(Escolha(), std::move(escolha));
}
