/*
 * Runs the program's start-up sequence and then serves error display, message boxes, screen
 * scaling and crash details. The constructor reads the package key first, because the language and
 * data folder found there feed the translations, the folders and the crash reporter set up after
 * it. An error's detail waits in one pending field: MostraErro fills it, the next crash report
 * takes it, and the reporter's fatal text is rebuilt whenever it changes.
 */
#include "frame/TdmGlobal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <optional>
#include <utility>

#include "components/TvqRegistryStorage.h"
#include "frame/Geral.h"
#include "frame/Language.h"
#include "frame/QtTranslations.h"
#include "frame/SkinData.h"
#include "frame/TextosRelatorio.h"
#include "platform/CrashReporter.h"
#include "platform/MessageSink.h"
#include "platform/SettingsStore.h"
#include "platform/SpecialFolders.h"

TdmGlobal* dmGlobal = nullptr;

namespace {

// An empty path stays empty, which lets the constructor see that no folder was given and use its
// default.
QString ComBarra(QString pasta) {
  if (!pasta.isEmpty() && !pasta.endsWith('/')) pasta += '/';
  return pasta;
}

// The error display ends a sentence with a full stop unless it already ends
// in "." or a character before it.
QString ComPonto(const QString& texto) {
  // Compares character codes: "Falha" ends in "a" (97), above "." (46), and becomes "Falha.";
  // "Falha!" ends in "!" (33) and stays as it is.
  if (!texto.isEmpty() && texto.back() > QChar('.')) return texto + '.';
  return texto;
}

platform::SettingsKey ChavePacote() {
  return platform::SettingsKey(platform::SettingsScope::System, "Software\\Brivant\\Telvix");
}

// The key's "Lang" as a language index, when the key is there and "Lang" is
// an integer.
std::optional<int> LangDoPacote(const platform::SettingsKey& chave) {
  if (!chave.exists()) return std::nullopt;
  bool inteiro = false;
  // Surrounding spaces are tolerated, so " 3 " reads as 3; a missing or non-numeric value fails
  // the conversion and yields no language.
  const int lang = chave.value("Lang").toString().trimmed().toInt(&inteiro);
  if (!inteiro) return std::nullopt;
  // Only the low byte counts: 258 becomes 2, English. A byte outside 1 to 4, such as 0 or 9, then
  // reads as Portuguese, so the result fits the one-byte idioma field.
  return IdiomaValido(lang & 0xFF);
}

}  // namespace

// Members are built in the order the class declares them, so bsSkinData must stay declared before
// SkinMsg, which receives it. Each component has this module as parent and is deleted with it.
TdmGlobal::TdmGlobal(QObject* owner)
    : QObject(owner),
      bsCompressedStoredSkin(new StoredSkin("Option2.skn", this)),
      bsSkinData(new SkinData(this)),
      SkinMsg(new SkinMessageBox(bsSkinData, this)),
      storedSkinNxeiloEditor(new StoredSkin("Windows10.skn", this)),
      CfgStorage(new TvqRegistryStorage(this)) {
  setObjectName("dmGlobal");
  CfgStorage->setRootPath("Software\\Brivant\\Telvix\\Receitas");
  bsSkinData->SetCompressedStoredSkin(bsCompressedStoredSkin);
  LeChavePacote();
  InstallQtTranslations(idioma);
  bsSkinData->SetResourceStrData(idioma);
  // Reached with an empty path when the key, its "Lang" or its "DbPath" gave nothing.
  if (pastaDados.isEmpty()) pastaDados = GetPastaEspecial(CSIDL_COMMON_APPDATA) + "/Brivant/Telvix/";
  pastaErros = GetPastaEspecial(CSIDL_APPDATA) + "/Brivant/ErrorLog/";
  CriaPastas();
  PreparaRelatorio();
  CriaTextosRelatorio(idioma);
  // Set last, so Mensagem falls back to the plain box while the module is still being built.
  dmGlobal = this;
}

// The handler goes first because it holds a raw pointer to this module and reads the texts freed
// next.
TdmGlobal::~TdmGlobal() {
  platform::CrashReporter::instance().setExceptionHandler(nullptr);
  LiberaTextosRelatorio();
  if (dmGlobal == this) dmGlobal = nullptr;
}

// The report file lives in the error-log folder, so it is opened once that
// folder exists.
void TdmGlobal::PreparaRelatorio() {
  platform::CrashReporter& reporter = platform::CrashReporter::instance();
  reporter.setExceptionHandler([this](platform::CrashReport& report) { TrataExcecao(report); });
  reporter.setReportFile((pastaErros + kArquivoRelatorio).toStdString());
  reporter.setAutoActionDelay(10);
  AtualizaTextoFatal();
}

// What a fatal signal's report carries: the fields the module can tell.
void TdmGlobal::AtualizaTextoFatal() {
  using platform::CrashReporter;
  QString text = CrashReporter::fieldLine("executable", QCoreApplication::applicationFilePath());
  // "0" alone means no detail; an empty detail counts as pending and still adds its line.
  if (pendingDetail_ != "0") text += CrashReporter::fieldLine("SQL error", pendingDetail_);
  text += CrashReporter::fieldLine("Database Path", pastaDados);
  CrashReporter::instance().setFatalText(text.toStdString());
}

// Changes the report in place. Keys go in as upper case, so "EXP_ExceptMsg" is stored as
// "EXP_EXCEPTMSG".
void TdmGlobal::TrataExcecao(platform::CrashReport& report) {
  for (const LinhaTraducao& linha : kTextosRelatorio) {
    const QString chave = QString::fromUtf8(linha.chave).toUpper();
    report.texts.insert(chave, BuscaTexto(chave));
  }
  report.message = BuscaTexto("EXP_ExceptMsg") + report.message;
  auto* form = qobject_cast<QWidget*>(report.related);
  if (form && form->isWindow()) report.AddField("Related Object", form->objectName());
  if (QWidget* active = QApplication::focusWidget()) report.AddField("Active Control", active->objectName());
  // Takes the detail and resets it to "0", so one error's detail enters one report only; the
  // rebuild below then drops it from the fatal text too.
  if (pendingDetail_ != "0") report.AddField("SQL error", std::exchange(pendingDetail_, QString("0")));
  report.AddField("Database Path", pastaDados);
  AtualizaTextoFatal();
}

// Static, so it can run before the module exists; its fallback of 1 matches the field's default.
int TdmGlobal::IdiomaDoPacote() {
  return LangDoPacote(ChavePacote()).value_or(1);
}

// The package key: "Lang" first, and "DbPath" only when "Lang" is an integer.
void TdmGlobal::LeChavePacote() {
  const platform::SettingsKey chave = ChavePacote();
  const std::optional<int> lang = LangDoPacote(chave);
  if (!lang) return;
  idioma = static_cast<std::uint8_t>(*lang);
  pastaDados = ComBarra(chave.value("DbPath").toString());
}

void TdmGlobal::CriaPastas() {
  QDir().mkpath(pastaDados);
  QDir().mkpath(pastaErros);
}

QString TdmGlobal::GetPastaEspecial(int csidl) {
  // Cleaning removes a trailing separator, so callers can append "/..." without doubling it.
  return QDir::cleanPath(platform::specialFolder(csidl));
}

void TdmGlobal::AjustaDpiForm(QObject* form) {
  AjustaDpiForm(form, ScreenPpi());
}

void TdmGlobal::AjustaDpiForm(QObject* form, int ppi) {
  if (ppi != kPpiPadrao) AjustaDpiControles(form, ppi, kPpiPadrao);
}

void TdmGlobal::AjustaDpiGrid(QTableView* grid) {
  AjustaDpiGrid(grid, ScreenPpi());
}

void TdmGlobal::AjustaDpiGrid(QTableView* grid, int ppi) {
  if (ppi != kPpiPadrao) AjustaDpiGradeTexto(grid, ppi, kPpiPadrao);
}

// Rounding makes 95.6 count as 96, which means no scaling; so does having no screen.
int TdmGlobal::ScreenPpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInch()) : kPpiPadrao;
}

void TdmGlobal::MostraErro(const QString& texto, const QString& detalhe) {
  // Stored before the box opens, so a crash while it is on screen already carries the detail. A
  // second error replaces an earlier detail still pending.
  pendingDetail_ = detalhe;
  AtualizaTextoFatal();
  ExibeExcecao(texto);
}

void TdmGlobal::ExibeExcecao(const QString& texto) {
  ExibeExcecao(texto, TituloAplicacao());
}

void TdmGlobal::ExibeExcecao(const QString& texto, const QString& titulo) {
  // Goes straight to the platform's box, not through SkinMsg, so it works without a module.
  platform::showMessage(platform::MessageKind::Error, titulo, ComPonto(texto), platform::Ok);
}

platform::MessageButton TdmGlobal::Mensagem(const QString& texto, const QString& titulo,
                                            platform::MessageKind tipo, unsigned botoes) {
  if (dmGlobal != nullptr && dmGlobal->SkinMsg != nullptr)
    return dmGlobal->SkinMsg->MsgBox(texto, titulo, tipo, botoes, 0);
  return platform::showMessage(tipo, titulo, texto, botoes);
}

QString TdmGlobal::PendingDetail() const {
  return pendingDetail_;
}
