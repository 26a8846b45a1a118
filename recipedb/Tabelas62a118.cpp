#include "recipedb/Tabelas62a118.h"

#include "recipedb/ClManipulaDadosRec.h"

namespace recipedb {

std::vector<const TableDescription*> Descricoes62a118() {
  return {NEXILO_TABELAS_62A118(NEXILO_ENDERECO_DESCRICAO)};
}

}  // namespace recipedb

NEXILO_TABELAS_62A118(NEXILO_DEFINE_MEMBROS)
