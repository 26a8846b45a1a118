#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalogue/Funcao.h"
#include "catalogue/TabelaFuncoes.h"

// A modifiable copy of one parameter description table, as the grid shows it.
// Records 0 .. quantidade - 1 are in use; removals move the later records up
// and never reallocate, so a record pointer stays valid for the group's life.
// All errors are programming errors of the callers and raise std::runtime_error
// with the group unchanged.
class TGrupo {
 public:
  TGrupo(const Funcao* tabela, int quantidade, std::int8_t idioma);
  TGrupo(const Funcao* tabela, int quantidade, const std::string& legenda, std::int8_t idioma);
  TGrupo(const TabelaFuncoes& tabela, std::int8_t idioma);
  TGrupo(const TabelaFuncoes& tabela, const std::string& legenda, std::int8_t idioma);
  TGrupo(const TGrupo&) = delete;
  TGrupo& operator=(const TGrupo&) = delete;

  int IndiceFuncao(const std::string& codigo) const;
  Funcao* GetFuncao(const std::string& codigo);
  void SetUnidade(std::uint8_t tipoValor, std::int8_t unidade);
  void SetIdioma(std::int8_t idioma);
  void RemoveIndice(int indice, bool renumera);
  void RemoveFuncao(const std::string& codigo, bool renumera);

  // The records in use.
  std::span<Funcao> EmUso() { return {funcoes.data(), static_cast<std::size_t>(quantidade)}; }

  const int alocados;
  const std::string legenda;
  const std::string texto;
  std::vector<Funcao> funcoes;  // sized once to alocados
  int quantidade;
};
