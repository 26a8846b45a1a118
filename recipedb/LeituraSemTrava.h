#pragma once
#include <QString>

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

 private:
  std::string caminho;
  FileVersion versao;
};

}  // namespace recipedb
