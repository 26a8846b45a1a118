#pragma once
#include <cstdint>
#include <span>

#include "catalogue/Funcao.h"

// One constant parameter description table: its records in grid order and
// their count. The tables themselves are generated from data/*.tsv into
// "catalogue/Estruturasfuncoes.h".
struct TabelaFuncoes {
  const char* nome;     // FuncoesModelo<code>[_<n>]
  const char* unidade;  // data unit that holds it
  const Funcao* funcoes;
  std::int32_t quantidade;
};

// Every table in use, in the order of the data units and their rows.
std::span<const TabelaFuncoes* const> TabelasFuncoesEmUso();
