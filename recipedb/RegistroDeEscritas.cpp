#include "recipedb/RegistroDeEscritas.h"

#include <QString>

#include <algorithm>
#include <cstring>

#include "components/TvqSqliteQuery.h"

namespace recipedb {
namespace {

const QByteArray kCabecalhos = QByteArrayLiteral("receitas");

// Per table: where its identifier lies among all its columns, how many of
// them the table hides (computed columns, whose values the hook does not
// lay out in their places), whether it has pages of its own (a virtual
// table has none), and its statement; the catalogue's version beside.
const QString kCatalogo = QStringLiteral(
    "select m.name as t, m.rootpage as r, m.sql as s, "
    "(select x.cid from pragma_table_xinfo(m.name) as x where x.name = 'id' collate nocase) as c, "
    "(select count(*) from pragma_table_xinfo(m.name) as x where x.hidden <> 0) as h, "
    "(select schema_version from pragma_schema_version) as e "
    "from sqlite_master as m where m.type = 'table'");

// A table without rowids keeps its key first in its rows, where the hook
// reads the columns in the table's order: "without rowid" comes after the
// columns' closing parenthesis.
bool SemRowid(const QString& comando) {
  return comando.mid(comando.lastIndexOf(QLatin1Char(')')) + 1)
      .contains(QLatin1String("rowid"), Qt::CaseInsensitive);
}

bool LeInteiro(TvqSqliteQuery& query, const char* coluna, std::int64_t& valor) {
  return query.FieldAsStoredInteger(QString::fromLatin1(coluna), valor) == TvqSqliteQuery::Inteiro::Valor;
}

}  // namespace

std::optional<std::int64_t> InteiroDoPragma(TvqSqliteQuery& query, const QString& pragma) {
  std::int64_t valor = 0;
  const bool lido = query.Exec(QStringLiteral("pragma ") + pragma) &&
                    query.FieldAsStoredInteger(pragma, valor) == TvqSqliteQuery::Inteiro::Valor;
  query.Finalize();
  if (!lido) return std::nullopt;
  return valor;
}

RegistroDeEscritas::RegistroDeEscritas(TvqSqliteServer& servidor) : servidor(servidor) {
  avisado = servidor.DefineAvisoDeLinha([this](const TvqSqliteServer::LinhaMudada& linha) { Mudou(linha); });
}

RegistroDeEscritas::~RegistroDeEscritas() {
  servidor.DefineAvisoDeLinha({});
}

void RegistroDeEscritas::Recomeca() {
  catalogoLido = false;
  Quebra();
}

std::optional<RegistroDeEscritas::Marca> RegistroDeEscritas::MarcaAgora(TvqSqliteQuery& query) {
  if (!avisado) return std::nullopt;
  // A commit of another connection between the two reads changes the
  // contents' version read first at the next mark.
  const std::optional<std::int64_t> versao = InteiroDoPragma(query, QStringLiteral("data_version"));
  const std::optional<std::int64_t> versaoDoEsquema =
      versao ? InteiroDoPragma(query, QStringLiteral("schema_version")) : std::nullopt;
  if (!versaoDoEsquema) return std::nullopt;
  if ((!catalogoLido || conexao != servidor.Conexao() || esquema != *versaoDoEsquema) && !LeCatalogo(query))
    return std::nullopt;
  if (semAviso) return std::nullopt;
  marcadas = escritas.size();
  return Marca{geracao, *versao, escritas.size()};
}

std::optional<RegistroDeEscritas::Escritas> RegistroDeEscritas::Entre(const Marca& antes,
                                                                      const Marca& depois) const {
  if (antes.geracao != depois.geracao || depois.geracao != geracao || antes.versao != depois.versao ||
      antes.escritas > depois.escritas || depois.escritas > escritas.size())
    return std::nullopt;
  Escritas entre;
  for (std::size_t i = antes.escritas; i < depois.escritas; ++i) {
    entre.receitas.push_back(escritas[i].id);
    entre.cabecalhos = entre.cabecalhos || escritas[i].cabecalho;
  }
  std::vector<std::int32_t>& ids = entre.receitas;
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return entre;
}

// What was written before the catalogue was read again may have been placed
// by the one before: a new generation begins.
bool RegistroDeEscritas::LeCatalogo(TvqSqliteQuery& query) {
  Quebra();
  catalogoLido = false;
  colunas.clear();
  ultimaTabela.clear();
  semAviso = false;
  bool lido = query.Exec(kCatalogo);
  while (lido && !query.Eof()) {
    std::int64_t paginas = 0;
    std::int64_t escondidas = 0;
    std::int64_t coluna = kSemReceita;
    lido =
        LeInteiro(query, "r", paginas) && LeInteiro(query, "h", escondidas) && LeInteiro(query, "e", esquema);
    if (!lido) break;
    if (!LeInteiro(query, "c", coluna)) coluna = kSemReceita;
    if (paginas == 0) semAviso = true;
    if (escondidas > 0 || SemRowid(query.FieldAsString(QStringLiteral("s")))) coluna = kFora;
    colunas.insert(query.FieldAsString(QStringLiteral("t")).toUtf8().toLower(), static_cast<int>(coluna));
    lido = query.Next();
  }
  query.Finalize();
  if (!lido) return false;
  conexao = servidor.Conexao();
  catalogoLido = true;
  return true;
}

// Before the first mark nothing is noted: that mark reads the catalogue and
// begins a generation, as the first on another connection does.
void RegistroDeEscritas::Mudou(const TvqSqliteServer::LinhaMudada& linha) noexcept {
  if (!catalogoLido) return;
  try {
    const int coluna = std::strcmp(linha.banco, "main") == 0 ? ColunaDoId(linha.tabela) : kFora;
    if (coluna == kSemReceita) return;
    if (coluna == kFora) return Quebra();
    using Tipo = TvqSqliteServer::LinhaMudada::Tipo;
    const bool cabecalho = linha.tipo != Tipo::Remocao && ultimaCabecalhos;
    if (linha.tipo != Tipo::Insercao) Anota(true, coluna, cabecalho);
    if (linha.tipo != Tipo::Remocao) Anota(false, coluna, cabecalho);
  } catch (...) {
    Quebra();
  }
}

int RegistroDeEscritas::ColunaDoId(const char* tabela) {
  if (ultimaTabela.isEmpty() || std::strcmp(ultimaTabela.constData(), tabela) != 0) {
    ultimaTabela = QByteArray(tabela);
    const QByteArray nome = ultimaTabela.toLower();
    ultimaColuna = colunas.value(nome, kFora);
    ultimaCabecalhos = nome == kCabecalhos;
  }
  return ultimaColuna;
}

// Consecutive rows of one recipe make one entry, as long as no mark came
// between them.
void RegistroDeEscritas::Anota(bool antes, int coluna, bool cabecalho) {
  std::int64_t id = 0;
  if (!servidor.InteiroDaLinha(antes, coluna, id) || id < INT32_MIN || id > INT32_MAX) return Quebra();
  if (escritas.size() > marcadas && escritas.back().id == id) {
    escritas.back().cabecalho = escritas.back().cabecalho || cabecalho;
    return;
  }
  escritas.push_back({static_cast<std::int32_t>(id), cabecalho});
}

void RegistroDeEscritas::Quebra() {
  escritas.clear();
  marcadas = 0;
  ++geracao;
}

}  // namespace recipedb
