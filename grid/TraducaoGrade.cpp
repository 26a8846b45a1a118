#include "grid/TraducaoGrade.h"

// clang-format off
const std::array<LinhaTraducao, 8> kTraducaoGrade = {{
    {"FUNÇÃO", "Função", "Function", "Función", "Fonction"},
    {"DESCRIÇÃO", "Descrição", "Description", "Descripción", "Description"},
    {"MÍNIMO", "Mínimo", "Minimum", "Mínimo", "Minimum"},
    {"MÁXIMO", "Máximo", "Maximum", "Máximo", "Maximum"},
    {"UNIDADE", "Unidade", "Unit", "Unidad", "Unité"},
    {"VALOR", "Valor", "Value", "Valor", "Valeur"},
    {"UR", "UR", "RH", "HR", "HR"},
    {"SEG", "seg", "sec", "seg", "sec"},
}};
// clang-format on
