#pragma once
#include <QString>

#include <functional>

#include "components/FileVersion.h"
#include "recipedb/Falha.h"

namespace recipedb {

// A read of a file from elsewhere on a connection that takes no lock (a
// file read as it lies, see AberturaAlheia): nothing holds another program
// off, and its close writes its log into the file under the read. What such
// a connection read counts only where the file is still the version it was
// before the connection opened (FileVersion): the engine keeps the pages
// it read since then, and takes none of them anew. Otherwise the read is
// done again on a new connection, at most kLeituras times in all, and then
// refused with MudouNaLeitura.
class LeituraSemTrava {
 public:
  // The version of the file at `caminho` now.
  explicit LeituraSemTrava(const QString& caminho);
  // Whether the file is no longer that version.
  bool Mudou() const;

  static constexpr int kLeituras = 3;
  // The file changed under each of the reads: nothing of them is used.
  static Falha MudouNaLeitura(const QString& caminho, int idioma);

  // The rule of such reads, for a read and for an opening's checks: `le`
  // reads once; where `mudou` then tells that the file is no longer the
  // version that its connection opened, `reabre` opens the file on a new
  // connection (empty: `le` opens it anew itself) and `le` reads again,
  // kLeituras times in all. Lida: the last read counts (the file stayed,
  // or it is no longer read under no lock); Mudou: the file changed under
  // each, which MudouNaLeitura says; NaoReaberta: `reabre` failed.
  enum class Fim { Lida, Mudou, NaoReaberta };
  static Fim Repete(const std::function<void()>& le, const std::function<bool()>& mudou,
                    const std::function<bool()>& reabre = {});

 private:
  std::string caminho;
  FileVersion versao;
};

}  // namespace recipedb
