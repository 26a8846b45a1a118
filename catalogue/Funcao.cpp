/*
 * Turns the numbers of a parameter row into the texts the grid shows, and picks the format its
 * value check uses. `tipoValor` selects a row of kTipos, and that row decides which unit text
 * applies, how limits and default are written and which validation format holds. The limits come
 * from the slot of `unidade`, the words from the column of `idioma`. The free functions write and
 * read time texts and plain numbers without any shared state, so they also work without a Funcao.
 */
#include "catalogue/Funcao.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

constexpr char kSeparadorHora = ':';
constexpr char kSeparadorDecimal = '.';

// How a kind writes its limits and default.
enum class Forma { Numero, Opcao, Minutos, DezenasDeMinutos, QuatroDigitos, Decimo, HoraMinuto };

// Which of a kind's unit texts applies.
enum class Escolha { Fixa, PorIdioma, PorUnidade };

// Validation formats of the value check; kinds that follow their decimals have none of their own.
constexpr int kPelasDecimais = -1;

// One row of kTipos. `escolha` says how `unidades` is indexed, and entries a kind does not fill
// are null: Fixa may read only the first, PorUnidade only the first two, PorIdioma needs all four.
struct TipoValor {
  Escolha escolha;
  std::array<const char*, 4> unidades;
  Forma forma;
  int validacao;
  int palavraZero;  // rows of PalavrasOpcao for the option kinds
  int palavraUm;
};

constexpr TipoValor Numero(const char* unidade) {
  return {Escolha::Fixa, {unidade}, Forma::Numero, kPelasDecimais, 0, 0};
}
constexpr TipoValor NumeroPorIdioma(const char* pt, const char* en, const char* es, const char* fr) {
  return {Escolha::PorIdioma, {pt, en, es, fr}, Forma::Numero, kPelasDecimais, 0, 0};
}
constexpr TipoValor NumeroPorUnidade(const char* unidade0, const char* unidade1) {
  return {Escolha::PorUnidade, {unidade0, unidade1}, Forma::Numero, kPelasDecimais, 0, 0};
}
// The first argument is the word row for state 0, the second for state 1. Kind 5 is Opcao(3, 2),
// so state 0 takes row 3 of PalavrasOpcao and state 1 takes row 2.
constexpr TipoValor Opcao(int palavraZero, int palavraUm) {
  return {Escolha::Fixa, {"--"}, Forma::Opcao, formato::kLigaDesliga, palavraZero, palavraUm};
}
constexpr TipoValor Hora(const char* unidade, Forma forma, int validacao) {
  return {Escolha::Fixa, {unidade}, forma, validacao, 0, 0};
}

// Value kinds 0 to 42, indexed by kind.
constexpr std::array<TipoValor, 43> kTipos = {{
    Numero("--"),                                                     // 0
    NumeroPorUnidade("°C", "°F"),                                     // 1 temperature
    NumeroPorUnidade("psi", "bar"),                                   // 2 pressure
    NumeroPorIdioma("%UR", "%RH", "%HR", "%"),                        // 3 humidity
    Opcao(1, 0),                                                      // 4 no / yes
    Opcao(3, 2),                                                      // 5 off / on
    Opcao(6, 8),                                                      // 6 refrigeration / defrost
    Opcao(6, 7),                                                      // 7 refrigeration / heating
    Opcao(4, 5),                                                      // 8 dehumidify / humidify
    Numero("--"),                                                     // 9
    Numero("--"),                                                     // 10
    NumeroPorIdioma("seg", "sec", "seg", "sec"),                      // 11
    Numero("min"),                                                    // 12
    Numero("hor"),                                                    // 13
    Hora("hh:mm", Forma::Minutos, formato::kHoraDoDia),               // 14
    Hora("hh:mm", Forma::DezenasDeMinutos, formato::kHoraDoDia),      // 15
    Hora("hh:mm", Forma::QuatroDigitos, formato::kHoraMinuto99),      // 16
    Hora("mm:ss", Forma::QuatroDigitos, formato::kMinutoSegundo),     // 17
    Hora("ss:zz", Forma::QuatroDigitos, formato::kMinutoCentesimo),   // 18
    NumeroPorIdioma("x10 mseg", "x10 msec", "x10 mseg", "x10 msec"),  // 19
    NumeroPorIdioma("x10 seg", "x10 sec", "x10 seg", "x10 sec"),      // 20
    Numero("x10 min"),                                                // 21
    NumeroPorIdioma("x10 hor", "x10 hour", "x10 hor", "x10 heure"),   // 22
    Numero("Vac"),                                                    // 23
    Numero("x10 Vac"),                                                // 24
    Numero("A"),                                                      // 25
    Numero("Hz"),                                                     // 26
    Numero("x10 Hz"),                                                 // 27
    Numero("kW"),                                                     // 28
    Numero("%"),                                                      // 29
    Numero("mmHg"),                                                   // 30
    Numero("HP"),                                                     // 31
    Numero("Vdc"),                                                    // 32
    Numero("Pa"),                                                     // 33
    Numero("K"),                                                      // 34
    Numero("kg/m³"),                                                  // 35
    Numero("J/kg.K"),                                                 // 36
    Numero("L/h"),                                                    // 37
    Numero("mca"),                                                    // 38
    Numero("m"),                                                      // 39
    Hora("hh:mm", Forma::Decimo, formato::kDecimo),                   // 40
    Hora("hh:mm", Forma::HoraMinuto, formato::kHoras),                // 41
    Numero("mA"),                                                     // 42
}};

// Stands in for every kind past the end of kTipos: unit "-", written as a plain number, validated
// by its decimals.
constexpr TipoValor kTipoDesconhecido = Numero("-");

// The size check keeps a kind of 43 or more from reading past the table, so callers need no check
// of their own.
const TipoValor& Tipo(std::uint8_t tipoValor) {
  return tipoValor < kTipos.size() ? kTipos[tipoValor] : kTipoDesconhecido;
}

// Column of a four-language table: 1 to 3 as given, anything else the last.
int ColunaIdioma(int idioma) {
  // Unit texts fall back to the last column, unlike ColunaPalavra, which falls back to the first.
  // Language 0 therefore gives a unit from column 3 but an option word from column 0.
  return (idioma >= 1 && idioma <= 3) ? idioma - 1 : 3;
}

// Column of descriptions and option words: a language outside 1 to 4 reads as Portuguese.
int ColunaPalavra(int idioma) {
  return (idioma >= 1 && idioma <= 4) ? idioma - 1 : 0;
}

// Conversion toward zero, held inside the range of int.
int Truncado(double valor) {
  // NaN must be caught first: it fails both range comparisons below and would reach the cast,
  // which is undefined for it.
  if (std::isnan(valor)) return 0;
  const double t = std::trunc(valor);
  // Casting a double outside the range of int is undefined, so such values, infinities included,
  // stop at the nearest limit.
  if (t <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (t >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(t);
}

// The value times a power of ten, truncated; a product a hair below a whole
// number (5.7 x 10 in binary) counts as that number.
int TruncadoEscalado(double valor, double escala) {
  const double produto = valor * escala;
  const double inteiro = std::nearbyint(produto);
  // Only a product within a millionth of a whole number is moved to it; 5.78 x 10 still truncates
  // to 57. For an infinite product the difference is NaN, the comparison fails and Truncado limits
  // it.
  return Truncado(std::fabs(produto - inteiro) < 1e-6 ? inteiro : produto);
}

std::string DoisDigitos(int valor) {
  std::string texto = std::to_string(valor);
  if (valor <= 9) texto.insert(0, 1, '0');
  return texto;
}

std::string Preenchido(std::string texto, std::size_t largura, char preenchimento) {
  // Text already as wide as `largura` or wider is returned uncut.
  if (texto.size() < largura) texto.insert(0, largura - texto.size(), preenchimento);
  return texto;
}

// A packed pair of two-digit fields: 930 is written 09:30.
std::string QuatroDigitos(int valor) {
  // Padding to four digits guarantees two on each side of the separator: 5 becomes 0005 and then
  // 00:05. A fifth digit widens the left field, so 12345 gives 123:45.
  std::string texto = Preenchido(std::to_string(valor), 4, '0');
  texto.insert(texto.size() - 2, 1, kSeparadorHora);
  return texto;
}

// A whole decimal number with an optional sign; false when the text is not one.
bool LeInteiro(std::string_view texto, int& valor) {
  // from_chars takes a leading '-' but no '+', so the plus is removed here. A second sign is
  // refused, or "+-5" would read as -5.
  if (!texto.empty() && texto.front() == '+') {
    texto.remove_prefix(1);
    if (!texto.empty() && (texto.front() == '+' || texto.front() == '-')) return false;
  }
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // Both tests are needed: from_chars stops without error at the first character it cannot use, so
  // "12a" fails only because the end was not reached. `valor` may already hold 12 then; use it
  // only when the result is true.
  return erro == std::errc() && fim == texto.data() + texto.size();
}

int InteiroOuZero(std::string_view texto) {
  int valor = 0;
  return LeInteiro(texto, valor) ? valor : 0;
}

}  // namespace

std::string FormataNumero(double valor, int decimais) {
  if (decimais < 0) decimais = 0;
  // These values leave the digit-by-digit path. Below 1e12 and with at most 6 decimals, the scaled
  // count stays near 1e18 at most and fits in 64 bits; beyond that, or for infinity and NaN,
  // to_chars does the rounding itself.
  if (!std::isfinite(valor) || std::fabs(valor) >= 1e12 || decimais > 6) {
    char buffer[400];
    const auto fim =
        std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, decimais).ptr;
    return std::string(buffer, fim);
  }
  // Round the shortest decimal form of the value, so that 0.125 gives 0.13.
  char buffer[64];
  const auto fim =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(valor), std::chars_format::fixed).ptr;
  const std::string_view digitos(buffer, fim - buffer);
  const auto ponto = digitos.find('.');
  const std::string_view inteira = digitos.substr(0, ponto);
  const std::string_view fracao =
      ponto == std::string_view::npos ? std::string_view() : digitos.substr(ponto + 1);
  // Counts the value in units of its last shown decimal, with missing digits taken as zero: 0.125
  // at two decimals counts 12, and 5 at one decimal counts 50.
  std::int64_t unidades = 0;
  for (char c : inteira) unidades = unidades * 10 + (c - '0');
  for (int i = 0; i < decimais; ++i)
    unidades = unidades * 10 + (i < static_cast<int>(fracao.size()) ? fracao[i] - '0' : 0);
  // The first dropped digit alone decides. Since the digits come from the absolute value, adding
  // one rounds away from zero for negative values too: 12 becomes 13 for 0.125, and -0.125 ends as
  // -0.13.
  if (static_cast<int>(fracao.size()) > decimais && fracao[decimais] >= '5') ++unidades;
  // One digit more than the decimals leaves a zero before the point: 13 at two decimals is padded
  // to 013 and written 0.13.
  std::string texto = Preenchido(std::to_string(unidades), decimais + 1, '0');
  if (decimais > 0) texto.insert(texto.size() - decimais, 1, kSeparadorDecimal);
  // The sign is left off when everything rounded away, so -0.04 at one decimal gives 0.0 and not
  // -0.0.
  if (valor < 0 && unidades != 0) texto.insert(0, 1, '-');
  return texto;
}

// Writes a time of day by a pattern of H, M or N, and S, in either case. Minutes outside 0 to 1439
// give an empty text: 1439 is 23:59, 1440 is empty.
std::string FormataMinutos(int minutos, const std::string& formato) {
  const int horas = minutos / 60;
  const int resto = minutos - horas * 60;
  if (horas < 0 || horas > 23 || resto < 0 || resto > 59) return {};
  std::string texto;
  for (std::size_t i = 0; i < formato.size();) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(formato[i])));
    // Takes a run of the same letter as one field. With 95 minutes, "HH:MM" gives 01:35 and "H:MM"
    // gives 1:35; a run longer than two still writes two digits.
    std::size_t n = 1;
    while (i + n < formato.size() && std::toupper(static_cast<unsigned char>(formato[i + n])) == c) ++n;
    const bool dois = n >= 2;
    if (c == 'H') {
      texto += dois ? DoisDigitos(horas) : std::to_string(horas);
    } else if (c == 'M' || c == 'N') {
      texto += dois ? DoisDigitos(resto) : std::to_string(resto);
    } else if (c == 'S') {
      // The input has whole minutes only, so seconds are written as zero.
      texto += dois ? "00" : "0";
    } else {
      texto.append(n, c == ':' ? kSeparadorHora : formato[i]);
    }
    i += n;
  }
  return texto;
}

// Unlike FormataMinutos, hours are not held to one day: 1500 gives 25:00 and 6000 gives 100:00.
std::string FormataHoraMinuto(int minutos) {
  const int horas = minutos / 60;
  return DoisDigitos(horas) + ":" + DoisDigitos(minutos - horas * 60);
}

std::string FormataDecimo(int decimos) {
  // From ten hours on the tenths are dropped, not rounded: 95 gives 9.5, but 123 becomes 120 and
  // gives 12.0.
  if (decimos >= 100) decimos = decimos / 10 * 10;
  const float valor = static_cast<float>(decimos * 0.1);
  return FormataNumero(valor, 1);
}

// Reads "01:35" or "01.35" as 95 minutes. Text without a separator is taken as minutes already,
// and a part that is not a whole number counts as 0.
int HoraParaMinutos(const std::string& texto) {
  const char separador =
      texto.find(kSeparadorDecimal) != std::string::npos ? kSeparadorDecimal : kSeparadorHora;
  const auto p = texto.find(separador);
  if (p == std::string::npos) return InteiroOuZero(texto);
  const std::int64_t horas = InteiroOuZero(std::string_view(texto).substr(0, p));
  // At most two characters after the separator are read, as minutes and not as a fraction of an
  // hour.
  const std::int64_t minutos = InteiroOuZero(std::string_view(texto).substr(p + 1, 2));
  // The sum is made in 64 bits because hours times 60 can pass the range of int; Truncado then
  // holds the result at the limit.
  return Truncado(static_cast<double>(horas * 60 + minutos));
}

// A row must have its descriptions set before this is called, or it throws. A language of 0 or
// less gives an empty text, one above 4 gives Portuguese, and an empty table entry gives ""
// instead of null.
const char* Funcao::GetDescricao() const {
  if (descricoes == nullptr) throw std::runtime_error("Array of language not defined!");
  if (idioma <= 0) return "";
  const Descricoes& textos = *descricoes;
  int coluna = ColunaPalavra(idioma);
  if (coluna == 3 && textos[3] != nullptr && std::string_view(textos[3]) == kFrancesAusente) coluna = 1;
  return textos[coluna] != nullptr ? textos[coluna] : "";
}

// Meant for option kinds only: other kinds carry word rows 0 and 0, which would put an unrelated
// word after the number.
std::string Funcao::TextoOpcao(int estado) const {
  const TipoValor& tipo = Tipo(tipoValor);
  const int palavra = estado == 0 ? tipo.palavraZero : tipo.palavraUm;
  return std::to_string(estado) + " - " + PalavrasOpcao[palavra][ColunaPalavra(idioma)];
}

std::string Funcao::TextoValor(double valor) const {
  switch (Tipo(tipoValor).forma) {
    case Forma::Minutos:
      return FormataMinutos(Truncado(valor), "HH:MM");
    case Forma::DezenasDeMinutos:
      // The value counts tens of minutes, so 9.5 becomes 95 minutes and is written 01:35.
      return FormataMinutos(TruncadoEscalado(valor, 10), "HH:MM");
    case Forma::QuatroDigitos:
      return QuatroDigitos(Truncado(valor));
    case Forma::Decimo:
      // The value is in hours and is passed on in tenths: 9.5 becomes 95 and is written 9.5.
      return FormataDecimo(TruncadoEscalado(valor, 10));
    case Forma::HoraMinuto:
      return FormataHoraMinuto(Truncado(valor));
    case Forma::Numero:
    case Forma::Opcao:
      break;
  }
  return FormataNumero(valor, GetDecimais());
}

bool Funcao::EhOpcao() const {
  return Tipo(tipoValor).forma == Forma::Opcao;
}

std::string Funcao::MinimoTexto() const {
  // Option kinds ignore the stored limits and show the words of states 0 and 1.
  return EhOpcao() ? TextoOpcao(0) : TextoValor(GetMinimo());
}

std::string Funcao::MaximoTexto() const {
  return EhOpcao() ? TextoOpcao(1) : TextoValor(GetMaximo());
}

std::string Funcao::PadraoTexto() const {
  // An option default goes through TextoValor, so it appears as a bare number without its word.
  return TextoValor(GetPadrao());
}

std::string Funcao::UnidadeTexto() const {
  const TipoValor& tipo = Tipo(tipoValor);
  switch (tipo.escolha) {
    case Escolha::PorIdioma:
      return tipo.unidades[ColunaIdioma(idioma)];
    case Escolha::PorUnidade:
      // Has to pick the same index as slot(), so that the unit matches the limits shown beside it.
      return tipo.unidades[unidade == 0 ? 0 : 1];
    case Escolha::Fixa:
      break;
  }
  return tipo.unidades[0];
}

std::uint8_t Funcao::TipoValidacao() const {
  const int validacao = Tipo(tipoValor).validacao;
  // -1 marks kinds without a format of their own; 0 could not, as it is kLigaDesliga.
  if (validacao != kPelasDecimais) return static_cast<std::uint8_t>(validacao);
  switch (GetDecimais()) {
    case 0:
      return formato::kInteiro;
    case 2:
      return formato::kCentesimal;
    // One decimal, and also three or more, use the general decimal format.
    default:
      return formato::kDecimal;
  }
}
