/*
 * Places the parts of one header section by plain arithmetic, with text widths supplied by a
 * callback. The caption is shortened and placed first, beside the image if there is one. The sort
 * arrow then takes the right end and may shorten the text again, without moving where it starts.
 */
#include "components/visual/HeaderLayout.h"

QString fitText(const QString& text, int width, const TextWidth& textWidth) {
  if (textWidth(text) <= width) return text;
  const QString dots = QStringLiteral("...");
  // The dots are measured together with the text at each cut. When not even they fit, they are
  // returned alone and exceed width.
  QString cut = text;
  while (!cut.isEmpty() && textWidth(cut + dots) > width) cut.chop(1);
  return cut + dots;
}

namespace {

// Where a block of the given width starts in the section: left, right or centred.
int alignedStart(const HeaderSection& s, int left, int width, int block) {
  if (s.alignment & Qt::AlignRight) return left + width - block;
  if (s.alignment & Qt::AlignHCenter) return left + width / 2 - block / 2;
  return left;
}

}  // namespace

HeaderSectionLayout layoutHeaderSection(const HeaderSection& s, const TextWidth& textWidth, int textHeight) {
  const int left = s.left + 5;
  const int right = s.right - 5;
  const int width = right - left;
  const int middle = s.top + (s.bottom - s.top) / 2;
  const bool hasImage = !s.image.isEmpty();
  const int iw = s.image.width();
  HeaderSectionLayout out;
  if (hasImage) {
    out.text = fitText(s.caption, width - iw - 10, textWidth);
    const int block = textWidth(out.text) + iw + 10;
    // A shortened caption has used up the room, so the block starts at the left edge whatever the
    // alignment.
    const int ix = out.text == s.caption ? alignedStart(s, left, width, block) : left;
    out.textAt = QPoint(ix + iw + 10, middle - textHeight / 2);
    out.imageAt = QPoint(ix, middle - s.image.height() / 2);
  } else {
    out.text = fitText(s.caption, width, textWidth);
    out.textAt = QPoint(alignedStart(s, left, width, textWidth(out.text)), middle - textHeight / 2);
  }
  if (!s.arrow.isEmpty()) {
    out.text = fitText(out.text, hasImage ? width - s.arrow.width() - iw - 10 : width - s.arrow.width() - 5,
                       textWidth);
    out.arrowAt = QPoint(right - s.arrow.width(), middle - s.arrow.height() / 2);
  }
  out.clip = QRect(left, s.top, width, s.bottom - s.top);
  return out;
}
