/*
 * Gathers rowids under their keys and answers a lookup with one sorted list, free of duplicates.
 */
#include "recipedb/LinhasPorChave.h"

#include <algorithm>

namespace recipedb {

void LinhasPorChave::Poe(const QByteArray& chave, std::int64_t linha) {
  porChave[chave].push_back(linha);
}

void LinhasPorChave::PoeSemChave(std::int64_t linha) {
  semChave.push_back(linha);
}

void LinhasPorChave::PoeSemLugar(const QByteArray& chave) {
  semLugar.insert(chave, true);
}

bool LinhasPorChave::Onde(const QByteArray& chave, std::vector<std::int64_t>& linhas) const {
  linhas.clear();
  // False means unknown places; a key never seen still gives true, with just the keyless rows.
  if (semLugar.contains(chave)) return false;
  const auto achadas = porChave.constFind(chave);
  if (achadas != porChave.cend()) linhas = *achadas;
  linhas.insert(linhas.end(), semChave.begin(), semChave.end());
  std::sort(linhas.begin(), linhas.end());
  // unique drops only neighbours, hence the sort: 7, 3 and a keyless 3 give 3, 7.
  linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
  return true;
}

QByteArray ChaveDeTexto(QByteArray bytes) {
  qsizetype fim = bytes.size();
  while (fim > 0 && bytes[fim - 1] == ' ') --fim;
  bytes.truncate(fim);
  // Only ASCII letters fold, as in SQLite's NOCASE: "Bolo " becomes "bolo", and accented bytes
  // stay.
  for (char& c : bytes) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return bytes;
}

}  // namespace recipedb
