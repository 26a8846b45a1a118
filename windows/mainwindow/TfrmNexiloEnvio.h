#pragma once
#include "catalogue/OpcoesModelo.h"
#include "device/CabecalhoSlot.h"
#include "recipedb/Receita.h"

// What a send writes besides the data: the slot header as the window prepares
// it (the device object adds its own per-model bytes) and the variant it
// passes to the encoder.
struct PreparoEnvio {
  CabecalhoSlot cabecalho;
  int variante = -1;
};

// The header of a send of `receita` (model and version as the PC list shows
// them) from the option selections that loading the stored recipe set.
PreparoEnvio PreparaEnvio(const Receita& receita, const OpcoesModelo& opcoes);
