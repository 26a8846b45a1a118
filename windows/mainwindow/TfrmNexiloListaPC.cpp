// The main window's PC recipe list and toolbar actions.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "frame/Geral.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/mainwindow/CargaCalada.h"
#include "windows/mainwindow/CoresStatus.h"
#include "windows/DialogoArquivo.h"
#include "windows/mainwindow/Figuras.h"
#include "windows/MainWindowAndEditor.h"
#include "windows/mainwindow/TSobreNexilo.h"
#include "windows/mainwindow/TfrmNexilo.h"
#include "windows/UdmNexilo.h"
#include "windows/exchange/ArquivoReceitas.h"

namespace {

constexpr int kModeloAntigo = 53;  // listed under the code that names it
constexpr int kModeloAtual = 36;
// Why the row's recipe cannot be read; nothing on a recipe that can.
constexpr int kPapelDanificada = Qt::UserRole + 1;
// Set on a damaged recipe of which nothing can be loaded (its header cannot be
// read, or no layout reads its model): no editor is opened on it.
constexpr int kPapelSemEditor = Qt::UserRole + 2;
// The damaged recipes that the start's message names in its text; it counts
// the rest and holds them all in its details, to fit a small screen.
constexpr int kNomeadasNaMensagem = 5;

// Why a listed recipe cannot be read, empty when it can.
struct Leitura {
  QString motivo;
  bool semEditor = false;
};

Leitura LeReceita(Modelos& modelos, OpcoesModelo& opcoes, ImagemReceita& imagem, const Receita& receita,
                  const QString& cabecalhoIlegivel) {
  if (!cabecalhoIlegivel.isEmpty())
    return {TextoArquivo("CABECALHO_ILEGIVEL").arg(receita.nome, cabecalhoIlegivel), true};
  switch (CarregaCalada(modelos, opcoes, imagem, receita)) {
    case Carga::Lida:
      break;
    case Carga::Recusada:
      return {modelos.GetErro(), false};
    case Carga::SemModelo:
      return {MotivoSemModelo(receita), true};
  }
  return {};
}

// A damaged recipe stays listed, marked, with the reason as its tip: the
// technician sees which it is, gets the whole reason when opening or sending
// it and can delete it. A recipe whose load refuses it opens with Save off.
void MarcaDanificada(QTreeWidgetItem& linha, const Leitura& leitura) {
  linha.setIcon(TfrmNexilo::kNome, QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
  linha.setData(TfrmNexilo::kNome, kPapelDanificada, leitura.motivo);
  linha.setData(TfrmNexilo::kNome, kPapelSemEditor, leitura.semEditor);
  // The catalogue's name of an unknown code would be another model's.
  if (leitura.semEditor) linha.setText(TfrmNexilo::kModelo, QString());
  for (int coluna = TfrmNexilo::kId; coluna <= TfrmNexilo::kIconeEditar; ++coluna)
    linha.setToolTip(coluna, leitura.motivo);
}

}  // namespace

bool TfrmNexilo::Danificada(const QTreeWidgetItem& linha) {
  return !MotivoDanificada(linha).isEmpty();
}

QString TfrmNexilo::MotivoDanificada(const QTreeWidgetItem& linha) {
  return linha.data(kNome, kPapelDanificada).toString();
}

// Every stored recipe is loaded to show the version that its options give.
// The damaged ones are said once a start, all in one message.
void TfrmNexilo::CarregaReceitas() {
  // The recipe selected before is selected again, and offered again.
  const QTreeWidgetItem* anterior = Selecionada(gridReceitas);
  const QString idAnterior = anterior ? anterior->text(kId) : QString();
  gridReceitas->clear();
  Modelos& modelos = *UdmNexilo->modelos;
  if (!modelos.AbreListaReceitas()) return;
  QTreeWidgetItem* cabecalhoLista = gridReceitas->headerItem();
  cabecalhoLista->setText(kNome, Texto("NOME"));
  cabecalhoLista->setText(kModelo, Texto("MODELO"));
  cabecalhoLista->setText(kVersao, Texto("VERSAO"));

  const QIcon apagar(DesenhaFigura(Figura::Apagar));
  const QIcon editar(DesenhaFigura(Figura::Editar));
  const auto imagem = std::make_unique<ImagemReceita>();
  QList<QTreeWidgetItem*> linhas;
  QStringList danificadas;
  Receita receita;
  QString cabecalhoIlegivel;
  while (modelos.ProximaReceita(receita, &cabecalhoIlegivel)) {
    if (receita.modelo == kModeloAntigo) receita.modelo = kModeloAtual;
    auto* linha = new QTreeWidgetItem;
    linha->setText(kId, QString::number(receita.id));
    linha->setText(kModeloCodigo, QString::number(receita.modelo));
    linha->setText(kVersaoCodigo, QString::number(receita.versao));  // never empty on a recipe row
    linha->setText(kNome, receita.nome);
    linha->setText(kModelo, modelos.GetNome(receita.modelo));
    OpcoesModelo opcoes;
    const Leitura leitura = LeReceita(modelos, opcoes, *imagem, receita, cabecalhoIlegivel);
    if (!leitura.motivo.isEmpty()) {
      MarcaDanificada(*linha, leitura);
      danificadas << leitura.motivo;
    }
    const int versao = Modelos::GetVersao(opcoes, receita);
    linha->setText(kVersao, versao < 1 ? QString() : QString::number(versao));
    linha->setText(kIconeApagar, QString());
    linha->setIcon(kIconeApagar, apagar);
    linha->setText(kIconeEditar, QString());
    linha->setIcon(kIconeEditar, editar);
    linhas << linha;
  }
  gridReceitas->addTopLevelItems(linhas);
  for (QTreeWidgetItem* linha : linhas) {
    if (idAnterior.isEmpty() || linha->text(kId) != idAnterior) continue;
    gridReceitas->setCurrentItem(linha);
    break;
  }
  if (danificadas.isEmpty() || danificadasAvisadas) return;
  danificadasAvisadas = true;
  AvisaDanificadas(danificadas);
}

void TfrmNexilo::AvisaDanificadas(const QStringList& motivos) {
  QStringList linhas{Texto("RECEITAS_DANIFICADAS")};
  linhas << motivos.mid(0, kNomeadasNaMensagem);
  platform::Message aviso{platform::MessageKind::Warning, kTituloCatalogo, QString(), platform::Ok,
                          QString()};
  if (motivos.size() > kNomeadasNaMensagem) {
    const int resto = static_cast<int>(motivos.size()) - kNomeadasNaMensagem;
    linhas << FormataTexto(Texto("RECEITAS_DANIFICADAS_MAIS"), resto);
    aviso.details = motivos.join(QLatin1Char('\n'));
  }
  aviso.text = linhas.join(QLatin1Char('\n'));
  platform::showMessage(aviso);  // straight to the box: the skin's message call carries no details
}

Receita TfrmNexilo::ReceitaDaLinha(const QTreeWidgetItem& linha) const {
  Receita receita;
  receita.id = linha.text(kId).toInt();
  receita.modelo = linha.text(kModeloCodigo).toInt();
  const QString versao = linha.text(kVersao);
  receita.versao = versao.isEmpty() ? -1 : versao.toInt();
  receita.nome = linha.text(kNome);
  return receita;
}

// The icons are hit between the column's left edge and 16 pixels on, both
// edges excluded.
void TfrmNexilo::gridReceitasClick(const QPoint& posicao) {
  QTreeWidgetItem* linha = Selecionada(gridReceitas);
  if (!linha || linha->text(kVersaoCodigo).isEmpty()) return OfereceEnvio();
  QHeaderView* cabecalhoLista = gridReceitas->header();
  int s6 = 0;
  for (int c = kId; c <= kVersao; ++c) s6 += cabecalhoLista->sectionSize(c);
  const int s7 = s6 + cabecalhoLista->sectionSize(kIconeApagar);
  const int x = posicao.x() + cabecalhoLista->offset();
  if (s6 < x && x < s6 + kLarguraIcone) return ApagaReceitaPC(*linha);
  if (s7 < x && x < s7 + kLarguraIcone) return gridReceitasDblClick();
  OfereceEnvio();
}

// While not connected a selection offers nothing and changes no status text.
void TfrmNexilo::OfereceEnvio() {
  const QTreeWidgetItem* linha = Selecionada(gridReceitas);
  if (!conectado && linha && !linha->text(kVersaoCodigo).isEmpty()) return;
  if (Oferece(linha, kVersaoCodigo, kNome, btnExportar, lblInfoExportar, "T_NEXILO")) lblInfo->hide();
}

void TfrmNexilo::ApagaReceitaPC(const QTreeWidgetItem& linha) {
  const QString pergunta = FormataTexto(Texto("MSG_APAGAR_RECEITA"), linha.text(kNome).toUtf8().constData());
  if (Mensagem(pergunta, kTituloCatalogo, platform::MessageKind::Confirmation,
               platform::Ok | platform::Cancel) != platform::Ok)
    return;
  if (!UdmNexilo->modelos->dados->ApagaReceita(linha.text(kId).toInt())) return;
  lblInfoExportar->hide();
  btnExportar->setEnabled(false);
  CarregaReceitas();
}

void TfrmNexilo::gridReceitasDblClick() {
  QTreeWidgetItem* linha = Selecionada(gridReceitas);
  if (!linha || linha->text(kVersaoCodigo).isEmpty()) return;
  if (linha->data(kNome, kPapelSemEditor).toBool()) {
    Mensagem(MotivoDanificada(*linha), kTituloCatalogo, platform::MessageKind::Error, platform::Ok);
    return;
  }
  if (AbreEditor(ReceitaDaLinha(*linha))) CarregaReceitas();
}

void TfrmNexilo::gridReceitasExit() {
  btnExportar->setEnabled(false);
  lblInfoExportar->hide();
  lblInfoExportar->clear();
}

void TfrmNexilo::btnNovoClick() {
  if (!SelectModelo) new TSelectModelo(this);
  if (SelectModelo->exec() != QDialog::Accepted) return;
  if (AbreEditorNovo(SelectModelo->nomeModeloEscolhido)) CarregaReceitas();
}

void TfrmNexilo::btnSobreClick() {
  if (!SobreNexilo) new TSobreNexilo(this);
  SobreNexilo->exec();
}

void TfrmNexilo::btnImportarArquivoClick() {
  openDialog->setDirectory(PastaExistente(PastaGuardada(kChaveImportacao)));
  if (openDialog->exec() != QDialog::Accepted || openDialog->selectedFiles().isEmpty()) return;
  ImportaArquivoEscolhido(openDialog->selectedFiles().first());
}

void TfrmNexilo::ImportaArquivoEscolhido(const QString& arquivo) {
  if (QFileInfo(arquivo).suffix().compare("rec", Qt::CaseInsensitive) != 0) {
    Mensagem(Texto("ERRO_ARQUIVO"), windowTitle(), platform::MessageKind::Warning, platform::Ok);
    return;
  }
  ImportaArquivo(arquivo);
  CarregaReceitas();
}

// The PC list is not read again: an export changes only the file.
void TfrmNexilo::btnExportarArquivoClick() {
  ExportaArquivos();
}
