#pragma once
#include <algorithm>
#include <span>

// The first row of a dispatch table whose `codigos` (0 ends them) hold the
// model code; nullptr for none and for codes of 0 or below.
template <class Linha>
const Linha* LinhaDoCodigo(std::span<const Linha> tabela, int modelo) {
  if (modelo <= 0) return nullptr;
  const auto it = std::find_if(tabela.begin(), tabela.end(), [modelo](const Linha& l) {
    return std::find(l.codigos.begin(), l.codigos.end(), modelo) != l.codigos.end();
  });
  return it == tabela.end() ? nullptr : &*it;
}
