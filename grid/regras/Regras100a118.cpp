// Dependent-limit rule sets of the model codes 100 to 118.
#include "catalogue/Estruturasfuncoes.h"
#include "grid/regras/Regras.h"

namespace {

// Setpoints, economy and fast-freezing setpoints inside the user's limits.
constexpr CopiaLimites k100[] = {
    {"T1", "M1", "M2"}, {"T2", "M1", "M2"}, {"T3", "M1", "M2"}, {"T4", "M1", "M2"},    {"E1", "M1", "M2"},
    {"E2", "M1", "M2"}, {"E3", "M1", "M2"}, {"E4", "M1", "M2"}, {"M1", nullptr, "M2"}, {"M2", "M1", nullptr},
    {"O1", "M1", "M2"}, {"O2", "M1", "M2"}, {"O3", "M1", "M2"}, {"O4", "M1", "M2"}};
// The frequencies of the variable-speed compressor of codes 106 and 107.
constexpr CopiaLimites k106[] = {
    {"i5", nullptr, "i6"}, {"i6", "i5", "i7"}, {"i9", "i5", "i7"}, {"J1", "i5", "i6"}, {"J2", "i5", "i6"}};
// An entry names a row, then the row that gives its minimum and the row that gives its maximum;
// nullptr leaves that side alone. With "F09" at -30 and "F10" at 10, "F07" and "F08" may run from
// -30 to 10, "F09" may go no higher than 10 and "F10" no lower than -30. "F13" and "C06" are only
// capped, so their own minimum stays as it is.
constexpr CopiaLimites k105[] = {{"F05", nullptr, "F06"},
                                 {"F06", "F05", nullptr},
                                 {"F07", "F09", "F10"},
                                 {"F08", "F09", "F10"},
                                 {"F09", nullptr, "F10"},
                                 {"F10", "F09", nullptr},
                                 {"F13", nullptr, "F06"},
                                 {"F61", nullptr, "F62"},
                                 {"F62", "F61", nullptr},
                                 {"C06", nullptr, "F03"},
                                 {"C08", nullptr, "C10"},
                                 {"C10", "C08", nullptr},
                                 {"C17", nullptr, "C18"},
                                 {"C18", "C17", nullptr},
                                 {"C19", "C17", "C18"},
                                 // Version 1 removes "C22" with its code: the rule then writes nothing.
                                 {"C22", "C17", "C18"}};
// The holding current "C17" stays below the rated current "C16".
constexpr CopiaLimites k109[] = {{"F05", nullptr, "F06"}, {"F06", "F05", nullptr}, {"F07", "F09", "F10"},
                                 {"F08", "F09", "F10"},   {"F09", nullptr, "F10"}, {"F10", "F09", nullptr},
                                 {"F13", nullptr, "F06"}, {"F61", nullptr, "F62"}, {"F62", "F61", nullptr},
                                 {"C05", nullptr, "F03"}, {"C07", nullptr, "C09"}, {"C09", "C07", nullptr},
                                 {"C16", "C17", nullptr}, {"C17", nullptr, "C16"}, {"C19", nullptr, "C20"},
                                 {"C20", "C19", nullptr}, {"C21", "C19", "C20"},   {"C24", "C19", "C20"}};
// "F54" sits in a chain, with "F53" below it and "F55" above it. The rows "F57", "F58", "F61" and
// "F66" are held between "F53" and "F54", so moving "F54" changes their ceiling too.
constexpr CopiaLimites k111[] = {
    {"F02", "F10", "F11"},   {"F03", "F10", "F11"},   {"F04", "F10", "F11"},   {"F05", "F10", "F11"},
    {"F06", "F10", "F11"},   {"F07", "F10", "F11"},   {"F08", "F10", "F11"},   {"F09", "F10", "F11"},
    {"F10", nullptr, "F11"}, {"F11", "F10", nullptr}, {"F14", "F10", "F11"},   {"F15", "F10", "F11"},
    {"F16", "F10", "F11"},   {"F17", "F10", "F11"},   {"F53", nullptr, "F54"}, {"F54", "F53", "F55"},
    {"F57", "F53", "F54"},   {"F58", "F53", "F54"},   {"F61", "F53", "F54"},   {"F66", "F53", "F54"}};
// Here the chain is "F74", "F75", "F76". "F78" may use the whole span up to "F76", while "F79",
// "F80" and "F85" must stop at "F75"; keep the two ceilings apart when adding rows.
constexpr CopiaLimites k113[] = {{"F01", "F03", "F04"},   {"F02", "F03", "F04"},   {"F03", nullptr, "F04"},
                                 {"F04", "F03", nullptr}, {"F15", "F03", "F04"},   {"F54", nullptr, "F55"},
                                 {"F55", "F54", nullptr}, {"F56", nullptr, "F55"}, {"F74", nullptr, "F75"},
                                 {"F75", "F74", "F76"},   {"F78", "F74", "F76"},   {"F79", "F74", "F75"},
                                 {"F80", "F74", "F75"},   {"F85", "F74", "F75"}};
// The room-temperature alarms of the HACCP log, by table.
constexpr CopiaLimites k113Alarmes[] = {{"F97", nullptr, "F98"}, {"F98", "F97", nullptr}};
// Applied only when Versao4De113 holds; the other tables of code 113 take k113Anteriores instead.
constexpr CopiaLimites k113Versao4[] = {{"F126", nullptr, "F127"}, {"F127", "F126", nullptr}};
// The counterpart of k113Versao4 under other codes. Applying both would tie together rows that are
// no limit pair in the table at hand.
constexpr CopiaLimites k113Anteriores[] = {{"F121", nullptr, "F122"}, {"F122", "F121", nullptr}};
// "CP06" is bounded on both sides by "CP05" and "CP07", and the rows from "CP09" on use that outer
// span, not the one ending at "CP06".
constexpr CopiaLimites k116[] = {
    {"F07", "F09", "F10"},     {"F08", "F09", "F10"},    {"F09", nullptr, "F10"},  {"F10", "F09", nullptr},
    {"F61", nullptr, "F62"},   {"F62", "F61", nullptr},  {"C06", nullptr, "F03"},  {"C10", "C08", nullptr},
    {"C17", nullptr, "C18"},   {"C18", "C17", nullptr},  {"C19", "C17", "C18"},    {"C22", "C17", "C18"},
    {"CP05", nullptr, "CP06"}, {"CP06", "CP05", "CP07"}, {"CP09", "CP05", "CP07"}, {"CP10", "CP05", "CP07"},
    {"CP11", "CP05", "CP07"},  {"CP16", "CP05", "CP07"}};
// Four blocks of setpoints each have their own limit pair: "F10"/"F11", "F16"/"F17", "F39"/"F40"
// and "F44"/"F45". From "F69" on there are only pairs that bound each other, lower row first, so
// neither can be moved past its partner.
constexpr CopiaLimites k117[] = {
    {"F06", "F10", "F11"},     {"F07", "F10", "F11"},    {"F10", nullptr, "F11"},   {"F11", "F10", nullptr},
    {"F12", "F16", "F17"},     {"F13", "F16", "F17"},    {"F16", nullptr, "F17"},   {"F17", "F16", nullptr},
    {"F36", "F39", "F40"},     {"F39", nullptr, "F40"},  {"F40", "F39", nullptr},   {"F41", "F44", "F45"},
    {"F44", nullptr, "F45"},   {"F45", "F44", nullptr},  {"F61", nullptr, "F62"},   {"F62", "F61", nullptr},
    {"F63", "F61", "F62"},     {"F65", nullptr, "F66"},  {"F66", "F65", nullptr},   {"F67", "F65", "F66"},
    {"F69", nullptr, "F70"},   {"F70", "F69", nullptr},  {"F73", nullptr, "F74"},   {"F74", "F73", nullptr},
    {"F76", nullptr, "F77"},   {"F77", "F76", nullptr},  {"F78", nullptr, "F79"},   {"F79", "F78", nullptr},
    {"F83", nullptr, "F84"},   {"F84", "F83", nullptr},  {"F85", nullptr, "F86"},   {"F86", "F85", nullptr},
    {"F87", nullptr, "F88"},   {"F88", "F87", nullptr},  {"F89", nullptr, "F90"},   {"F90", "F89", nullptr},
    {"F91", nullptr, "F92"},   {"F92", "F91", nullptr},  {"F107", nullptr, "F108"}, {"F108", "F107", nullptr},
    {"F110", nullptr, "F111"}, {"F111", "F110", nullptr}};
// "F13" takes just its minimum, from "F05"; its maximum is not touched by these rules.
constexpr CopiaLimites k118[] = {{"F01", nullptr, "F02"},
                                 {"F02", "F01", nullptr},
                                 {"F03", "F01", "F02"},
                                 {"F04", "F01", "F02"},
                                 {"F13", "F05", nullptr}};

// The version is told by the length of the table in use, not by a version number. Another table of
// code 113 with the same number of records would be taken for this one as well.
bool Versao4De113(const ContextoRegras& r) {
  return r.RegistrosNaTabela() == FuncoesModelo113_2.quantidade;
}
// The exact opposite of Versao4De113, so one of the two pair steps in kP113 applies and never
// both.
bool AntesDaVersao4De113(const ContextoRegras& r) {
  return !Versao4De113(r);
}
// Version 1 shows no alarm pair where the later versions have "F97"/"F98".
bool AlarmesF97De113(const ContextoRegras& r) {
  // Any removal at all counts as version 1, so this holds only while no later version removes a
  // record.
  return r.Removidos() == 0;
}
// Version 1 removes "F96" and shows every later record one row higher under
// the code of its new row.
int SemF96(const ContextoRegras& r) {
  // The count itself serves as the shift: one removed record gives 1, and a table with nothing
  // removed gives 0, which leaves the rows where they are.
  return r.Removidos();
}

constexpr PassoRegras kP100[] = {{k100}};
// The variable-speed codes keep all the setpoint rules of codes 100 and 101 and add their
// frequency rules, so a change to k100 reaches codes 106 and 107 too.
constexpr PassoRegras kP106[] = {{k100}, {k106}};
constexpr PassoRegras kP105[] = {{k105}};
constexpr PassoRegras kP109[] = {{k109}};
constexpr PassoRegras kP111[] = {{k111}};
// A step holds a limit table, an optional function and an optional condition. The first step has
// no condition and serves every version; the alarm step depends on removed records, and the last
// two exclude each other.
constexpr PassoRegras kP113[] = {{k113},
                                 {k113Alarmes, nullptr, &AlarmesF97De113},
                                 {k113Versao4, nullptr, &Versao4De113},
                                 {k113Anteriores, nullptr, &AntesDaVersao4De113}};
constexpr PassoRegras kP116[] = {{k116}};
constexpr PassoRegras kP117[] = {{k117}};
constexpr PassoRegras kP118[] = {{k118}};

// clang-format off
const RegrasModelo kRegras[] = {
    {{100, 101}, kP100},
    {{105}, kP105},
    {{106, 107}, kP106},
    {{109}, kP109},
    {{111}, kP111},
    {{113}, kP113, {"F96", nullptr, &SemF96}},
    {{116}, kP116},
    {{117}, kP117},
    {{118}, kP118},
};
// clang-format on

}  // namespace

// The span refers to an array of static storage, so it may be kept after the call. Codes of the
// range with no entry, such as 102 to 104 or 108, have no rules here, and a search for them finds
// nothing.
std::span<const RegrasModelo> RegrasCodigos100a118() {
  return kRegras;
}
