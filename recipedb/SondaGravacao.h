#pragma once
#include <QFileInfo>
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

// Whether this user can create a file beside `arquivo`, as the engine
// creates its journal there before a write.
bool PastaAceitaArquivos(const QFileInfo& arquivo);
// The texts, in `idioma`, that a database and a file from elsewhere share:
// locked by another beyond the wait, and no connection (`motivo` the
// engine's word).
QString TextoBloqueado(int idioma, const QString& arquivo);
// Whether the engine's code `codigo` tells a write that found no room on
// the disk: the file's own, or the shared memory's beside a file in
// write-ahead-log mode, which grows at the connection's first read. And
// the text of it, naming the file.
bool DiscoCheio(int codigo);
QString TextoDiscoCheio(int idioma, const QString& arquivo);
QString TextoSemConexao(int idioma, const QString& motivo, const QString& arquivo);
// Why this user cannot write the database `arquivo`, as far as the file
// system tells (`somenteLeitura`: the connection could open it for reading
// only); empty when nothing stops a write. And the text of a write that
// the engine refused for it, naming the file and the reason.
QString MotivoSemGravacao(int idioma, const QString& arquivo, bool somenteLeitura);
QString TextoGravacaoRecusada(int idioma, const QString& arquivo, bool somenteLeitura);

}  // namespace recipedb
