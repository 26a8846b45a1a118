#pragma once
// The copies of the pressure racks (model codes 45, 51 and 61): the grid
// shows the rack's circuits, curves and thermostats, then its rack-wide
// fields, in the sequence its circuit layout gives.
#include <vector>

#include "grid/copias/CopiaLinhas.h"

class ManipulaControles;

void CarregaRack(ManipulaControles& controles, int modelo);
void SalvaRack(ManipulaControles& controles, int modelo);
// The rack's sections for the layout of its type byte (showing) or of option
// box 2 (reading back).
std::vector<copia::Secao> SecoesDoRack(ManipulaControles& controles, int modelo, bool salvando);
