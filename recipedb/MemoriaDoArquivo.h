#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "recipedb/LinhasPorChave.h"

namespace recipedb {

// What the recipe database object keeps of the open file between its
// statements, so that a copy of many recipes does not read whole tables per
// recipe. Each part holds for the version of the file's contents it names
// (pragma data_version: another connection's commit changes it, this
// connection's own writes do not, and VersoesDoArquivo keeps the parts up
// with them). A new connection starts with none of it.
struct MemoriaDoArquivo {
  // Per table (and sub-row key column), by its name in lower case: the keys
  // that more than one row holds, as of one version of the file's contents.
  // A recipe whose rows this object inserted since (`incertas`) is proved by
  // stepping on; rows it deleted only leave a key fewer rows, and a recipe
  // deleted is loaded no more. `vistas` once a load saw that version,
  // `lidas` once the keys were asked for, `provam` when they were read and
  // prove a key unique by its absence.
  struct ChavesRepetidas {
    std::int64_t versao = 0;
    bool vistas = false;
    bool lidas = false;
    bool provam = false;
    std::vector<std::pair<std::int64_t, std::int64_t>> chaves;
    std::set<std::int64_t> incertas;
  };
  std::map<std::string, ChavesRepetidas> repetidas;
  // The contents' version last read inside a read, beside the version of
  // that read (VersaoDosDados).
  struct VersaoVista {
    std::uint32_t daLeitura = 0;
    std::int64_t doConteudo = 0;
  };
  std::optional<VersaoVista> versaoNaLeitura;
  // The contents' version read in the main query's transaction of that
  // count (TvqSqliteQuery::Transacoes).
  struct VersaoDaTransacao {
    std::uint64_t transacao = 0;
    std::int64_t versao = 0;
  };
  std::optional<VersaoDaTransacao> versaoNaTransacao;
  // The recipe tables other than the header's that the file holds, and the
  // highest identifier that a load finds a row of them under, as of
  // `versao`: this connection's own rows always have their header, which a
  // new identifier reads anyway, so only another's commit makes them stale.
  // Read once then, not at each new recipe: these tables have no index on
  // the identifier.
  struct IdsDasTabelas {
    bool lidos = false;
    std::int64_t versao = 0;
    QStringList tabelas;
    std::int64_t maior = 0;
  };
  IdsDasTabelas idsDasTabelas;
  // Per table and column ("tabela coluna", in lower case as the engine
  // matches names): where the rows of each value lie, as of the version
  // `versaoDasLinhas`, this connection's rows added as they are written;
  // nullopt where the places could not be read. They are read at the
  // second statement on the column, never where an index of the file finds
  // its keys (`indexada`). Places read inside a transaction miss the rows it
  // deleted, which its undoing brings back: they go when the main query
  // undoes anything (its count `desfeitosVistos`).
  struct Lugares {
    std::optional<LinhasPorChave> linhas;
    bool lidos = false;
    bool indexada = false;
    bool naTransacao = false;
  };
  std::map<QString, Lugares> linhas;
  std::int64_t versaoDasLinhas = -1;
  std::uint64_t desfeitosVistos = 0;
};

}  // namespace recipedb
