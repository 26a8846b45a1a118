/*
 * Builds a modal about box whose texts come from a translation table in the language currently
 * set. The constructor makes the labels and the button under fixed object names, lays them out and
 * then translates them, so the controls must exist before Traduz runs. The two web links show
 * their own address, and that shown text is what a click opens. An event filter takes the clicks
 * on the links; a left click that reaches the box itself opens the contract document.
 */
#include "windows/mainwindow/TSobreNexilo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "frame/Geral.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "windows/IdiomaGlobal.h"

TSobreNexilo* SobreNexilo = nullptr;

namespace {

// clang-format off
const LinhaTraducao kTextos[] = {
    {"FRM_CAPTION", "Sobre", "About", "En", "Information"},
    {"btnOK", "OK", "OK", "Aceptar", "OK"},
    {"linkContrato", "Contrato", "Contract", "Contrato", "Contrat"},
    {"LINK_CONTRATO", "contrato de licença.rtf", "license contract.rtf", "contrato de licencia.rtf",
     "contrat de licence.rtf"},
    {"ARQ_LICENCA_NAO_ENC", "Arquivo de licença não encontrado", "License file not found",
     "Archivo de licencia no encontrado", "Fichier de licence pas trouvé"},
    // The French prefix has its space before the version too.
    {"VERSAOCOMPILADA", "Versão compilada: ", "Compiled version: ", "Versión compilada: ", "Version compilée : "},
    {"lblSite", "https://www.brivant.com.br", "https://www.brivant.com/en", "https://www.brivant.com/es",
     "https://www.brivant.com/en"},
    {"linkTelvix", "https://www.telvix.com.br", "https://www.telvix.com/en", "https://www.telvix.com/es",
     "https://www.telvix.com/en"},
    {"lblDireitos", "© Brivant. Todos os direitos reservados.", "© Brivant. All rights reserved.",
     "© Brivant. Todos los derechos reservados.", "© Brivant. Tous droits réservés."},
};
// clang-format on

constexpr const char* kTitulo = "Telvix";

// The skin's style sheet sets every control's font: a label's own size and
// style go into its own style sheet, which comes before the skin's.
QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int tamanhoFonte,
               const QString& estilo = {}) {
  auto* rotulo = new QLabel(texto, pai);
  rotulo->setObjectName(nome);
  // Rotulo with size 12 and no style gives "font-size: 12px; "; Link adds its underline after the
  // size in the same sheet.
  rotulo->setStyleSheet(QString("font-size: %1px; %2").arg(tamanhoFonte).arg(estilo));
  return rotulo;
}

QLabel* Link(QWidget* pai, const char* nome, const QString& texto) {
  QLabel* link = Rotulo(pai, nome, texto, 16, "text-decoration: underline;");
  link->setForegroundRole(QPalette::Highlight);
  link->setCursor(Qt::PointingHandCursor);
  return link;
}

// Asks the desktop to open the address; an address it cannot open says nothing.
void Abre(const QUrl& endereco) {
  QDesktopServices::openUrl(endereco);
}

}  // namespace

// Asking for the title bar alone leaves out the close button, so the box is left through OK or
// Esc.
TSobreNexilo::TSobreNexilo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      pastaPrograma(QCoreApplication::applicationDirPath()),
      idioma(kTextos, IdiomaGlobal()) {
  setObjectName("SobreNexilo");
  setModal(true);
  resize(kLarguraMinima, kAlturaMinima);

  lblTitulo = Rotulo(this, "lblTitulo", "Nexilo Editor", 56, "font-weight: bold; font-style: italic;");
  lblTitulo->setAlignment(Qt::AlignCenter);
  lblTitulo->setFixedHeight(79);
  lblMade = Rotulo(this, "lblMade", "Fabricado no Brasil por Brivant", 15);
  VersaoCompilada = Rotulo(this, "VersaoCompilada", QString(), 15);
  lblSite = Link(this, "lblSite", QString());
  linkTelvix = Link(this, "linkTelvix", QString());
  linkContrato = Link(this, "linkContrato", "Contrato");
  lblDireitos = Rotulo(this, "lblDireitos", QString(), 12);
  Button1 = new QPushButton("&OK", this);
  Button1->setObjectName("Button1");
  Button1->setFixedSize(77, 25);
  Button1->setDefault(true);
  // A QLabel has no clicked signal, so the links' clicks are picked up in eventFilter.
  for (QLabel* link : {lblSite, linkTelvix, linkContrato}) link->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, &TSobreNexilo::Button1Click);

  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(lblTitulo);
  coluna->addWidget(lblMade);
  coluna->addWidget(VersaoCompilada);
  coluna->addSpacing(6);
  coluna->addWidget(lblSite);
  coluna->addWidget(linkTelvix);
  coluna->addWidget(linkContrato);
  coluna->addStretch();
  coluna->addWidget(lblDireitos);
  coluna->addWidget(Button1, 0, Qt::AlignRight);

  TdmGlobal::AjustaDpiForm(this);
  // Fills the labels created empty above: the version, both addresses and the rights notice.
  Traduz();
  SobreNexilo = this;
}

TSobreNexilo::~TSobreNexilo() {
  // A box made later takes the global over; destroying the older one must not clear it.
  if (SobreNexilo == this) SobreNexilo = nullptr;
}

void TSobreNexilo::Traduz() {
  // The language is read again at each call, so a box that is kept follows a change of language.
  // It has to be set before the lookups below, which use it.
  idioma.SetLanguage(IdiomaGlobal());
  idioma.Translate(this);
  setWindowTitle(idioma.Lookup("FRM_CAPTION"));
  VersaoCompilada->setText(idioma.Lookup("VERSAOCOMPILADA") + LeInfoVersao("FileVersion"));
}

QString TSobreNexilo::ArquivoContrato() const {
  // The file name depends on the language: in English it is "license contract.rtf" inside
  // pastaPrograma.
  return QDir(pastaPrograma).filePath(idioma.Lookup("LINK_CONTRATO"));
}

void TSobreNexilo::lblSiteClick() {
  Abre(QUrl(lblSite->text()));
}

void TSobreNexilo::linkTelvixClick() {
  Abre(QUrl(linkTelvix->text()));
}

void TSobreNexilo::linkContratoClick() {
  const QString arquivo = ArquivoContrato();
  // A missing path and a folder both fail isFile() and lead to the message. fromLocalFile takes
  // care of the spaces in the name.
  if (QFileInfo(arquivo).isFile()) return Abre(QUrl::fromLocalFile(arquivo));
  const QString texto = idioma.Lookup("ARQ_LICENCA_NAO_ENC");
  TdmGlobal::Mensagem(texto, kTitulo, platform::MessageKind::Information);
}

void TSobreNexilo::Button1Click() {
  accept();
}

void TSobreNexilo::FormResize() {
  // Each resize comes back through resizeEvent. At 400 x 200 the width goes to 550, then the
  // height to 330, and with both conditions false it stops.
  if (width() < kLarguraMinima) resize(kLarguraMinima, height());
  if (height() < kAlturaMinima) resize(width(), kAlturaMinima);
}

void TSobreNexilo::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

// A click on the box's free area opens the contract too.
void TSobreNexilo::mouseReleaseEvent(QMouseEvent* event) {
  QDialog::mouseReleaseEvent(event);
  // Plain labels pass mouse releases on to their parent, so a click on the title or the rights
  // notice arrives here as well.
  if (event->button() == Qt::LeftButton) linkContratoClick();
}

bool TSobreNexilo::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    if (objeto == lblSite) lblSiteClick();
    if (objeto == linkTelvix) linkTelvixClick();
    if (objeto == linkContrato) linkContratoClick();
    // True ends the release at the link. Passed on, it would reach mouseReleaseEvent and open the
    // contract besides the address.
    return objeto == lblSite || objeto == linkTelvix || objeto == linkContrato;
  }
  return QDialog::eventFilter(objeto, evento);
}
