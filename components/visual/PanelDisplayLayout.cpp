/*
 * Centres a panel's picture by integer halves and picks the glyph that matches the panel's enabled
 * state.
 */
#include "components/visual/PanelDisplayLayout.h"

QPoint panelPicturePosition(int captionMargin, int clientHeight, QSize picture) {
  const int cx = captionMargin / 2;
  return {cx - picture.width() / 2, (clientHeight - picture.height()) / 2};
}

int panelGlyphIndex(bool enabled, int numGlyphs) {
  return !enabled && numGlyphs == 2 ? 1 : 0;
}
