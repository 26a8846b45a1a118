/*
 * Runs a registered function in a fresh process of this same executable. The parent spawns itself
 * with a marker argument and the step's name; in the child, PassoPedido looks the name up and
 * calls the function, so steps must be registered before that. The caller either waits for the
 * exit code at once or keeps the step running and trades lines with it over two pipes.
 */
#include "tests/support/ProcessoProprio.h"

#include <QByteArray>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kPedido = "--passo-proprio";

// Built at first use, so a registration made during static initialization finds the map whatever
// the order of the source files.
std::map<std::string, PassoProprio>& Passos() {
  static std::map<std::string, PassoProprio> passos;
  return passos;
}

}  // namespace

bool RegistraPassoProprio(const char* nome, PassoProprio passo) {
  // A name already taken keeps its first step, and the answer is false.
  return Passos().emplace(nome, passo).second;
}

namespace {

// Starts the step `nome` in a new process of this program, with `acoes`
// on its files; -1 where it could not start.
pid_t Inicia(const char* nome, const QStringList& argumentos, const posix_spawn_file_actions_t* acoes) {
  std::vector<QByteArray> textos{QByteArray("/proc/self/exe"), QByteArray(kPedido), QByteArray(nome)};
  for (const QString& argumento : argumentos) textos.push_back(argumento.toUtf8());
  std::vector<char*> argv;
  // The pointers lead into `textos`, so they are taken once it is complete, and it must outlive
  // the spawn.
  for (QByteArray& texto : textos) argv.push_back(texto.data());
  argv.push_back(nullptr);
  pid_t filho = 0;
  if (posix_spawn(&filho, "/proc/self/exe", acoes, nullptr, argv.data(), environ) != 0) return -1;
  return filho;
}

int EsperaFim(pid_t filho) {
  if (filho < 0) return -1;
  int estado = 0;
  while (waitpid(filho, &estado, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A step killed by a signal has no exit code and answers -1.
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace

int RodaEmProcessoProprio(const char* nome, const QStringList& argumentos) {
  return EsperaFim(Inicia(nome, argumentos, nullptr));
}

// The ends of the pipes that are not the step's close in it at its start.
PassoEmCurso::PassoEmCurso(const char* nome, const QStringList& argumentos) {
  // A step that ended early makes a line to it fail, not end this process.
  signal(SIGPIPE, SIG_IGN);
  int paraOPasso[2];
  int doPasso[2];
  // Close-on-exec shuts these descriptors in the child; the copies made on its standard input and
  // output do not inherit the flag and stay open.
  if (pipe2(paraOPasso, O_CLOEXEC) != 0) return;
  if (pipe2(doPasso, O_CLOEXEC) != 0) {
    close(paraOPasso[0]);
    close(paraOPasso[1]);
    return;
  }
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_adddup2(&acoes, paraOPasso[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&acoes, doPasso[1], STDOUT_FILENO);
  pid = Inicia(nome, argumentos, &acoes);
  posix_spawn_file_actions_destroy(&acoes);
  // While this process held the step's writing end, reading `saida` would never meet the end of
  // the stream.
  close(paraOPasso[0]);
  close(doPasso[1]);
  entrada = paraOPasso[1];
  saida = doPasso[0];
}

PassoEmCurso::~PassoEmCurso() {
  Fim();
  if (saida >= 0) close(saida);
}

bool PassoEmCurso::Diz(const QByteArray& linha) {
  const QByteArray texto = linha + '\n';
  for (qsizetype escrito = 0; escrito < texto.size();) {
    const ssize_t n = write(entrada, texto.constData() + escrito, static_cast<size_t>(texto.size() - escrito));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    escrito += n;
  }
  return true;
}

QByteArray PassoEmCurso::Ouve() {
  for (;;) {
    // One read may bring part of a line or several: after "ab\ncd", "ab" is returned and "cd"
    // waits in `lido` for the next call.
    const qsizetype fim = lido.indexOf('\n');
    if (fim >= 0) {
      const QByteArray linha = lido.left(fim);
      lido.remove(0, fim + 1);
      return linha;
    }
    char bloco[256];
    const ssize_t n = saida < 0 ? 0 : read(saida, bloco, sizeof bloco);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {};
    lido.append(bloco, n);
  }
}

int PassoEmCurso::Fim() {
  // Closed before the wait, since a step that reads its input to the end would otherwise never
  // finish. A second call finds nothing to close or wait for and repeats the kept code.
  if (entrada >= 0) {
    close(entrada);
    entrada = -1;
  }
  if (pid >= 0) {
    codigo = EsperaFim(pid);
    pid = -1;
  }
  return codigo;
}

std::optional<int> PassoPedido(int argc, char** argv) {
  // No value means that the arguments ask for no step; an unknown name answers 127 instead.
  if (argc < 3 || std::strcmp(argv[1], kPedido) != 0) return std::nullopt;
  const auto passo = Passos().find(argv[2]);
  if (passo == Passos().end()) return 127;
  QStringList argumentos;
  for (int i = 3; i < argc; ++i) argumentos << QString::fromUtf8(argv[i]);
  return passo->second(argumentos);
}
