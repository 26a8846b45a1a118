/*
 * Spells out the layout of each recipe record once, as a macro list of tagged entries, and expands
 * that list into the record and its column list, which the descriptions in
 * Tabelas2a61Descricoes.cpp then use. The tag of an entry picks its handling: NEXILO_MEMBRO_ plus
 * the tag declares the member, NEXILO_COLUNA_ plus the tag gives its share of the columns. Moving
 * an entry therefore moves the member, and an offsetof taken from the record moves with it. The
 * suffix lists near the end split the tables between the shared engine and hand-written Salva_ and
 * Carrega_ members, and both lists yield the extern descriptions that close the header.
 */
#pragma once
// Records of the recipe tables of model codes 3 to 59 (the racks are in RackRegistros.h),
// each the list of its members in memory order for NEXILO_REGISTRO. Members named
// reservado or livre are words of the recipe image that no table stores.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "recipedb/RackRegistros.h"
#include "recipedb/TableDescription.h"

// Runs of 16-bit and 8-bit words that no table stores.
#define NEXILO_MEMBRO_RN(m, n) std::int16_t m[n] = {};
// Empty on purpose: the run takes up room in the record but adds nothing to the column list, so no
// statement asks a table for a column named after it. In qm117, X(RN, livre2, 10) puts 10 words of
// 16 bits, 20 bytes, between Reverso and livre3 and leaves the columns as they were. The macro
// still has to exist and take both arguments, because the same list entry serves the record and
// the columns; without it the bare macro name would stay in the expansion and the build would
// stop.
#define NEXILO_COLUNA_RN(m, n)
// Here n counts bytes, not 16-bit words as in RN: X(W8N, livre1, 10) in qm121 reserves 10 bytes,
// while RN with the same number would reserve 20 and push livre2, modelo and tipo further back.
// The compiler would accept that mix-up, since the offsetof for tipo in kTabela_qm121 follows the
// struct and not the recipe image. A byte array also needs no alignment, so it starts right after
// the member before it. The empty braces set each element to zero in a new record, and n must be a
// constant above zero, as standard C++ has no arrays of length zero.
#define NEXILO_MEMBRO_W8N(m, n) std::int8_t m[n] = {};
// The column half of W8N, empty for the same reason as that of RN: in qm121 the 10 bytes of livre1
// shape the record, yet the column list passes over them. A new tag needs both halves, even when
// one of them expands to nothing, and both must be defined before the first NEXILO_REGISTRO whose
// list uses the tag. For W8N that is qm121; for RN it is qm117. Macros are looked up when the list
// is expanded, not where the list is defined, so a definition placed after that point comes too
// late.
#define NEXILO_COLUNA_W8N(m, n)

// clang-format off
// Model code 3: receitas_qm102.
#define NEXILO_DADOSREC_qm102(X) \
  X(R, reservado1) X(R, reservado2) X(P, timer_ligado) X(P, est_inicial) X(P, tempo_desl) X(P, tempo_lig) \
  X(P, base_tempo) X(P, retardo) X(P, dif_ctrl) X(P, bloq_max) X(P, bloq_min) X(P, modo_oper) \
  X(P, offset) X(P, setpoint) X(R, livre1) X(W32, livre2) X(I32, modelo)
// The suffix ties the pieces together: it selects NEXILO_DADOSREC_qm102, which must already be
// defined, and comes back in kColunas_qm102 and kTabela_qm102. A suffix spelled differently in one
// place, even by a capital letter, is another name. Of the 17 entries in this list, 12 are P, from
// timer_ligado to setpoint; around them lie four reservado and livre words and modelo. The record
// has no tipo, so kTabela_qm102 sets neither type nor typeOffset, and it gives model 3 as a
// constant. Compare qm105, which serves codes 10, 11, 20 and 21 and so points modelOffset at the
// modelo member of the record.
NEXILO_REGISTRO(qm102)

// Model code 5: receitas_qm103.
#define NEXILO_DADOSREC_qm103(X) \
  X(R, reservado1) X(R, reservado2) X(P, setpoint1) X(P, setpoint2) X(P, offset1) X(P, modo_oper1) \
  X(P, bloq_min1) X(P, bloq_max1) X(P, dif_ctrl1) X(P, retardo1) X(P, offset2) X(P, modo_oper2) \
  X(P, bloq_min2) X(P, bloq_max2) X(P, dif_ctrl2) X(P, retardo2) X(P, tempo_lig) X(P, tempo_desl) \
  X(P, modo_visual) X(W32, livre1) X(I32, modelo)
NEXILO_REGISTRO(qm103)

// Model code 6: receitas_qm101clock.
#define NEXILO_DADOSREC_qm101clock(X) \
  X(R, reservado1) X(R, reservado2) X(P, offset) X(P, vent_temp2_alta) X(P, vent_lig_compr_desl) \
  X(P, tempo_max_ret_vent) X(P, tempo_ret_vent_dren) X(P, tempo_dren) X(P, temp1_travada_deg) \
  X(P, compr_lig_deg) X(P, vent_lig_deg) X(P, tempo_dur_deg) X(P, temp_fim_deg) X(P, deg_partida) \
  X(P, compr_sen_danif) X(PN, ret_compr_parada, "ret_Compr_parada", "ret_Compr_parada") \
  X(P, ret_compr_partida) X(P, temp_dur_refr) X(P, temp1_alta) X(P, temp1_baixa) X(P, delay_partida) \
  X(P, bloq_max) X(P, bloq_min) X(P, dif_ctrl) X(P, setpoint) X(P, prog_deg) X(W8, livre1) \
  X(W32, livre2a) X(W32, livre2b) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm101clock)

// Model code 8: receitas_qm104.
#define NEXILO_DADOSREC_qm104(X) \
  X(R, reservado1) X(R, reservado2) X(P, bloq_max) X(P, bloq_min) X(P, offset) X(P, trava_deg) \
  X(P, retardo) X(P, deg_partida) X(P, tempo_deg) X(P, tempo_refr) X(P, dif_ctrl) X(P, setpoint) \
  X(W32, livre1) X(I32, modelo)
NEXILO_REGISTRO(qm104)

// Model codes 10, 11, 20 and 21: receitas_qm105.
#define NEXILO_DADOSREC_qm105(X) \
  X(R, reservado1) X(R, reservado2) X(P, offset) X(P, dif_ctrl) X(P, estagios) X(P, cap1) X(P, cap2) \
  X(P, cap3) X(P, cap4) X(P, Est_OnErro) X(P, modo_oper) X(P, retardo_partida) X(P, retardo_alarme) \
  X(P, delay_alarme) X(P, pressao_baixa) X(P, pressao_alta) X(P, bloq_min) X(P, bloq_max) X(P, setpoint) \
  X(P, rearme) X(P, tempo_aciona) X(P, tempo_desaciona) X(P, tempo_acionado) X(P, tempo_desacionado) \
  X(P, tempo_manut1) X(P, tempo_manut2) X(P, tempo_manut3) X(P, tempo_manut4) X(W32, livre1) \
  X(I32, modelo) X(I32, tipo)
NEXILO_REGISTRO(qm105)

// Model codes 12 and 13: receitas_qm106.
#define NEXILO_DADOSREC_qm106(X) \
  X(R, reservado1) X(R, reservado2) X(P, offset) X(P, setpoint1) X(P, setpoint2) X(P, setpoint3) \
  X(P, modo_est1) X(P, modo_est2) X(P, modo_est3) X(P, liminf_est1) X(P, limsup_est1) X(P, hister_est1) \
  X(P, retardo_est1) X(P, liminf_est2) X(P, limsup_est2) X(P, hister_est2) X(P, retardo_est2) \
  X(P, inibicao_est2) X(P, ton_est2) X(P, toff_est2) X(P, liminf_est3) X(P, limsup_est3) \
  X(P, hister_est3) X(P, retardo_est3) X(P, base_timer) X(P, tempo_ativ) X(P, ton_est3) X(P, toff_est3) \
  X(P, modo_timer) X(P, modo_buz) X(P, liminf_buz) X(P, limsup_buz) X(P, ton_buz) X(P, toff_buz) \
  X(P, inibicao_buz) X(R, livre1) X(W32, livre2) X(I32, modelo)
NEXILO_REGISTRO(qm106)

// Model code 14: receitas_qm107plus.
#define NEXILO_DADOSREC_qm107plus(X) \
  X(R, reservado1) X(R, reservado2) X(P, SetPoint1) X(P, SetPoint2) X(P, pressao) X(P, modOper1) \
  X(P, liminf1) X(P, limsup1) X(P, difer1) X(P, retardo1) X(P, modOper2) X(P, liminf2) X(P, limsup2) \
  X(P, difer2) X(P, retardo2) X(P, tempOn) X(P, tempOff) X(P, modShow) X(W32, livre1) X(I32, modelo)
NEXILO_REGISTRO(qm107plus)

// Model code 15: receitas_qm108.
#define NEXILO_DADOSREC_qm108(X) \
  X(R, reservado1) X(R, reservado2) X(P, Indicacao) X(P, DifOn) X(P, DifOff) X(P, TempoMin) \
  X(P, TempAntiCong) X(P, SuperAquec1) X(P, HSuperAquec1) X(P, Offset1) X(P, SuperAquec2) \
  X(P, HSuperAquec2) X(P, Offset2) X(P, HisterAp1) X(P, LimMin1) X(P, LimMax1) X(P, TempoManual) \
  X(P, HisterAp2) X(P, LimMin2) X(P, LimMax2) X(P, Atrelamento) X(P, SetPoint1) X(P, SetPoint2) \
  X(P, ModOper) X(W32, livre1) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm108)

// Model code 16: receitas_qm109.
#define NEXILO_DADOSREC_qm109(X) \
  X(R, reservado1) X(R, reservado2) X(P, setpoint) X(P, offset) X(P, limsup) X(P, liminf) X(P, hister) \
  X(P, retardorel) X(P, retardoene) X(P, temporefr) X(P, tempodeg) X(P, estadoini) X(P, travaind) \
  X(P, tempoadicional) X(W32, livre1) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm109)

// Model code 17: receitas_qm110.
#define NEXILO_DADOSREC_qm110(X) \
  X(R, reservado1) X(R, reservado2) X(P, point) X(P, offset) X(P, modOper) X(P, liminf) X(P, limsup) \
  X(P, difer) X(P, retardo) X(P, unit) X(P, ton) X(P, toff) X(P, inicicl) X(P, atrelar) X(P, voltL) \
  X(P, voltH) X(P, offsetV) X(P, retardoV) X(P, modshow) X(W32, livre1) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm110)

// Model code 18: receitas_qm111.
#define NEXILO_DADOSREC_qm111(X) \
  X(R, reservado1) X(R, reservado2) X(P, difer) X(P, offset) X(P, LimMin) X(P, LimMax) X(P, modOper) \
  X(P, react) X(P, atrelar) X(P, ProgTime) X(P, SetPoint) X(P, modOperAgenda) X(W32, livre1) \
  X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm111)

// Model code 19: receitas_qm108v2.
#define NEXILO_DADOSREC_qm108v2(X) \
  X(R, reservado1) X(R, reservado2) X(P, Indicacao) X(P, DifOn) X(P, DifOff) X(P, TempoMin) \
  X(P, TempAntiCong) X(P, SuperAquec1) X(P, HSuperAquec1) X(P, SuperAquec2) X(P, HSuperAquec2) \
  X(P, HisterAp1) X(P, LimMin1) X(P, LimMax1) X(P, TempoManual) X(P, ModOperA2) X(P, HisterAp2) \
  X(P, LimMin2) X(P, LimMax2) X(P, tmrOn) X(P, tmrOff) X(P, Atrelamento) X(P, Offset1) X(P, Offset2) \
  X(P, Offset3) X(P, SetPoint1) X(P, SetPoint2) X(P, ModOper) X(P, ModBomb) X(W32, livre1) X(I32, modelo) \
  X(I8, tipo)
NEXILO_REGISTRO(qm108v2)

// Model code 23: receitas_damparo2.
#define NEXILO_DADOSREC_damparo2(X) \
  X(R, reservado1) X(R, reservado2) X(P, TempOffSet) X(P, CortPAS) X(P, CortAbre) X(P, CortFecha) \
  X(P, VMinUni) X(P, VMinTempoOn) X(P, VMinTempoOff) X(P, VMinSet) X(P, GV1Dif) X(P, GV1Set) X(P, GV2Dif) \
  X(P, GV2Set) X(P, GV3Dif) X(P, GV3Set) X(P, AquDif) X(P, AquSet) X(P, NebTempoOn) X(P, NebTempoOff) \
  X(P, NebDifUmid) X(P, NebDifTemp) X(P, NebSetUmid) X(P, NebSetTemp) X(P, AlrmInf) X(P, AlrmSup) \
  X(W32, livre1) X(I32, modelo)
NEXILO_REGISTRO(damparo2)

// Model code 24: receitas_trifasico.
#define NEXILO_DADOSREC_trifasico(X) \
  X(R, reservado1) X(R, reservado2) X(P, QtdFases) X(P, SeqFase) X(P, AsAng) X(P, AsAng_Tmr) X(P, AsMod) \
  X(P, AsMod_Tmr) X(P, VoltMin) X(P, VoltMax) X(P, VoltTmr) X(P, OffsetR) X(P, OffsetS) X(P, OffsetT) \
  X(P, Delay_Ini) X(P, Delay_Rearm) X(P, NoBreak) X(P, DtLog_Opr) X(P, DtLog_Fase) X(P, DtLog_Tmr) \
  X(P, DtLog_Var) X(P, Indicacao) X(W32, livre1) X(I32, modelo)
NEXILO_REGISTRO(trifasico)

// Model code 25: receitas_qm113.
#define NEXILO_DADOSREC_qm113(X) \
  X(R, reservado1) X(R, reservado2) X(P, SetPoint1) X(P, SetPoint2) X(P, SetPoint3) X(P, SetPoint4) \
  X(P, Offset) X(P, OprMode1) X(P, limInf1) X(P, limSup1) X(P, hister1) X(P, OprMode2) X(P, limInf2) \
  X(P, limSup2) X(P, hister2) X(P, OprMode3) X(P, limInf3) X(P, limSup3) X(P, hister3) X(P, OprMode4) \
  X(P, limInf4) X(P, limSup4) X(P, hister4) X(P, Alarm_Inf) X(P, Alarm_Sup) X(P, StateOnError) \
  X(P, AlarmeOn) X(P, AlarmeOff) X(P, Rearme) X(P, TimerOn) X(P, TimerOff) X(P, TimerBase) X(P, RetTimer) \
  X(P, RetEnergiza) X(P, SaidaOn) X(P, SaidaOff) X(P, SaidaSuces) X(P, SeqAciona) X(P, RotSaida) \
  X(P, TempoManut1) X(P, TempoManut2) X(P, TempoManut3) X(P, TempoManut4) X(W32, livre1) X(I32, modelo) \
  X(I32, tipo)
NEXILO_REGISTRO(qm113)

// Model code 26: receitas_qm114.
#define NEXILO_DADOSREC_qm114(X) \
  X(R, reservado1) X(R, reservado2) X(P, S1_On) X(P, S2_On) X(P, S3_On) X(P, S1_Offset) X(P, S2_Offset) \
  X(P, S3_Offset) X(P, Indicacao) X(P, DifMode) X(P, AvgMode) X(W32, livre1) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm114)

// Model code 27: receitas_qm115.
#define NEXILO_DADOSREC_qm115(X) \
  X(R, reservado1) X(R, reservado2) X(PX10, Setpoint) X(P, VarK) X(P, VarTi) X(P, VarTd) X(P, VarTt) \
  X(P, SetWeight) X(P, ModPID) X(P, AutoStep) X(PX10, Histerese) X(P, TimerDeriv) X(P, InitialMode) \
  X(P, TimeAct) X(PX10, AlrmBaixa) X(PX10, AlrmBaixaHist) X(PX10, AlrmAlta) X(PX10, AlrmAltaHist) \
  X(P, AlrmTime) X(P, SSR_Time) X(P, Out_Manual) X(P, Out_OnError) X(PX10, LimInf) X(PX10, LimSup) \
  X(PX10, Offset) X(P, ModeOper) X(W32, livre1) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm115)

// Model code 28: receitas_qm116.
#define NEXILO_DADOSREC_qm116(X) \
  X(R, reservado1) X(R, reservado2) X(P, Disp_ind) X(P, Amp_Ratio) X(P, DtLog_Opr) X(P, DtLog_Tmr) \
  X(P, DtLog_Var1) X(P, DtLog_Warp) X(W32, livre1) X(I32, modelo)
NEXILO_REGISTRO(qm116)

// Model code 29: receitas_qm117.
#define NEXILO_DADOSREC_qm117(X) \
  X(R, reservado1) X(R, reservado2) X(P, Setpoint) X(P, Hister1) X(P, Hister2) X(P, LimInf) X(P, LimSup) \
  X(P, TempDegelo) X(P, HistFimDegelo) X(P, TipoDegelo) X(P, MaxDegelo) X(P, MaxSemDegelo) X(P, Offset1) \
  X(P, Offset2) X(R, livre1) X(P, TempoCompOff) X(P, ScanTime) X(P, BloqTime) X(P, FanTime) \
  X(P, Comp2Active) X(P, Comp2Time) X(P, RearmMode) X(P, RearmTime) X(P, VoltMin) X(P, VoltMax) \
  X(P, VoltTmr) X(P, VoltOffset) X(P, Reverso) X(RN, livre2, 10) X(W32, livre3) X(I32, modelo) \
  X(W8, livre4) X(I8, tipo)
NEXILO_REGISTRO(qm117)

// Model code 30: receitas_qm118log.
#define NEXILO_DADOSREC_qm118log(X) \
  X(R, reservado1) X(R, reservado2) X(P, setpoint) X(P, offset) X(P, limsup) X(P, liminf) X(P, hister) \
  X(P, retardorel) X(P, retardoene) X(P, temporefr) X(P, tempodeg) X(P, estadoini) X(P, travaind) \
  X(P, tempoadicional) X(P, DtLog_Opr) X(P, DtLog_Tmr) X(P, DtLog_Var) X(P, DtLog_Var2) X(P, DtLog_Warp) \
  X(RN, livre1, 13) X(W32, livre2) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm118log)

// Model code 31: receitas_qm119.
#define NEXILO_DADOSREC_qm119(X) \
  X(R, reservado1) X(R, reservado2) X(P, Suc1_His) X(P, Suc1_SetMin) X(P, Suc1_SetMax) X(P, Suc1_PresLo) \
  X(P, Suc1_PresHi) X(P, Suc1_PresMode) X(P, Suc1_QtdOut) X(P, Suc1_HorLim) X(P, Suc1_TempAlrm) \
  X(P, Suc1_TempHist) X(P, Suc1_OnError) X(P, Suc2_His) X(P, Suc2_SetMin) X(P, Suc2_SetMax) \
  X(P, Suc2_PresLo) X(P, Suc2_PresHi) X(P, Suc2_PresMode) X(P, Suc2_QtdOut) X(P, Suc2_HorLim) \
  X(P, Suc2_TempAlrm) X(P, Suc2_TempHist) X(P, Suc2_OnError) X(P, Desc_His) X(P, Desc_SetMin) \
  X(P, Desc_SetMax) X(P, Desc_PresLo) X(P, Desc_PresHi) X(P, Desc_PresMode) X(P, Desc_QtdOut) \
  X(P, Desc_HorLim) X(P, Desc_TempAlrm) X(P, Desc_TempHist) X(P, Desc_OnError) X(P, Time_Inicial) \
  X(P, Time_ActEstg) X(P, Time_DeactEstg) X(P, Time_EstOn) X(P, Time_EstOff) X(P, Dig1_Mode) \
  X(P, Dig2_Mode) X(P, Dig3_Mode) X(P, Dig4_Mode) X(P, Dig5_Mode) X(P, Dig6_Mode) X(P, Alrm_Mode) \
  X(P, Alrm_OutOn) X(P, Alrm_CycTime) X(P, Alrm_Ret) X(P, Rearm_Mode) X(P, Rearm_Time) X(P, Indic_Pref) \
  X(P, P1_Offset) X(P, P2_Offset) X(P, P3_Offset) X(P, T1_Offset) X(P, T2_Offset) X(P, T3_Offset) \
  X(R, livre1) X(P, Suc1_SetPd) X(P, Suc2_SetPd) X(P, Desc_SetPd) X(P, Suc1_SetPn) X(P, Suc2_SetPn) \
  X(P, Desc_SetPn) X(RN, livre2, 26) X(W32, livre3) X(I32, modelo) X(I32, opcao1) X(I32, opcao0)
NEXILO_REGISTRO(qm119)

// Model code 32: receitas_qm120.
#define NEXILO_DADOSREC_qm120(X) \
  X(R, reservado1) X(R, reservado2) X(P, Setpoint1) X(P, Setpoint2) X(P, Setpoint3) X(P, ThermMode) \
  X(P, ThermInf) X(P, ThermSup) X(P, ThermDifer) X(P, ThermRet) X(P, HumidMode) X(P, HumidInf) \
  X(P, HumidSup) X(P, HumidDifer) X(P, HumidRet) X(P, HumidOn) X(P, HumidOff) X(P, AuxMode) X(P, AuxInf) \
  X(P, AuxSup) X(P, AuxDifer) X(P, AuxRet) X(R, livre1) X(P, AuxOn) X(P, AuxOff) X(P, AlrmTempInf) \
  X(P, AlrmTempSup) X(P, AlrmUmidInf) X(P, AlrmUmidSup) X(P, RetardoAlrm) X(P, BuzzMode) \
  X(P, BuzzTempInf) X(P, BuzzTempSup) X(P, BuzzUmidInf) X(P, BuzzUmidSup) X(RN, livre2, 3) X(P, BuzzOn) \
  X(P, BuzzOff) X(P, RetardoBuzz) X(P, Indicacao) X(P, OffsetTemp) X(P, OffsetUmid) X(RN, livre3, 2) \
  X(W32, livre4) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm120)

// Model code 33: receitas_qm112V2.
#define NEXILO_DADOSREC_qm112V2(X) \
  X(R, reservado1) X(R, reservado2) X(P, QtdFases) X(P, SeqFase) X(P, AsAng) X(P, AsAng_Tmr) X(P, AsMod) \
  X(P, AsMod_Tmr) X(P, VoltMin) X(P, VoltMax) X(P, VoltTmr) X(P, OffsetR) X(P, OffsetS) X(P, OffsetT) \
  X(P, Delay_Ini) X(P, Delay_Rearm) X(P, NoBreak) X(P, DtLog_Opr) X(P, DtLog_Tmr) X(P, DtLog_Var) \
  X(P, DtLog_VarOut) X(P, DtLog_Warp) X(P, Indicacao) X(RN, livre1, 15) X(W32, livre2) X(I32, modelo)
NEXILO_REGISTRO(qm112V2)

// Model code 34: receitas_damparo4.
#define NEXILO_DADOSREC_damparo4(X) \
  X(R, reservado1) X(R, reservado2) X(P, SetpointTemp) X(P, ModOper) X(P, TempLo) X(P, TempHi) \
  X(P, TimeOn_Unit) X(P, TimeOff_Unit) X(P, V_MinTimeOn) X(P, V_MinTimeOff) X(P, SetRel_1) X(P, Hist_1) \
  X(P, SetRel_2) X(P, Hist_2) X(P, SetRel_3) X(P, Hist_3) X(P, SetRel_4) X(P, Hist_4) X(P, SetRel_5) \
  X(P, Hist_5) X(P, SetRel_6) X(P, Hist_6) X(P, SetRel_7) X(P, Hist_7) X(P, SetRel_8) X(P, Hist_8) \
  X(P, Aqu_Setpoint) X(P, Aqu_Histerese) X(P, Ref_Setpoint) X(P, Ref_Histerese) X(P, Ref_HiHumid) \
  X(P, Ref_HiHistHumid) X(P, RefrTimeOn) X(P, RefrTimeOff) X(P, SetNeb1) X(P, HistNeb1) X(P, SetNeb2) \
  X(P, HistNeb2) X(P, LoHumidNeb1) X(P, LoHistHumidNeb1) X(P, LoHumidNeb2) X(P, LoHistHumidNeb2) \
  X(P, Neb_HiHumid) X(P, Neb_HiHistHumid) X(P, Neb_TimeOn) X(P, Neb_TimeOff) X(P, HiTemp) X(P, LoTemp) \
  X(P, HistTemp) X(P, LoHumid) X(P, HistHumid) X(P, OutTmr) X(P, Alrm2Tmr) X(P, Warp) X(P, Var_Temp) \
  X(P, Var_Humid) X(P, Time) X(P, OperMode) X(P, ClrDtLog) X(P, Day_1) X(P, Temp_SetP_1) X(P, Day_2) \
  X(P, Temp_SetP_2) X(P, Day_3) X(P, Temp_SetP_3) X(P, Day_4) X(P, Temp_SetP_4) X(P, Day_5) \
  X(P, Temp_SetP_5) X(P, Day_6) X(P, Temp_SetP_6) X(P, Day_7) X(P, Temp_SetP_7) X(P, Day_8) \
  X(P, Temp_SetP_8) X(P, Day_9) X(P, Temp_SetP_9) X(P, Day_10) X(P, Temp_SetP_10) X(P, Day_11) \
  X(P, Temp_SetP_11) X(P, Day_12) X(P, Temp_SetP_12) X(P, Day_13) X(P, Temp_SetP_13) X(P, Day_14) \
  X(P, Temp_SetP_14) X(P, Day_15) X(P, Temp_SetP_15) X(P, Day_16) X(P, Temp_SetP_16) X(P, Day_17) \
  X(P, Temp_SetP_17) X(P, Day_18) X(P, Temp_SetP_18) X(P, Day_19) X(P, Temp_SetP_19) X(P, Day_20) \
  X(P, Temp_SetP_20) X(P, Temp1_Offset) X(P, Temp2_Offset) X(P, Humid_Offset) X(P, Delay_Outs) \
  X(RN, livre1, 23) X(W32, livre2) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(damparo4)

// Model codes 35 and 42: receitas_qm108v3.
#define NEXILO_DADOSREC_qm108v3(X) \
  X(R, reservado1) X(R, reservado2) X(P, Indicacao) X(P, Heat_DifOn) X(P, Heat_DifOff) X(P, Heat_RefTemp) \
  X(P, BombRet) X(P, Dis_DifOn) X(P, Dis_RetTemp) X(P, S1_DeIce) X(P, S1_DeIceHist) X(P, S1_DeIceTmr) \
  X(P, S1_OverTemp) X(P, S1_Hist) X(P, S2_OverTemp) X(P, S2_Hist) X(P, A1_Mode) X(P, A1_Point) \
  X(P, A1_Hist) X(P, A1_Min) X(P, A1_Max) X(P, A1_Tmr) X(P, A2_Mode) X(P, A2_Point) X(P, A2_Hist) \
  X(P, A2_Min) X(P, A2_Max) X(P, A2_Tmr) X(P, A2_TmrOn) X(P, A2_TmrOff) X(P, Aux_Mode) X(P, Alrm_MinTemp) \
  X(P, Alrm_MaxTemp) X(P, S1_Offset) X(P, S2_Offset) X(P, S3_Offset) X(P, ModAgenda) X(P, ModBomba) \
  X(RN, livre1, 10) X(W32, livre2) X(I32, modelo) X(I8, tipo) X(W32, livre3)
NEXILO_REGISTRO(qm108v3)

// Model codes 36, 53 and 60: receitas_qm103super.
#define NEXILO_DADOSREC_qm103super(X) \
  X(R, reservado1) X(R, reservado2) X(P, Setpoint1) X(P, Setpoint2) X(P, Setpoint3) X(P, StartupDelay) \
  X(P, ThermMode) X(P, ThermInf) X(P, ThermSup) X(P, ThermDifer) X(P, ThermRet) X(P, HumidMode) \
  X(P, HumidInf) X(P, HumidSup) X(P, HumidDifer) X(P, HumidRet) X(P, HumidOn) X(P, HumidOff) \
  X(P, AuxMode) X(P, AuxInf) X(P, AuxSup) X(P, AuxDifer) X(P, AuxRet) X(P, AuxEscala) X(P, AuxOn) \
  X(P, AuxOff) X(P, AlrmTempInf) X(P, AlrmTempSup) X(P, AlrmUmidInf) X(P, AlrmUmidSup) X(P, RetardoAlrm) \
  X(P, BuzzMode) X(P, BuzzTempInf) X(P, BuzzTempSup) X(P, BuzzUmidInf) X(P, BuzzUmidSup) \
  X(P, BuzzMaxTherm) X(P, BuzzMaxHumid) X(P, BuzzMaxAux) X(P, BuzzOn) X(P, BuzzOff) X(P, RetardoBuzz) \
  X(P, StateOutAir) X(P, Indicacao) X(P, OffsetTemp) X(P, OffsetUmid) X(P, TempoBloqueio) \
  X(P, ShutdownEn) X(RN, livre1, 4) X(W32, livre2) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm103super)

// Model code 37: receitas_qm121.
#define NEXILO_DADOSREC_qm121(X) \
  X(R, reservado1) X(R, reservado2) X(P, Histerese) X(P, OffsetAmb) X(P, OffsetEvap) X(P, LimInf) \
  X(P, LimSup) X(P, TipoDeg) X(P, InitDeg) X(P, InterDeg) X(P, MaxRefrig) X(P, TempInicDeg) \
  X(P, PreDegelo) X(P, DegPartida) X(P, DegTempFim) X(P, MaxDegTime) X(P, VentOnDeg) X(P, RetDeg1) \
  X(P, T1Travada) X(P, TempoDren) X(P, RetornoVent) X(P, MaxTimeVent) X(P, VentLigado) X(P, StopHiTemp) \
  X(P, DifRetVent) X(P, LoTemp) X(P, LoTempHist) X(P, HiTemp) X(P, HiTempHist) X(P, DelayAlrm) \
  X(P, DelayAlrmDren) X(P, ModoDigital) X(P, DelayPorta) X(P, TempoGas) X(P, DelayInit) X(P, MinCompOn) \
  X(P, MinCompOff) X(P, CompSemS1) X(P, S1Intens) X(P, SetPoint2) X(P, SetPoint1) X(W8N, livre1, 10) \
  X(W32, livre2) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm121)

// Model code 39: receitas_qm122.
#define NEXILO_DADOSREC_qm122(X) \
  X(R, reservado1) X(R, reservado2) X(P, SetP_Normal) X(P, SetP_Econom) X(P, Hist_Normal) \
  X(P, Hist_Econom) X(P, Comp_SetMaxTmr) X(P, Defr_IniTempEvp) X(P, Defr_EndTempEvp) \
  X(P, Defr_EndTempAmb) X(P, Defr_BetwTmr) X(P, Defr_MaxTmr) X(P, Defr_DoorTmr) X(P, Defr_DrainTmr) \
  X(P, Alrm_TempMin) X(P, Alrm_TempMax) X(P, Comp_TmrMin) X(P, Comp_ErrOn) X(P, Comp_ErrOff) \
  X(P, Defr_Type) X(P, Defr_LockInd) X(P, Defr_OnInit) X(P, Fan_Mode) X(P, Fan_OnTmr) X(P, Fan_OffTmr) \
  X(P, Volt_Min) X(P, Volt_Max) X(P, Volt_Tmr) X(P, Volt_Offset) X(P, Door_AlrmTmr) X(P, Door_UnitTmr) \
  X(P, Door_EconoTmr) X(P, Door_LightTmr) X(P, Temp_Offset1) X(P, Temp_Offset2) X(P, Temp_Filter) \
  X(RN, livre1, 8) X(W32, livre2) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm122)

// Model code 40: receitas_qm123.
#define NEXILO_DADOSREC_qm123(X) \
  X(R, reservado1) X(R, reservado2) X(P, Saidas_FP) X(P, FP_Min) X(P, FP_Max) X(P, Saidas_DEM) \
  X(PU, DEM_Max_Normal) X(PU, DEM_Max_Ponta) X(P, HoraPonta) X(P, HoraNormal) X(PU, DtLog_Tmr) \
  X(P, DtLog_Var) X(P, DtLog_Warp) X(P, DtLog_Opr) X(P, RelTC) X(P, Alarm1Ativo) X(P, Alarm2Ativo) \
  X(P, Indicacao) X(P, ModOper_Ag1) X(P, ModOper_Ag2) X(P, ModOper_Ag3) X(P, ModOper_Ag4) \
  X(P, ModOper_Ag5) X(P, ModOper_Ag6) X(RN, livre1, 222) X(W32, livre2) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm123)

// Model code 41: receitas_qm124.
#define NEXILO_DADOSREC_qm124(X) \
  X(R, reservado1) X(R, reservado2) X(P, Setpoint) X(P, Hister1) X(P, Hister2) X(P, LimInf) X(P, LimSup) \
  X(P, TempDegelo) X(P, HistFimDegelo) X(P, TipoDegelo) X(P, MaxDegelo) X(P, MaxSemDegelo) X(P, Offset1) \
  X(P, Offset2) X(P, TempoCompOn) X(P, TempoCompOff) X(P, ScanTime) X(P, BloqTime) X(P, FanTime) \
  X(P, Comp2Active) X(P, Comp2Time) X(P, RearmMode) X(P, RearmTime) X(P, VoltMin) X(P, VoltMax) \
  X(P, VoltTmr) X(P, VoltOffset) X(P, Reverso) X(RN, livre1, 10) X(W32, livre2) X(I32, modelo) \
  X(W8, livre3) X(I8, tipo)
NEXILO_REGISTRO(qm124)

// Model code 49: receitas_qm131.
#define NEXILO_DADOSREC_qm131(X) \
  X(R, reservado1) X(R, reservado2) X(P, AsAng) X(P, AsAng_Tmr) X(P, AsMod) X(P, AsMod_Tmr) \
  X(P, VoltMin220) X(P, VoltMax220) X(P, VoltMin380) X(P, VoltMax380) X(P, VoltTmr) X(P, OffsetR) \
  X(P, OffsetS) X(P, OffsetT) X(P, Delay_Ini) X(P, Delay_Rearm) X(P, DtLog_Opr) X(P, DtLog_Tmr) \
  X(P, DtLog_Var) X(P, DtLog_VarOut) X(P, DtLog_Warp) X(P, Stdby_Mode) X(P, Indicacao) X(RN, livre1, 15) \
  X(W32, livre2) X(I32, modelo)
NEXILO_REGISTRO(qm131)

// Model code 43: receitas_qm502.
#define NEXILO_DADOSREC_qm502(X) \
  X(R, reservado1) X(R, reservado2) X(P, setpoint) X(P, offset) X(P, operMode) X(P, ControlMode) \
  X(P, funcStartStop) X(P, hist_Dig) X(P, hist_Ana) X(P, limInf) X(P, limSup) X(P, pressaoBaixa) \
  X(P, pressaoAlta) X(P, rearme) X(P, ret_inic) X(P, ret_alrm) X(P, tolerancia) X(P, estagios) X(P, cap1) \
  X(P, cap2) X(P, cap3) X(P, cap4) X(P, capAna) X(P, Dig_OnErro) X(P, Ana_OnErro) X(P, retActEstag) \
  X(P, retDesacEstag) X(P, estagMinAct) X(P, estagMinSuc) X(P, tempoEntreManut1) X(P, tempoEntreManut2) \
  X(P, tempoEntreManut3) X(P, tempoEntreManut4) X(P, tempoEntreManutAna) X(P, tempoAlrmClic) \
  X(PN, RemoteMode, "remoteMode", "remoteMode") X(PN, DigIn, "digIn", "digIn") X(RN, livre1, 13) \
  X(W32, livre2) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm502)

// Model code 44: receitas_qm106v4.
#define NEXILO_DADOSREC_qm106v4(X) \
  X(R, reservado1) X(R, reservado2) X(P, offset) X(P, setpoint1) X(P, setpoint2) X(P, setpoint3) \
  X(P, modo_est1) X(P, modo_est2) X(P, modo_est3) X(P, liminf_est1) X(P, limsup_est1) X(P, hister_est1) \
  X(P, retardo_est1) X(P, liminf_est2) X(P, limsup_est2) X(P, hister_est2) X(P, retardo_est2) \
  X(P, inibicao_est2_init) X(P, inibicao_est2) X(P, ton_est2) X(P, toff_est2) X(P, liminf_est3) \
  X(P, limsup_est3) X(P, hister_est3) X(P, retardo_est3) X(P, base_timer) X(P, tempo_ativ) X(P, ton_est3) \
  X(P, toff_est3) X(P, modo_timer) X(P, modo_buz) X(P, liminf_buz) X(P, limsup_buz) X(P, ton_buz) \
  X(P, toff_buz) X(P, inibicao_buz_init) X(P, buzzer_inib) X(P, filter) X(RN, livre1, 4) X(W32, livre2) \
  X(I32, modelo) X(U16, tipo)
NEXILO_REGISTRO(qm106v4)

// Model code 46: receitas_qm128.
#define NEXILO_DADOSREC_qm128(X) \
  X(R, reservado1) X(R, reservado2) X(P, setpoint) X(P, economico) X(P, difer) X(P, liminf) X(P, limsup) \
  X(P, delaypartida) X(P, off_S1) X(P, off_S2) X(P, modo_oper_in1) X(P, modo_oper_in2) X(P, ventgr) \
  X(P, ventmin) X(P, ligadesl) X(P, deslliga) X(P, protect1) X(P, ventcompr) X(P, ventt2alta) \
  X(P, difevent) X(P, horasrefrig) X(P, temperdeg) X(P, tempo_s2_lo) X(P, tempo_comp_on) X(P, compdeg) \
  X(P, defbytemp) X(P, temmporefr) X(P, tempo_gas_deg) X(P, delfirstdef) X(P, degpartida) \
  X(P, fimdeglogr) X(P, fimdeglomin) X(P, ventdeg) X(P, t1travada) X(P, tempodren) X(P, t1baixa) \
  X(P, difalarmlow) X(P, t1alta) X(P, difalarmhigh) X(P, inibreset) X(P, inibdren) X(P, tempo_inib_pa) \
  X(P, tempo_al_on) X(P, tempo_al_off) X(P, habil_buzzer) X(P, v_min_alim) X(P, v_max_alim) \
  X(P, offset_v) X(P, tempo_valid_v) X(P, DtLog_Opr) X(P, DtLog_Tmr) X(P, DtLog_Var) X(P, DtLog_VarOut) \
  X(P, DtLog_Warp) X(P, n_deg_seg) X(P, h_pref_deg_seg) X(P, n_deg_sab) X(P, h_pref_def_sab) \
  X(P, n_deg_dom) X(P, h_pref_deg_dom) X(P, h_ini_eco_seg) X(P, dura_eco_seg) X(P, h_ini_eco_sab) \
  X(P, dura_eco_sab) X(P, h_ini_eco_dom) X(P, dura_eco_dom) X(P, tempo_manut) X(P, inercia) \
  X(P, modo_visual) X(RN, livre1, 15) X(W32, livre2) X(I32, modelo) X(I8, tipo) X(W32, livre3)
NEXILO_REGISTRO(qm128)

// Model code 47: receitas_qm129.
#define NEXILO_DADOSREC_qm129(X) \
  X(R, reservado1) X(R, reservado2) X(P, BreezeMinTemp) X(P, BreezeHoraIni) X(P, BreezeHoraFim) \
  X(P, BreezeDifOn) X(P, BreezeDifOff) X(P, TempoLigado) X(P, DrainTime) X(P, DrainStart) X(P, DrainDom) \
  X(P, DrainSeg) X(P, DrainTer) X(P, DrainQua) X(P, DrainQui) X(P, DrainSex) X(P, DrainSab) \
  X(P, OffsetS1) X(P, OffsetS2) X(P, OffsetS3) X(P, Indicacao) X(R, livre1) X(P, ModoPump) \
  X(RN, livre2, 3) X(W32, livre3) X(I32, modelo) X(I8, tipo) X(W32, livre4)
NEXILO_REGISTRO(qm129)

// Model code 48: receitas_qm130.
#define NEXILO_DADOSREC_qm130(X) \
  X(P, RecAtual) X(P, SetPoint1) X(P, SetPoint2) X(P, SetPoint3) X(P, SetEco1) X(P, SetEcor2) \
  X(P, SetEco3) X(P, MinSet) X(P, MaxSet) X(P, Hist1) X(P, Hist2) X(P, Hist3) X(P, HistEco1) \
  X(P, HistEco2) X(P, HistEco3) X(P, HistCong) X(P, SensorEvap) X(P, FiltroS1) X(P, OffAmb) X(P, OffEvap) \
  X(P, TipoDeg) X(P, InicDeg) X(P, InterDeg1) X(P, InterDeg2) X(P, InterDeg3) X(P, EvapInicDeg1) \
  X(P, EvapInicDeg2) X(P, EvapInicDeg3) X(P, TempConfS2PreDeg) X(P, TempoPreDeg) X(P, TempEvapEndDeg1) \
  X(P, TempEvapEndDeg2) X(P, TempEvapEndDeg3) X(P, TempAmbEndDeg1) X(P, TempAmbEndDeg2) \
  X(P, TempAmbEndDeg3) X(P, TempoSemDeg) X(P, TempoDeg1) X(P, TempoDeg2) X(P, TempoDeg3) \
  X(P, TempTravDeg) X(P, DegEnerg) X(P, TempoDreno) X(P, VentModoNorm) X(P, VentModoEco) \
  X(P, TempoVentLig) X(P, TempoVentDesl) X(P, VentLigadoPorta) X(P, VentTempAltaEvap) \
  X(P, TempEvapRetDren) X(P, FanDelay) X(P, TempoOpenDoorDeg) X(P, TempoOpenDoorComp) X(P, Unidade) \
  X(P, TempoCloseDoorLamp) X(P, TempoCloseDoorEco) X(P, TempoCloseDoorCog) X(P, TempoMinComp) \
  X(P, TempoMinCompDesl) X(P, TempoCompErrS1) X(P, TempoCompDeslErroS1) X(P, TempoEnerg) X(P, MinTensao) \
  X(P, MaxTensao) X(P, OffTensao) X(P, TempoValTensao) X(P, TempoMaxCompSet) X(P, HistAlrmMinAmb) \
  X(P, HistAlrmMaxAmb) X(P, TempoOpenDoorBuz) X(P, TempoInibAlrmTemp) X(P, TempoInibAlrmEner) \
  X(P, AlrmDegTempo) X(P, TempoMaxEcoPorta) X(P, TempoBloqueio) X(P, CtrlMode) X(RN, livre1, 2) \
  X(W32, livre2) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm130)

// Model code 52: receitas_qm106log.
#define NEXILO_DADOSREC_qm106log(X) \
  X(R, reservado1) X(R, reservado2) X(P, point1) X(P, offset) X(P, tipo1) X(P, liminf1) X(P, limsup1) \
  X(P, difer1) X(P, retardo1) X(P, tipo2) X(P, liminf2) X(P, limsup2) X(P, difer2) X(P, retardo2) \
  X(P, unit_timer) X(P, active) X(P, tonvmin) X(P, toffvmin) X(P, cicltype) X(P, tipo3) X(P, liminf3) \
  X(P, limsup3) X(P, difer3) X(P, retardo3) X(P, inibidor3init) X(P, inibidor3) X(P, talon) X(P, taloff) \
  X(P, hebalmenu) X(P, tipo4) X(P, liminf4) X(P, limsup4) X(P, buzzeron) X(P, buzzeroff) \
  X(P, buzzerinibinit) X(P, buzzerinib) X(P, rodhab) X(P, rodtempo) X(P, rodtempomin) X(P, outsdelay) \
  X(P, opendoorbase) X(P, opendooralarm) X(P, door_sw_open) X(P, dtlog_mode) X(P, dtlog_timeout) \
  X(P, dtlog_varout) X(P, dtlog_vartemp) X(P, dtlog_warp) X(P, filter) X(P, point2) X(P, point3) \
  X(U8, tipo) X(I32, modelo)
NEXILO_REGISTRO(qm106log)

// Model code 54: receitas_qm133log.
#define NEXILO_DADOSREC_qm133log(X) \
  X(RN, reservado, 10) X(P, setPoint) X(P, histerese) X(P, minSet) X(P, maxSet) X(P, offSet) \
  X(P, operOut) X(P, timeOutIni) X(P, minTimeOutOff) X(P, minTimeOutOn) X(P, pressLow) X(P, hisPressLow) \
  X(P, pressHi) X(P, hisPressHi) X(P, timeAlrmOn) X(P, timeAlrmOff) X(P, inibAlrm) X(P, dtlogMode) \
  X(P, dtlogTimeOut) X(P, dtlogVarOut) X(P, dtlogVarTemp) X(P, dtlogWarp) X(RN, livre1, 5) \
  X(PL, endereco) X(I32, modelo) X(I32, tipo)
NEXILO_REGISTRO(qm133log)

// Model code 55: receitas_damparo4v3.
#define NEXILO_DADOSREC_damparo4v3(X) \
  X(R, reservado1) X(R, reservado2) X(P, SetpointTemp) X(P, ModOper) X(P, TempLo_1) X(P, TempHi_1) \
  X(P, TimeOn1_1) X(P, TimeOff1_1) X(P, TimeOn2_1) X(P, TimeOff2_1) X(P, TempLo_2) X(P, TempHi_2) \
  X(P, TimeOn1_2) X(P, TimeOff1_2) X(P, TimeOn2_2) X(P, TimeOff2_2) X(P, TempLo_3) X(P, TempHi_3) \
  X(P, TimeOn1_3) X(P, TimeOff1_3) X(P, TimeOn2_3) X(P, TimeOff2_3) X(P, TempLo_4) X(P, TempHi_4) \
  X(P, TimeOn1_4) X(P, TimeOff1_4) X(P, TimeOn2_4) X(P, TimeOff2_4) X(P, TimeOn_Unit) X(P, TimeOff_Unit) \
  X(P, Modo_GV1) X(P, Modo_GV2) X(P, Modo_GV3) X(P, SetRel_1) X(P, Hist_1) X(P, SetRel_2) X(P, Hist_2) \
  X(P, SetRel_3) X(P, Hist_3) X(P, SetRel_4) X(P, Hist_4) X(P, SetRel_5) X(P, Hist_5) X(P, SetRel_6) \
  X(P, Hist_6) X(P, SetRel_7) X(P, Hist_7) X(P, SetRel_8) X(P, Hist_8) X(P, SetRel_9) X(P, Hist_9) \
  X(P, SetRel_10) X(P, Hist_10) X(P, Setpoint_1_Aquec) X(P, Histerese_1_Aquec) X(P, Setpoint_2_Aquec) \
  X(P, Histerese_2_Aquec) X(P, Setpoint_3_Aquec) X(P, Histerese_3_Aquec) X(P, Setpoint_Refrig) \
  X(P, Histerese_Refrig) X(P, HiHumid_Refrig) X(P, HiHistHumid_Refrig) X(P, TimeOn_Refrig) \
  X(P, TimeOff_Refrig) X(P, SetNeb1) X(P, HistNeb1) X(P, SetNeb2) X(P, HistNeb2) X(P, LoHumidNeb1) \
  X(P, LoHistHumidNeb1) X(P, LoHumidNeb2) X(P, LoHistHumidNeb2) X(P, HiHumid_Nebul) \
  X(P, HiHistHumid_Nebul) X(P, TimeOn_Nebul) X(P, TimeOff_Nebul) X(P, Modo_func_cortina) \
  X(P, Tempo_mot_sdp) X(P, Pressao_dif_desej) X(P, Var_press_dif_Cort) X(P, Tempo_passoVM1) \
  X(P, Tempo_Passo_1) X(P, Tempo_Passo_2) X(P, Tempo_Passo_3) X(P, Tempo_Passo_4) X(P, Tempo_Passo_5) \
  X(P, Tempo_Passo_6) X(P, Tempo_Passo_7) X(P, Tempo_Passo_8) X(P, Tempo_Passo_9) X(P, Tempo_Passo_10) \
  X(P, Tempo_des_cor) X(P, Tempo_auto_ajuste) X(P, Alarm1_LoTemp) X(P, Alarm1_HiTemp) \
  X(P, Alarm1_HistTemp) X(P, Alarm1_LoHumid) X(P, Alarm1_HistHumid) X(P, Alrm1_Press_Lo) \
  X(P, Alrm1_Press_Hi) X(P, Alrm1_HistPress) X(P, Alarm1_OutTmr) X(P, Alarm2_Tmr) X(P, Alrm2_OutTmr) \
  X(P, Warp) X(P, Var_TempM) X(P, Var_Humid) X(P, Var_press_dif_Dtlog) X(P, Time) X(P, Opr) X(P, Day_1) \
  X(P, Day_2) X(P, Day_3) X(P, Day_4) X(P, Day_5) X(P, Day_6) X(P, Day_7) X(P, Day_8) X(P, Day_9) \
  X(P, Day_10) X(P, Day_11) X(P, Day_12) X(P, Day_13) X(P, Day_14) X(P, Day_15) X(P, Day_16) X(P, Day_17) \
  X(P, Day_18) X(P, Day_19) X(P, Day_20) X(P, SetPoint_1_PRG) X(P, SetPoint_2_PRG) X(P, SetPoint_3_PRG) \
  X(P, SetPoint_4_PRG) X(P, SetPoint_5_PRG) X(P, SetPoint_6_PRG) X(P, SetPoint_7_PRG) \
  X(P, SetPoint_8_PRG) X(P, SetPoint_9_PRG) X(P, SetPoint_10_PRG) X(P, SetPoint_11_PRG) \
  X(P, SetPoint_12_PRG) X(P, SetPoint_13_PRG) X(P, SetPoint_14_PRG) X(P, SetPoint_15_PRG) \
  X(P, SetPoint_16_PRG) X(P, SetPoint_17_PRG) X(P, SetPoint_18_PRG) X(P, SetPoint_19_PRG) \
  X(P, SetPoint_20_PRG) X(P, Temp1_Offset) X(P, Temp2_Offset) X(P, Temp3_Offset) X(P, Humid_Offset) \
  X(P, Press_Offset) X(P, Atrelar_Temp2) X(P, Atrelar_Temp3) X(P, Delay_Outs) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(damparo4v3)

// Model code 56: receitas_qm134.
#define NEXILO_DADOSREC_qm134(X) \
  X(R, reservado1) X(R, reservado2) X(P, Heat_DifOn) X(P, Heat_DifOff) X(P, Heat_RefTemp) X(P, Pmp_Ret) \
  X(P, Dis_DifOn) X(P, Hist_Dissip) X(P, Dis_RefTemp) X(P, S1_DeIce) X(P, S1_DeIceHist) X(P, S1_DeIceTmr) \
  X(P, S1_OverTemp) X(P, S1_Hyst) X(P, S2_OverTemp) X(P, S2_Hyst) X(P, Pos_S3) X(P, Pos_S4) \
  X(P, Funcao_RL2) X(P, Funcao_RL3) X(P, Funcao_RL4) X(P, Dif_S2S3_altres) X(P, Tempo_max_altres) \
  X(P, Prior_altres) X(P, SP_S2_aquec_aux) X(P, SP_S3_aquec_aux) X(P, Hist_aquec_aux) \
  X(P, Tempo_SP_ac_aq2) X(P, SP_S2_diss_calor) X(P, SP_S3_diss_calor) X(P, Hist_diss_calor) \
  X(P, Modo_op_apoios) X(P, SP_barrilete) X(P, Hist_barrilete) X(P, Tempo_min_barr) X(P, Tempo_max_barr) \
  X(P, T_min_oper_barr) X(P, AuxMode_RL2) X(P, AuxMode_RL3) X(P, AuxMode_RL4) X(P, Pmp_Mode_RL1) \
  X(P, Pmp_Mode_RL2) X(P, Difer_temp) X(P, Alrm_MinTemp) X(P, Alrm_MaxTemp) X(P, Tcyc_RL2_Ton) \
  X(P, Tcyc_RL2_Toff) X(P, Tcyc_RL3_Ton) X(P, Tcyc_RL3_Toff) X(P, Tcyc_RL4_Ton) X(P, Tcyc_RL4_Toff) \
  X(P, SP2_Min_allowed) X(P, SP2_Max_allowed) X(P, SP3_Min_allowed) X(P, SP3_Max_allowed) \
  X(P, SP4_Min_allowed) X(P, SP4_Max_allowed) X(P, Tempo_ac_man_RL2) X(P, Tempo_ac_man_RL3) \
  X(P, Tempo_ac_man_RL4) X(P, Densidade_liq) X(P, Calor_espec_liq) X(P, S1_Offset) X(P, S2_Offset) \
  X(P, S3_Offset) X(P, S4_Offset) X(PU, Vazao_bomba) X(P, Indication) X(P, BuzzerOn) X(P, Sch_Mode1) \
  X(P, Sch_Mode2) X(P, Sch_Mode3) X(P, S1_Name) X(P, S2_Name) X(P, S3_Name) X(P, S4_Name) X(I32, modelo) \
  X(I8, tipo)
NEXILO_REGISTRO(qm134)

// Model code 57: receitas_qm135.
#define NEXILO_DADOSREC_qm135(X) \
  X(P, SetNorm) X(P, HistNorm) X(P, EscalaTempo1) X(P, TempoNorm) X(P, TipoTempo2) \
  X(P, TempoPortaFechada) X(P, SetEcon) X(P, HistEcon) X(P, IndicacaoEcon) X(P, EntreDegelos) \
  X(P, TempoDegelo) X(P, TempoPortaDefr) X(P, DefrOnStart) X(P, TempMin) X(P, TempMax) \
  X(K, "BuzzerOnAlarm", 0) X(P, TempoCompLigado) X(P, TempoPortaAberta) X(P, Delay) X(P, TempoMinComp) \
  X(P, TempoCompErrS1) X(P, TempoCompDeslErroS1) X(K, "FanOperMode", 0) X(K, "TempoFanOn", 0) \
  X(K, "TempoFanOff", 0) X(R, livre1) X(P, Offset) X(P, GanhoFiltro) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm135)

// Model code 58: receitas_qm136.
#define NEXILO_DADOSREC_qm136(X) \
  X(P, SetNorm) X(P, HistNorm) X(P, EscalaTempo1) X(P, TempoNorm) X(P, TipoTempo2) \
  X(P, TempoPortaFechada) X(P, SetEcon1) X(P, HistEcon1) X(P, IndicacaoEcon1) X(P, EscalaTempoEcon1) \
  X(P, TmpEcon1) X(P, EscTempoPorta1) X(P, TempoPorta1) X(P, SetEcon2) X(P, HistEcon2) \
  X(P, IndicacaoEcon2) X(P, EscalaTempoEcon2) X(P, TmpEcon2) X(P, EscTempoPorta2) X(P, TempoPorta2) \
  X(P, SetEcon3) X(P, HistEcon3) X(P, IndicacaoEcon3) X(P, EscalaTempoEcon3) X(P, TmpEcon3) \
  X(P, EscTempoPorta3) X(P, TempoPorta3) X(P, SetEcon4) X(P, HistEcon4) X(P, IndicacaoEcon4) \
  X(P, EscalaTempoEcon4) X(P, TmpEcon4) X(P, EscTempoPorta4) X(P, TempoPorta4) X(P, RetModoEcon) \
  X(P, MaxTmpSemDeg) X(P, MaxTmpDeg) X(P, TmpPortaAberDeg) X(P, DegEnerg) X(P, MinAlrmTemp) \
  X(P, MaxAlrmTemp) X(P, TmpMaxSet) X(P, TmpPortAberAlrm) X(P, DelayInical) X(P, TmpMinCompOff) \
  X(P, TmpErroCompOnS1) X(P, TmpErroCompOffS1) X(P, ModoOperVent) X(P, TmpVentOn) X(P, TmpVentOff) \
  X(P, MinTensao) X(P, MaxTensao) X(P, TmpValTensao) X(P, OffsetTensao) X(P, EscTmpModoEcon4) \
  X(P, RetModoEcon4) X(P, Offset) X(P, GanhoFiltro) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm136)

// Model code 59: receitas_qm121V2.
#define NEXILO_DADOSREC_qm121V2(X) \
  X(R, reservado1) X(R, reservado2) X(P, Setpoint2) X(P, Setpoint1) X(P, Modo_Operacao) \
  X(P, Histerese_Ref) X(P, Histerese_Aquec) X(P, Offset_Temp1) X(P, Offset_Temp2) X(P, Minimo_Setpoint) \
  X(P, Maximo_Setpoint) X(P, Retardo_Partida) X(P, Tipo_Degelo) X(P, Cond_Ini_Deg) \
  X(P, Tmp_Min_Entre_Deg_Refr) X(P, Tmp_Min_Entre_Deg_Aque) X(P, Tmp_Max_Refr) X(P, Limiar_Temp2_Ini_Deg) \
  X(P, Tmp_Pre_Degelo) X(P, Tmp_Recolhimento_Gas_Deg) X(P, Degelo_Partida) X(P, Limiar_Temp2_Fim_Degelo) \
  X(P, Tmp_Max_Degelo_Refr) X(P, Tmp_Max_Degelo_Aque) X(P, Vent_Lig_Degelo) X(P, Retardo_Primeiro_Degelo) \
  X(P, Tempo_Temp1_Travada) X(P, Tempo_Drenagem) X(P, Modo_Vent_Comp_Apos_Dren) \
  X(P, Limiar_Temp2_Fim_Fan_Delay) X(P, Tmp_Max_Ret_Vent_Apos_Dren) X(P, Tmp_Max_Ret_Comp_Apos_Dren) \
  X(P, Modo_Vent_Refr_Aquec) X(P, Tmp_Vent_Lig) X(P, Tmp_Vent_Desl) X(P, Limiar_Temp2_Alta_Vent) \
  X(P, Hist_Temp2_Ret_Vent) X(P, Limiar_Alrm_Temp1_Baixa) X(P, Hist_Alrm_Temp1_Baixa) \
  X(P, Limiar_Alrm_Temp1_Alta) X(P, Hist_Alrm_Temp1_Alta) X(P, Tmp_Inib_Alrm_Ini) \
  X(P, Tmp_Inib_Alrm_Apos_Dren) X(P, Tmp_Inib_Alrm_Porta_Aberta) X(P, Tmp_Inib_Alrm_Temp) \
  X(P, Modo_Oper_Entrada_Dig) X(P, Modo_Oper_Saida_AUX) X(P, Tmp_Porta_Fec_Desl_Lamp) \
  X(P, Tmp_Porta_Fec_Ativ_Set_Noturno) X(P, Tmp_Min_Comp_Lig) X(P, Tmp_Min_Comp_Desl) \
  X(P, Tmp_Comp_Ligado_Er_S1) X(P, Tmp_Comp_Desl_Er_S1) X(P, Coef_Filtro_Dig_Temp1) \
  X(P, Tmp_Bloqueio_Teclas) X(P, Habil_Funcoes_Controle) X(I32, modelo) X(I8, tipo)
NEXILO_REGISTRO(qm121V2)

// clang-format on

// The tables of model codes 3 to 59 whose save and load members are the engine's own.
// clang-format off
#define NEXILO_TABELAS_3A59(X) X(qm102) X(qm103) X(qm101clock) X(qm104) X(qm105) X(qm106) X(qm107plus) \
  X(qm108) X(qm109) X(qm110) X(qm111) X(qm108v2) X(damparo2) X(trifasico) X(qm113) X(qm114) X(qm115) \
  X(qm116) X(qm117) X(qm118log) X(qm120) X(qm112V2) X(damparo4) X(qm121) X(qm122) X(qm123) X(qm124) \
  X(qm131) X(qm502) X(qm106v4) X(qm128) X(qm129) X(qm130) X(qm106log) X(qm133log) X(damparo4v3) X(qm135) \
  X(qm136) X(qm121V2)
// clang-format on

// Tables of this range with hand-written members (codes 31, 35/42, 36/53/60, 56 and
// the racks) and the steps the racks share.
#define NEXILO_MEMBROS_IRREGULARES_2A61                                                                  \
  bool Salva_qm119(const QString& nome, int id, const DadosRec_qm119& rec);                              \
  bool Carrega_qm119(int id, DadosRec_qm119& rec);                                                       \
  bool Salva_qm108v3(const QString& nome, int id, const DadosRec_qm108v3& rec);                          \
  bool Carrega_qm108v3(int id, DadosRec_qm108v3& rec);                                                   \
  bool Salva_qm103super(const QString& nome, int id, const DadosRec_qm103super& rec);                    \
  bool Carrega_qm103super(int id, DadosRec_qm103super& rec);                                             \
  bool Salva_qm134(const QString& nome, int id, const DadosRec_qm134& rec);                              \
  bool Carrega_qm134(int id, DadosRec_qm134& rec);                                                       \
  NEXILO_DECLARA_MEMBROS(qm127)                                                                          \
  NEXILO_DECLARA_MEMBROS(qm132)                                                                          \
  NEXILO_DECLARA_MEMBROS(qm138)                                                                          \
  bool IniciaGravacao(const ::recipedb::TableDescription& table, const QString& nome, std::int32_t& id,  \
                      std::int32_t modelo, std::int32_t tipo);                                           \
  bool LeTipoCabecalho(int id, std::optional<std::int32_t>& tipo);                                       \
  bool SalvaRack(const ::recipedb::RackDescription& rack, const QString& nome, int id, const void* rec); \
  bool MesmaDisposicao(const ::recipedb::RackDescription& rack, int id, std::uint8_t tipo);              \
  bool CarregaRack(const ::recipedb::RackDescription& rack, int id, void* rec);                          \
  bool RecusaSubLinhas(const ::recipedb::TableDescription& sub, std::uint8_t tipo);

// The descriptions of this range behind hand-written members, for the checks
// against the schema.
// (The rack sub-tables are checked with their number column: Racks() in RackReceitas.h.)
#define NEXILO_TABELAS_PROPRIAS_2A61(X) X(qm119) X(qm108v3) X(qm103super) X(qm134) X(qm127) X(qm132) X(qm138)

namespace recipedb {
// A forward declaration is enough here because the members in NEXILO_MEMBROS_IRREGULARES_2A61 take
// the rack only by const reference; code that reads its fields needs the full definition. It has
// to stand inside namespace recipedb, as those members spell the type ::recipedb::RackDescription,
// and it has to be seen before the class that expands the macro. That the macro is defined further
// up does no harm, since its names are looked up only where it is expanded. SalvaRack and
// CarregaRack receive the record as a void pointer, so the compiler cannot check that it belongs
// to the rack passed with it.
struct RackDescription;
// The extern matters: a const object at namespace scope has internal linkage in C++ unless an
// earlier declaration says otherwise. Tabelas2a61Descricoes.cpp sees these declarations through
// Tabelas2a61.h before it defines the objects, which gives the definitions external linkage.
// Without them each kTabela_ object would be private to that source file, and another file that
// refers to it would fail to link. For the suffix qm102 the macro yields extern const
// TableDescription kTabela_qm102; with its own semicolon, so the lists can be expanded with no
// separator. It is undefined again after its two uses, which keeps this helper name out of the
// files that include the header.
#define NEXILO_DECLARA_DESCRICAO(sufixo) extern const TableDescription kTabela_##sufixo;
// Declares one description for each of the 39 suffixes in the list, which match one for one the
// definitions in Tabelas2a61Descricoes.cpp; the next line does the same for the seven tables with
// hand-written members. qm101plus is in neither list, because Tabelas2a61.h adds it only to
// NEXILO_TABELAS_2A61, so no kTabela_qm101plus is declared here. A new suffix in this list also
// enters NEXILO_TABELAS_2A61, and it needs a record list, its NEXILO_REGISTRO and a definition of
// its description. If that definition is left out, the declaration still compiles and the error
// appears only at link time, once something uses the object.
NEXILO_TABELAS_3A59(NEXILO_DECLARA_DESCRICAO)
NEXILO_TABELAS_PROPRIAS_2A61(NEXILO_DECLARA_DESCRICAO)
#undef NEXILO_DECLARA_DESCRICAO
}  // namespace recipedb
