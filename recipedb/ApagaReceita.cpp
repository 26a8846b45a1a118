#include <algorithm>

#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "recipedb/EsquemaReceitas.h"
#include "recipedb/TabelasApaga.h"

namespace {

// The schema's statement as the file's catalogue keeps it: the engine puts
// its own first words in capitals and drops the closing semicolon.
bool MesmoComando(QString guardado, QString doEsquema) {
  for (QString* texto : {&guardado, &doEsquema}) {
    *texto = texto->trimmed();
    if (texto->endsWith(QLatin1Char(';'))) texto->chop(1);
  }
  return guardado.compare(doEsquema, Qt::CaseInsensitive) == 0;
}

}  // namespace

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
    const bool principal = tabelas.size() > 1 && &tabela == &tabelas.last();
    if (!(principal ? ApagaPrincipal(tabela, id) : DeleteRow(tabela, id))) return FailStatement();
  }
  if (tabelas.isEmpty()) {
    for (const recipedb::SchemaTable& t : recipedb::RecipeTables()) {
      if (!DeleteRow(QString::fromLatin1(t.name), id)) return FailStatement();
    }
  }
  if (!DeleteRow(QStringLiteral("receitas"), id)) return FailStatement();
  return CommitSave();
}

// The sub-rows are gone when a rack's main row goes: the schema's own
// trigger would only read every sub-table to find none of them, a read of
// each whole table per recipe, so it is left out. A trigger that the
// schema does not make runs as always.
bool ClManipulaDadosRec::ApagaPrincipal(const QString& tabela, std::int32_t id) {
  bool ligados = false;
  if (!SoGatilhosDoEsquema(tabela) || !servidor->LigaGatilhos(false, ligados)) return DeleteRow(tabela, id);
  const bool apagada = DeleteRow(tabela, id);
  bool desligados = false;
  servidor->LigaGatilhos(ligados, desligados);
  return apagada;
}

// Whether the schema makes every trigger of the file on the table.
bool ClManipulaDadosRec::SoGatilhosDoEsquema(const QString& tabela) {
  TvqSqliteQuery query(servidor.get());
  if (!query.Exec(QStringLiteral("select sql from sqlite_master where type = 'trigger' and tbl_name = '%1' "
                                 "collate nocase")
                      .arg(tabela))) {
    return false;
  }
  const QStringList& esquema = EsquemaReceitas();
  bool todos = true;
  while (todos && !query.Eof()) {
    const QString guardado = query.FieldAsString(QStringLiteral("sql"));
    todos = std::any_of(esquema.begin(), esquema.end(),
                        [&guardado](const QString& comando) { return MesmoComando(guardado, comando); });
    if (!query.Next()) todos = false;
  }
  query.Finalize();
  return todos;
}
