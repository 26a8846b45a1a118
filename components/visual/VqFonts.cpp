/*
 * Builds the components' fonts through baseFont, which registers the substitutes before it names a
 * family. vqCellFont also measures a probe font to turn a line height into a pixel size.
 */
#include "components/visual/VqFonts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <mutex>

QStringList sansFallbacks() {
  return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

QStringList digitFallbacks() {
  return {QStringLiteral("DejaVu Sans Mono")};
}

void installFontFallbacks() {
  static std::once_flag once;
  // Callers on other threads wait here until the table is filled.
  std::call_once(once, [] {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansFallbacks());
    QFont::insertSubstitutions(QStringLiteral("Arial"), sansFallbacks());
    QFont::insertSubstitutions(QStringLiteral("DS-Digital"), digitFallbacks());
  });
}

namespace {

QFont baseFont(const char* family, bool bold) {
  installFontFallbacks();
  QFont font(QString::fromLatin1(family));
  font.setBold(bold);
  return font;
}

}  // namespace

QFont vqPixelFont(const char* family, int pixels, bool bold) {
  QFont font = baseFont(family, bold);
  font.setPixelSize(pixels);
  return font;
}

QFont vqPointFont(const char* family, int points, bool bold) {
  QFont font = baseFont(family, bold);
  font.setPointSize(points);
  return font;
}

QFont vqCellFont(const char* family, int cellHeight, bool bold) {
  constexpr int kProbe = 100;
  QFont font = vqPixelFont(family, kProbe, bold);
  const qreal line = QFontMetricsF(font).height();
  // If the 100-pixel probe has a line of 115, a cell of 23 gives 20 pixels. A line of zero counts
  // as 100, and the result is at least 1, since Qt rejects sizes of zero or less.
  font.setPixelSize(std::max(1, int(std::lround(cellHeight * kProbe / (line > 0 ? line : kProbe)))));
  return font;
}
