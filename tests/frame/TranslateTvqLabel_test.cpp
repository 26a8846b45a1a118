/*
 * Checks that translating a form sets a label's text and fits its size, and that a row of empty
 * texts leaves the label as declared.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "components/visual/TvqLabel.h"
#include "frame/Language.h"

namespace {

const LinhaTraducao kRotulos[] = {
    {"lblEixo", "Temperatura", "Temperature", "Temperatura", kSemFrances},
    {"lblVazio", "", "", "", ""},
};

}  // namespace

TEST(LanguageTranslate, VerticalLabelGetsItsTextAndFitsIt) {
  QWidget form;
  auto* eixo = new TvqLabel(&form);
  eixo->setObjectName("lblEixo");
  auto* vazio = new TvqLabel(&form);
  vazio->setObjectName("lblVazio");
  vazio->setText("declarado");
  // Language 4 finds only kSemFrances for lblEixo, so the English text is expected.
  Language(kRotulos, 4).Translate(&form);
  EXPECT_EQ(eixo->text(), "Temperature");
  // Width and height are swapped because the text runs vertically.
  EXPECT_EQ(eixo->size(), QSize(eixo->MeasureText().height(), eixo->MeasureText().width()));
  EXPECT_EQ(vazio->text(), "declarado");
}
