#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/EsquemaReceitas.h"
#include "recipedb/RackReceitas.h"
#include "recipedb/TabelasApaga.h"

// The recipe's row goes before its header, in one transaction. A rack's sub-rows
// go with its main row, also where the schema's delete trigger does not run. A header whose model
// code has no table, or cannot be read, goes all the same: a recipe the user
// sees can always be removed. Its row may lie in any table, and would stay there
// to join the next recipe that takes the identifier: its identifier goes from
// every recipe table.
bool ClManipulaDadosRec::ApagaReceita(std::int32_t id) {
  if (!Aberto()) return false;
  Receita receita;
  const bool lida = GetReceitaPorId(id, receita);
  if (!lida && !consulta->HasFieldError()) return false;
  const QString tabela = lida ? recipedb::TabelaDoModelo(receita.modelo, receita.versao) : QString();
  if (!BeginSave()) return false;
  if (!tabela.isEmpty() && !DeleteRow(tabela, id)) return FailStatement();
  // A rack's sub-rows go by name too: on a file from elsewhere no trigger runs.
  for (const char* subTabela : recipedb::SubTabelasDoRack(tabela)) {
    if (!DeleteRow(QString::fromLatin1(subTabela), id)) return FailStatement();
  }
  if (tabela.isEmpty()) {
    for (const recipedb::SchemaTable& t : recipedb::RecipeTables()) {
      if (!DeleteRow(QString::fromLatin1(t.name), id)) return FailStatement();
    }
  }
  if (!DeleteRow(QStringLiteral("receitas"), id)) return FailStatement();
  return CommitSave();
}
