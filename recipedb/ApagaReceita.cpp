#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/TabelasApaga.h"

// The recipe's row goes before its header, in one transaction. A rack's sub-rows
// go with its main row through the schema's delete trigger.
bool ClManipulaDadosRec::ApagaReceita(std::int32_t id) {
  Receita receita;
  if (!GetReceitaPorId(id, receita)) return false;
  if (!Aberto()) return false;
  const QString tabela = recipedb::TabelaDoModelo(receita.modelo, receita.versao);
  if (!BeginSave()) return false;
  if (!DeleteRow(tabela, id) || !DeleteRow(QStringLiteral("receitas"), id)) return FailStatement();
  return CommitSave();
}
