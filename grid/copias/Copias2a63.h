#pragma once
// The layouts of the model codes 2 to 63 and the racks, for the checks that
// compare them with the recipe tables and the grids.
#include <vector>

#include "grid/copias/CopiaLinhas.h"

class ManipulaControles;

// The sections a copy of `modelo` goes through as things are now: when
// showing, in the layout the block's members give; when reading back, in the
// one the option boxes give. std::logic_error for a code of another range.
std::vector<copia::Secao> SecoesDaCopia(ManipulaControles& controles, int modelo, bool salvando);
