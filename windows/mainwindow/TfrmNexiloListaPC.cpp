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
#include "windows/mainwindow/CoresStatus.h"
#include "windows/DialogoArquivo.h"
#include "windows/mainwindow/Figuras.h"
#include "windows/mainwindow/LeiturasDaLista.h"
#include "windows/mainwindow/LinhasPC.h"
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

// A damaged recipe stays listed, marked, with the reason as its tip: the
// technician sees which it is, gets the whole reason when opening or sending
// it and can delete it. A recipe whose load refuses it opens with Save off.
void MarcaDanificada(QTreeWidgetItem& linha, const LeituraDaLista& leitura) {
  linha.setIcon(TfrmNexilo::kNome, QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
  linha.setData(TfrmNexilo::kNome, kPapelDanificada, leitura.motivo);
  linha.setData(TfrmNexilo::kNome, kPapelSemEditor, leitura.semEditor);
  // The catalogue's name of an unknown code would be another model's.
  if (leitura.semEditor) linha.setText(TfrmNexilo::kModelo, QString());
  for (int coluna = TfrmNexilo::kId; coluna <= TfrmNexilo::kIconeEditar; ++coluna)
    linha.setToolTip(coluna, leitura.motivo);
}

// A header as the list shows it.
Receita ComoListada(Receita receita) {
  if (receita.modelo == kModeloAntigo) receita.modelo = kModeloAtual;
  return receita;
}

QTreeWidgetItem* MontaLinha(const LinhaPC& dados, const Modelos& modelos, const QIcon& apagar,
                            const QIcon& editar) {
  auto* linha = new QTreeWidgetItem;
  const Receita& receita = dados.receita;
  linha->setText(TfrmNexilo::kId, QString::number(receita.id));
  linha->setText(TfrmNexilo::kModeloCodigo, QString::number(receita.modelo));
  linha->setText(TfrmNexilo::kVersaoCodigo, QString::number(receita.versao));  // never empty on a recipe row
  linha->setText(TfrmNexilo::kNome, receita.nome);
  linha->setText(TfrmNexilo::kModelo, modelos.GetNome(receita.modelo));
  if (!dados.leitura.motivo.isEmpty()) MarcaDanificada(*linha, dados.leitura);
  const int versao = dados.leitura.versao;
  linha->setText(TfrmNexilo::kVersao, versao < 1 ? QString() : QString::number(versao));
  linha->setText(TfrmNexilo::kIconeApagar, QString());
  linha->setIcon(TfrmNexilo::kIconeApagar, apagar);
  linha->setText(TfrmNexilo::kIconeEditar, QString());
  linha->setIcon(TfrmNexilo::kIconeEditar, editar);
  return linha;
}

}  // namespace

bool TfrmNexilo::Danificada(const QTreeWidgetItem& linha) {
  return !MotivoDanificada(linha).isEmpty();
}

QString TfrmNexilo::MotivoDanificada(const QTreeWidgetItem& linha) {
  return linha.data(kNome, kPapelDanificada).toString();
}

// Every stored recipe is loaded to show the version that its options give,
// once: a fill loads again only the recipes whose rows may have changed, and
// lists the headers again only when it may list others than before. The
// damaged ones are said once a start, all in one message.
void TfrmNexilo::CarregaReceitas() {
  // The recipe selected before is selected again, and offered again; the
  // selection goes first, with its offer. The list keeps its scroll.
  const QTreeWidgetItem* anterior = Selecionada(gridReceitas);
  const bool selecionada = anterior != nullptr;
  const std::int32_t idAnterior = selecionada ? anterior->text(kId).toInt() : 0;
  const std::optional<LinhasPC::Lugar> corrente = linhasPc->LugarDe(gridReceitas->currentItem());
  gridReceitas->clearSelection();
  gridReceitas->setCurrentItem(nullptr);
  Modelos& modelos = *UdmNexilo->modelos;
  const QIcon apagar(DesenhaFigura(Figura::Apagar));
  const QIcon editar(DesenhaFigura(Figura::Editar));
  const auto monta = [&](const LinhaPC& linha) { return MontaLinha(linha, modelos, apagar, editar); };
  const std::optional<ClManipulaDadosRec::Escritas> escritas = leituras->Comeca(modelos);
  const bool soAsEscritas = escritas && !escritas->cabecalhos && linhasPc->Intacta();
  if (!(soAsEscritas && TrocaLinhas(escritas->receitas, monta)) && !ListaTodas(monta)) return;
  if (QTreeWidgetItem* linha = selecionada ? linhasPc->Item(idAnterior) : nullptr) {
    gridReceitas->setCurrentItem(linha);
  } else {
    // Otherwise nothing is selected, but the keys go on from the current
    // row's recipe or, once it is deleted, from the row that took its place
    // (from the first row at a start), never from the list's top.
    QTreeWidgetItem* lugar = linhasPc->NoLugar(corrente);
    gridReceitas->setCurrentCell(lugar ? gridReceitas->indexFromItem(lugar, kNome) : QModelIndex());
  }
  if (danificadasAvisadas) return;
  QStringList danificadas;
  for (const LinhaPC& linha : linhasPc->Linhas()) {
    if (!linha.leitura.motivo.isEmpty()) danificadas << linha.leitura.motivo;
  }
  if (danificadas.isEmpty()) return;
  danificadasAvisadas = true;
  AvisaDanificadas(danificadas);
}

// Every header listed; false, with the list empty, when the headers cannot
// be read.
bool TfrmNexilo::ListaTodas(const MontaLinhaPC& monta) {
  Modelos& modelos = *UdmNexilo->modelos;
  if (!modelos.AbreListaReceitas()) {
    linhasPc->Mostra({}, monta);
    return false;
  }
  QTreeWidgetItem* cabecalhoLista = gridReceitas->headerItem();
  cabecalhoLista->setText(kNome, Texto("NOME"));
  cabecalhoLista->setText(kModelo, Texto("MODELO"));
  cabecalhoLista->setText(kVersao, Texto("VERSAO"));
  std::vector<LinhaPC> linhas;
  Receita receita;
  QString cabecalhoIlegivel;
  while (modelos.ProximaReceita(receita, &cabecalhoIlegivel)) {
    const Receita listada = ComoListada(receita);
    linhas.push_back({listada, leituras->Le(listada, cabecalhoIlegivel)});
  }
  linhasPc->Mostra(std::move(linhas), monta);
  return true;
}

// The rows of the recipes written since the last fill, and no other: no
// header came in, so every other row stays where it was. False when a
// header cannot be read whole, or the list holds a recipe twice: the
// headers are listed then.
bool TfrmNexilo::TrocaLinhas(const std::vector<std::int32_t>& ids, const MontaLinhaPC& monta) {
  ClManipulaDadosRec& dados = *UdmNexilo->modelos->dados;
  for (const std::int32_t id : ids) {
    Receita receita;
    if (!dados.GetReceitaPorId(id, receita)) {
      if (!dados.NaoEncontrada() || !linhasPc->Tira(id)) return false;
      continue;
    }
    const Receita listada = ComoListada(receita);
    if (!linhasPc->Troca({listada, leituras->Le(listada, {})}, monta)) return false;
  }
  return true;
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
