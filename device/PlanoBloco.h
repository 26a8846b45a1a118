#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "device/LayoutBloco.h"
#include "device/RegistroDispositivo.h"

struct VarianteReceita;

namespace codec {

// One word of a received block and the member it fills.
struct Passo {
  std::uint16_t posicao;  // byte of the word's high byte
  std::uint32_t offset;   // of the member in its record
  recipedb::Width largura;
  bool escalado = false;
  std::int16_t soma = 0;  // added to the word
};

// A layout entry applied to its record: the copy step by step.
struct PlanoBloco {
  const RegistroDispositivo* registro = nullptr;
  const VarianteReceita* variante = nullptr;  // the record's block in the recipe image
  std::vector<Passo> passos;                  // in ascending position
  std::vector<std::uint32_t> zerados;         // 16-bit members set to 0 before the copy
  std::size_t fim = 0;                        // bytes up to the last word's low byte
  std::string erro;                           // why the entry does not fit its record; empty when it does

  bool Valido() const { return erro.empty(); }
};

// The plan of an entry of LayoutsDecodificados(), made once.
const PlanoBloco& PlanoDe(const EntradaLayout& entrada);
// The offset and width of a member named as a column (or an unstored member)
// of the record; false when it has none.
bool Membro(const RegistroDispositivo& registro, std::string_view nome, std::uint32_t& offset,
            recipedb::Width& largura);

}  // namespace codec
