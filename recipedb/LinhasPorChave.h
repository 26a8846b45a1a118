#pragma once
#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <vector>

namespace recipedb {

// Where the rows of each value of one column of a table lie (their rowids),
// read from the table once, so that a statement on the rows of one value
// visits those rows instead of reading the whole table. Rows gone since
// stay listed and rows whose value has no key are listed under every key:
// the places are a superset of the rows of a value, and the statement keeps
// its own condition, which picks the rows as it always has.
class LinhasPorChave {
 public:
  // A row of the table read with its key, or without one (a value that the
  // condition could match under another form than its key's).
  void Poe(const QByteArray& chave, std::int64_t linha);
  void PoeSemChave(std::int64_t linha);
  // A row of the key whose place is not known: its statements read the
  // whole table.
  void PoeSemLugar(const QByteArray& chave);
  // Whether the rows of `chave` are known by place, and then those places.
  bool Onde(const QByteArray& chave, std::vector<std::int64_t>& linhas) const;

 private:
  QHash<QByteArray, std::vector<std::int64_t>> porChave;
  std::vector<std::int64_t> semChave;
  QHash<QByteArray, bool> semLugar;
};

// The key of a text under which the engine's own ways of comparing texts
// (exactly, without letter case, without trailing blanks) find it.
QByteArray ChaveDeTexto(QByteArray bytes);

}  // namespace recipedb
