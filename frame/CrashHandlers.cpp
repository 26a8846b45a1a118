/*
 * Carries a crash report from the reporter to the user and, if the user agrees, to the upload
 * address. The presenter renders the report once, then loops: it shows the box, and on a send
 * fills, translates and runs the assistant, stores the contact and posts a multipart form before
 * showing the box again. Any other action ends the loop. The user's settings key holds the
 * remembered contact and the address, and a file-wide flag notes that a send was chosen. The
 * remember box must be restored before the translation, which reads it.
 */
#include "frame/CrashHandlers.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHttpMultiPart>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "frame/TextosRelatorio.h"
#include "platform/MessageSink.h"
#include "platform/SettingsStore.h"

namespace {

// Thirty seconds. It limits how long a transfer may stand still, not the whole upload, and its
// expiry also ends the wait in EnviaRelatorio.
constexpr int kEsperaEnvioMs = 30000;

platform::SettingsKey ChaveRelatorio() {
  return {platform::SettingsScope::User, kChaveRelatorio};
}

// Texts of the assistant pages: page, control, key.
struct TextoPagina {
  const char* pagina;
  const char* controle;
  const char* chave;
};

constexpr TextoPagina kTextosPaginas[] = {
    {"ContactForm", "Heading", "CONTACT_CAPTION"},   {"ContactForm", "Title", "CONTACT_TITLE"},
    {"ContactForm", "Label1", "CONTACT_NAME"},       {"ContactForm", "Label2", "CONTACT_MAIL"},
    {"ContactForm", "Label3", "CONTACT_COMPANY"},    {"ContactForm", "Label4", "CONTACT_LOCATION"},
    {"ContactForm", "Label5", "CONTACT_FONE"},       {"ContactForm", "MemCheck", "CONTACT_MEM_CHECK"},
    {"DetailsForm", "Heading", "DETAIL_CAPTION"},    {"DetailsForm", "Title", "DETAIL_TITLE"},
    {"DetailsForm", "Label1", "DETAIL_DESCRIPTION"}, {"ScrShotForm", "Heading", "IMAGE_CAPTION"},
    {"ScrShotForm", "Title", "IMAGE_TITLE"},         {"ScrShotForm", "AttachCheck", "IMAGE_ATTACH"},
    {"ScrShotForm", "Label1", "IMAGE_EDIT"},
};

// Contact edits kept in the reporter's key: company, location and phone, then the
// reporter's own name and e-mail.
struct Lembrado {
  const char* edit;
  const char* valor;
};

// The two sets are stored at different moments: these three when the box is left after a send, the
// name and e-mail as soon as the assistant is accepted.
constexpr Lembrado kLembradosPagina[] = {
    {"CompanyEdit", "RememberCompany"}, {"LocalEdit", "RememberLocal"}, {"FoneEdit", "RememberFone"}};
constexpr Lembrado kLembradosProprios[] = {{"NameEdit", "RememberName"}, {"EmailEdit", "RememberMail"}};

QCheckBox* CaixaLembrar(CrashAssistant* assistente) {
  return assistente ? assistente->Control<QCheckBox>("ContactForm", "MemCheck") : nullptr;
}

void LeLembrados(CrashAssistant* assistente, std::initializer_list<Lembrado> lembrados) {
  const platform::SettingsKey chave = ChaveRelatorio();
  // Without the key the edits keep what they hold. The assistant itself must not be null here.
  if (!chave.exists()) return;
  for (const Lembrado& l : lembrados) {
    assistente->Control<QLineEdit>("ContactForm", l.edit)->setText(chave.value(l.valor).toString());
  }
}

void GravaLembrados(CrashAssistant* assistente, std::initializer_list<Lembrado> lembrados) {
  const platform::SettingsKey chave = ChaveRelatorio();
  if (!chave.create()) return;
  for (const Lembrado& l : lembrados) {
    chave.setValue(l.valor, assistente->Control<QLineEdit>("ContactForm", l.edit)->text());
  }
}

// The reporter's own handling of its contact page: the remember box and the
// name and e-mail come back as the user left them.
void PreparaContato(CrashAssistant* assistente) {
  // Only the exact text "1" ticks the box; a missing or different value clears it.
  const bool lembrar = ChaveRelatorio().value("RememberCheck").toString() == "1";
  CaixaLembrar(assistente)->setChecked(lembrar);
  if (lembrar) LeLembrados(assistente, {kLembradosProprios[0], kLembradosProprios[1]});
}

void GuardaContato(CrashAssistant* assistente) {
  const bool lembrar = CaixaLembrar(assistente)->isChecked();
  if (!ChaveRelatorio().create()) return;
  // The choice is stored even when it is "0", which keeps PreparaContato from filling in the name
  // and e-mail next time.
  ChaveRelatorio().setValue("RememberCheck", lembrar ? "1" : "0");
  if (lembrar) GravaLembrados(assistente, {kLembradosProprios[0], kLembradosProprios[1]});
}

bool enviado = false;  // a send was chosen since the box was last left

// A restart meets both conditions: the new process is started first, detached so that it outlives
// this one, and then this program is asked to quit. Continue meets neither and simply returns.
// exit() only ends the event loop, so code after the call still runs.
void Encerra(AcaoRelatorio acao) {
  if (acao == acReiniciar) QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
  if (acao == acReiniciar || acao == acFechar) QCoreApplication::exit(0);
}

QHttpPart Campo(const QString& nome, const QByteArray& valor) {
  QHttpPart part;
  // The name goes between the quotes as it is, so it must not contain a quote itself; the names
  // passed here are fixed texts.
  part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + nome + "\"");
  part.setBody(valor);
  return part;
}

QHttpPart Anexo(const QString& nome, const QString& arquivo, const QByteArray& tipo,
                const QByteArray& dados) {
  QHttpPart part;
  part.setHeader(QNetworkRequest::ContentTypeHeader, tipo);
  part.setHeader(QNetworkRequest::ContentDispositionHeader,
                 "form-data; name=\"" + nome + "\"; filename=\"" + arquivo + "\"");
  part.setBody(dados);
  return part;
}

QByteArray CapturaTela() {
  QScreen* tela = QGuiApplication::primaryScreen();
  if (!tela) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Window 0 is the whole screen. Eight-bit colour keeps the picture small: 1920 x 1080 pixels
  // take 2,073,600 bytes before PNG compression, against 8,294,400 at 32 bits.
  tela->grabWindow(0).toImage().convertToFormat(QImage::Format_Indexed8).save(&buffer, "PNG");
  return png;
}

// The caller owns the returned form and must keep it alive until the upload has finished. The
// screen is captured during this call, after the assistant has closed.
QHttpMultiPart* Formulario(const QString& textoRelatorio, CrashAssistant* assistente) {
  auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
  for (const auto& [nome, valor] : assistente->Fields()) form->append(Campo(nome, valor.toUtf8()));
  form->append(Anexo("report", "bugreport.txt", "text/plain", textoRelatorio.toUtf8()));
  auto* anexar = assistente->Control<QCheckBox>("ScrShotForm", "AttachCheck");
  if (anexar && anexar->isChecked())
    form->append(Anexo("screenshot", "screenshot.png", "image/png", CapturaTela()));
  return form;
}

}  // namespace

QString EnderecoEnvio() {
  const QUrl url(ChaveRelatorio().value("UploadUrl").toString(), QUrl::StrictMode);
  // QUrl turns the scheme to lower case, so "HTTPS" passes too. The empty result makes
  // MostraCaixaRelatorio hide the send button.
  return url.isValid() && url.scheme() == "https" && !url.host().isEmpty() ? url.toString() : QString();
}

void TraduzAssistente(CrashAssistant* assistente) {
  for (int i = 0; i < assistente->PageCount(); ++i) {
    CrashAssistantPage* pagina = assistente->Page(i);
    pagina->continueBtn->setText(BuscaTexto("BTN_CONTINUE"));
    pagina->skipBtn->setText(BuscaTexto("BTN_SKIP"));
    pagina->cancelBtn->setText(BuscaTexto("BTN_CANCEL"));
  }
  for (const TextoPagina& t : kTextosPaginas) {
    CrashAssistantPage* pagina = assistente->Page(t.pagina);
    QObject* controle = pagina ? pagina->findChild<QObject*>(t.controle) : nullptr;
    // Labels and check boxes both have a "text" property, so one call serves them without casts.
    // Table rows whose page or control does not exist are passed over.
    if (controle) controle->setProperty("text", BuscaTexto(t.chave));
  }
  QCheckBox* lembrar = CaixaLembrar(assistente);
  if (lembrar && lembrar->isChecked()) {
    LeLembrados(assistente, {kLembradosPagina[0], kLembradosPagina[1], kLembradosPagina[2]});
  }
}

// A send only sets the flag. A later continue, restart or close stores the three values if the
// flag is set and the remember box ticked, then clears the flag. Other actions, such as acSalvar,
// return early and leave the flag as it was.
void TrataAcao(int acao, CrashDialog* caixa) {
  if (acao == acEnviar) {
    enviado = true;
    return;
  }
  if (acao != acContinuar && acao != acReiniciar && acao != acFechar) return;
  CrashAssistant* assistente = caixa ? caixa->ExistingSendAssistant() : nullptr;
  QCheckBox* lembrar = CaixaLembrar(assistente);
  if (enviado && lembrar && lembrar->isChecked()) {
    GravaLembrados(assistente, {kLembradosPagina[0], kLembradosPagina[1], kLembradosPagina[2]});
  }
  enviado = false;
}

bool EnviaRelatorio(const QString& url, const QString& textoRelatorio, CrashAssistant* assistente) {
  QNetworkAccessManager rede;
  QNetworkRequest pedido{QUrl(url)};
  pedido.setTransferTimeout(kEsperaEnvioMs);
  QHttpMultiPart* form = Formulario(textoRelatorio, assistente);
  QNetworkReply* resposta = rede.post(pedido, form);
  // The reply becomes the form's owner, so the form lives through the upload and is freed by the
  // delete below.
  form->setParent(resposta);
  QEventLoop espera;
  QObject::connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
  // Waits in a local event loop, so the function returns only when the reply has finished, whether
  // by success, error or timeout.
  espera.exec();
  const bool ok = resposta->error() == QNetworkReply::NoError;
  delete resposta;
  if (!ok) {
    platform::showMessage(platform::MessageKind::Error, BuscaTexto("EXP_SendBoxTitle"),
                          BuscaTexto("EXP_SendFailureMsg"), platform::Ok);
  }
  return ok;
}

void MostraCaixaRelatorio(platform::CrashReport& report) {
  const QString url = EnderecoEnvio();
  const QString texto = QString::fromStdString(platform::CrashReporter::instance().render(report));
  CrashDialog caixa(report, texto, !url.isEmpty());
  // A cancelled assistant and a finished upload, good or failed, both lead back to the box; only
  // an action other than send leaves the loop. The upload's result is not needed here because
  // EnviaRelatorio shows the failure itself.
  for (;;) {
    caixa.exec();
    TrataAcao(caixa.Acao(), &caixa);
    if (caixa.Acao() != acEnviar) return Encerra(caixa.Acao());
    CrashAssistant* assistente = caixa.SendAssistant();
    PreparaContato(assistente);
    TraduzAssistente(assistente);
    if (assistente->exec() != QDialog::Accepted) continue;
    GuardaContato(assistente);
    EnviaRelatorio(url, texto, assistente);
  }
}

void InstalaCaixaRelatorio() {
  platform::CrashReporter::instance().setPresenter(MostraCaixaRelatorio);
}
