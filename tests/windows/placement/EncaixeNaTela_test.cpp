// The fit of a frame to the free area, as data: the frame, how its place is
// kept, and the frame and the room that come out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "windows/placement/EncaixeNaTela.h"

namespace {

// A 1600x1000 free area; frames with a title bar of 24 px.
const QList<QRect> kTela{QRect(0, 0, 1600, 1000)};
const QMargins kMargens(1, 24, 1, 1);

struct Caso {
  const char* nome;
  QRect moldura;
  Encaixe encaixe;
  QRect enquadrada;  // the frame fitted
  QSize espaco;      // the largest frame the free area takes at its place
};

const Caso kCasos[] = {
    {"a frame that fits with its title shown keeps its place", QRect(300, 200, 402, 325), Encaixe::PeloTitulo,
     QRect(300, 200, 402, 325), QSize(1300, 800)},
    {"past the right edge with its title shown it keeps its place", QRect(1400, 200, 402, 325),
     Encaixe::PeloTitulo, QRect(1400, 200, 402, 325), QSize(1600, 800)},
    {"a title above the free area comes whole onto it", QRect(300, -20, 402, 325), Encaixe::PeloTitulo,
     QRect(300, 0, 402, 325), QSize(1300, 1000)},
    {"a frame to come whole comes whole", QRect(1400, 200, 402, 325), Encaixe::Inteira,
     QRect(1198, 200, 402, 325), QSize(1600, 1000)},
    {"a place not stored keeps a frame that fits", QRect(1400, 200, 402, 325), Encaixe::SeCede,
     QRect(1400, 200, 402, 325), QSize(1600, 1000)},
    {"a place not stored, a size that gives way: whole", QRect(300, 200, 2000, 325), Encaixe::SeCede,
     QRect(0, 200, 1600, 325), QSize(1600, 1000)},
    {"stored larger both ways: from its place to the far edges", QRect(40, 30, 2000, 1300), Encaixe::AteAsBordas,
     QRect(40, 30, 1560, 970), QSize(1560, 970)},
    {"stored larger across: across only", QRect(40, 30, 2000, 500), Encaixe::AteAsBordasNaLargura,
     QRect(40, 30, 1560, 500), QSize(1560, 970)},
    {"stored larger down: down only", QRect(40, 30, 900, 1300), Encaixe::AteAsBordasNaAltura,
     QRect(40, 30, 900, 970), QSize(1560, 970)},
    {"stored larger across, past the room at its place: to the far edge", QRect(700, 30, 1000, 500),
     Encaixe::AteAsBordasNaLargura, QRect(700, 30, 900, 500), QSize(900, 970)},
    {"the same frame stored no larger than the area keeps its size", QRect(700, 30, 1000, 500),
     Encaixe::PeloTitulo, QRect(700, 30, 1000, 500), QSize(900, 970)},
    {"a place that leaves less than half of the area takes the whole area's size there",
     QRect(1000, 600, 2000, 1300), Encaixe::AteAsBordas, QRect(1000, 600, 1600, 1000), QSize(1600, 1000)},
    {"left of the free area the room is the whole width", QRect(-300, 30, 2000, 500),
     Encaixe::AteAsBordasNaLargura, QRect(-300, 30, 1600, 500), QSize(1600, 970)},
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

std::string Texto(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

class EncaixeNaTela : public ::testing::TestWithParam<Caso> {};

TEST_P(EncaixeNaTela, FitsTheFrameAsItsPlaceWants) {
  const Caso& caso = GetParam();
  EXPECT_EQ(Texto(Enquadrada(caso.moldura, kMargens, caso.encaixe, kTela)), Texto(caso.enquadrada));
  EXPECT_EQ(Texto(QRect({}, EspacoLivre(caso.moldura, caso.encaixe, kTela))), Texto(QRect({}, caso.espaco)));
}

INSTANTIATE_TEST_SUITE_P(Casos, EncaixeNaTela, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                           return "caso" + std::to_string(info.index);
                         });

// A stored frame's fit follows the sides on which it was larger than the
// free area.
TEST(EncaixeGuardado, KeepsThePlaceAndGivesWayOnTheSidesLargerThanTheArea) {
  EXPECT_EQ(EncaixeGuardado(QRect(40, 30, 1600, 1000), kTela), Encaixe::PeloTitulo);
  EXPECT_EQ(EncaixeGuardado(QRect(40, 30, 1601, 1000), kTela), Encaixe::AteAsBordasNaLargura);
  EXPECT_EQ(EncaixeGuardado(QRect(40, 30, 1600, 1001), kTela), Encaixe::AteAsBordasNaAltura);
  EXPECT_EQ(EncaixeGuardado(QRect(40, 30, 1601, 1001), kTela), Encaixe::AteAsBordas);
}

// A stored size larger than the free area is fitted before the window's
// frame is known and again with its real frame: it ends at the far edges,
// not past them by the frame.
TEST(EncaixeGuardado, AFrameLargerThanGuessedStillEndsAtTheFarEdges) {
  const QRect guardada(40, 30, 2000, 1300);
  const Encaixe encaixe = EncaixeGuardado(guardada, kTela);
  const QRect semMoldura = Enquadrada(guardada, {}, encaixe, kTela);
  const QRect comMoldura = Enquadrada(semMoldura.marginsAdded(kMargens).translated(kMargens.left(), kMargens.top()),
                                      kMargens, encaixe, kTela);
  EXPECT_EQ(Texto(comMoldura), Texto(QRect(40, 30, 1560, 970)));
}

}  // namespace
