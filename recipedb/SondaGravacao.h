#pragma once
#include <QString>

namespace recipedb {

// What the file system tells of a file beyond its owner and permissions: a
// file system mounted read-only, or a file with the immutable attribute,
// stops every user's write, its owner's and root's included.
struct SondaGravacao {
  bool (*sistemaSomenteLeitura)(const QString& caminho);
  bool (*imutavel)(const QString& caminho);
};

// The probes in use; DefineSondaGravacao replaces them and answers the ones
// before (tests, where no file system can be mounted read-only).
SondaGravacao SondaEmUso();
SondaGravacao DefineSondaGravacao(SondaGravacao sonda);

}  // namespace recipedb
