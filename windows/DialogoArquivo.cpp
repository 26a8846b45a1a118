#include "windows/DialogoArquivo.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <utility>

#include "components/TvqRegistryStorage.h"
#include "frame/TdmGlobal.h"
#include "windows/exchange/ArquivoReceitas.h"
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
  // Given to the constructor, a folder that does not exist would be
  // proposed as the file's name.
  QFileDialog dialogo(dono, pedido.titulo);
  dialogo.setDirectory(PastaExistente(pedido.pasta));
  dialogo.setNameFilters(FiltrosQt(pedido.filtro));
  if (modo == ModoArquivo::Salvar) {
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, !pedido.confirmaSubstituicao);
    // A name typed without extension gets the first filter's, as the files
    // are recognised by it when they are opened again.
    dialogo.setDefaultSuffix(SufixoPadrao(pedido.filtro));
  } else {
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
  }
  if (!pedido.nome.isEmpty()) dialogo.selectFile(pedido.nome);
  if (ExecutaModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}

QString PastaExistente(const QString& pasta) {
  if (pasta.isEmpty()) return QDir::homePath();
  QFileInfo info(pasta);
  for (; !info.isDir(); info.setFile(info.absolutePath())) {
    if (info.isRoot()) return QDir::homePath();
  }
  return info.absoluteFilePath();
}

QString PastaGuardada(const char* chave) {
  const QString documentos = TdmGlobal::GetPastaEspecial(TdmGlobal::CSIDL_PERSONAL);
  if (dmGlobal == nullptr || dmGlobal->CfgStorage == nullptr) return documentos;
  return dmGlobal->CfgStorage->ReadString(QString::fromLatin1(chave), documentos);
}

void GuardaPasta(const char* chave, const QString& arquivo) {
  if (dmGlobal == nullptr || dmGlobal->CfgStorage == nullptr) return;
  try {
    dmGlobal->CfgStorage->WriteString(QString::fromLatin1(chave), PastaDoArquivo(arquivo));
  } catch (const TvqRegistryError&) {
    // Only the next dialog's starting folder is lost.
  }
}

EscolhaArquivo SetEscolhaArquivo(EscolhaArquivo escolha) {
  return std::exchange(Escolha(), std::move(escolha));
}
