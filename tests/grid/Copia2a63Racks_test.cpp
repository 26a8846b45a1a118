// The pressure racks between block and grid: where each section starts for
// every layout, the patterns of the rack's type byte, and the layout the
// read-back stores.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "catalogue/ImagemReceita.h"
#include "catalogue/OpcoesModelo.h"
#include "grid/StringGridModel.h"
#include "recipedb/Receita.h"
#include "tests/grid/Copia2a63Apoio.h"

namespace {

// Marks in the first rows of the sections: circuit i shows 100 + i in its
// fifth row, curve j 20j.0 in its first, thermostat k 300 + k in its third,
// the digital inputs 400, the alarms 500, the transducers 600.0 and the last
// temperature offset 0.7.
template <class Bloco>
void Marca(Bloco& b) {
  // The fifth row of a circuit is a plain integer, so 101 + i appears unchanged as "101", "102"
  // and so on.
  for (std::size_t i = 0; i < std::size(b.circuitos); ++i)
    b.circuitos[i].valores[4] = static_cast<std::int16_t>(101 + i);
  // Curve pressures are stored in tenths: 2010 appears as "201.0" in bar, and the next curve's
  // 2020 as "202.0".
  for (std::size_t j = 0; j < std::size(b.curvas); ++j)
    b.curvas[j].Pres1 = static_cast<std::int16_t>(2010 + 10 * j);
  b.DigMode1 = 400;
  b.AlrmMode1 = 500;
}

// The expected shape of one rack layout. A circuit's mark is in its fifth row, so the circuit
// starts four rows earlier: for model 45, layout 0, the marks 5 and 37 mean starts at rows 1 and
// 33. The curve's mark is in its first row, 69, which leaves 32 rows for circuit 1 and 36 for
// circuit 2.
struct Secoes {
  int modelo;
  int layout;
  int linhas;
  std::vector<std::pair<int, const char*>> marcas;
};

// clang-format off
const Secoes kSecoes[] = {
    {45, 0, 123, {{5, "101"}, {37, "102"}, {69, "201.0"}, {89, "400"}, {104, "500"}}},
    {45, 1, 155, {{5, "101"}, {37, "102"}, {69, "103"}, {101, "201.0"}, {121, "400"}, {136, "500"}}},
    {45, 2, 187, {{5, "101"}, {37, "102"}, {69, "103"}, {101, "104"}, {133, "201.0"}, {153, "400"}, {168, "500"}}},
    {45, 3, 211, {{5, "101"}, {37, "102"}, {73, "103"}, {105, "104"}, {137, "201.0"}, {157, "202.0"}, {177, "400"},
                  {192, "500"}}},
    {51, 0, 122, {{5, "101"}, {39, "102"}, {73, "201.0"}, {93, "400"}, {108, "500"}}},
    {51, 1, 156, {{5, "101"}, {39, "102"}, {73, "103"}, {107, "201.0"}, {127, "400"}, {142, "500"}}},
    {61, 0, 200, {{5, "101"}, {40, "102"}, {72, "201.0"}, {92, "202.0"}, {114, "301"}, {144, "306"}, {148, "400"},
                  {163, "500"}, {183, "600.0"}, {200, "0.7"}}},
    {61, 1, 235, {{5, "101"}, {40, "102"}, {75, "103"}, {107, "201.0"}, {127, "202.0"}, {149, "301"}, {183, "400"},
                  {198, "500"}, {218, "600.0"}, {235, "0.7"}}},
    {61, 2, 270, {{5, "101"}, {40, "102"}, {75, "103"}, {110, "104"}, {142, "201.0"}, {162, "202.0"}, {184, "301"},
                  {218, "400"}, {233, "500"}, {253, "600.0"}, {270, "0.7"}}},
    {61, 3, 311, {{5, "101"}, {40, "102"}, {76, "103"}, {111, "104"}, {143, "201.0"}, {163, "202.0"}, {183, "203.0"},
                  {203, "204.0"}, {225, "301"}, {255, "306"}, {259, "400"}, {274, "500"}, {294, "600.0"}, {311, "0.7"}}},
};
// clang-format on

class Copia2a63Racks : public Copia2a63Fixture {
 protected:
  // Returns a reference into the image, so callers can set the byte as well as read it. Model
  // numbers other than 45 and 51 end up at the record of model 61.
  std::uint8_t& Tipo(int modelo) {
    return modelo == 45 ? imagem->qm127.tipo : modelo == 51 ? imagem->qm132.tipo : imagem->qm138.tipo;
  }
  // Fills the block, then sets the boxes and builds the grid, but loads nothing: the caller still
  // has to run CarregaValores.
  void Prepara(int modelo, int layout) {
    *imagem = ImagemReceita{};
    Marca(imagem->qm127);
    Marca(imagem->qm132);
    Marca(imagem->qm138);
    // In layout 0 of model 61 the marks "301" in row 114 and "306" in row 144 put the six
    // thermostats six rows apart.
    for (std::size_t k = 0; k < std::size(imagem->qm138.termostatos); ++k)
      imagem->qm138.termostatos[k].ModOper = static_cast<std::int16_t>(301 + k);
    imagem->qm138.Pres1_Pressao_4mA = 6000;
    imagem->qm138.OffsetTemp6 = 7;
    // Bit 0 is the temperature unit, bit 1 the pressure unit and the layout starts at bit 2, so
    // layout 3 gives 2 | 12 = 14.
    Tipo(modelo) = static_cast<std::uint8_t>(2 | layout << 2);  // bar, Celsius
    // The boxes must agree with the byte just stored: the grid gets its rows from the boxes, while
    // the values are shown in the layout the block names. The boxes run pressure, temperature,
    // layout.
    Seleciona(modelo, {1, 0, layout});
    MontaGrade(modelo);
  }
};

TEST_F(Copia2a63Racks, SecoesDeCadaLayout) {
  for (const Secoes& s : kSecoes) {
    SCOPED_TRACE(testing::Message() << "model " << s.modelo << " layout " << s.layout);
    Prepara(s.modelo, s.layout);
    // The grid counts its header row, hence the - 1.
    ASSERT_EQ(grade.RowCount() - 1, s.linhas);
    ASSERT_EQ(controles->CarregaValores(s.modelo), 0);
    for (const auto& [linha, texto] : s.marcas) EXPECT_EQ(Valor(linha), texto) << "row " << linha;
  }
}

TEST_F(Copia2a63Racks, SecoesLidasDeVoltaNosMesmosRegistros) {
  for (const Secoes& s : kSecoes) {
    SCOPED_TRACE(testing::Message() << "model " << s.modelo << " layout " << s.layout);
    Prepara(s.modelo, s.layout);
    ASSERT_EQ(controles->CarregaValores(s.modelo), 0);
    *imagem = ImagemReceita{};
    // The image was cleared after loading, so the grid texts and the boxes are all that is left to
    // rebuild the block from.
    ASSERT_EQ(controles->SalvaValores(s.modelo), 0);
    // Each mark comes back into the record it came from.
    const std::size_t circuitos = s.layout == 0 ? 2 : s.layout == 1 ? 3 : 4;
    // Layout 0 has two circuits, layout 1 three, layouts 2 and 3 four. Model 51 is listed with
    // layouts 0 and 1 only, so its record is read no further than circuit 3.
    for (std::size_t i = 0; i < circuitos; ++i) {
      const std::int16_t v = s.modelo == 45   ? imagem->qm127.circuitos[i].valores[4]
                             : s.modelo == 51 ? imagem->qm132.circuitos[i].valores[4]
                                              : imagem->qm138.circuitos[i].valores[4];
      EXPECT_EQ(v, static_cast<std::int16_t>(101 + i)) << "circuit " << i + 1;
    }
    EXPECT_EQ(Tipo(s.modelo), 2 | s.layout << 2);
  }
}

TEST_F(Copia2a63Racks, BlocoZeradoMostraOLayout0EmPsiECelsius) {
  for (const auto& [modelo, linhas] : {std::pair{45, 123}, {51, 122}, {61, 200}}) {
    *imagem = ImagemReceita{};
    Seleciona(modelo, {0, 0, 0});
    MontaGrade(modelo);
    ASSERT_EQ(grade.RowCount() - 1, linhas);
    ASSERT_EQ(controles->CarregaValores(modelo), 0);
    EXPECT_EQ(Valor(1), "0");    // a pressure in psi
    EXPECT_EQ(Valor(5), "0");    // an integer row
    EXPECT_EQ(Valor(9), "0.0");  // AnOutMin, always one decimal
  }
}

TEST_F(Copia2a63Racks, PadroesDoByteDeTipo) {
  // This reference outlives the resets in the loop because assigning to *imagem overwrites the
  // same object in place.
  auto& c1 = imagem->qm127.circuitos[0].valores;
  // Model 45, layout 0: row 1 MinSetp (pressure), 9 AnOutMin (one decimal), 25 AlrmTLo (temperature).
  const struct {
    std::uint8_t tipo;
    int linha;
    // Index into the circuit's values, one less than the grid row because circuit 1 starts at row
    // 1.
    int palavra;
    std::int16_t valor;
    const char* texto;
  } casos[] = {
      {2, 1, 0, 1234, "123.4"}, {0, 1, 0, 1234, "123"},   {2, 1, 0, -12, "-1.2"},   {0, 1, 0, -12, "-1"},
      {1, 25, 24, 224, "22"},   {0, 25, 24, 224, "22.4"}, {1, 9, 8, 55, "5.5"},     {0, 5, 4, -5, "-5"},
      {3, 9, 8, 55, "5.5"},     {3, 25, 24, 224, "22"},   {3, 1, 0, 1234, "123.4"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "type " << int{c.tipo} << " row " << c.linha);
    *imagem = ImagemReceita{};
    imagem->qm127.tipo = c.tipo;
    c1[c.palavra] = c.valor;
    // The boxes are derived from the same byte so that grid and block agree: type 3 gives bar and
    // Fahrenheit, {1, 1, 0}.
    Seleciona(45, {c.tipo >> 1 & 1, c.tipo & 1, 0});
    MontaGrade(45);
    ASSERT_EQ(controles->CarregaValores(45), 0);
    EXPECT_EQ(Valor(c.linha), c.texto);
  }
  // The breeze setpoint of a discharge circuit follows the pressure unit (layout 0: circuit 2, its row 28).
  for (const auto& [tipo, texto] : {std::pair<std::uint8_t, const char*>{0, "500"}, {2, "500.0"}}) {
    *imagem = ImagemReceita{};
    imagem->qm127.tipo = tipo;
    imagem->qm127.circuitos[1].valores[27] = 5000;
    Seleciona(45, {tipo >> 1, 0, 0});
    MontaGrade(45);
    ASSERT_EQ(controles->CarregaValores(45), 0);
    // Circuit 1 takes 32 rows in layout 0, so row 28 of circuit 2 is grid row 60, bound to index
    // 27.
    EXPECT_EQ(Valor(32 + 28), texto);
  }
}

TEST_F(Copia2a63Racks, Modelo51IgnoraOBit3) {
  *imagem = ImagemReceita{};
  // Read as part of the layout, bit 3 would make this layout 2.
  imagem->qm132.tipo = 0x08;
  Seleciona(51, {0, 0, 0});
  MontaGrade(51);
  ASSERT_EQ(controles->CarregaValores(51), 0);
  EXPECT_EQ(SecoesDaCopia(*controles, 51, false).size(), 4U);  // two circuits, a curve, the rack-wide rows
}

// Four different numbers are stored so that a device and a contact trading places, or the two
// inputs doing so, would show in the rows.
TEST_F(Copia2a63Racks, EntradasDigitaisPorNomeDeColuna) {
  *imagem = ImagemReceita{};
  imagem->qm127.DigDevices1 = 1;
  imagem->qm127.DigContact1 = 4;
  imagem->qm127.DigDevices2 = 2;
  imagem->qm127.DigContact2 = 5;
  Seleciona(45, {0, 0, 0});
  MontaGrade(45);
  ASSERT_EQ(controles->CarregaValores(45), 0);
  EXPECT_EQ(Valor(90), "1");
  EXPECT_EQ(Valor(91), "4");
  EXPECT_EQ(Valor(93), "2");
  EXPECT_EQ(Valor(94), "5");
}

class Copia2a63RacksLe : public Copia2a63Racks {
 protected:
  // Sets every row to "0" before the given texts, then saves. The image is not cleared here, so a
  // test can put values in the block beforehand and see what the save leaves. A fatal failure ends
  // only this helper, not the test that called it.
  void Le(int modelo, const Opcoes& k, std::vector<std::pair<int, const char*>> textos) {
    Seleciona(modelo, k);
    MontaGrade(modelo);
    for (int r = 1; r < grade.RowCount(); ++r) grade.SetCell(StringGridModel::kColunaValor, r, "0");
    for (const auto& [linha, texto] : textos) grade.SetCell(StringGridModel::kColunaValor, linha, texto);
    ASSERT_EQ(controles->SalvaValores(modelo), 0);
  }
};

// Texts are stored in tenths, and further digits are cut toward zero: "12.35" gives 123 and
// "-2.35" gives -23. A text without a decimal point is scaled too, "500" to 5000.
TEST_F(Copia2a63RacksLe, TextosEscaladosTruncam) {
  *imagem = ImagemReceita{};
  Le(45, {0, 0, 0}, {{1, "12.3"}, {2, "12.35"}, {3, "-0.5"}, {4, "-2.35"}, {6, "500"}});
  const auto& c = imagem->qm127.circuitos[0].valores;
  EXPECT_EQ(c[0], 123);
  EXPECT_EQ(c[1], 123);
  EXPECT_EQ(c[2], -5);
  EXPECT_EQ(c[3], -23);
  EXPECT_EQ(c[5], 5000);
}

TEST_F(Copia2a63RacksLe, Layout3EmBarEFahrenheit) {
  *imagem = ImagemReceita{};
  imagem->qm127.tipo = 0xF0;
  imagem->qm127.livre2 = 9;
  Le(45, {1, 1, 3}, {{157, "12.3"}});
  // The byte is rebuilt whole from the boxes, 2 + 1 + 12 = 15, and the upper bits set beforehand
  // are gone.
  EXPECT_EQ(imagem->qm127.tipo, 15);
  EXPECT_EQ(imagem->qm127.curvas[1].Pres1, 123);
  EXPECT_EQ(imagem->qm127.livre2, 0);
  EXPECT_EQ(imagem->qm127.modelo, 45);
}

TEST_F(Copia2a63RacksLe, Modelo51Layout1NaoTocaOBit3) {
  *imagem = ImagemReceita{};
  // With 34 rows to a suction circuit, rows 35 and 69 are the first rows of circuits 2 and 3.
  Le(51, {0, 0, 1}, {{35, "1"}, {69, "2"}});
  EXPECT_EQ(imagem->qm132.tipo, 0x04);
  EXPECT_EQ(imagem->qm132.circuitos[1].valores[0], 10);  // circuit 2 as suction
  EXPECT_EQ(imagem->qm132.circuitos[2].valores[0], 20);  // circuit 3 as discharge
}

TEST_F(Copia2a63RacksLe, Modelo61Layout3CurvasETemperaturas) {
  *imagem = ImagemReceita{};
  // Rows 183 and 203 open the third and fourth curves; 306 and 311 are the first and last of the
  // six temperature offsets that end the grid.
  Le(61, {0, 0, 3}, {{183, "3.3"}, {203, "4.4"}, {306, "1.1"}, {311, "6.6"}});
  EXPECT_EQ(imagem->qm138.curvas[2].Pres1, 33);
  EXPECT_EQ(imagem->qm138.curvas[3].Pres1, 44);
  EXPECT_EQ(imagem->qm138.OffsetTemp1, 11);
  EXPECT_EQ(imagem->qm138.OffsetTemp6, 66);
}

TEST_F(Copia2a63RacksLe, TrocarDeLayoutMantemOsRegistrosDeFora) {
  *imagem = ImagemReceita{};
  imagem->qm127.circuitos[2].valores[0] = 33;
  imagem->qm127.circuitos[3].valores[0] = 44;
  imagem->qm127.curvas[1].Pres1 = 55;
  // Layout 0 binds two circuits and one curve. With "0" in all its rows, a save that went beyond
  // them would wipe the 33, 44 and 55.
  Le(45, {0, 0, 0}, {});
  EXPECT_EQ(imagem->qm127.circuitos[2].valores[0], 33);
  EXPECT_EQ(imagem->qm127.circuitos[3].valores[0], 44);
  EXPECT_EQ(imagem->qm127.curvas[1].Pres1, 55);
  EXPECT_EQ(imagem->qm127.tipo, 0);
}

// Without a layout chosen the rack is shown, read back and stored as layout 0:
// the circuit the grid shows second is the discharge circuit that is stored.
TEST_F(Copia2a63RacksLe, RackSemLayoutEscolhidoEMostradoLidoEGuardadoComoLayout0) {
  // Each model's rows of a suction circuit, after which circuit 2 starts.
  const std::pair<int, int> racks[] = {{45, 32}, {51, 34}, {61, 35}};
  for (const auto& [modelo, succao] : racks) {
    SCOPED_TRACE(modelo);
    *imagem = ImagemReceita{};
    Seleciona(modelo, {1, 0, 0});
    MontaGrade(modelo);
    // The row count with layout 0 chosen outright is the yardstick for the grid built with no
    // choice.
    const int linhasLayout0 = grade.RowCount();
    Le(modelo, {1, 0, -1}, {{1, "12.3"}, {succao + 1, "4.5"}});
    EXPECT_EQ(grade.RowCount(), linhasLayout0);
    EXPECT_EQ(Tipo(modelo), 2);  // bar, Celsius, layout 0: never layout 3 from an index of -1
    OpcoesModelo opcoes;
    modelos->GetOpcoes(modelo, opcoes);
    Receita receita;
    receita.modelo = modelo;
    modelos->LeOpcoes(opcoes, *imagem, receita);
    EXPECT_EQ(opcoes.selecionado[2], 0);
    // The layout taken from the boxes, true, and the one taken from the block, false, must have
    // the same number of sections.
    EXPECT_EQ(SecoesDaCopia(*controles, modelo, true).size(), SecoesDaCopia(*controles, modelo, false).size());
    const std::int16_t segundo = modelo == 45   ? imagem->qm127.circuitos[1].valores[0]
                                 : modelo == 51 ? imagem->qm132.circuitos[1].valores[0]
                                                : imagem->qm138.circuitos[1].valores[0];
    EXPECT_EQ(segundo, 45);
  }
  // Each pass clears the image, so only the values of the last model, 61, are still there after
  // the loop.
  EXPECT_EQ(imagem->qm138.circuitos[0].valores[0], 123);
}

}  // namespace
