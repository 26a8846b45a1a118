#pragma once
// The pressure-rack recipes (model codes 45, 51 and 61): a main row and one sub-row
// per circuit, curve and thermostat in use, chosen by the circuit layout in `tipo`.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <QString>

#include "recipedb/TableDescription.h"

namespace recipedb {

enum class Circuito : std::uint8_t { Nenhum, Succao, Descarga };

// The sub-rows of one circuit layout: what each circuit slot holds and how many
// curve slots are in use.
struct DisposicaoRack {
  std::array<Circuito, 4> circuitos;
  int curvas;
};

// Slots of one kind in a rack record: where the first lies, the size of one and how
// many the record has.
struct SlotsRack {
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
  int count = 0;
};

// A sub-table: its columns after the number column, and that column's name.
struct SubTabelaRack {
  const TableDescription* table;  // nullptr: the rack has none
  const char* numero;
};

struct RackDescription {
  const TableDescription& principal;  // main row and header values
  SubTabelaRack succao;
  SubTabelaRack descarga;
  SubTabelaRack curva;
  SubTabelaRack termostato;
  SlotsRack circuitos;
  SlotsRack curvas;
  SlotsRack termostatos;
  std::uint8_t mascara;  // layout = (tipo >> 2) & mascara
  std::span<const DisposicaoRack> disposicoes;
  bool principalPrimeiro;  // the main row before the sub-rows
};

// The layout that a configuration byte selects.
const DisposicaoRack& Disposicao(const RackDescription& rack, std::uint8_t tipo);

extern const RackDescription kRack_qm127;
extern const RackDescription kRack_qm132;
extern const RackDescription kRack_qm138;

// The three racks, for the checks against the schema.
std::span<const RackDescription* const> Racks();

// The sub-tables of the rack whose main table is `principal`; none for any
// other table.
std::vector<const char*> SubTabelasDoRack(const QString& principal);

}  // namespace recipedb
