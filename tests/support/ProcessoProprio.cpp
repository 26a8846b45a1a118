#include "tests/support/ProcessoProprio.h"

#include <QByteArray>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kPedido = "--passo-proprio";

std::map<std::string, PassoProprio>& Passos() {
  static std::map<std::string, PassoProprio> passos;
  return passos;
}

}  // namespace

bool RegistraPassoProprio(const char* nome, PassoProprio passo) {
  return Passos().emplace(nome, passo).second;
}

int RodaEmProcessoProprio(const char* nome, const QStringList& argumentos) {
  std::vector<QByteArray> textos{QByteArray("/proc/self/exe"), QByteArray(kPedido), QByteArray(nome)};
  for (const QString& argumento : argumentos) textos.push_back(argumento.toUtf8());
  std::vector<char*> argv;
  for (QByteArray& texto : textos) argv.push_back(texto.data());
  argv.push_back(nullptr);
  pid_t filho = 0;
  if (posix_spawn(&filho, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int estado = 0;
  while (waitpid(filho, &estado, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

std::optional<int> PassoPedido(int argc, char** argv) {
  if (argc < 3 || std::strcmp(argv[1], kPedido) != 0) return std::nullopt;
  const auto passo = Passos().find(argv[2]);
  if (passo == Passos().end()) return 127;
  QStringList argumentos;
  for (int i = 3; i < argc; ++i) argumentos << QString::fromUtf8(argv[i]);
  return passo->second(argumentos);
}
