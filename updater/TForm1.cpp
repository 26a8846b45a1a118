/*
 * Builds the status window, runs the migrations from a timer and decides how the window goes away.
 * The constructor settles the language and the data folder, builds the Execucao object from them,
 * lays out the controls and starts the timer, whose handler makes the run on the GUI thread. A run
 * that returns closes the window; a caught exception leads through a message to PermiteFechar,
 * whose visible button also enables the Esc key.
 */
#include "updater/TForm1.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "components/TvqSqliteError.h"
#include "frame/QtTranslations.h"
#include "updater/Passos.h"

// clang-format off
const LinhaTraducao kTraducaoAtualizador[5] = {
  {"FRM_CAPTION", "Banco de Dados", "Database", "Banco de Datos", "Banque de Données"},
  {"lblStatus", "Atualizando banco de dados... Aguarde.", "Please wait. Updating database...",
   "Actualizando banco de datos... Aguarde.", "Mise à jour de la banque de données en cours..."},
  {"NOME_ARQ", "dados", "data", "datos", "donnees"},
  {"NOME_ARQ_REC", "receitas", "recipes", "recetas", "recettes"},
  {"NOME_ARQ_USR", "usuarios", "users", "usuarios", "utilisateurs"},
};
// clang-format on

namespace {
// Milliseconds. The run occupies the GUI thread, so the delay gives the event loop time to paint
// the status text first.
constexpr int kIntervaloInicio = 200;
constexpr QSize kTamanho(409, 73);
}  // namespace

TForm1::TForm1(const QStringList& argumentos, const QString& pastaPrograma, const QString& bibliotecaMotor,
               QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // The order matters: the language code and the folder are needed to build idioma_ and execucao_
  // below, and execucao_ is given *idioma_, which must exist by then.
  const updater::ChavePacote chave = updater::LeChavePacote();
  codigoIdioma_ = chave.idioma;
  pasta_ = updater::PastaDados(updater::ModoCliente(argumentos), chave.pastaBanco);
  idioma_ = std::make_unique<Language>(kTraducaoAtualizador, codigoIdioma_);
  InstallQtTranslations(codigoIdioma_);
  execucao_ =
      std::make_unique<updater::Execucao>(argumentos, pastaPrograma, *idioma_, pasta_, bibliotecaMotor);
  CriaControles();
  tmInicia->start();
}

TForm1::~TForm1() = default;

void TForm1::CriaControles() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  setFixedSize(kTamanho);
  QFont fonte(QStringLiteral("MS Sans Serif"));
  fonte.setPixelSize(11);
  setFont(fonte);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(2);
  Panel1->setGeometry(rect());
  lblStatus = new QLabel(QStringLiteral("lblStatus"), Panel1);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  lblStatus->setGeometry(8, 28, 393, 20);
  lblStatus->setAlignment(Qt::AlignCenter);
  QFont negrito(QStringLiteral("MS Sans Serif"));
  negrito.setPixelSize(16);
  negrito.setBold(true);
  lblStatus->setFont(negrito);
  // The window has no title bar: its own close button, in the corner.
  btnFechar = new QToolButton(Panel1);
  btnFechar->setObjectName(QStringLiteral("btnFechar"));
  btnFechar->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  btnFechar->setAutoRaise(true);
  // The left edge is 409 - 22 = 387 and the button is 18 wide, so it ends at 405, 4 pixels from
  // the right edge, the same gap as at the top.
  btnFechar->setGeometry(kTamanho.width() - 22, 4, 18, 18);
  btnFechar->hide();
  connect(btnFechar, &QToolButton::clicked, this, &QWidget::close);
  // With no screen the pointer is null and the window keeps its default position.
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    move(tela->availableGeometry().center() - rect().center());
  }
  tmInicia = new QTimer(this);
  tmInicia->setObjectName(QStringLiteral("tmInicia"));
  tmInicia->setInterval(kIntervaloInicio);
  connect(tmInicia, &QTimer::timeout, this, &TForm1::tmIniciaTimer);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Traduz();
}

void TForm1::Traduz() {
  idioma_->SetLanguage(codigoIdioma_);
  idioma_->Translate(this);
  setWindowTitle(idioma_->Lookup(QStringLiteral("FRM_CAPTION")));
}

// The whole run, once. An error that leaves a step is shown and the window
// stays open, so that the user sees what stopped the run, until the user
// closes it.
void TForm1::tmIniciaTimer() {
  // A QTimer repeats by default; without this stop, the event loop of a message box shown during
  // the run could fire it again and start a second run.
  tmInicia->stop();
  try {
    execucao_->Executa();
  } catch (const TvqSqliteError& erro) {
    updater::MostraMensagem(erro.text());
    return PermiteFechar();
  } catch (const std::exception& erro) {
    updater::MostraMensagem(QString::fromLocal8Bit(erro.what()));
    return PermiteFechar();
  }
  close();
}

void TForm1::PermiteFechar() {
  btnFechar->show();
  activateWindow();
  btnFechar->setFocus();
}

// The button's visibility doubles as the sign that an error ended the run; until then Esc goes on
// to QWidget and does not close the window.
void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && btnFechar->isVisible()) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
