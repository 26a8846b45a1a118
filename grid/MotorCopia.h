#pragma once
// The copy engine between a model's block of the recipe image and the VALOR
// column of the grid, in both directions, driven by one description per model
// code (see CopiaValores.h for the table the descriptions go into).
//
// A description is a list of alternatives; the first whose conditions hold
// when the copy starts is used. An alternative names the block (by default
// the generation that the options' firmware version resolves to, through
// ResolveVariante, as the load and the save do), its segments (runs of
// consecutive 16-bit fields shown in consecutive rows, each with its display
// and read-back conversion), the fields to clear before reading back and the
// trailing members to write after it.
//
// Writing a description:
//   constexpr copia::Trecho kTrechos64[] = {
//       {.campo = CAMPO(qm141, Offset), .quantidade = copia::AteCodigo("F50")},
//       ...};
// Fields are byte offsets into the block (CAMPO), counts are either fixed
// (CAMPOS(qm141, Offset, SetP_Tmr4) counts the fields from one member to
// another) or follow the grid (to the group's last row, to a code's row).
// Every description is checked by a test: its spans stay inside the block's
// value fields and the grid's rows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

class ManipulaControles;
struct ImagemReceita;
struct VarianteReceita;

// A variant of a model that this program cannot edit.
class ENotSupportedException : public std::runtime_error {
 public:
  explicit ENotSupportedException(const std::string& mensagem) : std::runtime_error(mensagem) {}
};

// Byte offset of a member of DadosRec_<sufixo>, and the number of 16-bit
// fields from member `de` to member `ate`, both included.
#define CAMPO(sufixo, membro) static_cast<std::uint32_t>(offsetof(DadosRec_##sufixo, membro))
#define CAMPOS(sufixo, de, ate) \
  static_cast<std::int16_t>((offsetof(DadosRec_##sufixo, ate) - offsetof(DadosRec_##sufixo, de)) / 2 + 1)

namespace copia {

// A set of item indexes of an option box: bit i + 1 for index i, bit 0 for
// -1 (nothing selected).
using Indices = std::uint32_t;
inline constexpr Indices kTodos = ~Indices{0};
inline constexpr Indices kNenhum = 1;  // -1 only
constexpr Indices Indice(int i) {
  return Indices{1} << (i + 1);
}
// Index i or more (not -1).
constexpr Indices DeIndice(int i) {
  return kTodos << (i + 1);
}
// Every index up to i, -1 included.
constexpr Indices AteIndice(int i) {
  return (Indices{1} << (i + 2)) - 1;
}
constexpr bool Contem(Indices indices, int indice) {
  return indice >= -1 && indice < 31 && ((indices >> (indice + 1)) & 1U) != 0;
}

// What a condition looks at, when the copy starts.
enum class Fonte : std::uint8_t {
  Sempre,     // always holds
  Caixa,      // the index of option box `argumento` is in `indices`
  Geracao,    // the block the options' version resolves to is DadosRec_<sufixo>
  TipoIgual,  // the type member of the block in use equals `valor`
  TipoBit,    // bit `argumento` of that type member equals `valor`
  Modelo,     // the model code equals `valor`
};

struct Condicao {
  Fonte fonte = Fonte::Sempre;
  std::int8_t argumento = 0;
  std::int32_t valor = 0;
  Indices indices = kTodos;
  const char* sufixo = nullptr;
};

constexpr Condicao Caixa(int caixa, Indices indices) {
  return {.fonte = Fonte::Caixa, .argumento = static_cast<std::int8_t>(caixa), .indices = indices};
}
constexpr Condicao Geracao(const char* sufixo) {
  return {.fonte = Fonte::Geracao, .sufixo = sufixo};
}
constexpr Condicao TipoIgual(int valor) {
  return {.fonte = Fonte::TipoIgual, .valor = valor};
}
constexpr Condicao TipoBit(int bit, int valor) {
  return {.fonte = Fonte::TipoBit, .argumento = static_cast<std::int8_t>(bit), .valor = valor};
}
constexpr Condicao Modelo(int valor) {
  return {.fonte = Fonte::Modelo, .valor = valor};
}

// How a field becomes its cell's text.
enum class Mostra : std::uint8_t {
  PeloRegistro,   // by the row's record: its display kind and decimals
  Inteiro,        // the signed value
  SemSinal,       // the value as unsigned 16-bit
  Escala,         // value / 10^escala, with `casas` decimals, halves away from zero
  Minutos,        // a time of day of v minutes; empty outside 00:00 to 23:59
  MinutosX10,     // the same of v tens of minutes
  HoraMinuto,     // hours and minutes of v minutes, without a 24-hour limit
  QuatroDigitos,  // a packed pair of two-digit fields: 930 is 09:30
};

// How a cell's text goes back into its field.
enum class Le : std::uint8_t {
  PeloRegistro,   // by the row's record: its display kind and decimals
  Inteiro,        // a whole number
  Escalado,       // the number times 10^escala, truncated toward zero, read exactly
  Decimos,        // TextoParaDecimos
  Minutos,        // hours and minutes into minutes (an unreadable text reads 0)
  MinutosX01,     // the same, in tens of minutes, truncated
  QuatroDigitos,  // the time separator removed, then a whole number
  NaoLido,        // the field keeps its value
};

struct Conversao {
  Mostra mostra = Mostra::PeloRegistro;
  Le le = Le::PeloRegistro;
  std::int8_t escala = 0;  // Mostra::Escala and Le::Escalado: the power of ten
  std::int8_t casas = 0;   // Mostra::Escala: the decimals written
};

inline constexpr Conversao kPeloRegistro{};
inline constexpr Conversao kInteiro{Mostra::Inteiro, Le::Inteiro};
inline constexpr Conversao kSemSinal{Mostra::SemSinal, Le::Inteiro};
// Tenths shown with one decimal and read back exactly.
inline constexpr Conversao kDecimos{Mostra::Escala, Le::Escalado, 1, 1};

// IIF(condicao, sim, nao): the conversion of a segment.
struct Regra {
  Condicao condicao{};
  Conversao sim = kPeloRegistro;
  Conversao nao = kPeloRegistro;
};

constexpr Regra Sempre(Conversao c) {
  return {{}, c, c};
}
constexpr Regra Se(Condicao condicao, Conversao sim, Conversao nao) {
  return {condicao, sim, nao};
}

// Where a segment's first row is: a group's first or last row or the row of
// a parameter code in a group, plus `deslocamento`. Groups are counted from 0
// in grid order; rows of the later groups follow the earlier groups' actual
// sizes.
enum class Origem : std::uint8_t { Grupo, Codigo, FimDoGrupo };

struct Linha {
  Origem origem = Origem::Grupo;
  std::int8_t grupo = 0;
  const char* codigo = nullptr;
  std::int16_t deslocamento = 0;
};

constexpr Linha NaLinha(int linha, int grupo = 0) {
  return {Origem::Grupo, static_cast<std::int8_t>(grupo), nullptr, static_cast<std::int16_t>(linha - 1)};
}
constexpr Linha UltimaDoGrupo(int grupo = 0) {
  return {Origem::FimDoGrupo, static_cast<std::int8_t>(grupo), nullptr, 0};
}
constexpr Linha DoCodigo(const char* codigo, int deslocamento = 0, int grupo = 0) {
  return {Origem::Codigo, static_cast<std::int8_t>(grupo), codigo, static_cast<std::int16_t>(deslocamento)};
}

// How many fields (and rows) a segment has.
enum class Medida : std::uint8_t {
  Fixa,           // n
  AteFimDoGrupo,  // up to the last row of the segment's group, less n rows
  AteCodigo,      // up to the row of `codigo` in the segment's group, plus n rows
};

struct Quantidade {
  Medida medida = Medida::Fixa;
  std::int16_t n = 0;
  const char* codigo = nullptr;
};

constexpr Quantidade Fixa(int n) {
  return {Medida::Fixa, static_cast<std::int16_t>(n), nullptr};
}
constexpr Quantidade AteFimDoGrupo(int menos = 0) {
  return {Medida::AteFimDoGrupo, static_cast<std::int16_t>(menos), nullptr};
}
constexpr Quantidade AteCodigo(const char* codigo, int mais = 0) {
  return {Medida::AteCodigo, static_cast<std::int16_t>(mais), codigo};
}

// Consecutive 16-bit fields of the block in consecutive rows.
struct Trecho {
  Linha linha{};
  std::uint32_t campo = 0;  // byte offset of the first field in the block
  Quantidade quantidade = AteFimDoGrupo();
  Regra regra{};
};

// Fields set to 0 before the rows are read back, so that fields the variant
// does not show are stored as 0.
struct Zera {
  std::uint32_t campo = 0;
  std::int16_t quantidade = 0;
};

// A bit field of the type member written on reading back: bits `primeiro` to
// `primeiro + largura - 1` := (index of box `caixa` + `soma`) modulo
// 2^largura, or `soma` itself for a constant. -1 enters the arithmetic.
enum class FonteBits : std::uint8_t { Nenhuma, Caixa, Constante };

struct BitsTipo {
  FonteBits fonte = FonteBits::Nenhuma;
  std::int8_t primeiro = 0;
  std::int8_t largura = 0;
  std::int8_t caixa = 0;
  std::int8_t soma = 0;
  std::int8_t desloca = 0;  // Caixa: the box's value is shifted right by this first
};

constexpr BitsTipo BitsDaCaixa(int primeiro, int largura, int caixa, int soma = 0, int desloca = 0) {
  return {FonteBits::Caixa,
          static_cast<std::int8_t>(primeiro),
          static_cast<std::int8_t>(largura),
          static_cast<std::int8_t>(caixa),
          static_cast<std::int8_t>(soma),
          static_cast<std::int8_t>(desloca)};
}
constexpr BitsTipo BitsFixos(int primeiro, int largura, int valor) {
  return {FonteBits::Constante, static_cast<std::int8_t>(primeiro), static_cast<std::int8_t>(largura), 0,
          static_cast<std::int8_t>(valor)};
}

// Which blocks get their trailing members written after reading back: the
// reserved word := 0, the model member := the model code, then the type bits.
enum class Blocos : std::uint8_t {
  Nenhum,         // none is written
  EmUso,          // the block read back
  TodasGeracoes,  // every generation of the model code
};

struct Finais {
  Blocos blocos = Blocos::Nenhum;
  bool limpaTipo = false;  // the type member is set to 0 before its bits
  std::array<BitsTipo, 4> bits{};
};

struct Alternativa {
  std::array<Condicao, 2> quando{};  // both must hold
  const char* bloco = nullptr;       // DadosRec_<bloco>; nullptr: the block the version resolves to
  std::span<const Trecho> trechos{};
  Zera zera{};
  Finais finais{};
  bool naoSuportada = false;  // raises ENotSupportedException before any cell or field
};

struct DescricaoCopia {
  std::span<const Alternativa> alternativas;
};

// The block an alternative copies, with its generation.
struct BlocoEmUso {
  const VarianteReceita* variante;
  std::span<std::byte> bytes;
};

// The first alternative that holds now; nullptr when none does.
const Alternativa* Escolhe(const ManipulaControles& controles, int modelo, const DescricaoCopia& descricao);
// The block that an alternative copies. Raises std::logic_error for a
// description that names no block of the image.
BlocoEmUso BlocoDe(const ManipulaControles& controles, int modelo, const Alternativa& alternativa);

// The grid row of a segment's first row and its count, from the groups as they
// are. Raises std::logic_error when the segment leaves its group or the grid.
struct Faixa {
  int primeiraLinha;
  int quantidade;
};
Faixa FaixaDe(const ManipulaControles& controles, const Trecho& trecho);

// Block -> grid and grid -> block by a description. Both raise
// ENotSupportedException for an unsupported variant and std::logic_error for
// a description that leaves its block or grid; Salva raises ErroConversao for
// a cell that is no value of its row, the fields before it already written.
void Carrega(ManipulaControles& controles, int modelo, const DescricaoCopia& descricao);
void Salva(ManipulaControles& controles, int modelo, const DescricaoCopia& descricao);

// The end (a byte offset) of a block's value fields: the spare words behind
// them or its first trailing member. No segment reaches past it.
std::size_t FimDosCamposDe(const VarianteReceita& variante);

}  // namespace copia
