#include "tests/support/OutroUsuario.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr uid_t kNinguem = 65534;

// setfsuid answers the uid before the call: asking for an impossible one reads it.
uid_t FsuidAtual() {
  return static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1)));
}
}  // namespace

ComoOutroUsuario::ComoOutroUsuario() {
  if (geteuid() != 0) return;
  setfsuid(kNinguem);
  trocou_ = true;
}

ComoOutroUsuario::~ComoOutroUsuario() {
  if (trocou_) setfsuid(0);
}

bool ComoOutroUsuario::Efetivo() const {
  return !trocou_ || FsuidAtual() == kNinguem;
}

bool DefineModo(const QString& caminho, unsigned modo) {
  return chmod(caminho.toLocal8Bit().constData(), static_cast<mode_t>(modo)) == 0;
}
