#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/TabelasApaga.h"

// The recipe's row goes before its header, in one transaction. A rack's sub-rows
// go with its main row through the schema's delete trigger. A header whose model
// code has no table has no row to go with it, and goes by itself: a recipe the
// user sees can always be removed.
bool ClManipulaDadosRec::ApagaReceita(std::int32_t id) {
  Receita receita;
  if (!GetReceitaPorId(id, receita)) return false;
  if (!Aberto()) return false;
  const QString tabela = recipedb::TabelaDoModelo(receita.modelo, receita.versao);
  if (!BeginSave()) return false;
  if (!tabela.isEmpty() && !DeleteRow(tabela, id)) return FailStatement();
  if (!DeleteRow(QStringLiteral("receitas"), id)) return FailStatement();
  return CommitSave();
}
