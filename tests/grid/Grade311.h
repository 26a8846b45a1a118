#pragma once

class ManipulaControles;

// The largest grid of the catalogue: the pressure rack of code 61 with four
// pressure circuits, 18 groups and 311 rows, built by the multi-group scheme.
inline constexpr int kLinhasRack = 311;
void MontaGradeRack(ManipulaControles& controles);
