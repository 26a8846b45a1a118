#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/EsquemaReceitas.h"
#include "recipedb/TabelasApaga.h"

// The recipe's rows go before its header, in one transaction. A rack's
// sub-rows are deleted here, before its main row: a file from elsewhere may
// lack the schema's delete trigger or hold an older one, and on our own
// database the trigger then finds nothing left. A header whose model code has
// no table, or cannot be read, goes all the same: a recipe the user sees can
// always be removed. Its row may lie in any table, and would stay there to
// join the next recipe that takes the identifier: its identifier goes from
// every recipe table.
bool ClManipulaDadosRec::ApagaReceita(std::int32_t id) {
  if (!Aberto()) return false;
  Receita receita;
  const bool lida = GetReceitaPorId(id, receita);
  if (!lida && !consulta->HasFieldError()) return false;
  const QStringList tabelas = lida ? recipedb::TabelasDaReceita(receita.modelo, receita.versao) : QStringList();
  if (!BeginSave()) return false;
  for (const QString& tabela : tabelas) {
    if (!DeleteRow(tabela, id)) return FailStatement();
  }
  if (tabelas.isEmpty()) {
    for (const recipedb::SchemaTable& t : recipedb::RecipeTables()) {
      if (!DeleteRow(QString::fromLatin1(t.name), id)) return FailStatement();
    }
  }
  if (!DeleteRow(QStringLiteral("receitas"), id)) return FailStatement();
  return CommitSave();
}
