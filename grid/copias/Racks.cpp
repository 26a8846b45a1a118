/*
 * Copies the pressure racks of models 45, 51 and 61 between their recipe blocks and the grid. A
 * table gives the byte offsets of each block, and from it and a layout the code builds a list of
 * sections, each pairing a piece of the block with the classes of its rows. Showing and reading
 * back go through the same list, so both follow one order. The sections are views into the live
 * recipe, not copies. The layout comes from the type byte when showing and from the option boxes
 * when reading back, after which the type byte is rewritten to match.
 */
#include "grid/copias/Racks.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/ImagemReceita.h"
#include "grid/Construtores.h"
#include "grid/ManipulaControles.h"
#include "grid/MotorCopia.h"
#include "grid/copias/CopiaLinhas.h"

namespace {

using copia::Classe;
using copia::LinhaCopia;

using namespace copia::classes;

// The rows of a record shown word by word from its first word.
template <std::size_t N>
constexpr std::array<LinhaCopia, N> PorPalavra(const std::array<Classe, N>& classes) {
  // Row k is placed at byte 2k, so the tenth class describes the word at byte 18. This holds only
  // where no word is skipped, and N must equal the number of classes listed: with fewer, the
  // remaining rows would silently get a default class.
  std::array<LinhaCopia, N> linhas{};
  for (std::size_t k = 0; k < N; ++k)
    linhas[k] = {static_cast<std::uint32_t>(k * sizeof(std::int16_t)), classes[k]};
  return linhas;
}

// clang-format off
// Circuits, in the columns of the suction and discharge tables.
constexpr auto kSuccao_qm127 = PorPalavra<32>({P, P, P, P, I, P, I, P, F, F, I, I, I, I, I, I, F, I, I, I, P, P, P, I,
                                            T, T, I, T, T, T, P, T});
constexpr auto kDescarga_qm127 = PorPalavra<36>({P, P, P, P, I, P, I, P, F, F, I, I, I, I, I, I, F, I, I, I, P, P, P, I,
                                              T, T, I, P, P, I, T, T, T, P, T, T});
// The lists of model 45 with two more P after the tenth word, hence 34 and 38 rows.
constexpr auto kSuccao_qm132 = PorPalavra<34>({P, P, P, P, I, P, I, P, F, F, P, P, I, I, I, I, I, I, F, I, I, I, P, P, P,
                                            I, T, T, I, T, T, T, P, T});
constexpr auto kDescarga_qm132 = PorPalavra<38>({P, P, P, P, I, P, I, P, F, F, P, P, I, I, I, I, I, I, F, I, I, I, P, P,
                                              P, I, T, T, I, P, P, I, T, T, T, P, T, T});
constexpr auto kCircuitoSuccao_qm138 = PorPalavra<35>({P, P, P, P, I, P, I, P, F, F, I, I, I, I, I, I, I, I, I, F, I, I, I, P, P,
                                            P, I, T, T, I, P, P, T, T, T});
constexpr auto kCircuitoDescarga_qm138 = PorPalavra<36>({P, P, P, P, I, P, I, P, F, F, I, I, I, I, I, I, I, I, I, F, I, I, I, P,
                                              P, P, I, T, T, I, P, P, I, T, T, T});
// A curve: ten points of pressure and temperature.
constexpr auto kCurva = PorPalavra<20>({P, T, P, T, P, T, P, T, P, T, P, T, P, T, P, T, P, T, P, T});
constexpr auto kTermostato = PorPalavra<6>({T, T, I, T, T, T});

// The rack-wide rows: each digital input's mode, devices and contact (the
// block keeps contact before devices from input 2 on), the alarms, and for
// code 61 the transducers and the temperature offsets.
#define ENTRADAS(s) \
  R(s, DigMode1, I), R(s, DigDevices1, I), R(s, DigContact1, I), R(s, DigMode2, I), R(s, DigDevices2, I), \
  R(s, DigContact2, I), R(s, DigMode3, I), R(s, DigDevices3, I), R(s, DigContact3, I), R(s, DigMode4, I), \
  R(s, DigDevices4, I), R(s, DigContact4, I), R(s, DigMode5, I), R(s, DigDevices5, I), R(s, DigContact5, I)
#define ALARME(s, n) \
  R(s, AlrmMode##n, I), R(s, AlrmDevices##n, I), R(s, AlrmCicTime##n##On, I), R(s, AlrmCicTime##n##Off, I), \
  R(s, AlrmRevMode##n, I)
// Takes the offset from the member and not from the row's position, so the rows may follow the
// grid's order even where the block stores its fields differently.
#define R(s, m, c) LinhaCopia{CAMPO(s, m), c}
constexpr LinhaCopia kEntradasEAlarmes_qm127[] = {ENTRADAS(qm127), ALARME(qm127, 1), ALARME(qm127, 2), ALARME(qm127, 3),
                                        ALARME(qm127, 4)};
constexpr LinhaCopia kEntradasEAlarmes_qm132[] = {ENTRADAS(qm132), ALARME(qm132, 1), ALARME(qm132, 2), ALARME(qm132, 3)};
// Adds up to 53 rows: 15 for the inputs, 20 for four alarms, 12 for the transducers and 6 for the
// temperature offsets.
constexpr LinhaCopia kEntradasAlarmesEOffsets_qm138[] = {
    ENTRADAS(qm138), ALARME(qm138, 1), ALARME(qm138, 2), ALARME(qm138, 3), ALARME(qm138, 4),
    R(qm138, Pres1_Pressao_4mA, P), R(qm138, Pres1_Pressao_20mA, P), R(qm138, Pres1_Offset, P),
    R(qm138, Pres2_Pressao_4mA, P), R(qm138, Pres2_Pressao_20mA, P), R(qm138, Pres2_Offset, P),
    R(qm138, Pres3_Pressao_4mA, P), R(qm138, Pres3_Pressao_20mA, P), R(qm138, Pres3_Offset, P),
    R(qm138, Pres4_Pressao_4mA, P), R(qm138, Pres4_Pressao_20mA, P), R(qm138, Pres4_Offset, P),
    R(qm138, OffsetTemp1, T), R(qm138, OffsetTemp2, T), R(qm138, OffsetTemp3, T), R(qm138, OffsetTemp4, T),
    R(qm138, OffsetTemp5, T), R(qm138, OffsetTemp6, T)};
#undef R
#undef ALARME
#undef ENTRADAS

// The kinds of circuits 1 to 4 by layout: S suction, D discharge.
constexpr const char* kCircuitos[] = {"SD", "SSD", "SSSD", "SDSD"};
// clang-format on

struct Trecho {
  std::uint32_t campo;    // the first record's offset in the block
  std::uint32_t tamanho;  // one record's size
};

// Offsets are in bytes from the start of the block. The entries of kRacks are filled in by
// position, so a member moved or inserted here must be moved there too.
struct Rack {
  int modelo;
  std::span<const LinhaCopia> succao;
  std::span<const LinhaCopia> descarga;
  Trecho circuitos;
  Trecho curvas;
  int curvasPorLayout;  // curves shown with layouts 0 to 2; twice as many with layout 3
  Trecho termostatos;
  int quantosTermostatos;
  std::span<const LinhaCopia> cabecalho;
  int layouts;  // 4, or 2 for model 51
  std::uint32_t reservado;
  std::uint32_t modeloBloco;
  std::uint32_t tipo;
  std::span<std::byte> (*bloco)(ImagemReceita& imagem);
};

// The stride is the size of the array's first element, so `m` must be an array member. sizeof only
// looks at the type and reads nothing.
#define TRECHO(s, m)                                                    \
  Trecho {                                                              \
    CAMPO(s, m), static_cast<std::uint32_t>(sizeof(DadosRec_##s::m[0])) \
  }

// The blocks have different types; taking the member as a template argument gives them all one
// function signature, so the table can hold a plain pointer.
template <auto Membro>
std::span<std::byte> BlocoRack(ImagemReceita& imagem) {
  return std::as_writable_bytes(std::span(&(imagem.*Membro), 1));
}

// clang-format off
const Rack kRacks[] = {
    {45, kSuccao_qm127, kDescarga_qm127, TRECHO(qm127, circuitos), TRECHO(qm127, curvas), 1, {}, 0, kEntradasEAlarmes_qm127, 4,
     CAMPO(qm127, livre2), CAMPO(qm127, modelo), CAMPO(qm127, tipo), &BlocoRack<&ImagemReceita::qm127>},
    {51, kSuccao_qm132, kDescarga_qm132, TRECHO(qm132, circuitos), TRECHO(qm132, curvas), 1, {}, 0, kEntradasEAlarmes_qm132, 2,
     CAMPO(qm132, livre2), CAMPO(qm132, modelo), CAMPO(qm132, tipo), &BlocoRack<&ImagemReceita::qm132>},
    {61, kCircuitoSuccao_qm138, kCircuitoDescarga_qm138, TRECHO(qm138, circuitos), TRECHO(qm138, curvas), 2, TRECHO(qm138, termostatos),
     6, kEntradasAlarmesEOffsets_qm138, 4, CAMPO(qm138, livre2), CAMPO(qm138, modelo), CAMPO(qm138, tipo),
     &BlocoRack<&ImagemReceita::qm138>},
};
// clang-format on

const Rack& RackDe(int modelo) {
  for (const Rack& r : kRacks) {
    if (r.modelo == modelo) return r;
  }
  throw std::logic_error("No pressure rack of model " + std::to_string(modelo));
}

using copia::Secao;

// The rack's groups in grid order for a layout.
std::vector<Secao> SecoesDe(const Rack& r, std::span<std::byte> bloco, int layout) {
  // Record i starts i strides after the first, and the view covers exactly one record, because the
  // row offsets of circuits, curves and thermostats count from their own record.
  const auto registro = [&bloco](const Trecho& t, int i) {
    return bloco.subspan(t.campo + static_cast<std::size_t>(i) * t.tamanho, t.tamanho);
  };
  std::vector<Secao> secoes;
  // `layout` indexes four strings, so it must be 0 to 3. Layout 1, "SSD", shows records 0 and 1
  // with the suction rows and record 2 with the discharge rows.
  const char* circuitos = kCircuitos[layout];
  for (int i = 0; circuitos[i] != '\0'; ++i)
    secoes.push_back({registro(r.circuitos, i), circuitos[i] == 'S' ? r.succao : r.descarga});
  // Model 61 shows 2 curves, or 4 with layout 3; model 45 shows 1, or 2 with layout 3.
  const int curvas = layout == 3 ? 2 * r.curvasPorLayout : r.curvasPorLayout;
  for (int i = 0; i < curvas; ++i) secoes.push_back({registro(r.curvas, i), kCurva});
  for (int i = 0; i < r.quantosTermostatos; ++i) secoes.push_back({registro(r.termostatos, i), kTermostato});
  // The rack-wide rows carry offsets from the start of the block, so this section gets the whole
  // block.
  secoes.push_back({bloco, r.cabecalho});
  return secoes;
}

std::uint8_t Tipo(std::span<const std::byte> bloco, const Rack& r) {
  return static_cast<std::uint8_t>(bloco[r.tipo]);
}

// The layout a copy uses: the type byte's when showing, option box 2's when
// reading back, as the builder made the grid for it.
int LayoutDe(const Rack& r, std::span<const std::byte> bloco, const Opcoes& k, bool salvando) {
  // The layout sits from bit 2 up. The mask works because `layouts` is a power of two: a type byte
  // of 14 gives 3 with four layouts and 1 with two, so the result always has a string in
  // kCircuitos.
  if (!salvando) return (Tipo(bloco, r) >> 2) & (r.layouts - 1);
  return LayoutDoRack(k[2], r.layouts);
}

}  // namespace

std::vector<copia::Secao> SecoesDoRack(ManipulaControles& controles, int modelo, bool salvando) {
  const Rack& r = RackDe(modelo);
  const std::span<std::byte> bloco = r.bloco(*controles.receita);
  return SecoesDe(r, bloco, LayoutDe(r, bloco, controles.OpcoesAtuais(), salvando));
}

void CarregaRack(ManipulaControles& controles, int modelo) {
  const Rack& r = RackDe(modelo);
  const std::uint8_t tipo = Tipo(r.bloco(*controles.receita), r);
  // The patterns follow the rack's own type byte: bit 1 bar, bit 0 Fahrenheit.
  copia::Formatos f;
  // The two flags run opposite ways: a set bit 1 turns whole-number pressures off, while a set bit
  // 0 turns whole-number temperatures on.
  f.pressaoInteira = (tipo & 2) == 0;
  f.temperaturaInteira = (tipo & 1) != 0;
  copia::CarregaSecoes(controles, SecoesDoRack(controles, modelo, false), f);
}

void SalvaRack(ManipulaControles& controles, int modelo) {
  const Rack& r = RackDe(modelo);
  const std::span<std::byte> bloco = r.bloco(*controles.receita);
  const Opcoes k = controles.OpcoesAtuais();
  // Taken once from the boxes, so the sections read back and the type byte written below agree on
  // the same layout.
  const int layout = LayoutDe(r, bloco, k, true);
  copia::SalvaSecoes(controles, SecoesDe(r, bloco, layout), copia::Formatos{});
  const std::int32_t zero = 0;
  // Copied as four bytes, since the block is handled as raw bytes with an offset, not through its
  // structure.
  std::memcpy(bloco.data() + r.reservado, &zero, sizeof zero);
  const std::int32_t codigo = modelo;
  std::memcpy(bloco.data() + r.modeloBloco, &codigo, sizeof codigo);
  // Box 0 goes to bit 1, box 1 to bit 0 and the layout from bit 2 up. Entries 1 and 0 with layout
  // 3 give 2 + 12 = 14, from which LayoutDe gets 3 again at the next showing.
  bloco[r.tipo] = static_cast<std::byte>((k[0] & 1) << 1 | (k[1] & 1) | layout << 2);
}
