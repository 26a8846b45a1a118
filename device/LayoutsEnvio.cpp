// The recipe blocks of the 46 device models as the encoder writes them: the
// slot header's bytes 3 to 9 and, per version, the block's words from the
// highest position (2C) down to the lowest (2). The engine that applies them
// is CodificaBloco.
#include <algorithm>

#include "device/LayoutEnvio.h"

namespace codec {

// Gives the header byte for one version: a matching exception in casos comes first, and regra
// decides only when none matches. Byte 3 of model 48 is F(172).Se(1, 1, 168).Se(4, 4, 174), so
// version 1 gives 168, version 4 gives 174 and any other version gives 172.
std::uint8_t CampoCabecalho::Para(std::uint8_t versao, std::uint8_t dado) const {
  for (const Caso& c : casos) {
    // Both ends of a range count, and the first match ends the search, so the order of the
    // exceptions matters if two ranges overlap. The result is the plain valor of the exception,
    // even when the rule itself is Dado or VersaoMenos.
    if (c.de <= c.ate && versao >= c.de && versao <= c.ate) return c.valor;
  }
  switch (regra) {
    case Dado:
      return dado;
    case VersaoMenos:
      // The subtraction is made in int and then cut to a byte, so a version below valor wraps:
      // with V(12), version 14 gives 2 but version 11 gives 255.
      return static_cast<std::uint8_t>(versao - valor);
    case Fixo:
      break;
  }
  // Fixo ends here through its break.
  return valor;
}

namespace {

constexpr CampoCabecalho F(std::uint8_t v) {
  return {CampoCabecalho::Fixo, v};
}
// The byte is the dado the caller hands to Para, so no valor is given here.
constexpr CampoCabecalho kDado{CampoCabecalho::Dado};
// V(0) sends the version itself and V(1) one less.
constexpr CampoCabecalho V(std::uint8_t menos) {
  return {CampoCabecalho::VersaoMenos, menos};
}

constexpr Leitura S = Leitura::NumeroS;
constexpr Leitura D = Leitura::Numero10;
constexpr Leitura I = Leitura::Inteiro;
constexpr Leitura I1 = Leitura::InteiroMenos1;

// Both ends are included and each row takes one word: L(2, 16) fills 15 positions, the lowest row
// in the highest of them.
constexpr ItemEnvio L(int de, int ate, Leitura l = Leitura::Valor) {
  return {Item::Linhas, static_cast<std::int16_t>(de), static_cast<std::int16_t>(ate), l};
}
// marcas is only a view, so the Marca array passed in must outlive the item. That is why the
// arrays below are named constants at namespace scope and not temporaries.
constexpr ItemEnvio LH(int de, int ate, std::span<const Marca> marcas) {
  ItemEnvio i = L(de, ate);
  i.marcas = marcas;
  return i;
}
// Rows de to ate with the records from `registro` on.
constexpr ItemEnvio LR(int de, int ate, int registro) {
  // Row and record advance together from different starts: LR(45, 53, 47) pairs row 45 with record
  // 47 and row 53 with record 55. The record is given even where it equals the row, as in LR(21,
  // 21, 21).
  ItemEnvio i = L(de, ate);
  i.registro = static_cast<std::int16_t>(registro);
  return i;
}
constexpr ItemEnvio C(int linha, const char* codigo) {
  // The fields are filled by position, so Leitura::Valor and -1 have to be spelled out to reach
  // codigo, which comes after them. A new field in ItemEnvio ahead of codigo would shift this
  // list.
  return {
      Item::Codigo, static_cast<std::int16_t>(linha), static_cast<std::int16_t>(linha), Leitura::Valor, -1,
      codigo};
}
constexpr ItemEnvio K(int v) {
  // The constant travels in the field where L keeps its first row, so code reading that field must
  // look at the item's kind first.
  return {Item::Constante, static_cast<std::int16_t>(v)};
}
// Still takes up a word position: the four in k100 are part of its N + 6 words.
constexpr ItemEnvio NE{Item::NaoEscrito};
constexpr ItemEnvio B6{Item::Byte6};
constexpr ItemEnvio B8{Item::Byte8};
// Counts as two words, unlike the other single items. In k105v0 the rows and constants make 106
// words and the layout declares 108.
constexpr ItemEnvio BITS{Item::Bits6};
constexpr ItemEnvio VAR{Item::Variante};
// Covers a run of rows, not one word. For k69ate1 to reach its N + 2 words it must fill N - 20 of
// them, and in k69de2, where row 21 is listed apart, N - 21.
constexpr ItemEnvio D1{Item::LacoD1};
// Stands for the last row where the row count is not fixed in the recipe. N - 1 is plain
// arithmetic on kN, so whatever resolves a row number has to recognise values near kN too.
constexpr std::int16_t N = kN;

// Display kinds read as times.
constexpr Marca kH15Decimo[] = {{15, Hora::HhMmDecimo}};
constexpr Marca kDigitos[] = {{16, Hora::Digitos}, {17, Hora::Digitos}, {18, Hora::Digitos}};
constexpr Marca kH41[] = {{41, Hora::HhMm}};
constexpr Marca kH14[] = {{14, Hora::HhMm}};
constexpr Marca kH14e41[] = {{14, Hora::HhMm}, {41, Hora::HhMm}};

// Fixed layouts.
constexpr ItemEnvio k48v1[] = {L(2, 16, S),
                               L(17, 18, I),
                               L(19, 20, S),
                               L(21, 25, I),
                               L(26, 28, S),
                               L(29, 30, I),
                               L(31, 36, S),
                               L(37, 48, I),
                               L(49, 50, S),
                               L(51, 62, I),
                               L(63, 64, D),
                               L(65, 67, I),
                               L(68, 69, S),
                               L(70, 73, I),
                               K(1),
                               L(1, 1, I1),
                               B6};
constexpr ItemEnvio k48v4[] = {L(2, 16, S),  L(17, 18, I), L(19, 20, S), L(21, 25, I), L(26, 28, S),
                               L(29, 30, I), L(31, 36, S), L(37, 48, I), L(49, 50, S), L(51, 68, I),
                               L(69, 70, S), L(71, 76, I), K(1),         L(1, 1, I1),  B6};
// Row 1 comes after the others and the constant, read with I1, so the order of the items and not
// the row number sets the position in the block.
constexpr ItemEnvio k48[] = {L(2, 16, S),
                             L(17, 18, I),
                             L(19, 20, S),
                             L(21, 25, I),
                             L(26, 28, S),
                             L(29, 30, I),
                             L(31, 36, S),
                             L(37, 48, I),
                             L(49, 50, S),
                             L(51, 63, I),
                             L(64, 65, D),
                             L(66, 68, I),
                             L(69, 70, S),
                             L(71, 75, I),
                             K(1),
                             L(1, 1, I1),
                             B6};
// The simplest case of the position rule: 22 rows and nothing else, so row 1 lands at 44 and row
// 22 at 2.
constexpr ItemEnvio k54[] = {L(1, 22, I)};
constexpr ItemEnvio k57[] = {L(1, 2, S),   L(3, 6, I),   L(7, 8, S),   L(9, 13, I), L(14, 15, S),
                             L(16, 21, I), L(22, 22, S), L(23, 23, I), B6};
constexpr ItemEnvio k58[] = {L(1, 2, S),   L(3, 6, I),   L(7, 8, S),   L(9, 13, I),  L(14, 15, S),
                             L(16, 20, I), L(21, 22, S), L(23, 27, I), L(28, 29, S), L(30, 39, I),
                             L(40, 41, S), L(42, 50, I), L(51, 52, D), L(53, 53, I), L(54, 54, D),
                             L(55, 56, I), L(57, 57, S), L(58, 58, I), K(0),         B6};
constexpr ItemEnvio k63[] = {K(0), L(1, 5, S), L(6, 20, I), K(0), B6};

// Group loops.
constexpr ItemEnvio k53[] = {C(1, "SET1"), K(0), L(4, 46), K(0), B6, C(2, "SET2"), C(3, "SET3"), B6};
constexpr ItemEnvio k64ate6[] = {K(0), L(1, 51), K(1), L(52, 58), B6};
// Five more rows stand before the K(1) than in k64ate6, while the group after it keeps seven rows.
// Hence 66 words and not 61.
constexpr ItemEnvio k64de7[] = {K(0), L(1, 56), K(1), L(57, 63), B6};
constexpr ItemEnvio k65[] = {K(0), L(1, 22), K(0)};
constexpr ItemEnvio k66ate6[] = {K(0), L(1, 55), K(0), B6};
constexpr ItemEnvio k66de7[] = {K(0), L(1, 57), K(0), B6};
// The last row is held back until after VAR and B6, so the range before it must stop at N - 1 or
// that row would be sent twice.
constexpr ItemEnvio k67b0[] = {L(1, N - 1), VAR, B6, L(N, N), K(0)};
constexpr ItemEnvio k67b12[] = {L(1, N)};
constexpr ItemEnvio k69ate1[] = {L(2, 20), D1, K(0), L(1, 1, I1), B6};
constexpr ItemEnvio k69de2[] = {L(2, 20), LR(21, 21, 21), D1, K(0), L(1, 1, I1), B6};
constexpr ItemEnvio k71ate1[] = {K(0), L(1, 37), K(0), K(0), B6};
constexpr ItemEnvio k71v2[] = {K(0), L(1, 38), K(0), K(0), B6};
constexpr ItemEnvio k71de3[] = {K(0), L(1, N), K(0), K(0), B6};
// The last rows of versions 0 to 4 are read with their own records: the
// records the full table has there are beyond the group the grid shows.
constexpr ItemEnvio k72ate1[] = {LH(1, 67, kH15Decimo), L(68, 72), B6};
constexpr ItemEnvio k72v2[] = {LH(1, 67, kH15Decimo), L(68, 73), B6};
constexpr ItemEnvio k72v3[] = {LH(1, 67, kH15Decimo), L(68, 78), B6};
// Two constant words stand between the rows and B6 here, which the other versions of this model do
// not have: 93 rows plus 3 make 96.
constexpr ItemEnvio k72v4[] = {LH(1, 67, kH15Decimo), L(68, 93), K(0), K(0), B6};
constexpr ItemEnvio k72de5[] = {LH(1, 67, kH15Decimo), L(68, 96), B6};
constexpr ItemEnvio k73[] = {L(1, N), K(0), B6};
// Rows 1 and 2 follow the rest, so the range starts at 3. Moving that start without moving L(1, 2)
// would drop or repeat a row.
constexpr ItemEnvio k74[] = {K(0), L(3, N), L(1, 2), K(0), B6};
constexpr ItemEnvio k75[] = {K(0), LH(1, N, kDigitos), K(0)};
constexpr ItemEnvio k76ate1[] = {L(2, 8), LR(9, 14, 9), L(15, 18), K(0), L(1, 1), K(0), C(19, "Mod"), B6};
constexpr ItemEnvio k76v2[] = {L(2, 18), K(0), L(1, 1), K(0), C(19, "Mod"), K(0), B6};
// The code is text of its own and does not follow the row number: here row 9 carries F08 and row
// 16 carries F15, while k90v2 pairs row 9 with F09.
constexpr ItemEnvio k76de3[] = {L(2, 8), C(9, "F08"), L(10, 15), C(16, "F15"), L(17, 20),
                                K(0),    L(1, 1),     K(0),      C(21, "Mod"), B6};
// Record 56 is passed over: rows 45 to 53 use records 47 to 55 and rows 54 to 65 use 57 to 68.
// Rows 66 to 75 go back to plain L.
constexpr ItemEnvio k77v0[] = {K(0), L(2, 44), LR(45, 53, 47), LR(54, 65, 57), L(66, 75),
                               K(0), B6,       L(1, 1, I)};
constexpr ItemEnvio k77v1[] = {K(0), L(2, 75), K(0), B6, L(1, 1, I)};
constexpr ItemEnvio k77v2[] = {K(0),      L(2, 44), C(45, "F45"), L(46, 66),  C(67, "F67"),
                               L(68, 77), K(0),     B6,           L(1, 1, I), K(0)};
// The distance between row and code changes within the block: row 22 is F22, but row 47 is F45 and
// row 57 is F56. A row inserted here means renumbering every later range and C item by hand.
constexpr ItemEnvio k77de3[] = {K(0),         L(2, 21),  C(22, "F22"), L(23, 27), C(28, "F28"), L(29, 46),
                                C(47, "F45"), L(48, 56), C(57, "F56"), L(58, 76), C(77, "F77"), L(78, 87),
                                K(1),         B6,        L(1, 1, I),   K(0)};
constexpr ItemEnvio k78[] = {K(0), L(5, N), K(0), L(1, 4), B8, B6};
constexpr ItemEnvio k80[] = {K(0), L(1, N), K(0), B6};
constexpr ItemEnvio k82[] = {L(1, N), B8, B6};
constexpr ItemEnvio k83[] = {L(1, N - 1), K(0), L(N, N), K(0), K(0), K(0), B6};
constexpr ItemEnvio k84[] = {LH(1, N, kH41)};
constexpr ItemEnvio k88[] = {K(0), L(3, N), K(0), C(1, "SET1"), C(2, "SET2"), B6};
// The time marks reach only the range that names them, so rows 1 to 8 are sent without kH14 even
// if one of them has display kind 14.
constexpr ItemEnvio k90[] = {L(1, 8), LH(9, N, kH14), K(0), K(1)};
constexpr ItemEnvio k90v2[] = {L(1, 8), C(9, "F09"), LH(10, N, kH14), K(0), K(1)};
constexpr ItemEnvio k91[] = {K(0), L(3, N), C(1, "SET1"), C(2, "SET2"), K(0), B6};
constexpr ItemEnvio k94[] = {K(0), L(1, N), K(0), K(0), B6};
constexpr ItemEnvio k97[] = {K(0), L(1, N), K(1), K(0), K(0), BITS};
constexpr ItemEnvio k98[] = {K(0), L(3, N), L(1, 2), K(0), B6};
constexpr ItemEnvio k100[] = {LH(1, N, kH14), B6, K(1), NE, NE, NE, NE};
constexpr ItemEnvio k105v0[] = {K(0), LH(1, 79, kH14e41), K(0), LH(80, 102, kH14e41), K(0), K(0), BITS};
constexpr ItemEnvio k105v1[] = {K(0), LH(1, 79, kH14e41), K(0), LH(80, 100, kH14e41), K(0), K(0), BITS};
constexpr ItemEnvio k105v2[] = {K(0), LH(1, 79, kH14e41), K(0), LH(80, 101, kH14e41), K(0), K(0), BITS};
// Same 102 rows as k105v0 with one constant fewer before BITS, which makes 107 words and not 108.
constexpr ItemEnvio k105de3[] = {K(0), LH(1, 79, kH14e41), K(0), LH(80, 102, kH14e41), K(0), BITS};
constexpr ItemEnvio k109[] = {K(0), LH(1, 79, kH14e41), K(0), LH(80, 104, kH14e41), K(0), BITS};
// One row fewer and one constant more than k109, so both come to 109 words. The equal totals do
// not make the two interchangeable.
constexpr ItemEnvio k109v2[] = {K(0), LH(1, 79, kH14e41), K(0), LH(80, 103, kH14e41), K(0), K(0), BITS};
constexpr ItemEnvio k111[] = {K(0), L(2, N), K(1), B6, L(1, 1), K(0)};
// Every version sends all its rows: the device's record of versions 1 to 3
// holds 141 or 142 parameters, as the header's length says.
constexpr ItemEnvio k113[] = {LH(1, N, kH41), K(1), B6, K(0), K(1), K(3), K(0), K(0), K(1)};
constexpr ItemEnvio k116[] = {K(0), LH(1, N, kH14e41), K(0), K(0), K(0), B6};
constexpr ItemEnvio k117[] = {LH(1, N, kH14e41), K(0), K(0), BITS};
constexpr ItemEnvio k118[] = {L(1, 45), K(0), L(46, 54), B6, LH(55, N, kH14e41)};

// The highest value a version byte can hold, used as an open upper end both in the layout ranges
// and in the Se exceptions of the header.
constexpr std::uint8_t kTodas = 255;
// k is the number of words that are not rows. k80 has two constants and B6 around its N rows,
// hence NMais(3); adding or removing an item in a recipe means changing this number too.
constexpr std::int16_t NMais(int k) {
  return static_cast<std::int16_t>(kN + k);
}

// Each entry holds the first and last selector, the number of words and the recipe. The count must
// equal what the recipe produces, since positions run down from it. k48 is listed three times
// because versions 1 and 4 break its range.
constexpr LayoutEnvio l48[] = {
    {1, 1, 75, k48v1}, {4, 4, 78, k48v4}, {0, 0, 77, k48}, {2, 3, 77, k48}, {5, kTodas, 77, k48}};
constexpr LayoutEnvio l53[] = {{0, kTodas, 50, k53}};
constexpr LayoutEnvio l54[] = {{0, kTodas, 22, k54}};
constexpr LayoutEnvio l57[] = {{0, kTodas, 24, k57}};
constexpr LayoutEnvio l58[] = {{0, kTodas, 60, k58}};
constexpr LayoutEnvio l63[] = {{0, kTodas, 23, k63}};
constexpr LayoutEnvio l64[] = {{0, 6, 61, k64ate6}, {7, kTodas, 66, k64de7}};
constexpr LayoutEnvio l65[] = {{0, kTodas, 24, k65}};
constexpr LayoutEnvio l66[] = {{0, 6, 58, k66ate6}, {7, kTodas, 60, k66de7}};
// The one list that does not reach kTodas: a selector of 3 or more finds no layout. Its model is
// also the one entry with the flag set to true and a nonzero header byte 9.
constexpr LayoutEnvio l67[] = {{0, 0, NMais(3), k67b0}, {1, 2, NMais(0), k67b12}};
constexpr LayoutEnvio l69[] = {{0, 1, NMais(2), k69ate1}, {2, kTodas, NMais(2), k69de2}};
constexpr LayoutEnvio l71[] = {{0, 1, 41, k71ate1}, {2, 2, 42, k71v2}, {3, kTodas, NMais(4), k71de3}};
constexpr LayoutEnvio l72[] = {
    {0, 1, 73, k72ate1}, {2, 2, 74, k72v2}, {3, 3, 79, k72v3}, {4, 4, 96, k72v4}, {5, kTodas, 97, k72de5}};
constexpr LayoutEnvio l73[] = {{0, kTodas, NMais(2), k73}};
constexpr LayoutEnvio l74[] = {{0, kTodas, NMais(3), k74}};
constexpr LayoutEnvio l75[] = {{0, kTodas, NMais(2), k75}};
constexpr LayoutEnvio l76[] = {{0, 1, 22, k76ate1}, {2, 2, 23, k76v2}, {3, kTodas, 24, k76de3}};
constexpr LayoutEnvio l77[] = {
    {0, 0, 78, k77v0}, {1, 1, 78, k77v1}, {2, 2, 81, k77v2}, {3, kTodas, 91, k77de3}};
constexpr LayoutEnvio l78[] = {{0, kTodas, NMais(4), k78}};
// Models 80, 81 and 87 share this layout and differ in their header bytes, so a change here
// reaches all three.
constexpr LayoutEnvio l80[] = {{0, kTodas, NMais(3), k80}};
constexpr LayoutEnvio l82[] = {{0, kTodas, NMais(2), k82}};
constexpr LayoutEnvio l83[] = {{0, kTodas, NMais(5), k83}};
// Shared by models 84, 85 and 86.
constexpr LayoutEnvio l84[] = {{0, kTodas, NMais(0), k84}};
constexpr LayoutEnvio l88[] = {{0, kTodas, NMais(3), k88}};
constexpr LayoutEnvio l90[] = {{0, 1, NMais(2), k90}, {2, 3, NMais(2), k90v2}, {4, kTodas, NMais(2), k90}};
constexpr LayoutEnvio l91[] = {{0, kTodas, NMais(3), k91}};
constexpr LayoutEnvio l94[] = {{0, kTodas, NMais(4), k94}};
constexpr LayoutEnvio l97[] = {{0, kTodas, NMais(6), k97}};
constexpr LayoutEnvio l98[] = {{0, kTodas, NMais(3), k98}};
// Shared by models 100, 101, 106 and 107.
constexpr LayoutEnvio l100[] = {{0, kTodas, NMais(6), k100}};
constexpr LayoutEnvio l105[] = {
    {0, 0, 108, k105v0}, {1, 1, 106, k105v1}, {2, 2, 107, k105v2}, {3, kTodas, 107, k105de3}};
constexpr LayoutEnvio l109[] = {{0, 1, 109, k109}, {2, 2, 109, k109v2}, {3, kTodas, 109, k109}};
constexpr LayoutEnvio l111[] = {{0, kTodas, NMais(4), k111}};
constexpr LayoutEnvio l113[] = {{0, kTodas, NMais(8), k113}};
constexpr LayoutEnvio l116[] = {{0, kTodas, NMais(5), k116}};
constexpr LayoutEnvio l117[] = {{0, kTodas, NMais(4), k117}};
constexpr LayoutEnvio l118[] = {{0, kTodas, NMais(2), k118}};

// Header bytes 3 (data length), 4 (extended length), 5 (version), 6
// (decimals), 7 (parameter count), 8 (variant) and 9 (blocks).
constexpr CabecalhoEnvio H(CampoCabecalho c3, CampoCabecalho c4, CampoCabecalho c5, CampoCabecalho c6,
                           CampoCabecalho c7, CampoCabecalho c8, std::uint8_t c9 = 0) {
  // Byte 9 stays 0 unless a row passes it. Rows that give byte 4 a nonzero value hold byte 3 at
  // 255.
  return {c3, c4, c5, c6, c7, c8, c9};
}

// clang-format off
constexpr ModeloEnvio kModelos[] = {
    {48, 0, H(F(172).Se(1, 1, 168).Se(4, 4, 174), F(0), kDado, kDado, F(16), kDado), false, l48},
    {53, 0, H(F(115), F(0), kDado, kDado, F(13), kDado), false, l53},
    {54, 0, H(F(69), F(0), F(1), F(0), F(24), F(0)), false, l54},
    {57, 0, H(F(62), F(0), F(2), kDado, F(13), F(0)), false, l57},
    {58, 62, H(F(70), F(0), F(2), kDado, F(13), F(0)), false, l58},
    {63, 0, H(F(58), F(0), kDado, kDado, F(10), F(0)), false, l63},
    {64, 0, H(F(146).Se(5, 6, 136), F(0), kDado, kDado, F(12), F(0)), false, l64},
    {65, 0, H(F(82), F(0), F(3), kDado, F(32), F(1)), false, l65},
    {66, 0, H(F(136).Se(7, kTodas, 140), F(0), kDado, kDado, F(18), F(0)), false, l66},
    {67, 0, H(F(68), F(0), kDado, kDado, F(8), F(0).Se(0, 4, 1), 0x83), true, l67},
    {69, 0, H(F(178).Se(1, 1, 172), F(0), kDado, kDado, F(16), kDado), false, l69},
    {71, 0, H(F(108).Se(1, 1, 94).Se(2, 2, 96), F(0), kDado, kDado, F(10), F(3).Se(1, 2, 0)), false, l71},
    {72, 0, H(F(228).Se(1, 1, 179).Se(2, 2, 181).Se(3, 3, 192).Se(4, 4, 232), F(0), kDado, kDado,
              F(32).Se(1, 2, 31), F(0).Se(5, kTodas, 1)), false, l72},
    {73, 0, H(F(88).Se(9, 9, 82), F(0), kDado, kDado, F(24), F(0)), false, l73},
    {74, 0, H(F(74), F(0), kDado, kDado, F(10), V(12)), false, l74},
    {75, 0, H(F(88).Se(3, 3, 84), F(0), kDado, kDado, F(12), F(4).Se(3, 3, 0)), false, l75},
    {76, 0, H(F(65).Se(2, 2, 63), F(0), kDado, kDado, F(15), F(0)), false, l76},
    {77, 0, H(F(202).Se(1, 1, 172).Se(2, 2, 178), F(0), kDado, kDado, F(14), kDado), false, l77},
    {78, 0, H(F(142), F(0), kDado, kDado, F(16), V(5)), false, l78},
    {80, 0, H(F(62).Se(7, 7, 61), F(0), kDado, kDado, F(4).Se(7, 7, 15), F(1).Se(7, 7, 0)), false, l80},
    {81, 0, H(F(54), F(0), kDado, kDado, F(22), V(1)), false, l80},
    {82, 0, H(F(170), F(0), kDado, kDado, F(32), V(3)), false, l82},
    {83, 0, H(F(118), F(0), kDado, kDado, F(42), F(0)), false, l83},
    {84, 0, H(F(221).Se(1, 1, 207), F(0), kDado, kDado, F(5), V(0).Se(1, 1, 0)), false, l84},
    {85, 0, H(F(85).Se(1, 1, 79), F(0), kDado, kDado, F(5), V(0).Se(1, 1, 0)), false, l84},
    {86, 0, H(F(163), F(0), kDado, kDado, F(5), V(1)), false, l84},
    {87, 0, H(F(40), F(0), kDado, kDado, F(10), F(0)), false, l80},
    {88, 89, H(F(94), F(0), kDado, kDado, F(18), F(0)), false, l88},
    {90, 0, H(F(77).Se(4, kTodas, 95), F(0), kDado, kDado, F(5), V(1).Se(0, 2, 0)), false, l90},
    {91, 0, H(F(97), F(0), kDado, kDado, F(5), F(0)), false, l91},
    {94, 0, H(F(59), F(0), kDado, kDado, F(5), F(0)), false, l94},
    {97, 0, H(F(225), F(0), kDado, kDado, F(45), V(0).Se(0, 2, 0)), false, l97},
    {98, 0, H(F(74), F(0), kDado, kDado, F(10), F(0)), false, l98},
    {100, 0, H(F(159), F(0), kDado, kDado, F(5), V(1)), false, l100},
    {101, 0, H(F(248), F(0), kDado, kDado, F(34), V(1)), false, l100},
    {105, 0, H(F(250).Se(1, 1, 248), F(0), kDado, kDado, F(34), V(1)), false, l105},
    {106, 0, H(F(191), F(0), kDado, kDado, F(5), V(1)), false, l100},
    {107, 0, H(F(199), F(0), kDado, kDado, F(5), V(1)), false, l100},
    {109, 0, H(F(254), F(0), kDado, kDado, F(34), V(1)), false, l109},
    {111, 0, H(F(225), F(0), kDado, kDado, F(25), V(1)), false, l111},
    {113, 0, H(F(255), F(88).Se(1, 1, 85).Se(4, kTodas, 98), kDado, kDado, F(41).Se(1, 1, 40),
               F(1).Se(1, 1, 0).Se(4, kTodas, 2)), false, l113},
    {116, 0, H(F(255), F(36), kDado, kDado, F(35), V(1)), false, l116},
    {117, 0, H(F(255), F(45), kDado, kDado, F(56), V(0)), false, l117},
    {118, 0, H(F(255), F(21), kDado, kDado, F(34), V(0)), false, l118},
};
// clang-format on

}  // namespace

// The view covers 44 entries for 46 model codes, because 58 also answers for 62 and 88 for 89.
// Walking it by codigo alone misses those two.
std::span<const ModeloEnvio> LayoutsEnvio() {
  return kModelos;
}

// Searches both codes of each entry, so 62 returns the entry of 58. The result points into the
// constant table: the caller does not own it, and must check for null when the model is unknown.
const ModeloEnvio* ModeloEnvioDe(int modelo) {
  const auto* m = std::find_if(std::begin(kModelos), std::end(kModelos), [modelo](const ModeloEnvio& e) {
    // Entries without a second code hold 0 in outroCodigo. Without the modelo > 0 test, a request
    // for model 0 would match the first entry, model 48.
    return modelo > 0 && (e.codigo == modelo || e.outroCodigo == modelo);
  });
  return m == std::end(kModelos) ? nullptr : m;
}

// Returns the first layout whose range holds the selector, both ends included. Model 90 with
// selector 2 gets k90v2, and with 4 gets k90 again. A negative selector or one above 255 gives
// null for every model in the table.
const LayoutEnvio* LayoutEnvioDe(const ModeloEnvio& modelo, int seletor) {
  for (const LayoutEnvio& l : modelo.layouts) {
    // l must stay a reference: the address returned is that of the element in the static array,
    // and a copy would leave the caller with a dangling pointer.
    if (seletor >= l.de && seletor <= l.ate) return &l;
  }
  return nullptr;
}

}  // namespace codec
