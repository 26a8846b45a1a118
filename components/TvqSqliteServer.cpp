#include "components/TvqSqliteServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <chrono>

bool IsWow64() {
  return false;
}

TvqSqliteServer::TvqSqliteServer(const QString& logFileName, const QString& libraryName)
    : logFileName_(logFileName) {
  loadEngine(libraryName);
}

TvqSqliteServer::~TvqSqliteServer() {
  Disconnect();
}

void TvqSqliteServer::loadEngine(const QString& libraryName) {
  if (!library_.load(libraryName.toStdString())) {
    throw TvqSqliteError("Não foi possível carregar o arquivo '" + libraryName + "'");
  }
  // A library without one of the functions would crash at its first call:
  // it is refused here instead.
  QString missing;
  api_.forEach([&](auto& fn, const char* name) {
    if (!library_.bind(fn, name) && missing.isEmpty()) missing = QString::fromLatin1(name);
  });
  if (!missing.isEmpty()) {
    library_.unload();
    throw TvqSqliteError("Não foi possível carregar a função '" + missing + "' do arquivo '" + libraryName +
                         "'");
  }
  api_.forEachOptional([&](auto& fn, const char* name) { library_.bind(fn, name); });
}

bool TvqSqliteServer::Connect(const QString& fileName) {
  return Open(fileName, false);
}

bool TvqSqliteServer::Open(const QString& fileName, bool readOnly) {
  if (connected_) return true;
  connection_ = std::make_unique<TvqSqliteDb>(api_);
  if (!connection_->Open(fileName, readOnly)) {
    lastError_ = connection_->GetLastError();
    connection_.reset();
    return false;
  }
  api_.extended_result_codes(connection_->Handle(), 1);
  databaseName_ = fileName;
  connected_ = true;
  return true;
}

void TvqSqliteServer::Disconnect() {
  connection_.reset();
  connected_ = false;
  limiteChamadas_ = 0;
  prazoMs_ = 0;
}

namespace {
// Instructions between two calls of the progress callback.
constexpr int kInstrucoesPorChamada = 1000;

// The machine's own time: the process clock that tests replace moves with
// their waits, not with the engine's work.
std::int64_t AgoraMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

void TvqSqliteServer::LimitaPassos(std::int64_t instrucoes) {
  if (!connection_) return;
  limiteChamadas_ = instrucoes <= 0 ? 0 : instrucoes / kInstrucoesPorChamada + 1;
  Vigia();
}

void TvqSqliteServer::LimitaTempoDoPasso(std::int64_t ms) {
  if (!connection_) return;
  prazoMs_ = std::max<std::int64_t>(ms, 0);
  Vigia();
}

void TvqSqliteServer::InicioDoPasso() {
  chamadas_ = 0;
  if (prazoMs_ > 0) inicioMs_ = AgoraMs();
}

// One progress callback watches both bounds of a step; without either the
// connection runs without one.
void TvqSqliteServer::Vigia() {
  chamadas_ = 0;
  inicioMs_ = AgoraMs();
  if (!api_.progress_handler) return;
  if (limiteChamadas_ == 0 && prazoMs_ == 0) {
    api_.progress_handler(connection_->Handle(), 0, nullptr, nullptr);
    return;
  }
  api_.progress_handler(
      connection_->Handle(), kInstrucoesPorChamada,
      [](void* servidor) {
        auto* self = static_cast<TvqSqliteServer*>(servidor);
        if (self->limiteChamadas_ > 0 && ++self->chamadas_ > self->limiteChamadas_) return 1;
        return self->prazoMs_ > 0 && AgoraMs() - self->inicioMs_ >= self->prazoMs_ ? 1 : 0;
      },
      this);
}

bool TvqSqliteServer::VersaoDosDados(std::uint32_t& versao) const {
  sqlite3* db = Handle();
  if (!db || !api_.get_autocommit || !api_.file_control || api_.get_autocommit(db) == 0) return false;
  unsigned int lida = 0;
  if (api_.file_control(db, "main", TvqSqliteCode::FcntlDataVersion, &lida) != TvqSqliteCode::Ok)
    return false;
  versao = lida;
  return true;
}

bool TvqSqliteServer::LimitaTamanho(int bytes) {
  return limit(TvqSqliteCode::LimitLength, bytes);
}

bool TvqSqliteServer::LimitaPadroes(int bytes) {
  return limit(TvqSqliteCode::LimitLikePatternLength, bytes);
}

bool TvqSqliteServer::Serializa(QByteArray& conteudo) const {
  if (!connection_ || api_.serialize == nullptr || api_.free == nullptr) return false;
  std::int64_t tamanho = 0;
  unsigned char* bytes = api_.serialize(connection_->Handle(), "main", &tamanho, 0);
  if (bytes == nullptr) return false;
  conteudo = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(tamanho));
  api_.free(bytes);
  return true;
}

bool TvqSqliteServer::limit(int id, int value) {
  if (!connection_ || api_.limit == nullptr) return false;
  api_.limit(connection_->Handle(), id, value);
  return true;
}

bool TvqSqliteServer::SomenteLeitura() const {
  sqlite3* db = Handle();
  return db != nullptr && api_.db_readonly != nullptr && api_.db_readonly(db, "main") == 1;
}

sqlite3* TvqSqliteServer::Handle() const {
  return connection_ ? connection_->Handle() : nullptr;
}

void TvqSqliteServer::Log(const QString& text) const {
  if (logFileName_.isEmpty()) return;
  QFile file(logFileName_);
  if (!file.open(QIODevice::Append | QIODevice::Text)) return;
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  const QString pid = QString::number(QCoreApplication::applicationPid()).rightJustified(6, QLatin1Char('0'));
  file.write((stamp + " - " + pid + "> " + text + "\n").toUtf8());
}
