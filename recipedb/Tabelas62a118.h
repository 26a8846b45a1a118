#pragma once
// Records and member lists of the recipe tables of model codes 62 to 118.
// See TableDescription.h for how to add a table.
#include <cstdint>
#include <vector>

#include "recipedb/TableDescription.h"

// Tables whose save and load members are the engine's own.
#define NEXILO_TABELAS_62A118(X)

// Declarations of the members of this range written by hand.
#define NEXILO_MEMBROS_PROPRIOS_62A118

namespace recipedb {
// Every description of this range, for the checks against the schema.
std::vector<const TableDescription*> Descricoes62a118();
}  // namespace recipedb
