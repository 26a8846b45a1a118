#include "components/ConfinedVfs.h"

// Only the layouts of the engine's file layer are taken from its header; its
// functions are reached through the library loaded by name.
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "components/TvqSqliteApi.h"

namespace {

constexpr const char* kNome = "nexilo-confinado";
// The names that belong to a database file besides its own.
constexpr std::string_view kSufixoJournal = "-journal";
constexpr std::string_view kSufixos[] = {"", kSufixoJournal, "-wal", "-shm"};

// Set while this thread is inside an open of the engine's default layer
// that this layer asked for, whether it opens a journal, log or shared
// memory rather than the file itself, and whether the engine asked for
// reading only.
struct Confinamento {
  bool ativo = false;
  bool lateral = false;
  bool leitura = false;
};
thread_local Confinamento confinado;

class Confina {
 public:
  Confina(bool lateral, bool leitura) : antes_(confinado) { confinado = {true, lateral, leitura}; }
  ~Confina() { confinado = antes_; }
  Confina(const Confina&) = delete;
  Confina& operator=(const Confina&) = delete;

 private:
  Confinamento antes_;
};

thread_local ConfinedVfs::Refused ultimaRecusa;
thread_local std::uint64_t recusas = 0;

void Recusa(ConfinedVfs::Refusal motivo, const char* nome, bool lateral) {
  ultimaRecusa = {motivo, nome ? nome : "", lateral};
  ++recusas;
}

// The program's own files, by device and inode, each as many times as it
// is kept out.
struct Reservados {
  std::mutex trava;
  std::multiset<std::pair<dev_t, ino_t>> arquivos;
};
Reservados& DoPrograma() {
  static auto* const reservados = new Reservados;
  return *reservados;
}

bool DoPrograma(const struct stat& info) {
  Reservados& reservados = DoPrograma();
  const std::lock_guard<std::mutex> lock(reservados.trava);
  return reservados.arquivos.contains({info.st_dev, info.st_ino});
}

// What an open that failed before the descriptor could be asked tells of the
// name: the engine opens every name without following a link.
ConfinedVfs::Refusal RecusaDoErro(int erro) {
  switch (erro) {
    case ELOOP:
      return ConfinedVfs::Refusal::SymbolicLink;
    case EISDIR:
      return ConfinedVfs::Refusal::Folder;
    case ENXIO:
      return ConfinedVfs::Refusal::NotARegularFile;
    default:
      return ConfinedVfs::Refusal::None;
  }
}

// In place of the engine's own "open" (which is open(2) as it is). Inside an
// open of this layer a path is opened without waiting and kept only when
// the descriptor is a file of its own; the engine fills the low descriptors
// with /dev/null when standard input or output is closed, which never waits.
int AbreSoArquivoComum(const char* caminho, int flags, int modo) {
  if (!confinado.ativo || std::strcmp(caminho, "/dev/null") == 0) return open(caminho, flags, modo);
  const int fd = open(caminho, flags | O_NONBLOCK | O_NOCTTY, modo);
  if (fd < 0) {
    const int erro = errno;
    if (const ConfinedVfs::Refusal motivo = RecusaDoErro(erro); motivo != ConfinedVfs::Refusal::None)
      Recusa(motivo, caminho, confinado.lateral);
    errno = erro;
    return fd;
  }
  struct stat info {};
  ConfinedVfs::Refusal motivo =
      fstat(fd, &info) == 0 ? ConfinedVfs::Check(info) : ConfinedVfs::Refusal::NotARegularFile;
  // A file with other names is only read: what changes them is a write.
  if (motivo == ConfinedVfs::Refusal::OtherNames && confinado.leitura && (flags & O_ACCMODE) == O_RDONLY)
    motivo = ConfinedVfs::Refusal::None;
  const int estado = motivo == ConfinedVfs::Refusal::None ? fcntl(fd, F_GETFL) : -1;
  if (estado != -1 && ((flags & O_NONBLOCK) || fcntl(fd, F_SETFL, estado & ~O_NONBLOCK) == 0)) return fd;
  close(fd);
  if (motivo != ConfinedVfs::Refusal::None) Recusa(motivo, caminho, confinado.lateral);
  errno = motivo == ConfinedVfs::Refusal::Folder ? EISDIR : ENXIO;
  return -1;
}

// Names, each with how many files of the layer hold it open.
using Contagem = std::map<std::string, int, std::less<>>;

// The layer in one engine: the engine's default layer behind it, the main
// files open through it (by the full name the engine gives them), the
// main files whose journal is open, and the file methods that pass each
// call on to the default layer's.
struct Camada {
  sqlite3_vfs vfs{};
  sqlite3_vfs* real = nullptr;
  std::mutex trava;
  Contagem abertos;
  Contagem jornais;
  std::map<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>> espelhos;

  bool Proprio(std::string_view nome) {
    const std::lock_guard<std::mutex> lock(trava);
    return PrincipalDe(nome) != abertos.end();
  }
  // While a file's journal is open the engine asks after a name only as
  // the super-journal that the journal names: it would play the journal
  // back into the file when that name is there, and drop it unplayed when
  // not, whichever of the file's own names it is.
  bool Perguntavel(std::string_view nome) {
    const std::lock_guard<std::mutex> lock(trava);
    const auto principal = PrincipalDe(nome);
    return principal != abertos.end() && !jornais.contains(principal->first);
  }
  const std::string* Registra(Contagem& contagem, std::string_view nome) {
    const std::lock_guard<std::mutex> lock(trava);
    auto [posicao, novo] = contagem.try_emplace(std::string(nome), 0);
    ++posicao->second;
    return &posicao->first;
  }
  void Libera(Contagem& contagem, const std::string& nome) {
    const std::lock_guard<std::mutex> lock(trava);
    const auto posicao = contagem.find(nome);
    if (posicao != contagem.end() && --posicao->second == 0) contagem.erase(posicao);
  }
  const sqlite3_io_methods* Espelho(const sqlite3_io_methods* metodos);

 private:
  // The open main file of which `nome` is the own name or a side file's;
  // under the lock.
  Contagem::const_iterator PrincipalDe(std::string_view nome) const {
    for (std::string_view sufixo : kSufixos) {
      if (nome.size() <= sufixo.size() || !nome.ends_with(sufixo)) continue;
      const auto principal = abertos.find(nome.substr(0, nome.size() - sufixo.size()));
      if (principal != abertos.end()) return principal;
    }
    return abertos.end();
  }
};

// A file of the layer: the default layer's file follows it in the same block.
struct Arquivo {
  sqlite3_file base;
  Camada* camada;
  sqlite3_file* real;
  // For a main file its key among the open ones, for a main file's journal
  // the main file's key among those whose journal is open; nullptr for
  // another file.
  Contagem* contagem;
  const std::string* chave;
  // The name as the engine gave it, which it keeps while the file is open.
  const char* nome;
};
constexpr int kAlinhamento = alignof(std::max_align_t);
constexpr int kDeslocamento = (sizeof(Arquivo) + kAlinhamento - 1) / kAlinhamento * kAlinhamento;

Camada& DaCamada(sqlite3_vfs* vfs) {
  return *static_cast<Camada*>(vfs->pAppData);
}

// A call of a file method passed on to the default layer's file.
template <auto Metodo>
struct Passa;
template <typename R, typename... A, R (*sqlite3_io_methods::*Metodo)(sqlite3_file*, A...)>
struct Passa<Metodo> {
  static R Chama(sqlite3_file* arquivo, A... argumentos) {
    sqlite3_file* real = reinterpret_cast<Arquivo*>(arquivo)->real;
    return (real->pMethods->*Metodo)(real, argumentos...);
  }
};

// A call of the layer passed on to the default layer.
template <auto Metodo>
struct Repassa;
template <typename R, typename... A, R (*sqlite3_vfs::*Metodo)(sqlite3_vfs*, A...)>
struct Repassa<Metodo> {
  static R Chama(sqlite3_vfs* vfs, A... argumentos) {
    sqlite3_vfs* real = DaCamada(vfs).real;
    return (real->*Metodo)(real, argumentos...);
  }
};

int Fecha(sqlite3_file* arquivo) {
  auto* proprio = reinterpret_cast<Arquivo*>(arquivo);
  const int rc = proprio->real->pMethods->xClose(proprio->real);
  if (proprio->chave) proprio->camada->Libera(*proprio->contagem, *proprio->chave);
  return rc;
}

// A function of the tests run at some call of a file method, and whether
// there is one: asked without the lock while there is none.
template <typename Funcao>
struct Gancho {
  std::mutex trava;
  Funcao funcao;
  std::atomic<bool> definido{false};

  Funcao Troca(Funcao nova) {
    const std::lock_guard<std::mutex> lock(trava);
    definido.store(static_cast<bool>(nova), std::memory_order_release);
    return std::exchange(funcao, std::move(nova));
  }
  template <typename... A>
  void Chama(A... argumentos) {
    if (!definido.load(std::memory_order_acquire)) return;
    Funcao copia;
    {
      const std::lock_guard<std::mutex> lock(trava);
      copia = funcao;
    }
    if (copia) copia(argumentos...);
  }
};
Gancho<ConfinedVfs::SyncHook>& AoSincronizar() {
  static auto* const gancho = new Gancho<ConfinedVfs::SyncHook>;
  return *gancho;
}
Gancho<ConfinedVfs::ReadHook>& AoLer() {
  static auto* const gancho = new Gancho<ConfinedVfs::ReadHook>;
  return *gancho;
}

int Sincroniza(sqlite3_file* arquivo, int flags) {
  AoSincronizar().Chama(reinterpret_cast<Arquivo*>(arquivo)->nome);
  return Passa<&sqlite3_io_methods::xSync>::Chama(arquivo, flags);
}

int Le(sqlite3_file* arquivo, void* destino, int bytes, sqlite3_int64 posicao) {
  AoLer().Chama(reinterpret_cast<Arquivo*>(arquivo)->nome, std::int64_t{posicao}, bytes);
  return Passa<&sqlite3_io_methods::xRead>::Chama(arquivo, destino, bytes, posicao);
}

// The shared memory of a log is opened by the default layer at its first map.
int MapeiaMemoria(sqlite3_file* arquivo, int regiao, int tamanho, int estende, void volatile** memoria) {
  const Confina confina(true, false);
  return Passa<&sqlite3_io_methods::xShmMap>::Chama(arquivo, regiao, tamanho, estende, memoria);
}

template <auto Metodo>
void Troca(sqlite3_io_methods& espelho) {
  if (espelho.*Metodo) espelho.*Metodo = &Passa<Metodo>::Chama;
}

// The same methods as the default layer's file has, a missing one missing
// too: the engine tells what a file can do by them.
const sqlite3_io_methods* Camada::Espelho(const sqlite3_io_methods* metodos) {
  const std::lock_guard<std::mutex> lock(trava);
  std::unique_ptr<sqlite3_io_methods>& espelho = espelhos[metodos];
  if (espelho) return espelho.get();
  espelho = std::make_unique<sqlite3_io_methods>(*metodos);
  using M = sqlite3_io_methods;
  espelho->xClose = &Fecha;
  espelho->xRead = &Le;
  Troca<&M::xWrite>(*espelho);
  Troca<&M::xTruncate>(*espelho);
  if (espelho->xSync) espelho->xSync = &Sincroniza;
  Troca<&M::xFileSize>(*espelho);
  Troca<&M::xLock>(*espelho);
  Troca<&M::xUnlock>(*espelho);
  Troca<&M::xCheckReservedLock>(*espelho);
  Troca<&M::xFileControl>(*espelho);
  Troca<&M::xSectorSize>(*espelho);
  Troca<&M::xDeviceCharacteristics>(*espelho);
  if (metodos->iVersion >= 2) {
    if (espelho->xShmMap) espelho->xShmMap = &MapeiaMemoria;
    Troca<&M::xShmLock>(*espelho);
    Troca<&M::xShmBarrier>(*espelho);
    Troca<&M::xShmUnmap>(*espelho);
  }
  if (metodos->iVersion >= 3) {
    Troca<&M::xFetch>(*espelho);
    Troca<&M::xUnfetch>(*espelho);
  }
  return espelho.get();
}

constexpr int kTipos = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TRANSIENT_DB |
                       SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL |
                       SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;

// A file without a name is one the engine makes anew for itself (a
// temporary file); a main file is the one the program asked for; a
// journal or a log must be a main file's own.
bool PodeAbrir(Camada& camada, const char* nome, int flags) {
  if (nome == nullptr) return true;
  const int tipo = flags & kTipos;
  if (tipo == SQLITE_OPEN_MAIN_DB) return true;
  if ((tipo == SQLITE_OPEN_MAIN_JOURNAL || tipo == SQLITE_OPEN_WAL) && camada.Proprio(nome)) return true;
  Recusa(ConfinedVfs::Refusal::OtherFile, nome, false);
  return false;
}

int Abre(sqlite3_vfs* vfs, const char* nome, sqlite3_file* arquivo, int flags, int* saida) {
  Camada& camada = DaCamada(vfs);
  auto* proprio = reinterpret_cast<Arquivo*>(arquivo);
  proprio->base.pMethods = nullptr;
  proprio->camada = &camada;
  proprio->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(arquivo) + kDeslocamento);
  proprio->real->pMethods = nullptr;
  proprio->contagem = nullptr;
  proprio->chave = nullptr;
  proprio->nome = nome;
  if (!PodeAbrir(camada, nome, flags)) return SQLITE_CANTOPEN;
  const int tipo = flags & kTipos;
  int rc = SQLITE_OK;
  {
    const Confina confina(tipo != SQLITE_OPEN_MAIN_DB, (flags & SQLITE_OPEN_READONLY) != 0);
    rc = camada.real->xOpen(camada.real, nome, proprio->real, flags, saida);
  }
  if (rc != SQLITE_OK) {
    if (proprio->real->pMethods) proprio->real->pMethods->xClose(proprio->real);
    return rc;
  }
  proprio->base.pMethods = camada.Espelho(proprio->real->pMethods);
  if (nome && tipo == SQLITE_OPEN_MAIN_DB) proprio->contagem = &camada.abertos;
  if (nome && tipo == SQLITE_OPEN_MAIN_JOURNAL) proprio->contagem = &camada.jornais;
  if (proprio->contagem) {
    // A journal is counted under its main file's name.
    std::string_view chave(nome);
    if (tipo == SQLITE_OPEN_MAIN_JOURNAL && chave.ends_with(kSufixoJournal))
      chave.remove_suffix(kSufixoJournal.size());
    proprio->chave = camada.Registra(*proprio->contagem, chave);
  }
  return SQLITE_OK;
}

int Apaga(sqlite3_vfs* vfs, const char* nome, int sincroniza) {
  Camada& camada = DaCamada(vfs);
  if (!camada.Proprio(nome)) {
    Recusa(ConfinedVfs::Refusal::OtherFile, nome, false);
    return SQLITE_IOERR_DELETE;
  }
  return camada.real->xDelete(camada.real, nome, sincroniza);
}

// The engine asks after a super-journal before it plays a journal back, and
// takes a journal whose super-journal is absent as committed: it deletes
// the journal unplayed, and plays back and deletes one whose super-journal
// is there. An error instead stops it with the file and the journal as
// they are.
int Acessa(sqlite3_vfs* vfs, const char* nome, int flags, int* resultado) {
  Camada& camada = DaCamada(vfs);
  if (!camada.Perguntavel(nome)) {
    Recusa(ConfinedVfs::Refusal::OtherFile, nome, false);
    *resultado = 0;
    return SQLITE_IOERR_ACCESS;
  }
  return camada.real->xAccess(camada.real, nome, flags, resultado);
}

// The layers made, one for each engine; the engine keeps them for as long
// as it is loaded.
std::vector<Camada*>& Camadas() {
  static auto* const camadas = new std::vector<Camada*>;
  return *camadas;
}

}  // namespace

ConfinedVfs::Refused ConfinedVfs::TakeRefusal() {
  return std::exchange(ultimaRecusa, Refused{});
}

ConfinedVfs::SyncHook ConfinedVfs::SetSyncHook(SyncHook hook) {
  return AoSincronizar().Troca(std::move(hook));
}

ConfinedVfs::ReadHook ConfinedVfs::SetReadHook(ReadHook hook) {
  return AoLer().Troca(std::move(hook));
}

std::uint64_t ConfinedVfs::Refusals() {
  return recusas;
}

ConfinedVfs::Refusal ConfinedVfs::Check(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return Refusal::Folder;
  if (S_ISFIFO(info.st_mode)) return Refusal::NamedPipe;
  if (S_ISLNK(info.st_mode)) return Refusal::SymbolicLink;
  if (!S_ISREG(info.st_mode)) return Refusal::NotARegularFile;
  if (DoPrograma(info)) return Refusal::ProgramsOwn;
  if (info.st_nlink != 1) return Refusal::OtherNames;
  return Refusal::None;
}

ConfinedVfs::KeepOut::KeepOut(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return;
  device_ = info.st_dev;
  inode_ = info.st_ino;
  kept_ = true;
  Reservados& reservados = DoPrograma();
  const std::lock_guard<std::mutex> lock(reservados.trava);
  reservados.arquivos.emplace(device_, inode_);
}

ConfinedVfs::KeepOut::~KeepOut() {
  if (!kept_) return;
  Reservados& reservados = DoPrograma();
  const std::lock_guard<std::mutex> lock(reservados.trava);
  const auto posicao = reservados.arquivos.find({device_, inode_});
  if (posicao != reservados.arquivos.end()) reservados.arquivos.erase(posicao);
}

const char* ConfinedVfs::Name(const TvqSqliteApi& api) {
  if (!api.vfs_find || !api.vfs_register) return nullptr;
  static std::mutex trava;
  const std::lock_guard<std::mutex> lock(trava);
  if (api.vfs_find(kNome)) return kNome;
  sqlite3_vfs* real = api.vfs_find(nullptr);
  if (!real || real->iVersion < 3 || !real->xSetSystemCall ||
      real->xSetSystemCall(real, "open", reinterpret_cast<sqlite3_syscall_ptr>(&AbreSoArquivoComum)) != SQLITE_OK)
    return nullptr;
  auto camada = std::make_unique<Camada>();
  camada->real = real;
  sqlite3_vfs& vfs = camada->vfs;
  using V = sqlite3_vfs;
  vfs.iVersion = 2;
  vfs.szOsFile = kDeslocamento + real->szOsFile;
  vfs.mxPathname = real->mxPathname;
  vfs.zName = kNome;
  vfs.pAppData = camada.get();
  vfs.xOpen = &Abre;
  vfs.xDelete = &Apaga;
  vfs.xAccess = &Acessa;
  vfs.xFullPathname = &Repassa<&V::xFullPathname>::Chama;
  vfs.xDlOpen = &Repassa<&V::xDlOpen>::Chama;
  vfs.xDlError = &Repassa<&V::xDlError>::Chama;
  vfs.xDlSym = &Repassa<&V::xDlSym>::Chama;
  vfs.xDlClose = &Repassa<&V::xDlClose>::Chama;
  vfs.xRandomness = &Repassa<&V::xRandomness>::Chama;
  vfs.xSleep = &Repassa<&V::xSleep>::Chama;
  vfs.xCurrentTime = &Repassa<&V::xCurrentTime>::Chama;
  vfs.xGetLastError = &Repassa<&V::xGetLastError>::Chama;
  vfs.xCurrentTimeInt64 = &Repassa<&V::xCurrentTimeInt64>::Chama;
  if (api.vfs_register(&vfs, 0) != SQLITE_OK) return nullptr;
  Camadas().push_back(camada.release());
  return kNome;
}
