#pragma once
#include <array>
#include <cstdint>
#include <string>

// Descriptions of one parameter in Portuguese, English, Spanish and French.
// All texts of the parameter tables are UTF-8; they are display texts only.
using Descricoes = std::array<const char*, 4>;

// A French description that was never translated; the English one is shown.
inline constexpr const char* kFrancesAusente = "____fran____";

// The validation formats that Funcao::TipoValidacao gives: how the value
// check and the value entry read and write a row's text.
namespace formato {
enum : std::uint8_t {
  kLigaDesliga = 0,  // 0 or 1
  kDecimal = 1,
  kInteiro = 3,
  kCentesimal = 4,
  kHoraDoDia = 5,        // hh:mm up to 23:59
  kHoraMinuto99 = 6,     // four digits up to 99:59
  kMinutoSegundo = 7,    // four digits up to 59:59
  kMinutoCentesimo = 8,  // four digits up to 59:99
  kDecimo = 9,           // tenths of an hour
  kHoras = 16,           // hh:mm, any number of hours
};
}  // namespace formato

// One controller parameter as one row of the parameter grid shows it. Limits,
// default and decimals are held once per unit system (index = `unidade`), in
// display units; the record never converts between unit systems.
struct Funcao {
  const char* codigo;
  double minimo[2];
  double maximo[2];
  double padrao[2];
  std::uint8_t decimais[2];
  std::uint8_t tipoValor;
  const Descricoes* descricoes;
  std::int8_t idioma;
  std::int8_t unidade;

  double GetMinimo() const { return minimo[slot()]; }
  void SetMinimo(double valor) { minimo[slot()] = valor; }
  double GetMaximo() const { return maximo[slot()]; }
  void SetMaximo(double valor) { maximo[slot()] = valor; }
  double GetPadrao() const { return padrao[slot()]; }
  void SetPadrao(double valor) { padrao[slot()] = valor; }
  std::uint8_t GetDecimais() const { return decimais[slot()]; }
  void SetDecimais(std::uint8_t valor) { decimais[slot()] = valor; }
  void SetDescricoes(const Descricoes* valor) { descricoes = valor; }

  const char* GetDescricao() const;
  std::string MinimoTexto() const;
  std::string MaximoTexto() const;
  std::string PadraoTexto() const;
  std::string UnidadeTexto() const;
  std::uint8_t TipoValidacao() const;

 private:
  // Any unit system other than 0 reads the second slot, as the unit texts do.
  int slot() const { return unidade == 0 ? 0 : 1; }
  bool EhOpcao() const;
  std::string TextoOpcao(int estado) const;
  std::string TextoValor(double valor) const;
};

// Option words of value kinds 4 to 8, one row per word, one column per language.
extern const std::array<Descricoes, 9> PalavrasOpcao;

// Time texts of the grid and the recipe copies.
std::string FormataMinutos(int minutos, const std::string& formato);
std::string FormataHoraMinuto(int minutos);
std::string FormataDecimo(int decimos);
int HoraParaMinutos(const std::string& texto);

// A value written with exactly `decimais` digits after the '.', halves rounded
// away from zero.
std::string FormataNumero(double valor, int decimais);
