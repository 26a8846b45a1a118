#pragma once
#include <QFont>
#include <QStringList>

// The faces the components name are Windows fonts that Linux systems lack.
// Each one is kept as the font's family, so that a system that has it uses
// it, and falls back to the first packaged face of its list that is there:
//   "MS Sans Serif", "Arial" -> "Liberation Sans" (Arial's metrics), then
//   "DejaVu Sans";
//   "DS-Digital" (seven-segment readouts) -> "DejaVu Sans Mono", whose digits
//   all have one width, as a readout's do.
QStringList sansFallbacks();
QStringList digitFallbacks();

// Registers the fallbacks with Qt's font substitution table once.
void installFontFallbacks();

// A font as the components give it: a family, a size and bold or not.
// pixels is the height of the characters (a negative font height on
// Windows).
QFont vqPixelFont(const char* family, int pixels, bool bold);
QFont vqPointFont(const char* family, int points, bool bold);
// A positive font height on Windows is the height of the whole character
// cell: the pixel size is chosen so that the line height comes to it.
QFont vqCellFont(const char* family, int cellHeight, bool bold);
