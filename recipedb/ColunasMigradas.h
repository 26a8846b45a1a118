#pragma once
// The columns that the updater adds to the tables of older recipe databases.
// A file from before such an addition holds the column as NULL or not at all,
// and a load reads it as 0; every other column must be there, holding a number.
#include <span>
#include <string_view>

namespace recipedb {

struct ColunaMigrada {
  const char* tabela;
  const char* coluna;
};

std::span<const ColunaMigrada> ColunasMigradas();

// Whether the updater adds `coluna` to `tabela` (names matched as the engine
// matches them).
bool EhColunaMigrada(std::string_view tabela, std::string_view coluna);

}  // namespace recipedb
