#include "components/TvqSqliteServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <string_view>
#include <utility>
#include <vector>

#include "components/ConfinedVfs.h"
#include "platform/Clock.h"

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
  return open(fileName, false, false, true);
}

bool TvqSqliteServer::Open(const QString& fileName, bool readOnly, bool immutable) {
  return open(fileName, readOnly, immutable, false);
}

bool TvqSqliteServer::OpenConfined(const QString& fileName, bool readOnly, bool immutable) {
  if (connected_) return true;
  const char* vfs = ConfinedVfs::Name(api_);
  if (!vfs) {
    lastErrorCode_ = 0;
    lastError_ = QStringLiteral(
        "Não foi possível estabelecer conexão com o banco de dados.\n"
        "O motor de banco de dados não sabe abrir um arquivo sem alcançar outros.");
    return false;
  }
  return open(fileName, readOnly, immutable, false, vfs);
}

bool TvqSqliteServer::open(const QString& fileName, bool readOnly, bool immutable, bool create, const char* vfs) {
  if (connected_) return true;
  connection_ = std::make_unique<TvqSqliteDb>(api_);
  if (!connection_->Open(fileName, readOnly, immutable, create, vfs)) {
    lastError_ = connection_->GetLastError();
    lastErrorCode_ = connection_->GetLastErrorCode();
    connection_.reset();
    return false;
  }
  api_.extended_result_codes(connection_->Handle(), 1);
  {
    const std::lock_guard<std::mutex> lock(interrompivelTrava_);
    interrompivel_ = connection_->Handle();
  }
  databaseName_ = fileName;
  connected_ = true;
  ++conexao_;
  InstalaAviso();
  return true;
}

void TvqSqliteServer::Disconnect() {
  {
    const std::lock_guard<std::mutex> lock(interrompivelTrava_);
    interrompivel_ = nullptr;
  }
  connection_.reset();
  connected_ = false;
  limiteChamadas_ = 0;
  prazoMs_ = 0;
  esperaMs_ = kEsperaPadraoMs;
}

TvqSqliteServer::PausaNaEspera TvqSqliteServer::DefinePausaNaEspera(PausaNaEspera pausa) {
  return std::exchange(pausa_, std::move(pausa));
}

bool TvqSqliteServer::Pausa(std::int64_t esperadoMs, int pausaMs) const {
  if (pausa_) return pausa_(esperadoMs, pausaMs);
  platform::clock().sleepMs(pausaMs);
  return true;
}

namespace {
// Instructions between two calls of the progress callback.
constexpr int kInstrucoesPorChamada = 1000;

// The processor time of the calling thread: what the engine did on it,
// whatever it waited for (the process clock that tests replace moves with
// their waits, not with the engine's work).
std::int64_t TrabalhoMs() {
  timespec agora{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
  return std::int64_t{agora.tv_sec} * 1000 + agora.tv_nsec / 1'000'000;
}

// The machine's own time, far cheaper to ask than the thread's: a thread
// cannot work longer than the time gone by, so its work is asked only once
// that time passed the bound.
std::int64_t RelogioMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The thread's work at the start of a step, read anew at most once a
// millisecond of the machine's time: a listing starts a step per row, and
// each reading of the thread's clock is a call into the kernel. A reading
// of the same millisecond is short of the work by less than one.
std::int64_t TrabalhoNoInicio(std::int64_t relogio) {
  struct Leitura {
    std::int64_t relogio = -1;
    std::int64_t trabalho = 0;
  };
  thread_local Leitura ultima;
  if (ultima.relogio != relogio) ultima = {relogio, TrabalhoMs()};
  return ultima.trabalho;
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
  if (prazoMs_ > 0) ComecaAContar();
}

void TvqSqliteServer::ComecaAContar() {
  inicioRelogioMs_ = RelogioMs();
  inicioMs_ = TrabalhoNoInicio(inicioRelogioMs_);
  inicioEm_ = std::this_thread::get_id();
}

// Each thread's work is counted on its own clock: a statement that another
// thread runs (the engine reading the schema, say) counts from its first
// turn there.
bool TvqSqliteServer::PassouDoPrazo() {
  if (inicioEm_ != std::this_thread::get_id()) ComecaAContar();
  if (RelogioMs() - inicioRelogioMs_ < prazoMs_) return false;
  return TrabalhoMs() - inicioMs_ >= prazoMs_;
}

bool TvqSqliteServer::Interrompe() {
  const std::lock_guard<std::mutex> lock(interrompivelTrava_);
  if (interrompivel_ == nullptr || !api_.interrupt) return false;
  api_.interrupt(interrompivel_);
  return true;
}

// One progress callback watches both bounds of a step; without either the
// connection runs without one.
void TvqSqliteServer::Vigia() {
  chamadas_ = 0;
  ComecaAContar();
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
        return self->prazoMs_ > 0 && self->PassouDoPrazo() ? 1 : 0;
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

bool TvqSqliteServer::EmTransacao() const {
  sqlite3* db = Handle();
  return db != nullptr && api_.get_autocommit != nullptr && api_.get_autocommit(db) == 0;
}

namespace {

// The engine's error answer of a function; the same for every connection.
std::atomic<void (*)(sqlite3_context*, const char*, int)> erroDeFuncao{nullptr};
// What a replaced function answers.
constexpr std::string_view kNaoExecutada = "a function of the file's own schema is not run";

// The functions that our own statements call on a file from elsewhere: the
// aggregates count, min and max (as scalars min and max only compare), and
// typeof, which only names a type. No schema expression may call an
// aggregate.
bool FuncaoNossa(std::string_view nome) {
  for (std::string_view nossa : {"count", "max", "min", "typeof"}) {
    if (nome.size() == nossa.size() &&
        std::equal(nome.begin(), nome.end(), nossa.begin(),
                   [](char a, char b) { return (a | 0x20) == b; })) {
      return true;
    }
  }
  return false;
}

// One function as the engine lists it: name, argument count (-1 for any)
// and text encoding.
struct Funcao {
  QByteArray nome;
  int argumentos;
  int codificacao;
  bool operator==(const Funcao&) const = default;
};

int Codificacao(std::string_view nome) {
  if (nome == "utf16le") return TvqSqliteCode::Utf16le;
  if (nome == "utf16be") return TvqSqliteCode::Utf16be;
  return TvqSqliteCode::Utf8;
}

// A call of the function with as many NULLs as it takes (none for any
// count), its name quoted: the engine lists operators ("->") too.
QByteArray Chamada(const Funcao& funcao) {
  QByteArray nome = funcao.nome;
  nome.replace('"', "\"\"");
  QByteArray chamada = "select \"" + nome + "\"(";
  for (int i = 0; i < funcao.argumentos; ++i) chamada += i == 0 ? "NULL" : ", NULL";
  return chamada + ")";
}

void AcrescentaNova(std::vector<Funcao>& funcoes, Funcao funcao) {
  if (std::ranges::find(funcoes, funcao) == funcoes.end()) funcoes.push_back(std::move(funcao));
}

}  // namespace

// A function named in the file's schema is looked up when the schema is
// loaded, on the connection before the engine's own: each of the engine's
// scalar functions, put in place here, answers an error. A function that an
// extension registered for a fixed argument count outranks one registered
// for any count, so each is replaced for every count the engine lists as
// well as for any. Marked as giving one answer for the same arguments and
// as safe, so that a schema that calls one still loads (the comparison then
// names its object) and only the statement that would call it fails; every
// replacement is then called once, and one that the engine did not take
// fails the isolation. The authorizer refuses a function called from a
// trigger or a view, which are off anyway.
bool TvqSqliteServer::Isola() {
  sqlite3* db = Handle();
  if (!db || !api_.db_config || !api_.set_authorizer || !api_.create_function_v2 || !api_.result_error)
    return NaoIsolou(QStringLiteral("the engine lacks what isolates a connection"));
  const std::pair<int, int> chaves[] = {{TvqSqliteCode::DbConfigEnableTrigger, 0},
                                        {TvqSqliteCode::DbConfigEnableView, 0},
                                        {TvqSqliteCode::DbConfigTrustedSchema, 0},
                                        {TvqSqliteCode::DbConfigDefensive, 1}};
  for (const auto& [chave, valor] : chaves) {
    int lido = -1;
    if (api_.db_config(db, chave, valor, &lido) != TvqSqliteCode::Ok || lido != valor)
      return NaoIsolou(QStringLiteral("the engine refuses switch %1").arg(chave));
  }
  api_.set_authorizer(
      db,
      [](void*, int acao, const char*, const char*, const char*, const char* gatilhoOuVisao) {
        return acao == TvqSqliteCode::AuthFunction && gatilhoOuVisao != nullptr ? TvqSqliteCode::AuthDeny
                                                                                : TvqSqliteCode::Ok;
      },
      nullptr);
  erroDeFuncao = api_.result_error;
  std::vector<Funcao> listadas;
  const bool lidas = Executa("pragma ignore_check_constraints = on", nullptr) &&
                     Executa("pragma function_list", [&](sqlite3_stmt* linha) {
                       // name, builtin, type ('s' for a scalar function), enc, narg, flags
                       const auto* nome = reinterpret_cast<const char*>(api_.column_text(linha, 0));
                       const auto* tipo = reinterpret_cast<const char*>(api_.column_text(linha, 2));
                       const auto* codificacao = reinterpret_cast<const char*>(api_.column_text(linha, 3));
                       if (!nome || !tipo || std::string_view(tipo) != "s" || FuncaoNossa(nome)) return;
                       listadas.push_back({QByteArray(nome), api_.column_int(linha, 4),
                                           Codificacao(codificacao ? codificacao : "")});
                     });
  if (!lidas) return NaoIsolou(QString::fromUtf8(api_.errmsg(db)));
  // An engine that lists none would leave every function in place.
  if (listadas.empty()) return NaoIsolou(QStringLiteral("the engine lists no function"));
  std::vector<Funcao> substitutas;
  for (const Funcao& funcao : listadas) {
    AcrescentaNova(substitutas, funcao);
    AcrescentaNova(substitutas, {funcao.nome, -1, funcao.codificacao});
  }
  for (const Funcao& funcao : substitutas) {
    if (api_.create_function_v2(
            db, funcao.nome.constData(), funcao.argumentos,
            funcao.codificacao | TvqSqliteCode::Deterministic | TvqSqliteCode::Innocuous, nullptr,
            [](sqlite3_context* contexto, int, sqlite3_value**) {
              erroDeFuncao.load()(contexto, kNaoExecutada.data(), static_cast<int>(kNaoExecutada.size()));
            },
            nullptr, nullptr, nullptr) != TvqSqliteCode::Ok)
      return NaoIsolou(QString::fromUtf8(api_.errmsg(db)));
  }
  for (const Funcao& funcao : listadas) {
    if (Executa(Chamada(funcao).constData(), nullptr) || api_.errmsg(db) != kNaoExecutada)
      return NaoIsolou(QStringLiteral("function %1 still answers").arg(QString::fromUtf8(funcao.nome)));
  }
  return true;
}

bool TvqSqliteServer::NaoIsolou(const QString& motivo) {
  lastError_ = QStringLiteral(
                   "Não foi possível estabelecer conexão com o banco de dados.\n"
                   "O motor de banco de dados não sabe abrir um arquivo sem executar o seu código.\n") +
               motivo;
  return false;
}

// One statement run whole on the open connection, `linha` called for each of
// its rows; no wait for another connection's lock (none is read here).
bool TvqSqliteServer::Executa(const char* comando, const std::function<void(sqlite3_stmt*)>& linha) {
  sqlite3_stmt* statement = nullptr;
  if (api_.prepare_v2(Handle(), comando, -1, &statement, nullptr) != TvqSqliteCode::Ok) {
    if (statement) api_.finalize(statement);
    return false;
  }
  int rc = TvqSqliteCode::Row;
  while ((rc = api_.step(statement)) == TvqSqliteCode::Row) {
    if (linha) linha(statement);
  }
  api_.finalize(statement);
  return rc == TvqSqliteCode::Done;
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

bool TvqSqliteServer::UltimaLinhaInserida(std::int64_t& linha) const {
  sqlite3* db = Handle();
  if (db == nullptr || api_.last_insert_rowid == nullptr) return false;
  linha = api_.last_insert_rowid(db);
  return true;
}

bool TvqSqliteServer::SomenteLeitura() const {
  sqlite3* db = Handle();
  return db != nullptr && api_.db_readonly != nullptr && api_.db_readonly(db, "main") == 1;
}

bool TvqSqliteServer::ArquivoMovido(bool& movido) const {
  sqlite3* db = Handle();
  int lido = 0;
  if (db == nullptr || api_.file_control == nullptr ||
      api_.file_control(db, "main", TvqSqliteCode::FcntlHasMoved, &lido) != TvqSqliteCode::Ok)
    return false;
  movido = lido != 0;
  return true;
}

bool TvqSqliteServer::LigaGatilhos(bool ligados, bool& antes) {
  sqlite3* db = Handle();
  int lido = -1;
  if (db == nullptr || api_.db_config == nullptr ||
      api_.db_config(db, TvqSqliteCode::DbConfigEnableTrigger, -1, &lido) != TvqSqliteCode::Ok || lido < 0)
    return false;
  antes = lido != 0;
  const int pedido = ligados ? 1 : 0;
  return api_.db_config(db, TvqSqliteCode::DbConfigEnableTrigger, pedido, &lido) == TvqSqliteCode::Ok &&
         lido == pedido;
}

bool TvqSqliteServer::DeixaLogAoFechar() {
  sqlite3* db = Handle();
  int lido = 0;
  return db != nullptr && api_.db_config != nullptr &&
         api_.db_config(db, TvqSqliteCode::DbConfigNoCkptOnClose, 1, &lido) == TvqSqliteCode::Ok && lido == 1;
}

bool TvqSqliteServer::DefineAvisoDeLinha(AvisoDeLinha aviso) {
  aviso_ = std::move(aviso);
  if (connection_) InstalaAviso();
  return api_.preupdate_hook != nullptr && api_.preupdate_old != nullptr && api_.preupdate_new != nullptr;
}

void TvqSqliteServer::InstalaAviso() {
  if (!api_.preupdate_hook || !api_.preupdate_old || !api_.preupdate_new) return;
  if (!aviso_) {
    api_.preupdate_hook(connection_->Handle(), nullptr, nullptr);
    return;
  }
  api_.preupdate_hook(
      connection_->Handle(),
      [](void* servidor, sqlite3*, int operacao, const char* banco, const char* tabela, std::int64_t,
         std::int64_t) {
        const LinhaMudada::Tipo tipo = operacao == TvqSqliteCode::Insert   ? LinhaMudada::Tipo::Insercao
                                       : operacao == TvqSqliteCode::Delete ? LinhaMudada::Tipo::Remocao
                                                                           : LinhaMudada::Tipo::Alteracao;
        static_cast<TvqSqliteServer*>(servidor)->aviso_(LinhaMudada{tipo, banco, tabela});
      },
      this);
}

bool TvqSqliteServer::InteiroDaLinha(bool antes, int coluna, std::int64_t& valor) const {
  sqlite3* db = Handle();
  sqlite3_value* lido = nullptr;
  const auto le = antes ? api_.preupdate_old : api_.preupdate_new;
  if (!db || !le || le(db, coluna, &lido) != TvqSqliteCode::Ok || !lido ||
      api_.value_type(lido) != TvqSqliteCode::TypeInteger)
    return false;
  valor = api_.value_int64(lido);
  return true;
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
