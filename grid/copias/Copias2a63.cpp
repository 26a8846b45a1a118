// The copies of the model codes 2 to 63: each model's rows as a fixed layout
// of its block's fields (CopiaLinhas.h), the patterns its case chooses and the
// trailing members its read-back writes. The pressure racks are in Racks.cpp.
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"
#include "grid/CopiaValores.h"
#include "grid/ManipulaControles.h"
#include "grid/MotorCopia.h"
#include "grid/StringGridModel.h"
#include "grid/TabelaCodigos.h"
#include "grid/copias/CopiaLinhas.h"
#include "grid/copias/Copias2a63.h"
#include "grid/copias/Racks.h"

namespace {

using copia::Classe;
using copia::LinhaCopia;

using namespace copia::classes;

// clang-format off
// Row k of each layout, in grid order: the field and its class.
#define R(m, c) LinhaCopia{CAMPO(qm101plus, m), c}
// The position in each array is the grid row less one, since CarregaSecoes starts at row 1: here
// bloq_min, third, is row 3 and offset, last, is row 23. Inserting or moving an entry therefore
// moves the later rows of the grid. The order need not follow the byte offsets; PorTrechos joins
// neighbours whose fields are two bytes apart and starts a new run at any jump.
// tempo_ret_vent_dren is F although the other tempo_ entries are I: a stored 125 stands for 12.5.
constexpr LinhaCopia kLinhas2[] = {
    R(setpoint, F), R(dif_ctrl, F), R(bloq_min, F), R(bloq_max, F), R(delay_partida, I), R(temp1_baixa, F),
    R(temp1_alta, F), R(temp_dur_refr, I), R(ret_compr_partida, I), R(ret_Compr_parada, I), R(compr_sen_danif, I),
    R(deg_partida, I), R(temp_fim_deg, F), R(tempo_dur_deg, I), R(vent_lig_deg, I), R(compr_lig_deg, I),
    R(temp1_travada_deg, I), R(tempo_dren, I), R(tempo_ret_vent_dren, F), R(tempo_max_ret_vent, I),
    R(vent_lig_compr_desl, I), R(vent_temp2_alta, F), R(offset, F),
};
#undef R

// R is defined anew before each layout and dropped after it, so a field name is resolved against
// the record of its own layout and not against the one used just above.
#define R(m, c) LinhaCopia{CAMPO(qm102, m), c}
// Every decimal row is F and the row of kModelos names no type member, so the display does not
// depend on a unit and reading back writes no type. With decimos set there, the F rows are read by
// Le::Decimos, unlike the default Le::Escalado.
constexpr LinhaCopia kLinhas3[] = {
    R(setpoint, F), R(offset, F), R(modo_oper, I), R(bloq_min, F), R(bloq_max, F), R(dif_ctrl, F), R(retardo, I),
    R(base_tempo, I), R(tempo_lig, I), R(tempo_desl, I), R(est_inicial, I), R(timer_ligado, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm103, m), c}
// The setpoints of both stages come first; after them a field of stage 2 stands six rows below its
// stage 1 counterpart: offset1 is row 3 and offset2 row 9, retardo1 row 8 and retardo2 row 14.
constexpr LinhaCopia kLinhas5[] = {
    R(setpoint1, F), R(setpoint2, F), R(offset1, F), R(modo_oper1, I), R(bloq_min1, F), R(bloq_max1, F),
    R(dif_ctrl1, F), R(retardo1, I), R(offset2, F), R(modo_oper2, I), R(bloq_min2, F), R(bloq_max2, F),
    R(dif_ctrl2, F), R(retardo2, I), R(tempo_lig, I), R(tempo_desl, I), R(modo_visual, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm101clock, m), c}
// The same sequence as kLinhas2 with prog_deg inserted as row 2, which puts dif_ctrl on row 3 and
// offset on row 24. The decimal rows are T instead of F, because here a type member of 1 selects
// the whole-number pattern.
constexpr LinhaCopia kLinhas6[] = {
    R(setpoint, T), R(prog_deg, I), R(dif_ctrl, T), R(bloq_min, T), R(bloq_max, T), R(delay_partida, I),
    R(temp1_baixa, T), R(temp1_alta, T), R(temp_dur_refr, I), R(ret_compr_partida, I), R(ret_compr_parada, I),
    R(compr_sen_danif, I), R(deg_partida, I), R(temp_fim_deg, T), R(tempo_dur_deg, I), R(vent_lig_deg, I),
    R(compr_lig_deg, I), R(temp1_travada_deg, I), R(tempo_dren, I), R(tempo_ret_vent_dren, T),
    R(tempo_max_ret_vent, I), R(vent_lig_compr_desl, I), R(vent_temp2_alta, T), R(offset, T),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm104, m), c}
constexpr LinhaCopia kLinhas8[] = {
    R(setpoint, I), R(dif_ctrl, I), R(tempo_refr, I), R(tempo_deg, I), R(deg_partida, I), R(retardo, I),
    R(trava_deg, I), R(offset, I), R(bloq_min, I), R(bloq_max, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm105, m), c}
// Shared by codes 10 and 11. The block is the one of kLinhas20 too, but here the pressures are
// plain integers and Est_OnErro has no row; saving these models leaves that field as it was.
constexpr LinhaCopia kLinhas10[] = {
    R(setpoint, I), R(offset, I), R(dif_ctrl, I), R(bloq_min, I), R(bloq_max, I), R(pressao_baixa, I),
    R(pressao_alta, I), R(rearme, I), R(retardo_partida, I), R(retardo_alarme, I), R(delay_alarme, I),
    R(estagios, I), R(modo_oper, I), R(cap1, I), R(cap2, I), R(cap3, I), R(cap4, I), R(tempo_aciona, I),
    R(tempo_desaciona, I), R(tempo_acionado, I), R(tempo_desacionado, I), R(tempo_manut1, I), R(tempo_manut2, I),
    R(tempo_manut3, I), R(tempo_manut4, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm106, m), c}
// Shared by codes 12 and 13, whose rows differ only in class C: FormatosDe clears comDecimal for
// 13, so a stored 50 in setpoint1 stands for 5.0 under code 12 and for 50 under 13. With 12 these
// rows are read back through Le::Decimos.
constexpr LinhaCopia kLinhas12[] = {
    R(setpoint1, C), R(setpoint2, C), R(setpoint3, C), R(offset, C), R(modo_est1, I), R(liminf_est1, C),
    R(limsup_est1, C), R(hister_est1, C), R(retardo_est1, I), R(modo_est2, I), R(liminf_est2, C), R(limsup_est2, C),
    R(hister_est2, C), R(retardo_est2, I), R(inibicao_est2, I), R(ton_est2, I), R(toff_est2, I), R(modo_est3, I),
    R(liminf_est3, C), R(limsup_est3, C), R(hister_est3, C), R(retardo_est3, I), R(base_timer, I), R(tempo_ativ, I),
    R(ton_est3, I), R(toff_est3, I), R(modo_timer, I), R(modo_buz, I), R(liminf_buz, C), R(limsup_buz, C),
    R(ton_buz, I), R(toff_buz, I), R(inibicao_buz, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm107plus, m), c}
// No unit is chosen for this model, so both stages use F, and pressao is a plain integer on row 3.
// A stage 2 field stands five rows below its stage 1 counterpart: modOper1 is row 4, modOper2 row
// 9.
constexpr LinhaCopia kLinhas14[] = {
    R(SetPoint1, F), R(SetPoint2, F), R(pressao, I), R(modOper1, I), R(liminf1, F), R(limsup1, F), R(difer1, F),
    R(retardo1, I), R(modOper2, I), R(liminf2, F), R(limsup2, F), R(difer2, F), R(retardo2, I), R(tempOn, I),
    R(tempOff, I), R(modShow, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm108, m), c}
// The setpoints stand near the end, on rows 20 and 21, and each offset follows the SuperAquec rows
// of its number. T turns whole for any type member other than 0, not just for 1.
constexpr LinhaCopia kLinhas15[] = {
    R(Indicacao, I), R(DifOn, T), R(DifOff, T), R(TempoMin, I), R(TempAntiCong, T), R(SuperAquec1, T),
    R(HSuperAquec1, T), R(Offset1, T), R(SuperAquec2, T), R(HSuperAquec2, T), R(Offset2, T), R(HisterAp1, T),
    R(LimMin1, T), R(LimMax1, T), R(TempoManual, I), R(HisterAp2, T), R(LimMin2, T), R(LimMax2, T),
    R(Atrelamento, I), R(SetPoint1, T), R(SetPoint2, T), R(ModOper, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm109, m), c}
// The five D rows change scale with the unit box, unlike T rows: with type 0 a stored 45 is 4.5,
// with any other type it is 45. EmDecimos must therefore reach the same answer when showing and
// when reading back, or values would change by a factor of ten.
constexpr LinhaCopia kLinhas16[] = {
    R(setpoint, D), R(offset, D), R(liminf, D), R(limsup, D), R(hister, D), R(retardorel, I), R(temporefr, I),
    R(tempodeg, I), R(estadoini, I), R(travaind, I), R(retardoene, I), R(tempoadicional, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm110, m), c}
// offset is T while offsetV, beside the volt rows, is I: the T rows alone follow the type member.
constexpr LinhaCopia kLinhas17[] = {
    R(point, T), R(offset, T), R(modOper, I), R(liminf, T), R(limsup, T), R(difer, T), R(retardo, I), R(unit, I),
    R(ton, I), R(toff, I), R(inicicl, I), R(atrelar, I), R(voltL, I), R(voltH, I), R(offsetV, I), R(retardoV, I),
    R(modshow, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm111, m), c}
constexpr LinhaCopia kLinhas18[] = {
    R(difer, T), R(offset, T), R(LimMin, T), R(LimMax, T), R(modOper, I), R(react, I), R(atrelar, I),
    R(ProgTime, I), R(SetPoint, T), R(modOperAgenda, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm108v2, m), c}
// Compared with kLinhas15 the three offsets are gathered on rows 21 to 23, after Atrelamento, and
// ModOperA2, tmrOn, tmrOff and ModBomb are added. A row number valid for one of the two layouts
// does not carry over: HisterAp2 is row 16 there and row 15 here.
constexpr LinhaCopia kLinhas19[] = {
    R(Indicacao, I), R(DifOn, T), R(DifOff, T), R(TempoMin, I), R(TempAntiCong, T), R(SuperAquec1, T),
    R(HSuperAquec1, T), R(SuperAquec2, T), R(HSuperAquec2, T), R(HisterAp1, T), R(LimMin1, T), R(LimMax1, T),
    R(TempoManual, I), R(ModOperA2, I), R(HisterAp2, T), R(LimMin2, T), R(LimMax2, T), R(tmrOn, I), R(tmrOff, I),
    R(Atrelamento, I), R(Offset1, T), R(Offset2, T), R(Offset3, T), R(SetPoint1, T), R(SetPoint2, T), R(ModOper, I),
    R(ModBomb, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm105, m), c}
// Shared by codes 20 and 21. Rows 1 to 7 are D with the opposite rule to kLinhas16: type 0 means
// whole units and any other type tenths. Est_OnErro on row 18 pushes tempo_aciona to row 19, one
// below its place in kLinhas10.
constexpr LinhaCopia kLinhas20[] = {
    R(setpoint, D), R(offset, D), R(dif_ctrl, D), R(bloq_min, D), R(bloq_max, D), R(pressao_baixa, D),
    R(pressao_alta, D), R(rearme, I), R(retardo_partida, I), R(retardo_alarme, I), R(delay_alarme, I),
    R(estagios, I), R(modo_oper, I), R(cap1, I), R(cap2, I), R(cap3, I), R(cap4, I), R(Est_OnErro, I),
    R(tempo_aciona, I), R(tempo_desaciona, I), R(tempo_acionado, I), R(tempo_desacionado, I), R(tempo_manut1, I),
    R(tempo_manut2, I), R(tempo_manut3, I), R(tempo_manut4, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(damparo2, m), c}
// The decimals are F throughout, as the row of kModelos names neither a unit nor a type member. On
// reading back the model code and livre1 are the only members written besides these rows.
constexpr LinhaCopia kLinhas23[] = {
    R(CortPAS, I), R(CortAbre, F), R(CortFecha, F), R(VMinUni, I), R(VMinTempoOn, I), R(VMinTempoOff, I),
    R(VMinSet, F), R(GV1Set, F), R(GV1Dif, F), R(GV2Set, F), R(GV2Dif, F), R(GV3Set, F), R(GV3Dif, F),
    R(NebTempoOn, I), R(NebTempoOff, I), R(NebSetTemp, F), R(NebDifTemp, F), R(NebSetUmid, F), R(NebDifUmid, F),
    R(AquSet, F), R(AquDif, F), R(AlrmInf, F), R(AlrmSup, F), R(TempOffSet, F),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(trifasico, m), c}
// AsAng and AsMod are in tenths, the voltages and their offsets whole, so a VoltMin of 200 is
// stored as 200 but an AsAng of 12.5 as 125.
constexpr LinhaCopia kLinhas24[] = {
    R(QtdFases, I), R(SeqFase, I), R(AsAng, F), R(AsAng_Tmr, I), R(AsMod, F), R(AsMod_Tmr, I), R(VoltMin, I),
    R(VoltMax, I), R(VoltTmr, I), R(OffsetR, I), R(OffsetS, I), R(OffsetT, I), R(Delay_Ini, I), R(Delay_Rearm, I),
    R(NoBreak, I), R(DtLog_Opr, I), R(DtLog_Fase, I), R(DtLog_Tmr, I), R(DtLog_Var, I), R(Indicacao, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm113, m), c}
// Carrega depends on these positions when it copies limits: limInf and limSup of stage n are rows
// 4n + 3 and 4n + 4, so stage 1 has rows 7 and 8 and stage 4 rows 19 and 20. A row added before
// them must be matched there. P becomes whole for a type of 0 or 1, which Unidades25 writes when
// box 0 is at index 0.
constexpr LinhaCopia kLinhas25[] = {
    R(SetPoint1, P), R(SetPoint2, P), R(SetPoint3, P), R(SetPoint4, P), R(Offset, P), R(OprMode1, I), R(limInf1, P),
    R(limSup1, P), R(hister1, P), R(OprMode2, I), R(limInf2, P), R(limSup2, P), R(hister2, P), R(OprMode3, I),
    R(limInf3, P), R(limSup3, P), R(hister3, P), R(OprMode4, I), R(limInf4, P), R(limSup4, P), R(hister4, P),
    R(Alarm_Inf, P), R(Alarm_Sup, P), R(StateOnError, I), R(AlarmeOn, I), R(AlarmeOff, I), R(Rearme, I),
    R(TimerOn, I), R(TimerOff, I), R(TimerBase, I), R(RetTimer, I), R(RetEnergiza, I), R(SaidaOn, I),
    R(SaidaOff, I), R(SaidaSuces, I), R(SeqAciona, I), R(RotSaida, I), R(TempoManut1, I), R(TempoManut2, I),
    R(TempoManut3, I), R(TempoManut4, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm114, m), c}
constexpr LinhaCopia kLinhas26[] = {
    R(S1_On, I), R(S2_On, I), R(S3_On, I), R(S1_Offset, T), R(S2_Offset, T), R(S3_Offset, T), R(Indicacao, I),
    R(DifMode, I), R(AvgMode, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm115, m), c}
constexpr LinhaCopia kLinhas27[] = {
    R(Setpoint, F), R(VarK, F), R(VarTi, I), R(VarTd, I), R(VarTt, I), R(SetWeight, F), R(ModPID, I),
    R(AutoStep, I), R(Histerese, F), R(TimerDeriv, I), R(InitialMode, I), R(TimeAct, I), R(AlrmBaixa, F),
    R(AlrmBaixaHist, F), R(AlrmAlta, F), R(AlrmAltaHist, F), R(AlrmTime, I), R(SSR_Time, I), R(Out_Manual, I),
    R(Out_OnError, I), R(LimInf, F), R(LimSup, F), R(Offset, F), R(ModeOper, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm116, m), c}
constexpr LinhaCopia kLinhas28[] = {
    R(Disp_ind, I), R(Amp_Ratio, I), R(DtLog_Opr, I), R(DtLog_Tmr, I), R(DtLog_Var1, I), R(DtLog_Warp, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm117, m), c}
constexpr LinhaCopia kLinhas29[] = {
    R(Setpoint, T), R(Hister1, T), R(Hister2, T), R(LimInf, T), R(LimSup, T), R(TempDegelo, T), R(HistFimDegelo, T),
    R(TipoDegelo, I), R(MaxDegelo, I), R(MaxSemDegelo, I), R(Offset1, T), R(Offset2, T), R(TempoCompOff, I),
    R(ScanTime, I), R(BloqTime, I), R(FanTime, I), R(Comp2Active, I), R(Comp2Time, I), R(RearmMode, I),
    R(RearmTime, I), R(VoltMin, I), R(VoltMax, I), R(VoltTmr, I), R(VoltOffset, I), R(Reverso, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm118log, m), c}
constexpr LinhaCopia kLinhas30[] = {
    R(setpoint, T), R(DtLog_Opr, I), R(offset, T), R(liminf, T), R(limsup, T), R(hister, T), R(retardorel, I),
    R(temporefr, I), R(tempodeg, I), R(estadoini, I), R(travaind, I), R(retardoene, I), R(tempoadicional, I),
    R(DtLog_Tmr, I), R(DtLog_Var, T), R(DtLog_Var2, I), R(DtLog_Warp, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm119, m), c}
// Two units work side by side: opcao0, described as segunda, decides the P rows and opcao1,
// described as tipo, the T rows. P has a decimal only for opcao0 equal to 1, T loses its decimal
// only for opcao1 equal to 1, so with both at 1 the pressures show tenths and the temperatures
// whole numbers.
constexpr LinhaCopia kLinhas31[] = {
    R(Suc1_SetPd, P), R(Suc2_SetPd, P), R(Desc_SetPd, P), R(Suc1_SetPn, P), R(Suc2_SetPn, P), R(Desc_SetPn, P),
    R(Suc1_His, P), R(Suc1_SetMin, P), R(Suc1_SetMax, P), R(Suc1_PresLo, P), R(Suc1_PresHi, P), R(Suc1_PresMode, I),
    R(Suc1_QtdOut, I), R(Suc1_HorLim, I), R(Suc1_TempAlrm, T), R(Suc1_TempHist, T), R(Suc1_OnError, I),
    R(Suc2_His, P), R(Suc2_SetMin, P), R(Suc2_SetMax, P), R(Suc2_PresLo, P), R(Suc2_PresHi, P), R(Suc2_PresMode, I),
    R(Suc2_QtdOut, I), R(Suc2_HorLim, I), R(Suc2_TempAlrm, T), R(Suc2_TempHist, T), R(Suc2_OnError, I),
    R(Desc_His, P), R(Desc_SetMin, P), R(Desc_SetMax, P), R(Desc_PresLo, P), R(Desc_PresHi, P), R(Desc_PresMode, I),
    R(Desc_QtdOut, I), R(Desc_HorLim, I), R(Desc_TempAlrm, T), R(Desc_TempHist, T), R(Desc_OnError, I),
    R(Time_Inicial, I), R(Time_ActEstg, I), R(Time_DeactEstg, I), R(Time_EstOn, I), R(Time_EstOff, I),
    R(Dig1_Mode, I), R(Dig2_Mode, I), R(Dig3_Mode, I), R(Dig4_Mode, I), R(Dig5_Mode, I), R(Dig6_Mode, I),
    R(Alrm_Mode, I), R(Alrm_OutOn, I), R(Alrm_CycTime, I), R(Alrm_Ret, I), R(Rearm_Mode, I), R(Rearm_Time, I),
    R(Indic_Pref, I), R(P1_Offset, P), R(P2_Offset, P), R(P3_Offset, P), R(T1_Offset, T), R(T2_Offset, T),
    R(T3_Offset, T),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm120, m), c}
// Three decimal classes meet here. Setpoint1 is T, Setpoint2 F whatever the unit, and Setpoint3 A,
// whose pattern depends on AuxMode, itself row 16 of this layout: when showing, A rows are whole
// only if the stored AuxMode is below 2 and the type is 1.
constexpr LinhaCopia kLinhas32[] = {
    R(Setpoint1, T), R(Setpoint2, F), R(Setpoint3, A), R(ThermMode, I), R(ThermInf, T), R(ThermSup, T),
    R(ThermDifer, T), R(ThermRet, I), R(HumidMode, I), R(HumidInf, F), R(HumidSup, F), R(HumidDifer, F),
    R(HumidRet, I), R(HumidOn, I), R(HumidOff, I), R(AuxMode, I), R(AuxInf, A), R(AuxSup, A), R(AuxDifer, A),
    R(AuxRet, I), R(AuxOn, I), R(AuxOff, I), R(AlrmTempInf, T), R(AlrmTempSup, T), R(AlrmUmidInf, F),
    R(AlrmUmidSup, F), R(RetardoAlrm, I), R(BuzzMode, I), R(BuzzTempInf, T), R(BuzzTempSup, T), R(BuzzUmidInf, F),
    R(BuzzUmidSup, F), R(BuzzOn, I), R(BuzzOff, I), R(RetardoBuzz, I), R(Indicacao, I), R(OffsetTemp, T),
    R(OffsetUmid, F),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm112V2, m), c}
// Rows 1 to 16 match kLinhas24. After them DtLog_Fase is gone and DtLog_VarOut and DtLog_Warp are
// new, which moves Indicacao from row 20 to row 21.
constexpr LinhaCopia kLinhas33[] = {
    R(QtdFases, I), R(SeqFase, I), R(AsAng, F), R(AsAng_Tmr, I), R(AsMod, F), R(AsMod_Tmr, I), R(VoltMin, I),
    R(VoltMax, I), R(VoltTmr, I), R(OffsetR, I), R(OffsetS, I), R(OffsetT, I), R(Delay_Ini, I), R(Delay_Rearm, I),
    R(NoBreak, I), R(DtLog_Opr, I), R(DtLog_Tmr, I), R(DtLog_Var, I), R(DtLog_VarOut, I), R(DtLog_Warp, I),
    R(Indicacao, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(damparo4, m), c}
// The two numbered series are interleaved: SetRel_n is row 2n + 7 with Hist_n below it, and Day_n
// is row 2n + 56 with Temp_SetP_n below it, so Day_20 is row 96. Humidity rows are F and keep
// their decimal whatever the unit.
constexpr LinhaCopia kLinhas34[] = {
    R(SetpointTemp, T), R(ModOper, I), R(TempLo, T), R(TempHi, T), R(TimeOn_Unit, I), R(TimeOff_Unit, I),
    R(V_MinTimeOn, I), R(V_MinTimeOff, I), R(SetRel_1, T), R(Hist_1, T), R(SetRel_2, T), R(Hist_2, T),
    R(SetRel_3, T), R(Hist_3, T), R(SetRel_4, T), R(Hist_4, T), R(SetRel_5, T), R(Hist_5, T), R(SetRel_6, T),
    R(Hist_6, T), R(SetRel_7, T), R(Hist_7, T), R(SetRel_8, T), R(Hist_8, T), R(Aqu_Setpoint, T),
    R(Aqu_Histerese, T), R(Ref_Setpoint, T), R(Ref_Histerese, T), R(Ref_HiHumid, F), R(Ref_HiHistHumid, F),
    R(RefrTimeOn, I), R(RefrTimeOff, I), R(SetNeb1, T), R(HistNeb1, T), R(SetNeb2, T), R(HistNeb2, T),
    R(LoHumidNeb1, F), R(LoHistHumidNeb1, F), R(LoHumidNeb2, F), R(LoHistHumidNeb2, F), R(Neb_HiHumid, F),
    R(Neb_HiHistHumid, F), R(Neb_TimeOn, I), R(Neb_TimeOff, I), R(HiTemp, T), R(LoTemp, T), R(HistTemp, T),
    R(LoHumid, F), R(HistHumid, F), R(OutTmr, I), R(Alrm2Tmr, I), R(Warp, I), R(Var_Temp, T), R(Var_Humid, F),
    R(Time, I), R(OperMode, I), R(ClrDtLog, I), R(Day_1, I), R(Temp_SetP_1, T), R(Day_2, I), R(Temp_SetP_2, T),
    R(Day_3, I), R(Temp_SetP_3, T), R(Day_4, I), R(Temp_SetP_4, T), R(Day_5, I), R(Temp_SetP_5, T), R(Day_6, I),
    R(Temp_SetP_6, T), R(Day_7, I), R(Temp_SetP_7, T), R(Day_8, I), R(Temp_SetP_8, T), R(Day_9, I),
    R(Temp_SetP_9, T), R(Day_10, I), R(Temp_SetP_10, T), R(Day_11, I), R(Temp_SetP_11, T), R(Day_12, I),
    R(Temp_SetP_12, T), R(Day_13, I), R(Temp_SetP_13, T), R(Day_14, I), R(Temp_SetP_14, T), R(Day_15, I),
    R(Temp_SetP_15, T), R(Day_16, I), R(Temp_SetP_16, T), R(Day_17, I), R(Temp_SetP_17, T), R(Day_18, I),
    R(Temp_SetP_18, T), R(Day_19, I), R(Temp_SetP_19, T), R(Day_20, I), R(Temp_SetP_20, T), R(Temp1_Offset, T),
    R(Temp2_Offset, T), R(Humid_Offset, F), R(Delay_Outs, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm108v3, m), c}
// Uses the same record as kLinhas42, with Indicacao as an extra first row. The other fields stand
// one row further down here than there, so Heat_DifOn is row 2 for model 35 and row 1 for model
// 42.
constexpr LinhaCopia kLinhas35[] = {
    R(Indicacao, I), R(Heat_DifOn, T), R(Heat_DifOff, T), R(Heat_RefTemp, T), R(BombRet, I), R(Dis_DifOn, T),
    R(Dis_RetTemp, T), R(S1_DeIce, T), R(S1_DeIceHist, T), R(S1_DeIceTmr, I), R(S1_OverTemp, T), R(S1_Hist, T),
    R(S2_OverTemp, T), R(S2_Hist, T), R(A1_Mode, I), R(A1_Point, T), R(A1_Hist, T), R(A1_Min, T), R(A1_Max, T),
    R(A1_Tmr, I), R(A2_Mode, I), R(A2_Point, T), R(A2_Hist, T), R(A2_Min, T), R(A2_Max, T), R(A2_Tmr, I),
    R(A2_TmrOn, I), R(A2_TmrOff, I), R(Aux_Mode, I), R(Alrm_MinTemp, T), R(Alrm_MaxTemp, T), R(S1_Offset, T),
    R(S2_Offset, T), R(S3_Offset, T), R(ModAgenda, I), R(ModBomba, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm121, m), c}
// T rows follow type 1 and, as decimos is set for this model, are read back through Le::Decimos;
// kLinhas59, for the record qm121V2, leaves decimos clear.
constexpr LinhaCopia kLinhas37[] = {
    R(SetPoint1, T), R(SetPoint2, T), R(Histerese, T), R(OffsetAmb, T), R(OffsetEvap, T), R(LimInf, T),
    R(LimSup, T), R(TipoDeg, I), R(InitDeg, I), R(InterDeg, I), R(MaxRefrig, I), R(TempInicDeg, T), R(PreDegelo, I),
    R(DegPartida, I), R(DegTempFim, T), R(MaxDegTime, I), R(VentOnDeg, I), R(RetDeg1, I), R(T1Travada, I),
    R(TempoDren, I), R(RetornoVent, T), R(MaxTimeVent, I), R(VentLigado, I), R(StopHiTemp, T), R(DifRetVent, T),
    R(LoTemp, T), R(LoTempHist, T), R(HiTemp, T), R(HiTempHist, T), R(DelayAlrm, I), R(DelayAlrmDren, I),
    R(ModoDigital, I), R(DelayPorta, I), R(TempoGas, I), R(DelayInit, I), R(MinCompOn, I), R(MinCompOff, I),
    R(CompSemS1, I), R(S1Intens, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm122, m), c}
// A K row can hold the marker 6969 in place of a value. Such a row is shown and read as the
// integer 6969, not as 696.9, while 45 in the same field is 4.5. Volt_Min and Volt_Max are KF, so
// without the marker they keep one decimal even when type 1 makes the K rows whole.
constexpr LinhaCopia kLinhas39[] = {
    R(SetP_Normal, K), R(SetP_Econom, K), R(Hist_Normal, K), R(Hist_Econom, K), R(Temp_Offset1, K),
    R(Temp_Offset2, K), R(Temp_Filter, I), R(Defr_IniTempEvp, K), R(Defr_EndTempEvp, K), R(Defr_EndTempAmb, K),
    R(Defr_BetwTmr, I), R(Defr_MaxTmr, I), R(Defr_DrainTmr, I), R(Defr_Type, I), R(Defr_LockInd, I),
    R(Defr_OnInit, I), R(Fan_Mode, I), R(Fan_OnTmr, I), R(Fan_OffTmr, I), R(Defr_DoorTmr, I), R(Door_UnitTmr, I),
    R(Door_EconoTmr, I), R(Door_LightTmr, I), R(Comp_TmrMin, I), R(Comp_ErrOn, I), R(Comp_ErrOff, I),
    R(Volt_Min, KF), R(Volt_Max, KF), R(Volt_Tmr, I), R(Volt_Offset, I), R(Comp_SetMaxTmr, I), R(Alrm_TempMin, K),
    R(Alrm_TempMax, K), R(Door_AlrmTmr, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm123, m), c}
constexpr LinhaCopia kLinhas40[] = {
    R(Saidas_FP, I), R(FP_Min, H), R(FP_Max, H), R(Saidas_DEM, I), R(DEM_Max_Normal, U), R(DEM_Max_Ponta, U),
    R(HoraPonta, M), R(HoraNormal, M), R(DtLog_Tmr, U), R(DtLog_Var, I), R(DtLog_Warp, I), R(DtLog_Opr, I),
    R(RelTC, I), R(Alarm1Ativo, I), R(Alarm2Ativo, I), R(Indicacao, I), R(ModOper_Ag1, I), R(ModOper_Ag2, I),
    R(ModOper_Ag3, I), R(ModOper_Ag4, I), R(ModOper_Ag5, I), R(ModOper_Ag6, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm124, m), c}
// This is kLinhas29 with TempoCompOn inserted as row 13, so TempoCompOff and all that follows
// stand one row further down than there.
constexpr LinhaCopia kLinhas41[] = {
    R(Setpoint, T), R(Hister1, T), R(Hister2, T), R(LimInf, T), R(LimSup, T), R(TempDegelo, T), R(HistFimDegelo, T),
    R(TipoDegelo, I), R(MaxDegelo, I), R(MaxSemDegelo, I), R(Offset1, T), R(Offset2, T), R(TempoCompOn, I),
    R(TempoCompOff, I), R(ScanTime, I), R(BloqTime, I), R(FanTime, I), R(Comp2Active, I), R(Comp2Time, I),
    R(RearmMode, I), R(RearmTime, I), R(VoltMin, I), R(VoltMax, I), R(VoltTmr, I), R(VoltOffset, I), R(Reverso, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm108v3, m), c}
// Omits Indicacao, which kLinhas35 shows from the same record. A field without a row is not
// written on reading back, so the block keeps whatever Indicacao it held.
constexpr LinhaCopia kLinhas42[] = {
    R(Heat_DifOn, T), R(Heat_DifOff, T), R(Heat_RefTemp, T), R(BombRet, I), R(Dis_DifOn, T), R(Dis_RetTemp, T),
    R(S1_DeIce, T), R(S1_DeIceHist, T), R(S1_DeIceTmr, I), R(S1_OverTemp, T), R(S1_Hist, T), R(S2_OverTemp, T),
    R(S2_Hist, T), R(A1_Mode, I), R(A1_Point, T), R(A1_Hist, T), R(A1_Min, T), R(A1_Max, T), R(A1_Tmr, I),
    R(A2_Mode, I), R(A2_Point, T), R(A2_Hist, T), R(A2_Min, T), R(A2_Max, T), R(A2_Tmr, I), R(A2_TmrOn, I),
    R(A2_TmrOff, I), R(Aux_Mode, I), R(Alrm_MinTemp, T), R(Alrm_MaxTemp, T), R(S1_Offset, T), R(S2_Offset, T),
    R(S3_Offset, T), R(ModAgenda, I), R(ModBomba, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm502, m), c}
// The full list, from which kLinhas43v1 and kLinhas43v2 are cut. Ana_OnErro is F next to the
// integer Dig_OnErro: 500 stands for 50.0. The P rows follow bit 1 of the type member, which
// Versao43 fills from box 0.
constexpr LinhaCopia kLinhas43v3[] = {
    R(setpoint, P), R(offset, P), R(operMode, I), R(ControlMode, I), R(funcStartStop, I), R(hist_Dig, P),
    R(hist_Ana, P), R(limInf, P), R(limSup, P), R(pressaoBaixa, P), R(pressaoAlta, P), R(rearme, I), R(ret_inic, I),
    R(ret_alrm, I), R(tolerancia, I), R(estagios, I), R(cap1, I), R(cap2, I), R(cap3, I), R(cap4, I), R(capAna, I),
    R(Dig_OnErro, I), R(Ana_OnErro, F), R(retActEstag, I), R(retDesacEstag, I), R(estagMinAct, I),
    R(estagMinSuc, I), R(tempoEntreManut1, I), R(tempoEntreManut2, I), R(tempoEntreManut3, I),
    R(tempoEntreManut4, I), R(tempoEntreManutAna, I), R(tempoAlrmClic, I), R(RemoteMode, I), R(DigIn, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm106v4, m), c}
// Similar to kLinhas12 but with T instead of C and with separate _init rows before inibicao_est2
// and buzzer_inib. The first of these moves inibicao_est2 from row 15 to row 16, and filter closes
// the list as row 36.
constexpr LinhaCopia kLinhas44[] = {
    R(setpoint1, T), R(setpoint2, T), R(setpoint3, T), R(offset, T), R(modo_est1, I), R(liminf_est1, T),
    R(limsup_est1, T), R(hister_est1, T), R(retardo_est1, I), R(modo_est2, I), R(liminf_est2, T), R(limsup_est2, T),
    R(hister_est2, T), R(retardo_est2, I), R(inibicao_est2_init, I), R(inibicao_est2, I), R(ton_est2, I),
    R(toff_est2, I), R(modo_est3, I), R(liminf_est3, T), R(limsup_est3, T), R(hister_est3, T), R(retardo_est3, I),
    R(base_timer, I), R(tempo_ativ, I), R(ton_est3, I), R(toff_est3, I), R(modo_timer, I), R(modo_buz, I),
    R(liminf_buz, T), R(limsup_buz, T), R(ton_buz, I), R(toff_buz, I), R(inibicao_buz_init, I), R(buzzer_inib, I),
    R(filter, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm128, m), c}
// M10 rows count tens of minutes, so 45 is 450 minutes or 7:30, whereas the dura_ rows beside them
// are plain integers. offset_v is F while v_min_alim and v_max_alim are I: a stored 5 is 0.5 in
// the first and 5 in the others.
constexpr LinhaCopia kLinhas46[] = {
    R(setpoint, T), R(economico, T), R(difer, T), R(liminf, T), R(limsup, T), R(delaypartida, I), R(off_S1, T),
    R(off_S2, T), R(modo_oper_in1, I), R(modo_oper_in2, I), R(ventgr, T), R(ventmin, I), R(ligadesl, I),
    R(deslliga, I), R(protect1, I), R(ventcompr, I), R(ventt2alta, T), R(difevent, T), R(horasrefrig, I),
    R(temperdeg, T), R(tempo_s2_lo, I), R(tempo_comp_on, I), R(compdeg, I), R(defbytemp, I), R(temmporefr, I),
    R(tempo_gas_deg, I), R(delfirstdef, I), R(degpartida, I), R(fimdeglogr, T), R(fimdeglomin, I), R(ventdeg, I),
    R(t1travada, I), R(tempodren, I), R(t1baixa, T), R(difalarmlow, T), R(t1alta, T), R(difalarmhigh, T),
    R(inibreset, I), R(inibdren, I), R(tempo_inib_pa, I), R(tempo_al_on, I), R(tempo_al_off, I), R(habil_buzzer, I),
    R(v_min_alim, I), R(v_max_alim, I), R(offset_v, F), R(tempo_valid_v, I), R(DtLog_Opr, I), R(DtLog_Tmr, I),
    R(DtLog_Var, T), R(DtLog_VarOut, I), R(DtLog_Warp, I), R(n_deg_seg, I), R(h_pref_deg_seg, M10), R(n_deg_sab, I),
    R(h_pref_def_sab, M10), R(n_deg_dom, I), R(h_pref_deg_dom, M10), R(h_ini_eco_seg, M10), R(dura_eco_seg, I),
    R(h_ini_eco_sab, M10), R(dura_eco_sab, I), R(h_ini_eco_dom, M10), R(dura_eco_dom, I), R(tempo_manut, I),
    R(inercia, I), R(modo_visual, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm129, m), c}
// Two notations of time stand side by side: BreezeHoraIni and BreezeHoraFim are plain integers,
// DrainStart is M10, where 45 stands for 7:30.
constexpr LinhaCopia kLinhas47[] = {
    R(BreezeMinTemp, T), R(BreezeHoraIni, I), R(BreezeHoraFim, I), R(BreezeDifOn, T), R(BreezeDifOff, T),
    R(TempoLigado, I), R(DrainTime, I), R(DrainStart, M10), R(DrainDom, I), R(DrainSeg, I), R(DrainTer, I),
    R(DrainQua, I), R(DrainQui, I), R(DrainSex, I), R(DrainSab, I), R(OffsetS1, T), R(OffsetS2, T), R(OffsetS3, T),
    R(Indicacao, I), R(ModoPump, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm130, m), c}
// Version 1 of model 48 has no rows for TempoMaxEcoPorta, TempoBloqueio and CtrlMode. Saving it
// leaves those members of the block untouched.
constexpr LinhaCopia kLinhas48v1[] = {
    R(RecAtual, I), R(SetPoint1, T), R(SetPoint2, T), R(SetPoint3, T), R(SetEco1, T), R(SetEcor2, T), R(SetEco3, T),
    R(MinSet, T), R(MaxSet, T), R(Hist1, T), R(Hist2, T), R(Hist3, T), R(HistEco1, T), R(HistEco2, T),
    R(HistEco3, T), R(HistCong, T), R(SensorEvap, I), R(FiltroS1, I), R(OffAmb, T), R(OffEvap, T), R(TipoDeg, I),
    R(InicDeg, I), R(InterDeg1, I), R(InterDeg2, I), R(InterDeg3, I), R(EvapInicDeg1, T), R(EvapInicDeg2, T),
    R(EvapInicDeg3, T), R(TempConfS2PreDeg, I), R(TempoPreDeg, I), R(TempEvapEndDeg1, T), R(TempEvapEndDeg2, T),
    R(TempEvapEndDeg3, T), R(TempAmbEndDeg1, T), R(TempAmbEndDeg2, T), R(TempAmbEndDeg3, T), R(TempoSemDeg, I),
    R(TempoDeg1, I), R(TempoDeg2, I), R(TempoDeg3, I), R(TempTravDeg, I), R(DegEnerg, I), R(TempoDreno, I),
    R(VentModoNorm, I), R(VentModoEco, I), R(TempoVentLig, I), R(TempoVentDesl, I), R(VentLigadoPorta, I),
    R(VentTempAltaEvap, T), R(TempEvapRetDren, T), R(FanDelay, I), R(TempoOpenDoorDeg, I), R(TempoOpenDoorComp, I),
    R(Unidade, I), R(TempoCloseDoorLamp, I), R(TempoCloseDoorEco, I), R(TempoCloseDoorCog, I), R(TempoMinComp, I),
    R(TempoMinCompDesl, I), R(TempoCompErrS1, I), R(TempoCompDeslErroS1, I), R(TempoEnerg, I), R(MinTensao, F),
    R(MaxTensao, F), R(OffTensao, I), R(TempoValTensao, I), R(TempoMaxCompSet, I), R(HistAlrmMinAmb, T),
    R(HistAlrmMaxAmb, T), R(TempoOpenDoorBuz, I), R(TempoInibAlrmTemp, I), R(TempoInibAlrmEner, I),
    R(AlrmDegTempo, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm130, m), c}
// Version 4 alone has CtrlMode, and alone treats MinTensao and MaxTensao as integers: a stored 220
// is 220 here and 22.0 in the other two layouts of model 48. The changed classes are why Sem could
// not derive those from this list by dropping rows.
constexpr LinhaCopia kLinhas48v4[] = {
    R(RecAtual, I), R(SetPoint1, T), R(SetPoint2, T), R(SetPoint3, T), R(SetEco1, T), R(SetEcor2, T), R(SetEco3, T),
    R(MinSet, T), R(MaxSet, T), R(Hist1, T), R(Hist2, T), R(Hist3, T), R(HistEco1, T), R(HistEco2, T),
    R(HistEco3, T), R(HistCong, T), R(SensorEvap, I), R(FiltroS1, I), R(OffAmb, T), R(OffEvap, T), R(TipoDeg, I),
    R(InicDeg, I), R(InterDeg1, I), R(InterDeg2, I), R(InterDeg3, I), R(EvapInicDeg1, T), R(EvapInicDeg2, T),
    R(EvapInicDeg3, T), R(TempConfS2PreDeg, I), R(TempoPreDeg, I), R(TempEvapEndDeg1, T), R(TempEvapEndDeg2, T),
    R(TempEvapEndDeg3, T), R(TempAmbEndDeg1, T), R(TempAmbEndDeg2, T), R(TempAmbEndDeg3, T), R(TempoSemDeg, I),
    R(TempoDeg1, I), R(TempoDeg2, I), R(TempoDeg3, I), R(TempTravDeg, I), R(DegEnerg, I), R(TempoDreno, I),
    R(VentModoNorm, I), R(VentModoEco, I), R(TempoVentLig, I), R(TempoVentDesl, I), R(VentLigadoPorta, I),
    R(VentTempAltaEvap, T), R(TempEvapRetDren, T), R(FanDelay, I), R(TempoOpenDoorDeg, I), R(TempoOpenDoorComp, I),
    R(Unidade, I), R(TempoCloseDoorLamp, I), R(TempoCloseDoorEco, I), R(TempoMaxEcoPorta, I),
    R(TempoCloseDoorCog, I), R(TempoMinComp, I), R(TempoMinCompDesl, I), R(TempoCompErrS1, I),
    R(TempoCompDeslErroS1, I), R(TempoEnerg, I), R(MinTensao, I), R(MaxTensao, I), R(OffTensao, I),
    R(TempoValTensao, I), R(TempoMaxCompSet, I), R(HistAlrmMinAmb, T), R(HistAlrmMaxAmb, T), R(TempoOpenDoorBuz, I),
    R(TempoInibAlrmTemp, I), R(TempoInibAlrmEner, I), R(AlrmDegTempo, I), R(TempoBloqueio, I), R(CtrlMode, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm130, m), c}
// Used for each version of model 48 other than 1 and 4, and when no version is chosen. It is
// kLinhas48v4 with F voltages and without CtrlMode.
constexpr LinhaCopia kLinhas48vx[] = {
    R(RecAtual, I), R(SetPoint1, T), R(SetPoint2, T), R(SetPoint3, T), R(SetEco1, T), R(SetEcor2, T), R(SetEco3, T),
    R(MinSet, T), R(MaxSet, T), R(Hist1, T), R(Hist2, T), R(Hist3, T), R(HistEco1, T), R(HistEco2, T),
    R(HistEco3, T), R(HistCong, T), R(SensorEvap, I), R(FiltroS1, I), R(OffAmb, T), R(OffEvap, T), R(TipoDeg, I),
    R(InicDeg, I), R(InterDeg1, I), R(InterDeg2, I), R(InterDeg3, I), R(EvapInicDeg1, T), R(EvapInicDeg2, T),
    R(EvapInicDeg3, T), R(TempConfS2PreDeg, I), R(TempoPreDeg, I), R(TempEvapEndDeg1, T), R(TempEvapEndDeg2, T),
    R(TempEvapEndDeg3, T), R(TempAmbEndDeg1, T), R(TempAmbEndDeg2, T), R(TempAmbEndDeg3, T), R(TempoSemDeg, I),
    R(TempoDeg1, I), R(TempoDeg2, I), R(TempoDeg3, I), R(TempTravDeg, I), R(DegEnerg, I), R(TempoDreno, I),
    R(VentModoNorm, I), R(VentModoEco, I), R(TempoVentLig, I), R(TempoVentDesl, I), R(VentLigadoPorta, I),
    R(VentTempAltaEvap, T), R(TempEvapRetDren, T), R(FanDelay, I), R(TempoOpenDoorDeg, I), R(TempoOpenDoorComp, I),
    R(Unidade, I), R(TempoCloseDoorLamp, I), R(TempoCloseDoorEco, I), R(TempoMaxEcoPorta, I),
    R(TempoCloseDoorCog, I), R(TempoMinComp, I), R(TempoMinCompDesl, I), R(TempoCompErrS1, I),
    R(TempoCompDeslErroS1, I), R(TempoEnerg, I), R(MinTensao, F), R(MaxTensao, F), R(OffTensao, I),
    R(TempoValTensao, I), R(TempoMaxCompSet, I), R(HistAlrmMinAmb, T), R(HistAlrmMaxAmb, T), R(TempoOpenDoorBuz, I),
    R(TempoInibAlrmTemp, I), R(TempoInibAlrmEner, I), R(AlrmDegTempo, I), R(TempoBloqueio, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm131, m), c}
// Separate limit pairs for 220 and 380 take rows 5 to 8, and QtdFases, SeqFase and NoBreak have no
// row, so the numbering differs from kLinhas24 from row 1 on.
constexpr LinhaCopia kLinhas49[] = {
    R(AsAng, F), R(AsAng_Tmr, I), R(AsMod, F), R(AsMod_Tmr, I), R(VoltMin220, I), R(VoltMax220, I),
    R(VoltMin380, I), R(VoltMax380, I), R(VoltTmr, I), R(OffsetR, I), R(OffsetS, I), R(OffsetT, I), R(Delay_Ini, I),
    R(Delay_Rearm, I), R(DtLog_Opr, I), R(DtLog_Tmr, I), R(DtLog_Var, I), R(DtLog_VarOut, I), R(DtLog_Warp, I),
    R(Stdby_Mode, I), R(Indicacao, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm106log, m), c}
// Version 1 of model 52 goes from buzzerinib on row 36 straight to opendooralarm on row 37; the
// five fields between them in kLinhas52v2 have no row and keep their stored values on reading
// back.
constexpr LinhaCopia kLinhas52v1[] = {
    R(point1, T), R(point2, T), R(point3, T), R(offset, T), R(tipo1, I), R(liminf1, T), R(limsup1, T), R(difer1, T),
    R(retardo1, I), R(tipo2, I), R(liminf2, T), R(limsup2, T), R(difer2, T), R(retardo2, I), R(unit_timer, I),
    R(active, I), R(tonvmin, I), R(toffvmin, I), R(cicltype, I), R(tipo3, I), R(liminf3, T), R(limsup3, T),
    R(difer3, T), R(retardo3, I), R(inibidor3init, I), R(inibidor3, I), R(talon, I), R(taloff, I), R(hebalmenu, I),
    R(tipo4, I), R(liminf4, T), R(limsup4, T), R(buzzeron, I), R(buzzeroff, I), R(buzzerinibinit, I),
    R(buzzerinib, I), R(opendooralarm, I), R(door_sw_open, I), R(dtlog_mode, I), R(dtlog_timeout, I),
    R(dtlog_vartemp, T), R(dtlog_varout, I), R(dtlog_warp, I), R(filter, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm106log, m), c}
// rodhab, rodtempo, rodtempomin, outsdelay and opendoorbase occupy rows 37 to 41, which moves
// opendooralarm to row 42. Escolhe52 uses this list for any version but 1, also when none is
// chosen.
constexpr LinhaCopia kLinhas52v2[] = {
    R(point1, T), R(point2, T), R(point3, T), R(offset, T), R(tipo1, I), R(liminf1, T), R(limsup1, T), R(difer1, T),
    R(retardo1, I), R(tipo2, I), R(liminf2, T), R(limsup2, T), R(difer2, T), R(retardo2, I), R(unit_timer, I),
    R(active, I), R(tonvmin, I), R(toffvmin, I), R(cicltype, I), R(tipo3, I), R(liminf3, T), R(limsup3, T),
    R(difer3, T), R(retardo3, I), R(inibidor3init, I), R(inibidor3, I), R(talon, I), R(taloff, I), R(hebalmenu, I),
    R(tipo4, I), R(liminf4, T), R(limsup4, T), R(buzzeron, I), R(buzzeroff, I), R(buzzerinibinit, I),
    R(buzzerinib, I), R(rodhab, I), R(rodtempo, I), R(rodtempomin, I), R(outsdelay, I), R(opendoorbase, I),
    R(opendooralarm, I), R(door_sw_open, I), R(dtlog_mode, I), R(dtlog_timeout, I), R(dtlog_vartemp, T),
    R(dtlog_varout, I), R(dtlog_warp, I), R(filter, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm133log, m), c}
// endereco is the single L row of these layouts: four bytes wide, never joined to a run, and
// converted in CopiaLinhas.cpp instead of through CarregaBloco and SalvaBloco. The pressures are
// plain integers with no unit.
constexpr LinhaCopia kLinhas54[] = {
    R(setPoint, I), R(histerese, I), R(minSet, I), R(maxSet, I), R(offSet, I), R(operOut, I), R(timeOutIni, I),
    R(minTimeOutOff, I), R(minTimeOutOn, I), R(pressLow, I), R(hisPressLow, I), R(pressHi, I), R(hisPressHi, I),
    R(timeAlrmOn, I), R(timeAlrmOff, I), R(inibAlrm, I), R(dtlogMode, I), R(dtlogTimeOut, I), R(dtlogVarOut, I),
    R(dtlogVarTemp, I), R(dtlogWarp, I), R(endereco, L),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(damparo4v3, m), c}
// Four groups of six rows start at row 3: TempLo_n is row 6n - 3, so TempLo_4 is row 21. The
// numbered pairs later on are interleaved, each SetRel_n above its Hist_n and each Day_n above its
// SetPoint_n_PRG. Pressures are I, humidities F, temperatures T.
constexpr LinhaCopia kLinhas55[] = {
    R(SetpointTemp, T), R(ModOper, I), R(TempLo_1, T), R(TempHi_1, T), R(TimeOn1_1, I), R(TimeOff1_1, I),
    R(TimeOn2_1, I), R(TimeOff2_1, I), R(TempLo_2, T), R(TempHi_2, T), R(TimeOn1_2, I), R(TimeOff1_2, I),
    R(TimeOn2_2, I), R(TimeOff2_2, I), R(TempLo_3, T), R(TempHi_3, T), R(TimeOn1_3, I), R(TimeOff1_3, I),
    R(TimeOn2_3, I), R(TimeOff2_3, I), R(TempLo_4, T), R(TempHi_4, T), R(TimeOn1_4, I), R(TimeOff1_4, I),
    R(TimeOn2_4, I), R(TimeOff2_4, I), R(TimeOn_Unit, I), R(TimeOff_Unit, I), R(Modo_GV1, I), R(Modo_GV2, I),
    R(Modo_GV3, I), R(SetRel_1, T), R(Hist_1, T), R(SetRel_2, T), R(Hist_2, T), R(SetRel_3, T), R(Hist_3, T),
    R(SetRel_4, T), R(Hist_4, T), R(SetRel_5, T), R(Hist_5, T), R(SetRel_6, T), R(Hist_6, T), R(SetRel_7, T),
    R(Hist_7, T), R(SetRel_8, T), R(Hist_8, T), R(SetRel_9, T), R(Hist_9, T), R(SetRel_10, T), R(Hist_10, T),
    R(Setpoint_1_Aquec, T), R(Histerese_1_Aquec, T), R(Setpoint_2_Aquec, T), R(Histerese_2_Aquec, T),
    R(Setpoint_3_Aquec, T), R(Histerese_3_Aquec, T), R(Setpoint_Refrig, T), R(Histerese_Refrig, T),
    R(HiHumid_Refrig, F), R(HiHistHumid_Refrig, F), R(TimeOn_Refrig, I), R(TimeOff_Refrig, I), R(SetNeb1, T),
    R(HistNeb1, T), R(SetNeb2, T), R(HistNeb2, T), R(LoHumidNeb1, F), R(LoHistHumidNeb1, F), R(LoHumidNeb2, F),
    R(LoHistHumidNeb2, F), R(HiHumid_Nebul, F), R(HiHistHumid_Nebul, F), R(TimeOn_Nebul, I), R(TimeOff_Nebul, I),
    R(Modo_func_cortina, I), R(Tempo_mot_sdp, I), R(Pressao_dif_desej, I), R(Var_press_dif_Cort, I),
    R(Tempo_passoVM1, I), R(Tempo_Passo_1, I), R(Tempo_Passo_2, I), R(Tempo_Passo_3, I), R(Tempo_Passo_4, I),
    R(Tempo_Passo_5, I), R(Tempo_Passo_6, I), R(Tempo_Passo_7, I), R(Tempo_Passo_8, I), R(Tempo_Passo_9, I),
    R(Tempo_Passo_10, I), R(Tempo_des_cor, I), R(Tempo_auto_ajuste, I), R(Alarm1_LoTemp, T), R(Alarm1_HiTemp, T),
    R(Alarm1_HistTemp, T), R(Alarm1_LoHumid, F), R(Alarm1_HistHumid, F), R(Alrm1_Press_Lo, I), R(Alrm1_Press_Hi, I),
    R(Alrm1_HistPress, I), R(Alarm1_OutTmr, I), R(Alarm2_Tmr, I), R(Alrm2_OutTmr, I), R(Warp, I), R(Var_TempM, T),
    R(Var_Humid, F), R(Var_press_dif_Dtlog, I), R(Time, I), R(Opr, I), R(Day_1, I), R(SetPoint_1_PRG, T),
    R(Day_2, I), R(SetPoint_2_PRG, T), R(Day_3, I), R(SetPoint_3_PRG, T), R(Day_4, I), R(SetPoint_4_PRG, T),
    R(Day_5, I), R(SetPoint_5_PRG, T), R(Day_6, I), R(SetPoint_6_PRG, T), R(Day_7, I), R(SetPoint_7_PRG, T),
    R(Day_8, I), R(SetPoint_8_PRG, T), R(Day_9, I), R(SetPoint_9_PRG, T), R(Day_10, I), R(SetPoint_10_PRG, T),
    R(Day_11, I), R(SetPoint_11_PRG, T), R(Day_12, I), R(SetPoint_12_PRG, T), R(Day_13, I), R(SetPoint_13_PRG, T),
    R(Day_14, I), R(SetPoint_14_PRG, T), R(Day_15, I), R(SetPoint_15_PRG, T), R(Day_16, I), R(SetPoint_16_PRG, T),
    R(Day_17, I), R(SetPoint_17_PRG, T), R(Day_18, I), R(SetPoint_18_PRG, T), R(Day_19, I), R(SetPoint_19_PRG, T),
    R(Day_20, I), R(SetPoint_20_PRG, T), R(Temp1_Offset, T), R(Temp2_Offset, T), R(Temp3_Offset, T),
    R(Humid_Offset, F), R(Press_Offset, I), R(Atrelar_Temp2, I), R(Atrelar_Temp3, I), R(Delay_Outs, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm134, m), c}
constexpr LinhaCopia kLinhas56[] = {
    R(Heat_DifOn, T), R(Heat_DifOff, T), R(Heat_RefTemp, T), R(Pmp_Ret, I), R(Dis_DifOn, T), R(Hist_Dissip, T),
    R(Dis_RefTemp, T), R(S1_DeIce, T), R(S1_DeIceHist, T), R(S1_DeIceTmr, I), R(S1_OverTemp, T), R(S1_Hyst, T),
    R(S2_OverTemp, T), R(S2_Hyst, T), R(Pos_S3, I), R(Pos_S4, I), R(Funcao_RL2, I), R(Funcao_RL3, I),
    R(Funcao_RL4, I), R(Dif_S2S3_altres, T), R(Tempo_max_altres, I), R(Prior_altres, I), R(SP_S2_aquec_aux, T),
    R(SP_S3_aquec_aux, T), R(Hist_aquec_aux, T), R(Tempo_SP_ac_aq2, I), R(SP_S2_diss_calor, T),
    R(SP_S3_diss_calor, T), R(Hist_diss_calor, T), R(Modo_op_apoios, I), R(SP_barrilete, T), R(Hist_barrilete, T),
    R(Tempo_min_barr, I), R(Tempo_max_barr, I), R(T_min_oper_barr, I), R(AuxMode_RL2, I), R(AuxMode_RL3, I),
    R(AuxMode_RL4, I), R(Pmp_Mode_RL1, I), R(Pmp_Mode_RL2, I), R(Difer_temp, I), R(Alrm_MinTemp, T),
    R(Alrm_MaxTemp, T), R(Tcyc_RL2_Ton, I), R(Tcyc_RL2_Toff, I), R(Tcyc_RL3_Ton, I), R(Tcyc_RL3_Toff, I),
    R(Tcyc_RL4_Ton, I), R(Tcyc_RL4_Toff, I), R(SP2_Min_allowed, T), R(SP2_Max_allowed, T), R(SP3_Min_allowed, T),
    R(SP3_Max_allowed, T), R(SP4_Min_allowed, T), R(SP4_Max_allowed, T), R(Tempo_ac_man_RL2, I),
    R(Tempo_ac_man_RL3, I), R(Tempo_ac_man_RL4, I), R(Densidade_liq, I), R(Calor_espec_liq, I), R(Vazao_bomba, U),
    R(S1_Offset, T), R(S2_Offset, T), R(S3_Offset, T), R(S4_Offset, T), R(Indication, I), R(BuzzerOn, I),
    R(Sch_Mode1, I), R(Sch_Mode2, I), R(Sch_Mode3, I), R(S1_Name, I), R(S2_Name, I), R(S3_Name, I), R(S4_Name, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm135, m), c}
// TempMin and TempMax are T and follow the unit, while the Tempo fields with their similar prefix
// are integers and do not.
constexpr LinhaCopia kLinhas57[] = {
    R(SetNorm, T), R(HistNorm, T), R(EscalaTempo1, I), R(TempoNorm, I), R(TipoTempo2, I), R(TempoPortaFechada, I),
    R(SetEcon, T), R(HistEcon, T), R(IndicacaoEcon, I), R(EntreDegelos, I), R(TempoDegelo, I), R(TempoPortaDefr, I),
    R(DefrOnStart, I), R(TempMin, T), R(TempMax, T), R(TempoCompLigado, I), R(TempoPortaAberta, I), R(Delay, I),
    R(TempoMinComp, I), R(TempoCompErrS1, I), R(TempoCompDeslErroS1, I), R(Offset, T), R(GanhoFiltro, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm136, m), c}
// Four economy groups of seven rows each follow the normal rows: SetEcon1 is row 7, SetEcon2 row
// 14, SetEcon4 row 28, and TempoPorta4 ends them on row 34. Model 62 applies this list to its own
// record qm139 although the offsets are taken from qm136, which is why the two structures must
// keep the same places.
constexpr LinhaCopia kLinhas58[] = {
    R(SetNorm, T), R(HistNorm, T), R(EscalaTempo1, I), R(TempoNorm, I), R(TipoTempo2, I), R(TempoPortaFechada, I),
    R(SetEcon1, T), R(HistEcon1, T), R(IndicacaoEcon1, I), R(EscalaTempoEcon1, I), R(TmpEcon1, I),
    R(EscTempoPorta1, I), R(TempoPorta1, I), R(SetEcon2, T), R(HistEcon2, T), R(IndicacaoEcon2, I),
    R(EscalaTempoEcon2, I), R(TmpEcon2, I), R(EscTempoPorta2, I), R(TempoPorta2, I), R(SetEcon3, T),
    R(HistEcon3, T), R(IndicacaoEcon3, I), R(EscalaTempoEcon3, I), R(TmpEcon3, I), R(EscTempoPorta3, I),
    R(TempoPorta3, I), R(SetEcon4, T), R(HistEcon4, T), R(IndicacaoEcon4, I), R(EscalaTempoEcon4, I),
    R(TmpEcon4, I), R(EscTempoPorta4, I), R(TempoPorta4, I), R(RetModoEcon, I), R(MaxTmpSemDeg, I), R(MaxTmpDeg, I),
    R(TmpPortaAberDeg, I), R(DegEnerg, I), R(MinAlrmTemp, T), R(MaxAlrmTemp, T), R(TmpMaxSet, I),
    R(TmpPortAberAlrm, I), R(DelayInical, I), R(TmpMinCompOff, I), R(TmpErroCompOnS1, I), R(TmpErroCompOffS1, I),
    R(ModoOperVent, I), R(TmpVentOn, I), R(TmpVentOff, I), R(MinTensao, F), R(MaxTensao, F), R(TmpValTensao, I),
    R(OffsetTensao, F), R(EscTmpModoEcon4, I), R(RetModoEcon4, I), R(Offset, T), R(GanhoFiltro, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm121V2, m), c}
// Limiar_ and Hist_ rows are T, Tmp_ and Modo_ rows I. decimos is not set for this model, so the T
// rows are read back by Le::Escalado, unlike those of kLinhas37.
constexpr LinhaCopia kLinhas59[] = {
    R(Setpoint1, T), R(Setpoint2, T), R(Modo_Operacao, I), R(Histerese_Ref, T), R(Histerese_Aquec, T),
    R(Offset_Temp1, T), R(Offset_Temp2, T), R(Minimo_Setpoint, T), R(Maximo_Setpoint, T), R(Retardo_Partida, I),
    R(Tipo_Degelo, I), R(Cond_Ini_Deg, I), R(Tmp_Min_Entre_Deg_Refr, I), R(Tmp_Min_Entre_Deg_Aque, I),
    R(Tmp_Max_Refr, I), R(Limiar_Temp2_Ini_Deg, T), R(Tmp_Pre_Degelo, I), R(Tmp_Recolhimento_Gas_Deg, I),
    R(Degelo_Partida, I), R(Limiar_Temp2_Fim_Degelo, T), R(Tmp_Max_Degelo_Refr, I), R(Tmp_Max_Degelo_Aque, I),
    R(Vent_Lig_Degelo, I), R(Retardo_Primeiro_Degelo, I), R(Tempo_Temp1_Travada, I), R(Tempo_Drenagem, I),
    R(Modo_Vent_Comp_Apos_Dren, I), R(Limiar_Temp2_Fim_Fan_Delay, T), R(Tmp_Max_Ret_Vent_Apos_Dren, I),
    R(Tmp_Max_Ret_Comp_Apos_Dren, I), R(Modo_Vent_Refr_Aquec, I), R(Tmp_Vent_Lig, I), R(Tmp_Vent_Desl, I),
    R(Limiar_Temp2_Alta_Vent, T), R(Hist_Temp2_Ret_Vent, T), R(Limiar_Alrm_Temp1_Baixa, T),
    R(Hist_Alrm_Temp1_Baixa, T), R(Limiar_Alrm_Temp1_Alta, T), R(Hist_Alrm_Temp1_Alta, T), R(Tmp_Inib_Alrm_Ini, I),
    R(Tmp_Inib_Alrm_Apos_Dren, I), R(Tmp_Inib_Alrm_Porta_Aberta, I), R(Tmp_Inib_Alrm_Temp, I),
    R(Modo_Oper_Entrada_Dig, I), R(Modo_Oper_Saida_AUX, I), R(Tmp_Porta_Fec_Desl_Lamp, I),
    R(Tmp_Porta_Fec_Ativ_Set_Noturno, I), R(Tmp_Min_Comp_Lig, I), R(Tmp_Min_Comp_Desl, I),
    R(Tmp_Comp_Ligado_Er_S1, I), R(Tmp_Comp_Desl_Er_S1, I), R(Coef_Filtro_Dig_Temp1, I), R(Tmp_Bloqueio_Teclas, I),
    R(Habil_Funcoes_Controle, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm140, m), c}
// The unit is read from bit 0 alone, because bits 4 to 7 of the same member carry the version.
// TempLigEmErro and TempDeslEmErro are I, and a unit change leaves them as they are.
constexpr LinhaCopia kLinhas63[] = {
    R(setpoint, T), R(offset, T), R(minSetpoint, T), R(maxSetpoint, T), R(histerese, T), R(modoOper, I),
    R(retardo_lig, I), R(retardo_desl, I), R(tempoRefr, I), R(tempoDeg, I), R(energInstr, I), R(indicTravada, I),
    R(retardoEnerg, I), R(tempoFinalCicl, I), R(compErroSensor, I), R(TempLigEmErro, I), R(TempDeslEmErro, I),
    R(filtroDig, I), R(tempoTeclas, I), R(deslFuncCtrl, I),
};
#undef R

#define R(m, c) LinhaCopia{CAMPO(qm103super, m), c}
// The full 46 rows, shown for version 5 of model 36 and above. The shorter lists below are cut
// from it, so a field added here appears in all of them unless it is also named in their Sem
// calls. The A rows depend on AuxMode, row 17.
constexpr LinhaCopia kLinhas36[] = {
    R(Setpoint1, T), R(Setpoint2, F), R(Setpoint3, A), R(StartupDelay, I), R(ThermMode, I), R(ThermInf, T),
    R(ThermSup, T), R(ThermDifer, T), R(ThermRet, I), R(HumidMode, I), R(HumidInf, F), R(HumidSup, F),
    R(HumidDifer, F), R(HumidRet, I), R(HumidOn, I), R(HumidOff, I), R(AuxMode, I), R(AuxInf, A), R(AuxSup, A),
    R(AuxDifer, A), R(AuxRet, I), R(AuxEscala, I), R(AuxOn, I), R(AuxOff, I), R(AlrmTempInf, T), R(AlrmTempSup, T),
    R(AlrmUmidInf, F), R(AlrmUmidSup, F), R(RetardoAlrm, I), R(BuzzMode, I), R(BuzzTempInf, T), R(BuzzTempSup, T),
    R(BuzzUmidInf, F), R(BuzzUmidSup, F), R(BuzzMaxTherm, I), R(BuzzMaxHumid, I), R(BuzzMaxAux, I), R(BuzzOn, I),
    R(BuzzOff, I), R(RetardoBuzz, I), R(StateOutAir, I), R(Indicacao, I), R(OffsetTemp, T), R(OffsetUmid, F),
    R(TempoBloqueio, I), R(ShutdownEn, I),
};
#undef R

// clang-format on

// A layout without some of its fields, in the same order.
template <std::size_t N, std::size_t M>
constexpr std::array<LinhaCopia, N - M> Sem(const LinhaCopia (&linhas)[N],
                                            const std::array<std::uint32_t, M>& campos) {
  // The result has N - M entries, so each listed offset must match exactly one row: kLinhas36 has
  // 46 rows and four offsets leave 42. An offset that matches no row would make n run past the
  // end, which a constant expression rejects at compile time.
  std::array<LinhaCopia, N - M> resto{};
  std::size_t n = 0;
  for (const LinhaCopia& l : linhas) {
    if (std::find(campos.begin(), campos.end(), l.campo) == campos.end()) resto[n++] = l;
  }
  return resto;
}

// Model 36 by version: 1 and 2 without the start-up delay, the air output and the last two
// rows; 3 and 4 without the start-up delay. Model 60 without the delay and the last two.
constexpr auto kLinhas36v0 =
    Sem(kLinhas36, std::to_array({CAMPO(qm103super, StartupDelay), CAMPO(qm103super, StateOutAir),
                                  CAMPO(qm103super, TempoBloqueio), CAMPO(qm103super, ShutdownEn)}));
// Dropping StartupDelay, row 4 of kLinhas36, moves the later rows up: ThermMode is row 5 there and
// row 4 here.
constexpr auto kLinhas36v1 = Sem(kLinhas36, std::to_array({CAMPO(qm103super, StartupDelay)}));
constexpr auto kLinhas60 =
    Sem(kLinhas36, std::to_array({CAMPO(qm103super, StartupDelay), CAMPO(qm103super, TempoBloqueio),
                                  CAMPO(qm103super, ShutdownEn)}));
// Model 43: versions 1 and 2 without the operating mode and start/stop; version 1 also
// without the remote mode and the digital input.
constexpr auto kLinhas43v2 =
    Sem(kLinhas43v3, std::to_array({CAMPO(qm502, operMode), CAMPO(qm502, funcStartStop)}));
// With operMode and funcStartStop gone, ControlMode moves from row 4 to row 3 and hist_Dig from
// row 6 to row 4.
constexpr auto kLinhas43v1 =
    Sem(kLinhas43v3, std::to_array({CAMPO(qm502, operMode), CAMPO(qm502, funcStartStop),
                                    CAMPO(qm502, RemoteMode), CAMPO(qm502, DigIn)}));
// The table of model 62 has the columns of model 58's, at the same places.
static_assert(offsetof(DadosRec_qm136, SetNorm) == offsetof(DadosRec_qm139, SetNorm) &&
              offsetof(DadosRec_qm136, GanhoFiltro) == offsetof(DadosRec_qm139, GanhoFiltro) &&
              sizeof(DadosRec_qm136::GanhoFiltro) == sizeof(DadosRec_qm139::GanhoFiltro));

// What a case reads when it chooses its patterns and its layout: the block's
// members when showing, the option boxes when reading back.
struct Contexto {
  // Decides which of the others are meaningful: when false the three numbers come from the block
  // and k stays at -1, when true k is filled and the numbers stay 0.
  bool salvando = false;
  std::int64_t tipo = 0;
  std::int64_t segunda = 0;
  // Needed by Escolhe36 alone, to tell versions 3 and 4, stored under 53, from 1 and 2.
  std::int64_t modeloBloco = 0;
  // -1 stands for no choice; adding 1 to the version index then gives 0, which Escolhe43,
  // Escolhe48 and Escolhe52 answer with their default layout.
  Opcoes k{-1, -1, -1};
};

using Escolha = std::span<const LinhaCopia> (*)(const Contexto&);

// When the temperature pattern is "#0" (whole units).
enum class Unidade : std::uint8_t {
  Nenhuma,
  TipoUm,       // the type member is 1
  TipoNaoZero,  // the type member is not 0
  ByteNaoZero,  // the type member's low byte is not 0
  // Suits members that pack other choices above the unit, where a comparison with 1 would miss a
  // value such as 0x45.
  Bit0,         // bit 0 of the type member is set
};

// When the pressure pattern is "#0".
enum class Pressao : std::uint8_t {
  Nenhuma,
  TipoAteUm,     // the type member is 1 or less
  SegundaNaoUm,  // the second option member is not 1
  // Versao43 sets this bit from box 0, so index 0 there means whole numbers.
  Bit1Limpo,     // bit 1 of the type member is clear
};

// The rows of class D: in tenths, or in whole units.
enum class Divisor : std::uint8_t {
  Nenhum,
  TemperaturaEmDecimos,  // tenths in Celsius (type 0, box 0 at index 0)
  PressaoEmDecimos,      // tenths in bar (type not 0, box 0 not at index 0)
};

// How the type member is written on reading back.
enum class RegraTipo : std::uint8_t {
  Mantem,  // not written
  Indice,  // the index of box 0, to the member's width
  Zero,
  Unidades25,  // 2 x (box 0 not at 0) + (box 1 not at 0)
  Opcoes31,    // box 0 into the type member, box 1 into the second member
  Variante36,  // bit 0 the unit, bit 1 version 5 and above; the model member 36 or 53
  Versao43,    // bits 2-7 the version number, bit 1 box 0, bit 0 box 1
  Sensor44,    // bit 1 box 0, bit 0 box 1, bits 2-7 kept, bit 8 box 1's bit 1
  Opcoes48,    // bit 0 box 0, bits 1-3 box 1, bits 4-7 the version number
  Versao63,    // bit 0 box 0, bits 4-7 the version (12 or 13), bits 1-3 kept
};

// Describes a record member by position, so that one set of routines can serve every record type.
// Le treats a width other than 1 or 2 as 4; Grava accepts any width.
struct Membro {
  std::int32_t campo = -1;  // byte offset; -1 for none
  std::uint8_t largura = 0;
};

// Takes offset and width from the structure, so a change of the member's type is followed by Le
// and Grava without touching the tables.
#define MEMBRO(sufixo, m)                                                                   \
  Membro {                                                                                  \
    static_cast<std::int32_t>(offsetof(DadosRec_##sufixo, m)), sizeof(DadosRec_##sufixo::m) \
  }

// One row of kModelos: what Carrega, Salva and GravaFinais need to know about a model. The
// defaults describe the plainest case, a layout with no unit, no version and nothing but the rows
// to write back, so a row of the table states only its deviations.
struct Modelo2a63 {
  // Slots not filled in are 0; codes 10 and 11, for example, share one row of the table.
  std::array<std::int8_t, 4> codigos;
  // Compared with the sufixo of each VarianteReceita, so it must match in spelling and case.
  const char* bloco;
  std::span<const LinhaCopia> linhas{};  // the layout, when `escolha` is null
  // Set for models 36, 43, 48 and 52, whose rows depend on the version; linhas is then left empty
  // and not used.
  Escolha escolha = nullptr;
  Unidade unidade = Unidade::Nenhuma;
  Pressao pressao = Pressao::Nenhuma;
  Divisor divisor = Divisor::Nenhum;
  Membro auxiliar{};     // the auxiliary mode: below 2 the auxiliary rows follow the unit, else one decimal
  bool decimos = false;  // tenths read back by TextoParaDecimos
  // Set for model 25 alone; relies on the row positions of kLinhas25.
  bool limitesSetpoint = false;        // the setpoint rows' limit cells show the stages' limits
  // Entries not filled in keep campo -1 and are passed over by Grava. Model 44 gives one width as
  // 2 itself instead of taking it from sizeof.
  std::array<Membro, 4> reservados{};  // 0 on reading back
  Membro modelo{};                     // the model code on reading back
  Membro tipo{};
  Membro segunda{};
  RegraTipo regra = RegraTipo::Mantem;
};

// Without a version chosen the builder shows every row, as for version 5.
int Versao36(const Opcoes& k) {
  // 0 stands for versions 1 and 2, 1 for 3 and 4, 2 for 5 and above.
  return k[1] < 0 ? 2 : k[1];
}

std::span<const LinhaCopia> Escolhe36(const Contexto& c) {
  // Showing follows the rule by which the option boxes are set from the block.
  const int versao = c.salvando ? Versao36(c.k) : ((c.tipo & 2) != 0 ? 2 : (c.modeloBloco == 53 ? 1 : 0));
  // Bit 1 of the type outranks the model code: type 3 gives 2 and the full list whatever
  // modeloBloco holds; with the bit clear, 53 gives 1 and any other code 0. GravaFinais writes the
  // same two marks, so a saved block comes back with the layout it was saved in.
  if (versao >= 2) return kLinhas36;
  if (versao == 1) return kLinhas36v1;
  return kLinhas36v0;
}

std::span<const LinhaCopia> Escolhe43(const Contexto& c) {
  // The version sits in bits 2 to 7. A type of 10 is binary 1010: shifted by two it gives 2, and
  // Versao43 writes it back from index 1 as (1 + 1) << 2 plus the unit bit. The mask removes the
  // sign Le extends, without which 0x8C in a one-byte member would give a negative version.
  const std::int64_t versao = c.salvando ? c.k[2] + 1 : (c.tipo & 0xFF) >> 2;
  if (versao == 1) return kLinhas43v1;
  if (versao == 2) return kLinhas43v2;
  return kLinhas43v3;  // version 3 and above, and no version, as the grid is built
}

std::span<const LinhaCopia> Escolhe48(const Contexto& c) {
  // Version in bits 4 to 7: the byte 0x45 gives 4. From a one-byte member Le returns 0xC1 as -63,
  // and the mask turns that back into 193, hence version 12.
  const std::int64_t versao = c.salvando ? c.k[2] + 1 : (c.tipo & 0xFF) >> 4;
  if (versao == 1) return kLinhas48v1;
  if (versao == 4) return kLinhas48v4;
  return kLinhas48vx;
}

std::span<const LinhaCopia> Escolhe52(const Contexto& c) {
  const std::int64_t versao = c.salvando ? c.k[2] + 1 : (c.tipo & 0xFF) >> 4;
  // The first branch names the span type because the two arrays differ in length and so have no
  // common type of their own.
  return versao == 1 ? std::span<const LinhaCopia>(kLinhas52v1) : kLinhas52v2;
}

// clang-format off
const Modelo2a63 kModelos[] = {
    {.codigos = {2}, .bloco = "qm101plus", .linhas = kLinhas2, .decimos = true,
     .reservados = {MEMBRO(qm101plus, livre1), MEMBRO(qm101plus, livre2), MEMBRO(qm101plus, livre3),
                    MEMBRO(qm101plus, livre4)},
     .modelo = MEMBRO(qm101plus, modelo)},
    {.codigos = {3}, .bloco = "qm102", .linhas = kLinhas3, .decimos = true,
     .reservados = {MEMBRO(qm102, livre1), MEMBRO(qm102, livre2)}, .modelo = MEMBRO(qm102, modelo)},
    {.codigos = {5}, .bloco = "qm103", .linhas = kLinhas5, .decimos = true,
     .reservados = {MEMBRO(qm103, livre1)}, .modelo = MEMBRO(qm103, modelo)},
    {.codigos = {6}, .bloco = "qm101clock", .linhas = kLinhas6, .unidade = Unidade::TipoUm, .decimos = true,
     .reservados = {MEMBRO(qm101clock, livre1), MEMBRO(qm101clock, livre2a), MEMBRO(qm101clock, livre2b)},
     .modelo = MEMBRO(qm101clock, modelo), .tipo = MEMBRO(qm101clock, tipo), .regra = RegraTipo::Indice},
    {.codigos = {8}, .bloco = "qm104", .linhas = kLinhas8,
     .reservados = {MEMBRO(qm104, livre1)}, .modelo = MEMBRO(qm104, modelo)},
    {.codigos = {10, 11}, .bloco = "qm105", .linhas = kLinhas10,
     .reservados = {MEMBRO(qm105, livre1)}, .modelo = MEMBRO(qm105, modelo)},
    {.codigos = {12, 13}, .bloco = "qm106", .linhas = kLinhas12, .decimos = true,
     .reservados = {MEMBRO(qm106, livre1), MEMBRO(qm106, livre2)}, .modelo = MEMBRO(qm106, modelo)},
    {.codigos = {14}, .bloco = "qm107plus", .linhas = kLinhas14, .decimos = true,
     .reservados = {MEMBRO(qm107plus, livre1)}, .modelo = MEMBRO(qm107plus, modelo)},
    {.codigos = {15}, .bloco = "qm108", .linhas = kLinhas15, .unidade = Unidade::TipoNaoZero,
     .reservados = {MEMBRO(qm108, livre1)}, .modelo = MEMBRO(qm108, modelo), .tipo = MEMBRO(qm108, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {16}, .bloco = "qm109", .linhas = kLinhas16, .divisor = Divisor::TemperaturaEmDecimos,
     .reservados = {MEMBRO(qm109, livre1)}, .modelo = MEMBRO(qm109, modelo), .tipo = MEMBRO(qm109, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {17}, .bloco = "qm110", .linhas = kLinhas17, .unidade = Unidade::TipoNaoZero,
     .reservados = {MEMBRO(qm110, livre1)}, .modelo = MEMBRO(qm110, modelo), .tipo = MEMBRO(qm110, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {18}, .bloco = "qm111", .linhas = kLinhas18, .unidade = Unidade::TipoNaoZero,
     .reservados = {MEMBRO(qm111, livre1)}, .modelo = MEMBRO(qm111, modelo), .tipo = MEMBRO(qm111, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {19}, .bloco = "qm108v2", .linhas = kLinhas19, .unidade = Unidade::TipoNaoZero,
     .reservados = {MEMBRO(qm108v2, livre1)}, .modelo = MEMBRO(qm108v2, modelo), .tipo = MEMBRO(qm108v2, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {20, 21}, .bloco = "qm105", .linhas = kLinhas20, .divisor = Divisor::PressaoEmDecimos,
     .reservados = {MEMBRO(qm105, livre1)}, .modelo = MEMBRO(qm105, modelo), .tipo = MEMBRO(qm105, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {23}, .bloco = "damparo2", .linhas = kLinhas23,
     .reservados = {MEMBRO(damparo2, livre1)}, .modelo = MEMBRO(damparo2, modelo)},
    {.codigos = {24}, .bloco = "trifasico", .linhas = kLinhas24,
     .reservados = {MEMBRO(trifasico, livre1)}, .modelo = MEMBRO(trifasico, modelo)},
    {.codigos = {25}, .bloco = "qm113", .linhas = kLinhas25, .pressao = Pressao::TipoAteUm, .limitesSetpoint = true,
     .reservados = {MEMBRO(qm113, livre1)}, .modelo = MEMBRO(qm113, modelo), .tipo = MEMBRO(qm113, tipo),
     .regra = RegraTipo::Unidades25},
    {.codigos = {26}, .bloco = "qm114", .linhas = kLinhas26, .unidade = Unidade::TipoUm,
     .reservados = {MEMBRO(qm114, livre1)}, .modelo = MEMBRO(qm114, modelo), .tipo = MEMBRO(qm114, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {27}, .bloco = "qm115", .linhas = kLinhas27,
     .reservados = {MEMBRO(qm115, livre1)}, .modelo = MEMBRO(qm115, modelo), .tipo = MEMBRO(qm115, tipo),
     .regra = RegraTipo::Zero},
    {.codigos = {28}, .bloco = "qm116", .linhas = kLinhas28,
     .reservados = {MEMBRO(qm116, livre1)}, .modelo = MEMBRO(qm116, modelo)},
    {.codigos = {29}, .bloco = "qm117", .linhas = kLinhas29, .unidade = Unidade::TipoUm,
     .reservados = {MEMBRO(qm117, livre3)}, .modelo = MEMBRO(qm117, modelo), .tipo = MEMBRO(qm117, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {30}, .bloco = "qm118log", .linhas = kLinhas30, .unidade = Unidade::TipoNaoZero,
     .reservados = {MEMBRO(qm118log, livre2)}, .modelo = MEMBRO(qm118log, modelo), .tipo = MEMBRO(qm118log, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {31}, .bloco = "qm119", .linhas = kLinhas31, .unidade = Unidade::TipoUm,
     .pressao = Pressao::SegundaNaoUm, .reservados = {MEMBRO(qm119, livre3)}, .modelo = MEMBRO(qm119, modelo),
     .tipo = MEMBRO(qm119, opcao1), .segunda = MEMBRO(qm119, opcao0), .regra = RegraTipo::Opcoes31},
    {.codigos = {32}, .bloco = "qm120", .linhas = kLinhas32, .unidade = Unidade::TipoUm,
     .auxiliar = MEMBRO(qm120, AuxMode), .reservados = {MEMBRO(qm120, livre4)}, .modelo = MEMBRO(qm120, modelo),
     .tipo = MEMBRO(qm120, tipo), .regra = RegraTipo::Indice},
    {.codigos = {33}, .bloco = "qm112V2", .linhas = kLinhas33,
     .reservados = {MEMBRO(qm112V2, livre2)}, .modelo = MEMBRO(qm112V2, modelo)},
    {.codigos = {34}, .bloco = "damparo4", .linhas = kLinhas34, .unidade = Unidade::TipoUm,
     .reservados = {MEMBRO(damparo4, livre2)}, .modelo = MEMBRO(damparo4, modelo), .tipo = MEMBRO(damparo4, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {35}, .bloco = "qm108v3", .linhas = kLinhas35, .unidade = Unidade::TipoNaoZero,
     .reservados = {MEMBRO(qm108v3, livre2)}, .modelo = MEMBRO(qm108v3, modelo), .tipo = MEMBRO(qm108v3, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {36}, .bloco = "qm103super", .escolha = &Escolhe36, .unidade = Unidade::Bit0,
     .auxiliar = MEMBRO(qm103super, AuxMode), .reservados = {MEMBRO(qm103super, livre2)},
     .modelo = MEMBRO(qm103super, modelo), .tipo = MEMBRO(qm103super, tipo), .regra = RegraTipo::Variante36},
    {.codigos = {37}, .bloco = "qm121", .linhas = kLinhas37, .unidade = Unidade::TipoUm, .decimos = true,
     .reservados = {MEMBRO(qm121, livre1), MEMBRO(qm121, livre2)}, .modelo = MEMBRO(qm121, modelo),
     .tipo = MEMBRO(qm121, tipo), .regra = RegraTipo::Indice},
    {.codigos = {39}, .bloco = "qm122", .linhas = kLinhas39, .unidade = Unidade::TipoUm, .decimos = true,
     .reservados = {MEMBRO(qm122, livre2)}, .modelo = MEMBRO(qm122, modelo), .tipo = MEMBRO(qm122, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {40}, .bloco = "qm123", .linhas = kLinhas40,
     .reservados = {MEMBRO(qm123, livre2)}, .modelo = MEMBRO(qm123, modelo)},
    {.codigos = {41}, .bloco = "qm124", .linhas = kLinhas41, .unidade = Unidade::TipoUm,
     .reservados = {MEMBRO(qm124, livre2)}, .modelo = MEMBRO(qm124, modelo), .tipo = MEMBRO(qm124, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {42}, .bloco = "qm108v3", .linhas = kLinhas42, .unidade = Unidade::TipoNaoZero,
     .reservados = {MEMBRO(qm108v3, livre2)}, .modelo = MEMBRO(qm108v3, modelo), .tipo = MEMBRO(qm108v3, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {43}, .bloco = "qm502", .escolha = &Escolhe43, .pressao = Pressao::Bit1Limpo,
     .reservados = {MEMBRO(qm502, livre2)}, .modelo = MEMBRO(qm502, modelo), .tipo = MEMBRO(qm502, tipo),
     .regra = RegraTipo::Versao43},
    {.codigos = {44}, .bloco = "qm106v4", .linhas = kLinhas44, .unidade = Unidade::ByteNaoZero,
     .reservados = {MEMBRO(qm106v4, livre2), Membro{static_cast<std::int32_t>(offsetof(DadosRec_qm106v4, livre1)), 2}},
     .modelo = MEMBRO(qm106v4, modelo), .tipo = MEMBRO(qm106v4, tipo), .regra = RegraTipo::Sensor44},
    {.codigos = {46}, .bloco = "qm128", .linhas = kLinhas46, .unidade = Unidade::TipoUm,
     .reservados = {MEMBRO(qm128, livre2)}, .modelo = MEMBRO(qm128, modelo), .tipo = MEMBRO(qm128, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {47}, .bloco = "qm129", .linhas = kLinhas47, .unidade = Unidade::TipoUm,
     .reservados = {MEMBRO(qm129, livre3)}, .modelo = MEMBRO(qm129, modelo), .tipo = MEMBRO(qm129, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {48}, .bloco = "qm130", .escolha = &Escolhe48, .unidade = Unidade::Bit0,
     .reservados = {MEMBRO(qm130, livre2)}, .modelo = MEMBRO(qm130, modelo), .tipo = MEMBRO(qm130, tipo),
     .regra = RegraTipo::Opcoes48},
    {.codigos = {49}, .bloco = "qm131", .linhas = kLinhas49,
     .reservados = {MEMBRO(qm131, livre2)}, .modelo = MEMBRO(qm131, modelo)},
    {.codigos = {52}, .bloco = "qm106log", .escolha = &Escolhe52, .unidade = Unidade::Bit0,
     .modelo = MEMBRO(qm106log, modelo), .tipo = MEMBRO(qm106log, tipo), .regra = RegraTipo::Opcoes48},
    {.codigos = {54}, .bloco = "qm133log", .linhas = kLinhas54,
     .modelo = MEMBRO(qm133log, modelo), .tipo = MEMBRO(qm133log, tipo), .regra = RegraTipo::Zero},
    {.codigos = {55}, .bloco = "damparo4v3", .linhas = kLinhas55, .unidade = Unidade::TipoUm,
     .modelo = MEMBRO(damparo4v3, modelo), .tipo = MEMBRO(damparo4v3, tipo), .regra = RegraTipo::Indice},
    {.codigos = {56}, .bloco = "qm134", .linhas = kLinhas56, .unidade = Unidade::TipoUm,
     .tipo = MEMBRO(qm134, tipo), .regra = RegraTipo::Indice},
    {.codigos = {57}, .bloco = "qm135", .linhas = kLinhas57, .unidade = Unidade::TipoUm,
     .modelo = MEMBRO(qm135, modelo), .tipo = MEMBRO(qm135, tipo), .regra = RegraTipo::Indice},
    {.codigos = {58}, .bloco = "qm136", .linhas = kLinhas58, .unidade = Unidade::TipoUm,
     .modelo = MEMBRO(qm136, modelo), .tipo = MEMBRO(qm136, tipo), .regra = RegraTipo::Indice},
    {.codigos = {59}, .bloco = "qm121V2", .linhas = kLinhas59, .unidade = Unidade::TipoUm,
     .modelo = MEMBRO(qm121V2, modelo), .tipo = MEMBRO(qm121V2, tipo), .regra = RegraTipo::Indice},
    {.codigos = {60}, .bloco = "qm103super", .linhas = kLinhas60, .unidade = Unidade::Bit0,
     .auxiliar = MEMBRO(qm103super, AuxMode), .reservados = {MEMBRO(qm103super, livre2)},
     .modelo = MEMBRO(qm103super, modelo), .tipo = MEMBRO(qm103super, tipo), .regra = RegraTipo::Indice},
    {.codigos = {62}, .bloco = "qm139", .linhas = kLinhas58, .unidade = Unidade::TipoUm,
     .reservados = {MEMBRO(qm139, livreBloco)}, .modelo = MEMBRO(qm139, modelo), .tipo = MEMBRO(qm139, tipo),
     .regra = RegraTipo::Indice},
    {.codigos = {63}, .bloco = "qm140", .linhas = kLinhas63, .unidade = Unidade::Bit0,
     .reservados = {MEMBRO(qm140, livreBloco)}, .modelo = MEMBRO(qm140, modelo), .tipo = MEMBRO(qm140, tipo),
     .regra = RegraTipo::Versao63},
};
// clang-format on

const Modelo2a63& DescricaoDe(int modelo) {
  const Modelo2a63* d = LinhaDoCodigo(std::span<const Modelo2a63>(kModelos), modelo);
  // Happens for a code that no row of kModelos lists, such as the racks' 45, 51 and 61, which
  // SecoesDaCopia therefore sorts out beforehand.
  if (d == nullptr) throw std::logic_error("No layout for model " + std::to_string(modelo));
  return *d;
}

std::span<std::byte> BlocoDe(const ManipulaControles& controles, const char* sufixo) {
  // The span gives access to the recipe's own bytes, so what Salva writes through it changes the
  // recipe directly; the const on controles does not prevent that.
  for (const VarianteReceita& v : Variantes()) {
    if (std::strcmp(v.sufixo, sufixo) == 0) return v.bloco(*controles.receita);
  }
  throw std::logic_error(std::string("No block DadosRec_") + sufixo);
}

// A member as a signed number of its width.
std::int64_t Le(std::span<const std::byte> bloco, Membro m) {
  // A missing member reads as 0, which makes the rules see type 0 and auxiliary mode 0 instead of
  // needing a test of their own.
  if (m.campo < 0) return 0;
  if (m.largura == 1) return static_cast<std::int8_t>(bloco[static_cast<std::size_t>(m.campo)]);
  if (m.largura == 2) {
    std::int16_t v;
    // Copied with memcpy, because an offset in a byte span promises no alignment to the compiler.
    std::memcpy(&v, bloco.data() + m.campo, sizeof v);
    return v;
  }
  std::int32_t v;
  std::memcpy(&v, bloco.data() + m.campo, sizeof v);
  return v;
}

// The low bytes of a value into a member of any width; nothing for none.
void Grava(std::span<std::byte> bloco, Membro m, std::int64_t valor) {
  if (m.campo < 0) return;
  // Writes the lowest byte first: 262, or 0x0106, becomes 06 01 in two bytes and 06 in one, the
  // upper part being dropped. On a little-endian machine this is the order Le reads back.
  for (std::size_t i = 0; i < m.largura; ++i) {
    // Beyond eight bytes the shift would exceed the width of valor, so the sign fills the rest;
    // this lets a long reserved member be cleared in one call.
    const std::int64_t byte = i < sizeof valor ? (valor >> (8 * i)) & 0xFF : (valor < 0 ? 0xFF : 0);
    bloco[static_cast<std::size_t>(m.campo) + i] = static_cast<std::byte>(byte);
  }
}

bool Inteira(Unidade u, std::int64_t tipo) {
  switch (u) {
    case Unidade::Nenhuma:
      return false;
    case Unidade::TipoUm:
      return tipo == 1;
    case Unidade::TipoNaoZero:
      return tipo != 0;
    case Unidade::ByteNaoZero:
      return (tipo & 0xFF) != 0;
    case Unidade::Bit0:
      return (tipo & 1) != 0;
  }
  return false;
}

bool Inteira(Pressao p, const Contexto& c) {
  switch (p) {
    case Pressao::Nenhuma:
      return false;
    case Pressao::TipoAteUm:
      return c.tipo <= 1;
    case Pressao::SegundaNaoUm:
      return c.segunda != 1;
    case Pressao::Bit1Limpo:
      return (c.tipo & 2) == 0;
  }
  return false;
}

bool EmDecimos(Divisor d, const Contexto& c) {
  // Showing asks the type member, reading back the unit box, each for its unit.
  const std::int64_t unidade = c.salvando ? c.k[0] : c.tipo;
  // The two rules are opposites: for unit 0 class D is in tenths under TemperaturaEmDecimos and
  // whole under PressaoEmDecimos.
  switch (d) {
    case Divisor::Nenhum:
      return true;
    case Divisor::TemperaturaEmDecimos:
      return unidade == 0;
    case Divisor::PressaoEmDecimos:
      return unidade != 0;
  }
  return true;
}

copia::Formatos FormatosDe(const Modelo2a63& d, int modelo, const Contexto& c,
                           std::span<const std::byte> bloco) {
  copia::Formatos f;
  // When reading back, tipo is 0 and this stays false for each Unidade. The T rows are still read
  // alike, since Decimal's two patterns share their le and escala.
  f.temperaturaInteira = Inteira(d.unidade, c.tipo);
  f.pressaoInteira = Inteira(d.pressao, c);
  // AuxMode 1 with whole temperatures gives whole auxiliary rows; AuxMode 2 or more keeps one
  // decimal regardless of the unit. A model without the member reads 0 and follows the temperature
  // pattern.
  f.auxiliarInteira = Le(bloco, d.auxiliar) < 2 && f.temperaturaInteira;
  f.divide = EmDecimos(d.divisor, c);
  f.decimos = d.decimos;
  f.comDecimal = modelo != 13;
  return f;
}

std::span<const LinhaCopia> LinhasDe(const Modelo2a63& d, const Contexto& c) {
  return d.escolha != nullptr ? d.escolha(c) : d.linhas;
}

Contexto ContextoDe(const ManipulaControles& controles, const Modelo2a63& d, std::span<const std::byte> bloco,
                    bool salvando) {
  // The block may still describe the previous unit or version, so reading back goes by the option
  // boxes and leaves the stored numbers out.
  if (salvando) return {.salvando = true, .k = controles.OpcoesAtuais()};
  return {.tipo = Le(bloco, d.tipo), .segunda = Le(bloco, d.segunda), .modeloBloco = Le(bloco, d.modelo)};
}

void Carrega(ManipulaControles& controles, int modelo) {
  const Modelo2a63& d = DescricaoDe(modelo);
  const std::span<std::byte> bloco = BlocoDe(controles, d.bloco);
  const Contexto c = ContextoDe(controles, d, bloco, false);
  const copia::Secao secao{bloco, LinhasDe(d, c)};
  // A single section starting at row 1. It checks fields and rows first and then fills the value
  // column, which the step below depends on.
  copia::CarregaSecoes(controles, {&secao, 1}, FormatosDe(d, modelo, c, bloco));
  if (d.limitesSetpoint) {
    // Each stage's setpoint row shows the stage's stored limits (rows 7-8, 11-12, ...) as its own.
    StringGridModel& g = *controles.grade;
    for (int etapa = 0; etapa < 4; ++etapa) {
      // Copies the text of the value cell, so the limit carries the same decimals: stage 3 (etapa
      // 2) takes its minimum for row 3 from row 15 and its maximum from row 16.
      g.SetCell(StringGridModel::kColunaMinimo, etapa + 1,
                g.Cell(StringGridModel::kColunaValor, 7 + 4 * etapa));
      g.SetCell(StringGridModel::kColunaMaximo, etapa + 1,
                g.Cell(StringGridModel::kColunaValor, 8 + 4 * etapa));
    }
  }
}

std::int64_t Bit0(int indice) {
  // Index 2 gives 0, which Sensor44 uses: the third choice is recorded in bit 8 instead.
  return indice & 1;
}

// Runs after the rows are stored. Only the type, second, model and reserved members are touched;
// anything else without a row keeps its bytes.
void GravaFinais(const Modelo2a63& d, int modelo, const Contexto& c, std::span<std::byte> bloco) {
  for (const Membro& r : d.reservados) Grava(bloco, r, 0);
  const Opcoes& k = c.k;
  // Versions 3 and above of model 36 are stored under 53, with the layout they were read in.
  Grava(bloco, d.modelo, d.regra == RegraTipo::Variante36 && Versao36(k) >= 1 ? 53 : modelo);
  // Taken before the switch overwrites the member, for the two rules that keep some of its bits,
  // Sensor44 and Versao63.
  const std::int64_t antigo = Le(bloco, d.tipo) & 0xFF;
  switch (d.regra) {
    case RegraTipo::Mantem:
      break;
    case RegraTipo::Indice:
      Grava(bloco, d.tipo, k[0]);
      break;
    case RegraTipo::Zero:
      Grava(bloco, d.tipo, 0);
      break;
    case RegraTipo::Unidades25:
      // Boxes at indexes 1 and 0 give 2, boxes at 0 and 1 give 1. Pressao::TipoAteUm tests for 1
      // or less and so recovers the choice of box 0.
      Grava(bloco, d.tipo, 2 * (k[0] != 0) + (k[1] != 0));
      break;
    case RegraTipo::Opcoes31:
      // Box 0 goes to segunda, which sets the pressure pattern, and box 1 to tipo, which sets the
      // temperature pattern; swapping the two lines' indexes would exchange the units.
      Grava(bloco, d.segunda, k[0]);
      Grava(bloco, d.tipo, k[1]);
      break;
    case RegraTipo::Variante36:
      // Box 1 at index 2 with unit index 1 gives 3; at index 1 the same unit gives 1 and only the
      // model code 53 tells the version.
      Grava(bloco, d.tipo, Bit0(k[0]) | (Versao36(k) == 2 ? 2 : 0));
      break;
    case RegraTipo::Versao43:
      // Boxes at 1, 0 and 1 give 2 << 2 | 1 << 1 | 0, which is 10. Escolhe43 then finds version 2
      // and Bit1Limpo a set bit, so pressures keep their decimal.
      Grava(bloco, d.tipo, ((k[2] + 1) & 63) << 2 | Bit0(k[0]) << 1 | Bit0(k[1]));
      break;
    // With an old byte of 0x14 and boxes at 1 and 2 the result is 0x116: the upper six bits
    // survive, bit 1 comes from box 0, bit 0 stays clear and bit 8 is set.
    case RegraTipo::Sensor44:
      // PT-1000 (2) keeps bit 0 clear, as every installation reads it, and sets bit 8.
      Grava(bloco, d.tipo, (antigo & 0xFC) | Bit0(k[0]) << 1 | Bit0(k[1]) | Bit0(k[1] >> 1) << 8);
      break;
    case RegraTipo::Opcoes48:
      // Boxes at 1, 2 and 3 give 1 | 4 | 0x40, which is 0x45. Escolhe48 reads version 4 from it
      // and Unidade::Bit0 the whole-number pattern.
      Grava(bloco, d.tipo, Bit0(k[0]) | (k[1] & 7) << 1 | ((k[2] + 1) & 15) << 4);
      break;
    case RegraTipo::Versao63:
      // An old byte of 0xC6 with both boxes at 1 gives 0x06 | 0x01 | 0xD0, which is 0xD7: the
      // version goes from 12 to 13 and bits 1 to 3 keep their value.
      Grava(bloco, d.tipo, (antigo & 0x0E) | Bit0(k[0]) | ((k[1] + 12) & 15) << 4);
      break;
  }
}

void Salva(ManipulaControles& controles, int modelo) {
  const Modelo2a63& d = DescricaoDe(modelo);
  const std::span<std::byte> bloco = BlocoDe(controles, d.bloco);
  const Contexto c = ContextoDe(controles, d, bloco, true);
  const copia::Secao secao{bloco, LinhasDe(d, c)};
  copia::SalvaSecoes(controles, {&secao, 1}, FormatosDe(d, modelo, c, bloco));
  // Comes last, so a cell that cannot be converted raises before the model, type and reserved
  // members change. It also needs the type still stored in the block for the bits it keeps.
  GravaFinais(d, modelo, c, bloco);
}

// One dispatch row per model of the layouts, then the racks.
std::vector<CopiaModelo> MontaCopias() {
  std::vector<CopiaModelo> copias;
  // The rows share one pair of functions, which find their description again by the model code.
  for (const Modelo2a63& d : kModelos) copias.push_back({d.codigos, &Carrega, &Salva});
  // These three codes are not in kModelos; SecoesDaCopia tests for the same three and has to
  // follow any change here.
  copias.push_back({{45, 51, 61}, &CarregaRack, &SalvaRack});
  return copias;
}

}  // namespace

std::vector<copia::Secao> SecoesDaCopia(ManipulaControles& controles, int modelo, bool salvando) {
  if (modelo == 45 || modelo == 51 || modelo == 61) return SecoesDoRack(controles, modelo, salvando);
  const Modelo2a63& d = DescricaoDe(modelo);
  const std::span<std::byte> bloco = BlocoDe(controles, d.bloco);
  // salvando decides whether the version comes from the boxes or from the block, so the two
  // directions can return different rows for the same model until the choice has been saved.
  return {{bloco, LinhasDe(d, ContextoDe(controles, d, bloco, salvando))}};
}

std::span<const CopiaModelo> Copias2a63() {
  // Built on the first call and unchanged afterwards, so the span handed out stays valid for the
  // rest of the program.
  static const std::vector<CopiaModelo> copias = MontaCopias();
  return copias;
}
