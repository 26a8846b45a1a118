#pragma once
#include <QString>

#include <cstdint>
#include <vector>

// The header row of one stored recipe (table `receitas`).
struct Receita {
  std::int32_t id = 0;
  QString nome;
  std::int32_t modelo = 0;
  // -1 when the header keeps no version (NULL or 0).
  std::int32_t versao = -1;

  bool operator==(const Receita&) const = default;
};

using LISTARECEITAS = std::vector<Receita>;

// The header columns that together select a model's recipe table, grid variant
// and device encoding; -1 in `versao` or `tipo` means none (stored as NULL).
struct IdentificacaoModelo {
  std::int32_t modelo = 0;
  std::int32_t versao = -1;
  std::int32_t tipo = -1;
};
