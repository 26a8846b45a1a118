/*
 * Builds the SQL that creates recipe tables and finds tables and columns by name. CreateStatement
 * sets each column's Definition between a fixed id and the foreign key to receitas. Both lookups
 * compare through SameSqlName, so they share one case rule.
 */
#include "recipedb/EsquemaReceitas.h"

#include <algorithm>

namespace recipedb {

namespace {
constexpr const char* kDefaultDeclaration = "smallint not null";

// The engine folds only ASCII letters; the C locale plays no part.
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

QString SchemaColumn::Definition() const {
  // Null and empty differ: null takes the default, empty yields the bare name.
  const char* decl = declaration ? declaration : kDefaultDeclaration;
  QString text = QString::fromLatin1(name);
  if (*decl != '\0') text += QLatin1Char(' ') + QString::fromLatin1(decl);
  return text;
}

QString SchemaTable::CreateStatement() const {
  QString text = QStringLiteral("create table %1 (id smallint not null, ").arg(QString::fromLatin1(name));
  // The trailing comma is right even after the last column, since the constraint clause follows.
  for (const SchemaColumn& column : columns) text += column.Definition() + QStringLiteral(", ");
  return text + QStringLiteral("constraint %1 foreign key (id) references receitas (id));")
                    .arg(QString::fromLatin1(constraint));
}

int SchemaTable::ColumnIndex(std::string_view column) const {
  const auto it = std::find_if(columns.begin(), columns.end(),
                               [column](const SchemaColumn& c) { return SameSqlName(c.name, column); });
  return it == columns.end() ? -1 : static_cast<int>(it - columns.begin());
}

bool SameSqlName(std::string_view a, std::string_view b) {
  // Lengths must agree too: "Ab" matches "aB" but not "abc".
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

const SchemaTable* FindRecipeTable(std::string_view name) {
  const auto tables = RecipeTables();
  const auto it = std::find_if(tables.begin(), tables.end(),
                               [name](const SchemaTable& t) { return SameSqlName(t.name, name); });
  // The pointer refers to the table list's own element, so the caller must not delete it.
  return it == tables.end() ? nullptr : &*it;
}

}  // namespace recipedb
