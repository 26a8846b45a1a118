/*
 * Lays out the recipe records of model codes 62 to 118 as macro lists, so that one list can supply
 * both the members of a record and the columns of its table. Each list names its entries in record
 * order with a kind, and the registration after it takes the name that ends the list's own name.
 * Some codes, such as 71 and 73, have two records split by firmware version, which is why the
 * lookup at the end takes a version beside the model code. The list of tables near the end leaves
 * out qm144, whose members are declared separately because they are written by hand. A new record
 * therefore needs its list, its registration and a place in one of those two macros.
 */
#pragma once
// Records and member lists of the recipe tables of model codes 62 to 118.
// See TableDescription.h for how to add a table.
#include <cstdint>
#include <vector>

#include "recipedb/TableDescription.h"

// Member kinds of this range beside those of TableDescription.h: runs of members
// that no table stores (16-bit words, bytes) and an 8-byte member.
#define NEXILO_MEMBRO_RN(m, n) std::int16_t m[n] = {};
// Empty on purpose: an RN entry adds an array to the record but nothing to the columns. For
// example, X(RN, reservado, 2) gives two zeroed 16-bit words named reservado and no column. It
// takes the same m and n as the member macro, so that one list entry suits both, and it has to
// stay defined although it yields nothing.
#define NEXILO_COLUNA_RN(m, n)
// Here n counts bytes, while for RN it counts 16-bit words, so the two kinds are not
// interchangeable: X(WN8, livreByte, 6) in qm149 takes 6 bytes, and an RN run of 6 would take 12
// and move the members after it. The braces set every element to zero.
#define NEXILO_MEMBRO_WN8(m, n) std::uint8_t m[n] = {};
// Yields no column, as for RN. In qm152 the last P entry, TimeInit, is followed by livreData and
// the five bytes of livreByte, and neither of these adds anything to the columns. Giving this
// macro a body would change the column lists of both qm149 and qm152.
#define NEXILO_COLUNA_WN8(m, n)
// A single value that starts at 0, so the entry needs no count: X(B8, livreData) is complete.
// Where std::int64_t is aligned to 8 bytes and the record is not packed, this member also raises
// the alignment of the whole record and can bring padding before it, so moving it within a list
// can change the offsets of its neighbours.
#define NEXILO_MEMBRO_B8(m) std::int64_t m = 0;
// The 8-byte member is left out of the columns just like the two runs. Its users, qm149 and qm152,
// hold it as livreData, which keeps its place in the record without the table having a column for
// it.
#define NEXILO_COLUNA_B8(m)

// Each record: its spare members, its columns in record order (K: a column the
// insert fills with a constant, PN: a column spelt apart from its member), then
// the tail. Model codes 62 to 79 and 98 end in `modelo` and `tipo`; 80 to 118 in
// `tipoBloco`, `codigoModelo` and the status byte `status`.
// clang-format off
// Model code 62.
#define NEXILO_DADOSREC_qm139(X) X(P, SetNorm) X(P, HistNorm) X(P, EscalaTempo1) X(P, TempoNorm)              \
  X(P, TipoTempo2) X(P, TempoPortaFechada) X(P, SetEcon1) X(P, HistEcon1) X(P, IndicacaoEcon1)                \
  X(P, EscalaTempoEcon1) X(P, TmpEcon1) X(P, EscTempoPorta1) X(P, TempoPorta1) X(P, SetEcon2) X(P, HistEcon2) \
  X(P, IndicacaoEcon2) X(P, EscalaTempoEcon2) X(P, TmpEcon2) X(P, EscTempoPorta2) X(P, TempoPorta2)           \
  X(P, SetEcon3) X(P, HistEcon3) X(P, IndicacaoEcon3) X(P, EscalaTempoEcon3) X(P, TmpEcon3)                   \
  X(P, EscTempoPorta3) X(P, TempoPorta3) X(P, SetEcon4) X(P, HistEcon4) X(P, IndicacaoEcon4)                  \
  X(P, EscalaTempoEcon4) X(P, TmpEcon4) X(P, EscTempoPorta4) X(P, TempoPorta4) X(P, RetModoEcon)              \
  X(P, MaxTmpSemDeg) X(P, MaxTmpDeg) X(P, TmpPortaAberDeg) X(P, DegEnerg) X(P, MinAlrmTemp) X(P, MaxAlrmTemp) \
  X(P, TmpMaxSet) X(P, TmpPortAberAlrm) X(P, DelayInical) X(P, TmpMinCompOff) X(P, TmpErroCompOnS1)           \
  X(P, TmpErroCompOffS1) X(P, ModoOperVent) X(P, TmpVentOn) X(P, TmpVentOff) X(P, MinTensao) X(P, MaxTensao)  \
  X(P, TmpValTensao) X(P, OffsetTensao) X(P, EscTmpModoEcon4) X(P, RetModoEcon4) X(P, Offset)                 \
  X(P, GanhoFiltro) X(W32, livreBloco) X(I32, modelo) X(I8, tipo) X(W32, livreFim)
// The argument has to match the end of the list name above, here qm139, and the list has to be
// defined before this line, since a macro is expanded where it is used. The order of the entries
// is the order of the record, so a new entry belongs at its place in the record and not simply at
// the end. Kinds are chosen per list: tipo is I8 here but U8 in the other lists that have it, and
// livreFim follows it as the last member. The same name appears again in NEXILO_TABELAS_62A118.
NEXILO_REGISTRO(qm139)

// Model code 63.
#define NEXILO_DADOSREC_qm140(X) X(P, setpoint) X(P, offset) X(P, minSetpoint) X(P, maxSetpoint)       \
  X(P, histerese) X(P, modoOper) X(P, retardo_lig) X(P, retardo_desl) X(P, tempoRefr) X(P, tempoDeg)   \
  X(P, energInstr) X(P, indicTravada) X(P, retardoEnerg) X(P, tempoFinalCicl) X(P, compErroSensor)     \
  X(P, TempLigEmErro) X(P, TempDeslEmErro) X(P, filtroDig) X(P, tempoTeclas) X(K, "bloqueiaTeclas", 0) \
  X(P, deslFuncCtrl) X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm140)

// Model code 64.
#define NEXILO_DADOSREC_qm141(X) X(P, Offset) X(P, HabReceitas) X(P, RC1_SetP_Out1) X(P, RC2_SetP_Out1)        \
  X(P, RC3_SetP_Out1) X(P, RC4_SetP_Out1) X(P, RC5_SetP_Out1) X(P, RC1_Hyst_Out1) X(P, RC2_Hyst_Out1)          \
  X(P, RC3_Hyst_Out1) X(P, RC4_Hyst_Out1) X(P, RC5_Hyst_Out1) X(P, RC1_Tmr) X(P, RC2_Tmr) X(P, RC3_Tmr)        \
  X(P, RC4_Tmr) X(P, RC5_Tmr) X(P, Out1_OpMode) X(P, Out1_LimMinSetP) X(P, Out1_LimMaxSetP)                    \
  X(P, Out1_OffMinTime) X(P, Out1_PreHt_TempFin) X(P, Out1_PreHt_TimeUnit) X(P, Out1_PreHt_TOn)                \
  X(P, Out1_PreHt_TOff) X(P, Out1_PreHt_Timeout) X(P, Out2_OpMode) X(P, Out2_LimMinSetP) X(P, Out2_LimMaxSetP) \
  X(P, Out2_Hyst) X(P, Out2_OffMinTime) X(P, Out2_Alrm_TurnOnDelay) X(P, Out2_TOn) X(P, Out2_TOff)             \
  X(P, Out2_Alrm_TReactManOff) X(P, Out2_TCyc_TimeUnit) X(P, Out2_TCyc_Delay) X(P, Buzz_OpMode)                \
  X(P, Buzz_TempLo) X(P, Buzz_TempHi) X(P, Buzz_TOn) X(P, Buzz_TOff) X(P, Buzz_TurnOnDelay)                    \
  X(P, Buzz_TReactManOff) X(P, ProcTimer_HabViz) X(P, ProcTimer_TimeUnit) X(P, ProcTimer_HabBuzz)              \
  X(P, ProcTimer_InpOpMode) X(P, DigitalFilter) X(P, FncBlock) X(P, FncBlockTime) X(P, StandByMode)            \
  X(P, Atre_Term_Process) X(P, Tempo_Vapor) X(P, Intervalo_Vapor) X(P, Tempo_PreProcesso)                      \
  X(P, ReceitaSelecionada) X(P, SetP_Out1) X(P, SetP_Out2) X(P, SetP_Tmr1) X(P, SetP_Tmr2) X(P, SetP_Tmr3)     \
  X(P, SetP_Tmr4) X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm141)

// Model code 65.
#define NEXILO_DADOSREC_qm112V3(X) X(RN, reservado, 2) X(P, QtdFases) X(P, SeqFase) X(P, AsAng)              \
  X(P, AsAng_Tmr) X(P, AsMod) X(P, AsMod_Tmr) X(P, VoltMin) X(P, VoltMax) X(P, VoltTmr) X(P, OffsetR)        \
  X(P, OffsetS) X(P, OffsetT) X(P, Delay_Ini) X(P, Delay_Rearm) X(P, DtLog_Opr) X(P, DtLog_Tmr)              \
  X(P, DtLog_Var) X(P, DtLog_VarOut) X(P, DtLog_Warp) X(P, Indicacao) X(P, TempoBloqueio) X(P, ModoBloqueio) \
  X(RN, livre, 10) X(W32, livreBloco) X(I32, modelo) X(W32, livreFim)
NEXILO_REGISTRO(qm112V3)

// Model code 66.
#define NEXILO_DADOSREC_qm142power(X) X(RN, reservado, 2) X(P, ToffOnStart) X(P, TimeMaxRefr) X(P, SP_Normal)  \
  X(P, Histerese) X(P, SP_Eco) X(P, Histerese2) X(P, SP_LMin) X(P, SP_LMax) X(P, DoorTimeEcoOn)                \
  X(P, DifTempEcoOn) X(P, DifTempEcoOff) X(P, EcoTimeOut) X(P, SP_FF) X(P, Time_FF) X(P, FanMode) X(P, FanTon) \
  X(P, FanToff) X(P, ModeRefrErr) X(P, RefrErrTon) X(P, RefrErrToff) X(P, DefrInitDelay) X(P, DefrMaxTime)     \
  X(P, DefrMode) X(P, DefrInitCond) X(P, DoorTimeDefr) X(P, DefrTempInit) X(P, DefrTempEnd) X(P, DefrFanOn)    \
  X(P, DefrOnStartup) X(P, DefrLockTemp) X(P, DrenMaxTime) X(P, FanDelayTimeMax) X(P, FanDelayTempOut)         \
  X(P, TminCompOn) X(P, TminCompOff) X(P, DefrTempFanStop) X(P, DoorTimeFanOff) X(P, DoorTimeCompOff)          \
  X(P, AlrS3_Lim2) X(P, AlrS3_Dif) X(P, TmaxCompOn) X(P, AlrLowS1) X(P, AlrHighS1) X(P, AlrInibT)              \
  X(P, AlrS3_Lim1) X(P, DoorTimeBuzz) X(P, BuzzEnable) X(P, Mode_D1_S3) X(P, Mode_D2) X(P, Offset1)            \
  X(P, Offset2) X(P, Offset3) X(P, TempFilter) X(P, KeyTimeLock) X(P, ShutdownEn) X(P, KeyLockMode_v7)         \
  X(P, KeyTimeLock_v7) X(RN, livre, 3) X(W32, livreBloco) X(I32, modelo) X(U8, tipo) X(W32, livreFim)
NEXILO_REGISTRO(qm142power)

// Model code 67.
#define NEXILO_DADOSREC_qm502v4(X) X(RN, reservado, 2) X(P, Pres4mASensor1) X(P, Pres20mASensor1)             \
  X(P, PressOffset) X(P, TempSensorEnable) X(P, TempOffset) X(P, PresAlarmLow) X(P, PresAlarmHigh)            \
  X(P, PresAlarmHist) X(P, TempAlarmLow) X(P, TempAlarmHigh) X(P, SuperHeatingCrit) X(P, SuperHeatingLow)     \
  X(P, SuperHeatingHigh) X(P, TempAlarmHist) X(P, AlarmEvaTime) X(P, ReamMode) X(P, ReamTime)                 \
  X(P, CtrlStartupDelay) X(P, AlarmStartupDelay) X(P, CyclicTimerStartupDelay) X(P, DigitalOutsOnError)       \
  X(P, DigitalOutsOnPresLow) X(P, DigitalOutsOnPresHigh) X(P, DigitalOutsOnRemoteAlarm)                       \
  X(P, AnalogOutOnPresError) X(P, AnalogOutOnPresLow) X(P, AnalogOutOnPresHigh) X(P, AnalogOutOnRemoteAlarm)  \
  X(P, StageTimeBetAct) X(P, StageTimeBetDeact) X(P, StageMinActTime) X(P, StageMinDeactTime) X(P, DigInMode) \
  X(P, DigInRevMode) X(P, AlarmOutMode) X(P, AlarmOutTimeOn) X(P, AlarmOutTimeOff) X(P, CyclicTimerTimeOff)   \
  X(P, CyclicTimerTimeOn) X(P, CyclicTimerTimeUnit) X(P, PressureSwitchType) X(P, SubNetMode)                 \
  X(P, KeyLockMode) X(P, StandByMode) X(K, "TempUnit", 0) X(K, "PresUnit", 0) X(P, SubNetAddr)                \
  X(P, ControlType) X(P, DigitalControlMode) X(P, MinSetpoint) X(P, MaxSetpoint) X(P, PresSetpoint)           \
  X(P, PresSetpointEco) X(P, DigitalHyst) X(P, DeadBandLow) X(P, DeadBandHigh) X(P, AnalogEnabled)            \
  X(P, AnalogControlMode) X(P, AnalogMinSetpoint) X(P, AnalogMaxSetpoint) X(P, AnalogSetpoint)                \
  X(P, AnalogHyst) X(P, AnalogMin) X(P, AnalogMax) X(P, AnalogCapacity) X(P, AnalogMaxOperTime)               \
  X(P, Stage1Type) X(P, Stage1MaxOperTime) X(P, Stage1Capacity) X(P, Stage1ControlMode)                       \
  X(P, Stage1MinSetpoint) X(P, Stage1MaxSetpoint) X(P, Stage1Setpoint) X(P, Stage1Hyst) X(P, Stage2Type)      \
  X(P, Stage2MaxOperTime) X(P, Stage2Capacity) X(P, Stage2ControlMode) X(P, Stage2MinSetpoint)                \
  X(P, Stage2MaxSetpoint) X(P, Stage2Setpoint) X(P, Stage2Hyst) X(P, Stage3Type) X(P, Stage3MaxOperTime)      \
  X(P, Stage3Capacity) X(P, Stage3ControlMode) X(P, Stage3MinSetpoint) X(P, Stage3MaxSetpoint)                \
  X(P, Stage3Setpoint) X(P, Stage3Hyst) X(P, Stage4Type) X(P, Stage4MaxOperTime) X(P, Stage4Capacity)         \
  X(P, Stage4ControlMode) X(P, Stage4MinSetpoint) X(P, Stage4MaxSetpoint) X(P, Stage4Setpoint)                \
  X(P, Stage4Hyst) X(P, Stage5Type) X(P, Stage5MaxOperTime) X(P, Stage5Capacity) X(P, Stage5ControlMode)      \
  X(P, Stage5MinSetpoint) X(P, Stage5MaxSetpoint) X(P, Stage5Setpoint) X(P, Stage5Hyst) X(P, CurveType)       \
  X(P, Pres1) X(P, Temp1) X(P, Pres2) X(P, Temp2) X(P, Pres3) X(P, Temp3) X(P, Pres4) X(P, Temp4) X(P, Pres5) \
  X(P, Temp5) X(P, Pres6) X(P, Temp6) X(P, Pres7) X(P, Temp7) X(P, Pres8) X(P, Temp8) X(P, Pres9) X(P, Temp9) \
  X(P, Pres10) X(P, Temp10) X(RN, livre, 33) X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm502v4)

// Model code 68.
#define NEXILO_DADOSREC_qm144(X) X(RN, reservado, 2) X(P, Press_Offset) X(P, Pressure_Range)                 \
  X(P, Alarm_Press_Lo) X(P, Alarm_Press_High) X(P, VEE_KP) X(P, VEE_TI) X(P, VEE_TD) X(P, VEE_Refr_Tyep)     \
  X(P, VEE_MaxSteps) X(P, VEE_Velo_Miliseconds) X(P, Valve_Open_Init) X(P, SuperHeat_Delay)                  \
  X(P, SuperHeat_Setpoint) X(P, Alarm_SuperHeat_Crit) X(P, Alarm_SuperHeat_Low) X(P, Alarm_SuperHeat_High)   \
  X(P, SetP_Normal) X(P, SetP_Econom) X(P, SetP_Min) X(P, SetP_Max) X(P, Hist_Normal) X(P, Hist_Econom)      \
  X(P, Config_Digi_Input) X(P, Temp_Filter1) X(P, Temp_Offset1) X(P, Temp_Offset2) X(P, Temp_Offset3)        \
  X(P, Defros_Type) X(P, Defros_InitCond) X(P, Defros_BetwTmr) X(P, Defros_InitTempEvp)                      \
  X(P, Defros_InitTempOk) X(P, Defros_RecolGas) X(P, Defros_EndTempEvp) X(P, Defros_EndTempAmb)              \
  X(P, Defros_NotBetwTmr) X(P, Defros_MaxTmr) X(P, Defros_LockInd) X(P, Defros_OnInit) X(P, Defros_DrainTmr) \
  X(P, Fan_ModeNormal) X(P, Fan_ModeEconom) X(P, Fan_OnTmr) X(P, Fan_OffTmr) X(P, Fan_OpnDoor)               \
  X(P, Fan_TempEvpOff) X(P, Fan_TempEvpDrain) X(P, Fan_DrainTmr) X(P, Door_OpnTmrDefros)                     \
  X(P, Door_OpnTmrOffCompFan) X(P, Door_EconoTmr) X(P, Comp_TmrMinOff) X(P, Comp_TmrMinOn) X(P, Comp_ErrOn)  \
  X(P, Comp_ErrOff) X(P, Comp_TmrInit) X(P, Alrm_CompSetPMaxTmr) X(P, Alrm_TempMin) X(P, Alrm_TempMax)       \
  X(P, Alrm_DoorTmr) X(P, Alrm_TempTmr) X(P, Alrm_InitTemp) X(P, Alrm_TmrDefEnd) X(P, Bloqueio)              \
  X(RN, livre, 14) X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm144)

// Model code 69.
#define NEXILO_DADOSREC_qm145(X) X(P, RecAtual) X(P, SetP_Normal_r1) X(P, SetP_Normal_r2) X(P, SetP_Normal_r3) \
  X(P, SetP_Econom_r1) X(P, SetP_Econom_r2) X(P, SetP_Econom_r3) X(P, SetP_Min) X(P, SetP_Max)                 \
  X(P, Hist_Normal_r1) X(P, Hist_Normal_r2) X(P, Hist_Normal_r3) X(P, Hist_Econom_r1) X(P, Hist_Econom_r2)     \
  X(P, Hist_Econom_r3) X(P, Hist_SegurAntiCong) X(P, Temp_S2Enable) X(P, Temp_Filter1) X(P, Temp_Offset1)      \
  X(P, Temp_Offset2) X(P, Temp_Filter1Mode) X(P, Defros_Type) X(P, Defros_InitCond) X(P, Defros_BetwTmr_r1)    \
  X(P, Defros_BetwTmr_r2) X(P, Defros_BetwTmr_r3) X(P, Defros_InitTempEvp_r1) X(P, Defros_InitTempEvp_r2)      \
  X(P, Defros_InitTempEvp_r3) X(P, Defros_InitTempOk) X(P, Defros_RecolGas) X(P, Defros_EndTempEvp_r1)         \
  X(P, Defros_EndTempEvp_r2) X(P, Defros_EndTempEvp_r3) X(P, Defros_EndTempAmb_r1) X(P, Defros_EndTempAmb_r2)  \
  X(P, Defros_EndTempAmb_r3) X(P, Defros_NotBetwTmr) X(P, Defros_MaxTmr_r1) X(P, Defros_MaxTmr_r2)             \
  X(P, Defros_MaxTmr_r3) X(P, Defros_LockInd) X(P, Defros_OnInit) X(P, Defros_DrainTmr) X(P, Fan_ModeNormal)   \
  X(P, Fan_ModeEconom) X(P, Fan_OnTmr) X(P, Fan_OffTmr) X(P, Fan_OpnDoor) X(P, Fan_TempEvpOff)                 \
  X(P, Fan_TempEvpDrain) X(P, Fan_DrainTmr) X(P, Door_OpnTmrDefros) X(P, Door_OpnTmrOffCompFan)                \
  X(P, Door_UnitTmr) X(P, Door_LightTmr) X(P, Door_EconoTmr) X(P, Door_EconoTmrOut) X(P, Door_HistSegTmr)      \
  X(P, Comp_TmrMinOff) X(P, Comp_TmrMinOn) X(P, Comp_ErrOn) X(P, Comp_ErrOff) X(P, Comp_TmrInit)               \
  X(P, Volt_Min) X(P, Volt_Max) X(P, Volt_Offs) X(P, Volt_Tmr) X(P, Alrm_CompSetPMaxTmr) X(P, Alrm_TempMin)    \
  X(P, Alrm_TempMax) X(P, Alrm_DoorTmr) X(P, Alrm_TempTmr) X(P, Alrm_InitTemp) X(P, Alrm_TmrDefEnd)            \
  X(P, Lock_Keys) X(P, Lock_Functions) X(P, Lock_LightKeys) X(RN, livre, 2) X(W32, livreBloco) X(I32, modelo)  \
  X(U8, tipo)
NEXILO_REGISTRO(qm145)

// Model code 71, firmware version 2 or lower.
#define NEXILO_DADOSREC_qm146_VersaoAte2(X) X(P, Offset) X(P, UsePreset) X(P, Out1_OperMode)                  \
  X(P, Out1_Rc1_Setpoint) X(P, Out1_Rc1_Hister) X(P, Out1_Rc1_RefrTime) X(P, Out1_Rc1_DefrTime)               \
  X(P, Out1_Rc2_Setpoint) X(P, Out1_Rc2_Hister) X(P, Out1_Rc2_RefrTime) X(P, Out1_Rc2_DefrTime)               \
  X(P, Out1_MinSetpoint) X(P, Out1_MaxSetpoint) X(P, Out1_MinOnTime) X(P, Out1_MinOffTime)                    \
  X(P, Out1_InitialStatus) X(P, Out1_LockDisplay) X(P, Delay) X(P, Out1_StatusOnError) X(P, Out1_ErrorTimeOn) \
  X(P, Out1_ErrorTimeOff) X(P, Out1_MaxOnTime) X(P, AlrmMinTemp) X(P, AlrmMaxTemp) X(P, Out2_OperMonde)       \
  X(P, AlrmDelay) X(P, AlrmDelayTemp) X(P, BuzzerEnabled) X(P, Digital_OperMode) X(P, Out2_AlrmTimeOn)        \
  X(P, Out2_AlrmTimeOff) X(P, AlrmOpenDoor) X(P, DigitalFilterMode) X(P, DigitalFilter)                       \
  X(P, Lock_FunctionsMode) X(P, Lock_Functions) X(P, Lock_Process) X(P, CurrentPreset) X(W32, livreBloco)     \
  X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm146_VersaoAte2)

// Model code 71, firmware version above 2.
#define NEXILO_DADOSREC_qm146_VersaoAcima2(X) X(P, Offset) X(P, UsePreset) X(P, Out1_OperMode)                 \
  X(P, Out1_Rc1_Setpoint) X(P, Out1_Rc1_Hister) X(P, Out1_Rc1_RefrTime) X(P, Out1_Rc1_DefrTime)                \
  X(P, Out1_Rc2_Setpoint) X(P, Out1_Rc2_Hister) X(P, Out1_Rc2_RefrTime) X(P, Out1_Rc2_DefrTime)                \
  X(P, Out1_MinSetpoint) X(P, Out1_MaxSetpoint) X(P, Out1_MinOnTime) X(P, Out1_MinOffTime)                     \
  X(P, Out1_InitialStatus) X(P, Out1_LockDisplay) X(P, Delay) X(P, Out1_StatusOnError) X(P, Out1_ErrorTimeOn)  \
  X(P, Out1_ErrorTimeOff) X(P, Out1_MaxOnTime) X(P, AlrmMinTemp) X(P, AlrmMaxTemp) X(P, Out2_OperMonde)        \
  X(P, Out2_FanModeInRefr) X(P, Out2_FanModeTimeOn) X(P, Out2_FanModeTimeOff) X(P, Out2_FanDelay)              \
  X(P, Out2_FanCompDelay) X(P, AlrmDelay) X(P, AlrmDelayTemp) X(P, BuzzerEnabled) X(P, Digital_OperMode)       \
  X(P, Out2_AlrmTimeOn) X(P, Out2_AlrmTimeOff) X(P, AlrmOpenDoor) X(P, DigitalFilterMode) X(P, DigitalFilter)  \
  X(P, DisplayIndication) X(P, Lock_FunctionsMode) X(P, Lock_Functions) X(P, Lock_Process) X(P, CurrentPreset) \
  X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm146_VersaoAcima2)

// Model code 72.
#define NEXILO_DADOSREC_qm101log(X) X(RN, reservado, 2) X(P, ModoFuncoes) X(P, AgendaDegelos) X(P, Histerese)  \
  X(P, SP_LMin) X(P, SP_LMax) X(P, ToffOnStart) X(P, AlrLowS1) X(P, AlrHighS1) X(P, TimeMaxRefr)               \
  X(P, TminCompOn) X(P, TminCompOff) X(P, ModeRefrErr) X(P, DefrOnStartup) X(P, DefrTempEnd) X(P, DefrMaxTime) \
  X(P, DefrFanOn) X(P, DefrMode) X(P, DefrLockTemp) X(P, DrenMaxTime) X(P, FanDelayTempOut)                    \
  X(P, FanDelayTimeMax) X(P, FanMode) X(P, FanTempOff) X(P, Offset1) X(P, RS485Addr) X(P, NumDegelosSeman)     \
  X(P, TimeDegelosSema) X(P, NumDegelosSab) X(P, TimeDegelosSab) X(P, NumDegelosDom) X(P, TimeDegelosDom)      \
  X(P, SP_Normal) X(P, SP_Eco) X(P, Histerese2) X(P, DoorTimeEcoOn) X(P, DifTempEcoOn) X(P, DifTempEcoOff)     \
  X(P, EcoTimeOut) X(P, SP_FF) X(P, Time_FF) X(P, FanTon) X(P, FanToff) X(P, RefrErrTon) X(P, RefrErrToff)     \
  X(P, DefrInitDelay) X(P, DefrInitCond) X(P, DoorTimeDefr) X(P, DefrTempInit) X(P, DoorTimeFanOff)            \
  X(P, DoorTimeCompOff) X(P, AlrS3_Lim2) X(P, AlrS3_Dif) X(P, TmaxCompOn) X(P, AlrInibT) X(P, AlrS3_Lim1)      \
  X(P, DoorTimeBuzz) X(P, BuzzEnable) X(P, Mode_D1_S3) X(P, Mode_D2) X(P, Offset2) X(P, Offset3)               \
  X(P, TempFilter) X(P, KeyLock) X(P, KeyTimeLock) X(P, ShutdownEn) X(P, ModoOpAlarme) X(P, TimeManut)         \
  X(P, TimeValTempS2S3Defr) X(P, TimeToHighPresAlrm) X(P, TimeToLowPresAlrm) X(P, DelayOnLowPresAlrm)          \
  X(P, DelayAfterHighPresAlrm) X(P, DelayAfterLowPresAlrm) X(P, SeconDefrost) X(P, Enable_SP2)                 \
  X(P, Enable_SP3) X(P, Enable_SP4) X(P, Enable_SP5) X(P, SP2_Normal) X(P, SP3_Normal) X(P, SP4_Normal)        \
  X(P, SP5_Normal) X(P, SP2_Eco) X(P, SP3_Eco) X(P, SP4_Eco) X(P, SP5_Eco) X(P, TimeAfterFirstCicle)           \
  X(P, AlrmInitTemp) X(P, AlrmTmrDefEnd) X(P, DtLog_Opr) X(P, DtLog_Tmr) X(P, DtLog_VarTemp)                   \
  X(P, DtLog_VarOut) X(P, DtLog_Warp) X(P, ActivePreset) X(P, TipoBetaSensor) X(RN, livre, 14)                 \
  X(W32, livreBloco) X(I32, modelo) X(U8, tipo) X(W32, livreFim)
NEXILO_REGISTRO(qm101log)

// Model code 73, firmware version 9 or lower.
#define NEXILO_DADOSREC_qm140log_VersaoAte9(X) X(RN, reservado, 2) X(P, setpoint) X(P, offset)               \
  X(P, minSetpoint) X(P, maxSetpoint) X(P, histerese) X(P, modoOper) X(P, retardo_lig) X(P, retardo_desl)    \
  X(P, tempoRefr) X(P, tempoDeg) X(P, energInstr) X(P, indicTravada) X(P, retardoEnerg) X(P, tempoFinalCicl) \
  X(P, compErroSensor) X(P, TempLigEmErro) X(P, TempDeslEmErro) X(P, filtroDig) X(P, tempoTeclas)            \
  X(P, deslFuncCtrl) X(P, DtLog_Opr) X(P, DtLog_Tmr) X(P, DtLog_VarTemp) X(P, DtLog_VarOut) X(P, DtLog_Warp) \
  X(P, nivelLogico) X(K, "tempoIndicTravada", 0) X(K, "LockMode", 0) X(K, "AlarmePorta", 0) X(RN, livre, 14) \
  X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm140log_VersaoAte9)

// Model code 73, firmware version above 9.
#define NEXILO_DADOSREC_qm140log_VersaoAcima9(X) X(RN, reservado, 2) X(P, setpoint) X(P, offset)               \
  X(P, minSetpoint) X(P, maxSetpoint) X(P, histerese) X(P, modoOper) X(P, retardo_lig) X(P, retardo_desl)      \
  X(P, tempoRefr) X(P, tempoDeg) X(P, energInstr) X(P, indicTravada) X(P, tempoIndicTravada)                   \
  X(P, retardoEnerg) X(P, tempoFinalCicl) X(P, compErroSensor) X(P, TempLigEmErro) X(P, TempDeslEmErro)        \
  X(P, filtroDig) X(P, LockMode) X(P, tempoTeclas) X(P, deslFuncCtrl) X(P, DtLog_Opr) X(P, DtLog_Tmr)          \
  X(P, DtLog_VarTemp) X(P, DtLog_VarOut) X(P, DtLog_Warp) X(P, nivelLogico) X(P, AlarmePorta) X(RN, livre, 11) \
  X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm140log_VersaoAcima9)

// Model code 74.
#define NEXILO_DADOSREC_qm147(X) X(P, Setpoint1) X(P, Setpoint2) X(P, Offset) X(P, ModoOut1) X(P, LimMinOut1) \
  X(P, LimMaxOut1) X(P, HisterOut1) X(P, DelayOut1) X(P, ModoOut2) X(P, BaseTempoOut2) X(P, TempoOut2Lig)     \
  X(P, TempoOut2Desl) X(P, TimerInitState) X(P, TimerAtreladoTherm) X(P, TimerMinTemp) X(P, LimMinOut2)       \
  X(P, LimMaxOut2) X(P, HisterOut2) X(P, DelayOut2) X(P, DelayAlarme) X(P, BuzzEnabled) X(P, OutStateOnError) \
  X(P, TempoOutLig) X(P, TempoOutDesl) X(P, DigFilter) X(P, KeyLockMode) X(P, KeyLockTime) X(P, StandbyMode)  \
  X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm147)

// Model code 75, firmware version 3 or lower.
#define NEXILO_DADOSREC_qm148(X) X(P, Mode) X(P, Unit1) X(P, TempRec1) X(P, Unit2) X(P, TempRec2) X(P, Unit3) \
  X(P, TempRec3) X(P, Display1) X(P, TempAlarm1) X(P, AlarmType1) X(P, BuzzMode1) X(P, Out1State)             \
  X(P, UnitTempOn) X(P, TempOn) X(P, UnitTempOff) X(P, TempOff) X(P, Display2) X(P, InitialState)             \
  X(P, DigitalStart) X(P, StateDelay) X(P, PresetRec1) X(P, PresetRec2) X(P, PresetRec3) X(P, Factor)         \
  X(P, Display3) X(P, ContactType) X(P, Frequency) X(P, TempAlarm2) X(P, AlarmType2) X(P, BuzzMode2)          \
  X(P, DoReset) X(P, Rec1) X(P, Rec2) X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm148)

// Model code 75, firmware version above 3.
#define NEXILO_DADOSREC_qm148v4(X) X(P, Mode) X(P, Unit1) X(P, TempRec1) X(P, Unit2) X(P, TempRec2)           \
  X(P, Unit3) X(P, TempRec3) X(P, Display1) X(P, TempAlarm1) X(P, AlarmType1) X(P, BuzzMode1) X(P, Out1State) \
  X(P, UnitTempOn) X(P, TempOn) X(P, UnitTempOff) X(P, TempOff) X(P, Display2) X(P, InitialState)             \
  X(P, DigitalStart) X(P, TimerCiclicNumber) X(P, DelayTon) X(P, DelayToff) X(P, PresetRec1) X(P, PresetRec2) \
  X(P, PresetRec3) X(P, Factor) X(P, Display3) X(P, ContactType) X(P, Frequency) X(P, TempAlarm2)             \
  X(P, AlarmType2) X(P, BuzzMode2) X(P, DoReset) X(P, Rec1) X(P, Rec2) X(W32, livreBloco) X(I32, modelo)      \
  X(U8, tipo)
NEXILO_REGISTRO(qm148v4)

// Model code 98.
#define NEXILO_DADOSREC_qm164(X) X(P, Setpoint1) X(P, Setpoint2) X(P, Offset) X(P, ModoOut1) X(P, LimMinOut1) \
  X(P, LimMaxOut1) X(P, HisterOut1) X(P, DelayOut1) X(P, ModoOut2) X(P, BaseTempoOut2) X(P, TempoOut2Lig)     \
  X(P, TempoOut2Desl) X(P, TimerInitState) X(P, TimerAtreladoTherm) X(P, TimerMinTemp) X(P, LimMinOut2)       \
  X(P, LimMaxOut2) X(P, HisterOut2) X(P, DelayOut2) X(P, DelayAlarme) X(P, OutStateOnError) X(P, TempoOutLig) \
  X(P, TempoOutDesl) X(P, DigFilter) X(P, KeyLockMode) X(P, KeyLockTime) X(P, StandbyMode) X(W32, livreBloco) \
  X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm164)

// Model code 76.
#define NEXILO_DADOSREC_qm149(X) X(W32, reservado) X(P, SetPoint) X(P, difer) X(P, offset) X(P, LimMin)      \
  X(P, LimMax) X(P, modOper) X(P, react) X(P, atrelar) X(P, atrela_agenda) X(P, ProgTime) X(P, Indicacao)    \
  X(P, TempoScan) X(P, EntreScans) X(P, MaxTimeAlrmSetpoint) X(P, TempOffAlarm) X(P, ModoDigFilter)          \
  X(P, DigFilter) X(P, KeyLockMode) X(P, KeyLockTime) X(P, StandbyMode) X(P, modOperAgenda) X(B8, livreData) \
  X(WN8, livreByte, 6) X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm149)

// Model code 77.
#define NEXILO_DADOSREC_qm150(X) X(P, RecAtual) X(P, SetP_Normal_r1) X(P, SetP_Normal_r2) X(P, SetP_Normal_r3) \
  X(P, SetP_Econom_r1) X(P, SetP_Econom_r2) X(P, SetP_Econom_r3) X(P, SetP_Min) X(P, SetP_Max)                 \
  X(P, Hist_Normal_r1) X(P, Hist_Normal_r2) X(P, Hist_Normal_r3) X(P, Hist_Econom_r1) X(P, Hist_Econom_r2)     \
  X(P, Hist_Econom_r3) X(P, Hist_SegurAntiCong) X(P, Temp_S2Enable) X(P, Temp_Filter1Mode) X(P, Temp_Filter1)  \
  X(P, Temp_Offset1) X(P, Temp_Offset2) X(P, Temp_Offset3) X(P, Defros_Type) X(P, Defros_InitCond)             \
  X(P, Defros_BetwTmr_r1) X(P, Defros_BetwTmr_r2) X(P, Defros_BetwTmr_r3) X(P, Time_Additional_First_Defros)   \
  X(P, Defros_InitTempEvp_r1) X(P, Defros_InitTempEvp_r2) X(P, Defros_InitTempEvp_r3) X(P, Defros_InitTempOk)  \
  X(P, Defros_RecolGas) X(P, Defros_EndTempEvp_r1) X(P, Defros_EndTempEvp_r2) X(P, Defros_EndTempEvp_r3)       \
  X(P, Defros_EndTempAmb_r1) X(P, Defros_EndTempAmb_r2) X(P, Defros_EndTempAmb_r3) X(P, Defros_NotBetwTmr)     \
  X(P, Defros_MaxTmr_r1) X(P, Defros_MaxTmr_r2) X(P, Defros_MaxTmr_r3) X(P, Defros_LockInd)                    \
  X(P, Defros_OnInit) X(P, Defros_DrainTmr) X(P, AuxDefrost) X(P, Fan_ModeNormal) X(P, Fan_ModeEconom)         \
  X(P, Fan_OnTmr) X(P, Fan_OffTmr) X(P, Fan_OpnDoor) X(P, Fan_TempEvpOff) X(P, Fan_TempEvpDrain)               \
  X(P, Fan_DrainTmr) X(P, Fan_MaxTime) X(P, Door_FunctionMode) X(P, Door_OpnTmrDefros)                         \
  X(P, Door_OpnTmrOffCompFan) X(P, Door_UnitTmr) X(P, Door_LightTmr) X(P, Door_EconoTmr)                       \
  X(P, Door_EconoTmrOut) X(P, Door_HistSegTmr) X(P, Comp_TmrMinOff) X(P, Comp_TmrMinOn) X(P, Comp_ErrOn)       \
  X(P, Comp_ErrOff) X(P, Comp_TmrInit) X(P, FastDefros_TimeLimit) X(P, FastDefros_TimeMax)                     \
  X(P, AntiCondensation_Temp) X(P, AntiCondensation_Control) X(P, Condensation_MaxTempOutOff)                  \
  X(P, Condensation_MaxTempDiferencial) X(P, Condensation_HighTempDiferencial) X(P, Lamp_Alarm)                \
  X(P, Alrm_CompSetPMaxTmr) X(P, Alrm_TempMin) X(P, Alrm_TempMax) X(P, Alrm_DoorTmr) X(P, Alrm_TempTmr)        \
  X(P, Alrm_InitTemp) X(P, Alrm_TmrDefEnd) X(P, Lock_Keys_Mode) X(P, Lock_Keys) X(P, Lock_Functions)           \
  X(RN, livre, 3) X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm150)

// Model code 78.
#define NEXILO_DADOSREC_qm151(X) X(RN, reservado, 2) X(P, setpoint1) X(P, setpoint2) X(P, setpoint3)          \
  X(P, setpoint4) X(P, offset) X(P, modo_est1) X(P, liminf_est1) X(P, limsup_est1) X(P, hister_est1)          \
  X(P, retardo_est1) X(P, modo_est2) X(P, liminf_est2) X(P, limsup_est2) X(P, hister_est2) X(P, retardo_est2) \
  X(P, modo_est3) X(P, liminf_est3) X(P, limsup_est3) X(P, hister_est3) X(P, retardo_est3) X(P, base_timer)   \
  X(P, tempo_ativ) X(P, ton_est3) X(P, toff_est3) X(P, modo_timer) X(P, modo_buz) X(P, liminf_buz)            \
  X(P, limsup_buz) X(P, ton_buz) X(P, toff_buz) X(P, inibicao_buz_init) X(P, buzzer_react) X(P, modo_est4)    \
  X(P, liminf_est4) X(P, limsup_est4) X(P, hister_est4) X(P, retardo_est4) X(P, alarm_inib_start)             \
  X(P, alarm_react) X(P, alarm_on) X(P, alarm_off) X(P, alarm_inib) X(P, modo_filtro) X(P, intensidade)       \
  X(P, bloqueio) X(P, tempo_bloq) X(P, deslig_controle) X(P, Hab_Patamar) X(P, Temperatura_Pat1)              \
  X(P, Tempo_Pat1) X(P, Temperatura_Pat2) X(P, Tempo_Pat2) X(P, Temperatura_Pat3) X(P, Tempo_Pat3)            \
  X(P, Temperatura_Pat4) X(P, Tempo_Pat4) X(P, Temperatura_Pat5) X(P, Tempo_Pat5) X(RN, livre, 8)             \
  X(W32, livreBloco) X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm151)

// Model code 79.
#define NEXILO_DADOSREC_qm152(X) X(W32, reservado) X(P, HabOutputAin11) X(P, ConfigAin11)                    \
  X(P, AlarmFaixaAin11) X(P, TimeValidAin11) X(P, OffsetAin11) X(P, LimiteInfAin11) X(P, LimiteSupAin11)     \
  X(P, HabOutputAin12) X(P, ConfigAin12) X(P, AlarmFaixaAin12) X(P, TimeValidAin12) X(P, OffsetAin12)        \
  X(P, LimiteInfAin12) X(P, LimiteSupAin12) X(P, ConfigIn11) X(P, AlarmFaixaIn11) X(P, TimeValidIn11)        \
  X(P, OffsetIn11) X(P, LimiteInfIn11) X(P, LimiteSupIn11) X(P, ConfigIn12) X(P, AlarmFaixaIn12)             \
  X(P, TimeValidIn12) X(P, OffsetIn12) X(P, LimiteInfIn12) X(P, LimiteSupIn12) X(P, ConfigIn13)              \
  X(P, AlarmFaixaIn13) X(P, TimeValidIn13) X(P, OffsetIn13) X(P, LimiteInfIn13) X(P, LimiteSupIn13)          \
  X(P, ConfigIn14) X(P, ConfigIn15) X(P, Dout1) X(P, HabOutputAin21) X(P, ConfigAin21) X(P, AlarmFaixaAin21) \
  X(P, TimeValidAin21) X(P, OffsetAin21) X(P, LimiteInfAin21) X(P, LimiteSupAin21) X(P, HabOutputAin22)      \
  X(P, ConfigAin22) X(P, AlarmFaixaAin22) X(P, TimeValidAin22) X(P, OffsetAin22) X(P, LimiteInfAin22)        \
  X(P, LimiteSupAin22) X(P, ConfigIn21) X(P, AlarmFaixaIn21) X(P, TimeValidIn21) X(P, OffsetIn21)            \
  X(P, LimiteInfIn21) X(P, LimiteSupIn21) X(P, ConfigIn22) X(P, AlarmFaixaIn22) X(P, TimeValidIn22)          \
  X(P, OffsetIn22) X(P, LimiteInfIn22) X(P, LimiteSupIn22) X(P, ConfigIn23) X(P, AlarmFaixaIn23)             \
  X(P, TimeValidIn23) X(P, OffsetIn23) X(P, LimiteInfIn23) X(P, LimiteSupIn23) X(P, ConfigIn24)              \
  X(P, ConfigIn25) X(P, Dout2) X(P, TimeInit) X(B8, livreData) X(WN8, livreByte, 5) X(W32, livreBloco)       \
  X(I32, modelo) X(U8, tipo)
NEXILO_REGISTRO(qm152)

// Model code 80, firmware version 7 or lower.
#define NEXILO_DADOSREC_qm153(X) X(P, visual_preferencial) X(P, Dife_liga) X(P, Dife_desliga)           \
  X(P, temp_antifreezS1) X(P, temp_overS1_desliga) X(P, temp_overS2_desliga) X(P, temp_overheat_hab_S3) \
  X(P, resfr_S3) X(P, hist_over_S2) X(P, hist_over_S3) X(P, offset_S1) X(P, offset_S2) X(P, offset_S3)  \
  X(P, atrela_S3) X(P, temp_minima_S1_liga) X(P, delay_inicial) X(P, KeyLockMode) X(P, KeyLockTime)     \
  X(P, StandByMode) X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm153)

// Model code 80, firmware version above 7.
#define NEXILO_DADOSREC_qm153v8(X) X(P, visual_preferencial) X(P, Dife_liga) X(P, Dife_desliga)                \
  X(P, temp_antifreezS1) X(P, temp_overS1_desliga) X(P, temp_overS2_desliga) X(P, TimeManualPump)              \
  X(P, TubeVacuum) X(P, TubeVacuumOn) X(P, TubeVacuumOff) X(P, TubeVacuumTempS1) X(P, TubeVacuumHistProtect)   \
  X(P, DiginS3Mode) X(P, temp_overheat_S3) X(P, Cooling) X(P, hist_over_S2) X(P, hist_over_S3) X(P, offset_S1) \
  X(P, offset_S2) X(P, offset_S3) X(P, atrela_S3) X(P, temp_minima_S1_liga) X(P, delay_inicial)                \
  X(P, KeyLockMode) X(P, KeyLockTime) X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm153v8)

// Model code 81.
#define NEXILO_DADOSREC_qm154(X) X(P, S1_On) X(P, S2_On) X(P, S3_On) X(P, S4_On) X(P, S1_Offset)              \
  X(P, S2_Offset) X(P, S3_Offset) X(P, S4_Offset) X(P, Indicacao) X(P, DifMode) X(P, AvgMode) X(P, TempoBloq) \
  X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm154)

// Model code 82.
#define NEXILO_DADOSREC_qm151log(X) X(P, Modo_Funcionamento) X(P, Offset) X(P, modo_est1) X(P, liminf_est1)   \
  X(P, limsup_est1) X(P, hister_est1) X(P, Delay_OUT1) X(P, modo_est2) X(P, liminf_est2) X(P, limsup_est2)    \
  X(P, hister_est2) X(P, Delay_OUT2) X(P, modo_est3) X(P, liminf_est3) X(P, limsup_est3) X(P, hister_est3)    \
  X(P, Delay_OUT3) X(P, Timer_Base) X(P, Timer_activation) X(P, ton_buz) X(P, toff_buz) X(P, Op_TimerCiclico) \
  X(P, modo_buz) X(P, liminf_buz) X(P, limsup_buz) X(P, Buzzer_On) X(P, Buzzer_Off) X(P, Buzzer_inib)         \
  X(P, Buzzer_reat) X(P, modo_est4) X(P, liminf_est4) X(P, limsup_est4) X(P, hister_est4) X(P, Delay_OUT4)    \
  X(P, Inib_alarme) X(P, Reat_alarme) X(P, Alarm_On) X(P, Alarm_Off) X(P, Alarme_inib) X(P, Modo_filtro)      \
  X(P, Intensidade_filtro) X(P, Bloqueio_Func) X(P, Tempo_Bloqueio) X(P, Deslig_Controle) X(P, RS485Addr)     \
  X(P, Modo_Rodizio) X(P, Rod_Temp) X(P, Max_new_out) X(P, Min_new_out) X(P, Base_Al_Porta)                   \
  X(P, Temp_Al_Porta) X(P, Digin_Mode) X(P, setpoint1) X(P, setpoint2) X(P, setpoint3) X(P, setpoint4)        \
  X(P, Tempo_Manut) X(P, HACCP_Hab) X(P, HACCP_Low) X(P, HACCP_High) X(P, HACCP_Inib) X(P, ModoDatalogger)    \
  X(P, PeriodoAmostragem) X(P, VariacaoTemp) X(P, VariacaoInOut) X(P, SobreDatalogger) X(U8, status)          \
  X(W32, tipoBloco) X(I32, codigoModelo)
NEXILO_REGISTRO(qm151log)

// Model code 83.
#define NEXILO_DADOSREC_qm125(X) X(P, visualizacao_preferencial) X(P, Dife_liga) X(P, Dife_desliga)           \
  X(P, temp_minima_S1_liga) X(P, delay_inicial) X(P, dife_neg_dissipacao) X(P, temp_min_dissipaS2)            \
  X(P, temp_antifreezS1) X(P, hist_antifreezS1) X(P, tempo_min_antifreezS1) X(P, temp_overS1_desliga)         \
  X(P, hist_over_S1) X(P, temp_overS2_desliga) X(P, hist_over_S2) X(P, modo_aux1) X(P, Setpoint_SP1)          \
  X(P, difer_histerese_SP1) X(P, LimMinSetpoint_SP1) X(P, LimMaxSetpoint_SP1) X(P, A1_Tmr) X(P, modo_aux2)    \
  X(P, Setpoint_SP2) X(P, difer_histerese_SP2) X(P, LimMinSetpoint_SP2) X(P, LimMaxSetpoint_SP2) X(P, A2_Tmr) \
  X(P, Ton_tempo_scan) X(P, Toff_intervalo_entre_scans) X(P, modo_apoios_agenda) X(P, resfr_S3)               \
  X(P, aux1_atrelado_antifreezS1) X(P, offset_S1) X(P, offset_S2) X(P, offset_S3) X(P, atrela_S3)             \
  X(P, tempo_max_sem_atingir_Setpoint) X(P, tempo_OFF_Alarme) X(P, modo_DigiIn) X(P, Habilita_bomba)          \
  X(P, Apoio_desligado_bomba) X(P, KeyLockMode) X(P, KeyLockTime) X(P, StandByMode) X(P, ModAgenda)           \
  X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm125)

// Model code 84, firmware version 1 or lower.
#define NEXILO_DADOSREC_qm155(X) X(P, OFFSET) X(P, SETPOINT_MINIMUM) X(P, SETPOINT_MAXIMUM) X(P, HYSTERESIS)   \
  X(P, THERM_DELAY_OFF) X(P, NUMBER_ATTEMPTS) X(P, IGNITION_TIME) X(P, IGNITION_INTERVAL) X(P, IGNITION_DELAY) \
  X(P, CONTROL_FIRST_DELAY) X(P, THERM_DELAY_ON) X(P, TIMER_TRIGGER) X(P, TIMER_DIRECTION) X(P, TIMER_SCALE)   \
  X(P, TIMER_RESET_MODE) X(P, TIMER_RESET_SCALE) X(P, TIMER_RESET_PRESET) X(P, STEAM_MODE)                     \
  X(P, STEAM_DELAY_AUT) X(P, STEAM_TIME_INTERVAL) X(P, STEAM_TEMPERATURE_MINIMUM) X(P, LIGHT_TIME)             \
  X(P, TURBINE_TIME_ON) X(P, TURBINE_TIME_OFF) X(P, LOCKING_MODE) X(P, LOCKING_TIME) X(P, OVEN_TYPE)           \
  X(P, SENSOR_TYPE) X(P, TEMPERATURE_UNIT) X(P, LANGUAGE) X(P, BUZZER_SELECTION) X(P, BUZZER_INTENSITY)        \
  X(P, DIGITAL_INPUT_TYPE) X(P, TURBINE_PROTECTION) X(P, OVEN_SETPOINT) X(P, OVEN_TIMER) X(P, TURBINE_MODE)    \
  X(P, STEAM_TIME_ON) X(P, STEAM_TIME_OFF) X(P, REC_SELECTED) X(P, REC_01_SETPOINT) X(P, REC_01_TIMER)         \
  X(P, REC_01_STEAM_MODE) X(P, REC_02_SETPOINT) X(P, REC_02_TIMER) X(P, REC_02_STEAM_MODE)                     \
  X(P, REC_03_SETPOINT) X(P, REC_03_TIMER) X(P, REC_03_STEAM_MODE) X(P, REC_04_SETPOINT) X(P, REC_04_TIMER)    \
  X(P, REC_04_STEAM_MODE) X(P, REC_05_SETPOINT) X(P, REC_05_TIMER) X(P, REC_05_STEAM_MODE)                     \
  X(P, REC_06_SETPOINT) X(P, REC_06_TIMER) X(P, REC_06_STEAM_MODE) X(P, REC_07_SETPOINT) X(P, REC_07_TIMER)    \
  X(P, REC_07_STEAM_MODE) X(P, REC_08_SETPOINT) X(P, REC_08_TIMER) X(P, REC_08_STEAM_MODE)                     \
  X(P, REC_09_SETPOINT) X(P, REC_09_TIMER) X(P, REC_09_STEAM_MODE) X(P, REC_10_SETPOINT) X(P, REC_10_TIMER)    \
  X(P, REC_10_STEAM_MODE) X(P, REC_11_SETPOINT) X(P, REC_11_TIMER) X(P, REC_11_STEAM_MODE)                     \
  X(P, REC_12_SETPOINT) X(P, REC_12_TIMER) X(P, REC_12_STEAM_MODE) X(P, REC_13_SETPOINT) X(P, REC_13_TIMER)    \
  X(P, REC_13_STEAM_MODE) X(P, REC_14_SETPOINT) X(P, REC_14_TIMER) X(P, REC_14_STEAM_MODE)                     \
  X(P, REC_15_SETPOINT) X(P, REC_15_TIMER) X(P, REC_15_STEAM_MODE) X(P, REC_16_SETPOINT) X(P, REC_16_TIMER)    \
  X(P, REC_16_STEAM_MODE) X(P, REC_17_SETPOINT) X(P, REC_17_TIMER) X(P, REC_17_STEAM_MODE)                     \
  X(P, REC_18_SETPOINT) X(P, REC_18_TIMER) X(P, REC_18_STEAM_MODE) X(P, REC_19_SETPOINT) X(P, REC_19_TIMER)    \
  X(P, REC_19_STEAM_MODE) X(P, REC_20_SETPOINT) X(P, REC_20_TIMER) X(P, REC_20_STEAM_MODE) X(W32, tipoBloco)   \
  X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm155)

// Model code 84, firmware version above 1.
#define NEXILO_DADOSREC_qm155v4(X) X(P, OFFSET) X(P, SETPOINT_MINIMUM) X(P, SETPOINT_MAXIMUM) X(P, HYSTERESIS) \
  X(P, THERM_DELAY_OFF) X(P, NUMBER_ATTEMPTS) X(P, IGNITION_TIME) X(P, IGNITION_INTERVAL) X(P, IGNITION_DELAY) \
  X(P, CONTROL_FIRST_DELAY) X(P, THERM_DELAY_ON) X(P, THERM_DISABLED_BY_TIMER) X(P, TIMER_DISABLED)            \
  X(P, TIMER_TRIGGER) X(P, TIMER_DIRECTION) X(P, TIMER_SCALE) X(P, TIMER_RESET_MODE) X(P, TIMER_RESET_SCALE)   \
  X(P, TIMER_RESET_PRESET) X(P, STEAM_MODE) X(P, STEAM_DELAY_AUT) X(P, STEAM_TIME_INTERVAL)                    \
  X(P, STEAM_TEMPERATURE_MINIMUM) X(P, LIGHT_TIME) X(P, TURBINE_TIME_ON) X(P, TURBINE_TIME_OFF)                \
  X(P, TURBINE_MANUAL_TIME_OFF) X(P, TURBINE_AUTO_TURN_OFF_MODE) X(P, LOCKING_MODE) X(P, LOCKING_TIME)         \
  X(P, OVEN_TYPE) X(P, SENSOR_TYPE) X(P, TEMPERATURE_UNIT) X(P, LANGUAGE) X(P, BUZZER_SELECTION)               \
  X(P, BUZZER_INTENSITY) X(P, DIGITAL_INPUT_TYPE) X(P, DIGITAL_INPUT_MODE) X(P, TURBINE_PROTECTION)            \
  X(P, STAND_BY_OVEN_ENABLED) X(P, TURBINE_MANUAL_CONTROL_ENABLED) X(P, OVEN_SETPOINT) X(P, OVEN_TIMER)        \
  X(P, TURBINE_MODE) X(P, STEAM_TIME_ON) X(P, STEAM_TIME_OFF) X(P, REC_SELECTED) X(P, REC_01_SETPOINT)         \
  X(P, REC_01_TIMER) X(P, REC_01_STEAM_MODE) X(P, REC_02_SETPOINT) X(P, REC_02_TIMER) X(P, REC_02_STEAM_MODE)  \
  X(P, REC_03_SETPOINT) X(P, REC_03_TIMER) X(P, REC_03_STEAM_MODE) X(P, REC_04_SETPOINT) X(P, REC_04_TIMER)    \
  X(P, REC_04_STEAM_MODE) X(P, REC_05_SETPOINT) X(P, REC_05_TIMER) X(P, REC_05_STEAM_MODE)                     \
  X(P, REC_06_SETPOINT) X(P, REC_06_TIMER) X(P, REC_06_STEAM_MODE) X(P, REC_07_SETPOINT) X(P, REC_07_TIMER)    \
  X(P, REC_07_STEAM_MODE) X(P, REC_08_SETPOINT) X(P, REC_08_TIMER) X(P, REC_08_STEAM_MODE)                     \
  X(P, REC_09_SETPOINT) X(P, REC_09_TIMER) X(P, REC_09_STEAM_MODE) X(P, REC_10_SETPOINT) X(P, REC_10_TIMER)    \
  X(P, REC_10_STEAM_MODE) X(P, REC_11_SETPOINT) X(P, REC_11_TIMER) X(P, REC_11_STEAM_MODE)                     \
  X(P, REC_12_SETPOINT) X(P, REC_12_TIMER) X(P, REC_12_STEAM_MODE) X(P, REC_13_SETPOINT) X(P, REC_13_TIMER)    \
  X(P, REC_13_STEAM_MODE) X(P, REC_14_SETPOINT) X(P, REC_14_TIMER) X(P, REC_14_STEAM_MODE)                     \
  X(P, REC_15_SETPOINT) X(P, REC_15_TIMER) X(P, REC_15_STEAM_MODE) X(P, REC_16_SETPOINT) X(P, REC_16_TIMER)    \
  X(P, REC_16_STEAM_MODE) X(P, REC_17_SETPOINT) X(P, REC_17_TIMER) X(P, REC_17_STEAM_MODE)                     \
  X(P, REC_18_SETPOINT) X(P, REC_18_TIMER) X(P, REC_18_STEAM_MODE) X(P, REC_19_SETPOINT) X(P, REC_19_TIMER)    \
  X(P, REC_19_STEAM_MODE) X(P, REC_20_SETPOINT) X(P, REC_20_TIMER) X(P, REC_20_STEAM_MODE) X(W32, tipoBloco)   \
  X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm155v4)

// Model code 85, firmware version 1 or lower.
#define NEXILO_DADOSREC_qm156(X) X(P, OFFSET) X(P, SETPOINT_MINIMUM) X(P, SETPOINT_MAXIMUM) X(P, HYSTERESIS)   \
  X(P, THERM_DELAY_OFF) X(P, NUMBER_ATTEMPTS) X(P, IGNITION_TIME) X(P, IGNITION_INTERVAL) X(P, IGNITION_DELAY) \
  X(P, CONTROL_FIRST_DELAY) X(P, THERM_DELAY_ON) X(P, TIMER_TRIGGER) X(P, TIMER_DIRECTION) X(P, TIMER_SCALE)   \
  X(P, TIMER_RESET_MODE) X(P, TIMER_RESET_SCALE) X(P, TIMER_RESET_PRESET) X(P, STEAM_MODE)                     \
  X(P, STEAM_DELAY_AUT) X(P, STEAM_TIME_INTERVAL) X(P, STEAM_TEMPERATURE_MINIMUM) X(P, LIGHT_TIME_ON)          \
  X(P, LOCKING_MODE) X(P, LOCKING_TIME) X(P, OVEN_TYPE) X(P, SENSOR_TYPE) X(P, TEMPERATURE_UNIT)               \
  X(P, LANGUAGE) X(P, BUZZER_SELECTION) X(P, BUZZER_INTENSITY) X(P, DIGITAL_INPUT_TYPE) X(P, OVEN_SETPOINT)    \
  X(P, OVEN_TIMER) X(P, STEAM_TIME_ON) X(P, STEAM_TIME_OFF) X(W32, tipoBloco) X(I32, codigoModelo)             \
  X(U8, status)
NEXILO_REGISTRO(qm156)

// Model code 85, firmware version above 1.
#define NEXILO_DADOSREC_qm156v3(X) X(P, OFFSET) X(P, SETPOINT_MINIMUM) X(P, SETPOINT_MAXIMUM) X(P, HYSTERESIS) \
  X(P, THERM_DELAY_OFF) X(P, NUMBER_ATTEMPTS) X(P, IGNITION_TIME) X(P, IGNITION_INTERVAL) X(P, IGNITION_DELAY) \
  X(P, CONTROL_FIRST_DELAY) X(P, THERM_DELAY_ON) X(P, THERM_DISABLED_BY_TIMER) X(P, TIMER_DISABLED)            \
  X(P, TIMER_TRIGGER) X(P, TIMER_DIRECTION) X(P, TIMER_SCALE) X(P, TIMER_RESET_MODE) X(P, TIMER_RESET_SCALE)   \
  X(P, TIMER_RESET_PRESET) X(P, STEAM_MODE) X(P, STEAM_DELAY_AUT) X(P, STEAM_TIME_INTERVAL)                    \
  X(P, STEAM_TEMPERATURE_MINIMUM) X(P, LIGHT_TIME_ON) X(P, LOCKING_MODE) X(P, LOCKING_TIME) X(P, OVEN_TYPE)    \
  X(P, SENSOR_TYPE) X(P, TEMPERATURE_UNIT) X(P, LANGUAGE) X(P, BUZZER_SELECTION) X(P, BUZZER_INTENSITY)        \
  X(P, DIGITAL_INPUT_TYPE) X(P, DIGITAL_INPUT_MODE) X(P, STAND_BY_OVEN_ENABLED) X(P, OVEN_SETPOINT)            \
  X(P, OVEN_TIMER) X(P, STEAM_TIME_ON) X(P, STEAM_TIME_OFF) X(W32, tipoBloco) X(I32, codigoModelo)             \
  X(U8, status)
NEXILO_REGISTRO(qm156v3)

// Model code 86.
#define NEXILO_DADOSREC_qm157(X) X(P, OFFSET_BOTTOM) X(P, SETPOINT_MINIMUM_BOTTOM)                             \
  X(P, SETPOINT_MAXIMUM_BOTTOM) X(P, HYSTERESIS_BOTTOM) X(P, OFFSET_TOP) X(P, SETPOINT_MINIMUM_TOP)            \
  X(P, SETPOINT_MAXIMUM_TOP) X(P, HYSTERESIS_TOP) X(P, TIMER_TRIGGER) X(P, TIMER_DIRECTION) X(P, TIMER_SCALE)  \
  X(P, TIMER_RESET_MODE) X(P, TIMER_RESET_SCALE) X(P, TIMER_RESET_PRESET) X(P, STEAM_MODE)                     \
  X(P, STEAM_DELAY_AUT) X(P, STEAM_TIME_INTERVAL) X(P, STEAM_MINIMUM_BOTTOM) X(P, STEAM_MINIMUM_TOP)           \
  X(P, LIGHT_TIME) X(P, ALARM_ENABLED) X(P, ALARM_MODE) X(P, ALARM_SETPOINT) X(P, ALARM_HYSTERESIS)            \
  X(P, ALARM_FIRST_DELAY) X(P, ALARM_VALIDATION_DELAY) X(P, LOCKING_MODE) X(P, LOCKING_TIME) X(P, SENSOR_TYPE) \
  X(P, TEMPERATURE_UNIT) X(P, BUZZER_SELECTION) X(P, BUZZER_INTENSITY) X(P, BOTTOM_SETPOINT)                   \
  X(P, TOP_SETPOINT) X(P, OVEN_TIMER) X(P, STEAM_TIME_ON) X(P, STEAM_TIME_OFF) X(P, REC_SELECTED)              \
  X(P, REC_01_SETPOINT_BOTTOM) X(P, REC_01_SETPOINT_TOP) X(P, REC_01_TIMER) X(P, REC_01_STEAM_MODE)            \
  X(P, REC_02_SETPOINT_BOTTOM) X(P, REC_02_SETPOINT_TOP) X(P, REC_02_TIMER) X(P, REC_02_STEAM_MODE)            \
  X(P, REC_03_SETPOINT_BOTTOM) X(P, REC_03_SETPOINT_TOP) X(P, REC_03_TIMER) X(P, REC_03_STEAM_MODE)            \
  X(P, REC_04_SETPOINT_BOTTOM) X(P, REC_04_SETPOINT_TOP) X(P, REC_04_TIMER) X(P, REC_04_STEAM_MODE)            \
  X(P, REC_05_SETPOINT_BOTTOM) X(P, REC_05_SETPOINT_TOP) X(P, REC_05_TIMER) X(P, REC_05_STEAM_MODE)            \
  X(P, REC_06_SETPOINT_BOTTOM) X(P, REC_06_SETPOINT_TOP) X(P, REC_06_TIMER) X(P, REC_06_STEAM_MODE)            \
  X(P, REC_07_SETPOINT_BOTTOM) X(P, REC_07_SETPOINT_TOP) X(P, REC_07_TIMER) X(P, REC_07_STEAM_MODE)            \
  X(P, REC_08_SETPOINT_BOTTOM) X(P, REC_08_SETPOINT_TOP) X(P, REC_08_TIMER) X(P, REC_08_STEAM_MODE)            \
  X(P, REC_09_SETPOINT_BOTTOM) X(P, REC_09_SETPOINT_TOP) X(P, REC_09_TIMER) X(P, REC_09_STEAM_MODE)            \
  X(P, REC_10_SETPOINT_BOTTOM) X(P, REC_10_SETPOINT_TOP) X(P, REC_10_TIMER) X(P, REC_10_STEAM_MODE)            \
  X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm157)

// Model code 87.
#define NEXILO_DADOSREC_qm158(X) X(P, Offset) X(P, TempHeating) X(P, TimeHeating) X(P, TimeCooling)      \
  X(P, TimeDisc) X(P, TempMinDisc) X(P, TimeBuzz) X(P, DigIn3Mode) X(P, DigitalFilter) X(P, KeyLockTime) \
  X(P, StandByMode) X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm158)

// Model codes 88 and 89.
#define NEXILO_DADOSREC_qm159(X) X(P, point1) X(P, point2) X(P, offset) X(P, modOut1) X(P, LimMinSetpoint01) \
  X(P, LimMaxSetpoint01) X(P, difer_histerese01) X(P, delay_OUT1) X(P, Modo_OUT2) X(P, Base_Tempo_OUT2)      \
  X(P, Tempo_OUT2_ligada) X(P, Tempo_OUT2_desligada) X(P, Estado_ini_timer) X(P, atrela_therm_timer)         \
  X(P, Temp_min_desliga_timer) X(P, LimMinSetpoint02) X(P, LimMaxSetpoint02) X(P, difer_histerese02)         \
  X(P, delay_OUT2) X(P, Tempo_inibe_alarme) X(P, BuzzEnable) X(P, situacao_erro_compressor)                  \
  X(P, tempo_ligado_err) X(P, tempo_desligado_err) X(P, voltmin) X(P, voltmax) X(P, timeoutvolts)            \
  X(P, offset2) X(P, show) X(P, digInMode) X(P, inercia_filtro_digital) X(P, Mode_KeyLock) X(P, KeyLockTime) \
  X(P, StandByMode) X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm159)

// Model code 90, firmware version 3 or lower.
#define NEXILO_DADOSREC_qm160(X) X(P, TEMPERATURE_OFFSET) X(P, MINIMUM_REFRIGERATION_SETPOINT)                 \
  X(P, MAXIMUM_REFRIGERATION_SETPOINT) X(P, REFRIGERATION_HYSTERESIS) X(P, MINIMUM_HEATING_SETPOINT)           \
  X(P, MAXIMUM_HEATING_SETPOINT) X(P, HEATING_HYSTERESIS) X(P, HUMIDITY_CONTROL_MODE) X(P, HUMIDITY_OFFSET)    \
  X(P, MINIMUM_HUMIDITY_SETPOINT) X(P, MAXIMUM_HUMIDITY_SETPOINT) X(P, HUMIDITY_HYSTERESIS) X(P, WORKING_MODE) \
  X(P, MAXIMUM_TIME_ON_LOW_LEVEL) X(P, ENDING_PROCESS_TIME_ALARM) X(P, OPEN_DOOR_DELAY_TIME)                   \
  X(P, LOCKING_MODE) X(P, LOCKING_TIME) X(P, HUMIDITY_SENSOR_ENABLED) X(P, TEMPERATURE_UNIT) X(P, LANGUAGE)    \
  X(P, BUZZER_SELECTION) X(P, BUZZER_INTENSITY) X(P, DIGITAL_INPUT_SOLENOID_TYPE)                              \
  X(P, DIGITAL_INPUT_DOOR_TYPE) X(P, REFRIGERATION_SETPOINT) X(P, HEATING_SETPOINT) X(P, PROCESS_CYCLE_TYPE)   \
  X(P, PROCESS_START_TIME) X(P, PROCESS_STOP_TIME) X(P, HUMIDITY_SETPOINT) X(P, HUMIDITY_OUTPUT_TIME_ON)       \
  X(P, HUMIDITY_OUTPUT_TIME_OFF) X(K, "RTC_CLOCK", 0) X(K, "RTC_DAY_OF_WEEK", 1) X(W32, tipoBloco)             \
  X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm160)

// Model code 90, firmware version above 3.
#define NEXILO_DADOSREC_qm160_v4(X) X(P, TEMPERATURE_OFFSET) X(P, MINIMUM_REFRIGERATION_SETPOINT)         \
  X(P, MAXIMUM_REFRIGERATION_SETPOINT) X(P, REFRIGERATION_HYSTERESIS) X(P, MINIMUM_HEATING_SETPOINT)      \
  X(P, MAXIMUM_HEATING_SETPOINT) X(P, HEATING_HYSTERESIS) X(P, HUMIDITY_CONTROL_MODE) X(P, WORKING_MODE)  \
  X(P, MAXIMUM_TIME_ON_LOW_LEVEL) X(P, ENDING_PROCESS_TIME_ALARM) X(P, OPEN_DOOR_DELAY_TIME)              \
  X(P, HUMIDITY_LEVEL_ENABLED) X(P, LOCKING_MODE) X(P, LOCKING_TIME) X(P, VENTILATION_CONTROL_MODE)       \
  X(P, TEMPERATURE_UNIT) X(P, LANGUAGE) X(P, BUZZER_SELECTION) X(P, BUZZER_INTENSITY)                     \
  X(P, DIGITAL_INPUT_SOLENOID_TYPE) X(P, DIGITAL_INPUT_DOOR_TYPE) X(P, ENABLE_LED_NAME)                   \
  X(P, REFRIGERATION_SETPOINT) X(P, HEATING_SETPOINT) X(P, PROCESS_CYCLE_TYPE) X(P, PROCESS_START_TIME)   \
  X(P, PROCESS_STOP_TIME) X(P, HUMIDITY_OUTPUT_TIME_ON) X(P, HUMIDITY_OUTPUT_TIME_OFF)                    \
  X(P, HUMIDITY_LVL_DURING_REFRIGERATION) X(P, HUMIDITY_LVL_DURING_HEATING) X(P, HUMIDITY_TON_LEVEL_1)    \
  X(P, HUMIDITY_TOFF_LEVEL_1) X(P, HUMIDITY_TON_LEVEL_2) X(P, HUMIDITY_TOFF_LEVEL_2)                      \
  X(P, HUMIDITY_TON_LEVEL_3) X(P, HUMIDITY_TOFF_LEVEL_3) X(P, HUMIDITY_TON_LEVEL_4)                       \
  X(P, HUMIDITY_TOFF_LEVEL_4) X(P, HUMIDITY_TON_LEVEL_5) X(P, HUMIDITY_TOFF_LEVEL_5) X(K, "RTC_CLOCK", 0) \
  X(K, "RTC_DAY_OF_WEEK", 1) X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm160_v4)

// Model code 91.
#define NEXILO_DADOSREC_qm161(X) X(P, Setpoint01) X(P, Setpoint02) X(P, Modo_OUT1) X(P, Histerese01)           \
  X(P, LimMinSetpoint01) X(P, LimMaxSetpoint01) X(P, Delay_OUT1) X(P, DelayInicial_OUT1) X(P, Modo_Timer_OUT1) \
  X(P, TOFF_OUT1) X(P, TON_OUT1) X(P, Offset_S1) X(P, Modo_Alarme_OUT1) X(P, LimMinAlarm_OUT1)                 \
  X(P, LimMaxAlarm_OUT1) X(P, DelayAlarme_OUT1) X(P, Modo_OUT2) X(P, Histerese02) X(P, LimMinSetpoint02)       \
  X(P, LimMaxSetpoint02) X(P, Delay_OUT2) X(P, DelayInicial_OUT2) X(P, Modo_Timer_OUT2) X(P, TOFF_OUT2)        \
  X(P, TON_OUT2) X(P, Offset_S2) X(P, Modo_Alarme_OUT2) X(P, LimMinAlarm_OUT2) X(P, LimMaxAlarm_OUT2)          \
  X(P, DelayAlarme_OUT2) X(P, Modo_OUTAlarm) X(P, TOFF_OUTAlarm) X(P, TON_OUTAlarm) X(P, Show)                 \
  X(P, AlarmErrSensor) X(P, BuzzEnable) X(P, DigInMode) X(P, Filtro_digital_S1) X(P, Filtro_digital_S2)        \
  X(P, Mode_KeyLock) X(P, KeyLockTime) X(P, StandByMode) X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm161)

// Model code 94.
#define NEXILO_DADOSREC_qm162(X) X(P, Modo_OUT1) X(P, Setpoint) X(P, Histerese) X(P, Delay_OUT1)               \
  X(P, Offset_S1) X(P, LimMinSetpoint01) X(P, LimMaxSetpoint01) X(P, DelayInicial_OUT1) X(P, LimPress_4mA)     \
  X(P, LimPress_20mA) X(P, Modo_Alarme_OUT1) X(P, LimMinAlarm_OUT1) X(P, LimMaxAlarm_OUT1)                     \
  X(P, DelayAlarme_OUT1) X(P, MaxOperationTime) X(P, DigInMode1) X(P, DigInMode2) X(P, DigInMode3)             \
  X(P, DelaySetpoint) X(PN, Mode_KeyLock, "Mode_KeyLock ", "Mode_KeyLock") X(P, KeyLockTime) X(P, StandByMode) \
  X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm162)

// Model code 97.
#define NEXILO_DADOSREC_qm163(X) X(P, Indic_Display) X(P, Ret_EnerInstument) X(P, Mod_OperEst1)                \
  X(P, SetPoint_1) X(P, DifControlPressOut1) X(P, MinSetPointPress_1) X(P, MaxSetPointPress_1) X(P, LimInfP1)  \
  X(P, LimSupP1) X(P, DeslIndPresP1) X(P, AlarmPressBaixP1) X(P, AlarmPressAltP1) X(P, SetPointOutp1)          \
  X(P, DifContrOut1) X(P, MinSetPointTemp_1) X(P, MaxSetPointTemp_1) X(P, DeslIndTempT1) X(P, AlarmTempBaixT1) \
  X(P, AlarmTempAltT1) X(P, TempValSetOut1) X(P, TempMinOutOff1) X(P, TempMaxOpOut1) X(P, LimInfMcaP1)         \
  X(P, LimSupMcaP1) X(P, DesIndProfP1) X(P, ControlReservAgua) X(P, SetPointReservAgua)                        \
  X(P, HistereseReservAgua) X(P, NivelInstalP1) X(P, nivelCritAgua) X(P, TempoControleOn)                      \
  X(P, TempoControleOff) X(P, ControlFiltrosBombaOn) X(P, ControlFiltrosBombaOff) X(P, HabAlarmTrocaFiltro)    \
  X(P, Mod_OperEst2) X(P, SetPoint_2) X(P, DifControlPressOut2) X(P, MinSetPointPress_2)                       \
  X(P, MaxSetPointPress_2) X(P, LimInfP2) X(P, LimSupP2) X(P, DeslIndPresP2) X(P, AlarmPressBaixP2)            \
  X(P, AlarmPressAltP2) X(P, SetPointOutp2) X(P, DifContrOut2) X(P, MinSetPointTemp_2) X(P, MaxSetPointTemp_2) \
  X(P, DeslIndTempT2) X(P, AlarmTempBaixT2) X(P, AlarmTempAltT2) X(P, TempValSetOut2) X(P, TempMinOutOff2)     \
  X(P, TempMaxOpOut2) X(P, TempoValAlarm) X(P, ModFuncIn1) X(P, ModFuncIn2) X(P, TempoRodizio)                 \
  X(P, TimeValChaveLfuxo) X(P, NumTentFaltaFluxo) X(P, FluidoRefrig) X(P, CalcSuperAque)                       \
  X(P, AlarmerSupAqueBaixo) X(P, AlarmerSupAqueAlto) X(P, CalcSubRes) X(P, AlarmerSubResBaixo)                 \
  X(P, AlarmerSubResAlto) X(P, ControlCondFlut) X(P, CondFlutTemp) X(P, CondAdibTempExt)                       \
  X(P, CondAdibDifBonbaOn) X(P, CondAdibDifBonbaOff) X(P, EvapFlutuante) X(P, AlarmModeP1) X(P, AlarmModeP2)   \
  X(P, AlarmModeT1) X(P, AlarmModeT2) X(P, AutoRearmLimit) X(P, DelayAfterAlarm) X(P, ModBloc) X(P, TimeBloc)  \
  X(P, DesliFuncControl) X(RN, livre, 15) X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm163)

// Model code 100.
#define NEXILO_DADOSREC_qm165(X) X(P, SP_R1) X(P, SP_R2) X(P, SP_R3) X(P, SP_R4) X(P, ECO_SP_R1)              \
  X(P, ECO_SP_R2) X(P, ECO_SP_R3) X(P, ECO_SP_R4) X(P, SP_MIN) X(P, SP_MAX) X(P, SP_HYST) X(P, SP_HYST_ECO)   \
  X(P, FILTER_RISING) X(P, FILTER_FALLING) X(P, S1_OFFSET) X(P, S2_OFFSET) X(P, FAST_FREEZING_SETPOINT_R1)    \
  X(P, FAST_FREEZING_SETPOINT_R2) X(P, FAST_FREEZING_SETPOINT_R3) X(P, FAST_FREEZING_SETPOINT_R4)             \
  X(P, FAST_FREEZING_TIME) X(P, DEFROST_TYPE) X(P, DEFROST_START_TYPE) X(P, DEFROST_INTERVAL)                 \
  X(P, DEFROST_ADDITIONAL_TIME) X(P, DEFROST_START_TEMP) X(P, DEFROST_START_DELTA) X(P, DEFROST_TEMP_TIME)    \
  X(P, DEFROST_ON_STARTING) X(P, DEFROST_SMOOTH) X(P, SECOND_DEFROST_OUTPUT) X(P, PREDEFROST_TIME)            \
  X(P, DEFROST_END_TEMP_S2) X(P, DEFROST_END_TEMP_S1) X(P, DEFROST_TIME_MAX) X(P, DEFROST_DRAIN_TIME)         \
  X(P, FAN_MODE) X(P, FAN_ON_TIME) X(P, FAN_OFF_TIME) X(P, FAN_OPENDOOR_ON) X(P, FAN_TEMPERATURE_OFF)         \
  X(P, DEFROST_FAN_TEMP) X(P, DEFROST_FAN_DELAY) X(P, DOOR_SENSOR_MODE) X(P, DEFROST_INSTANT_TIME)            \
  X(P, DOOR_OPEN_COMP_OFF_TIME) X(P, DOOR_LIGHT_TIME) X(P, DOOR_ECO_TIME) X(P, DOOR_ECO_MAX_TIME)             \
  X(P, COMPR_MIN_TIME_ON) X(P, COMPR_MIN_TIME_OFF) X(P, COMPR_ERROR_ON) X(P, COMPR_ERROR_OFF)                 \
  X(P, COMPR_STARTING_DELAY) X(P, LAMP_ALARM_MODE) X(P, ALARM_TEMPERATURE_MIN) X(P, ALARM_TEMPERATURE_MAX)    \
  X(P, ALARM_OPEN_DOOR) X(P, ALARM_TEMP_TIME_DELAY) X(P, ALARM_STARTING_TIME_DELAY)                           \
  X(P, ALARM_SETPOINT_UNREACHABLE) X(P, ALARM_TIME_END_DEFROST) X(P, DISPLAY_MODE) X(P, DEFROST_DISPLAY_MODE) \
  X(P, DEFROST_DISPLAY_LOCK_TIME) X(P, LOCK_MODE) X(P, LOCK_TIME) X(P, SHUTDOWN_CONTROL) X(P, PRESET)         \
  X(P, SENSOR_CURVE) X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm165)

// Model code 101.
#define NEXILO_DADOSREC_qm166(X) X(P, SP_R1) X(P, SP_R2) X(P, SP_R3) X(P, SP_R4) X(P, ECO_SP_R1)              \
  X(P, ECO_SP_R2) X(P, ECO_SP_R3) X(P, ECO_SP_R4) X(P, SP_MIN) X(P, SP_MAX) X(P, SP_HYST) X(P, SP_HYST_ECO)   \
  X(P, FILTER_RISING) X(P, FILTER_FALLING) X(P, S1_OFFSET) X(P, S2_OFFSET) X(P, FAST_FREEZING_SETPOINT_R1)    \
  X(P, FAST_FREEZING_SETPOINT_R2) X(P, FAST_FREEZING_SETPOINT_R3) X(P, FAST_FREEZING_SETPOINT_R4)             \
  X(P, FAST_FREEZING_TIME) X(P, DEFROST_TYPE) X(P, DEFROST_START_TYPE) X(P, DEFROST_INTERVAL)                 \
  X(P, DEFROST_ADDITIONAL_TIME) X(P, DEFROST_START_TEMP) X(P, DEFROST_START_DELTA) X(P, DEFROST_TEMP_TIME)    \
  X(P, DEFROST_ON_STARTING) X(P, DEFROST_SMOOTH) X(P, SECOND_DEFROST_OUTPUT) X(P, PREDEFROST_TIME)            \
  X(P, DEFROST_END_TEMP_S2) X(P, DEFROST_END_TEMP_S1) X(P, DEFROST_TIME_MAX) X(P, DEFROST_DRAIN_TIME)         \
  X(P, FAN_MODE) X(P, FAN_ON_TIME) X(P, FAN_OFF_TIME) X(P, FAN_OPENDOOR_ON) X(P, FAN_TEMPERATURE_OFF)         \
  X(P, DEFROST_FAN_TEMP) X(P, DEFROST_FAN_DELAY) X(P, DOOR_SENSOR_MODE) X(P, DEFROST_INSTANT_TIME)            \
  X(P, DOOR_OPEN_COMP_OFF_TIME) X(P, DOOR_LIGHT_TIME) X(P, DOOR_ECO_TIME) X(P, DOOR_ECO_MAX_TIME)             \
  X(P, COMPR_MIN_TIME_ON) X(P, COMPR_MIN_TIME_OFF) X(P, COMPR_ERROR_ON) X(P, COMPR_ERROR_OFF)                 \
  X(P, COMPR_STARTING_DELAY) X(P, LAMP_ALARM_MODE) X(P, ALARM_TEMPERATURE_MIN) X(P, ALARM_TEMPERATURE_MAX)    \
  X(P, ALARM_OPEN_DOOR) X(P, ALARM_TEMP_TIME_DELAY) X(P, ALARM_STARTING_TIME_DELAY)                           \
  X(P, ALARM_SETPOINT_UNREACHABLE) X(P, ALARM_TIME_END_DEFROST) X(P, DISPLAY_MODE) X(P, DEFROST_DISPLAY_MODE) \
  X(P, DEFROST_DISPLAY_LOCK_TIME) X(P, LOCK_MODE) X(P, LOCK_TIME) X(P, SHUTDOWN_CONTROL) X(P, PRESET)         \
  X(P, SENSOR_CURVE) X(P, VOLTAGE_MIN) X(P, VOLTAGE_MAX) X(P, VOLTAGE_OFFSET) X(P, VOLTAGE_TIME_VALIDATION)   \
  X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm166)

// Model code 105.
#define NEXILO_DADOSREC_qm167(X) X(P, ApplicationType) X(P, OverheatSetpoint) X(P, RefrigerantFluid)       \
  X(P, MinPressureP1) X(P, MaxPressureP1) X(P, Setpoint) X(P, EconomicSetpoint) X(P, MinSetpoint)          \
  X(P, MaxSetpoint) X(P, Hysteresis) X(P, EconomicHysteresis) X(P, PumpDownPressure) X(P, PumpDownMaxTime) \
  X(P, EcoScheduleWorkDay) X(P, EcoScheduleSat) X(P, EcoScheduleSun) X(P, EcoModeMaxTime)                  \
  X(P, FastFreezingMaxTemp) X(P, FastFreezingMaxTime) X(P, CompressorOnTime) X(P, CompressorOffTime)       \
  X(P, CompOnTimeError1) X(P, CompOffTimeError1) X(P, OverheatSensorErrorMode) X(P, ControllerDelay)       \
  X(P, DefrostMode) X(P, DefrostStartupMode) X(P, DefrostAuxTime) X(P, FirstCycleOvertime)                 \
  X(P, Sensor2TempDefrost) X(P, DifferentialTempDefrost) X(P, PreDefrostDelaySensor2)                      \
  X(P, DefrostOnControllerStartup) X(P, SmoothDefrost) X(P, EnableTrayDefrost) X(P, WorkDayDefrosts)       \
  X(P, DefrostScheduleWorkDay) X(P, SaturdayDefrosts) X(P, DefrostScheduleSat) X(P, SundayDefrosts)        \
  X(P, DefrostsScheduleSun) X(P, PreDefrostTime) X(P, TempS2DefrostOff) X(P, TempS1DefrostOff)             \
  X(P, DefrostMaxTime) X(P, DrainageTime) X(P, FanOperationMode) X(P, TimerFanOn) X(P, TimerFanOff)        \
  X(P, TimerDoorOpenFan) X(P, TempS2FanStop) X(P, TempS2FanStart) X(P, AfterDrainFanDelay)                 \
  X(P, DigInput1OperationMode) X(P, TimerOpenDoorDefrost) X(P, TimerOpenDoorCompOff)                       \
  X(P, TimerClosedDoorStartEco) X(P, TimerClosedDoorLampOff) X(P, AuxOutputMode) X(P, AlarmLowTempS1)      \
  X(P, AlarmHighTempS1) X(P, AlarmHysteresisS1) X(P, AlarmDelayS1) X(P, TimerAlarmOpenDoor)                \
  X(P, CompressorTimeout) X(P, AlarmTimedDefrostEnd) X(P, EnableBuzzer) X(P, FilterTempRising)             \
  X(P, FilterTempFalling) X(P, OffsetSensor1) X(P, OffsetSensor2) X(P, OffsetSensor3) X(P, OffsetP1)       \
  X(P, DisplayMode) X(P, DefrostLockMode) X(P, DefrostLockTime) X(P, KeyLockMode) X(P, KeyLockTime)        \
  X(P, BlockControls) X(P, EnableDriverMode) X(P, EnableEnergyBackup) X(P, PropGain) X(P, IntegralGain)    \
  X(P, DerivativeGain) X(P, LowOverheatSetpoint) X(P, LowOverheatTI) X(P, LowEvaporationSetpoint)          \
  X(P, LowEvaporationTI) X(P, HighEvaporationSetpoint) X(P, HighEvaporationTI) X(P, ProtectionAlarmDelay)  \
  X(P, ProtectionAlarmCompressorState) X(P, ProtectionAlarmCompressorDelay) X(P, ValveMaxSteps)            \
  X(P, ValveStepRate) X(P, ValveOpenMin) X(P, ValveOpenMax) X(P, ValveOpenIni) X(P, ValveOpenIniTime)      \
  X(P, ValveOpenTimeDefrost) X(P, ValveOpeningByHeatedGasDefrost) X(P, FloatingSuperheatBand)              \
  X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm167)

// Model code 106.
#define NEXILO_DADOSREC_qm165_eco(X) X(P, SP_R1) X(P, SP_R2) X(P, SP_R3) X(P, SP_R4) X(P, ECO_SP_R1)         \
  X(P, ECO_SP_R2) X(P, ECO_SP_R3) X(P, ECO_SP_R4) X(P, SP_MIN) X(P, SP_MAX) X(P, SP_HYST) X(P, SP_HYST_ECO)  \
  X(P, FILTER_RISING) X(P, FILTER_FALLING) X(P, S1_OFFSET) X(P, S2_OFFSET) X(P, FAST_FREEZING_SETPOINT_R1)   \
  X(P, FAST_FREEZING_SETPOINT_R2) X(P, FAST_FREEZING_SETPOINT_R3) X(P, FAST_FREEZING_SETPOINT_R4)            \
  X(P, FAST_FREEZING_TIME) X(P, DEFROST_TYPE) X(P, DEFROST_START_TYPE) X(P, DEFROST_INTERVAL)                \
  X(P, DEFROST_ADDITIONAL_TIME) X(P, DEFROST_START_TEMP) X(P, DEFROST_START_DELTA) X(P, DEFROST_TEMP_TIME)   \
  X(P, DEFROST_ON_STARTING) X(P, DEFROST_SMOOTH) X(P, SECOND_DEFROST_OUTPUT) X(P, PREDEFROST_TIME)           \
  X(P, DEFROST_END_TEMP_S2) X(P, DEFROST_END_TEMP_S1) X(P, DEFROST_TIME_MAX) X(P, DEFROST_DRAIN_TIME)        \
  X(P, FAN_MODE) X(P, FAN_ON_TIME) X(P, FAN_OFF_TIME) X(P, FAN_OPENDOOR_ON) X(P, FAN_TEMPERATURE_OFF)        \
  X(P, DEFROST_FAN_TEMP) X(P, DEFROST_FAN_DELAY) X(P, DOOR_SENSOR_MODE) X(P, DEFROST_INSTANT_TIME)           \
  X(P, DOOR_OPEN_COMP_OFF_TIME) X(P, DOOR_LIGHT_TIME) X(P, DOOR_ECO_TIME) X(P, DOOR_ECO_MAX_TIME)            \
  X(P, COMPR_MIN_TIME_ON) X(P, COMPR_MIN_TIME_OFF) X(P, COMPR_ERROR_ON) X(P, COMPR_ERROR_OFF)                \
  X(P, COMPR_STARTING_DELAY) X(P, COMPR_TYPE) X(P, INV_PID_P) X(P, INV_PID_I) X(P, INV_PID_D)                \
  X(P, INV_MIN_FREQ) X(P, INV_MAX_FREQ) X(P, INV_ABS_MAX_FREQ) X(P, INV_SWITCH_OFF_FREQ)                     \
  X(P, INV_DEFROST_FREQ) X(P, INV_ERROR_FREQ) X(P, INV_SOFT_START_FREQ) X(P, INV_SOFT_START_TIME)            \
  X(P, INV_CUT_OFF_TIME) X(P, INV_PULL_DOWN_TIME) X(P, INV_LOW_TEMP_THRESH) X(P, INV_HIGH_TEMP_THRESH)       \
  X(P, LAMP_ALARM_MODE) X(P, ALARM_TEMPERATURE_MIN) X(P, ALARM_TEMPERATURE_MAX) X(P, ALARM_OPEN_DOOR)        \
  X(P, ALARM_TEMP_TIME_DELAY) X(P, ALARM_STARTING_TIME_DELAY) X(P, ALARM_SETPOINT_UNREACHABLE)               \
  X(P, ALARM_TIME_END_DEFROST) X(P, DISPLAY_MODE) X(P, DEFROST_DISPLAY_MODE) X(P, DEFROST_DISPLAY_LOCK_TIME) \
  X(P, LOCK_MODE) X(P, LOCK_TIME) X(P, SHUTDOWN_CONTROL) X(P, PRESET) X(P, SENSOR_CURVE) X(W32, tipoBloco)   \
  X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm165_eco)

// Model code 107.
#define NEXILO_DADOSREC_qm166_eco(X) X(P, SP_R1) X(P, SP_R2) X(P, SP_R3) X(P, SP_R4) X(P, ECO_SP_R1)          \
  X(P, ECO_SP_R2) X(P, ECO_SP_R3) X(P, ECO_SP_R4) X(P, SP_MIN) X(P, SP_MAX) X(P, SP_HYST) X(P, SP_HYST_ECO)   \
  X(P, FILTER_RISING) X(P, FILTER_FALLING) X(P, S1_OFFSET) X(P, S2_OFFSET) X(P, FAST_FREEZING_SETPOINT_R1)    \
  X(P, FAST_FREEZING_SETPOINT_R2) X(P, FAST_FREEZING_SETPOINT_R3) X(P, FAST_FREEZING_SETPOINT_R4)             \
  X(P, FAST_FREEZING_TIME) X(P, DEFROST_TYPE) X(P, DEFROST_START_TYPE) X(P, DEFROST_INTERVAL)                 \
  X(P, DEFROST_ADDITIONAL_TIME) X(P, DEFROST_START_TEMP) X(P, DEFROST_START_DELTA) X(P, DEFROST_TEMP_TIME)    \
  X(P, DEFROST_ON_STARTING) X(P, DEFROST_SMOOTH) X(P, SECOND_DEFROST_OUTPUT) X(P, PREDEFROST_TIME)            \
  X(P, DEFROST_END_TEMP_S2) X(P, DEFROST_END_TEMP_S1) X(P, DEFROST_TIME_MAX) X(P, DEFROST_DRAIN_TIME)         \
  X(P, FAN_MODE) X(P, FAN_ON_TIME) X(P, FAN_OFF_TIME) X(P, FAN_OPENDOOR_ON) X(P, FAN_TEMPERATURE_OFF)         \
  X(P, DEFROST_FAN_TEMP) X(P, DEFROST_FAN_DELAY) X(P, DOOR_SENSOR_MODE) X(P, DEFROST_INSTANT_TIME)            \
  X(P, DOOR_OPEN_COMP_OFF_TIME) X(P, DOOR_LIGHT_TIME) X(P, DOOR_ECO_TIME) X(P, DOOR_ECO_MAX_TIME)             \
  X(P, COMPR_MIN_TIME_ON) X(P, COMPR_MIN_TIME_OFF) X(P, COMPR_ERROR_ON) X(P, COMPR_ERROR_OFF)                 \
  X(P, COMPR_STARTING_DELAY) X(P, COMPR_TYPE) X(P, INV_PID_P) X(P, INV_PID_I) X(P, INV_PID_D)                 \
  X(P, INV_MIN_FREQ) X(P, INV_MAX_FREQ) X(P, INV_ABS_MAX_FREQ) X(P, INV_SWITCH_OFF_FREQ)                      \
  X(P, INV_DEFROST_FREQ) X(P, INV_ERROR_FREQ) X(P, INV_SOFT_START_FREQ) X(P, INV_SOFT_START_TIME)             \
  X(P, INV_CUT_OFF_TIME) X(P, INV_PULL_DOWN_TIME) X(P, INV_LOW_TEMP_THRESH) X(P, INV_HIGH_TEMP_THRESH)        \
  X(P, LAMP_ALARM_MODE) X(P, ALARM_TEMPERATURE_MIN) X(P, ALARM_TEMPERATURE_MAX) X(P, ALARM_OPEN_DOOR)         \
  X(P, ALARM_TEMP_TIME_DELAY) X(P, ALARM_STARTING_TIME_DELAY) X(P, ALARM_SETPOINT_UNREACHABLE)                \
  X(P, ALARM_TIME_END_DEFROST) X(P, DISPLAY_MODE) X(P, DEFROST_DISPLAY_MODE) X(P, DEFROST_DISPLAY_LOCK_TIME)  \
  X(P, LOCK_MODE) X(P, LOCK_TIME) X(P, SHUTDOWN_CONTROL) X(P, PRESET) X(P, SENSOR_CURVE) X(P, VOLTAGE_MIN)    \
  X(P, VOLTAGE_MAX) X(P, VOLTAGE_OFFSET) X(P, VOLTAGE_TIME_VALIDATION) X(W32, tipoBloco) X(I32, codigoModelo) \
  X(U8, status)
NEXILO_REGISTRO(qm166_eco)

// Model code 109.
#define NEXILO_DADOSREC_qm168_v2(X) X(P, ApplicationType) X(P, OverheatSetpoint) X(P, RefrigerantFluid)      \
  X(P, MinPressureP1) X(P, MaxPressureP1) X(P, Setpoint) X(P, EconomicSetpoint) X(P, MinSetpoint)            \
  X(P, MaxSetpoint) X(P, Hysteresis) X(P, EconomicHysteresis) X(P, PumpDownPressure) X(P, PumpDownMaxTime)   \
  X(P, EcoScheduleWorkDay) X(P, EcoScheduleSat) X(P, EcoScheduleSun) X(P, EcoModeMaxTime)                    \
  X(P, FastFreezingMaxTemp) X(P, FastFreezingMaxTime) X(P, CompressorOnTime) X(P, CompressorOffTime)         \
  X(P, CompOnTimeError1) X(P, CompOffTimeError1) X(P, OverheatSensorErrorMode) X(P, ControllerDelay)         \
  X(P, DefrostMode) X(P, DefrostStartupMode) X(P, DefrostAuxTime) X(P, FirstCycleOvertime)                   \
  X(P, Sensor2TempDefrost) X(P, DifferentialTempDefrost) X(P, PreDefrostDelaySensor2)                        \
  X(P, DefrostOnControllerStartup) X(P, SmoothDefrost) X(P, EnableTrayDefrost) X(P, WorkDayDefrosts)         \
  X(P, DefrostScheduleWorkDay) X(P, SaturdayDefrosts) X(P, DefrostScheduleSat) X(P, SundayDefrosts)          \
  X(P, DefrostsScheduleSun) X(P, PreDefrostTime) X(P, TempS2DefrostOff) X(P, TempS1DefrostOff)               \
  X(P, DefrostMaxTime) X(P, DrainageTime) X(P, FanOperationMode) X(P, TimerFanOn) X(P, TimerFanOff)          \
  X(P, TimerDoorOpenFan) X(P, TempS2FanStop) X(P, TempS2FanStart) X(P, AfterDrainFanDelay)                   \
  X(P, DigInput1OperationMode) X(P, TimerOpenDoorDefrost) X(P, TimerOpenDoorCompOff)                         \
  X(P, TimerClosedDoorStartEco) X(P, TimerClosedDoorLampOff) X(P, AuxOutputMode) X(P, AlarmLowTempS1)        \
  X(P, AlarmHighTempS1) X(P, AlarmHysteresisS1) X(P, AlarmDelayS1) X(P, TimerAlarmOpenDoor)                  \
  X(P, CompressorTimeout) X(P, AlarmTimedDefrostEnd) X(P, EnableBuzzer) X(P, FilterTempRising)               \
  X(P, FilterTempFalling) X(P, OffsetSensor1) X(P, OffsetSensor2) X(P, OffsetSensor3) X(P, OffsetP1)         \
  X(P, DisplayMode) X(P, DefrostLockMode) X(P, DefrostLockTime) X(P, KeyLockMode) X(P, KeyLockTime)          \
  X(P, BlockControls) X(P, EnableDriverMode) X(P, PropGain) X(P, IntegralGain) X(P, DerivativeGain)          \
  X(P, LowOverheatSetpoint) X(P, LowOverheatTI) X(P, LowEvaporationSetpoint) X(P, LowEvaporationTI)          \
  X(P, HighEvaporationSetpoint) X(P, HighEvaporationTI) X(P, ProtectionAlarmDelay)                           \
  X(P, ProtectionAlarmCompressorState) X(P, ProtectionAlarmCompressorDelay) X(P, ValveMaxSteps)              \
  X(P, ValvePlusSteps) X(P, ValveNominalCurrent) X(P, ValveHoldingCurrent) X(P, ValveStepRate)               \
  X(P, ValveOpenMin) X(P, ValveOpenMax) X(P, ValveOpenIni) X(P, ValveOpenIniTime) X(P, ValveOpenTimeDefrost) \
  X(P, ValveOpeningByHeatedGasDefrost) X(P, FloatingSuperheatRange) X(W32, tipoBloco) X(I32, codigoModelo)   \
  X(U8, status)
NEXILO_REGISTRO(qm168_v2)

// Model code 111.
#define NEXILO_DADOSREC_qm169(X) X(P, Preset) X(P, SetP_Normal_r1) X(P, SetP_Normal_r2) X(P, SetP_Normal_r3)   \
  X(P, SetP_Normal_r4) X(P, SetP_Econom_r1) X(P, SetP_Econom_r2) X(P, SetP_Econom_r3) X(P, SetP_Econom_r4)     \
  X(P, SetP_Min) X(P, SetP_Max) X(P, Hist_Normal) X(P, Hist_Econom) X(P, FastFreezingLimMin_r1)                \
  X(P, FastFreezingLimMin_r2) X(P, FastFreezingLimMin_r3) X(P, FastFreezingLimMin_r4)                          \
  X(P, FastFreezingTimeMax) X(P, Delay_TmrInit) X(P, Defros_Type) X(P, Defros_InitCond) X(P, Defros_BetwTmr)   \
  X(P, Defros_DelayAfterFirstRefr) X(P, Defros_InitTempEvp) X(P, Defros_InitDifTempAmbEvp)                     \
  X(P, Defros_InitTmrOk) X(P, Defros_OnInit) X(P, Defros_SmoothTmr) X(P, Defros_DefrTrayMode)                  \
  X(P, Defros_RecolGas) X(P, Defros_EndTempEvp) X(P, Defros_EndTempAmb) X(P, Defros_MaxTmr)                    \
  X(P, Defros_DrainTmr) X(P, Fan_Mode) X(P, Fan_OnTmr) X(P, Fan_OffTmr) X(P, Fan_OpnDoor) X(P, Fan_TempEvpOff) \
  X(P, Fan_TempEvpDrain) X(P, Fan_DrainTmr) X(P, Door_FunctionMode) X(P, Door_OpnTmrDefros)                    \
  X(P, Door_OpnTmrOffCompFan) X(P, Door_LightTmr) X(P, Door_EconoTmr) X(P, Door_EconoTmrOut)                   \
  X(P, Comp_TmrMinOn) X(P, Comp_TmrMinOff) X(P, Comp_InverterPID_P) X(P, Comp_InverterPID_I)                   \
  X(P, Comp_InverterPID_D) X(P, Comp_InverterMinFreq) X(P, Comp_InverterMaxFreq) X(P, Comp_InverterAbsMaxFreq) \
  X(P, Comp_InverterSwitchOffFreq) X(P, Comp_InverterDefrostFreq) X(P, Comp_InverterErrorFreq)                 \
  X(P, Comp_ErrOn) X(P, Comp_ErrOff) X(P, Comp_InverterSoftStartFreq) X(P, Comp_InverterSoftStartTime)         \
  X(P, Comp_InverterCutOffTime) X(P, Comp_InverterLubricationTmrOk) X(P, Comp_InverterLubricationTmrMax)       \
  X(P, Comp_InverterLubricationFreqThreshold) X(P, Comp_InverterPullDownTime)                                  \
  X(P, Comp_InverterLowTempThreshold) X(P, Comp_InverterHighTempThreshold) X(P, Aux_OutMode)                   \
  X(P, Aux_AlrmTempMin) X(P, Aux_AlrmTempMax) X(P, Aux_AlrmDoorTmr) X(P, Aux_AlrmTempTmr)                      \
  X(P, Aux_AlrmInitTemp) X(P, Aux_AlrmCompSetPMaxTmr) X(P, Aux_AlrmTmrDefEnd) X(P, Aux_AntiCondenSetpoint)     \
  X(P, Aux_AntiCondenHisterese) X(P, Aux_BuzzerEnable) X(P, Aux_CondenTempMaxAlarm)                            \
  X(P, Aux_CondenTempMaxSetpoint) X(P, Aux_CondenTempMaxHisterese) X(P, Temperature_FilterMode)                \
  X(P, Temperature_FilterRising) X(P, Temperature_FilterFalling) X(P, Temperature_Offset1)                     \
  X(P, Temperature_Offset2) X(P, Temperature_Offset3) X(P, Func_DisplayMode) X(P, Func_DefrosLockIndMode)      \
  X(P, Func_DefrosLockIndTmr) X(P, Func_LockKeysMode) X(P, Func_LockKeysTime) X(P, Func_StandBy)               \
  X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm169)

// Model code 113, firmware version 3 or lower.
#define NEXILO_DADOSREC_qm169log(X) X(P, ModeCoolHeat) X(P, SetpointNormal) X(P, SetpointEconomic)             \
  X(P, LimMinSetpoint) X(P, LimMaxSetpoint) X(P, HistereseNormal) X(P, HistereseEconomic)                      \
  X(P, HistereseNormalHeat) X(P, HistereseEconomicHeat) X(P, EcoTimeWeek) X(P, EcoTimeSaturday)                \
  X(P, EcoTimeSunday) X(P, DifTempEcoOn) X(P, DifTempEcoOff) X(P, EcoTimeMax) X(P, FastFreezingSetpoint)       \
  X(P, FastFreezingTimeMax) X(P, DelayTmrInit) X(P, DefrType) X(P, DefrInitCond) X(P, DefrBetwTmr)             \
  X(P, DefrBetwTmrHeat) X(P, TimeAfterFirstCicle) X(P, DefrInitTempEvp) X(P, DefrInitTempDifEvpAmb)            \
  X(P, DefrInitTempOk) X(P, DefrOnInit) X(P, DefrSmoothTime) X(P, DefrNumWeek) X(P, DefrTimeMonday)            \
  X(P, DefrTimeTuesday) X(P, DefrTimeWednesday) X(P, DefrTimeThursday) X(P, DefrTimeFriday)                    \
  X(P, DefrNumSaturday) X(P, DefrTimeSaturday) X(P, DefrNumSunday) X(P, DefrTimeSunday) X(P, DefrRecolGas)     \
  X(P, DefrEndTempEvp) X(P, DefrEndTempAmb) X(P, DefrMaxTmr) X(P, DefrDrainTmr) X(P, DefrTrayEvp)              \
  X(P, FanType) X(P, FanMode) X(P, FanOnTmr) X(P, FanOffTmr) X(P, FanTempEvpDrain) X(P, FanDrainTmr)           \
  X(P, FanTempEvpOff) X(P, FanOpnDoorTime) X(P, FanVarSetPoint) X(P, FanVarHist) X(P, FanVarMinVelocity)       \
  X(P, FanVarMaxVelocity) X(P, FanVarCompOffVelocity) X(P, FanVarTimeStartForce) X(P, FanVarTimeValProtection) \
  X(P, FanVarTimeMaxProtection) X(P, DigInMode1) X(P, DigInMode2) X(P, DoorOpnTmrDefros)                       \
  X(P, DoorOpnTmrOffCompFan) X(P, DoorLampTmr) X(P, DoorEconoTmr) X(P, CompType) X(P, CompTmrMinOn)            \
  X(P, CompTmrMinOff) X(P, CompErrOn) X(P, CompErrOff) X(P, CompInverterPID_P) X(P, CompInverterPID_I)         \
  X(P, CompInverterPID_D) X(P, CompInverterMinFreq) X(P, CompInverterMaxFreq) X(P, CompInverterAbsMaxFreq)     \
  X(P, CompInverterSwitchOffFreq) X(P, CompInverterDefrostFreq) X(P, CompInverterErrorFreq)                    \
  X(P, CompInverterSoftStartFreq) X(P, CompInverterSoftStartTime) X(P, CompInverterCutOffTime)                 \
  X(P, CompInverterLubricationTmrOk) X(P, CompInverterLubricationTmrMax)                                       \
  X(P, CompInverterLubricationFreqThreshold) X(P, CompInverterPullDownTime) X(P, CompInverterLowTempThreshold) \
  X(P, CompInverterHighTempThreshold) X(P, AuxOutMode) X(P, AuxEventOnWeek) X(P, AuxEventOffWeek)              \
  X(P, AuxEventOnSaturday) X(P, AuxEventOffSaturday) X(P, AuxEventOnSunday) X(P, AuxEventOffSunday)            \
  X(P, AuxAlrmMode) X(P, AuxAlrmTempMin) X(P, AuxAlrmTempMax) X(P, AuxAlrmDoorTmr) X(P, AlrmTempS1Tmr)         \
  X(P, AuxAlrmInitTemp) X(P, AuxAlrmCompSetPMaxTmr) X(P, AuxAlrmCompManutMaxTmr) X(P, AuxAlrmTmrDefEnd)        \
  X(P, AuxAntiCondenSetpoint) X(P, AuxAntiCondenHisterese) X(P, AuxBuzzerEnable) X(P, AuxCondenTempMaxAlarm)   \
  X(P, AuxCondenTempMaxSetpoint) X(P, AuxCondenTempMaxHisterese) X(P, TimeConfirmHighPressureAlarm)            \
  X(P, TimeConfirmLowPressureAlarm) X(P, InitialDelayOnLowPressAlarm) X(P, DelayAfterHighPressureAlarm)        \
  X(P, DelayAfterLowPressureAlarm) X(P, VoltMin) X(P, VoltMax) X(P, VoltOffset) X(P, VoltTimeOut)              \
  X(P, HACCPEnable) X(P, HACCPTempLow) X(P, HACCPTempHigh) X(P, HACCPAlarmTimeInib) X(P, DataloggerMode)       \
  X(P, DataloggerTimeSample) X(P, DataloggerTempVariation) X(P, DataloggerInOutVariation)                      \
  X(P, DataloggerOverWrite) X(P, TempFilterMode) X(P, TempFilterRising) X(P, TempFilterFalling)                \
  X(P, Offset_S1) X(P, Offset_S2) X(P, Offset_S3) X(P, Offset_S4) X(P, DisplayMode) X(P, DefrLockMode)         \
  X(P, DefrLockTime) X(P, Mode_KeyLock) X(P, KeyLockTime) X(P, StandByMode) X(W32, tipoBloco)                  \
  X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm169log)

// Model code 113, firmware version above 3.
#define NEXILO_DADOSREC_qm169logv4(X) X(P, CoolHeatMode) X(P, NormalSetpoint) X(P, EconomicSetpoint)          \
  X(P, MinTemperatureSetpoint) X(P, MaxTemperatureSetpoint) X(P, NormalHysteresis) X(P, EconomicHysteresis)   \
  X(P, NormalHeatingHysteresis) X(P, EconomicHeatingHysteresis) X(P, WeekdayEconomicTime)                     \
  X(P, SaturdayEconomicTime) X(P, SundayEconomicTime) X(P, EconomicSetpointActivationDelta)                   \
  X(P, NormalSetpointActivationDelta) X(P, MaxEconomicTime) X(P, FastFreezingSetpoint)                        \
  X(P, FastFreezingMaxTime) X(P, InitializationTimerDelay) X(P, DefrostType) X(P, DefrostStartCondition)      \
  X(P, DefrostInterval) X(P, HeatingDefrostInterval) X(P, FirstDefrostCycleExtraTime)                         \
  X(P, EvaporatorTemperatureThresholdDefrostStart) X(P, TemperatureDeltaThresholdForDefrost)                  \
  X(P, LowTemperatureDefrostConfirmationTime) X(P, DefrostOnInitialization) X(P, SmoothDefrostTime)           \
  X(P, WeekdayDailyDefrosts) X(P, MondayDefrostStartTime) X(P, TuesdayDefrostStartTime)                       \
  X(P, WednesdayDefrostStartTime) X(P, ThursdayDefrostStartTime) X(P, FridayDefrostStartTime)                 \
  X(P, SaturdayDailyDefrosts) X(P, SaturdayDefrostStartTime) X(P, SundayDailyDefrosts)                        \
  X(P, SundayDefrostStartTime) X(P, PreDefrostTime) X(P, EvaporatorTemperatureThresholdDefrostEnd)            \
  X(P, EnvironmentTemperatureThresholdDefrostEnd) X(P, MaxDefrostTime) X(P, DefrostDrainTime)                 \
  X(P, EvaporatorTrayDefrost) X(P, FanType) X(P, FanMode) X(P, FanOnTime) X(P, FanOffTime)                    \
  X(P, EvaporatorTemperatureThresholdFanStart) X(P, DefrostDrainFanDelay)                                     \
  X(P, EvaporatorTemperatureThresholdFanStop) X(P, OpenDoorTimeThresholdFanStop)                              \
  X(P, VariableFanControlTemperature) X(P, VariableFanControlHysteresis) X(P, VariableFanMinSpeed)            \
  X(P, VariableFanMaxSpeed) X(P, VariableFanSpeedWhenCompressorIsOff) X(P, VariableFanTimeStartForce)         \
  X(P, VariableFanAntifreezeProtectionTimeMinSpeed) X(P, VariableFanAntifreezeProtectionTimeMaxSpeed)         \
  X(P, DigitalIn1Mode) X(P, DigitalIn2Mode) X(P, OpenDoorTimeThresholdInstantDefrost)                         \
  X(P, OpenDoorTimeThresholdCompressorFanShutdown) X(P, ClosedDoorTimeThresholdLamp)                          \
  X(P, ClosedDoorTimeThresholdEconomicMode) X(P, CompressorType) X(P, CompressorOnMinimumTime)                \
  X(P, CompressorOffMinimumTime) X(P, CompressorOnTimeWhenSensor1Error)                                       \
  X(P, CompressorOffTimeWhenSensor1Error) X(P, ProportionalGain) X(P, IntegralTime) X(P, DerivativeTime)      \
  X(P, VariableCompressorMinimumFrequencyForPidControl) X(P, VariableCompressorMaximumFrequencyForPidControl) \
  X(P, VariableCompressorMaximumOperationFrequency) X(P, VariableCompressorSwitchOffFrequency)                \
  X(P, VariableCompressorDefrostFrequency) X(P, VariableCompressorSensor1ErrorFrequency)                      \
  X(P, VariableCompressorSoftStartFrequency) X(P, VariableCompressorSoftStartTime)                            \
  X(P, VariableCompressorCutoffTime) X(P, VariableCompressorLubricationTimerOk)                               \
  X(P, VariableCompressorLubricationTimerMax) X(P, VariableCompressorLubricationFrequencyThreshold)           \
  X(P, VariableCompressorPullDownTime) X(P, VariableCompressorLowTemperatureThreshold)                        \
  X(P, VariableCompressorHighTemperatureThreshold) X(P, AuxOutMode) X(P, AuxEventOnTimeWeekday)               \
  X(P, AuxEventOffTimeWeekday) X(P, AuxEventOnTimeSaturday) X(P, AuxEventOffTimeSaturday)                     \
  X(P, AuxEventOnTimeSunday) X(P, AuxEventOffTimeSunday) X(P, TemperatureAlarmSensor1Mode)                    \
  X(P, EnvironmentTemperatureAlarmLowerHysteresis) X(P, EnvironmentTemperatureAlarmUpperHysteresis)           \
  X(P, OpenDoorAlarmTime) X(P, Sensor1TemperatureAlarmTime) X(P, AlarmInhibitionOnStartup)                    \
  X(P, CompressorOnMaxTimeAlarm) X(P, CompressorMaintenanceMaxTimeAlarm) X(P, DefrostEndedByTimeAlarm)        \
  X(P, AntiCondensationTemperatureSetpoint) X(P, AntiCondensationTemperatureHysteresis) X(P, BuzzerEnabled)   \
  X(P, GasketHeatingEnable) X(P, GasketHeatingActivationTempThreshold)                                        \
  X(P, GasketHeatingDifferentialTempDesired) X(P, GasketHeatingOutputTimeOn) X(P, GasketHeatingOutputTimeOff) \
  X(P, HighTemperatureCondenserAlarm) X(P, CondenserMaxTemperatureSetpoint)                                   \
  X(P, CondenserMaxTemperatureHysteresis) X(P, HighPressureAlarmConfirmationTime)                             \
  X(P, LowPressureAlarmConfirmationTime) X(P, LowPressureAlarmInitialDelay) X(P, HighPressureAlarmDelay)      \
  X(P, LowPressureAlarmDelay) X(P, MinVoltage) X(P, MaxVoltage) X(P, VoltageOffset)                           \
  X(P, VoltageValidationInterval) X(P, HACCPEnableAlarmRecord) X(P, HACCPLowTemperatureAlarm)                 \
  X(P, HACCPHighTemperatureAlarm) X(P, HACCPAlarmInhibition) X(P, DataloggerMode)                             \
  X(P, DataloggerSamplingInterval) X(P, DataloggerTemperatureVariation) X(P, DataloggerInOutVariation)        \
  X(P, DataloggerOverwrite) X(P, TemperatureFilterMode) X(P, RisingTemperatureFilter)                         \
  X(P, FallingTemperatureFilter) X(P, Sensor1Offset) X(P, Sensor2Offset) X(P, Sensor3Offset)                  \
  X(P, Sensor4Offset) X(P, DisplayMode) X(P, DefrostLockMode) X(P, DefrostLockTime) X(P, KeyLockMode)         \
  X(P, KeyLockTime) X(P, StandByMode) X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm169logv4)

// Model code 116.
#define NEXILO_DADOSREC_qm170(X) X(P, ApplicationType) X(P, EstimatedOverheatSetpoint) X(P, RefrigerantFluid) \
  X(P, MinPressureP1) X(P, MaxPressureP1) X(P, Setpoint) X(P, EconomicSetpoint) X(P, MinSetpoint)             \
  X(P, MaxSetpoint) X(P, Hysteresis) X(P, EconomicHysteresis) X(P, PumpDownPressure) X(P, PumpDownMaxTime)    \
  X(P, EcoScheduleWorkDay) X(P, EcoScheduleSat) X(P, EcoScheduleSun) X(P, EcoModeMaxTime)                     \
  X(P, FastFreezingMaxTemp) X(P, FastFreezingMaxTime) X(P, CompressorOnTime) X(P, CompressorOffTime)          \
  X(P, CompOnTimeError1) X(P, CompOffTimeError1) X(P, OverheatSensorErrorMode) X(P, ControllerDelay)          \
  X(P, DefrostMode) X(P, DefrostStartupMode) X(P, DefrostAuxTime) X(P, FirstCycleOvertime)                    \
  X(P, Sensor2TempDefrost) X(P, DifferentialTempDefrost) X(P, PreDefrostDelaySensor2)                         \
  X(P, DefrostOnControllerStartup) X(P, SmoothDefrost) X(P, EnableTrayDefrost) X(P, WorkDayDefrosts)          \
  X(P, DefrostScheduleWorkDay) X(P, SaturdayDefrosts) X(P, DefrostScheduleSat) X(P, SundayDefrosts)           \
  X(P, DefrostsScheduleSun) X(P, PreDefrostTime) X(P, TempS2DefrostOff) X(P, TempS1DefrostOff)                \
  X(P, DefrostMaxTime) X(P, DrainageTime) X(P, FanOperationMode) X(P, TimerFanOn) X(P, TimerFanOff)           \
  X(P, TimerDoorOpenFan) X(P, TempS2FanStop) X(P, TempS2FanStart) X(P, AfterDrainFanDelay)                    \
  X(P, DigInput1OperationMode) X(P, TimerOpenDoorDefrost) X(P, TimerOpenDoorCompOff)                          \
  X(P, TimerClosedDoorStartEco) X(P, TimerClosedDoorLampOff) X(P, AuxOutputMode) X(P, AlarmLowTempS1)         \
  X(P, AlarmHighTempS1) X(P, AlarmHysteresisS1) X(P, AlarmDelayS1) X(P, TimerAlarmOpenDoor)                   \
  X(P, CompressorTimeout) X(P, AlarmTimedDefrostEnd) X(P, EnableBuzzer) X(P, FilterTempRising)                \
  X(P, FilterTempFalling) X(P, OffsetSensor1) X(P, OffsetSensor2) X(P, OffsetSensor3) X(P, OffsetP1)          \
  X(P, DisplayMode) X(P, DefrostLockMode) X(P, DefrostLockTime) X(P, KeyLockMode) X(P, KeyLockTime)           \
  X(P, BlockControls) X(P, AddressRS485) X(P, EnableDriverMode) X(P, EnableEnergyBackup) X(P, VEEPropGain)    \
  X(P, VEEIntegralGain) X(P, VEEDerivativeGain) X(P, LowEstimatedOverheatSetpoint)                            \
  X(P, LowEstimatedOverheatIT) X(P, LowEstimatedEvaporationSetpoint) X(P, LowEstimatedEvaporationIT)          \
  X(P, HighEstimatedEvaporationSetpoint) X(P, HighEstimatedEvaporationIT) X(P, ProtectionAlarmDelay)          \
  X(P, ProtectionAlarmCompressorState) X(P, ProtectionAlarmCompressorDelay) X(P, ValveMaxSteps)               \
  X(P, ValveStepRate) X(P, ValveOpenMin) X(P, ValveOpenMax) X(P, ValveOpenIni) X(P, ValveOpenIniTime)         \
  X(P, ValveOpenTimeDefrost) X(P, ValveOpeningByHeatedGasDefrost) X(P, CompressorType) X(P, VCCPropGain)      \
  X(P, VCCIntegralGain) X(P, VCCDerivativeGain) X(P, VarCompPIDMinFrequency) X(P, VarCompPIDMaxFrequency)     \
  X(P, VarCompMaxFrequency) X(P, VarCompStopFrequency) X(P, VarCompDuringDefrostFrequency)                    \
  X(P, VarCompErrorS1Frequency) X(P, VarCompSoftStartFrequency) X(P, VarCompSoftStartTime)                    \
  X(P, VarCompOnAfterSetpointTime) X(P, VarCompUnderLimitFreqTime) X(P, VarCompOnInMaxFreqTime)               \
  X(P, VarCompMinFreqForLubrification) X(P, VarCompMaxFreqMaxTime) X(P, LowTemperatureLimit)                  \
  X(P, HighTemperatureLimit) X(P, TipoBetaSensor) X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm170)

// Model code 117.
#define NEXILO_DADOSREC_qm171_v1(X) X(P, InitialDelay) X(P, FluidType) X(P, CondenserMode)                     \
  X(P, ApplicationType) X(P, Out1Mode) X(P, Out1PressureSetpointNormal) X(P, Out1PressureSetpointEconomic)     \
  X(P, Out1PressureHysteresisDigital) X(P, Out1PressureHysteresisAnalogical) X(P, Out1PressureMinSetpoint)     \
  X(P, Out1PressureMaxSetpoint) X(P, Out1TemperatureSetpointNormal) X(P, Out1TemperatureSetpointEconomic)      \
  X(P, Out1TemperatureHysteresisDigital) X(P, Out1TemperatureHysteresisAnalogic)                               \
  X(P, Out1TemperatureMinSetpoint) X(P, Out1TemperatureMaxSetpoint) X(P, Out1IntegralTime)                     \
  X(P, CriticalPressureTemperature) X(P, CriticalPressureTemperatureValidate)                                  \
  X(P, Out1IntervalBetweenCompressorOn) X(P, Out1IntervalBetweenCompressorOff) X(P, Out1CompressorTimerMinOn)  \
  X(P, Out1CompressorTimerMinOff) X(P, VccInitialTimer) X(P, VccTimerValidateLow) X(P, VccTimerValidateHigh)   \
  X(P, Out1ModulationMode) X(P, Out1ActionMode) X(P, Out1EcoTimeOn) X(P, Out1EcoTimeOff)                       \
  X(P, Out1SensorFailMode) X(P, Out1CapacityManual) X(P, Out1ManualTimer) X(P, Out2Mode)                       \
  X(P, Out2PressureSetpointNormal) X(P, Out2PressureHysteresisDigital) X(P, Out2PressureHysteresisAnalogic)    \
  X(P, Out2PressureMinSetpoint) X(P, Out2PressureMaxSetpoint) X(P, Out2TemperatureSetpointNormal)              \
  X(P, Out2TemperatureHysteresisDigital) X(P, Out2TemperatureHysteresisAnalogic)                               \
  X(P, Out2TemperatureMinSetpoint) X(P, Out2TemperatureMaxSetpoint) X(P, Out2IntegralTime)                     \
  X(P, Out2IntervalBetweenFansOn) X(P, Out2IntervalBetweenFansOff) X(P, Out2FansTimerMinOn)                    \
  X(P, Out2FansTimerMinOff) X(P, FansInitialTime) X(P, FansTimeValidateLow) X(P, FansTimeValidateHigh)         \
  X(P, Out2NightModeTimeOn) X(P, Out2NightModeTimeOff) X(P, Out2NightModeMaxLimit) X(P, Out2SensorFailMode)    \
  X(P, Out2CapacityManual) X(P, Out2ManualTimer) X(P, Analogical1ActionRange) X(P, Analogical1LowLimit)        \
  X(P, Analogical1HighLimit) X(P, Analogical1StartValue) X(P, Analogical2ActionRange)                          \
  X(P, Analogical2LowLimit) X(P, Analogical2HighLimit) X(P, Analogical2StartValue) X(P, SuperheatingMode)      \
  X(P, SuperheatingLow) X(P, SuperheatingHigh) X(P, SuperheatingAlarmValidation) X(P, SubcoolingMode)          \
  X(P, SubcoolingLow) X(P, SubcoolingHigh) X(P, SubcoolingAlarmValidation) X(P, PressureP1Low)                 \
  X(P, PressureP1High) X(P, PressureP2Low) X(P, PressureP2High) X(P, PressureAlarmHysteresis)                  \
  X(P, PressureAlarmValidation) X(P, PressureAlarmInitialDelay) X(P, TemperatureT1Low) X(P, TemperatureT1High) \
  X(P, TemperatureT2Low) X(P, TemperatureT2High) X(P, TemperatureT3Low) X(P, TemperatureT3High)                \
  X(P, TemperatureT4Low) X(P, TemperatureT4High) X(P, SaturationTempP1Low) X(P, SaturationTempP1High)          \
  X(P, TemperatureAlarmHysteresis) X(P, TemperatureAlarmValidation) X(P, TemperatureAlarmInitialDelay)         \
  X(P, RearmAttempts) X(P, TimeAfterAlarms) X(P, RearmPeriodHour) X(P, DigitalInput1Mode)                      \
  X(P, DigitalInput2Mode) X(P, DigitalInput3Mode) X(P, DigitalInput4Mode) X(P, OffsetT1) X(P, OffsetT2)        \
  X(P, OffsetT3) X(P, OffsetT4) X(P, MinLimitP1) X(P, MaxLimitP1) X(P, OffsetP1) X(P, MinLimitP2)              \
  X(P, MaxLimitP2) X(P, OffsetP2) X(P, BuzzEnabled) X(P, DisplayIndication) X(P, LockMode) X(P, LockTime)      \
  X(P, StandbyMode) X(W32, tipoBloco) X(I32, codigoModelo) X(U8, status)
NEXILO_REGISTRO(qm171_v1)

// Model code 118.
#define NEXILO_DADOSREC_qm172(X) X(P, MinimumSetpoint) X(P, MaximumSetpoint) X(P, NormalSetpoint)              \
  X(P, EcoSetpoint) X(P, TemperatureHysteresis) X(P, ManualThermModeDuration) X(P, ManualWeekendModeDuration)  \
  X(P, FirstDelay) X(P, ScanDuration) X(P, IntervalBetweenScans) X(P, CompressorOutputDelay)                   \
  X(P, CompressorOutputMinimumTimeOff) X(P, AuxCompressorHysteresis) X(P, DelayBetweenCompressorsTurnOn)       \
  X(P, MinimumDifferentialS3MinusS1) X(P, MaximumDifferentialS3MinusS1) X(P, DefrostMode)                      \
  X(P, TemperatureToStartDefrost) X(P, DefrostTemperatureValidationTime) X(P, PreDefrostDuration)              \
  X(P, TemperatureToEndDefrost) X(P, MaximumDefrostDuration) X(P, MaximumIntervalBetweenDefrost)               \
  X(P, FanDuringDefrost) X(P, PumpDuringDefrost) X(P, ManualFilterModeDuration) X(P, MinimumOperatingVoltage)  \
  X(P, MaximumOperatingVoltage) X(P, OutOfRangeVoltageValidationTime) X(P, UserVoltageOffsetAdjustment)        \
  X(P, HighPressureDigInValidationTime) X(P, LowPressureDigInValidationTime)                                   \
  X(P, FlowSwitchDigInValidationTime) X(P, FlowSwitchLinkedToAlarms) X(P, LowTemperatureS1Alarm)               \
  X(P, HighTemperatureS2Alarm) X(P, AutomaticResetMode) X(P, AutomaticResetInterval) X(P, AutomaticResetDelay) \
  X(P, Sensor1UserOffset) X(P, Sensor2UserOffset) X(P, Sensor3UserOffset) X(P, DisplayMainInfo)                \
  X(P, LockingMode) X(P, LockingTime) X(P, ControlOperationMode) X(P, TemperatureControlActivationMode)        \
  X(P, Sensor3InputMode) X(P, AuxOutputOperationMode) X(P, BuzzerIntensity) X(P, DigInLowPressureSwitchType)   \
  X(P, DigInHighPressureSwitchType) X(P, DigInFlowSwitchType) X(P, DigIn4AuxType) X(P, EventMode01)            \
  X(P, EventDaysSelected01) X(P, EventTimeOn01) X(P, EventTimeOff01) X(P, EventMode02)                         \
  X(P, EventDaysSelected02) X(P, EventTimeOn02) X(P, EventTimeOff02) X(P, EventMode03)                         \
  X(P, EventDaysSelected03) X(P, EventTimeOn03) X(P, EventTimeOff03) X(P, EventMode04)                         \
  X(P, EventDaysSelected04) X(P, EventTimeOn04) X(P, EventTimeOff04) X(P, EventMode05)                         \
  X(P, EventDaysSelected05) X(P, EventTimeOn05) X(P, EventTimeOff05) X(P, EventMode06)                         \
  X(P, EventDaysSelected06) X(P, EventTimeOn06) X(P, EventTimeOff06) X(P, EventMode07)                         \
  X(P, EventDaysSelected07) X(P, EventTimeOn07) X(P, EventTimeOff07) X(P, EventMode08)                         \
  X(P, EventDaysSelected08) X(P, EventTimeOn08) X(P, EventTimeOff08) X(P, EventMode09)                         \
  X(P, EventDaysSelected09) X(P, EventTimeOn09) X(P, EventTimeOff09) X(P, EventMode10)                         \
  X(P, EventDaysSelected10) X(P, EventTimeOn10) X(P, EventTimeOff10) X(P, EventMode11)                         \
  X(P, EventDaysSelected11) X(P, EventTimeOn11) X(P, EventTimeOff11) X(P, EventMode12)                         \
  X(P, EventDaysSelected12) X(P, EventTimeOn12) X(P, EventTimeOff12) X(P, EventMode13)                         \
  X(P, EventDaysSelected13) X(P, EventTimeOn13) X(P, EventTimeOff13) X(P, EventMode14)                         \
  X(P, EventDaysSelected14) X(P, EventTimeOn14) X(P, EventTimeOff14) X(P, EventMode15)                         \
  X(P, EventDaysSelected15) X(P, EventTimeOn15) X(P, EventTimeOff15) X(P, EventMode16)                         \
  X(P, EventDaysSelected16) X(P, EventTimeOn16) X(P, EventTimeOff16) X(W32, tipoBloco) X(I32, codigoModelo)    \
  X(U8, status)
NEXILO_REGISTRO(qm172)

// Tables whose save and load members are the engine's own.
#define NEXILO_TABELAS_62A118(X) X(qm139) X(qm140) X(qm141) X(qm112V3) X(qm142power) X(qm502v4) X(qm145)       \
  X(qm146_VersaoAte2) X(qm146_VersaoAcima2) X(qm101log) X(qm140log_VersaoAte9) X(qm140log_VersaoAcima9)        \
  X(qm147) X(qm148) X(qm148v4) X(qm164) X(qm149) X(qm150) X(qm151) X(qm152) X(qm153) X(qm153v8) X(qm154)       \
  X(qm151log) X(qm125) X(qm155) X(qm155v4) X(qm156) X(qm156v3) X(qm157) X(qm158) X(qm159) X(qm160) X(qm160_v4) \
  X(qm161) X(qm162) X(qm163) X(qm165) X(qm166) X(qm167) X(qm165_eco) X(qm166_eco) X(qm168_v2) X(qm169)         \
  X(qm169log) X(qm169logv4) X(qm170) X(qm171_v1) X(qm172)
// clang-format on

// Declarations of the members of this range written by hand: the load of model
// code 68 gives a type without firmware version the version 1.
#define NEXILO_MEMBROS_PROPRIOS_62A118 NEXILO_DECLARA_MEMBROS(qm144)

namespace recipedb {
// Every description of this range, for the checks against the schema.
std::vector<const TableDescription*> Descricoes62a118();
// The description that holds a recipe of this range by its model code and
// firmware version (-1 for none); nullptr for a code without a table here.
const TableDescription* Descricao62a118(int modelo, int versao);
}  // namespace recipedb
