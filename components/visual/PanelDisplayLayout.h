#pragma once
#include <QPoint>
#include <QSize>

// Where a panel display draws its picture, apart from any window: centred in
// the caption margin and in the client height, halving toward zero. A glyph
// strip is centred by the width of the whole strip.
QPoint panelPicturePosition(int captionMargin, int clientHeight, QSize picture);

// Which image of a glyph strip is drawn: the second (index 1) when the panel
// is disabled and the strip holds two, else the first.
int panelGlyphIndex(bool enabled, int numGlyphs);

// The panel's skin look by its selection.
inline const char* panelSkinDataName(bool selected) {
  return selected ? "panel_BG" : "panel";
}
