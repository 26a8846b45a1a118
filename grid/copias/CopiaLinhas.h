#pragma once
// Fixed row layouts between a block of the recipe image and the VALOR column:
// row k of a layout shows one field of the block, converted by the row's
// class. The models 2 to 63 and the pressure racks are described this way;
// how a class becomes a conversion (the unit and pressure patterns, the read
// back in tenths or truncated) is chosen once per copy, from the block when
// showing and from the option boxes when reading back.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class ManipulaControles;

namespace copia {

enum class Classe : std::uint8_t {
  I,    // "%hd", read as an integer
  U,    // "%hu", read as an integer
  L,    // a 32-bit field, "%i", read as a 32-bit integer
  F,    // tenths, always one decimal
  T,    // tenths, the temperature pattern
  P,    // tenths, the pressure pattern
  A,    // tenths, the auxiliary output's pattern
  H,    // hundredths, two decimals
  M,    // minutes as a time of day
  M10,  // tens of minutes as a time of day
  D,    // tenths or whole units, by the unit divisor
  K,    // the marker 6969 as is, else as T
  KF,   // the marker 6969 as is, else as F
  C,    // as F for model code 12, as I for 13
};

// Short names for the layout tables.
namespace classes {
inline constexpr Classe I = Classe::I;
inline constexpr Classe U = Classe::U;
inline constexpr Classe L = Classe::L;
inline constexpr Classe F = Classe::F;
inline constexpr Classe T = Classe::T;
inline constexpr Classe P = Classe::P;
inline constexpr Classe A = Classe::A;
inline constexpr Classe H = Classe::H;
inline constexpr Classe M = Classe::M;
inline constexpr Classe M10 = Classe::M10;
inline constexpr Classe D = Classe::D;
inline constexpr Classe K = Classe::K;
inline constexpr Classe KF = Classe::KF;
inline constexpr Classe C = Classe::C;
}  // namespace classes

struct LinhaCopia {
  std::uint32_t campo;  // byte offset of the field in its block
  Classe classe;
};

// The patterns of one copy. A "whole" pattern shows "#0", else "#0.0".
struct Formatos {
  bool temperaturaInteira = false;
  bool pressaoInteira = false;
  bool auxiliarInteira = false;
  bool divide = true;      // D: tenths (true) or whole units
  bool decimos = false;    // the tenths rows read back by TextoParaDecimos, else truncated exactly
  bool comDecimal = true;  // C: the one-decimal form (model 12)
};

// One group of rows of a layout: the record its fields are counted in (the
// whole block, or a circuit, curve or thermostat record of a rack) and its rows.
struct Secao {
  std::span<std::byte> registro;
  std::span<const LinhaCopia> linhas;
};

// The sections one after the other from row 1, into the grid and back. Every
// field and row is checked before the first is written.
void CarregaSecoes(ManipulaControles& controles, std::span<const Secao> secoes, const Formatos& formatos);
void SalvaSecoes(ManipulaControles& controles, std::span<const Secao> secoes, const Formatos& formatos);

// The layout's fields into rows primeiraLinha, primeiraLinha + 1, ... and
// back. Consecutive fields of one conversion go through the controller's runs.
// A field outside the block or a row outside the grid raises
// std::logic_error before anything is written; reading back raises
// ErroConversao at a cell that is no value of its row.
void CarregaLinhas(ManipulaControles& controles, std::span<std::byte> bloco,
                   std::span<const LinhaCopia> linhas, int primeiraLinha, const Formatos& formatos);
void SalvaLinhas(ManipulaControles& controles, std::span<std::byte> bloco, std::span<const LinhaCopia> linhas,
                 int primeiraLinha, const Formatos& formatos);

}  // namespace copia
