#pragma once
#include <array>

#include "frame/Language.h"

// The grid's own texts: the six column headers and the unit words "UR" and
// "SEG" of the dependent-limit rules.
extern const std::array<LinhaTraducao, 8> kTraducaoGrade;
