// Dependent-limit rule sets of the model codes 37 to 79.
#include "grid/ManipulaControles.h"
#include "grid/StringGridModel.h"
#include "grid/regras/Regras.h"

namespace {

using Col = StringGridModel;

// Both setpoints share one limit pair, so moving "F05" or "F06" changes the range of both.
constexpr CopiaLimites k37[] = {{"SET1", "F05", "F06"}, {"SET2", "F05", "F06"}};
constexpr CopiaLimites k41[] = {{"SET", "F04", "F05"}};
constexpr CopiaLimites k42[] = {{"F15", "F17", "F18"}, {"F21", "F23", "F24"}};
constexpr CopiaLimites k44[] = {{"SP1", "F04", "F05"}, {"SP2", "F09", "F10"}, {"SP3", "F18", "F19"}};
constexpr CopiaLimites k46[] = {{"SET1", "F02", "F03"}, {"SET2", "F02", "F03"}};
// Codes 48 and 69: six recipe setpoints inside the user's limits "t7" .. "t8".
constexpr CopiaLimites k48[] = {{"t1", "t7", "t8"},    {"t2", "t7", "t8"},   {"t3", "t7", "t8"},
                                {"t4", "t7", "t8"},    {"t5", "t7", "t8"},   {"t6", "t7", "t8"},
                                {"t7", nullptr, "t8"}, {"t8", "t7", nullptr}};
constexpr CopiaLimites k52[] = {{"SP1", "F03", "F04"}, {"SP2", "F08", "F09"}, {"SP3", "F18", "F19"}};
constexpr CopiaLimites k54[] = {{"SET", "F02", "F03"}};
constexpr CopiaLimites k63[] = {{"F04", nullptr, "F05"}, {"F05", "F04", nullptr}};
// Two separate ranges: "F20"/"F21" hold "SET1" and "F04" to "F08", while "F29"/"F30" hold only
// "SET2".
constexpr CopiaLimites k64[] = {{"F04", "F20", "F21"},   {"F05", "F20", "F21"},   {"F06", "F20", "F21"},
                                {"F07", "F20", "F21"},   {"F08", "F20", "F21"},   {"F20", nullptr, "F21"},
                                {"F21", "F20", nullptr}, {"F29", nullptr, "F30"}, {"F30", "F29", nullptr},
                                {"SET1", "F20", "F21"},  {"SET2", "F29", "F30"}};
// Code 66: the first table and the two later ones give some codes other parameters.
constexpr CopiaLimites k66Primeira[] = {{"F04", "F08", "F09"},   {"F06", "F08", "F09"},
                                        {"F08", nullptr, "F09"}, {"F09", "F08", nullptr},
                                        {"F43", nullptr, "F44"}, {"F44", "F43", nullptr}};
// In this table "F04" is itself a lower limit, whereas in k66Primeira it is a row held between
// "F08" and "F09". Using the wrong one would tie unrelated parameters together.
constexpr CopiaLimites k66Outras[] = {
    {"F04", nullptr, "F05"}, {"F05", "F04", nullptr}, {"F26", "F04", "F05"}, {"F27", "F04", "F05"}};
// From "C24" on the pattern repeats every eight codes: a lower limit, an upper limit and one row
// held between them, as in "C24", "C25", "C26" and then "C32", "C33", "C34".
constexpr CopiaLimites k67[] = {
    {"F06", nullptr, "F07"}, {"F07", "F06", nullptr}, {"F09", nullptr, "F10"}, {"F10", "F09", nullptr},
    {"C03", nullptr, "C04"}, {"C04", "C03", nullptr}, {"C05", "C03", "C04"},   {"C06", "C03", "C04"},
    {"C12", nullptr, "C13"}, {"C13", "C12", nullptr}, {"C14", "C12", "C13"},   {"C24", nullptr, "C25"},
    {"C25", "C24", nullptr}, {"C26", "C24", "C25"},   {"C32", nullptr, "C33"}, {"C33", "C32", nullptr},
    {"C34", "C32", "C33"},   {"C40", nullptr, "C41"}, {"C41", "C40", nullptr}, {"C42", "C40", "C41"},
    {"C48", nullptr, "C49"}, {"C49", "C48", nullptr}, {"C50", "C48", "C49"},   {"C56", nullptr, "C57"},
    {"C57", "C56", nullptr}, {"C58", "C56", "C57"}};
constexpr CopiaLimites k68[] = {
    {"F03", nullptr, "F04"}, {"F04", "F03", nullptr}, {"F17", "F19", "F20"}, {"F18", "F19", "F20"}};
constexpr CopiaLimites k71[] = {{"F05", "F13", "F14"},   {"F09", "F13", "F14"},   {"F13", nullptr, "F14"},
                                {"F14", "F13", nullptr}, {"F24", nullptr, "F25"}, {"F25", "F24", nullptr}};
constexpr CopiaLimites k72[] = {{"F03", nullptr, "F04"}, {"F04", "F03", nullptr}, {"F06", nullptr, "F07"},
                                {"F07", "F06", nullptr}, {"F31", "F03", "F04"},   {"F32", "F03", "F04"}};
constexpr CopiaLimites k73[] = {{"F03", nullptr, "F04"}, {"F04", "F03", nullptr}};
constexpr CopiaLimites k74[] = {{"SET1", "F04", "F05"},  {"SET2", "F15", "F16"},  {"F04", nullptr, "F05"},
                                {"F05", "F04", nullptr}, {"F15", nullptr, "F16"}, {"F16", "F15", nullptr}};
constexpr CopiaLimites k76[] = {{"SET", "F03", "F04"}, {"F03", nullptr, "F04"}, {"F04", "F03", nullptr}};
// These rows all come before the first record that older versions remove, so they need no shift;
// the time rows of Passo77 do.
constexpr CopiaLimites k77[] = {{"F02", "F08", "F09"},   {"F03", "F08", "F09"},  {"F04", "F08", "F09"},
                                {"F05", "F08", "F09"},   {"F06", "F08", "F09"},  {"F07", "F08", "F09"},
                                {"F08", nullptr, "F09"}, {"F09", "F08", nullptr}};
// "F24" and "F25" only bound each other; the other four pairs each hold one setpoint as well.
constexpr CopiaLimites k78[] = {{"SP1", "F04", "F05"},   {"SP2", "F09", "F10"},   {"SP3", "F14", "F15"},
                                {"SP4", "F31", "F32"},   {"F04", nullptr, "F05"}, {"F05", "F04", nullptr},
                                {"F09", nullptr, "F10"}, {"F10", "F09", nullptr}, {"F14", nullptr, "F15"},
                                {"F15", "F14", nullptr}, {"F24", nullptr, "F25"}, {"F25", "F24", nullptr},
                                {"F31", nullptr, "F32"}, {"F32", "F31", nullptr}};
// Ten pairs that bound each other and hold no further row.
constexpr CopiaLimites k79[] = {
    {"F06", nullptr, "F07"}, {"F07", "F06", nullptr}, {"F13", nullptr, "F14"}, {"F14", "F13", nullptr},
    {"F19", nullptr, "F20"}, {"F20", "F19", nullptr}, {"F25", nullptr, "F26"}, {"F26", "F25", nullptr},
    {"F31", nullptr, "F32"}, {"F32", "F31", nullptr}, {"F41", nullptr, "F42"}, {"F42", "F41", nullptr},
    {"F48", nullptr, "F49"}, {"F49", "F48", nullptr}, {"F54", nullptr, "F55"}, {"F55", "F54", nullptr},
    {"F60", nullptr, "F61"}, {"F61", "F60", nullptr}, {"F66", nullptr, "F67"}, {"F67", "F66", nullptr}};

// Minutes for the text "0", hours for any other.
void MinutosOuHoras(ContextoRegras& r, bool minutos, std::initializer_list<const char*> codigos) {
  r.SetUnidades(codigos, minutos ? QStringLiteral("min") : QStringLiteral("hor"));
}

// Besides the limits, this step corrects the values themselves, which Passo69 does not do although
// code 69 uses the same limit table.
void Passo48(ContextoRegras& r) {
  for (const char* codigo : {"t1", "t2", "t3", "t4", "t5", "t6", "t7"}) {
    // The second test reads the value again, so "t8" wins when the limits cross. With "t1" at 5,
    // "t7" at 10 and "t8" at 8, "t1" first becomes 10 and then 8. "t7" is last in the list and is
    // itself brought down to 8.
    if (r.Num(codigo) < r.Num("t7")) r.SetValor(codigo, r.Valor("t7"));
    if (r.Num(codigo) > r.Num("t8")) r.SetValor(codigo, r.Valor("t8"));
  }
  // The comparison is on text, so only exactly "0" selects minutes.
  MinutosOuHoras(r, r.Valor("P3") == QStringLiteral("0"), {"P4", "P5", "P6"});
}

void Passo54(ContextoRegras& r) {
  // The lower limit is applied first and the upper one second, so with crossed limits "SET" ends
  // at "F03".
  if (r.Int("SET") < r.Int("F02")) r.SetValor("SET", r.Valor("F02"));
  if (r.Int("SET") > r.Int("F03")) r.SetValor("SET", r.Valor("F03"));
}

// Codes 64 and 74: a pair of times by their time-base selector.
constexpr ParUnidades kUnidades64[] = {{"SEG", "SEG"}, {"SEG", "min"}, {"min", "SEG"}};
// The list covers three of the four combinations; both times in minutes is held apart as the pair
// after it. A selector of 1 gives seconds for the first row and minutes for the second.
constexpr TabelaUnidades kTempos64 = {kUnidades64, {"min", "min"}};

void Passo64(ContextoRegras& r) {
  // One selector sets the unit of nine times at once, while the two pairs below each have a
  // selector of their own.
  const QString x = r.Valor("F47") == QStringLiteral("0") ? r.Unidade("SEG") : QStringLiteral("min");
  r.SetUnidades({"F14", "F15", "F16", "F17", "F18", "TP1", "TP2", "TP3", "TP4"}, x);
  r.TrocaUnidades(r.Int0("F24"), {"F25", "F26"}, kTempos64);
  // The order of the rows matters: the first unit of the pair goes to "F34" and the second to
  // "F35".
  r.TrocaUnidades(r.Int0("F37"), {"F34", "F35"}, kTempos64);
}

bool PrimeiraTabela66(const ContextoRegras& r) {
  return r.Opcao(1) == 0;
}
// The opposite of PrimeiraTabela66, so for any option value exactly one of the two tables applies.
bool OutraTabela66(const ContextoRegras& r) {
  return r.Opcao(1) != 0;
}

// The upper pressure alarm reaches the transducer's full scale.
void Passo68(ContextoRegras& r) {
  // k68 gives "F04" only a minimum, from "F03", so the maximum set here is not overwritten by the
  // copy. It depends on the transducer chosen in "F02" and on option box 0.
  r.SetMaximo("F04", r.controles.FundoEscala(static_cast<int>(r.Int0("F02")), r.Opcao(0)));
}

void Passo69(ContextoRegras& r) {
  MinutosOuHoras(r, r.Valor("P3") == QStringLiteral("0"), {"P4", "P5", "P6"});
}

void Passo74(ContextoRegras& r) {
  r.TrocaUnidades(r.Int0("F09"), {"F10", "F11"}, kTempos64);
}

void BaseTempo(ContextoRegras& r, const char* codigo, long indice) {
  // A result of 0 means the code has no row, and the time is skipped. Grid rows count from 1 and
  // records from 0, hence the subtraction: row 1 belongs to record 0.
  const int linha = r.LinhaNoPrimeiroGrupo(codigo);
  if (linha == 0) return;
  r.controles.AjustaBaseTempo(static_cast<int>(indice), r.controles.FuncaoDaLinha(linha - 1), linha);
}

void Passo75(ContextoRegras& r) {
  // Each pair names the selector first and the time it governs second; swapping them would rescale
  // the selector row.
  constexpr std::array<std::array<const char*, 2>, 5> kTempos = {
      {{"Uni1", "tRC1"}, {"Uni2", "tRC2"}, {"Uni3", "tRC3"}, {"Uton", "tOn"}, {"Utof", "tOff"}}};
  for (const auto& [seletor, tempo] : kTempos) BaseTempo(r, tempo, r.Int0(seletor));
  // These two times have no selector and take the fixed base 1; they are handled only when option
  // box 0 is at 1 or above.
  if (r.Opcao(0) >= 1) {
    BaseTempo(r, "dton", 1);
    BaseTempo(r, "dtof", 1);
  }
  // A new operating mode changes which rows the drawing greys.
  if (r.controles.grade->Row() == r.LinhaNoPrimeiroGrupo("Mode")) r.controles.grade->Repaint();
}

void Passo77(ContextoRegras& r) {
  MinutosOuHoras(r, r.Int0("F60") == 0, {"F61", "F62", "F64"});
}

// The versions up to 1 remove "F22", "F27" and "F54" before the time unit
// "F60", version 0 also "F45", each keeping the codes in place; the seven
// further removals of those versions lie after the rows used.
int Removidos77(const ContextoRegras& r) {
  // The limits are totals of removed records, used to tell the versions apart, and not shifts
  // themselves.
  constexpr int kAteVersao1 = 10;
  constexpr int kVersao0 = 12;
  const int removidos = r.Removidos();
  // The larger total has to be tested first, since 12 also passes the test for 10. So 12 gives 4,
  // 10 or 11 gives 3, and anything below 10 gives 0.
  return removidos >= kVersao0 ? 4 : removidos >= kAteVersao1 ? 3 : 0;
}

void Passo78(ContextoRegras& r) {
  // Zero selects seconds and any other value minutes, for both times together.
  const QString unidade = r.Int0("F18") == 0 ? r.Unidade("SEG") : QStringLiteral("min");
  r.SetUnidades({"F20", "F21"}, unidade);
}

constexpr PassoRegras kP37[] = {{k37}};
constexpr PassoRegras kP41[] = {{k41}};
constexpr PassoRegras kP42[] = {{k42}};
constexpr PassoRegras kP44[] = {{k44}};
constexpr PassoRegras kP46[] = {{k46}};
constexpr PassoRegras kP48[] = {{k48, &Passo48}};
constexpr PassoRegras kP52[] = {{k52}};
constexpr PassoRegras kP54[] = {{k54, &Passo54}};
constexpr PassoRegras kP63[] = {{k63}};
constexpr PassoRegras kP64[] = {{k64, &Passo64}};
// The conditions exclude each other, so a run applies one table, never a mix of the two.
constexpr PassoRegras kP66[] = {{k66Primeira, nullptr, &PrimeiraTabela66},
                                {k66Outras, nullptr, &OutraTabela66}};
constexpr PassoRegras kP67[] = {{k67}};
constexpr PassoRegras kP68[] = {{k68, &Passo68}};
// Reuses the recipe limits of code 48 with a different function, so a change to k48 affects both
// codes.
constexpr PassoRegras kP69[] = {{k48, &Passo69}};
constexpr PassoRegras kP71[] = {{k71}};
constexpr PassoRegras kP72[] = {{k72}};
constexpr PassoRegras kP73[] = {{k73}};
constexpr PassoRegras kP74[] = {{k74, &Passo74}};
// No limit table at all: the time bases are this code's only dependent rule.
constexpr PassoRegras kP75[] = {{{}, &Passo75}};
constexpr PassoRegras kP76[] = {{k76}};
constexpr PassoRegras kP77[] = {{k77, &Passo77}};
// The units concern "F20" and "F21", which k78 does not name, so neither step relies on the other.
constexpr PassoRegras kP78[] = {{{}, &Passo78}, {k78}};
constexpr PassoRegras kP79[] = {{k79}};

// clang-format off
const RegrasModelo kRegras[] = {
    {{37}, kP37},
    {{41}, kP41},
    {{42}, kP42},
    {{44}, kP44},
    {{46}, kP46},
    {{48}, kP48},
    {{52}, kP52},
    {{54}, kP54},
    {{63}, kP63},
    {{64}, kP64},
    {{66}, kP66},
    {{67}, kP67},
    {{68}, kP68},
    {{69}, kP69},
    {{71}, kP71},
    {{72}, kP72},
    {{73}, kP73},
    {{74}, kP74},
    {{75}, kP75},
    {{76}, kP76},
    {{77}, kP77, {"F54", nullptr, &Removidos77}},
    {{78}, kP78},
    {{79}, kP79},
};
// clang-format on

}  // namespace

// The span stays valid after the call, as the array is static. The rack codes 45, 51 and 61 are
// among those of the range without an entry.
std::span<const RegrasModelo> RegrasCodigos37a79() {
  return kRegras;
}
