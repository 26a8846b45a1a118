// The conversions of one cell between a 16-bit field and its text, both ways.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "catalogue/Funcao.h"
#include "catalogue/TextoValor.h"
#include "grid/ManipulaControles.h"
#include "tests/grid/CopiaApoio.h"
#include "tests/grid/GradeFixture.h"

namespace {

using copia::Conversao;
using copia::Le;
using copia::Mostra;

constexpr std::int16_t kMenor = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t kMaior = std::numeric_limits<std::int16_t>::max();

class CopiaConversoesTest : public GradeFixture {
 protected:
  // The default Conversao leaves the format to the record's kind and decimals; a fixed one decides
  // by itself, which is why those cases pass kind 0 and 0 decimals.
  QString Texto(std::int16_t v, int tipo, int decimais, Conversao c = {}) const {
    return controles->TextoDoCampo(v, c, Registro(tipo, decimais));
  }
  std::int16_t Campo(const QString& texto, int tipo, int decimais, Conversao c = {}) const {
    // The field comes back as a 16-bit pattern. The cast lets the cases state signed values, so
    // 65535 is expected as -1.
    return static_cast<std::int16_t>(controles->CampoDoTexto(texto, c, Registro(tipo, decimais)));
  }
};

struct CasoTexto {
  int tipo;
  int decimais;
  std::int16_t valor;
  const char* texto;
};

// Kind 14 holds minutes of a day and kind 15 steps of ten minutes, so 90 and 9 both show 01:30,
// and 1440 or 144 shows nothing. Kind 41 counts minutes without a day limit, hence 25:00 for 1500.
// Kinds 16 to 18 pack two numbers in decimal digits: 930 is 9 and 30.
TEST_F(CopiaConversoesTest, FieldsShowByTheRowsKindAndDecimals) {
  const CasoTexto casos[] = {
      {14, 0, 90, "01:30"},     {14, 0, 1440, ""},       {14, 0, -30, ""},          {14, 0, 0, "00:00"},
      {14, 0, 1439, "23:59"},   {15, 0, 9, "01:30"},     {15, 0, 144, ""},          {41, 0, 5, "00:05"},
      {41, 0, 6000, "100:00"},  {41, 0, 1500, "25:00"},  {41, 0, -90, "-01:30"},    {16, 0, 0, "00:00"},
      {17, 0, 0, "00:00"},      {18, 0, 0, "00:00"},     {16, 0, 930, "09:30"},     {17, 0, 5, "00:05"},
      {18, 0, 12345, "123:45"}, {16, 0, -5, "-00:05"},   {0, 1, -5, "-0.5"},        {0, 2, 1234, "12.34"},
      {0, 0, kMenor, "-32768"}, {0, 0, kMaior, "32767"}, {1, 1, kMenor, "-3276.8"}, {2, 2, -1, "-0.01"},
      {0, 1, 0, "0.0"},         {0, 2, 7, "0.07"},       {3, 1, 100, "10.0"},
  };
  for (const CasoTexto& c : casos) {
    EXPECT_EQ(Texto(c.valor, c.tipo, c.decimais), c.texto) << c.tipo << "/" << c.decimais << " " << c.valor;
  }
}

TEST_F(CopiaConversoesTest, FixedConversionsShowTheirPattern) {
  const struct {
    Conversao c;
    std::int16_t valor;
    const char* texto;
  } casos[] = {
      {copia::kInteiro, -5, "-5"},
      {copia::kSemSinal, -1, "65535"},
      {copia::kDecimos, -5, "-0.5"},
      {{Mostra::Escala, Le::Escalado, 1, 0}, 765, "77"},
      {{Mostra::Escala, Le::Escalado, 1, 0}, -765, "-77"},
      {{Mostra::Escala, Le::Escalado, 1, 0}, 774, "77"},
      {{Mostra::Escala, Le::Escalado, 1, 0}, -4, "0"},
      {{Mostra::Escala, Le::Escalado, 2, 2}, 1234, "12.34"},
      {{Mostra::Minutos, Le::Minutos}, 61, "01:01"},
      {{Mostra::MinutosX10, Le::MinutosX01}, 9, "01:30"},
      {{Mostra::HoraMinuto, Le::Minutos}, 1500, "25:00"},
      {{Mostra::QuatroDigitos, Le::QuatroDigitos}, 930, "09:30"},
  };
  for (const auto& c : casos) EXPECT_EQ(Texto(c.valor, 0, 0, c.c), c.texto) << c.valor;
}

struct CasoLeitura {
  int tipo;
  int decimais;
  const char* texto;
  std::int16_t valor;
};

// Kind 14 with one decimal scales the minutes by ten, so 01:30 reads as 900. Kind 15 drops what
// does not fill a ten-minute step, so 01:35 reads as 9. An empty or wordy text is 0 for kind 41,
// though a plain number refuses it. The case 0.29 guards against binary rounding: 0.29 * 100 in
// doubles is just under 29 and would be cut to 28.
TEST_F(CopiaConversoesTest, TextsReadBackByTheRowsKindAndDecimals) {
  const CasoLeitura casos[] = {
      {14, 0, "01:30", 90},     {41, 0, "2:05", 125},   {14, 0, "90", 90},     {41, 0, "abc", 0},
      {14, 1, "01:30", 900},    {41, 0, "25:00", 1500}, {41, 0, "7", 7},       {41, 0, "", 0},
      {41, 0, "-01:30", -90},   {14, 0, "1.30", 90},    {15, 0, "01:35", 9},   {15, 0, "01:30", 9},
      {17, 0, "05:30", 530},    {17, 0, "59:59", 5959}, {16, 0, "-00:05", -5}, {18, 0, "123:45", 12345},
      {0, 1, "2.3", 23},        {0, 1, "-2.3", -23},    {0, 1, "12", 120},     {0, 1, "12.3", 123},
      {0, 1, "-0.5", -5},       {0, 1, "0", 0},         {0, 2, "0.29", 29},    {0, 2, "0.53", 53},
      {0, 2, "1.5", 150},       {0, 0, "7.9", 7},       {0, 0, "-7.9", -7},    {0, 0, "32767", kMaior},
      {0, 0, "-32768", kMenor}, {1, 1, " 3.1 ", 31},
  };
  for (const CasoLeitura& c : casos) {
    EXPECT_EQ(Campo(c.texto, c.tipo, c.decimais), c.valor) << c.tipo << "/" << c.decimais << " " << c.texto;
  }
}

// What no 16-bit field holds, or what is no number, is refused, never wrapped
// or taken from an undefined conversion.
TEST_F(CopiaConversoesTest, TextsThatAreNoValueOfTheFieldAreRefused) {
  // The limit applies to the scaled number: 3276.8 with one decimal would be 32768, one more than
  // the field holds. The last member of these cases is not compared, since the call has to throw.
  const CasoLeitura casos[] = {
      {0, 1, "1,5", 0},    {0, 0, "", 0},          {0, 0, "abc", 0},
      {0, 0, "1e3", 0},    {0, 0, "32768", 0},     {0, 0, "-32769", 0},
      {0, 1, "3276.8", 0}, {0, 2, "-327.69", 0},   {0, 0, "99999999999999999999", 0},
      {17, 0, "ab:cd", 0}, {41, 1, "99999:00", 0},
  };
  for (const CasoLeitura& c : casos) {
    EXPECT_THROW(Campo(c.texto, c.tipo, c.decimais), ErroConversao) << c.texto;
  }
  // The fixed whole-number conversion refuses a fraction, whereas a record without decimals just
  // drops it, as 7.9 read as 7 shows above.
  EXPECT_THROW(Campo("1.5", 0, 0, copia::kInteiro), ErroConversao);
  EXPECT_THROW(Campo("40000", 0, 0, copia::kInteiro), ErroConversao);
  EXPECT_THROW(Campo("65536", 0, 0, copia::kSemSinal), ErroConversao);
  // A field shown unsigned takes its whole range back.
  EXPECT_EQ(Campo("65535", 0, 0, copia::kSemSinal), -1);
  // The bits of 40000 read as signed are 40000 - 65536 = -25536.
  EXPECT_EQ(Campo("40000", 0, 0, copia::kSemSinal), -25536);
}

struct CasoDecimos {
  const char* texto;
  int decimos;
};

// Reading stops at the first character that cannot continue the number, so "2,5" is 2 and gives
// 20, and a text with no leading number gives 0 instead of an error. The second decimal rounds:
// 2.39 gives 24, but the exact half 2.35 goes towards zero and gives 23.
TEST_F(CopiaConversoesTest, TextoParaDecimosReadsTheLeadingNumberExactly) {
  const CasoDecimos casos[] = {
      {"2.3", 23},   {"2.35", 23}, {"2.39", 24}, {"-2.39", -24}, {"0", 0},          {"", 0},
      {" 4.5x", 45}, {"-0.04", 0}, {"-0.5", -5}, {"2,5", 20},    {"abc", 0},        {"0.005", 0},
      {"-0.005", 0}, {"+1.2", 12}, {"12.", 120}, {".5", 5},      {"3276.7", 32767}, {"-3276.8", -32768},
  };
  for (const CasoDecimos& c : casos)
    EXPECT_EQ(ManipulaControles::TextoParaDecimos(c.texto), c.decimos) << c.texto;
  // The range is not symmetric: -3276.8 still fits as -32768, but 3276.8 does not.
  EXPECT_THROW(ManipulaControles::TextoParaDecimos("3276.8"), ErroConversao);
  EXPECT_THROW(ManipulaControles::TextoParaDecimos("-99999999999999999999"), ErroConversao);
}

// Display then read back gives every 16-bit value back, for every kind that
// shows the whole range.
struct Forma {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* nome;
  int tipo;
  int decimais;
  Conversao c;
};

class CopiaFaixaTest : public GradeFixture, public ::testing::WithParamInterface<Forma> {};

TEST_P(CopiaFaixaTest, EveryValueComesBackThroughItsText) {
  const Forma& f = GetParam();
  const Funcao r = Registro(f.tipo, f.decimais);
  // The counter is an int because a 16-bit one could not pass kMaior and the loop would not end.
  for (int v = kMenor; v <= kMaior; ++v) {
    const auto campo = static_cast<std::int16_t>(v);
    const QString texto = controles->TextoDoCampo(campo, f.c, r);
    // An assertion, so that a broken format stops at its first value instead of reporting
    // thousands.
    ASSERT_EQ(static_cast<std::int16_t>(controles->CampoDoTexto(texto, f.c, r)), campo)
        << texto.toStdString();
  }
}

// Kinds 14 and 15 are left out because they show an empty text outside the day, so those values
// cannot come back; TimesOfDayComeBackInsideTheDay covers them.
INSTANTIATE_TEST_SUITE_P(
    Formas, CopiaFaixaTest,
    ::testing::Values(Forma{"Inteiro", 0, 0, {}}, Forma{"UmaCasa", 1, 1, {}}, Forma{"DuasCasas", 2, 2, {}},
                      Forma{"HoraMinuto99", 16, 0, {}}, Forma{"MinutoSegundo", 17, 0, {}},
                      Forma{"SegundoCentesimo", 18, 0, {}}, Forma{"Horas", 41, 0, {}},
                      Forma{"ComSinal", 0, 0, copia::kInteiro}, Forma{"SemSinal", 0, 0, copia::kSemSinal},
                      Forma{"Decimos", 0, 0, copia::kDecimos},
                      Forma{"Centesimos", 0, 0, {Mostra::Escala, Le::Escalado, 2, 2}},
                      Forma{"TextoParaDecimos", 0, 0, {Mostra::Escala, Le::Decimos, 1, 1}},
                      Forma{"QuatroDigitos", 0, 0, {Mostra::QuatroDigitos, Le::QuatroDigitos}},
                      Forma{"HorasFixas", 0, 0, {Mostra::HoraMinuto, Le::Minutos}}),
    [](const ::testing::TestParamInfo<Forma>& info) { return std::string(info.param.nome); });

// Times of day come back inside the day; outside it the text is empty and
// reads as 0.
TEST_F(CopiaConversoesTest, TimesOfDayComeBackInsideTheDay) {
  for (const int tipo : {14, 15}) {
    const Funcao r = Registro(tipo, 0);
    // One day is 1440 minutes or 144 steps of ten minutes, the first value that no longer shows.
    const int fim = tipo == 14 ? 1440 : 144;
    for (int v = kMenor; v <= kMaior; ++v) {
      const auto campo = static_cast<std::int16_t>(v);
      const QString texto = controles->TextoDoCampo(campo, {}, r);
      ASSERT_EQ(controles->CampoDoTexto(texto, {}, r), v >= 0 && v < fim ? static_cast<std::uint16_t>(v) : 0)
          << tipo << " " << v;
    }
  }
}

// A whole-unit display of tenths loses the last digit once; shown again after
// reading back it stays the same.
TEST_F(CopiaConversoesTest, WholeUnitDisplaysAreIdempotent) {
  // Tenths shown as whole units: 774 shows 77, reads back as 770 and shows 77 again.
  const Conversao inteiro{Mostra::Escala, Le::Escalado, 1, 0};
  const Funcao r = Registro(0, 0);
  for (int v = kMenor; v <= kMaior; ++v) {
    const QString texto = controles->TextoDoCampo(static_cast<std::int16_t>(v), inteiro, r);
    const std::optional<std::int16_t> lido = [&]() -> std::optional<std::int16_t> {
      try {
        return static_cast<std::int16_t>(controles->CampoDoTexto(texto, inteiro, r));
      } catch (const ErroConversao&) {
        return std::nullopt;  // 3277 x 10 is beyond the field
      }
    }();
    if (!lido) {
      // Only the ends may be refused: 32765 rounds up to 3277, which reads as 32770, while 32764
      // rounds to 3276 and reads as 32760. The bound keeps a refusal in the middle of the range
      // from passing unnoticed.
      ASSERT_GE(std::abs(v), 32765) << v;
      continue;
    }
    // The texts are compared, not the fields, because the field has already lost its last digit.
    ASSERT_EQ(controles->TextoDoCampo(*lido, inteiro, r), texto) << v;
  }
}

}  // namespace
