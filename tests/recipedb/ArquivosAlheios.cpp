/*
 * Puts recipe files into the states that other programs or an interrupted commit leave behind,
 * driving SQLite directly, and records what lies at a path so that two moments can be compared.
 * Work that has to die midway, or hold a connection as another program would, runs in a process of
 * its own: a function is registered under a name at static initialisation, and its caller starts
 * it by that name and judges it by its exit code or the lines they exchange. Database steps are
 * chained on an `ok` flag, so the first failure skips the statements after it while the handles
 * are still closed.
 */
#include "tests/recipedb/ArquivosAlheios.h"

#include <QByteArrayList>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <grp.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "recipedb/EsquemaReceitas.h"
#include "tests/support/ProcessoProprio.h"

namespace recipedb::test {
namespace {

// The engine's file layer, whose main database files end the process at
// their write number `ultimaEscrita`: a commit writes the file's pages only
// once its journal is synced, so the process ends inside the commit.
const sqlite3_io_methods* metodosReais = nullptr;
// The real method table with xWrite replaced. It is static because the opened file keeps a pointer
// to it for as long as it is open.
sqlite3_io_methods metodosQueMorrem{};
int escritas = 0;
int ultimaEscrita = 0;

// The count goes up before the comparison and the process ends before the real write. With
// `ultimaEscrita` at 2, the first write reaches the file and the second does not. _exit runs no
// handlers and closes no connection, so nothing rolls the transaction back or takes the journal
// away.
int EscreveOuMorre(sqlite3_file* arquivo, const void* dados, int bytes, sqlite3_int64 posicao) {
  if (++escritas == ultimaEscrita) _exit(0);
  return metodosReais->xWrite(arquivo, dados, bytes, posicao);
}

// Only files opened with SQLITE_OPEN_MAIN_DB get the replaced table, so writes to the journal are
// neither counted nor stopped.
int AbreQueMorre(sqlite3_vfs* vfs, const char* nome, sqlite3_file* arquivo, int flags, int* saida) {
  auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  // The real xOpen must get its own VFS object: in the wrapper, pAppData holds the pointer to the
  // real VFS, not what the real one keeps there.
  const int rc = real->xOpen(real, nome, arquivo, flags, saida);
  if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && arquivo->pMethods) {
    metodosReais = arquivo->pMethods;
    // The whole table is copied first, so that locking, syncing and reading still go to the real
    // methods.
    metodosQueMorrem = *metodosReais;
    metodosQueMorrem.xWrite = EscreveOuMorre;
    arquivo->pMethods = &metodosQueMorrem;
  }
  return rc;
}

bool Executa(sqlite3* db, const QString& comando) {
  return sqlite3_exec(db, comando.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}


// Every row of `tabela` from one connection into the other, value by value:
// databases of two encodings cannot be attached to one connection.
bool CopiaLinhas(sqlite3* origem, sqlite3* destino, const QString& tabela) {
  sqlite3_stmt* leitura = nullptr;
  sqlite3_stmt* escrita = nullptr;
  // A table name cannot be a bound parameter, so it goes into the text as it is and must be a
  // plain identifier.
  bool ok = sqlite3_prepare_v2(origem, QStringLiteral("select * from %1").arg(tabela).toUtf8().constData(), -1,
                               &leitura, nullptr) == SQLITE_OK;
  const int colunas = ok ? sqlite3_column_count(leitura) : 0;
  QStringList marcas;
  // One marker for each column: three columns give "?,?,?".
  for (int i = 0; i < colunas; ++i) marcas << QStringLiteral("?");
  ok = ok && sqlite3_prepare_v2(destino,
                                QStringLiteral("insert into %1 values (%2)")
                                    .arg(tabela, marcas.join(QLatin1Char(',')))
                                    .toUtf8()
                                    .constData(),
                                -1, &escrita, nullptr) == SQLITE_OK;
  while (ok && sqlite3_step(leitura) == SQLITE_ROW) {
    // Columns count from 0 and parameters from 1. Binding the value itself keeps its type, and
    // SQLite converts a text to the encoding of the destination.
    for (int i = 0; i < colunas; ++i) sqlite3_bind_value(escrita, i + 1, sqlite3_column_value(leitura, i));
    // The insert must be reset before it can run with the next row.
    ok = sqlite3_step(escrita) == SQLITE_DONE && sqlite3_reset(escrita) == SQLITE_OK;
  }
  // Both are finalized on every path, since sqlite3_close refuses a connection with open
  // statements; finalizing a null statement does nothing.
  sqlite3_finalize(leitura);
  sqlite3_finalize(escrita);
  return ok;
}

// The writer of MorreNaEscrita, in its own process: the file, the write
// number, then the statements. Ends at that write with 0; any other end is
// another code.
int MorreNaEscritaNoProcesso(const QStringList& argumentos) {
  if (argumentos.size() < 2) return 2;
  ultimaEscrita = argumentos[1].toInt();
  // SQLite keeps the pointer to a registered VFS, so the copy is static. Copying the default one
  // also keeps the size it needs for its file objects.
  static sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
  // Has to be looked up before the registration below makes the copy the default; afterwards the
  // same call would return the copy, and AbreQueMorre would call itself without end.
  vfs.pAppData = sqlite3_vfs_find(nullptr);
  vfs.zName = "morre_no_commit";
  vfs.xOpen = AbreQueMorre;
  // The 1 makes it the default, which the open below uses because it names no VFS.
  sqlite3_vfs_register(&vfs, 1);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(argumentos[0]).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    _exit(2);
  bool ok = Executa(db, QStringLiteral("begin"));
  for (const QString& comando : argumentos.mid(2)) ok = ok && Executa(db, comando);
  if (ok) Executa(db, QStringLiteral("commit"));
  // Reached when a statement failed or when the commit ended before the chosen write came; neither
  // may look like the exit 0 of EscreveOuMorre.
  _exit(3);
}

// Kept for the side effect of its initialiser, which ties the name to the function that
// MorreNaEscrita starts.
[[maybe_unused]] const bool kMorreNaEscrita = RegistraPassoProprio("morre-na-escrita", &MorreNaEscritaNoProcesso);

// Runs `comandos` in one transaction in a process of its own that ends at
// the file's write number `escrita` of the commit.
bool MorreNaEscrita(const QString& caminho, const QStringList& comandos, int escrita) {
  // Exit 0 alone only tells that the write was reached. The journal must also be there, which it
  // would not be for a file in log mode, whose pages are written by a checkpoint.
  return RodaEmProcessoProprio("morre-na-escrita", QStringList{caminho, QString::number(escrita)} + comandos) == 0 &&
         QFile::exists(caminho + QStringLiteral("-journal"));
}

}  // namespace

bool MorreNoCommit(const QString& caminho, const QStringList& comandos, int paginas) {
  // The fatal write never reaches the file, hence the one more: for 1 page the process ends at
  // write 2, for 3 pages at write 4.
  return MorreNaEscrita(caminho, comandos, paginas + 1);
}

bool MorreAntesDasPaginas(const QString& caminho, const QStringList& comandos) {
  return MorreNaEscrita(caminho, comandos, 1);
}

// The mode is in the file's header once the connection that set it closed.
bool CopiaComLog(const QString& origem, const QString& caminho, const QStringList& comandos) {
  const QByteArray nome = QFile::encodeName(origem);
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(nome.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            Executa(db, QStringLiteral("pragma journal_mode = wal"));
  sqlite3_close(db);
  // Cleared so that, when `ok` is already false and the second open is skipped, the close at the
  // end gets null and not a handle closed before.
  db = nullptr;
  ok = ok && sqlite3_open_v2(nome.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  for (const QString& comando : comandos) ok = ok && Executa(db, comando);
  // QFile::copy does not overwrite, so a file already at either target makes this fail.
  ok = ok && QFile::copy(origem, caminho) &&
       QFile::copy(origem + QStringLiteral("-wal"), caminho + QStringLiteral("-wal"));
  sqlite3_close(db);
  return ok;
}

bool ComOutroNomeELogPorLink(const QString& origem, const QString& caminho, const QString& log,
                             const QStringList& comandos) {
  const QString aoLado = caminho + QStringLiteral("-wal");
  // The log must be moved away first, because the symbolic link takes the name it had. QFile::link
  // makes a symbolic link, the plain link call a hard one.
  return CopiaComLog(origem, caminho, comandos) && QFile::rename(aoLado, log) && QFile::link(log, aoLado) &&
         link(QFile::encodeName(caminho).constData(),
              QFile::encodeName(caminho + QStringLiteral(".outro")).constData()) == 0;
}

const LidoComoEsta kLidosComoEstao[2] = {{"in log mode, nothing beside it", false}, {"with other names", true}};

// Stands before kEscritasAlheias, which copies it: objects of one source file are initialised in
// the order they are written.
const QString kSomaCem = QStringLiteral("update receitas_qm101plus set setpoint = setpoint + 100");

// `soma` must agree with the statements: a setpoint of 7 becomes 107 in the first and third cases
// and is 7 again in the second, although its row was deleted and inserted anew. The table `copia`
// is temporary, so it belongs to one connection and the statements of a case must all run on the
// same one.
const EscritaAlheia kEscritasAlheias[3] = {
    {"changes every row", {kSomaCem}, 100},
    {"deletes the rows and puts them back",
     {QStringLiteral("create temp table copia as select * from receitas_qm101plus"),
      QStringLiteral("delete from receitas_qm101plus"),
      QStringLiteral("insert into receitas_qm101plus select * from copia")},
     0},
    {"deletes the rows and puts them back changed",
     {QStringLiteral("create temp table copia as select * from receitas_qm101plus"),
      QStringLiteral("update copia set setpoint = setpoint + 100"), QStringLiteral("delete from receitas_qm101plus"),
      QStringLiteral("insert into receitas_qm101plus select * from copia")},
     100},
};

const char* const kMudouNaLeitura[4] = {
    "O arquivo \"%1\" mudou enquanto era lido: outro programa gravou nele durante cada leitura. Nada do que foi "
    "lido foi usado; tente de novo quando o outro programa terminar.",
    "The file \"%1\" changed while it was being read: another program wrote to it during each read. Nothing that "
    "was read was used; try again once the other program is done.",
    "El archivo \"%1\" cambió mientras se leía: otro programa escribió en él durante cada lectura. No se usó nada "
    "de lo leído; inténtelo de nuevo cuando el otro programa termine.",
    "Le fichier \"%1\" a changé pendant sa lecture : un autre programme y a écrit pendant chaque lecture. Rien de "
    "ce qui a été lu n'a été utilisé ; réessayez quand l'autre programme aura terminé.",
};

bool EmPaginasPequenasSemLog(const QString& caminho) {
  sqlite3* db = nullptr;
  // The order matters: SQLite does not change the page size of a file in log mode, and for a file
  // with content the new size takes effect only at the vacuum. So the log mode is left first and
  // set again last.
  const bool ok = sqlite3_open_v2(QFile::encodeName(caminho).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                      SQLITE_OK &&
                  Executa(db, QStringLiteral("pragma journal_mode = delete")) &&
                  Executa(db, QStringLiteral("pragma page_size = 512")) && Executa(db, QStringLiteral("vacuum")) &&
                  Executa(db, QStringLiteral("pragma journal_mode = wal"));
  sqlite3_close(db);
  // Looked at only after the close, because it is the close of the last connection that takes the
  // log and its index away.
  return ok && !QFile::exists(caminho + QStringLiteral("-wal")) && !QFile::exists(caminho + QStringLiteral("-shm"));
}

QString ParaLerComoEsta(const QString& modelo, const QString& caminho, bool outroNome) {
  if (!QFile::copy(modelo, caminho)) return {};
  if (!outroNome) return caminho;
  const QString outro = caminho + QStringLiteral(".link");
  // SQLite names the log after the name it opened, so a writer going through "x.rec.link" logs to
  // "x.rec.link-wal", and nothing appears beside "x.rec".
  return link(QFile::encodeName(caminho).constData(), QFile::encodeName(outro).constData()) == 0 ? outro : QString();
}

namespace {

// The writer of GravaEFecha, in its own process: the file, then the
// statements. Exit 0 once it committed and closed with no log left.
int GravaEFechaNoProcesso(const QStringList& argumentos) {
  if (argumentos.isEmpty()) return 2;
  const QByteArray nome = QFile::encodeName(argumentos.first());
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(nome.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "begin", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (const QString& comando : argumentos.mid(1))
    ok = ok && sqlite3_exec(db, comando.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) == SQLITE_OK;
  // The close stands to the left of && so that it runs even when a statement failed.
  ok = sqlite3_close(db) == SQLITE_OK && ok;
  struct stat info {};
  // lstat also finds a symbolic link whose target is gone, so such a link still counts as a log
  // left behind.
  return ok && lstat((nome + "-wal").constData(), &info) != 0 ? 0 : 3;
}

[[maybe_unused]] const bool kGravaEFecha = RegistraPassoProprio("grava-e-fecha", &GravaEFechaNoProcesso);

}  // namespace

bool GravaEFecha(const QString& caminho, const QStringList& comandos) {
  return RodaEmProcessoProprio("grava-e-fecha", QStringList{caminho} + comandos) == 0;
}

namespace {

// The reader of LeitorAlheio, in its own process: the file, and
// "somente-leitura" for a connection that may only read. It says
// "lendo" once its read holds, "solto" once the read ended at the line
// "solta", and closes at the end of its input; exit 0 when all went well.
int LeAteSoltarNoProcesso(const QStringList& argumentos) {
  if (argumentos.isEmpty()) return 2;
  sqlite3* db = nullptr;
  sqlite3_stmt* leitura = nullptr;
  // With no second argument value(1) is an empty string, which selects reading and writing.
  const int modo = argumentos.value(1) == QStringLiteral("somente-leitura") ? SQLITE_OPEN_READONLY
                                                                           : SQLITE_OPEN_READWRITE;
  // A plain begin takes no lock; the read starts with the first row, so the step is what makes the
  // transaction hold the file.
  bool ok = sqlite3_open_v2(QFile::encodeName(argumentos.first()).constData(), &db, modo, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "begin", nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "select count(*) from receitas", -1, &leitura, nullptr) == SQLITE_OK &&
            sqlite3_step(leitura) == SQLITE_ROW;
  // Ends the statement but not the read, which the open transaction keeps until the commit.
  sqlite3_finalize(leitura);
  const auto diz = [](const char* linha) {
    std::fputs(linha, stdout);
    // Output to a pipe is buffered in blocks; without the flush the line would stay here while the
    // other process waits for it.
    std::fflush(stdout);
  };
  if (ok) diz("lendo\n");
  char linha[64];
  while (ok && std::fgets(linha, sizeof linha, stdin) != nullptr) {
    // fgets keeps the newline, so it is part of the comparison; other lines are ignored.
    if (std::strcmp(linha, "solta\n") != 0) continue;
    // A second "solta" would find no open transaction: the commit fails, the loop ends and the
    // exit code is 3.
    ok = sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) diz("solto\n");
  }
  ok = sqlite3_close(db) == SQLITE_OK && ok;
  return ok ? 0 : 3;
}

[[maybe_unused]] const bool kLeAteSoltar = RegistraPassoProprio("le-ate-soltar", &LeAteSoltarNoProcesso);

}  // namespace

// `passo` is declared before `lendo` and so is initialised first, which lets the second
// initialiser wait for the process's first line.
LeitorAlheio::LeitorAlheio(const QString& caminho, bool somenteLeitura)
    : passo(std::make_unique<PassoEmCurso>(
          "le-ate-soltar", somenteLeitura ? QStringList{caminho, QStringLiteral("somente-leitura")} : QStringList{caminho})),
      lendo(passo->Ouve() == "lendo") {}

// Defined here because the header only declares PassoEmCurso, and unique_ptr needs the full type
// to delete it.
LeitorAlheio::~LeitorAlheio() = default;

bool LeitorAlheio::Solta() {
  // A reader that never got its read, or already ended it, answers false without being sent
  // anything.
  if (!lendo || !passo->Diz("solta") || passo->Ouve() != "solto") return false;
  lendo = false;
  return true;
}

bool LeitorAlheio::Fecha() {
  // Cleared first, so that a later Solta does not talk to a process that has ended.
  lendo = false;
  return passo->Fim() == 0;
}

// The record ends the journal: the page number past the lock page (which
// no page of the file ever has), the name, its length, the sum of its bytes
// and the journal's magic, the numbers big-endian.
bool NomeiaSuperJournal(const QString& caminho, const QByteArray& nome) {
  QFile banco(caminho);
  if (!banco.open(QIODevice::ReadOnly)) return false;
  const QByteArray cabecalho = banco.read(18);
  if (cabecalho.size() != 18) return false;
  // Bytes 16 and 17 of the file hold the page size, big-endian. The unsigned casts keep a byte
  // above 127 from spreading its sign into the upper bits.
  const std::uint32_t lido = (std::uint32_t{static_cast<unsigned char>(cabecalho[16])} << 8) |
                             static_cast<unsigned char>(cabecalho[17]);
  // 65536 does not fit in two bytes, so the format stores it as 1.
  const std::uint32_t tamanhoDaPagina = lido == 1 ? 65536 : lido;
  constexpr std::uint32_t kBytePendente = 0x40000000;
  std::uint32_t soma = 0;
  // Bytes count as signed and the sum wraps at 32 bits: "ab" gives 97 + 98 = 195, while a byte
  // 0xE9 takes 23 away.
  for (const char c : nome) soma += static_cast<std::uint32_t>(static_cast<signed char>(c));
  const auto numero = [](std::uint32_t valor) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(valor >> (24 - 8 * i));
    return bytes;
  };
  // With pages of 4096 bytes the number is 1073741824 / 4096 + 1 = 262145, written as 00 04 00 01.
  // The record is 20 bytes longer than the name.
  const QByteArray registro = numero(kBytePendente / tamanhoDaPagina + 1) + nome +
                              numero(static_cast<std::uint32_t>(nome.size())) + numero(soma) +
                              QByteArray::fromHex("d9d505f920a163d7");
  QFile journal(caminho + QStringLiteral("-journal"));
  // The journal must already exist: opening for append would otherwise create one that holds
  // nothing but this record.
  return journal.open(QIODevice::Append) && journal.write(registro) == registro.size();
}

bool CriaUtf16(const QString& caminho, const QString& origem) {
  sqlite3* db = nullptr;
  sqlite3* fonte = nullptr;
  bool ok = sqlite3_open(QFile::encodeName(caminho).constData(), &db) == SQLITE_OK &&
            sqlite3_open(QFile::encodeName(origem).constData(), &fonte) == SQLITE_OK &&
            Executa(db, QStringLiteral("pragma encoding = 'UTF-16le'")) && Executa(db, QStringLiteral("begin"));
  for (const QString& comando : EsquemaReceitas()) ok = ok && Executa(db, comando);
  QStringList tabelas{QStringLiteral("receitas")};
  for (const SchemaTable& tabela : RecipeTables()) tabelas << QString::fromLatin1(tabela.name);
  for (const QString& tabela : tabelas) ok = ok && CopiaLinhas(fonte, db, tabela);
  // Schema and rows share one transaction; after a failure it is never committed, and the close
  // below rolls it back.
  ok = ok && Executa(db, QStringLiteral("commit"));
  sqlite3_close(fonte);
  sqlite3_close(db);
  return ok;
}

QStringList RaizDeOutra(const QString& tabela, const QString& outra) {
  return {QStringLiteral("pragma writable_schema = on"),
          QStringLiteral("update sqlite_master set rootpage = (select rootpage from sqlite_master where name = '%2') "
                         "where name = '%1'")
              .arg(tabela, outra)};
}

Estado EstadoDe(const QString& caminho) {
  struct stat info {};
  Estado estado;
  const QByteArray nome = QFile::encodeName(caminho);
  // lstat describes a link itself and not its target. A path that cannot be examined gives the
  // default state, with `existe` false.
  if (lstat(nome.constData(), &info) != 0) return estado;
  estado.existe = true;
  estado.modo = info.st_mode;
  // Other kinds, such as a named pipe, keep only their mode: opening a pipe to read could block
  // until a writer came.
  if (S_ISREG(info.st_mode)) {
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::ReadOnly)) estado.conteudo = arquivo.readAll();
  } else if (S_ISDIR(info.st_mode)) {
    const QDir::Filters nomes = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    estado.conteudo = QDir(caminho).entryList(nomes).join('\n').toUtf8();
  } else if (S_ISLNK(info.st_mode)) {
    estado.conteudo = QFile::encodeName(QFile::symLinkTarget(caminho));
  }
  return estado;
}

std::map<QString, Estado> EstadoDaPasta(const QString& pasta) {
  std::map<QString, Estado> estados;
  QDirIterator nomes(pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
  while (nomes.hasNext()) {
    const QString caminho = nomes.next();
    // Keys are relative to `pasta`, as in "sub/x.rec". Links to folders are listed but not
    // entered, since the iterator is not told to follow them.
    estados[QDir(pasta).relativeFilePath(caminho)] = EstadoDe(caminho);
  }
  return estados;
}

std::string Diferentes(const std::map<QString, Estado>& antes, const std::map<QString, Estado>& depois) {
  QStringList nomes;
  // This pass finds names that went or changed, the next one those that are new. From {a, b} to {b
  // changed, c} the answer is "a b c".
  for (const auto& [nome, estado] : antes) {
    const auto agora = depois.find(nome);
    if (agora == depois.end() || !(agora->second == estado)) nomes << nome;
  }
  for (const auto& [nome, estado] : depois) {
    if (!antes.contains(nome)) nomes << nome;
  }
  return nomes.join(QLatin1Char(' ')).toStdString();
}

std::optional<QByteArray> ComoUsuarioComum(const std::function<QByteArray()>& acao, const QStringList& pipes) {
  int canal[2];
  if (pipe2(canal, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t filho = fork();
  if (filho == 0) {
    close(canal[0]);
    constexpr uid_t kComum = 65534;
    // Groups go first and the user last: once setuid has given up root, the other two calls would
    // be refused.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kComum) != 0 || setuid(kComum) != 0)) _exit(2);
    const QByteArray resposta = acao();
    // A write to a pipe may take only part of the bytes, so it goes on from where the last one
    // stopped.
    for (qsizetype escrito = 0; escrito < resposta.size();) {
      const ssize_t n = write(canal[1], resposta.constData() + escrito, static_cast<size_t>(resposta.size() - escrito));
      if (n <= 0) _exit(3);
      escrito += n;
    }
    // _exit keeps the child from running the test program's exit handlers and from flushing output
    // buffers copied by the fork.
    _exit(0);
  }
  // While this end stays open here, the read below would never see the end of the answer.
  close(canal[1]);
  QByteArray resposta;
  int estado = 0;
  const bool terminou = filho > 0 && SemTravar(
                                         [&] {
                                           char bloco[4096];
                                           // Reads to the end before waiting for the child: an
                                           // answer larger than the pipe's buffer would otherwise
                                           // block the child in write and this process in waitpid.
                                           for (;;) {
                                             const ssize_t n = read(canal[0], bloco, sizeof bloco);
                                             if (n < 0 && errno == EINTR) continue;
                                             if (n <= 0) break;
                                             resposta.append(bloco, n);
                                           }
                                           while (waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
                                           }
                                         },
                                         pipes);
  close(canal[0]);
  // Part of an answer from a child that failed is dropped. An empty answer from one that ended
  // well is still returned, as an empty array.
  if (!terminou || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return std::nullopt;
  return resposta;
}

bool SemTravar(const std::function<void()>& acao, const QStringList& pipes) {
  std::mutex trava;
  std::condition_variable fim;
  bool terminou = false;
  bool travou = false;
  std::thread guarda([&] {
    std::unique_lock<std::mutex> lock(trava);
    // Far beyond what a refusal takes, however busy the machine: the guard
    // only ends a test that would otherwise hang.
    if (fim.wait_for(lock, std::chrono::seconds(60), [&] { return terminou; })) return;
    // Stays true even if the action then ends, because it ended only with the guard's help.
    travou = true;
    // Repeats because the action may block again, on the same pipe or another, after one open was
    // released.
    while (!terminou) {
      for (const QString& pipe : pipes) {
        // Without O_NONBLOCK the guard itself would block on a pipe that nobody is reading; with
        // it, that open just fails. Where a reader waits, the open releases it and the close gives
        // it end of file.
        const int fd = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) close(fd);
      }
      // The wait gives up the mutex, which lets the calling thread set `terminou`.
      fim.wait_for(lock, std::chrono::milliseconds(100), [&] { return terminou; });
    }
  });
  // Must not throw: leaving here with the guard still joinable would end the program.
  acao();
  {
    // Set under the mutex so that the guard cannot miss it between testing the flag and going to
    // sleep.
    const std::lock_guard<std::mutex> lock(trava);
    terminou = true;
  }
  fim.notify_all();
  // The guard uses this function's locals, so it must be over before they go and before `travou`
  // is read.
  guarda.join();
  return !travou;
}

}  // namespace recipedb::test
