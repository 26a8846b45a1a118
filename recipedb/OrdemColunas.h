#pragma once
// Columns of a record in the order an insert names them, where that order is neither
// the schema's nor the record's: each value still goes with its own column.
#include <array>
#include <cstddef>
#include <string_view>

#include "recipedb/TableDescription.h"

namespace recipedb {

// The record's columns rearranged to the names' order; every name must be one of
// them (a name that is not stops the compilation).
template <std::size_t N>
constexpr std::array<RecordColumn, N> NaOrdem(const std::array<RecordColumn, N>& colunas,
                                              const std::array<const char*, N>& nomes) {
  std::array<RecordColumn, N> ordenadas{};
  for (std::size_t k = 0; k < N; ++k) {
    std::size_t i = 0;
    while (std::string_view(colunas.at(i).saveName) != nomes[k]) ++i;
    ordenadas[k] = colunas[i];
  }
  return ordenadas;
}

}  // namespace recipedb
