#pragma once
#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

namespace recipedb {

// One column of a recipe table after `id`. A column without a declaration is
// "smallint not null"; an empty declaration leaves the column without type and
// constraint.
struct SchemaColumn {
  const char* name;
  const char* declaration = nullptr;

  QString Definition() const;
};

// One recipe table as the schema creates it: `id` first, then the columns in
// order, then the foreign key to the header table under `constraint`.
struct SchemaTable {
  const char* name;
  const char* constraint;
  std::span<const SchemaColumn> columns;

  QString CreateStatement() const;
  // Position of the column after `id` (0 for the first), matched without regard
  // to letter case as the engine matches names; -1 when the table lacks it.
  int ColumnIndex(std::string_view column) const;
};

// The recipe tables (the header table left out) in the order of creation.
std::span<const SchemaTable> RecipeTables();

// The recipe table of that name, matched without regard to letter case; nullptr
// when the schema has none.
const SchemaTable* FindRecipeTable(std::string_view name);

// Names compared as the engine compares table and column names.
bool SameSqlName(std::string_view a, std::string_view b);

}  // namespace recipedb

// The statements that create a recipe database, in their order: the header
// table, every recipe table and the sub-row delete triggers of the racks.
const QStringList& EsquemaReceitas();
