// The column additions of the updater's recipe database migration, by table.
#include "recipedb/ColunasMigradas.h"

#include <algorithm>

#include "recipedb/EsquemaReceitas.h"

namespace recipedb {
namespace {

// clang-format off
constexpr ColunaMigrada kColunas[] = {
    {"receitas_qm116", "OffsetFreq"},
    {"receitas_qm116", "OffsetFator"},
    {"receitas_qm116", "DtLog_Var"},
    {"receitas_damparo4v3", "ClrOnUSB"},
    {"receitas", "versao"},
    {"receitas_qm105", "Est_OnErro"},
    {"receitas_qm111", "ProgTime"},
    {"receitas_trifasico", "DtLog_Var"},
    {"receitas_trifasico", "NoBreak"},
    {"receitas_qm115", "Histerese"},
    {"receitas_qm117", "Reverso"},
    {"receitas_damparo4", "TimeOn_Unit"},
    {"receitas_damparo4", "TimeOff_Unit"},
    {"receitas_damparo4", "Delay_Outs"},
    {"receitas_qm103super", "StateOutAir"},
    {"receitas_qm103super", "TempoBloqueio"},
    {"receitas_qm103super", "ShutdownEn"},
    {"receitas_qm103super", "StartupDelay"},
    {"receitas_qm502", "RemoteMode"},
    {"receitas_qm502", "DigIn"},
    {"receitas_qm502", "operMode"},
    {"receitas_qm502", "funcStartStop"},
    {"receitas_qm130", "TempoMaxEcoPorta"},
    {"receitas_qm130", "TempoBloqueio"},
    {"receitas_qm130", "CtrlMode"},
    {"receitas_qm106log", "rodhab"},
    {"receitas_qm106log", "rodtempo"},
    {"receitas_qm106log", "rodtempomin"},
    {"receitas_qm106log", "outsdelay"},
    {"receitas_qm106log", "opendoorbase"},
    {"receitas_damparo4v3", "Tempo_passoVM1"},
    {"receitas_damparo4v3", "Tempo_auto_ajuste"},
    {"receitas_damparo4v3", "Atrelar_Temp2"},
    {"receitas_damparo4v3", "Atrelar_Temp3"},
    {"receitas_qm140", "bloqueiaTeclas"},
    {"receitas_qm141", "Atre_Term_Process"},
    {"receitas_qm141", "Tempo_Vapor"},
    {"receitas_qm141", "Intervalo_Vapor"},
    {"receitas_qm141", "Tempo_PreProcesso"},
    {"receitas_qm141", "FncBlock"},
    {"receitas_qm142power", "KeyLockMode_v7"},
    {"receitas_qm142power", "KeyTimeLock_v7"},
    {"receitas_qm145", "Temp_Filter1Mode"},
    {"receitas_qm146", "CurrentPreset"},
    {"receitas_qm146", "DigitalFilterMode"},
    {"receitas_qm146", "Lock_FunctionsMode"},
    {"receitas_qm146", "AlrmDelayTemp"},
    {"receitas_qm146", "Out2_FanModeInRefr"},
    {"receitas_qm146", "Out2_FanModeTimeOn"},
    {"receitas_qm146", "Out2_FanModeTimeOff"},
    {"receitas_qm146", "Out2_FanDelay"},
    {"receitas_qm146", "Out2_FanCompDelay"},
    {"receitas_qm146", "DisplayIndication"},
    {"receitas_qm101log", "TimeValTempS2S3Defr"},
    {"receitas_qm101log", "TimeToHighPresAlrm"},
    {"receitas_qm101log", "TimeToLowPresAlrm"},
    {"receitas_qm101log", "DelayOnLowPresAlrm"},
    {"receitas_qm101log", "DelayAfterHighPresAlrm"},
    {"receitas_qm101log", "DelayAfterLowPresAlrm"},
    {"receitas_qm101log", "TimeAfterFirstCicle"},
    {"receitas_qm101log", "AlrmInitTemp"},
    {"receitas_qm101log", "AlrmTmrDefEnd"},
    {"receitas_qm140log", "tempoIndicTravada"},
    {"receitas_qm140log", "LockMode"},
    {"receitas_qm140log", "AlarmePorta"},
    {"receitas_qm149", "atrela_agenda"},
    {"receitas_qm149", "ModoDigFilter"},
    {"receitas_qm150", "AuxDefrost"},
    {"receitas_qm150", "Lamp_Alarm"},
    {"receitas_qm150", "Temp_Offset3"},
    {"receitas_qm150", "Time_Additional_First_Defros"},
    {"receitas_qm150", "Fan_MaxTime"},
    {"receitas_qm150", "FastDefros_TimeLimit"},
    {"receitas_qm150", "FastDefros_TimeMax"},
    {"receitas_qm150", "AntiCondensation_Temp"},
    {"receitas_qm150", "AntiCondensation_Control"},
    {"receitas_qm150", "Condensation_MaxTempOutOff"},
    {"receitas_qm150", "Condensation_MaxTempDiferencial"},
    {"receitas_qm150", "Condensation_HighTempDiferencial"},
    {"receitas_qm162", "MaxOperationTime"},
    {"receitas_qm163", "AlarmModeP1"},
    {"receitas_qm163", "AlarmModeP2"},
    {"receitas_qm163", "AlarmModeT1"},
    {"receitas_qm163", "AlarmModeT2"},
    {"receitas_qm163", "AutoRearmLimit"},
    {"receitas_qm163", "DelayAfterAlarm"},
    {"receitas_qm167", "ValveOpeningByHeatedGasDefrost"},
    {"receitas_qm167", "FloatingSuperheatBand"},
    {"receitas_qm168_v2", "FloatingSuperheatRange"},
    {"receitas_qm169log", "AuxAlrmMode"},
};
// clang-format on

}  // namespace

// Hands out a view of the constant table above, not a copy. The array has static storage, so the
// span and the strings its rows point to stay valid for the whole run, and a caller may keep them.
// Rows come in the order written, which does not group them strictly by table: receitas_damparo4v3
// has ClrOnUSB near the top and Tempo_passoVM1 much further down. A caller that wants one table's
// columns must go through the whole span.
std::span<const ColunaMigrada> ColunasMigradas() {
  // The span takes its length from the array's type, so a row added to the table is seen here and
  // by the lookup below with no count to update.
  return kColunas;
}

// Looks for table and column together in one row, because a column name alone does not settle it.
// TempoBloqueio is listed for receitas_qm103super and receitas_qm130, so it gives true with either
// of those and false with receitas_qm116. A pair that is not listed gives false, which marks the
// column as one that a file must hold.
bool EhColunaMigrada(std::string_view tabela, std::string_view coluna) {
  // A linear scan that stops at the first match, so it relies on no sorting of the rows, and a
  // pair listed twice would not change the answer.
  return std::ranges::any_of(kColunas, [&](const ColunaMigrada& c) {
    // The column is compared only on rows whose table already matched. For receitas_qm130 and
    // CtrlMode, two rows pass the table test and fail on the column before the third matches. A
    // plain == would miss names that differ in spelling but are the same to the engine.
    return SameSqlName(c.tabela, tabela) && SameSqlName(c.coluna, coluna);
  });
}

}  // namespace recipedb
