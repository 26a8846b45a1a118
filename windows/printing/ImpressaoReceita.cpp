/*
 * Carries one print run from the grid to the preview, a printer or a PDF file. actionPrintExecute
 * fills the table and parameters, then Executa asks for the destination and hands over to the
 * method for it. The three ways share those members through Execucao and end in DesenhaRelatorio.
 * Printing and writing a file also report each page to a status display, which is closed before a
 * failure is shown.
 */
#include "windows/printing/ImpressaoReceita.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSaveFile>

#include <exception>

#include "frame/TdmGlobal.h"
#include "windows/DialogoArquivo.h"
#include "windows/printing/PrintDialogs.h"
#include "windows/printing/ReportPainter.h"

using namespace textos_impressao;

namespace {

// Ends the status of a run however the run ends.
struct FimDoStatus {
  ~FimDoStatus() { printDialogs().FimStatus(); }
};

// The recipe's name as a file name: "<name>.pdf", a folder separator in the
// name taken as "_"; empty for a recipe without name.
QString NomePdf(QString receita) {
  if (receita.isEmpty()) return {};
  // Dropping the star of "*.pdf" leaves the extension, so "A/B" becomes "A_B.pdf".
  return receita.replace(QLatin1Char('/'), QLatin1Char('_')) + QString::fromUtf8(kExtensaoPdf).mid(1);
}

std::function<void(int)> StatusPorPagina(const char* modelo) {
  // The function keeps the pointer and not the text, so `modelo` must outlive it; both callers
  // pass constants.
  return [modelo](int pagina) { printDialogs().Status(TextoStatus(modelo, pagina)); };
}

}  // namespace

void ImpressaoReceita::actionPrintExecute(const QAbstractItemModel& grade, const Language& idioma,
                                          const DadosImpressao& dados, QWidget* janela) {
  try {
    // The data is replaced before the user chooses a destination, so a cancelled run also leaves
    // its own table and parameters behind.
    PreencheTabela(cdsDados_, grade);
    parametros_ = MontaParametros(idioma, dados);
    Executa(dados.agora, janela);
  } catch (const std::exception& e) {
    TdmGlobal::ExibeExcecao(QString::fromLocal8Bit(e.what()));
  }
}

void ImpressaoReceita::Executa(const QDateTime& momento, QWidget* janela) const {
  const auto destino = printDialogs().EscolheDestino(janela);
  if (!destino) return;
  switch (*destino) {
    case DestinoImpressao::Visualizar:
      Visualiza(momento, janela);
      break;
    case DestinoImpressao::Impressora:
      Imprime(momento, janela);
      break;
    case DestinoImpressao::Arquivo:
      Arquivo(momento, janela);
      break;
  }
}

void ImpressaoReceita::PreparaImpressora(QPrinter& impressora) {
  impressora.setDocName(QString::fromUtf8(kTituloTrabalho));
  impressora.setPageSize(QPageSize(QPageSize::Letter));
  impressora.setPageOrientation(QPageLayout::Portrait);
  impressora.setFullPage(true);
}

ExecucaoRelatorio ImpressaoReceita::Execucao(const QDateTime& momento,
                                             const std::function<void(int)>& aoIniciarPagina) const {
  ExecucaoRelatorio execucao;
  // The run points at this object's table and parameters instead of copying them, so neither may
  // change or go away while it is being drawn.
  execucao.registros = &cdsDados_.Registros();
  execucao.parametros = &parametros_;
  execucao.momento = momento;
  execucao.aoIniciarPagina = aoIniciarPagina;
  return execucao;
}

// Serves the preview as well as the printer, and reads copies and collation from the printer at
// the moment of drawing. With 3 copies asked, `copias` is 3 on a printer that cannot repeat pages
// and 1 on one that can.
bool ImpressaoReceita::Desenha(QPrinter& impressora, const QDateTime& momento,
                               const std::function<void(int)>& aoIniciarPagina) const {
  ExecucaoRelatorio execucao = Execucao(momento, aoIniciarPagina);
  // A printer that cannot make copies itself gets each copy drawn.
  execucao.copias = impressora.supportsMultipleCopies() ? 1 : impressora.copyCount();
  execucao.agrupadas = impressora.collateCopies();
  return DesenhaRelatorio(impressora, execucao);
}

void ImpressaoReceita::Imprime(const QDateTime& momento, QWidget* janela) const {
  QPrinter impressora(QPrinter::HighResolution);
  // The set-up comes before the dialog, so what the user changes there stays in force.
  PreparaImpressora(impressora);
  if (!printDialogs().ConfiguraImpressora(impressora, janela)) return;
  // Declared outside the block because the block's end closes the status, and only then may the
  // error appear.
  bool impresso = false;
  {
    FimDoStatus fim;
    impresso = Desenha(impressora, momento, StatusPorPagina(kStatusImpressora));
  }
  if (!impresso) TdmGlobal::ExibeExcecao(QString::fromUtf8(kErroImpressora));
}

void ImpressaoReceita::Visualiza(const QDateTime& momento, QWidget* janela) const {
  QPrinter impressora(QPrinter::HighResolution);
  PreparaImpressora(impressora);
  QPrintPreviewDialog visualizacao(&impressora, janela);
  visualizacao.setWindowTitle(QString::fromUtf8(kTituloVisualizar));
  // The dialog builds its preview widget itself, so it has to be looked up; if none is found, the
  // dialog's own zoom stays.
  if (auto* pagina = visualizacao.findChild<QPrintPreviewWidget*>()) {
    pagina->setZoomMode(QPrintPreviewWidget::CustomZoom);
    pagina->setZoomFactor(1.0);
  }
  // The signal can come more than once while the preview is open, and each time the report is
  // drawn afresh. `momento` is captured by value, so each drawing carries the same time. The empty
  // function means no page status.
  QObject::connect(&visualizacao, &QPrintPreviewDialog::paintRequested, &visualizacao,
                   [this, momento](QPrinter* destino) { Desenha(*destino, momento, {}); });
  printDialogs().Visualiza(visualizacao);
}

void ImpressaoReceita::Arquivo(const QDateTime& momento, QWidget* janela) const {
  const QString proposto =
      QDir(PastaGuardada(kChavePdf)).filePath(NomePdf(parametros_.Valor(parametro::kReceitaNome)));
  QString arquivo = printDialogs().ArquivoPdf(janela, proposto);
  if (arquivo.isEmpty()) return;
  // Only a name without a suffix is completed: "receita" becomes "receita.pdf", while
  // "receita.txt" stays as chosen.
  if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QString::fromUtf8(kExtensaoPdf).mid(1);
  GuardaPasta(kChavePdf, arquivo);
  QString erro;
  {
    FimDoStatus fim;
    erro = GravaPdf(arquivo, momento, StatusPorPagina(kStatusArquivo));
  }
  if (!erro.isEmpty()) TdmGlobal::ExibeExcecao(erro);
}

QString ImpressaoReceita::GravaPdf(const QString& arquivo, const QDateTime& momento,
                                   const std::function<void(int)>& aoIniciarPagina) const {
  // QSaveFile writes to a temporary file, and the target is touched only by commit(), so each
  // early return leaves an earlier file as it was.
  QSaveFile saida(arquivo);
  const auto falha = [&arquivo](const QString& motivo) {
    // Both texts go into one arg() call, so a "%2" inside the file name is not taken for a place
    // to fill.
    return QString::fromUtf8(kErroArquivo).arg(arquivo, motivo);
  };
  if (!saida.open(QIODevice::WriteOnly)) return falha(saida.errorString());
  // The inner block destroys the writer before the commit, so it no longer uses the device when
  // the file is finished.
  bool desenhado = false;
  {
    QPdfWriter pdf(&saida);
    pdf.setTitle(QString::fromUtf8(kTituloTrabalho));
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageOrientation(QPageLayout::Portrait);
    // Without margins, positions count from the paper's corner, as full-page mode gives on a
    // printer.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    desenhado = DesenhaRelatorio(pdf, Execucao(momento, aoIniciarPagina));
  }
  if (!desenhado) {
    saida.cancelWriting();
    return falha(saida.errorString());
  }
  if (!saida.commit()) return falha(saida.errorString());
  return {};
}
