// The models shown as several groups: the plain lists of codes 34, 55 and
// 56, the captioned groups of code 67 and the pressure racks 45, 51 and 61.
#include <span>
#include <string>

#include "catalogue/Estruturasfuncoes.h"
#include "grid/Construtores.h"
#include "grid/TabelaCodigos.h"
#include "grid/construtores/DescricoesSubstitutas.h"
#include "grid/construtores/Plano.h"

namespace {

// One group to build: its table and its caption. The table is held by pointer, so several entries
// may share one, as the THERM groups of code 61 do.
struct GrupoFixo {
  const TabelaFuncoes* tabela;
  const char* legenda;
};

// Builds the groups in the order of the span and applies the units to each as soon as it exists.
// The same unit rule serves the whole span; a group that needs more edits is built on its own, as
// in Plano67.
void AcrescentaGrupos(Plano& plano, const ManipulaControles& controles, const Contexto& c,
                      std::span<const GrupoFixo> grupos, const Unidades& unidades) {
  for (const GrupoFixo& g : grupos)
    AplicaUnidades(NovoGrupo(plano, controles, *g.tabela, g.legenda), unidades, c);
}

// --- Groups without caption, temperatures by option 0 ---

const GrupoFixo kGrupos34[] = {
    {&FuncoesModelo34_1, ""}, {&FuncoesModelo34_2, ""},  {&FuncoesModelo34_3, ""}, {&FuncoesModelo34_4, ""},
    {&FuncoesModelo34_5, ""}, {&FuncoesModelo34_6, ""},  {&FuncoesModelo34_7, ""}, {&FuncoesModelo34_8, ""},
    {&FuncoesModelo34_9, ""}, {&FuncoesModelo34_10, ""},
};
const GrupoFixo kGrupos55[] = {
    {&FuncoesModelo55_1, ""}, {&FuncoesModelo55_2, ""},  {&FuncoesModelo55_3, ""},  {&FuncoesModelo55_4, ""},
    {&FuncoesModelo55_5, ""}, {&FuncoesModelo55_6, ""},  {&FuncoesModelo55_7, ""},  {&FuncoesModelo55_8, ""},
    {&FuncoesModelo55_9, ""}, {&FuncoesModelo55_10, ""}, {&FuncoesModelo55_11, ""},
};
const GrupoFixo kGrupos56[] = {
    {&FuncoesModelo56_1, ""},
    {&FuncoesModelo56_2, ""},
    {&FuncoesModelo56_3, ""},
    {&FuncoesModelo56_4, ""},
};

// The parameter is a function returning the list, so each instance has the plain signature that
// Construtor takes as its template argument, and codes 34, 55 and 56 share one body.
template <std::span<const GrupoFixo> (*kGrupos)()>
void PlanoSemLegendas(Plano& plano, const ManipulaControles& controles, const Contexto& c) {
  AcrescentaGrupos(plano, controles, c, kGrupos(), kTemperaturaPor0);
}

std::span<const GrupoFixo> Grupos34() {
  return kGrupos34;
}
std::span<const GrupoFixo> Grupos55() {
  return kGrupos55;
}
std::span<const GrupoFixo> Grupos56() {
  return kGrupos56;
}

// --- Code 67: general, control and map groups ---

void Geral67(Edita& e, const Contexto& c) {
  // With option 2 at 0, option 1 alone picks the off value of F11 and F12: -0.1 for index 0, -1
  // for any other. The value becomes both minimum and default, so the off setting can be entered
  // and is the starting one.
  if (c.Opcao(2) == 0) {
    const double off = c.Opcao(1) == 0 ? -0.1 : -1.0;
    e.Min({"F11", "F12"}, off).Padrao({"F11", "F12"}, off);
  } else if (c.Opcao(2) == 1) {
    // With option 2 at 1, the rows change only when options 0 and 1 are both 0 or both 1, and the
    // descriptions then name the matching off value. A mixed pair keeps what the table gives, as
    // does any other value of option 2.
    if (c.Opcao(1) == 0 && c.Opcao(0) == 0) {
      e.Min("F11", -0.1).Padrao("F11", -0.1).Descricoes("F11", Substituta(1));
      e.Min("F12", -0.1).Padrao("F12", -0.1).Descricoes("F12", Substituta(2));
    } else if (c.Opcao(1) == 1 && c.Opcao(0) == 1) {
      e.Min("F11", -1.0).Padrao("F11", -1.0).Descricoes("F11", Substituta(3));
      e.Min("F12", -1.0).Padrao("F12", -1.0).Descricoes("F12", Substituta(4));
      e.Padrao("F14", 1.0);
    }
  }
}

// The first group gets its own edits before the others are added, so the reference to it is no
// longer used once the plan grows. The off limits are set after the units and therefore stand as
// written.
void Plano67(Plano& plano, const ManipulaControles& controles, const Contexto& c) {
  TGrupo& geral = NovoGrupo(plano, controles, FuncoesModelo67_1, "GERAL");
  AplicaUnidades(geral, kPressaoPor0TemperaturaPor1, c);
  Edita e(geral);
  Geral67(e, c);
  const GrupoFixo kResto[] = {{&FuncoesModelo67_2, "CTRL"}, {&FuncoesModelo67_3, "MAPA"}};
  AcrescentaGrupos(plano, controles, c, kResto, kPressaoPor0TemperaturaPor1);
}

// --- Pressure racks ---

// The circuits after the first by the circuit layout (option 2): 'S' a
// suction circuit, 'D' a discharge circuit.
constexpr const char* kCircuitos[] = {"D", "SD", "SSD", "DSD"};

// What sets one rack apart from another in Circuitos. It holds references and a span, so the
// tables and caption arrays must outlive the call; here they are globals and constants.
struct Rack {
  const TabelaFuncoes& succao;
  const TabelaFuncoes& descarga;
  int layouts;                          // circuit layouts the rack offers
  const char* espaco;                   // after the circuit captions: "" or " "
  std::span<const char* const> curvas;  // captions of one curve set
  const TabelaFuncoes& curva;
};

// A numbered caption ("PRES2 ", "C1 SUPER "), appended piece by piece: g++ 12
// warns on a literal + std::string&& it inlines here.
std::string Legenda(const char* antes, int n, const char* depois) {
  std::string legenda(antes);
  legenda += std::to_string(n);
  legenda += depois;
  return legenda;
}

// Adds a suction circuit as PRES1, then the circuits of the chosen layout, then the curve groups.
// Layout 3 ("DSD") gives PRES2 discharge, PRES3 suction and PRES4 discharge; with the two curve
// captions of code 61 there follow "C1 SUPER ", "C1 SUB ", "C2 SUPER " and "C2 SUB ".
void Circuitos(Plano& plano, const ManipulaControles& controles, const Contexto& c, const Rack& r) {
  const auto acrescenta = [&](const TabelaFuncoes& t, int n) {
    AplicaUnidades(NovoGrupo(plano, controles, t, Legenda("PRES", n, r.espaco)),
                   kPressaoPor0TemperaturaPor1, c);
  };
  acrescenta(r.succao, 1);
  // The result indexes kCircuitos, so a rack must not offer more layouts than that array has
  // entries.
  const int layout = LayoutDoRack(c.Opcao(2), r.layouts);
  int n = 2;
  for (const char* k = kCircuitos[layout]; *k != '\0'; ++k) acrescenta(*k == 'S' ? r.succao : r.descarga, n++);
  // The fourth layout has two compressor sets, each with its curves.
  const int conjuntos = layout == 3 ? 2 : 1;
  for (int conjunto = 1; conjunto <= conjuntos; ++conjunto) {
    for (const char* curva : r.curvas) {
      const std::string legenda = Legenda("C", conjunto, curva);
      AplicaUnidades(NovoGrupo(plano, controles, r.curva, legenda), kPressaoPor0TemperaturaPor1, c);
    }
  }
}

// The single blank gives the caption "C1 "; codes 45 and 51 both use it.
constexpr const char* kCurvas45[] = {" "};
constexpr const char* kCurvas61[] = {" SUPER ", " SUB "};

void Plano45(Plano& plano, const ManipulaControles& controles, const Contexto& c) {
  Circuitos(plano, controles, c, {FuncoesModelo45_1, FuncoesModelo45_2, 4, "", kCurvas45, FuncoesModelo45_3});
  const GrupoFixo kResto[] = {{&FuncoesModelo45_4, "DIG "}, {&FuncoesModelo45_5, "Alrm "}};
  AcrescentaGrupos(plano, controles, c, kResto, kPressaoPor0TemperaturaPor1);
}

// Only layouts 0 and 1 are offered, so this rack has one compressor set and at most PRES3.
void Plano51(Plano& plano, const ManipulaControles& controles, const Contexto& c) {
  Circuitos(plano, controles, c, {FuncoesModelo51_1, FuncoesModelo51_2, 2, "", kCurvas45, FuncoesModelo51_3});
  const GrupoFixo kResto[] = {{&FuncoesModelo51_4, "DIG "}, {&FuncoesModelo51_5, "Alrm "}};
  AcrescentaGrupos(plano, controles, c, kResto, kPressaoPor0TemperaturaPor1);
}

// The alarm group takes its table from code 45, so a change to FuncoesModelo45_5 reaches both
// racks. The six THERM groups repeat one table and differ only in caption.
void Plano61(Plano& plano, const ManipulaControles& controles, const Contexto& c) {
  Circuitos(plano, controles, c,
            {FuncoesModelo61_1, FuncoesModelo61_2, 4, " ", kCurvas61, FuncoesModelo61_3});
  const GrupoFixo kResto[] = {
      {&FuncoesModelo61_4, "THERM_1 "},  {&FuncoesModelo61_4, "THERM_2 "}, {&FuncoesModelo61_4, "THERM_3 "},
      {&FuncoesModelo61_4, "THERM_4 "},  {&FuncoesModelo61_4, "THERM_5 "}, {&FuncoesModelo61_4, "THERM_6 "},
      {&FuncoesModelo61_5, "DIG "},      {&FuncoesModelo45_5, "Alrm "},    {&FuncoesModelo61_6, "Offset P "},
      {&FuncoesModelo61_7, "Offset T "},
  };
  AcrescentaGrupos(plano, controles, c, kResto, kPressaoPor0TemperaturaPor1);
}

// Unused entries of codigos are zero-initialised, which is the end mark LinhaDoCodigo expects.
struct ModeloDeGrupos {
  std::array<std::int8_t, 4> codigos;
  ConstrutorGrade monta;
};

const ModeloDeGrupos kModelos[] = {
    {{34}, &Construtor<&PlanoSemLegendas<&Grupos34>>},
    {{45}, &Construtor<&Plano45>},
    {{51}, &Construtor<&Plano51>},
    {{55}, &Construtor<&PlanoSemLegendas<&Grupos55>>},
    {{56}, &Construtor<&PlanoSemLegendas<&Grupos56>>},
    {{61}, &Construtor<&Plano61>},
    {{67}, &Construtor<&Plano67>},
};

}  // namespace

// An index outside the offered layouts falls back to the first: with two layouts, 1 stays 1 while
// 2 and -1 give 0.
int LayoutDoRack(int indice, int layouts) {
  return indice >= 0 && indice < layouts ? indice : 0;
}

// Gives nullptr for a code that is not in kModelos, so the caller must test the result before
// calling it.
ConstrutorGrade ConstrutorDeGrupos(int modelo) {
  const ModeloDeGrupos* m = LinhaDoCodigo(std::span<const ModeloDeGrupos>(kModelos), modelo);
  return m == nullptr ? nullptr : m->monta;
}
