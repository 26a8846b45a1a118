#pragma once
#include <QString>
#include <QStringList>

namespace recipedb {

// What one entry of a recipe file's catalogue holds beyond the recipe schema:
// the key of the recipe database object's message that says so and its
// arguments; no key when the entry is the schema's own.
struct Excesso {
  const char* chave = nullptr;
  QStringList argumentos;
  explicit operator bool() const { return chave != nullptr; }
};

// Compares one catalogue entry (its name and statement, as the engine keeps
// them) with what the schema's statements create, in the forms that writers
// of the same schema produced: a table of plain columns (types as written,
// NOT NULL, NULL, a PRIMARY KEY, a DEFAULT that is a plain literal, the
// header's key and the recipe tables' foreign key, or none of them), one of
// the schema's triggers (older ones delete fewer sub-tables' rows), an index
// on plain columns, and the entries the engine makes for a key (no
// statement). Anything else could run code of the file's own when a recipe
// is read or written: a view, a virtual table, a computed column, a CHECK
// constraint, a DEFAULT expression, an index on an expression or with a
// WHERE, any other trigger, or a clause the schema never writes.
Excesso ConfereObjeto(const QString& nome, const QString& sql);

}  // namespace recipedb
