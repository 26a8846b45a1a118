// Header operations on table `receitas`.
#include "components/TvqCreateSql.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "platform/Cp1252.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/EsquemaReceitas.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
const QString kReceitas = QStringLiteral("receitas");
const QString kNome = QStringLiteral("nome");

// The identifier that a load's "id = n" finds a row under, and the rows it
// finds: the column compares as its declared type makes it, and a file from
// elsewhere may declare any (an integer column finds the real 5.0 under 5,
// a text column the text '5' and no number). The integer is compared back
// with the column as the load's bare number is: without an affinity of its
// own (the unary plus). Only casts and comparisons, which a connection to
// a file from elsewhere keeps (see TvqSqliteServer::Isola).
const QString kIdDaCarga = QStringLiteral("cast(id as integer)");
const QString kCargaAcha = QStringLiteral("id = +cast(id as integer)");

// What a header that cannot be read whole still tells: its identifier and
// name, enough to name the recipe and to delete it.
bool FillIdentificacao(TvqSqliteQuery& query, Receita& receita) {
  int id = 0;
  if (!query.FieldAsInteger(QStringLiteral("id"), id)) return false;
  receita = Receita{};
  receita.id = id;
  receita.nome = query.FieldAsString(QStringLiteral("nome"));
  return true;
}

}  // namespace

bool ClManipulaDadosRec::InsereCabecalho(std::int32_t modelo, std::int32_t versao, std::int32_t tipo,
                                         std::int32_t& id, const QString& nome, bool* nomeExistente) {
  if (nomeExistente) *nomeExistente = false;
  if (!Aberto()) return false;
  std::int32_t existente = 0;
  bool existe = false;
  if (!RunLookup(QStringLiteral("id"), nome, existente, existe)) return false;
  if (existe) {
    erro = Traduz("RECEITA_JÁ_EXISTE");
    if (nomeExistente) *nomeExistente = true;
    return false;
  }
  id = 0;
  std::int32_t novo = 0;
  if (!NextIdentifier(novo)) return false;
  id = novo;
  sql->Insert(kReceitas);
  sql->AddIntValue(QStringLiteral("id"), novo);
  versoes.ChaveInserida(kReceitas, novo);
  sql->AddValue(kNome, nome);
  sql->AddIntValue(QStringLiteral("modelo"), modelo);
  if (tipo != -1) sql->AddIntValue(QStringLiteral("tipo"), tipo);
  if (versao != -1) sql->AddIntValue(QStringLiteral("versao"), versao);
  if (consulta->Exec(sql->GetSql())) {
    versoes.LinhaInserida(kReceitas, {{kNome, recipedb::ChaveDeTexto(platform::toCp1252(nome))},
                                      {QStringLiteral("id"), QByteArray::number(novo)}});
    return true;
  }
  KeepQueryError(*consulta);
  return false;
}

// The highest identifier of every recipe table plus 1, counting every row
// that a load would find under a number. The header's key finds its highest
// value at once, a number there being the highest number of the column. A
// file from elsewhere may hold one that leaves no room above it (the
// highest a 32-bit identifier can be, a wider number, a header's text or
// blob, which sorts above every number): then the lowest identifier above 0
// that no table holds.
bool ClManipulaDadosRec::NextIdentifier(std::int32_t& id) {
  std::int64_t maior = 0;
  bool numero = false;
  // The one aggregate, named twice, still finds its value at once.
  if (!LeMaior(QStringLiteral("select max(id) as maior, typeof(max(id)) as tipo from receitas"), maior, &numero))
    return false;
  if (!numero) return IdentificadorLivre(id);
  if (!LeIdsDasTabelas()) return false;
  maior = std::max({maior, versoes.Ids().maior, std::int64_t{0}});
  if (maior >= INT32_MAX) return IdentificadorLivre(id);
  id = static_cast<std::int32_t>(maior + 1);
  return true;
}

bool ClManipulaDadosRec::LeMaior(const QString& comando, std::int64_t& maior, bool* numero) {
  const bool lido = consulta->Exec(comando);
  if (!lido) KeepQueryError(*consulta);
  const auto valor = lido ? consulta->FieldAsStoredInteger(QStringLiteral("maior"), maior)
                          : TvqSqliteQuery::Inteiro::Ausente;
  if (valor != TvqSqliteQuery::Inteiro::Valor) maior = 0;
  if (numero) {
    const QString tipo = lido ? consulta->FieldAsString(QStringLiteral("tipo")) : QString();
    *numero = valor == TvqSqliteQuery::Inteiro::Nulo ||
              (valor == TvqSqliteQuery::Inteiro::Valor &&
               (tipo == QStringLiteral("integer") || tipo == QStringLiteral("real")));
  }
  EndRead();
  return lido;
}

// The version is the one another connection's commit changes; this
// connection's own changes keep it, inside a transaction too.
bool ClManipulaDadosRec::LeIdsDasTabelas() {
  std::optional<std::int64_t> versao;
  {
    TvqSqliteQuery query(servidor.get());
    versao = versoes.VersaoNaTransacao(query);
    if (!versao) {
      KeepQueryError(query);
      return false;
    }
  }
  if (versoes.IdsValem(*versao)) return true;
  QStringList tabelas;
  if (!consulta->Exec(QStringLiteral("select name from sqlite_master where type = 'table'"))) {
    KeepQueryError(*consulta);
    EndRead();
    return false;
  }
  bool listadas = true;
  while (listadas && !consulta->Eof()) {
    const QString nome = consulta->FieldAsString(QStringLiteral("name"));
    if (recipedb::FindRecipeTable(nome.toStdString())) tabelas << nome;
    listadas = consulta->Next();
  }
  if (!listadas) KeepQueryError(*consulta);
  EndRead();
  if (!listadas) return false;
  std::int64_t maior = 0;
  if (!tabelas.isEmpty()) {
    QStringList maiores;
    for (const QString& tabela : tabelas)
      maiores << QStringLiteral("select max(%2) as m from \"%1\" where %3").arg(tabela, kIdDaCarga, kCargaAcha);
    const QString todas = maiores.join(QStringLiteral(" union all "));
    if (!LeMaior(QStringLiteral("select max(m) as maior from (%1)").arg(todas), maior)) return false;
  }
  versoes.GuardaIds(*versao, std::move(tabelas), maior);
  return true;
}

// The identifiers of every table that a load finds a row under come in
// order, each once: the first gap above 0 is the free one.
bool ClManipulaDadosRec::IdentificadorLivre(std::int32_t& id) {
  if (!LeIdsDasTabelas()) return false;
  QStringList ids;
  for (const QString& tabela : QStringList{kReceitas} + versoes.Ids().tabelas)
    ids << QStringLiteral("select %2 as id from \"%1\" where %3 and %2 between 1 and 2147483647")
               .arg(tabela, kIdDaCarga, kCargaAcha);
  if (!consulta->Exec(ids.join(QStringLiteral(" union ")) + QStringLiteral(" order by 1"))) {
    KeepQueryError(*consulta);
    EndRead();
    return false;
  }
  std::int64_t livre = 1;
  bool lido = true;
  while (lido && !consulta->Eof() && livre <= INT32_MAX) {
    std::int64_t usado = 0;
    if (consulta->FieldAsStoredInteger(QStringLiteral("id"), usado) == TvqSqliteQuery::Inteiro::Valor) {
      if (usado > livre) break;
      livre = usado + 1;
    }
    lido = consulta->Next();
  }
  if (!lido) KeepQueryError(*consulta);
  EndRead();
  if (!lido) return false;
  if (livre > INT32_MAX) {
    erro = Traduz("SEM_IDENTIFICADOR_LIVRE");
    erroDetalhe.clear();
    return false;
  }
  id = static_cast<std::int32_t>(livre);
  return true;
}

// Runs the name lookup and reads `coluna` of its first row (0 without a row);
// `achou` tells whether there was a row.
bool ClManipulaDadosRec::RunLookup(const QString& coluna, const QString& nome, std::int32_t& valor,
                                   bool& achou) {
  achou = false;
  sql->Select(kReceitas);
  sql->AddField(coluna);
  sql->Where(kNome, QStringLiteral("="), nome);
  if (!consulta->Exec(
          SoNasLinhas(sql->GetSql(), kReceitas, kNome, recipedb::ChaveDeTexto(platform::toCp1252(nome))))) {
    KeepQueryError(*consulta);
    EndRead();
    return false;
  }
  valor = 0;
  achou = !consulta->Eof();
  const bool lido = !achou || ReadInteger(*consulta, coluna, valor);
  EndRead();
  return lido;
}

std::int32_t ClManipulaDadosRec::GetIdPorNome(const QString& nome) {
  std::int32_t id = 0;
  bool achou = false;
  if (!Aberto()) return -1;
  return RunLookup(QStringLiteral("id"), nome, id, achou) ? id : -1;
}

std::int32_t ClManipulaDadosRec::GetModeloPorNome(const QString& nome) {
  std::int32_t modelo = 0;
  bool achou = false;
  if (!Aberto()) return -1;
  return RunLookup(QStringLiteral("modelo"), nome, modelo, achou) ? modelo : -1;
}

std::int32_t ClManipulaDadosRec::ExisteReceita(const QString& nome) {
  std::int32_t id = 0;
  bool achou = false;
  if (!Aberto()) return -1;
  if (!RunLookup(QStringLiteral("id"), nome, id, achou)) return -1;
  return achou ? 1 : 0;
}

std::optional<Receita> ClManipulaDadosRec::ReceitaPorNome(const QString& nome) {
  if (!Aberto()) return std::nullopt;
  sql->Select(kReceitas);
  sql->Where(kNome, QStringLiteral("="), nome);
  if (!consulta->Exec(
          SoNasLinhas(sql->GetSql(), kReceitas, kNome, recipedb::ChaveDeTexto(platform::toCp1252(nome))))) {
    KeepQueryError(*consulta);
    EndRead();
    return std::nullopt;
  }
  if (consulta->Eof()) {
    EndRead();
    erro = Traduz("SEM_RECEITA_DO_NOME").arg(nome);
    erroDetalhe.clear();
    return std::nullopt;
  }
  Receita receita;
  const bool lida = FillReceita(*consulta, receita);
  EndRead();
  if (!lida) return std::nullopt;
  return receita;
}

bool ClManipulaDadosRec::AbreListaReceitas() {
  if (!Aberto()) return false;
  ilegiveis = 0;
  listaInterrompida = false;
  sql->Select(kReceitas);
  if (!consultaLista->Exec(sql->GetSql())) {
    KeepQueryError(*consultaLista);
    MostraErro();
    return false;
  }
  primeiraLinhaLida = true;
  return true;
}

bool ClManipulaDadosRec::ProximaReceita(Receita& receita, QString* ilegivel) {
  if (!Aberto()) return false;
  if (ilegivel) ilegivel->clear();
  for (;;) {
    if (primeiraLinhaLida) {
      primeiraLinhaLida = false;
    } else if (!consultaLista->Next()) {
      return FimDaLista(true);
    }
    if (consultaLista->Eof()) return FimDaLista(false);
    if (FillReceita(*consultaLista, receita)) return true;
    if (ilegivel && FillIdentificacao(*consultaLista, receita)) {
      *ilegivel = erro;
      return true;
    }
    if (ilegiveis++ == 0) {
      erroIlegivel = erro;
      detalheIlegivel = erroDetalhe;
    }
  }
}

// The listing is over: no read lock stays behind, and what went wrong on the
// way is shown once.
bool ClManipulaDadosRec::FimDaLista(bool falhou) {
  if (falhou) {
    KeepQueryError(*consultaLista);
    listaInterrompida = true;
  }
  consultaLista->Finalize();
  if (falhou) MostraErro();
  if (ilegiveis > 0) {
    erro = Traduz("RECEITAS_ILEGIVEIS").arg(ilegiveis) + QLatin1Char('\n') + erroIlegivel;
    erroDetalhe = detalheIlegivel;
    ilegiveis = 0;
    MostraErro();
  }
  return false;
}

bool ClManipulaDadosRec::GetReceitaPorId(std::int32_t id, Receita& receita) {
  if (!Aberto()) return false;
  if (!SelectRow(kReceitas, id)) {
    KeepQueryError(*consulta);
    EndRead();
    return false;
  }
  if (consulta->Eof()) return NotFound(id);
  const bool lida = FillReceita(*consulta, receita);
  EndRead();
  return lida;
}

// A stored version of 0 or NULL reads as -1. A column that is no integer leaves
// the record untouched and keeps its error. The columns are read in the
// schema's order, where the query finds each without searching.
bool ClManipulaDadosRec::FillReceita(TvqSqliteQuery& query, Receita& receita) {
  Receita lida;
  if (!ReadInteger(query, QStringLiteral("id"), lida.id)) return false;
  lida.nome = query.FieldAsString(QStringLiteral("nome"));
  if (!ReadInteger(query, QStringLiteral("modelo"), lida.modelo) ||
      !ReadInteger(query, QStringLiteral("versao"), lida.versao)) {
    return false;
  }
  if (lida.versao == 0) lida.versao = -1;
  receita = lida;
  return true;
}

bool ClManipulaDadosRec::ReadInteger(TvqSqliteQuery& query, const QString& coluna, std::int32_t& valor) {
  int lido = 0;
  if (!query.FieldAsInteger(coluna, lido)) {
    KeepQueryError(query);
    return false;
  }
  valor = lido;
  return true;
}
