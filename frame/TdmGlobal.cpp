#include "frame/TdmGlobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>

#include <utility>

#include "frame/Language.h"
#include "platform/MessageSink.h"

TdmGlobal* dmGlobal = nullptr;

namespace {

QString ComBarra(QString pasta) {
  if (!pasta.isEmpty() && !pasta.endsWith('/')) pasta += '/';
  return pasta;
}

// The error display ends a sentence with a full stop unless it already ends
// in "." or a character before it.
QString ComPonto(const QString& texto) {
  if (!texto.isEmpty() && texto.back() > QChar('.')) return texto + '.';
  return texto;
}

}  // namespace

TdmGlobal::TdmGlobal(QObject* owner) : QObject(owner) {
  setObjectName("dmGlobal");
  LeChavePacote();
  if (pastaDados.isEmpty()) pastaDados = GetPastaEspecial(CSIDL_COMMON_APPDATA) + "/Brivant/Telvix/";
  pastaErros = GetPastaEspecial(CSIDL_APPDATA) + "/Brivant/ErrorLog/";
  CriaPastas();
  dmGlobal = this;
}

TdmGlobal::~TdmGlobal() {
  if (dmGlobal == this) dmGlobal = nullptr;
}

// The package key: "Lang" first, and "DbPath" only when "Lang" is an integer.
void TdmGlobal::LeChavePacote() {
  const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS", "/etc/xdg");
  const QString file = dirs.section(':', 0, 0) + "/Brivant/Telvix.conf";
  if (!QFileInfo::exists(file)) return;
  QSettings chave(file, QSettings::IniFormat);
  bool inteiro = false;
  const int lang = chave.value("Lang").toString().trimmed().toInt(&inteiro);
  if (!inteiro) return;
  idioma = static_cast<std::uint8_t>(IdiomaValido(lang & 0xFF));
  pastaDados = ComBarra(chave.value("DbPath").toString());
}

void TdmGlobal::CriaPastas() {
  QDir().mkpath(pastaDados);
  QDir().mkpath(pastaErros);
}

QString TdmGlobal::GetPastaEspecial(int csidl) {
  const auto location =
      csidl == CSIDL_PERSONAL ? QStandardPaths::DocumentsLocation : QStandardPaths::GenericDataLocation;
  return QDir::cleanPath(QStandardPaths::writableLocation(location));
}

void TdmGlobal::MostraErro(const QString& texto, const QString& detalhe) {
  pendingDetail_ = detalhe;
  platform::Message message;
  message.kind = platform::MessageKind::Error;
  message.caption = QGuiApplication::applicationDisplayName();
  message.text = ComPonto(texto);
  message.buttons = platform::Ok;
  platform::messageSink().show(message);
}

QString TdmGlobal::PendingDetail() const {
  return pendingDetail_;
}

QString TdmGlobal::TakePendingDetail() {
  return std::exchange(pendingDetail_, QString("0"));
}
