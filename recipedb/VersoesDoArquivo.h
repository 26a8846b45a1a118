#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "recipedb/LinhasPorChave.h"
#include "recipedb/MemoriaDoArquivo.h"

class TvqSqliteQuery;
class TvqSqliteServer;

namespace recipedb {

// The versions of the open file's contents as the recipe database object
// asks for them, and the rules by which what it keeps of the file
// (MemoriaDoArquivo) holds at each: the object reads the rows, this says
// whether what it read is still the file's. The versions are read through
// the object's connection and the queries that it gives at each connection.
class VersoesDoArquivo {
 public:
  using Chave = std::pair<std::int64_t, std::int64_t>;
  using LeChaves = std::function<bool(std::vector<Chave>&)>;
  using LeLugares = std::function<bool(LinhasPorChave&)>;

  explicit VersoesDoArquivo(TvqSqliteServer& servidor);

  // A new connection counts its versions anew: nothing read on another
  // holds. `principal` is the object's main query, whose transactions and
  // undoings the versions follow; `linhas` reads the version apart from its
  // statement. Both stay the object's, until the next connection.
  void Recomeca(TvqSqliteQuery& principal, TvqSqliteQuery& linhas);

  // The version of the file's contents that another connection's commit
  // changes (pragma data_version), read through `query`; none, with the
  // query's error, when it cannot be read.
  static std::optional<std::int64_t> VersaoDoConteudo(TvqSqliteQuery& query);
  // The same, asked while a statement of the connection has a current row
  // outside a transaction.
  std::optional<std::int64_t> VersaoNaLeitura();
  // The same through `query`, read once in each transaction of the main
  // query: its write lock keeps every other connection from committing
  // until it ends.
  std::optional<std::int64_t> VersaoNaTransacao(TvqSqliteQuery& query);
  // Inside a read of EmUmaLeitura, the version of the contents that it
  // reads: it stays while the read does, and is not asked again.
  std::optional<std::int64_t> VersaoDaLeitura() const;
  // Such a read began at `versao`, or ended.
  void ComecaLeitura(std::int64_t versao);
  void TerminaLeitura();
  // Whether such a read is begun, even one whose transaction a failure
  // ended.
  bool EmLeitura() const { return versaoDaLeitura.has_value(); }

  // Whether the row just selected, `chave` (its recipe, and the value of
  // `coluna` where the select named a second key column, else 0), has a
  // second row in `tabela`, as the keys that more than one row holds prove
  // it at the version of the current read; none where they prove nothing.
  // The first load of a version steps on; the second has `le` read the
  // keys, sorted.
  std::optional<bool> Repetida(const char* tabela, const char* coluna, Chave chave, const LeChaves& le);
  // This object inserts a row of recipe `id` into `tabela`.
  void ChaveInserida(const QString& tabela, std::int32_t id);

  // Whether the recipe tables and their highest identifier were read at
  // `versao`; Ids are those last kept.
  bool IdsValem(std::int64_t versao) const;
  const MemoriaDoArquivo::IdsDasTabelas& Ids() const { return memoria.idsDasTabelas; }
  void GuardaIds(std::int64_t versao, QStringList tabelas, std::int64_t maior);

  // Where the rows of each value of `coluna` of `tabela` lie, for a
  // statement on one value at the version it reads; none where the
  // statement goes as it is (`indexada` tells an index that finds the key)
  // or the places could not be read (by `le`, at the second statement on
  // the column).
  const LinhasPorChave* Lugares(const QString& tabela, const QString& coluna, const std::function<bool()>& indexada,
                                const LeLugares& le);
  // Outside a transaction, the places as last read, without asking the
  // version first: LugaresValem then proves them by the version that the
  // statement's own read sees. None where they are not read.
  const LinhasPorChave* LugaresLidos(const QString& tabela, const QString& coluna) const;
  // While a statement of the connection has a current row outside a
  // transaction: whether the places held at the version of its read.
  bool LugaresValem();
  // A row that this object just inserted into `tabela`, by the keys of its
  // columns; the places of any other column of the table are read again.
  void LinhaInserida(const QString& tabela, std::initializer_list<std::pair<QString, QByteArray>> chaves);

 private:
  TvqSqliteServer& servidor;
  TvqSqliteQuery* principal = nullptr;
  TvqSqliteQuery* linhas = nullptr;
  MemoriaDoArquivo memoria;
  // The version of the contents that the read of EmUmaLeitura began at.
  std::optional<std::int64_t> versaoDaLeitura;
};

}  // namespace recipedb
