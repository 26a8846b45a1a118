// The strict readers of cell texts that the recipe copies and the device
// encoder share, so that a cell goes into a recipe and to a device alike.
#include <gtest/gtest.h>

#include "catalogue/TextoValor.h"
#include "grid/TextoGrade.h"

namespace {

TEST(TextoGrade, MinutesOfATimeTextTakeItsSignWhole) {
  const struct {
    const char* texto;
    std::int64_t minutos;
  } casos[] = {{"01:30", 90}, {"-01:30", -90}, {" 02:00 ", 120}, {"45", 45}, {"-45", -45}, {"25:00", 1500}};
  for (const auto& c : casos) EXPECT_EQ(grid::MinutosDoTexto(c.texto), c.minutos) << c.texto;
}

TEST(TextoGrade, AnIntegerIsReadWholeOrRefused) {
  EXPECT_EQ(grid::InteiroEstrito(" -12 "), -12);
  EXPECT_EQ(grid::InteiroEstrito("40000"), 40000);
  for (const char* texto : {"1.5", "", "12a", "--1"})
    EXPECT_THROW(grid::InteiroEstrito(texto), ErroConversao) << texto;
}

}  // namespace
