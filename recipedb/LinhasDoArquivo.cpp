// Where the rows of a recipe or of a name lie in the open file's tables.
#include <algorithm>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "platform/Cp1252.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace {

// More places than this make a statement no shorter than reading the table.
constexpr std::size_t kLugaresNaCondicao = 64;

const QString kNome = QStringLiteral("nome");

QString NomeDasLinhas(const QString& tabela, const QString& coluna) {
  return (tabela + QLatin1Char(' ') + coluna).toLower();
}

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
QString CondicaoDe(const std::optional<recipedb::LinhasPorChave>& daColuna, const QByteArray& chave) {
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
  if (!consultaLinhas || consulta->InTransaction() || memoria.versaoDasLinhas < 0 ||
      consulta->Desfeitos() != memoria.desfeitosVistos)
    return {};
  const auto vista = memoria.linhas.find(NomeDasLinhas(tabela, coluna));
  if (vista == memoria.linhas.end() || vista->second.indexada || !vista->second.lidos) return {};
  const QString condicao = CondicaoDe(vista->second.linhas, chave);
  return condicao.isEmpty() ? QString() : ComCondicao(comando, condicao);
}

bool ClManipulaDadosRec::LugaresValem() {
  const std::optional<std::int64_t> versao = VersaoNaLeitura();
  return versao && *versao == memoria.versaoDasLinhas;
}

QString ClManipulaDadosRec::CondicaoDosLugares(const QString& tabela, const QString& coluna,
                                               const QByteArray& chave) {
  if (!consultaLinhas) return {};
  const QString nome = NomeDasLinhas(tabela, coluna);
  // Where an index finds the key the statement goes as it is, whatever the
  // version: a file that loses the index meanwhile only has its table read.
  // Reading the version there would cost a read of its own per statement.
  if (const auto vista = memoria.linhas.find(nome); vista != memoria.linhas.end() && vista->second.indexada)
    return {};
  const std::optional<std::int64_t> versao = VersaoNaTransacao(*consultaLinhas);
  if (!versao) return {};
  std::map<QString, recipedb::MemoriaDoArquivo::Lugares>& linhas = memoria.linhas;
  if (*versao != memoria.versaoDasLinhas) {
    linhas.clear();
    memoria.versaoDasLinhas = *versao;
  }
  if (consulta->Desfeitos() != memoria.desfeitosVistos) {
    memoria.desfeitosVistos = consulta->Desfeitos();
    std::erase_if(linhas, [](const auto& l) { return l.second.naTransacao; });
  }
  auto achadas = linhas.find(nome);
  if (achadas == linhas.end()) {
    // The first statement reads the table once, as reading the places would:
    // a single recipe of a large file is read without them.
    recipedb::MemoriaDoArquivo::Lugares novos;
    novos.indexada = coluna.compare(kNome, Qt::CaseInsensitive) != 0 && ChaveIndexada(tabela, coluna);
    linhas.emplace(nome, std::move(novos));
    return {};
  }
  recipedb::MemoriaDoArquivo::Lugares& daTabela = achadas->second;
  if (daTabela.indexada) return {};
  if (!daTabela.lidos) {
    daTabela.lidos = true;
    daTabela.naTransacao = consulta->InTransaction();
    daTabela.linhas.emplace();
    if (!LeLinhas(tabela, coluna, *daTabela.linhas)) daTabela.linhas.reset();
  }
  return CondicaoDe(daTabela.linhas, chave);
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

void ClManipulaDadosRec::LinhaInserida(const QString& tabela,
                                       std::initializer_list<std::pair<QString, QByteArray>> chaves) {
  std::int64_t linha = 0;
  const bool sabida = servidor->UltimaLinhaInserida(linha);
  const QString prefixo = NomeDasLinhas(tabela, QString());
  std::map<QString, recipedb::MemoriaDoArquivo::Lugares>& linhas = memoria.linhas;
  for (auto it = linhas.lower_bound(prefixo); it != linhas.end() && it->first.startsWith(prefixo);) {
    const auto chave = std::find_if(chaves.begin(), chaves.end(), [&](const auto& c) {
      return NomeDasLinhas(tabela, c.first) == it->first;
    });
    if (chave == chaves.end()) {
      it = linhas.erase(it);
      continue;
    }
    std::optional<recipedb::LinhasPorChave>& daColuna = it->second.linhas;
    if (daColuna && sabida) daColuna->Poe(chave->second, linha);
    if (daColuna && !sabida) daColuna->PoeSemLugar(chave->second);
    ++it;
  }
}
