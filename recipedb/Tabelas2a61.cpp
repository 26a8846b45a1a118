/*
 * Gathers pointers to the table descriptions that two macro lists name, the shared list first, and
 * expands that shared list again to define members.
 */
#include "recipedb/Tabelas2a61.h"

#include "recipedb/ClManipulaDadosRec.h"

namespace recipedb {
namespace {

const TableDescription kTabela_qm101plus{
    .table = "receitas_qm101plus",
    .columns = kColunas_qm101plus,
    .model = 2,
};

}  // namespace

std::vector<const TableDescription*> Descricoes2a61() {
  return {NEXILO_TABELAS_2A61(NEXILO_ENDERECO_DESCRICAO)
              NEXILO_TABELAS_PROPRIAS_2A61(NEXILO_ENDERECO_DESCRICAO)};
}

}  // namespace recipedb

NEXILO_TABELAS_2A61(NEXILO_DEFINE_MEMBROS)
