// Dependent-limit rule sets of the model codes 80 to 98.
#include "catalogue/Estruturasfuncoes.h"
#include "grid/regras/Regras.h"

namespace {

// Each entry names a row, then the row that gives its lower limit, then the one that gives its
// upper limit; nullptr names no row for that side. Here "F04" may not rise above "F03", while
// "F03" has no entry and so takes no limit from "F04".
constexpr CopiaLimites k80[] = {{"F04", nullptr, "F03"}};
// A pair of limit rows needs two entries, one per direction: "F04" is capped by "F05" and "F05" is
// floored by "F04", so the two cannot cross. "F53" to "F56" each lie between such a pair. The
// pairs "F24"/"F25" and "F59"/"F60" bound only each other.
constexpr CopiaLimites k82[] = {
    {"F04", nullptr, "F05"}, {"F05", "F04", nullptr}, {"F09", nullptr, "F10"}, {"F10", "F09", nullptr},
    {"F14", nullptr, "F15"}, {"F15", "F14", nullptr}, {"F24", nullptr, "F25"}, {"F25", "F24", nullptr},
    {"F31", nullptr, "F32"}, {"F32", "F31", nullptr}, {"F53", "F04", "F05"},   {"F54", "F09", "F10"},
    {"F55", "F14", "F15"},   {"F56", "F31", "F32"},   {"F59", nullptr, "F60"}, {"F60", "F59", nullptr}};
// The switch-off differential "F03" stays below the switch-on one "F02".
constexpr CopiaLimites k83[] = {{"F02", "F03", nullptr}, {"F03", nullptr, "F02"}, {"F16", "F18", "F19"},
                                {"F18", nullptr, "F19"}, {"F19", "F18", nullptr}, {"F22", "F24", "F25"},
                                {"F24", nullptr, "F25"}, {"F25", "F24", nullptr}};
// One pair of limits, "F02" and "F03", serves "SP" and all twenty "RSP" rows, so a change to
// either limit bears on 21 setpoints at once.
constexpr CopiaLimites k84[] = {
    {"F02", nullptr, "F03"}, {"F03", "F02", nullptr}, {"SP", "F02", "F03"},    {"RSP1", "F02", "F03"},
    {"RSP2", "F02", "F03"},  {"RSP3", "F02", "F03"},  {"RSP4", "F02", "F03"},  {"RSP5", "F02", "F03"},
    {"RSP6", "F02", "F03"},  {"RSP7", "F02", "F03"},  {"RSP8", "F02", "F03"},  {"RSP9", "F02", "F03"},
    {"RSP10", "F02", "F03"}, {"RSP11", "F02", "F03"}, {"RSP12", "F02", "F03"}, {"RSP13", "F02", "F03"},
    {"RSP14", "F02", "F03"}, {"RSP15", "F02", "F03"}, {"RSP16", "F02", "F03"}, {"RSP17", "F02", "F03"},
    {"RSP18", "F02", "F03"}, {"RSP19", "F02", "F03"}, {"RSP20", "F02", "F03"}};
constexpr CopiaLimites k85[] = {{"F02", nullptr, "F03"}, {"F03", "F02", nullptr}, {"SP", "F02", "F03"}};
// Two independent groups: "SPB" and the "RSPB" rows lie between "F02" and "F03", "SPT" and the
// "RSPT" rows between "F06" and "F07". An entry with the wrong pair would tie a setpoint to the
// other group's limits.
constexpr CopiaLimites k86[] = {
    {"F02", nullptr, "F03"}, {"F03", "F02", nullptr}, {"F06", nullptr, "F07"}, {"F07", "F06", nullptr},
    {"SPB", "F02", "F03"},   {"SPT", "F06", "F07"},   {"RSPB1", "F02", "F03"}, {"RSPB2", "F02", "F03"},
    {"RSPB3", "F02", "F03"}, {"RSPB4", "F02", "F03"}, {"RSPB5", "F02", "F03"}, {"RSPB6", "F02", "F03"},
    {"RSPB7", "F02", "F03"}, {"RSPB8", "F02", "F03"}, {"RSPB9", "F02", "F03"}, {"RSPB10", "F02", "F03"},
    {"RSPT1", "F06", "F07"}, {"RSPT2", "F06", "F07"}, {"RSPT3", "F06", "F07"}, {"RSPT4", "F06", "F07"},
    {"RSPT5", "F06", "F07"}, {"RSPT6", "F06", "F07"}, {"RSPT7", "F06", "F07"}, {"RSPT8", "F06", "F07"},
    {"RSPT9", "F06", "F07"}, {"RSPT10", "F06", "F07"}};
constexpr CopiaLimites k88[] = {{"SET1", "F04", "F05"},  {"SET2", "F15", "F16"},  {"F04", nullptr, "F05"},
                                {"F05", "F04", nullptr}, {"F15", nullptr, "F16"}, {"F16", "F15", nullptr}};
// These limits hold for both version tables, so they stay apart from the humidity rows, which have
// a condition of their own.
constexpr CopiaLimites k90[] = {{"F02", nullptr, "F03"}, {"F03", "F02", nullptr}, {"F05", nullptr, "F06"},
                                {"F06", "F05", nullptr}, {"SPrE", "F02", "F03"},  {"SPHt", "F05", "F06"}};
// The humidity setpoint and its limits, held by the first version table only.
constexpr CopiaLimites k90Umidade[] = {
    {"F10", nullptr, "F11"}, {"F11", "F10", nullptr}, {"SPHu", "F10", "F11"}};
constexpr CopiaLimites k91[] = {{"SET1", "F04", "F05"},  {"SET2", "F18", "F19"},  {"F04", nullptr, "F05"},
                                {"F05", "F04", nullptr}, {"F18", nullptr, "F19"}, {"F19", "F18", nullptr}};
constexpr CopiaLimites k94[] = {{"F03", "F07", "F08"},   {"F07", nullptr, "F08"}, {"F08", "F07", nullptr},
                                {"F10", nullptr, "F11"}, {"F11", "F10", nullptr}, {"F13", nullptr, "F14"},
                                {"F14", "F13", nullptr}};
// The entries from "F05" to "F20" come back 33 codes higher as "F38" to "F53": "F05" between "F07"
// and "F08" matches "F38" between "F40" and "F41". A change to one block probably concerns the
// other too.
constexpr CopiaLimites k97[] = {
    {"F05", "F07", "F08"},   {"F07", nullptr, "F08"}, {"F08", "F07", nullptr}, {"F09", nullptr, "F10"},
    {"F10", "F09", nullptr}, {"F12", nullptr, "F13"}, {"F13", "F12", nullptr}, {"F14", "F16", "F17"},
    {"F16", nullptr, "F17"}, {"F17", "F16", nullptr}, {"F19", nullptr, "F20"}, {"F20", "F19", nullptr},
    {"F24", nullptr, "F25"}, {"F25", "F24", nullptr}, {"F34", nullptr, "F35"}, {"F35", "F34", nullptr},
    {"F38", "F40", "F41"},   {"F40", nullptr, "F41"}, {"F41", "F40", nullptr}, {"F42", nullptr, "F43"},
    {"F43", "F42", nullptr}, {"F45", nullptr, "F46"}, {"F46", "F45", nullptr}, {"F47", "F49", "F50"},
    {"F49", nullptr, "F50"}, {"F50", "F49", nullptr}, {"F52", nullptr, "F53"}, {"F53", "F52", nullptr},
    {"F65", nullptr, "F66"}, {"F66", "F65", nullptr}, {"F68", nullptr, "F69"}, {"F69", "F68", nullptr},
    {"F73", nullptr, "F74"}, {"F74", "F73", nullptr}};
// Holds the same six entries as k88; codes 88 and 98 differ in their time units, not in their
// limits.
constexpr CopiaLimites k98[] = {{"SET1", "F04", "F05"},  {"SET2", "F15", "F16"},  {"F04", nullptr, "F05"},
                                {"F05", "F04", nullptr}, {"F15", nullptr, "F16"}, {"F16", "F15", nullptr}};

// "hh:mm" when the time-base row holds exactly the text "1", else "mm:ss".
QString HorasOuMinutos(const ContextoRegras& r, const char* base) {
  // The comparison is on text, not on a number, so an empty value or "01" gives "mm:ss".
  return r.Valor(base) == QStringLiteral("1") ? QStringLiteral("hh:mm") : QStringLiteral("mm:ss");
}

// Code 84's second table has two timer rows more before its time bases.
bool SegundaTabela84(const ContextoRegras& r) {
  // The version is told by the row count alone, which works only as long as the two tables differ
  // in length.
  return r.RegistrosNaTabela() == FuncoesModelo84_2.quantidade;
}

void Passo84(ContextoRegras& r) {
  // The two extra rows move every later code up by two. "F16" therefore changes its role: in the
  // first table it is the time base of "F17", in the second that of the "TMR" and "RTM" rows.
  const bool segunda = SegundaTabela84(r);
  r.SetUnidades(
      {"TMR",   "RTM1",  "RTM2",  "RTM3",  "RTM4",  "RTM5",  "RTM6",  "RTM7",  "RTM8",  "RTM9", "RTM10",
       "RTM11", "RTM12", "RTM13", "RTM14", "RTM15", "RTM16", "RTM17", "RTM18", "RTM19", "RTM20"},
      HorasOuMinutos(r, segunda ? "F16" : "F14"));
  r.SetUnidade(segunda ? "F19" : "F17", HorasOuMinutos(r, segunda ? "F18" : "F16"));
}

void Passo85(ContextoRegras& r) {
  // Same shift of two as in code 84, but one base serves both rows: "F16" sets "F17" and "TMR" in
  // the first table, "F18" sets "F19" and "TMR" in the second.
  const bool segunda = r.RegistrosNaTabela() == FuncoesModelo85_2.quantidade;
  r.SetUnidades({segunda ? "F19" : "F17", "TMR"}, HorasOuMinutos(r, segunda ? "F18" : "F16"));
}

void Passo86(ContextoRegras& r) {
  r.SetUnidades(
      {"F14", "TMR", "RTM1", "RTM2", "RTM3", "RTM4", "RTM5", "RTM6", "RTM7", "RTM8", "RTM9", "RTM10"},
      HorasOuMinutos(r, "F11"));
}

// The order of the pairs matters, as the value of "F09" chooses among them; the first unit of a
// pair is for "F10", the second for "F11".
constexpr ParUnidades kUnidades88[] = {{"SEG", "SEG"}, {"SEG", "min"}, {"min", "SEG"}, {"min", "min"}};
constexpr TabelaUnidades kTempos88 = {kUnidades88, {nullptr, nullptr}};

void Passo88(ContextoRegras& r) {
  r.TrocaUnidades(r.Int0("F09"), {"F10", "F11"}, kTempos88);
}

bool PrimeiraTabela90(const ContextoRegras& r) {
  return r.RegistrosNaTabela() == FuncoesModelo90_1.quantidade;
}

// Version 1 removes "F08" and shows the records after it under the codes
// "F08" to "F17".
int SemF08(const ContextoRegras& r) {
  // Zero for the other version, where "F08" stays and no code may move.
  return PrimeiraTabela90(r) ? r.Removidos() : 0;
}

// The first two pairs are equal on purpose of position: dropping one would shift the three after
// it to other selector values.
constexpr ParUnidades kUnidades91[] = {
    {"SEG", "SEG"}, {"SEG", "SEG"}, {"SEG", "min"}, {"min", "SEG"}, {"min", "min"}};
constexpr TabelaUnidades kTempos91 = {kUnidades91, {nullptr, nullptr}};

void Passo91(ContextoRegras& r) {
  // Two selectors share one table: "F08" sets the units of "F09" and "F10", and "F22" those of
  // "F23" and "F24".
  r.TrocaUnidades(r.Int0("F08"), {"F09", "F10"}, kTempos91);
  r.TrocaUnidades(r.Int0("F22"), {"F23", "F24"}, kTempos91);
}

constexpr ParUnidades kUnidades98[] = {{"SEG", "SEG"}, {"SEG", "min"}, {"min", "SEG"}};
// The list stops one pair short of code 88's; "min" for both rows stands in the separate pair
// instead, which code 88 leaves without units.
constexpr TabelaUnidades kTempos98 = {kUnidades98, {"min", "min"}};

void Passo98(ContextoRegras& r) {
  r.TrocaUnidades(r.Int0("F09"), {"F10", "F11"}, kTempos98);
}

constexpr PassoRegras kP80[] = {{k80}};
constexpr PassoRegras kP82[] = {{k82}};
constexpr PassoRegras kP83[] = {{k83}};
constexpr PassoRegras kP84[] = {{k84, &Passo84}};
constexpr PassoRegras kP85[] = {{k85, &Passo85}};
constexpr PassoRegras kP86[] = {{k86, &Passo86}};
constexpr PassoRegras kP88[] = {{k88, &Passo88}};
// The only code with two steps. The second has no function, and its condition keeps the humidity
// limits away from the version table that lacks those rows.
constexpr PassoRegras kP90[] = {{k90}, {k90Umidade, nullptr, &PrimeiraTabela90}};
constexpr PassoRegras kP91[] = {{k91, &Passo91}};
constexpr PassoRegras kP94[] = {{k94}};
constexpr PassoRegras kP97[] = {{k97}};
constexpr PassoRegras kP98[] = {{k98, &Passo98}};

// clang-format off
const RegrasModelo kRegras[] = {
    {{80}, kP80},
    {{82}, kP82},
    {{83}, kP83},
    {{84}, kP84},
    {{85}, kP85},
    {{86}, kP86},
    {{88, 89}, kP88},
    {{90}, kP90, {"F08", "F17", &SemF08}},
    {{91}, kP91},
    {{94}, kP94},
    {{97}, kP97},
    {{98}, kP98},
};
// clang-format on

}  // namespace

// The span points at a static array, so it stays valid for the whole run. The codes 81, 87, 92,
// 93, 95 and 96 have no entry in it.
std::span<const RegrasModelo> RegrasCodigos80a98() {
  return kRegras;
}
