// Where the rows of a recipe or of a name lie in the open file's tables.
#include "components/TvqSqliteQuery.h"
#include "platform/Cp1252.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace {

// More places than this make a statement no shorter than reading the table.
constexpr std::size_t kLugaresNaCondicao = 64;

const QString kNome = QStringLiteral("nome");

// The statement narrowed by the condition, which goes before the semicolon
// that ends it.
QString ComCondicao(const QString& comando, const QString& condicao) {
  if (condicao.isEmpty()) return comando;
  qsizetype fim = comando.size();
  while (fim > 0 && (comando[fim - 1] == QLatin1Char(';') || comando[fim - 1].isSpace())) --fim;
  return comando.left(fim) + condicao;
}

// The condition of the places of a key; empty where they are unknown or too
// many to be worth it.
QString CondicaoDe(const recipedb::LinhasPorChave* daColuna, const QByteArray& chave) {
  std::vector<std::int64_t> lugares;
  if (!daColuna || !daColuna->Onde(chave, lugares) || lugares.size() > kLugaresNaCondicao) return {};
  // No place: a list that no row is in (an empty list would read the table).
  if (lugares.empty()) return QStringLiteral(" and rowid in (null)");
  QString condicao = QStringLiteral(" and rowid in (");
  for (std::size_t i = 0; i < lugares.size(); ++i) {
    if (i > 0) condicao += QLatin1Char(',');
    condicao += QString::number(lugares[i]);
  }
  return condicao + QLatin1Char(')');
}

}  // namespace

QString ClManipulaDadosRec::SoNasLinhas(const QString& comando, const QString& tabela, const QString& coluna,
                                        const QByteArray& chave) {
  return ComCondicao(comando, CondicaoDosLugares(tabela, coluna, chave));
}

QString ClManipulaDadosRec::SoNasLinhasLidas(const QString& comando, const QString& tabela,
                                             const QString& coluna, const QByteArray& chave) {
  const QString condicao = CondicaoDe(versoes.LugaresLidos(tabela, coluna), chave);
  return condicao.isEmpty() ? QString() : ComCondicao(comando, condicao);
}

QString ClManipulaDadosRec::CondicaoDosLugares(const QString& tabela, const QString& coluna,
                                               const QByteArray& chave) {
  const recipedb::LinhasPorChave* lugares = versoes.Lugares(
      tabela, coluna,
      [&] { return coluna.compare(kNome, Qt::CaseInsensitive) != 0 && ChaveIndexada(tabela, coluna); },
      [&](recipedb::LinhasPorChave& lidas) { return LeLinhas(tabela, coluna, lidas); });
  return CondicaoDe(lugares, chave);
}

// A number compares with a number alike under every collation, so an index
// whose first column is the key serves "=" on it: the engine searches it.
// A name is left to its places, since a text's index serves only the
// collation it was made with. A partial index serves only some rows.
bool ClManipulaDadosRec::ChaveIndexada(const QString& tabela, const QString& coluna) {
  TvqSqliteQuery& query = *consultaLinhas;
  const bool lida =
      query.Exec(QStringLiteral("select count(*) as n from pragma_index_list('%1') as i, "
                                "pragma_index_info(i.name) as c where i.partial = 0 and c.seqno = 0 "
                                "and c.name = '%2' collate nocase")
                     .arg(tabela, coluna));
  std::int64_t indices = 0;
  const bool contada =
      lida && query.FieldAsStoredInteger(QStringLiteral("n"), indices) == TvqSqliteQuery::Inteiro::Valor;
  query.Finalize();
  return contada && indices > 0;
}

// A value of another type than the column's key (a number where a name is
// kept, a text where an identifier is) may still match the condition after
// the engine's conversions: such a row goes under every key. A rowid that is
// no integer (a column of that name) leaves the places unknown.
bool ClManipulaDadosRec::LeLinhas(const QString& tabela, const QString& coluna,
                                  recipedb::LinhasPorChave& lidas) {
  const bool texto = coluna.compare(kNome, Qt::CaseInsensitive) == 0;
  const QString tipoDaChave = texto ? QStringLiteral("text") : QStringLiteral("integer");
  TvqSqliteQuery& query = *consultaLinhas;
  if (!query.Exec(QStringLiteral("select rowid as l, typeof(rowid) as tl, %2 as c, typeof(%2) as tc from %1")
                      .arg(tabela, coluna))) {
    return false;
  }
  const QString integer = QStringLiteral("integer");
  bool ok = true;
  while (ok && !query.Eof()) {
    std::int64_t linha = 0;
    ok = query.FieldAsString(QStringLiteral("tl")) == integer &&
         query.FieldAsStoredInteger(QStringLiteral("l"), linha) == TvqSqliteQuery::Inteiro::Valor;
    if (!ok) break;
    if (query.FieldAsString(QStringLiteral("tc")) != tipoDaChave) {
      lidas.PoeSemChave(linha);
    } else if (texto) {
      lidas.Poe(recipedb::ChaveDeTexto(platform::toCp1252(query.FieldAsString(QStringLiteral("c")))), linha);
    } else {
      std::int64_t valor = 0;
      query.FieldAsStoredInteger(QStringLiteral("c"), valor);
      lidas.Poe(QByteArray::number(valor), linha);
    }
    ok = query.Next();
  }
  query.Finalize();
  return ok;
}
