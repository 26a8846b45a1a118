// How much of a frame's title bar the free areas show, the title as high as
// the window manager draws it (the frame's top margin), as data.
#include <gtest/gtest.h>

#include "windows/placement/EncaixeNaTela.h"

namespace {

// A 1024x768 screen with a 40 px panel along its bottom edge.
const QList<QRect> kLivre{QRect(0, 0, 1024, 728)};

struct Caso {
  const char* nome;
  QRect moldura;
  int titulo;  // the frame's top margin
  int linhas;  // rows of the title bar a person can take
  bool visivel;
};

const Caso kCasos[] = {
    {"a 20 px title just above the panel", QRect(100, 708, 400, 300), 20, 20, true},
    {"an 18 px title just above the panel", QRect(100, 710, 400, 300), 18, 18, true},
    {"a 20 px title with its last rows under the panel", QRect(100, 712, 400, 300), 20, 16, false},
    {"a title wholly under the panel", QRect(100, 728, 400, 300), 20, 0, false},
    {"a title above the screen", QRect(100, -20, 400, 300), 20, 0, false},
    {"50 px of the title showing on the left", QRect(-350, 100, 400, 300), 20, 20, true},
    {"49 px of the title showing on the left", QRect(-351, 100, 400, 300), 20, 0, false},
    {"a frame narrower than 50 px, whole", QRect(10, 10, 40, 60), 20, 20, true},
    {"no title drawn: the top row", QRect(100, 727, 400, 300), 0, 1, true},
    {"no title drawn, the top row under the panel", QRect(100, 728, 400, 300), 0, 0, false},
};

class TituloVisivelTest : public ::testing::TestWithParam<Caso> {};

TEST_P(TituloVisivelTest, CountsTheRowsAPersonCanTake) {
  const Caso& caso = GetParam();
  SCOPED_TRACE(caso.nome);
  EXPECT_EQ(LinhasDoTitulo(caso.moldura, caso.titulo, kLivre), caso.linhas);
  EXPECT_EQ(TituloVisivel(caso.moldura, caso.titulo, kLivre), caso.visivel);
}

INSTANTIATE_TEST_SUITE_P(Casos, TituloVisivelTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                           return "caso" + std::to_string(info.index);
                         });

}  // namespace
