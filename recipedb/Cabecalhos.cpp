// Header operations on table `receitas`.
#include "components/TvqCreateSql.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace {
const QString kReceitas = QStringLiteral("receitas");
}  // namespace

bool ClManipulaDadosRec::InsereCabecalho(std::int32_t modelo, std::int32_t versao, std::int32_t tipo,
                                         std::int32_t& id, const QString& nome) {
  if (!Aberto()) return false;
  std::int32_t existente = 0;
  if (!RunLookup(QStringLiteral("id"), nome, existente)) return false;
  if (!consulta->Eof()) {
    erro = Traduz("RECEITA_JÁ_EXISTE");
    return false;
  }
  id = 0;
  std::int32_t novo = 0;
  if (!NextIdentifier(novo)) return false;
  id = novo;
  sql->Insert(kReceitas);
  sql->AddIntValue(QStringLiteral("id"), novo);
  sql->AddValue(QStringLiteral("nome"), nome);
  sql->AddIntValue(QStringLiteral("modelo"), modelo);
  if (tipo != -1) sql->AddIntValue(QStringLiteral("tipo"), tipo);
  if (versao != -1) sql->AddIntValue(QStringLiteral("versao"), versao);
  if (consulta->Exec(sql->GetSql())) return true;
  KeepQueryError(*consulta);
  return false;
}

bool ClManipulaDadosRec::NextIdentifier(std::int32_t& id) {
  sql->Select(kReceitas);
  sql->AddField(QStringLiteral("max(id) as maxid"));
  if (!consulta->Exec(sql->GetSql())) {
    KeepQueryError(*consulta);
    return false;
  }
  std::int32_t maior = 0;
  if (!consulta->Eof() && !ReadInteger(*consulta, QStringLiteral("maxid"), maior)) return false;
  id = maior + 1;
  return true;
}

// Runs the name lookup and reads `coluna` of its first row (0 without a row).
bool ClManipulaDadosRec::RunLookup(const QString& coluna, const QString& nome, std::int32_t& valor) {
  sql->Select(kReceitas);
  sql->AddField(coluna);
  sql->Where(QStringLiteral("nome"), QStringLiteral("="), nome);
  if (!consulta->Exec(sql->GetSql())) {
    KeepQueryError(*consulta);
    return false;
  }
  valor = 0;
  return consulta->Eof() || ReadInteger(*consulta, coluna, valor);
}

std::int32_t ClManipulaDadosRec::GetIdPorNome(const QString& nome) {
  std::int32_t id = 0;
  if (!Aberto()) return -1;
  return RunLookup(QStringLiteral("id"), nome, id) ? id : -1;
}

std::int32_t ClManipulaDadosRec::GetModeloPorNome(const QString& nome) {
  std::int32_t modelo = 0;
  if (!Aberto()) return -1;
  return RunLookup(QStringLiteral("modelo"), nome, modelo) ? modelo : -1;
}

std::int32_t ClManipulaDadosRec::ExisteReceita(const QString& nome) {
  std::int32_t id = 0;
  if (!Aberto()) return -1;
  if (!RunLookup(QStringLiteral("id"), nome, id)) return -1;
  return consulta->Eof() ? 0 : 1;
}

bool ClManipulaDadosRec::AbreListaReceitas() {
  if (!Aberto()) return false;
  sql->Select(kReceitas);
  if (!consultaLista->Exec(sql->GetSql())) {
    KeepQueryError(*consultaLista);
    MostraErro();
    return false;
  }
  primeiraLinhaLida = true;
  return true;
}

bool ClManipulaDadosRec::ProximaReceita(Receita& receita) {
  if (!Aberto()) return false;
  if (primeiraLinhaLida) {
    primeiraLinhaLida = false;
  } else {
    consultaLista->Next();
  }
  if (consultaLista->Eof()) return false;
  return FillReceita(*consultaLista, receita);
}

bool ClManipulaDadosRec::GetReceitaPorId(std::int32_t id, Receita& receita) {
  if (!Aberto()) return false;
  if (!SelectRow(kReceitas, id)) {
    KeepQueryError(*consulta);
    return false;
  }
  if (consulta->Eof()) {
    erro = QStringLiteral("Preset ID '%1' not found").arg(id);
    return false;
  }
  return FillReceita(*consulta, receita);
}

// A stored version of 0 or NULL reads as -1. A column that is no integer leaves
// the record untouched and keeps its error.
bool ClManipulaDadosRec::FillReceita(TvqSqliteQuery& query, Receita& receita) {
  Receita lida;
  if (!ReadInteger(query, QStringLiteral("id"), lida.id) ||
      !ReadInteger(query, QStringLiteral("modelo"), lida.modelo) ||
      !ReadInteger(query, QStringLiteral("versao"), lida.versao)) {
    return false;
  }
  lida.nome = query.FieldAsString(QStringLiteral("nome"));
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
