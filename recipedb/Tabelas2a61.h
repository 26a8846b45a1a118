#pragma once
// Records and member lists of the recipe tables of model codes 2 to 61.
// See TableDescription.h for how to add a table.
#include <cstdint>
#include <vector>

#include "recipedb/Tabelas2a61Registros.h"
#include "recipedb/TableDescription.h"

// Model code 2: columns in reverse schema order.
// clang-format off
#define NEXILO_DADOSREC_qm101plus(X) \
  X(R, reservado1) X(R, reservado2) \
  X(P, offset) X(P, vent_temp2_alta) X(P, vent_lig_compr_desl) X(P, tempo_max_ret_vent) \
  X(P, tempo_ret_vent_dren) X(P, tempo_dren) X(P, temp1_travada_deg) X(P, compr_lig_deg) \
  X(P, vent_lig_deg) X(P, tempo_dur_deg) X(P, temp_fim_deg) X(P, deg_partida) \
  X(P, compr_sen_danif) X(P, ret_Compr_parada) X(P, ret_compr_partida) X(P, temp_dur_refr) \
  X(P, temp1_alta) X(P, temp1_baixa) X(P, delay_partida) X(P, bloq_max) X(P, bloq_min) \
  X(P, dif_ctrl) X(P, setpoint) \
  X(W8, livre1) X(W32, livre2) X(W32, livre3) X(W32, livre4) X(I32, modelo)
// clang-format on
NEXILO_REGISTRO(qm101plus)

// Tables whose save and load members are the engine's own.
#define NEXILO_TABELAS_2A61(X) X(qm101plus) NEXILO_TABELAS_3A59(X)

// Declarations of the members of this range written by hand.
#define NEXILO_MEMBROS_PROPRIOS_2A61 NEXILO_MEMBROS_IRREGULARES_2A61

namespace recipedb {
// Every description of this range, for the checks against the schema.
std::vector<const TableDescription*> Descricoes2a61();
}  // namespace recipedb
