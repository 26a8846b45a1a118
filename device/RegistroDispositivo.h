#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "recipedb/TableDescription.h"

struct ImagemReceita;
struct VarianteReceita;

namespace codec {

inline constexpr std::int32_t kSemMembro = -1;

// A member of a record that no recipe table stores but the device carries.
struct MembroAvulso {
  const char* nome;
  std::uint32_t offset;
};

// A record of the recipe image that the device's blocks fill: its stored
// columns with their members, its trailer and its unstored members.
struct RegistroDispositivo {
  const char* sufixo;  // DadosRec_<sufixo>
  std::span<const recipedb::RecordColumn> colunas;
  std::int32_t tipo;    // the 32-bit type member; kSemMembro when the record has none
  std::int32_t modelo;  // the 32-bit model member
  std::int32_t status;  // the status byte; kSemMembro when the record has none
  std::span<const MembroAvulso> avulsos = {};
};

// nullptr for a record the device does not fill.
const RegistroDispositivo* RegistroDe(std::string_view sufixo);

}  // namespace codec
