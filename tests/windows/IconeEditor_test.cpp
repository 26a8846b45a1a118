/*
 * Renders the editor's icon at each size it offers and checks the alpha of two pixels, so colours
 * may change without failing the test.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include "windows/IconeEditor.h"

namespace {

TEST(IconeEditor, HoldsTheDesktopEntrysPictureInEverySizeDrawn) {
  const QIcon icone = IconeEditor();
  EXPECT_EQ(icone.availableSizes(),
            QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
  for (const QSize& tamanho : icone.availableSizes()) {
    const QImage imagem = icone.pixmap(tamanho).toImage();
    // Fatal, because the pixel positions below are worked out from this size.
    ASSERT_EQ(imagem.size(), tamanho);
    // Drawn to the middle, transparent in the rounded corner.
    EXPECT_EQ(qAlpha(imagem.pixel(tamanho.width() / 2, tamanho.height() / 2)), 255) << tamanho.width();
    EXPECT_EQ(qAlpha(imagem.pixel(0, 0)), 0) << tamanho.width();
  }
}

}  // namespace
