/*
 * Checks how a Funcao record turns its limits, default value and unit into text, and how the free
 * helpers beside it format and parse minutes, tenths and decimals. The tests are tables of cases,
 * and most of those on records build them through Registro, which fills only the first half of
 * each value pair. The unidade member picks the half that getters, setters and texts work on, and
 * idioma picks the language of units, option words and description. The TextosDeHora tests call
 * the helpers directly, without a record. PalavrasOpcao is checked on its own at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "catalogue/Funcao.h"

namespace {

// The order is Portuguese, English, Spanish, French. The marker text in the fourth place makes
// GetDescricao answer language 4 with the English entry, "Temperature".
const Descricoes kTextos = {"Temperatura", "Temperature", "Temperatura (es)", "____fran____"};
const Descricoes kTextosFrances = {"Tempo", "Time", "Tiempo", "Temps"};
// A null entry is not treated like the marker: language 4 gives an empty string here, although the
// English "Time" exists.
const Descricoes kFrancesNulo = {"Tempo", "Time", "Tiempo", nullptr};
// With the French marker and no English text, the fall-back itself ends in an empty string.
const Descricoes kSemIngles = {"Tempo", nullptr, "", "____fran____"};

// Values are positional and go into index 0 of each pair; index 1 and unidade stay 0, so the
// accessors read what was passed. The record keeps a pointer to kTextos, which therefore has to
// outlive it.
Funcao Registro(int tipo, double minimo, double maximo, double padrao, int decimais, int idioma = 2) {
  return {"F01",
          {minimo, 0},
          {maximo, 0},
          {padrao, 0},
          {static_cast<std::uint8_t>(decimais), 0},
          static_cast<std::uint8_t>(tipo),
          &kTextos,
          static_cast<std::int8_t>(idioma),
          0};
}

// idioma counts from 1 (Portuguese, English, Spanish, French), and unidade is 0 or 1.
struct CasoUnidade {
  int tipo;
  int idioma;
  int unidade;
  const char* texto;
};

// Only kinds 1 and 2 have rows for both unit systems. Kind 3 changes with the language, and
// language 0 gives it the same bare "%" as language 4.
const CasoUnidade kUnidades[] = {
    {0, 1, 0, "--"},       {1, 1, 0, "°C"},        {1, 1, 1, "°F"},         {2, 2, 0, "psi"},
    {2, 2, 1, "bar"},      {3, 1, 0, "%UR"},       {3, 2, 0, "%RH"},        {3, 3, 0, "%HR"},
    {3, 4, 0, "%"},        {3, 0, 0, "%"},         {4, 1, 0, "--"},         {8, 3, 0, "--"},
    {11, 1, 0, "seg"},     {11, 4, 0, "sec"},      {12, 2, 0, "min"},       {13, 2, 0, "hor"},
    {14, 1, 0, "hh:mm"},   {15, 1, 0, "hh:mm"},    {16, 1, 0, "hh:mm"},     {17, 1, 0, "mm:ss"},
    {18, 1, 0, "ss:zz"},   {19, 3, 0, "x10 mseg"}, {19, 2, 0, "x10 msec"},  {20, 3, 0, "x10 seg"},
    {21, 1, 0, "x10 min"}, {22, 2, 0, "x10 hour"}, {22, 4, 0, "x10 heure"}, {23, 1, 0, "Vac"},
    {24, 1, 0, "x10 Vac"}, {27, 1, 0, "x10 Hz"},   {29, 1, 0, "%"},         {33, 1, 0, "Pa"},
    {35, 1, 0, "kg/m³"},   {36, 1, 0, "J/kg.K"},   {38, 1, 0, "mca"},       {40, 1, 0, "hh:mm"},
    {41, 1, 0, "hh:mm"},   {42, 1, 0, "mA"},       {43, 1, 0, "-"},         {255, 1, 0, "-"},
};

TEST(Funcao, UnitTextFollowsKindLanguageAndUnitSystem) {
  for (const CasoUnidade& c : kUnidades) {
    Funcao f = Registro(c.tipo, 0, 1, 0, 0, c.idioma);
    // Registro leaves unidade at 0, so the unit system under test has to be set afterwards.
    f.unidade = static_cast<std::int8_t>(c.unidade);
    EXPECT_EQ(f.UnidadeTexto(), c.texto) << "kind " << c.tipo << " language " << c.idioma;
  }
}

struct CasoTexto {
  int tipo;
  int decimais;
  double minimo, maximo, padrao;
  int idioma;
  const char *textoMinimo, *textoMaximo, *textoPadrao;
};

// Kind 14 counts minutes of one day: 1440 and -30 give an empty text, and 90.9 is cut to 90,
// "01:30". Kind 15 counts steps of ten minutes, so 143 is 1430 minutes, "23:50". Kinds 16 to 18
// split the decimal digits instead: 930 reads "09:30" and 12345 reads "123:45". Kind 40 drops the
// fraction from 10 upwards (12.3 gives "12.0"), and kind 41 lets the hours pass 24.
const CasoTexto kTextosValor[] = {
    {1, 1, -50, 75, 15, 1, "-50.0", "75.0", "15.0"},
    {0, 0, 0, 120, 7, 1, "0", "120", "7"},
    {0, 2, -0.125, 0.125, 12.34, 1, "-0.13", "0.13", "12.34"},
    {2, 1, -14.5, 3191, 1.25, 1, "-14.5", "3191.0", "1.3"},
    {4, 0, 0, 1, 1, 1, "0 - Não", "1 - Sim", "1"},
    {5, 0, 0, 1, 0, 2, "0 - off", "1 - on", "0"},
    {6, 0, 0, 1, 0, 3, "0 - refrig", "1 - deshielo", "0"},
    {7, 0, 0, 1, 0, 4, "0 - réfrig", "1 - chauf", "0"},
    {8, 0, 0, 1, 1, 2, "0 - dehum", "1 - humid", "1"},
    {5, 0, 7, 9, 0, 0, "0 - desl", "1 - lig", "0"},  // words whatever the limits; language 0 reads as 1
    {14, 0, 0, 1440, 1080, 1, "00:00", "", "18:00"},
    {14, 0, -30, 1439, 90.9, 1, "", "23:59", "01:30"},
    {15, 0, 0, 143, 36, 1, "00:00", "23:50", "06:00"},
    {16, 0, 0, 2359, 930, 1, "00:00", "23:59", "09:30"},
    {17, 0, 15, 5959, 5, 1, "00:15", "59:59", "00:05"},
    {18, 0, 0, 12345, 99, 1, "00:00", "123:45", "00:99"},
    {40, 1, 5.7, 12.3, 0.3, 1, "5.7", "12.0", "0.3"},
    {41, 0, 1, 5999, 1080, 1, "00:01", "99:59", "18:00"},
    {41, 0, 0, 6000, 1500, 1, "00:00", "100:00", "25:00"},
};

TEST(Funcao, LimitAndDefaultTextsFollowTheKind) {
  for (const CasoTexto& c : kTextosValor) {
    const Funcao f = Registro(c.tipo, c.minimo, c.maximo, c.padrao, c.decimais, c.idioma);
    SCOPED_TRACE("kind " + std::to_string(c.tipo));
    EXPECT_EQ(f.MinimoTexto(), c.textoMinimo);
    EXPECT_EQ(f.MaximoTexto(), c.textoMaximo);
    // For the word kinds 4 to 8 the default is the bare number, while the two limits carry the
    // word as well.
    EXPECT_EQ(f.PadraoTexto(), c.textoPadrao);
  }
}

// Decimals decide the format only for the plain numeric kinds: 0 gives 3, 2 gives 4, and both 1
// and 3 give 1. Word kinds give 0 and time kinds have their own codes whatever the decimals, as
// kind 15 with one decimal still gives 5.
TEST(Funcao, ValidationFormatByKindAndDecimals) {
  const struct {
    int tipo, decimais, formato;
  } casos[] = {{0, 0, 3},  {0, 1, 1},  {0, 2, 4},  {0, 3, 1},   {1, 1, 1},  {2, 2, 4},
               {4, 1, 0},  {5, 0, 0},  {8, 2, 0},  {14, 0, 5},  {15, 1, 5}, {16, 0, 6},
               {17, 0, 7}, {18, 0, 8}, {40, 1, 9}, {41, 0, 16}, {42, 0, 3}, {43, 2, 4}};
  for (const auto& c : casos)
    EXPECT_EQ(Registro(c.tipo, 0, 1, 0, c.decimais).TipoValidacao(), c.formato) << "kind " << c.tipo;
}

TEST(Funcao, AccessorsUseTheCurrentUnitSystemOnly) {
  // Each pair holds the Celsius value and then its Fahrenheit equivalent (75 * 1.8 + 32 = 167);
  // the final 1 sets unidade to Fahrenheit.
  Funcao f = {"SET", {-50, -58}, {75, 167}, {-5, 23}, {1, 0}, 1, &kTextos, 2, 1};
  EXPECT_EQ(f.GetMinimo(), -58);
  EXPECT_EQ(f.GetMaximo(), 167);
  EXPECT_EQ(f.GetPadrao(), 23);
  EXPECT_EQ(f.GetDecimais(), 0);
  EXPECT_EQ(f.UnidadeTexto(), "°F");
  EXPECT_EQ(f.MaximoTexto(), "167");
  f.SetMaximo(200);
  f.SetMinimo(-60);
  f.SetPadrao(30);
  f.SetDecimais(1);
  // The setters ran with unidade at 1, so the Celsius half must still hold its first values.
  // Setting one half does not convert the other.
  EXPECT_EQ(f.maximo[0], 75);
  EXPECT_EQ(f.minimo[0], -50);
  EXPECT_EQ(f.padrao[0], -5);
  EXPECT_EQ(f.decimais[0], 1);
  EXPECT_EQ(f.maximo[1], 200);
  // Changing unidade alone switches value, unit and decimals together: 75 now prints with one
  // decimal.
  f.unidade = 0;
  EXPECT_EQ(f.GetMaximo(), 75);
  EXPECT_EQ(f.UnidadeTexto(), "°C");
  EXPECT_EQ(f.MaximoTexto(), "75.0");
}

// Languages below 1 give an empty string, while 5, above the range, gives the first text.
TEST(Funcao, DescriptionByLanguage) {
  Funcao f = Registro(0, 0, 1, 0, 0);
  const struct {
    const Descricoes* textos;
    int idioma;
    const char* esperado;
  } casos[] = {{&kTextos, 1, "Temperatura"},
               {&kTextos, 2, "Temperature"},
               {&kTextos, 3, "Temperatura (es)"},
               {&kTextos, 4, "Temperature"},
               {&kTextos, 0, ""},
               {&kTextos, -1, ""},
               {&kTextos, 5, "Temperatura"},
               {&kTextosFrances, 4, "Temps"},
               {&kFrancesNulo, 4, ""},
               {&kFrancesNulo, 3, "Tiempo"},
               {&kSemIngles, 4, ""},
               {&kSemIngles, 2, ""},
               {&kSemIngles, 3, ""}};
  for (const auto& c : casos) {
    // One record serves all rows, so both the texts and the language are set again for each.
    // EXPECT_STREQ tells null from "", so the empty cases also require a non-null result.
    f.SetDescricoes(c.textos);
    f.idioma = static_cast<std::int8_t>(c.idioma);
    EXPECT_STREQ(f.GetDescricao(), c.esperado) << "language " << c.idioma;
  }
}

TEST(Funcao, DescriptionWithoutTextsRaises) {
  Funcao f = Registro(0, 0, 1, 0, 0);
  f.SetDescricoes(nullptr);
  try {
    f.GetDescricao();
    // FAIL records the failure and returns from the test; the catch below does not take it for the
    // expected exception.
    FAIL() << "no exception";
  } catch (const std::runtime_error& erro) {
    EXPECT_STREQ(erro.what(), "Array of language not defined!");
  }
  // The throw leaves the record usable: its texts are still null and its other values still
  // readable.
  EXPECT_EQ(f.descricoes, nullptr);
  EXPECT_EQ(f.GetMaximo(), 1);
}

// Values outside 0 to 1439 give an empty text. Pattern letters work in either case, a single "h"
// drops the leading zero, "nn" also means minutes, and the separator is copied as written.
TEST(TextosDeHora, FormataMinutos) {
  const struct {
    int minutos;
    const char* formato;
    const char* texto;
  } casos[] = {{90, "HH:MM", "01:30"}, {0, "HH:MM", "00:00"},        {1439, "hh:mm", "23:59"},
               {1440, "HH:MM", ""},    {-30, "HH:MM", ""},           {-1, "HH:MM", ""},
               {65, "h:mm", "1:05"},   {90, "hh:nn:ss", "01:30:00"}, {600, "HH MM", "10 00"}};
  for (const auto& c : casos) EXPECT_EQ(FormataMinutos(c.minutos, c.formato), c.texto) << c.minutos;
}

// Unlike FormataMinutos there is no limit of one day: 6000 / 60 gives "100:00".
TEST(TextosDeHora, FormataHoraMinuto) {
  const std::pair<int, const char*> casos[] = {{90, "01:30"},   {6000, "100:00"}, {5, "00:05"},
                                               {1500, "25:00"}, {5999, "99:59"},  {0, "00:00"},
                                               {610, "10:10"}};
  for (const auto& [minutos, texto] : casos) EXPECT_EQ(FormataHoraMinuto(minutos), texto) << minutos;
}

// The input is in tenths. From 100 up the last digit is replaced by 0, so 123 gives "12.0" while
// 99 still gives "9.9".
TEST(TextosDeHora, FormataDecimo) {
  const std::pair<int, const char*> casos[] = {{57, "5.7"},   {123, "12.0"}, {-150, "-15.0"}, {99, "9.9"},
                                               {100, "10.0"}, {0, "0.0"},    {1, "0.1"},      {999, "99.0"}};
  for (const auto& [decimos, texto] : casos) EXPECT_EQ(FormataDecimo(decimos), texto) << decimos;
}

TEST(TextosDeHora, HoraParaMinutos) {
  // A colon or a dot separates hours from minutes, and the first one counts. Digits after it are
  // not padded ("1.5" is 60 + 5), and only two characters are read ("1:305" gives 90). Without a
  // separator the text is minutes. A part that is not a number counts as 0, a trailing blank
  // included. Results beyond the int range stop at its ends: 99999999 * 60 does not fit.
  const std::pair<const char*, int> casos[] = {{"1:30", 90},
                                               {"1.5", 65},
                                               {"2:", 120},
                                               {"45", 45},
                                               {"abc", 0},
                                               {"10:5", 605},
                                               {"1:305", 90},
                                               {":30", 30},
                                               {"x:30", 30},
                                               {"+5", 5},
                                               {"-5", -5},
                                               {"", 0},
                                               {"1.2:3", 60},
                                               {"12:ab", 720},
                                               {"+-5", 0},
                                               {"5 ", 0},
                                               {"23:59", 1439},
                                               {"99999999:00", 2147483647},
                                               {"-99999999:00", -2147483647 - 1}};
  for (const auto& [texto, minutos] : casos)
    EXPECT_EQ(HoraParaMinutos(texto), minutos) << '"' << texto << '"';
}

// Missing decimals are padded (0.1 with three gives "0.100"), and a negative value that rounds to
// zero loses its sign.
TEST(TextosDeHora, FormataNumeroRoundsHalvesAwayFromZero) {
  const struct {
    double valor;
    int decimais;
    const char* texto;
  } casos[] = {{-50, 1, "-50.0"},     {120, 0, "120"},         {0.125, 2, "0.13"}, {-0.125, 2, "-0.13"},
               {2.5, 0, "3"},         {-2.5, 0, "-3"},         {-0.04, 1, "0.0"},  {12.34, 2, "12.34"},
               {3276.7, 1, "3276.7"}, {-327.68, 2, "-327.68"}, {0.1, 3, "0.100"},  {1.05, 1, "1.1"}};
  for (const auto& c : casos) EXPECT_EQ(FormataNumero(c.valor, c.decimais), c.texto) << c.valor;
}

TEST(PalavrasOpcao, NineRowsInFourLanguages) {
  // The second index is the language counted from 0, so column 2 is Spanish and column 3 French.
  EXPECT_STREQ(PalavrasOpcao[0][2], "Sí");
  EXPECT_STREQ(PalavrasOpcao[3][3], "étteint");
  EXPECT_STREQ(PalavrasOpcao[8][3], "dégivrage");
  for (const Descricoes& linha : PalavrasOpcao)
    for (const char* palavra : linha) EXPECT_NE(palavra, nullptr);
}

}  // namespace
