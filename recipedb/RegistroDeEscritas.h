#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "components/TvqSqliteServer.h"

class TvqSqliteQuery;

namespace recipedb {

// The integer that "pragma `pragma`" answers on `query`'s connection; none,
// with the query's error, when it cannot be read.
std::optional<std::int64_t> InteiroDoPragma(TvqSqliteQuery& query, const QString& pragma);

// The recipes whose rows a connection wrote, for a reader that keeps what it
// read of each recipe while its rows stay as they were. The connection tells
// every row before it changes it (the engine's pre-update hook: each insert,
// update and delete, a trigger's, a REPLACE's and a whole table's delete's
// too), so no write path notes anything and none can forget to. A row is the
// recipe's that its `id` column names, before and after the change, as the
// file's catalogue places that column; a row of a table without one belongs
// to no recipe (a load reads none). What cannot be placed so (another
// database's row, a table the catalogue did not hold when it was read, one
// whose rows the hook does not lay out column by column, an identifier that
// is no 32-bit integer) leaves no recipe to trust, as another connection's
// commit does. An engine without the hook, or a file with a virtual table,
// whose rows no hook tells, gives no mark at all.
class RegistroDeEscritas {
 public:
  // A mark of the file's contents.
  struct Marca {
    std::uint64_t geracao = 0;
    std::int64_t versao = 0;
    std::size_t escritas = 0;
  };
  // What the connection wrote since a mark.
  struct Escritas {
    // The identifiers of the recipes written, each once.
    std::vector<std::int32_t> receitas;
    // A header was inserted or changed: a listing may hold it anywhere among
    // the others. A header deleted is only gone, and the rest of a recipe
    // leaves its header where it was.
    bool cabecalhos = false;
  };

  // Watches every connection that `servidor` opens from now on.
  explicit RegistroDeEscritas(TvqSqliteServer& servidor);
  ~RegistroDeEscritas();
  RegistroDeEscritas(const RegistroDeEscritas&) = delete;
  RegistroDeEscritas& operator=(const RegistroDeEscritas&) = delete;

  // The file opened again: no mark taken before holds.
  void Recomeca();
  // A mark of the open file's contents, read through `query` outside any
  // transaction; none when its versions or its catalogue cannot be read.
  std::optional<Marca> MarcaAgora(TvqSqliteQuery& query);
  // What the connection wrote between two marks, the later one taken after
  // the earlier: one read of the version both tells another connection's
  // commit and marks for the next, so none comes between them unseen. Rows
  // written and then undone are told as well. None when any recipe may have
  // changed between them: another connection's commit, the file opened
  // again, a change of its catalogue, a row that could not be placed.
  std::optional<Escritas> Entre(const Marca& antes, const Marca& depois) const;

 private:
  // Where the recipe of a table's row lies: the place of its `id` column, or
  // one of these.
  static constexpr int kSemReceita = -1;
  static constexpr int kFora = -2;
  struct Escrita {
    std::int32_t id = 0;
    bool cabecalho = false;
  };
  void Mudou(const TvqSqliteServer::LinhaMudada& linha) noexcept;
  void Anota(bool antes, int coluna, bool cabecalho);
  int ColunaDoId(const char* tabela);
  bool LeCatalogo(TvqSqliteQuery& query);
  void Quebra();

  TvqSqliteServer& servidor;
  bool avisado = false;
  // The catalogue as last read: the connection and the version of the
  // catalogue (pragma schema_version) it was read on, and per table, by its
  // name in lower case, where its rows name their recipe.
  bool catalogoLido = false;
  bool semAviso = false;
  std::uint64_t conexao = 0;
  std::int64_t esquema = 0;
  QHash<QByteArray, int> colunas;
  // The last table told, its place of the identifier and whether it is the
  // header table.
  QByteArray ultimaTabela;
  int ultimaColuna = kFora;
  bool ultimaCabecalhos = false;
  // The recipes written in the current generation, in order; a generation
  // ends where no recipe can be trusted. `marcadas` were written before the
  // last mark.
  std::uint64_t geracao = 1;
  std::vector<Escrita> escritas;
  std::size_t marcadas = 0;
};

}  // namespace recipedb
