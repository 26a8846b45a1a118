#pragma once
#include <QFont>

// The faces the components name are Windows fonts that Linux systems lack.
// Each one is kept as the font's family, so that a system that has it uses
// it, and falls back to a face of the packaged DejaVu family:
//   "MS Sans Serif", "Arial"  -> "DejaVu Sans"
//   "DS-Digital" (seven-segment readouts) -> "DejaVu Sans Mono", whose digits
//   all have one width, as a readout's do.
inline constexpr const char* kFallbackSans = "DejaVu Sans";
inline constexpr const char* kFallbackDigits = "DejaVu Sans Mono";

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
