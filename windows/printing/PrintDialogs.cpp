/*
 * Provides the dialogs of a print run and the switch that puts others in their place. Callers go
 * through printDialogs(), which answers the replacement if one is set and the Qt object otherwise.
 * The setup dialog gives the destination, and the print, file or preview dialog follows from it.
 * The status window is built by the first Status call, reused by the next ones and destroyed by
 * FimStatus, so the two must be paired.
 */
#include "windows/printing/PrintDialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/Language.h"
#include "frame/LarguraTitulo.h"
#include "windows/DialogoArquivo.h"
#include "windows/IdiomaGlobal.h"
#include "windows/keys/FocoAoAbrir.h"

using namespace textos_impressao;

namespace {

// clang-format off
const LinhaTraducao kTextosDialogos[] = {
    {"ENVIAR_PARA", "Enviar relatório para", "Send report to", "Enviar informe a", "Envoyer le rapport vers"},
    {"VISUALIZAR", "Visualizar", "Preview", "Vista previa", "Aperçu"},
    {"IMPRESSORA", "Impressora", "Printer", "Impresora", "Imprimante"},
    {"ARQUIVO", "Arquivo", "File", "Archivo", "Fichier"},
    {"FORMATO", "Formato", "Format", "Formato", "Format"},
    {"OK", "OK", "OK", "Aceptar", "OK"},
    {"CANCELAR", "Cancelar", "Cancel", "Cancelar", "Annuler"},
    {"SALVAR_PDF", "Salvar relatório em PDF", "Save report as PDF", "Guardar informe en PDF",
     "Enregistrer le rapport en PDF"},
};
// clang-format on

QString Texto(const char* chave) {
  // The language is asked for at each lookup and nothing is kept here, so a later dialog can
  // follow a changed language.
  return Language(kTextosDialogos, IdiomaGlobal()).Lookup(chave);
}

}  // namespace

QString TextoStatus(const char* modelo, int pagina) {
  // Page 3 turns "Gerando página %p" into "Gerando página 3".
  return QString::fromUtf8(modelo).replace(QLatin1String("%p"), QString::number(pagina));
}

std::optional<DestinoImpressao> QtPrintDialogs::EscolheDestino(QWidget* parent) {
  QDialog dialogo(parent);
  dialogo.setWindowTitle(QString::fromUtf8(kTituloOpcoes));
  CabeOTitulo(dialogo);
  auto* grupo = new QGroupBox(Texto("ENVIAR_PARA"), &dialogo);
  auto* botoes = new QButtonGroup(&dialogo);
  auto* colunaDestinos = new QVBoxLayout(grupo);
  const std::pair<const char*, DestinoImpressao> destinos[] = {
      {"VISUALIZAR", DestinoImpressao::Visualizar},
      {"IMPRESSORA", DestinoImpressao::Impressora},
      {"ARQUIVO", DestinoImpressao::Arquivo},
  };
  for (const auto& [texto, destino] : destinos) {
    auto* radio = new QRadioButton(Texto(texto), grupo);
    // The key serves as object name, so the button can be found by the same name in each language.
    radio->setObjectName(QString::fromLatin1(texto));
    // The enum's value is the button's id, which lets the checked id be cast back to a destination
    // at the end.
    botoes->addButton(radio, static_cast<int>(destino));
    colunaDestinos->addWidget(radio);
  }
  QAbstractButton* visualizar = botoes->button(static_cast<int>(DestinoImpressao::Visualizar));
  // One button is checked from the start and the group is exclusive, so checkedId() does not
  // answer -1 for "none" on return.
  visualizar->setChecked(true);
  FocoAoAbrir(*visualizar);

  auto* formato = new QComboBox(&dialogo);
  formato->addItem(QString::fromUtf8(kNomePdf));
  auto* formulario = new QFormLayout;
  formulario->addRow(Texto("FORMATO"), formato);
  // The captured pointers belong to widgets owned by the dialog, which is also the connection's
  // context, so the function is not called after they are gone.
  const auto atualiza = [botoes, formato] {
    formato->setEnabled(botoes->checkedId() == static_cast<int>(DestinoImpressao::Arquivo));
  };
  QObject::connect(botoes, &QButtonGroup::idClicked, &dialogo, atualiza);
  // idClicked comes only from a click, not from setChecked, so the first state is set by hand: the
  // format starts disabled because the preview is chosen.
  atualiza();

  auto* ok = new QPushButton(Texto("OK"), &dialogo);
  auto* cancelar = new QPushButton(Texto("CANCELAR"), &dialogo);
  ok->setObjectName(QStringLiteral("btnOK"));
  cancelar->setObjectName(QStringLiteral("btnCancelar"));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialogo, &QDialog::accept);
  QObject::connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
  auto* linhaBotoes = new QHBoxLayout;
  linhaBotoes->addStretch();
  linhaBotoes->addWidget(ok);
  linhaBotoes->addWidget(cancelar);

  auto* coluna = new QVBoxLayout(&dialogo);
  coluna->addWidget(grupo);
  coluna->addLayout(formulario);
  coluna->addLayout(linhaBotoes);
  // Closing the window or pressing Escape counts as cancelling too.
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  return static_cast<DestinoImpressao>(botoes->checkedId());
}

bool QtPrintDialogs::ConfiguraImpressora(QPrinter& impressora, QWidget* parent) {
  QPrintDialog dialogo(&impressora, parent);
  // setOptions replaces the whole set, so options not named here, such as a page range, are
  // switched off.
  dialogo.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                     QAbstractPrintDialog::PrintShowPageSize);
  return dialogo.exec() == QDialog::Accepted;
}

QString QtPrintDialogs::ArquivoPdf(QWidget* parent, const QString& proposto) {
  PedidoArquivo pedido;
  pedido.titulo = Texto("SALVAR_PDF");
  // The full path is split for the request: "/docs/a.pdf" gives folder "/docs" and name "a.pdf".
  pedido.pasta = QFileInfo(proposto).path();
  pedido.filtro = QString::fromUtf8(kNomePdf) + QLatin1Char('|') + QString::fromUtf8(kExtensaoPdf);
  pedido.nome = QFileInfo(proposto).fileName();
  pedido.confirmaSubstituicao = true;
  return EscolheArquivo(parent, ModoArquivo::Salvar, pedido);
}

void QtPrintDialogs::Visualiza(QPrintPreviewDialog& visualizacao) {
  visualizacao.exec();
}

void QtPrintDialogs::Status(const QString& texto) {
  if (!status_) {
    // It has no parent to delete it, so it lives until FimStatus. It is shown without a modal
    // loop, and drawing goes on behind it.
    status_ = new QDialog;
    status_->setWindowTitle(QString::fromUtf8(kTituloStatus));
    textoStatus_ = new QLabel(status_);
    textoStatus_->setMinimumWidth(260);
    (new QVBoxLayout(status_))->addWidget(textoStatus_);
    status_->show();
  }
  textoStatus_->setText(texto);
  // Paints the window now; the user's input waits until the run is over.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPrintDialogs::FimStatus() {
  // Deleting null does nothing, so a run that ended before its first page may call this. The label
  // goes with its parent window, and both pointers are cleared so that the next run builds a new
  // one.
  delete status_;
  status_ = nullptr;
  textoStatus_ = nullptr;
}

namespace {
// Not owned: whoever sets it must keep the object alive until it is replaced or reset.
PrintDialogs* substitutos = nullptr;
}

PrintDialogs& printDialogs() {
  static QtPrintDialogs qt;
  return substitutos ? *substitutos : qt;
}

void setPrintDialogs(PrintDialogs* dialogs) {
  substitutos = dialogs;
}
