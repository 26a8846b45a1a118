// Recipe database schema as data: the header table, every recipe table with its
// columns in statement order, and the sub-row delete triggers of the pressure racks.
// A column without a declaration here is "smallint not null".
#include "recipedb/EsquemaReceitas.h"

namespace recipedb {
namespace {

// One statement of the schema: a recipe table or a fixed text.
struct ItemEsquema {
  // Non-null for a recipe table, and it then decides the entry: EsquemaReceitas() tests this
  // pointer first and asks the table for its create statement without looking at text. It points
  // into kTabelas, which has static storage, so the pointer stays valid for the whole run and
  // nothing here owns or frees it.
  const SchemaTable* table;
  // Finished SQL, read only when table is null. Each entry of kItens sets exactly one of the two
  // pointers, and that rule has to hold for new entries: with both set the text would be silently
  // ignored, and with both null the list would get an empty statement. The header table and the
  // three delete triggers are the entries that use it.
  const char* text;
};

// clang-format off
constexpr SchemaColumn k_qm101clock[] = {
  {"setpoint"}, {"prog_deg"}, {"dif_ctrl"}, {"bloq_min"}, {"bloq_max"}, {"delay_partida"}, {"temp1_baixa"},
  {"temp1_alta"}, {"temp_dur_refr"}, {"ret_compr_partida"}, {"ret_compr_parada"}, {"compr_sen_danif"},
  {"deg_partida"}, {"temp_fim_deg"}, {"tempo_dur_deg"}, {"vent_lig_deg"}, {"compr_lig_deg"}, {"temp1_travada_deg"},
  {"tempo_dren"}, {"tempo_ret_vent_dren"}, {"tempo_max_ret_vent"}, {"vent_lig_compr_desl"}, {"vent_temp2_alta"},
  {"offset"},
};
// The same columns as k_qm101clock in the same order, with two differences: prog_deg is absent, so
// every column from dif_ctrl on sits one place earlier (23 columns against 24), and
// ret_Compr_parada has a capital C where the other array has ret_compr_parada. Code that compares
// names with case must not reuse one array's spelling for the other.
constexpr SchemaColumn k_qm101plus[] = {
  {"setpoint"}, {"dif_ctrl"}, {"bloq_min"}, {"bloq_max"}, {"delay_partida"}, {"temp1_baixa"}, {"temp1_alta"},
  {"temp_dur_refr"}, {"ret_compr_partida"}, {"ret_Compr_parada"}, {"compr_sen_danif"}, {"deg_partida"},
  {"temp_fim_deg"}, {"tempo_dur_deg"}, {"vent_lig_deg"}, {"compr_lig_deg"}, {"temp1_travada_deg"}, {"tempo_dren"},
  {"tempo_ret_vent_dren"}, {"tempo_max_ret_vent"}, {"vent_lig_compr_desl"}, {"vent_temp2_alta"}, {"offset"},
};
// Ten columns, with offset in eighth place and the bloq_min and bloq_max pair closing the list. In
// k_qm102 the same names stand elsewhere (offset is second there), so a column has to be found by
// name within its own array and never by a position learned from another one.
constexpr SchemaColumn k_qm104[] = {
  {"setpoint"}, {"dif_ctrl"}, {"tempo_refr"}, {"tempo_deg"}, {"deg_partida"}, {"retardo"}, {"trava_deg"}, {"offset"},
  {"bloq_min"}, {"bloq_max"},
};
// Shares setpoint, offset, bloq_min, bloq_max, dif_ctrl and retardo with k_qm104 but arranges them
// differently. Its table comes after receitas_qm104 in kTabelas (index 3 against index 2), which
// shows that the arrays and tables follow the creation order of the schema and not the number in
// the name.
constexpr SchemaColumn k_qm102[] = {
  {"setpoint"}, {"offset"}, {"modo_oper"}, {"bloq_min"}, {"bloq_max"}, {"dif_ctrl"}, {"retardo"}, {"base_tempo"},
  {"tempo_lig"}, {"tempo_desl"}, {"est_inicial"}, {"timer_ligado"},
};
// Two parallel sets built from the k_qm102 style of names: both setpoints come first, then offset,
// modo_oper, bloq_min, bloq_max, dif_ctrl and retardo with suffix 1, then the same six with suffix
// 2. The last three columns have no number and exist once for the row, which gives 2 + 6 + 6 + 3 =
// 17 columns.
constexpr SchemaColumn k_qm103[] = {
  {"setpoint1"}, {"setpoint2"}, {"offset1"}, {"modo_oper1"}, {"bloq_min1"}, {"bloq_max1"}, {"dif_ctrl1"},
  {"retardo1"}, {"offset2"}, {"modo_oper2"}, {"bloq_min2"}, {"bloq_max2"}, {"dif_ctrl2"}, {"retardo2"},
  {"tempo_lig"}, {"tempo_desl"}, {"modo_visual"},
};
// Some names here are prefixes of others: tempo_aciona and tempo_acionado are separate columns, as
// are tempo_desaciona and tempo_desacionado, so a lookup must compare the whole name. The cap and
// tempo_manut families both run from 1 to 4 but stand apart, the first in the middle of the row
// and the second at its end.
constexpr SchemaColumn k_qm105[] = {
  {"setpoint"}, {"offset"}, {"dif_ctrl"}, {"bloq_min"}, {"bloq_max"}, {"pressao_baixa"}, {"pressao_alta"},
  {"rearme"}, {"retardo_partida"}, {"retardo_alarme"}, {"delay_alarme"}, {"estagios"}, {"modo_oper"}, {"cap1"},
  {"cap2"}, {"cap3"}, {"cap4"}, {"Est_OnErro"}, {"tempo_aciona"}, {"tempo_desaciona"}, {"tempo_acionado"},
  {"tempo_desacionado"}, {"tempo_manut1"}, {"tempo_manut2"}, {"tempo_manut3"}, {"tempo_manut4"},
};
// The upper limit comes before the lower one here, limsup then liminf, the reverse of arrays such
// as k_qm106. The whole list of twelve columns is repeated as the start of k_qm118log, so a change
// meant for both layouts has to be made in both arrays; nothing links them.
constexpr SchemaColumn k_qm109[] = {
  {"setpoint"}, {"offset"}, {"limsup"}, {"liminf"}, {"hister"}, {"retardorel"}, {"retardoene"}, {"temporefr"},
  {"tempodeg"}, {"estadoini"}, {"travaind"}, {"tempoadicional"},
};
// Three _est groups and one _buz group after the setpoints and a single offset. The groups are not
// uniform: _est1 has five columns, _est2 adds inibicao, ton and toff, and in _est3 the ton and
// toff columns are separated from the rest by base_timer and tempo_ativ. Code that walks the
// groups can't assume one stride. k_qm106v4 extends this layout.
constexpr SchemaColumn k_qm106[] = {
  {"setpoint1"}, {"setpoint2"}, {"setpoint3"}, {"offset"}, {"modo_est1"}, {"liminf_est1"}, {"limsup_est1"},
  {"hister_est1"}, {"retardo_est1"}, {"modo_est2"}, {"liminf_est2"}, {"limsup_est2"}, {"hister_est2"},
  {"retardo_est2"}, {"inibicao_est2"}, {"ton_est2"}, {"toff_est2"}, {"modo_est3"}, {"liminf_est3"}, {"limsup_est3"},
  {"hister_est3"}, {"retardo_est3"}, {"base_timer"}, {"tempo_ativ"}, {"ton_est3"}, {"toff_est3"}, {"modo_timer"},
  {"modo_buz"}, {"liminf_buz"}, {"limsup_buz"}, {"ton_buz"}, {"toff_buz"}, {"inibicao_buz"},
};
// Each of Offset1 and Offset2 directly follows its own SuperAquec and HSuperAquec pair, and the
// two setpoints come near the end, just before ModOper. k_qm108v2 keeps all 22 of these names but
// moves the offsets towards the end, so the two layouts agree by name and not by position.
constexpr SchemaColumn k_qm108[] = {
  {"Indicacao"}, {"DifOn"}, {"DifOff"}, {"TempoMin"}, {"TempAntiCong"}, {"SuperAquec1"}, {"HSuperAquec1"},
  {"Offset1"}, {"SuperAquec2"}, {"HSuperAquec2"}, {"Offset2"}, {"HisterAp1"}, {"LimMin1"}, {"LimMax1"},
  {"TempoManual"}, {"HisterAp2"}, {"LimMin2"}, {"LimMax2"}, {"Atrelamento"}, {"SetPoint1"}, {"SetPoint2"},
  {"ModOper"},
};
// After the setpoints and pressao come two groups of five with the same order, modOper, liminf,
// limsup, difer and retardo, numbered 1 and 2. The remaining three columns are single: tempOn,
// tempOff and modShow. That makes 3 + 5 + 5 + 3 = 16 columns.
constexpr SchemaColumn k_qm107plus[] = {
  {"SetPoint1"}, {"SetPoint2"}, {"pressao"}, {"modOper1"}, {"liminf1"}, {"limsup1"}, {"difer1"}, {"retardo1"},
  {"modOper2"}, {"liminf2"}, {"limsup2"}, {"difer2"}, {"retardo2"}, {"tempOn"}, {"tempOff"}, {"modShow"},
};
// A trailing capital V separates two columns from their plain namesakes: offset and offsetV,
// retardo and retardoV are four different columns. The last one is modshow, all in lower case,
// while k_qm107plus writes modShow, so a comparison that respects case treats them as different
// names.
constexpr SchemaColumn k_qm110[] = {
  {"point"}, {"offset"}, {"modOper"}, {"liminf"}, {"limsup"}, {"difer"}, {"retardo"}, {"unit"}, {"ton"}, {"toff"},
  {"inicicl"}, {"atrelar"}, {"voltL"}, {"voltH"}, {"offsetV"}, {"retardoV"}, {"modshow"},
};
// The setpoint isn't at the head of the row here: SetPoint is ninth, with modOperAgenda after it.
// k_qm149 contains all ten of these names, but there SetPoint is first and further columns are
// inserted between atrelar and modOperAgenda.
constexpr SchemaColumn k_qm111[] = {
  {"difer"}, {"offset"}, {"LimMin"}, {"LimMax"}, {"modOper"}, {"react"}, {"atrelar"}, {"ProgTime"}, {"SetPoint"},
  {"modOperAgenda"},
};
// Holds every column of k_qm108 plus five more: ModOperA2, tmrOn, tmrOff, Offset3 and ModBomb,
// which takes it from 22 to 27. The offsets now stand together after Atrelamento. It describes a
// table of its own, receitas_qm108v2, so both layouts are created side by side and neither
// replaces the other.
constexpr SchemaColumn k_qm108v2[] = {
  {"Indicacao"}, {"DifOn"}, {"DifOff"}, {"TempoMin"}, {"TempAntiCong"}, {"SuperAquec1"}, {"HSuperAquec1"},
  {"SuperAquec2"}, {"HSuperAquec2"}, {"HisterAp1"}, {"LimMin1"}, {"LimMax1"}, {"TempoManual"}, {"ModOperA2"},
  {"HisterAp2"}, {"LimMin2"}, {"LimMax2"}, {"tmrOn"}, {"tmrOff"}, {"Atrelamento"}, {"Offset1"}, {"Offset2"},
  {"Offset3"}, {"SetPoint1"}, {"SetPoint2"}, {"ModOper"}, {"ModBomb"},
};
// In the GV1, GV2, GV3 and Aqu pairs the Dif column comes before the Set column, and the Neb
// columns likewise give both Dif names before both Set names. k_damparo4 orders its pairs the
// other way round and has no column name in common with this array, so values can't be matched
// between the two by name.
constexpr SchemaColumn k_damparo2[] = {
  {"TempOffSet"}, {"CortPAS"}, {"CortAbre"}, {"CortFecha"}, {"VMinUni"}, {"VMinTempoOn"}, {"VMinTempoOff"},
  {"VMinSet"}, {"GV1Dif"}, {"GV1Set"}, {"GV2Dif"}, {"GV2Set"}, {"GV3Dif"}, {"GV3Set"}, {"AquDif"}, {"AquSet"},
  {"NebTempoOn"}, {"NebTempoOff"}, {"NebDifUmid"}, {"NebDifTemp"}, {"NebSetUmid"}, {"NebSetTemp"}, {"AlrmInf"},
  {"AlrmSup"},
};
// The first fifteen columns, from QtdFases to NoBreak, are the same as in k_qm112V2. The DtLog_
// part is what differs: this array has DtLog_Fase between DtLog_Opr and DtLog_Tmr, and lacks the
// DtLog_VarOut and DtLog_Warp columns of the other one. Both end with Indicacao.
constexpr SchemaColumn k_trifasico[] = {
  {"QtdFases"}, {"SeqFase"}, {"AsAng"}, {"AsAng_Tmr"}, {"AsMod"}, {"AsMod_Tmr"}, {"VoltMin"}, {"VoltMax"},
  {"VoltTmr"}, {"OffsetR"}, {"OffsetS"}, {"OffsetT"}, {"Delay_Ini"}, {"Delay_Rearm"}, {"NoBreak"}, {"DtLog_Opr"},
  {"DtLog_Fase"}, {"DtLog_Tmr"}, {"DtLog_Var"}, {"Indicacao"},
};
// Four groups of OprMode, limInf, limSup and hister, numbered 1 to 4, follow the four setpoints
// and the single Offset. The setpoints are kept outside their groups, so gathering what belongs to
// number 3, for instance, means reading SetPoint3 from the start of the row and OprMode3 to
// hister3 from the middle. TempoManut1 to TempoManut4 close the row.
constexpr SchemaColumn k_qm113[] = {
  {"SetPoint1"}, {"SetPoint2"}, {"SetPoint3"}, {"SetPoint4"}, {"Offset"}, {"OprMode1"}, {"limInf1"}, {"limSup1"},
  {"hister1"}, {"OprMode2"}, {"limInf2"}, {"limSup2"}, {"hister2"}, {"OprMode3"}, {"limInf3"}, {"limSup3"},
  {"hister3"}, {"OprMode4"}, {"limInf4"}, {"limSup4"}, {"hister4"}, {"Alarm_Inf"}, {"Alarm_Sup"}, {"StateOnError"},
  {"AlarmeOn"}, {"AlarmeOff"}, {"Rearme"}, {"TimerOn"}, {"TimerOff"}, {"TimerBase"}, {"RetTimer"}, {"RetEnergiza"},
  {"SaidaOn"}, {"SaidaOff"}, {"SaidaSuces"}, {"SeqAciona"}, {"RotSaida"}, {"TempoManut1"}, {"TempoManut2"},
  {"TempoManut3"}, {"TempoManut4"},
};
// Grouped by kind and not by sensor number: S1_On to S3_On come first, then S1_Offset to
// S3_Offset. k_qm154 follows the same arrangement for four numbers and adds TempoBloq at the end,
// so the offsets begin in fourth place here and in fifth place there.
constexpr SchemaColumn k_qm114[] = {
  {"S1_On"}, {"S2_On"}, {"S3_On"}, {"S1_Offset"}, {"S2_Offset"}, {"S3_Offset"}, {"Indicacao"}, {"DifMode"},
  {"AvgMode"},
};
// The Alrm columns come in value and Hist pairs, AlrmBaixa with AlrmBaixaHist and AlrmAlta with
// AlrmAltaHist, followed by one AlrmTime for the row. ModPID and ModeOper are separate columns at
// opposite ends of the list, and LimInf, LimSup and Offset stand near the end, far from Setpoint.
constexpr SchemaColumn k_qm115[] = {
  {"Setpoint"}, {"VarK"}, {"VarTi"}, {"VarTd"}, {"VarTt"}, {"SetWeight"}, {"ModPID"}, {"AutoStep"}, {"Histerese"},
  {"TimerDeriv"}, {"InitialMode"}, {"TimeAct"}, {"AlrmBaixa"}, {"AlrmBaixaHist"}, {"AlrmAlta"}, {"AlrmAltaHist"},
  {"AlrmTime"}, {"SSR_Time"}, {"Out_Manual"}, {"Out_OnError"}, {"LimInf"}, {"LimSup"}, {"Offset"}, {"ModeOper"},
};
// The shortest layout of the schema, six columns, four of them DtLog_ ones. It has no setpoint,
// offset or limit column at all, so code that handles recipe tables in general can't count on
// those names being present. The variation column is DtLog_Var1 here, with a digit, where k_qm131
// has DtLog_Var.
constexpr SchemaColumn k_qm116[] = {
  {"Disp_ind"}, {"Amp_Ratio"}, {"DtLog_Opr"}, {"DtLog_Tmr"}, {"DtLog_Var1"}, {"DtLog_Warp"},
};
// Twin of k_qm124, which has one more column: TempoCompOn, placed just before TempoCompOff. The
// first twelve columns therefore agree in name and position, and from there on each one sits a
// place later in k_qm124. TempoCompOff, for example, is 13th here and 14th there.
constexpr SchemaColumn k_qm117[] = {
  {"Setpoint"}, {"Hister1"}, {"Hister2"}, {"LimInf"}, {"LimSup"}, {"TempDegelo"}, {"HistFimDegelo"}, {"TipoDegelo"},
  {"MaxDegelo"}, {"MaxSemDegelo"}, {"Offset1"}, {"Offset2"}, {"TempoCompOff"}, {"ScanTime"}, {"BloqTime"},
  {"FanTime"}, {"Comp2Active"}, {"Comp2Time"}, {"RearmMode"}, {"RearmTime"}, {"VoltMin"}, {"VoltMax"}, {"VoltTmr"},
  {"VoltOffset"}, {"Reverso"},
};
// The twelve columns of k_qm109 in the same order, followed by five DtLog_ columns, 17 in all.
// DtLog_Var and DtLog_Var2 are two columns; the first has no digit, so the pair can't be addressed
// as 1 and 2.
constexpr SchemaColumn k_qm118log[] = {
  {"setpoint"}, {"offset"}, {"limsup"}, {"liminf"}, {"hister"}, {"retardorel"}, {"retardoene"}, {"temporefr"},
  {"tempodeg"}, {"estadoini"}, {"travaind"}, {"tempoadicional"}, {"DtLog_Opr"}, {"DtLog_Tmr"}, {"DtLog_Var"},
  {"DtLog_Var2"}, {"DtLog_Warp"},
};
// Suc1_, Suc2_ and Desc_ each have a block of eleven columns in the same order, from His to
// OnError. Their SetPd and SetPn columns are not in those blocks but at the very end of the row,
// first the three SetPd and then the three SetPn. Collecting everything for one prefix therefore
// means reading three separate places of the list.
constexpr SchemaColumn k_qm119[] = {
  {"Suc1_His"}, {"Suc1_SetMin"}, {"Suc1_SetMax"}, {"Suc1_PresLo"}, {"Suc1_PresHi"}, {"Suc1_PresMode"},
  {"Suc1_QtdOut"}, {"Suc1_HorLim"}, {"Suc1_TempAlrm"}, {"Suc1_TempHist"}, {"Suc1_OnError"}, {"Suc2_His"},
  {"Suc2_SetMin"}, {"Suc2_SetMax"}, {"Suc2_PresLo"}, {"Suc2_PresHi"}, {"Suc2_PresMode"}, {"Suc2_QtdOut"},
  {"Suc2_HorLim"}, {"Suc2_TempAlrm"}, {"Suc2_TempHist"}, {"Suc2_OnError"}, {"Desc_His"}, {"Desc_SetMin"},
  {"Desc_SetMax"}, {"Desc_PresLo"}, {"Desc_PresHi"}, {"Desc_PresMode"}, {"Desc_QtdOut"}, {"Desc_HorLim"},
  {"Desc_TempAlrm"}, {"Desc_TempHist"}, {"Desc_OnError"}, {"Time_Inicial"}, {"Time_ActEstg"}, {"Time_DeactEstg"},
  {"Time_EstOn"}, {"Time_EstOff"}, {"Dig1_Mode"}, {"Dig2_Mode"}, {"Dig3_Mode"}, {"Dig4_Mode"}, {"Dig5_Mode"},
  {"Dig6_Mode"}, {"Alrm_Mode"}, {"Alrm_OutOn"}, {"Alrm_CycTime"}, {"Alrm_Ret"}, {"Rearm_Mode"}, {"Rearm_Time"},
  {"Indic_Pref"}, {"P1_Offset"}, {"P2_Offset"}, {"P3_Offset"}, {"T1_Offset"}, {"T2_Offset"}, {"T3_Offset"},
  {"Suc1_SetPd"}, {"Suc2_SetPd"}, {"Desc_SetPd"}, {"Suc1_SetPn"}, {"Suc2_SetPn"}, {"Desc_SetPn"},
};
// The same names as k_qm103super minus eight, in the same relative order. The Humid group and the
// Umid names are both used: HumidMode to HumidOff on one side, AlrmUmidInf, BuzzUmidInf and
// OffsetUmid on the other, so a search on one spelling finds only part of the related columns.
constexpr SchemaColumn k_qm120[] = {
  {"Setpoint1"}, {"Setpoint2"}, {"Setpoint3"}, {"ThermMode"}, {"ThermInf"}, {"ThermSup"}, {"ThermDifer"},
  {"ThermRet"}, {"HumidMode"}, {"HumidInf"}, {"HumidSup"}, {"HumidDifer"}, {"HumidRet"}, {"HumidOn"}, {"HumidOff"},
  {"AuxMode"}, {"AuxInf"}, {"AuxSup"}, {"AuxDifer"}, {"AuxRet"}, {"AuxOn"}, {"AuxOff"}, {"AlrmTempInf"},
  {"AlrmTempSup"}, {"AlrmUmidInf"}, {"AlrmUmidSup"}, {"RetardoAlrm"}, {"BuzzMode"}, {"BuzzTempInf"}, {"BuzzTempSup"},
  {"BuzzUmidInf"}, {"BuzzUmidSup"}, {"BuzzOn"}, {"BuzzOff"}, {"RetardoBuzz"}, {"Indicacao"}, {"OffsetTemp"},
  {"OffsetUmid"},
};
// Starts with the same fifteen columns as k_trifasico and ends with the same Indicacao; between
// them it has five DtLog_ columns with VarOut and Warp, and no DtLog_Fase. The table name in
// kTabelas keeps the capital V of V2 while its _fk name has a lower-case v.
constexpr SchemaColumn k_qm112V2[] = {
  {"QtdFases"}, {"SeqFase"}, {"AsAng"}, {"AsAng_Tmr"}, {"AsMod"}, {"AsMod_Tmr"}, {"VoltMin"}, {"VoltMax"},
  {"VoltTmr"}, {"OffsetR"}, {"OffsetS"}, {"OffsetT"}, {"Delay_Ini"}, {"Delay_Rearm"}, {"NoBreak"}, {"DtLog_Opr"},
  {"DtLog_Tmr"}, {"DtLog_Var"}, {"DtLog_VarOut"}, {"DtLog_Warp"}, {"Indicacao"},
};
// Apart from Indicacao, no column name is shared with k_qm108v2, so the two layouts can't be
// mapped onto each other by name. The A1_ group has Mode, Point, Hist, Min, Max and Tmr; the A2_
// group has the same six and also A2_TmrOn and A2_TmrOff. k_qm134 reuses many of the Heat_ and S1_
// names.
constexpr SchemaColumn k_qm108v3[] = {
  {"Indicacao"}, {"Heat_DifOn"}, {"Heat_DifOff"}, {"Heat_RefTemp"}, {"BombRet"}, {"Dis_DifOn"}, {"Dis_RetTemp"},
  {"S1_DeIce"}, {"S1_DeIceHist"}, {"S1_DeIceTmr"}, {"S1_OverTemp"}, {"S1_Hist"}, {"S2_OverTemp"}, {"S2_Hist"},
  {"A1_Mode"}, {"A1_Point"}, {"A1_Hist"}, {"A1_Min"}, {"A1_Max"}, {"A1_Tmr"}, {"A2_Mode"}, {"A2_Point"}, {"A2_Hist"},
  {"A2_Min"}, {"A2_Max"}, {"A2_Tmr"}, {"A2_TmrOn"}, {"A2_TmrOff"}, {"Aux_Mode"}, {"Alrm_MinTemp"}, {"Alrm_MaxTemp"},
  {"S1_Offset"}, {"S2_Offset"}, {"S3_Offset"}, {"ModAgenda"}, {"ModBomba"},
};
// Two numbered families are stored as interleaved pairs: SetRel_n with Hist_n for 1 to 8, and
// Day_n with Temp_SetP_n for 1 to 20. The second one alone takes 40 columns, so for example Day_3
// is followed by Temp_SetP_3 and not by Day_4. Four single columns, the offsets and Delay_Outs,
// come after it and end the row.
constexpr SchemaColumn k_damparo4[] = {
  {"SetpointTemp"}, {"ModOper"}, {"TempLo"}, {"TempHi"}, {"TimeOn_Unit"}, {"TimeOff_Unit"}, {"V_MinTimeOn"},
  {"V_MinTimeOff"}, {"SetRel_1"}, {"Hist_1"}, {"SetRel_2"}, {"Hist_2"}, {"SetRel_3"}, {"Hist_3"}, {"SetRel_4"},
  {"Hist_4"}, {"SetRel_5"}, {"Hist_5"}, {"SetRel_6"}, {"Hist_6"}, {"SetRel_7"}, {"Hist_7"}, {"SetRel_8"}, {"Hist_8"},
  {"Aqu_Setpoint"}, {"Aqu_Histerese"}, {"Ref_Setpoint"}, {"Ref_Histerese"}, {"Ref_HiHumid"}, {"Ref_HiHistHumid"},
  {"RefrTimeOn"}, {"RefrTimeOff"}, {"SetNeb1"}, {"HistNeb1"}, {"SetNeb2"}, {"HistNeb2"}, {"LoHumidNeb1"},
  {"LoHistHumidNeb1"}, {"LoHumidNeb2"}, {"LoHistHumidNeb2"}, {"Neb_HiHumid"}, {"Neb_HiHistHumid"}, {"Neb_TimeOn"},
  {"Neb_TimeOff"}, {"HiTemp"}, {"LoTemp"}, {"HistTemp"}, {"LoHumid"}, {"HistHumid"}, {"OutTmr"}, {"Alrm2Tmr"},
  {"Warp"}, {"Var_Temp"}, {"Var_Humid"}, {"Time"}, {"OperMode"}, {"ClrDtLog"}, {"Day_1"}, {"Temp_SetP_1"}, {"Day_2"},
  {"Temp_SetP_2"}, {"Day_3"}, {"Temp_SetP_3"}, {"Day_4"}, {"Temp_SetP_4"}, {"Day_5"}, {"Temp_SetP_5"}, {"Day_6"},
  {"Temp_SetP_6"}, {"Day_7"}, {"Temp_SetP_7"}, {"Day_8"}, {"Temp_SetP_8"}, {"Day_9"}, {"Temp_SetP_9"}, {"Day_10"},
  {"Temp_SetP_10"}, {"Day_11"}, {"Temp_SetP_11"}, {"Day_12"}, {"Temp_SetP_12"}, {"Day_13"}, {"Temp_SetP_13"},
  {"Day_14"}, {"Temp_SetP_14"}, {"Day_15"}, {"Temp_SetP_15"}, {"Day_16"}, {"Temp_SetP_16"}, {"Day_17"},
  {"Temp_SetP_17"}, {"Day_18"}, {"Temp_SetP_18"}, {"Day_19"}, {"Temp_SetP_19"}, {"Day_20"}, {"Temp_SetP_20"},
  {"Temp1_Offset"}, {"Temp2_Offset"}, {"Humid_Offset"}, {"Delay_Outs"},
};
// Contains every column of k_qm120 and eight more: StartupDelay, AuxEscala, BuzzMaxTherm,
// BuzzMaxHumid, BuzzMaxAux, StateOutAir, TempoBloqueio and ShutdownEn, 46 against 38. They are
// spread through the row and not appended, so positions already differ from the fourth column on,
// where this array has StartupDelay and the other ThermMode.
constexpr SchemaColumn k_qm103super[] = {
  {"Setpoint1"}, {"Setpoint2"}, {"Setpoint3"}, {"StartupDelay"}, {"ThermMode"}, {"ThermInf"}, {"ThermSup"},
  {"ThermDifer"}, {"ThermRet"}, {"HumidMode"}, {"HumidInf"}, {"HumidSup"}, {"HumidDifer"}, {"HumidRet"}, {"HumidOn"},
  {"HumidOff"}, {"AuxMode"}, {"AuxInf"}, {"AuxSup"}, {"AuxDifer"}, {"AuxRet"}, {"AuxEscala"}, {"AuxOn"}, {"AuxOff"},
  {"AlrmTempInf"}, {"AlrmTempSup"}, {"AlrmUmidInf"}, {"AlrmUmidSup"}, {"RetardoAlrm"}, {"BuzzMode"}, {"BuzzTempInf"},
  {"BuzzTempSup"}, {"BuzzUmidInf"}, {"BuzzUmidSup"}, {"BuzzMaxTherm"}, {"BuzzMaxHumid"}, {"BuzzMaxAux"}, {"BuzzOn"},
  {"BuzzOff"}, {"RetardoBuzz"}, {"StateOutAir"}, {"Indicacao"}, {"OffsetTemp"}, {"OffsetUmid"}, {"TempoBloqueio"},
  {"ShutdownEn"},
};
// The setpoints close the row and stand in descending order, SetPoint2 and then SetPoint1.
// k_qm121V2 also puts number 2 first, but at the start of its row and spelled Setpoint with a
// small p. Ignoring case, these two are the only names the two layouts have in common.
constexpr SchemaColumn k_qm121[] = {
  {"Histerese"}, {"OffsetAmb"}, {"OffsetEvap"}, {"LimInf"}, {"LimSup"}, {"TipoDeg"}, {"InitDeg"}, {"InterDeg"},
  {"MaxRefrig"}, {"TempInicDeg"}, {"PreDegelo"}, {"DegPartida"}, {"DegTempFim"}, {"MaxDegTime"}, {"VentOnDeg"},
  {"RetDeg1"}, {"T1Travada"}, {"TempoDren"}, {"RetornoVent"}, {"MaxTimeVent"}, {"VentLigado"}, {"StopHiTemp"},
  {"DifRetVent"}, {"LoTemp"}, {"LoTempHist"}, {"HiTemp"}, {"HiTempHist"}, {"DelayAlrm"}, {"DelayAlrmDren"},
  {"ModoDigital"}, {"DelayPorta"}, {"TempoGas"}, {"DelayInit"}, {"MinCompOn"}, {"MinCompOff"}, {"CompSemS1"},
  {"S1Intens"}, {"SetPoint2"}, {"SetPoint1"},
};
// k_qm117 with TempoCompOn added in 13th place, which pushes TempoCompOff and everything after it
// one position on, 26 columns instead of 25. Its table comes before receitas_qm122 in kTabelas, so
// the neighbouring numbers are again not in ascending order.
constexpr SchemaColumn k_qm124[] = {
  {"Setpoint"}, {"Hister1"}, {"Hister2"}, {"LimInf"}, {"LimSup"}, {"TempDegelo"}, {"HistFimDegelo"}, {"TipoDegelo"},
  {"MaxDegelo"}, {"MaxSemDegelo"}, {"Offset1"}, {"Offset2"}, {"TempoCompOn"}, {"TempoCompOff"}, {"ScanTime"},
  {"BloqTime"}, {"FanTime"}, {"Comp2Active"}, {"Comp2Time"}, {"RearmMode"}, {"RearmTime"}, {"VoltMin"}, {"VoltMax"},
  {"VoltTmr"}, {"VoltOffset"}, {"Reverso"},
};
// The prefixes group related columns but not always in one run. Comp_SetMaxTmr stands before the
// Defr_ columns while Comp_TmrMin, Comp_ErrOn and Comp_ErrOff follow the Alrm_ ones, and
// Defr_Type, Defr_LockInd and Defr_OnInit come after those again. Reading a contiguous slice would
// miss part of a prefix.
constexpr SchemaColumn k_qm122[] = {
  {"SetP_Normal"}, {"SetP_Econom"}, {"Hist_Normal"}, {"Hist_Econom"}, {"Comp_SetMaxTmr"}, {"Defr_IniTempEvp"},
  {"Defr_EndTempEvp"}, {"Defr_EndTempAmb"}, {"Defr_BetwTmr"}, {"Defr_MaxTmr"}, {"Defr_DoorTmr"}, {"Defr_DrainTmr"},
  {"Alrm_TempMin"}, {"Alrm_TempMax"}, {"Comp_TmrMin"}, {"Comp_ErrOn"}, {"Comp_ErrOff"}, {"Defr_Type"},
  {"Defr_LockInd"}, {"Defr_OnInit"}, {"Fan_Mode"}, {"Fan_OnTmr"}, {"Fan_OffTmr"}, {"Volt_Min"}, {"Volt_Max"},
  {"Volt_Tmr"}, {"Volt_Offset"}, {"Door_AlrmTmr"}, {"Door_UnitTmr"}, {"Door_EconoTmr"}, {"Door_LightTmr"},
  {"Temp_Offset1"}, {"Temp_Offset2"}, {"Temp_Filter"},
};
// The _fk name that kTabelas pairs with this table is receitas_qm504_fk, so it can't be derived
// from the table name and must be read from the entry. The DtLog_ columns are in an order of their
// own, Tmr, Var, Warp and then Opr, where k_qm116 starts with Opr. ModOper_Ag1 to ModOper_Ag6 end
// the row.
constexpr SchemaColumn k_qm123[] = {
  {"Saidas_FP"}, {"FP_Min"}, {"FP_Max"}, {"Saidas_DEM"}, {"DEM_Max_Ponta"}, {"DEM_Max_Normal"}, {"HoraPonta"},
  {"HoraNormal"}, {"DtLog_Tmr"}, {"DtLog_Var"}, {"DtLog_Warp"}, {"DtLog_Opr"}, {"RelTC"}, {"Alarm1Ativo"},
  {"Alarm2Ativo"}, {"Indicacao"}, {"ModOper_Ag1"}, {"ModOper_Ag2"}, {"ModOper_Ag3"}, {"ModOper_Ag4"},
  {"ModOper_Ag5"}, {"ModOper_Ag6"},
};
// Related to k_qm112V2 but without QtdFases, SeqFase and NoBreak, and with two pairs of voltage
// limits in place of VoltMin and VoltMax: VoltMin220 and VoltMax220, then VoltMin380 and
// VoltMax380. A single VoltTmr follows both pairs. Stdby_Mode is added just before Indicacao.
constexpr SchemaColumn k_qm131[] = {
  {"AsAng"}, {"AsAng_Tmr"}, {"AsMod"}, {"AsMod_Tmr"}, {"VoltMin220"}, {"VoltMax220"}, {"VoltMin380"}, {"VoltMax380"},
  {"VoltTmr"}, {"OffsetR"}, {"OffsetS"}, {"OffsetT"}, {"Delay_Ini"}, {"Delay_Rearm"}, {"DtLog_Opr"}, {"DtLog_Tmr"},
  {"DtLog_Var"}, {"DtLog_VarOut"}, {"DtLog_Warp"}, {"Stdby_Mode"}, {"Indicacao"},
};
// Dig and Ana forms of the same column usually stand side by side, as in hist_Dig with hist_Ana
// and Dig_OnErro with Ana_OnErro. The numbered families end with an Ana member too: cap1 to cap4
// and then capAna, tempoEntreManut1 to 4 and then tempoEntreManutAna. No column name here appears
// in k_qm502v4.
constexpr SchemaColumn k_qm502[] = {
  {"setpoint"}, {"offset"}, {"ControlMode"}, {"hist_Dig"}, {"hist_Ana"}, {"limInf"}, {"limSup"}, {"pressaoBaixa"},
  {"pressaoAlta"}, {"rearme"}, {"ret_inic"}, {"ret_alrm"}, {"tolerancia"}, {"estagios"}, {"cap1"}, {"cap2"},
  {"cap3"}, {"cap4"}, {"capAna"}, {"Dig_OnErro"}, {"Ana_OnErro"}, {"retActEstag"}, {"retDesacEstag"},
  {"estagMinAct"}, {"estagMinSuc"}, {"tempoEntreManut1"}, {"tempoEntreManut2"}, {"tempoEntreManut3"},
  {"tempoEntreManut4"}, {"tempoEntreManutAna"}, {"tempoAlrmClic"}, {"RemoteMode"}, {"DigIn"}, {"operMode"},
  {"funcStartStop"},
};
// Built on k_qm106 with three columns more, 36 against 33. inibicao_est2_init is inserted before
// inibicao_est2, the single inibicao_buz gives way to inibicao_buz_init and buzzer_inib, and
// filter is appended. kTabelas gives this table the same _fk name as receitas_qm106, so that name
// alone doesn't identify the table.
constexpr SchemaColumn k_qm106v4[] = {
  {"setpoint1"}, {"setpoint2"}, {"setpoint3"}, {"offset"}, {"modo_est1"}, {"liminf_est1"}, {"limsup_est1"},
  {"hister_est1"}, {"retardo_est1"}, {"modo_est2"}, {"liminf_est2"}, {"limsup_est2"}, {"hister_est2"},
  {"retardo_est2"}, {"inibicao_est2_init"}, {"inibicao_est2"}, {"ton_est2"}, {"toff_est2"}, {"modo_est3"},
  {"liminf_est3"}, {"limsup_est3"}, {"hister_est3"}, {"retardo_est3"}, {"base_timer"}, {"tempo_ativ"}, {"ton_est3"},
  {"toff_est3"}, {"modo_timer"}, {"modo_buz"}, {"liminf_buz"}, {"limsup_buz"}, {"ton_buz"}, {"toff_buz"},
  {"inibicao_buz_init"}, {"buzzer_inib"}, {"filter"},
};
// Main row of a recipe that is spread over four tables; the rest is in the _presssuc, _pressdes
// and _cur tables, whose rows kGatilho_qm127 deletes along with this one. Five Dig groups of three
// columns come first, then four Alrm groups of five, 35 in all. In the timed names the number is
// in the middle, as in AlrmCicTime1On, so it can't be added as a suffix.
constexpr SchemaColumn k_qm127[] = {
  {"DigMode1"}, {"DigDevices1"}, {"DigContact1"}, {"DigMode2"}, {"DigDevices2"}, {"DigContact2"}, {"DigMode3"},
  {"DigDevices3"}, {"DigContact3"}, {"DigMode4"}, {"DigDevices4"}, {"DigContact4"}, {"DigMode5"}, {"DigDevices5"},
  {"DigContact5"}, {"AlrmMode1"}, {"AlrmDevices1"}, {"AlrmCicTime1On"}, {"AlrmCicTime1Off"}, {"AlrmRevMode1"},
  {"AlrmMode2"}, {"AlrmDevices2"}, {"AlrmCicTime2On"}, {"AlrmCicTime2Off"}, {"AlrmRevMode2"}, {"AlrmMode3"},
  {"AlrmDevices3"}, {"AlrmCicTime3On"}, {"AlrmCicTime3Off"}, {"AlrmRevMode3"}, {"AlrmMode4"}, {"AlrmDevices4"},
  {"AlrmCicTime4On"}, {"AlrmCicTime4Off"}, {"AlrmRevMode4"},
};
// The first 25 columns, numPress to AlrmTMode, are the same as in k_qm127_pressdes; then the two
// part, with AlrmTLo here and AlrmTHi there. The offset columns close both rows, but this one has
// a single OffsetTemp. The row belongs to a receitas_qm127 row through id, a column that none of
// these arrays lists although the delete triggers rely on it.
constexpr SchemaColumn k_qm127_presssuc[] = {
  {"numPress"}, {"MinSetp"}, {"MaxSetp"}, {"Setpoint1"}, {"Setpoint2"}, {"DigCtrlType"}, {"DigOutHyst"},
  {"AnCtrlType"}, {"AnOutHyst"}, {"AnOutMin"}, {"AnOutPot"}, {"TmrMinOn"}, {"TmrMinOff"}, {"TmrBetOn"},
  {"TmrBetOff"}, {"ManutHour"}, {"DigOnError"}, {"AnlOnError"}, {"AlrmDelay"}, {"AlrmRearmMode"}, {"AlrmRearmTime"},
  {"AlrmPLo"}, {"AlrmPHi"}, {"AlrmPHist"}, {"AlrmTMode"}, {"AlrmTLo"}, {"AlrmTHist"}, {"LiquidRecTmr"},
  {"OvrHeatHi"}, {"OvrHeatMid"}, {"OvrHeatLo"}, {"OffsetPres"}, {"OffsetTemp"},
};
// Continues the 25 columns it shares with k_qm127_presssuc with twelve of its own, 37 in all. The
// Breeze and Subres columns exist only on this side, and the temperature offsets are numbered,
// OffsetTemp1 and OffsetTemp2. A change to the shared part has to be made in both arrays, because
// neither is built from the other.
constexpr SchemaColumn k_qm127_pressdes[] = {
  {"numPress"}, {"MinSetp"}, {"MaxSetp"}, {"Setpoint1"}, {"Setpoint2"}, {"DigCtrlType"}, {"DigOutHyst"},
  {"AnCtrlType"}, {"AnOutHyst"}, {"AnOutMin"}, {"AnOutPot"}, {"TmrMinOn"}, {"TmrMinOff"}, {"TmrBetOn"},
  {"TmrBetOff"}, {"ManutHour"}, {"DigOnError"}, {"AnlOnError"}, {"AlrmDelay"}, {"AlrmRearmMode"}, {"AlrmRearmTime"},
  {"AlrmPLo"}, {"AlrmPHi"}, {"AlrmPHist"}, {"AlrmTMode"}, {"AlrmTHi"}, {"AlrmTHist"}, {"BreezeMode"}, {"BreezeSetp"},
  {"BreezeHist"}, {"SubresMode"}, {"SubresSetp"}, {"SubresHist1"}, {"SubresHist2"}, {"OffsetPres"}, {"OffsetTemp1"},
  {"OffsetTemp2"},
};
// One array behind three tables: receitas_qm127_cur, receitas_qm132_cur and receitas_qm138_cur all
// point to it in kTabelas, so editing a column here changes the create statement of each. The
// layout is numCurva followed by ten interleaved pairs, Pres1, Temp1, Pres2, Temp2 and so on,
// which makes 1 + 2 * 10 = 21 columns.
constexpr SchemaColumn k_qm127_cur[] = {
  {"numCurva"}, {"Pres1"}, {"Temp1"}, {"Pres2"}, {"Temp2"}, {"Pres3"}, {"Temp3"}, {"Pres4"}, {"Temp4"}, {"Pres5"},
  {"Temp5"}, {"Pres6"}, {"Temp6"}, {"Pres7"}, {"Temp7"}, {"Pres8"}, {"Temp8"}, {"Pres9"}, {"Temp9"}, {"Pres10"},
  {"Temp10"},
};
// Towards the end the names carry the suffixes seg, sab and dom, but they can't all be built from
// one pattern: between h_pref_deg_seg and h_pref_deg_dom the middle one is h_pref_def_sab. Use the
// names as listed. The n_deg and h_pref columns alternate per suffix, and the eco columns repeat
// that order with h_ini and dura. Five DtLog_ columns stand before this part.
constexpr SchemaColumn k_qm128[] = {
  {"setpoint"}, {"economico"}, {"difer"}, {"liminf"}, {"limsup"}, {"delaypartida"}, {"off_S1"}, {"off_S2"},
  {"modo_oper_in1"}, {"modo_oper_in2"}, {"ventgr"}, {"ventmin"}, {"ligadesl"}, {"deslliga"}, {"protect1"},
  {"ventcompr"}, {"ventt2alta"}, {"difevent"}, {"horasrefrig"}, {"temperdeg"}, {"tempo_s2_lo"}, {"tempo_comp_on"},
  {"compdeg"}, {"defbytemp"}, {"temmporefr"}, {"tempo_gas_deg"}, {"delfirstdef"}, {"degpartida"}, {"fimdeglogr"},
  {"fimdeglomin"}, {"ventdeg"}, {"t1travada"}, {"tempodren"}, {"t1baixa"}, {"difalarmlow"}, {"t1alta"},
  {"difalarmhigh"}, {"inibreset"}, {"inibdren"}, {"tempo_inib_pa"}, {"tempo_al_on"}, {"tempo_al_off"},
  {"habil_buzzer"}, {"v_min_alim"}, {"v_max_alim"}, {"offset_v"}, {"tempo_valid_v"}, {"DtLog_Opr"}, {"DtLog_Tmr"},
  {"DtLog_Var"}, {"DtLog_VarOut"}, {"DtLog_Warp"}, {"n_deg_seg"}, {"h_pref_deg_seg"}, {"n_deg_sab"},
  {"h_pref_def_sab"}, {"n_deg_dom"}, {"h_pref_deg_dom"}, {"h_ini_eco_seg"}, {"dura_eco_seg"}, {"h_ini_eco_sab"},
  {"dura_eco_sab"}, {"h_ini_eco_dom"}, {"dura_eco_dom"}, {"tempo_manut"}, {"inercia"}, {"modo_visual"},
};
// DrainTime and DrainStart are single, and the seven columns DrainDom to DrainSab follow them, one
// for each suffix. The three offsets are spelled OffsetS1 to OffsetS3, without the underscore that
// arrays such as k_qm114 use (S1_Offset). Twenty columns in all.
constexpr SchemaColumn k_qm129[] = {
  {"BreezeMinTemp"}, {"BreezeHoraIni"}, {"BreezeHoraFim"}, {"BreezeDifOn"}, {"BreezeDifOff"}, {"TempoLigado"},
  {"DrainTime"}, {"DrainStart"}, {"DrainDom"}, {"DrainSeg"}, {"DrainTer"}, {"DrainQua"}, {"DrainQui"}, {"DrainSex"},
  {"DrainSab"}, {"OffsetS1"}, {"OffsetS2"}, {"OffsetS3"}, {"Indicacao"}, {"ModoPump"},
};
// RecAtual comes first, ahead of the numbered families of three such as SetPoint, Hist, HistEco,
// InterDeg and TempoDeg. The SetEco family is listed as SetEco1, SetEcor2 and SetEco3, so code
// that forms a name by adding the number to SetEco won't find the second one. The numbers are the
// last character of each name.
constexpr SchemaColumn k_qm130[] = {
  {"RecAtual"}, {"SetPoint1"}, {"SetPoint2"}, {"SetPoint3"}, {"SetEco1"}, {"SetEcor2"}, {"SetEco3"}, {"MinSet"},
  {"MaxSet"}, {"Hist1"}, {"Hist2"}, {"Hist3"}, {"HistEco1"}, {"HistEco2"}, {"HistEco3"}, {"HistCong"},
  {"SensorEvap"}, {"FiltroS1"}, {"OffAmb"}, {"OffEvap"}, {"TipoDeg"}, {"InicDeg"}, {"InterDeg1"}, {"InterDeg2"},
  {"InterDeg3"}, {"EvapInicDeg1"}, {"EvapInicDeg2"}, {"EvapInicDeg3"}, {"TempConfS2PreDeg"}, {"TempoPreDeg"},
  {"TempEvapEndDeg1"}, {"TempEvapEndDeg2"}, {"TempEvapEndDeg3"}, {"TempAmbEndDeg1"}, {"TempAmbEndDeg2"},
  {"TempAmbEndDeg3"}, {"TempoSemDeg"}, {"TempoDeg1"}, {"TempoDeg2"}, {"TempoDeg3"}, {"TempTravDeg"}, {"DegEnerg"},
  {"TempoDreno"}, {"VentModoNorm"}, {"VentModoEco"}, {"TempoVentLig"}, {"TempoVentDesl"}, {"VentLigadoPorta"},
  {"VentTempAltaEvap"}, {"TempEvapRetDren"}, {"FanDelay"}, {"TempoOpenDoorDeg"}, {"TempoOpenDoorComp"}, {"Unidade"},
  {"TempoCloseDoorLamp"}, {"TempoCloseDoorEco"}, {"TempoCloseDoorCog"}, {"TempoMinComp"}, {"TempoMinCompDesl"},
  {"TempoCompErrS1"}, {"TempoCompDeslErroS1"}, {"TempoEnerg"}, {"MinTensao"}, {"MaxTensao"}, {"OffTensao"},
  {"TempoValTensao"}, {"TempoMaxCompSet"}, {"HistAlrmMinAmb"}, {"HistAlrmMaxAmb"}, {"TempoOpenDoorBuz"},
  {"TempoInibAlrmTemp"}, {"TempoInibAlrmEner"}, {"AlrmDegTempo"}, {"TempoMaxEcoPorta"}, {"TempoBloqueio"},
  {"CtrlMode"},
};
// The first 30 columns of k_qm127, in the same order: five Dig groups and three Alrm groups,
// without the fourth. This is again the main row of a recipe kept in several tables;
// kGatilho_qm132 clears the _presssuc, _pressdes and _cur rows when it is deleted. There is no
// separate array for the _cur table, which uses k_qm127_cur.
constexpr SchemaColumn k_qm132[] = {
  {"DigMode1"}, {"DigDevices1"}, {"DigContact1"}, {"DigMode2"}, {"DigDevices2"}, {"DigContact2"}, {"DigMode3"},
  {"DigDevices3"}, {"DigContact3"}, {"DigMode4"}, {"DigDevices4"}, {"DigContact4"}, {"DigMode5"}, {"DigDevices5"},
  {"DigContact5"}, {"AlrmMode1"}, {"AlrmDevices1"}, {"AlrmCicTime1On"}, {"AlrmCicTime1Off"}, {"AlrmRevMode1"},
  {"AlrmMode2"}, {"AlrmDevices2"}, {"AlrmCicTime2On"}, {"AlrmCicTime2Off"}, {"AlrmRevMode2"}, {"AlrmMode3"},
  {"AlrmDevices3"}, {"AlrmCicTime3On"}, {"AlrmCicTime3Off"}, {"AlrmRevMode3"},
};
// k_qm127_presssuc with MinKillZone and MaxKillZone inserted after AnOutPot, 35 columns against
// 33. Because they go into the middle, every column from TmrMinOn on sits two places later than in
// the other layout.
constexpr SchemaColumn k_qm132_presssuc[] = {
  {"numPress"}, {"MinSetp"}, {"MaxSetp"}, {"Setpoint1"}, {"Setpoint2"}, {"DigCtrlType"}, {"DigOutHyst"},
  {"AnCtrlType"}, {"AnOutHyst"}, {"AnOutMin"}, {"AnOutPot"}, {"MinKillZone"}, {"MaxKillZone"}, {"TmrMinOn"},
  {"TmrMinOff"}, {"TmrBetOn"}, {"TmrBetOff"}, {"ManutHour"}, {"DigOnError"}, {"AnlOnError"}, {"AlrmDelay"},
  {"AlrmRearmMode"}, {"AlrmRearmTime"}, {"AlrmPLo"}, {"AlrmPHi"}, {"AlrmPHist"}, {"AlrmTMode"}, {"AlrmTLo"},
  {"AlrmTHist"}, {"LiquidRecTmr"}, {"OvrHeatHi"}, {"OvrHeatMid"}, {"OvrHeatLo"}, {"OffsetPres"}, {"OffsetTemp"},
};
// Makes the same change to k_qm127_pressdes as k_qm132_presssuc makes to its counterpart:
// MinKillZone and MaxKillZone after AnOutPot, nothing else added or removed, so 39 columns against
// 37. Both halves of this recipe have the pair, while in k_qm138 only the _presssuc half has kill
// zone columns.
constexpr SchemaColumn k_qm132_pressdes[] = {
  {"numPress"}, {"MinSetp"}, {"MaxSetp"}, {"Setpoint1"}, {"Setpoint2"}, {"DigCtrlType"}, {"DigOutHyst"},
  {"AnCtrlType"}, {"AnOutHyst"}, {"AnOutMin"}, {"AnOutPot"}, {"MinKillZone"}, {"MaxKillZone"}, {"TmrMinOn"},
  {"TmrMinOff"}, {"TmrBetOn"}, {"TmrBetOff"}, {"ManutHour"}, {"DigOnError"}, {"AnlOnError"}, {"AlrmDelay"},
  {"AlrmRearmMode"}, {"AlrmRearmTime"}, {"AlrmPLo"}, {"AlrmPHi"}, {"AlrmPHist"}, {"AlrmTMode"}, {"AlrmTHi"},
  {"AlrmTHist"}, {"BreezeMode"}, {"BreezeSetp"}, {"BreezeHist"}, {"SubresMode"}, {"SubresSetp"}, {"SubresHist1"},
  {"SubresHist2"}, {"OffsetPres"}, {"OffsetTemp1"}, {"OffsetTemp2"},
};
// The numbered groups have tipo, liminf, limsup, difer and retardo for 1 to 3, but number 4 stops
// after tipo4, liminf4 and limsup4; there is no difer4 or retardo4, and only three point columns.
// A loop over the groups has to allow for the short fourth one. The dtlog_ columns are in lower
// case here, unlike the DtLog_ ones of other arrays.
constexpr SchemaColumn k_qm106log[] = {
  {"point1"}, {"point2"}, {"point3"}, {"offset"}, {"tipo1"}, {"liminf1"}, {"limsup1"}, {"difer1"}, {"retardo1"},
  {"tipo2"}, {"liminf2"}, {"limsup2"}, {"difer2"}, {"retardo2"}, {"unit_timer"}, {"active"}, {"tonvmin"},
  {"toffvmin"}, {"cicltype"}, {"tipo3"}, {"liminf3"}, {"limsup3"}, {"difer3"}, {"retardo3"}, {"inibidor3init"},
  {"inibidor3"}, {"talon"}, {"taloff"}, {"hebalmenu"}, {"tipo4"}, {"liminf4"}, {"limsup4"}, {"buzzeron"},
  {"buzzeroff"}, {"buzzerinibinit"}, {"buzzerinib"}, {"opendooralarm"}, {"door_sw_open"}, {"dtlog_mode"},
  {"dtlog_timeout"}, {"dtlog_vartemp"}, {"dtlog_varout"}, {"dtlog_warp"}, {"filter"}, {"rodhab"}, {"rodtempo"},
  {"rodtempomin"}, {"outsdelay"}, {"opendoorbase"},
};
// Paired in kTabelas with receitas_qm505_fk, so the _fk name doesn't follow the table name. The
// datalog columns are written dtlogMode, dtlogTimeOut, dtlogVarOut, dtlogVarTemp and dtlogWarp,
// with VarOut before VarTemp; k_qm106log has the two in the opposite order and with underscores.
constexpr SchemaColumn k_qm133log[] = {
  {"setPoint"}, {"histerese"}, {"minSet"}, {"maxSet"}, {"offSet"}, {"operOut"}, {"timeOutIni"}, {"minTimeOutOff"},
  {"minTimeOutOn"}, {"pressLow"}, {"hisPressLow"}, {"pressHi"}, {"hisPressHi"}, {"timeAlrmOn"}, {"timeAlrmOff"},
  {"inibAlrm"}, {"dtlogMode"}, {"dtlogTimeOut"}, {"dtlogVarOut"}, {"dtlogVarTemp"}, {"dtlogWarp"}, {"endereco"},
};
// Larger relative of k_damparo4. TempLo to TimeOff2 form four groups of six columns, SetRel_n and
// Hist_n run to 10 instead of 8, and the twenty Day_n columns are paired with SetPoint_n_PRG
// instead of Temp_SetP_n. Both Alarm1_ and Alrm1_ are used as prefixes, as are Alarm2_ and Alrm2_,
// so a search for one spelling misses columns. Offsets, the two Atrelar_ columns and Delay_Outs
// end the row.
constexpr SchemaColumn k_damparo4v3[] = {
  {"SetpointTemp"}, {"ModOper"}, {"TempLo_1"}, {"TempHi_1"}, {"TimeOn1_1"}, {"TimeOff1_1"}, {"TimeOn2_1"},
  {"TimeOff2_1"}, {"TempLo_2"}, {"TempHi_2"}, {"TimeOn1_2"}, {"TimeOff1_2"}, {"TimeOn2_2"}, {"TimeOff2_2"},
  {"TempLo_3"}, {"TempHi_3"}, {"TimeOn1_3"}, {"TimeOff1_3"}, {"TimeOn2_3"}, {"TimeOff2_3"}, {"TempLo_4"},
  {"TempHi_4"}, {"TimeOn1_4"}, {"TimeOff1_4"}, {"TimeOn2_4"}, {"TimeOff2_4"}, {"TimeOn_Unit"}, {"TimeOff_Unit"},
  {"Modo_GV1"}, {"Modo_GV2"}, {"Modo_GV3"}, {"SetRel_1"}, {"Hist_1"}, {"SetRel_2"}, {"Hist_2"}, {"SetRel_3"},
  {"Hist_3"}, {"SetRel_4"}, {"Hist_4"}, {"SetRel_5"}, {"Hist_5"}, {"SetRel_6"}, {"Hist_6"}, {"SetRel_7"}, {"Hist_7"},
  {"SetRel_8"}, {"Hist_8"}, {"SetRel_9"}, {"Hist_9"}, {"SetRel_10"}, {"Hist_10"}, {"Setpoint_1_Aquec"},
  {"Histerese_1_Aquec"}, {"Setpoint_2_Aquec"}, {"Histerese_2_Aquec"}, {"Setpoint_3_Aquec"}, {"Histerese_3_Aquec"},
  {"Setpoint_Refrig"}, {"Histerese_Refrig"}, {"HiHumid_Refrig"}, {"HiHistHumid_Refrig"}, {"TimeOn_Refrig"},
  {"TimeOff_Refrig"}, {"SetNeb1"}, {"HistNeb1"}, {"SetNeb2"}, {"HistNeb2"}, {"LoHumidNeb1"}, {"LoHistHumidNeb1"},
  {"LoHumidNeb2"}, {"LoHistHumidNeb2"}, {"HiHumid_Nebul"}, {"HiHistHumid_Nebul"}, {"TimeOn_Nebul"},
  {"TimeOff_Nebul"}, {"Modo_func_cortina"}, {"Tempo_mot_sdp"}, {"Pressao_dif_desej"}, {"Var_press_dif_Cort"},
  {"Tempo_passoVM1"}, {"Tempo_Passo_1"}, {"Tempo_Passo_2"}, {"Tempo_Passo_3"}, {"Tempo_Passo_4"}, {"Tempo_Passo_5"},
  {"Tempo_Passo_6"}, {"Tempo_Passo_7"}, {"Tempo_Passo_8"}, {"Tempo_Passo_9"}, {"Tempo_Passo_10"}, {"Tempo_des_cor"},
  {"Tempo_auto_ajuste"}, {"Alarm1_LoTemp"}, {"Alarm1_HiTemp"}, {"Alarm1_HistTemp"}, {"Alarm1_LoHumid"},
  {"Alarm1_HistHumid"}, {"Alrm1_Press_Lo"}, {"Alrm1_Press_Hi"}, {"Alrm1_HistPress"}, {"Alarm1_OutTmr"},
  {"Alarm2_Tmr"}, {"Alrm2_OutTmr"}, {"Warp"}, {"Var_TempM"}, {"Var_Humid"}, {"Var_press_dif_Dtlog"}, {"Time"},
  {"Opr"}, {"Day_1"}, {"SetPoint_1_PRG"}, {"Day_2"}, {"SetPoint_2_PRG"}, {"Day_3"}, {"SetPoint_3_PRG"}, {"Day_4"},
  {"SetPoint_4_PRG"}, {"Day_5"}, {"SetPoint_5_PRG"}, {"Day_6"}, {"SetPoint_6_PRG"}, {"Day_7"}, {"SetPoint_7_PRG"},
  {"Day_8"}, {"SetPoint_8_PRG"}, {"Day_9"}, {"SetPoint_9_PRG"}, {"Day_10"}, {"SetPoint_10_PRG"}, {"Day_11"},
  {"SetPoint_11_PRG"}, {"Day_12"}, {"SetPoint_12_PRG"}, {"Day_13"}, {"SetPoint_13_PRG"}, {"Day_14"},
  {"SetPoint_14_PRG"}, {"Day_15"}, {"SetPoint_15_PRG"}, {"Day_16"}, {"SetPoint_16_PRG"}, {"Day_17"},
  {"SetPoint_17_PRG"}, {"Day_18"}, {"SetPoint_18_PRG"}, {"Day_19"}, {"SetPoint_19_PRG"}, {"Day_20"},
  {"SetPoint_20_PRG"}, {"Temp1_Offset"}, {"Temp2_Offset"}, {"Temp3_Offset"}, {"Humid_Offset"}, {"Press_Offset"},
  {"Atrelar_Temp2"}, {"Atrelar_Temp3"}, {"Delay_Outs"},
};
// Opens with the same six columns as k_qm136, SetNorm to TempoPortaFechada, and closes with the
// same two, Offset and GanhoFiltro. The Econ columns exist once here, without a number, where the
// other array has four numbered groups of them; SetEcon and SetEcon1 are therefore different
// names.
constexpr SchemaColumn k_qm135[] = {
  {"SetNorm"}, {"HistNorm"}, {"EscalaTempo1"}, {"TempoNorm"}, {"TipoTempo2"}, {"TempoPortaFechada"}, {"SetEcon"},
  {"HistEcon"}, {"IndicacaoEcon"}, {"EntreDegelos"}, {"TempoDegelo"}, {"TempoPortaDefr"}, {"DefrOnStart"},
  {"TempMin"}, {"TempMax"}, {"BuzzerOnAlarm"}, {"TempoCompLigado"}, {"TempoPortaAberta"}, {"Delay"},
  {"TempoMinComp"}, {"TempoCompErrS1"}, {"TempoCompDeslErroS1"}, {"FanOperMode"}, {"TempoFanOn"}, {"TempoFanOff"},
  {"Offset"}, {"GanhoFiltro"},
};
// Shares many names with k_qm108v3 but not all that look alike: S1_Hyst and S2_Hyst here against
// S1_Hist and S2_Hist there, and Dis_RefTemp against Dis_RetTemp. The RL columns mostly come in
// runs for RL2, RL3 and RL4. S1_Name to S4_Name have no declaration of their own and so are
// smallint not null like the rest of the row.
constexpr SchemaColumn k_qm134[] = {
  {"Heat_DifOn"}, {"Heat_DifOff"}, {"Heat_RefTemp"}, {"Pmp_Ret"}, {"Dis_DifOn"}, {"Hist_Dissip"}, {"Dis_RefTemp"},
  {"S1_DeIce"}, {"S1_DeIceHist"}, {"S1_DeIceTmr"}, {"S1_OverTemp"}, {"S1_Hyst"}, {"S2_OverTemp"}, {"S2_Hyst"},
  {"Pos_S3"}, {"Pos_S4"}, {"Funcao_RL2"}, {"Funcao_RL3"}, {"Funcao_RL4"}, {"Dif_S2S3_altres"}, {"Tempo_max_altres"},
  {"Prior_altres"}, {"SP_S2_aquec_aux"}, {"SP_S3_aquec_aux"}, {"Hist_aquec_aux"}, {"Tempo_SP_ac_aq2"},
  {"SP_S2_diss_calor"}, {"SP_S3_diss_calor"}, {"Hist_diss_calor"}, {"Modo_op_apoios"}, {"SP_barrilete"},
  {"Hist_barrilete"}, {"Tempo_min_barr"}, {"Tempo_max_barr"}, {"T_min_oper_barr"}, {"AuxMode_RL2"}, {"AuxMode_RL3"},
  {"AuxMode_RL4"}, {"Pmp_Mode_RL1"}, {"Pmp_Mode_RL2"}, {"Difer_temp"}, {"Alrm_MinTemp"}, {"Alrm_MaxTemp"},
  {"Tcyc_RL2_Ton"}, {"Tcyc_RL2_Toff"}, {"Tcyc_RL3_Ton"}, {"Tcyc_RL3_Toff"}, {"Tcyc_RL4_Ton"}, {"Tcyc_RL4_Toff"},
  {"SP2_Min_allowed"}, {"SP2_Max_allowed"}, {"SP3_Min_allowed"}, {"SP3_Max_allowed"}, {"SP4_Min_allowed"},
  {"SP4_Max_allowed"}, {"Tempo_ac_man_RL2"}, {"Tempo_ac_man_RL3"}, {"Tempo_ac_man_RL4"}, {"Densidade_liq"},
  {"Calor_espec_liq"}, {"Vazao_bomba"}, {"S1_Offset"}, {"S2_Offset"}, {"S3_Offset"}, {"S4_Offset"}, {"Indication"},
  {"BuzzerOn"}, {"Sch_Mode1"}, {"Sch_Mode2"}, {"Sch_Mode3"}, {"S1_Name"}, {"S2_Name"}, {"S3_Name"}, {"S4_Name"},
};
// Backs two tables, receitas_qm136 and receitas_qm139, so any edit changes both create statements.
// After six common columns come four Econ groups of seven, SetEcon to TempoPorta, 28 columns in
// all. Two more columns with the number 4, EscTmpModoEcon4 and RetModoEcon4, stand far from their
// group near the end, next to Offset and GanhoFiltro.
constexpr SchemaColumn k_qm136[] = {
  {"SetNorm"}, {"HistNorm"}, {"EscalaTempo1"}, {"TempoNorm"}, {"TipoTempo2"}, {"TempoPortaFechada"}, {"SetEcon1"},
  {"HistEcon1"}, {"IndicacaoEcon1"}, {"EscalaTempoEcon1"}, {"TmpEcon1"}, {"EscTempoPorta1"}, {"TempoPorta1"},
  {"SetEcon2"}, {"HistEcon2"}, {"IndicacaoEcon2"}, {"EscalaTempoEcon2"}, {"TmpEcon2"}, {"EscTempoPorta2"},
  {"TempoPorta2"}, {"SetEcon3"}, {"HistEcon3"}, {"IndicacaoEcon3"}, {"EscalaTempoEcon3"}, {"TmpEcon3"},
  {"EscTempoPorta3"}, {"TempoPorta3"}, {"SetEcon4"}, {"HistEcon4"}, {"IndicacaoEcon4"}, {"EscalaTempoEcon4"},
  {"TmpEcon4"}, {"EscTempoPorta4"}, {"TempoPorta4"}, {"RetModoEcon"}, {"MaxTmpSemDeg"}, {"MaxTmpDeg"},
  {"TmpPortaAberDeg"}, {"DegEnerg"}, {"MinAlrmTemp"}, {"MaxAlrmTemp"}, {"TmpMaxSet"}, {"TmpPortAberAlrm"},
  {"DelayInical"}, {"TmpMinCompOff"}, {"TmpErroCompOnS1"}, {"TmpErroCompOffS1"}, {"ModoOperVent"}, {"TmpVentOn"},
  {"TmpVentOff"}, {"MinTensao"}, {"MaxTensao"}, {"TmpValTensao"}, {"OffsetTensao"}, {"EscTmpModoEcon4"},
  {"RetModoEcon4"}, {"Offset"}, {"GanhoFiltro"},
};
// Setpoint2 comes before Setpoint1 at the head of the row. Several limits exist twice, once ending
// in Refr and once in Aque, as in Tmp_Min_Entre_Deg_Refr with Tmp_Min_Entre_Deg_Aque and
// Tmp_Max_Degelo_Refr with Tmp_Max_Degelo_Aque, but the hysteresis pair ends in Ref and Aquec. The
// endings can't be swapped mechanically.
constexpr SchemaColumn k_qm121V2[] = {
  {"Setpoint2"}, {"Setpoint1"}, {"Modo_Operacao"}, {"Histerese_Ref"}, {"Histerese_Aquec"}, {"Offset_Temp1"},
  {"Offset_Temp2"}, {"Minimo_Setpoint"}, {"Maximo_Setpoint"}, {"Retardo_Partida"}, {"Tipo_Degelo"}, {"Cond_Ini_Deg"},
  {"Tmp_Min_Entre_Deg_Refr"}, {"Tmp_Min_Entre_Deg_Aque"}, {"Tmp_Max_Refr"}, {"Limiar_Temp2_Ini_Deg"},
  {"Tmp_Pre_Degelo"}, {"Tmp_Recolhimento_Gas_Deg"}, {"Degelo_Partida"}, {"Limiar_Temp2_Fim_Degelo"},
  {"Tmp_Max_Degelo_Refr"}, {"Tmp_Max_Degelo_Aque"}, {"Vent_Lig_Degelo"}, {"Retardo_Primeiro_Degelo"},
  {"Tempo_Temp1_Travada"}, {"Tempo_Drenagem"}, {"Modo_Vent_Comp_Apos_Dren"}, {"Limiar_Temp2_Fim_Fan_Delay"},
  {"Tmp_Max_Ret_Vent_Apos_Dren"}, {"Tmp_Max_Ret_Comp_Apos_Dren"}, {"Modo_Vent_Refr_Aquec"}, {"Tmp_Vent_Lig"},
  {"Tmp_Vent_Desl"}, {"Limiar_Temp2_Alta_Vent"}, {"Hist_Temp2_Ret_Vent"}, {"Limiar_Alrm_Temp1_Baixa"},
  {"Hist_Alrm_Temp1_Baixa"}, {"Limiar_Alrm_Temp1_Alta"}, {"Hist_Alrm_Temp1_Alta"}, {"Tmp_Inib_Alrm_Ini"},
  {"Tmp_Inib_Alrm_Apos_Dren"}, {"Tmp_Inib_Alrm_Porta_Aberta"}, {"Tmp_Inib_Alrm_Temp"}, {"Modo_Oper_Entrada_Dig"},
  {"Modo_Oper_Saida_AUX"}, {"Tmp_Porta_Fec_Desl_Lamp"}, {"Tmp_Porta_Fec_Ativ_Set_Noturno"}, {"Tmp_Min_Comp_Lig"},
  {"Tmp_Min_Comp_Desl"}, {"Tmp_Comp_Ligado_Er_S1"}, {"Tmp_Comp_Desl_Er_S1"}, {"Coef_Filtro_Dig_Temp1"},
  {"Tmp_Bloqueio_Teclas"}, {"Habil_Funcoes_Controle"},
};
// The 35 columns of k_qm127 followed by 18 more: four groups of Pressao_4mA, Pressao_20mA and
// Offset for Pres1 to Pres4, and OffsetTemp1 to OffsetTemp6. These offsets are in the main row
// here, and accordingly the _presssuc and _pressdes arrays of this recipe have no OffsetPres or
// OffsetTemp columns, unlike those of k_qm127 and k_qm132.
constexpr SchemaColumn k_qm138[] = {
  {"DigMode1"}, {"DigDevices1"}, {"DigContact1"}, {"DigMode2"}, {"DigDevices2"}, {"DigContact2"}, {"DigMode3"},
  {"DigDevices3"}, {"DigContact3"}, {"DigMode4"}, {"DigDevices4"}, {"DigContact4"}, {"DigMode5"}, {"DigDevices5"},
  {"DigContact5"}, {"AlrmMode1"}, {"AlrmDevices1"}, {"AlrmCicTime1On"}, {"AlrmCicTime1Off"}, {"AlrmRevMode1"},
  {"AlrmMode2"}, {"AlrmDevices2"}, {"AlrmCicTime2On"}, {"AlrmCicTime2Off"}, {"AlrmRevMode2"}, {"AlrmMode3"},
  {"AlrmDevices3"}, {"AlrmCicTime3On"}, {"AlrmCicTime3Off"}, {"AlrmRevMode3"}, {"AlrmMode4"}, {"AlrmDevices4"},
  {"AlrmCicTime4On"}, {"AlrmCicTime4Off"}, {"AlrmRevMode4"}, {"Pres1_Pressao_4mA"}, {"Pres1_Pressao_20mA"},
  {"Pres1_Offset"}, {"Pres2_Pressao_4mA"}, {"Pres2_Pressao_20mA"}, {"Pres2_Offset"}, {"Pres3_Pressao_4mA"},
  {"Pres3_Pressao_20mA"}, {"Pres3_Offset"}, {"Pres4_Pressao_4mA"}, {"Pres4_Pressao_20mA"}, {"Pres4_Offset"},
  {"OffsetTemp1"}, {"OffsetTemp2"}, {"OffsetTemp3"}, {"OffsetTemp4"}, {"OffsetTemp5"}, {"OffsetTemp6"},
};
// Compared with k_qm127_presssuc, TmrBetOn and TmrBetOff are split into Master and Slave forms and
// followed by TmrMinOffStartStop, and TSenseMode stands where the other has AlrmTMode. KillZoneLo
// and KillZoneHi come after LiquidRecTmr, and the row ends without offset columns. The names
// differ from the MinKillZone and MaxKillZone of k_qm132_presssuc.
constexpr SchemaColumn k_qm138_presssuc[] = {
  {"numPress"}, {"MinSetp"}, {"MaxSetp"}, {"Setpoint1"}, {"Setpoint2"}, {"DigCtrlType"}, {"DigOutHyst"},
  {"AnCtrlType"}, {"AnOutHyst"}, {"AnOutMin"}, {"AnOutPot"}, {"TmrMinOn"}, {"TmrMinOff"}, {"TmrBetOnMaster"},
  {"TmrBetOffMaster"}, {"TmrBetOnSlave"}, {"TmrBetOffSlave"}, {"TmrMinOffStartStop"}, {"ManutHour"}, {"DigOnError"},
  {"AnlOnError"}, {"AlrmDelay"}, {"AlrmRearmMode"}, {"AlrmRearmTime"}, {"AlrmPLo"}, {"AlrmPHi"}, {"AlrmPHist"},
  {"TSenseMode"}, {"AlrmTLo"}, {"AlrmTHist"}, {"LiquidRecTmr"}, {"KillZoneLo"}, {"KillZoneHi"}, {"OvrHeatHi"},
  {"OvrHeatMid"}, {"OvrHeatLo"},
};
// Agrees with k_qm138_presssuc in its first 27 columns, numPress to AlrmPHist. After that it keeps
// AlrmTMode, where the other array has TSenseMode, and has the Breeze and Subres columns instead
// of the kill zone and OvrHeat ones, 37 columns against 36.
constexpr SchemaColumn k_qm138_pressdes[] = {
  {"numPress"}, {"MinSetp"}, {"MaxSetp"}, {"Setpoint1"}, {"Setpoint2"}, {"DigCtrlType"}, {"DigOutHyst"},
  {"AnCtrlType"}, {"AnOutHyst"}, {"AnOutMin"}, {"AnOutPot"}, {"TmrMinOn"}, {"TmrMinOff"}, {"TmrBetOnMaster"},
  {"TmrBetOffMaster"}, {"TmrBetOnSlave"}, {"TmrBetOffSlave"}, {"TmrMinOffStartStop"}, {"ManutHour"}, {"DigOnError"},
  {"AnlOnError"}, {"AlrmDelay"}, {"AlrmRearmMode"}, {"AlrmRearmTime"}, {"AlrmPLo"}, {"AlrmPHi"}, {"AlrmPHist"},
  {"AlrmTMode"}, {"AlrmTHi"}, {"AlrmTHist"}, {"BreezeMode"}, {"BreezeSetp"}, {"BreezeHist"}, {"SubresMode"},
  {"SubresSetp"}, {"SubresHist1"}, {"SubresHist2"},
};
// A fourth kind of sub-table that only the qm138 recipe has. It is created between the _pressdes
// and _cur tables, and kGatilho_qm138 has one more delete than the other two triggers in order to
// clear its rows. numTermostato comes first, as numPress and numCurva do in the other sub-tables.
constexpr SchemaColumn k_qm138_termostat[] = {
  {"numTermostato"}, {"Setpoint"}, {"Histerese"}, {"ModOper"}, {"AlrmTLo"}, {"AlrmTHi"}, {"AlrmTHist"},
};
// Base of k_qm140log, which keeps these columns in order with three kinds of change:
// tempoIndicTravada is inserted after indicTravada, LockMode takes the place of bloqueiaTeclas,
// and seven columns are appended, 29 in total against 21 here.
constexpr SchemaColumn k_qm140[] = {
  {"setpoint"}, {"offset"}, {"minSetpoint"}, {"maxSetpoint"}, {"histerese"}, {"modoOper"}, {"retardo_lig"},
  {"retardo_desl"}, {"tempoRefr"}, {"tempoDeg"}, {"energInstr"}, {"indicTravada"}, {"retardoEnerg"},
  {"tempoFinalCicl"}, {"compErroSensor"}, {"TempLigEmErro"}, {"TempDeslEmErro"}, {"filtroDig"}, {"bloqueiaTeclas"},
  {"tempoTeclas"}, {"deslFuncCtrl"},
};
// The RC1 to RC5 columns are grouped by quantity: five SetP_Out1, then five Hyst_Out1, then five
// Tmr. Taking everything for RC2 therefore means reading the 4th, 9th and 14th column. The plain
// SetP_Out1 near the end is a column of its own and not a sixth member of the family, and
// SetP_Tmr1 to SetP_Tmr4 don't match RC numbers in count either.
constexpr SchemaColumn k_qm141[] = {
  {"Offset"}, {"HabReceitas"}, {"RC1_SetP_Out1"}, {"RC2_SetP_Out1"}, {"RC3_SetP_Out1"}, {"RC4_SetP_Out1"},
  {"RC5_SetP_Out1"}, {"RC1_Hyst_Out1"}, {"RC2_Hyst_Out1"}, {"RC3_Hyst_Out1"}, {"RC4_Hyst_Out1"}, {"RC5_Hyst_Out1"},
  {"RC1_Tmr"}, {"RC2_Tmr"}, {"RC3_Tmr"}, {"RC4_Tmr"}, {"RC5_Tmr"}, {"Out1_OpMode"}, {"Out1_LimMinSetP"},
  {"Out1_LimMaxSetP"}, {"Out1_OffMinTime"}, {"Out1_PreHt_TempFin"}, {"Out1_PreHt_TimeUnit"}, {"Out1_PreHt_TOn"},
  {"Out1_PreHt_TOff"}, {"Out1_PreHt_Timeout"}, {"Out2_OpMode"}, {"Out2_LimMinSetP"}, {"Out2_LimMaxSetP"},
  {"Out2_Hyst"}, {"Out2_OffMinTime"}, {"Out2_Alrm_TurnOnDelay"}, {"Out2_TOn"}, {"Out2_TOff"},
  {"Out2_Alrm_TReactManOff"}, {"Out2_TCyc_TimeUnit"}, {"Out2_TCyc_Delay"}, {"Buzz_OpMode"}, {"Buzz_TempLo"},
  {"Buzz_TempHi"}, {"Buzz_TOn"}, {"Buzz_TOff"}, {"Buzz_TurnOnDelay"}, {"Buzz_TReactManOff"}, {"ProcTimer_HabViz"},
  {"ProcTimer_TimeUnit"}, {"ProcTimer_HabBuzz"}, {"ProcTimer_InpOpMode"}, {"DigitalFilter"}, {"FncBlock"},
  {"FncBlockTime"}, {"StandByMode"}, {"Atre_Term_Process"}, {"Tempo_Vapor"}, {"Intervalo_Vapor"},
  {"Tempo_PreProcesso"}, {"ReceitaSelecionada"}, {"SetP_Out1"}, {"SetP_Out2"}, {"SetP_Tmr1"}, {"SetP_Tmr2"},
  {"SetP_Tmr3"}, {"SetP_Tmr4"},
};
// k_qm112V2 without NoBreak and with TempoBloqueio and ModoBloqueio after Indicacao, 22 columns
// against 21. In kTabelas its table has the same _fk name as receitas_qm112V2, so an entry has to
// be identified by its table name.
constexpr SchemaColumn k_qm112V3[] = {
  {"QtdFases"}, {"SeqFase"}, {"AsAng"}, {"AsAng_Tmr"}, {"AsMod"}, {"AsMod_Tmr"}, {"VoltMin"}, {"VoltMax"},
  {"VoltTmr"}, {"OffsetR"}, {"OffsetS"}, {"OffsetT"}, {"Delay_Ini"}, {"Delay_Rearm"}, {"DtLog_Opr"}, {"DtLog_Tmr"},
  {"DtLog_Var"}, {"DtLog_VarOut"}, {"DtLog_Warp"}, {"Indicacao"}, {"TempoBloqueio"}, {"ModoBloqueio"},
};
// Two pairs of key lock names live in the same row: KeyTimeLock in the main part, and
// KeyLockMode_v7 with KeyTimeLock_v7 at the very end. KeyTimeLock and KeyTimeLock_v7 are both real
// columns and both need a value when a row is written. Many of the other names are also found in
// k_qm101log, in a different order.
constexpr SchemaColumn k_qm142power[] = {
  {"SP_Normal"}, {"SP_Eco"}, {"SP_FF"}, {"Time_FF"}, {"Histerese"}, {"HIsterese2"}, {"Offset1"}, {"Offset2"},
  {"Offset3"}, {"SP_LMin"}, {"SP_LMax"}, {"ToffOnStart"}, {"TimeMaxRefr"}, {"TminCompOn"}, {"TminCompOff"},
  {"TmaxCompOn"}, {"ModeRefrErr"}, {"RefrErrTon"}, {"RefrErrToff"}, {"FanMode"}, {"FanTon"}, {"FanToff"},
  {"AlrLowS1"}, {"AlrHighS1"}, {"AlrInibT"}, {"AlrS3_Lim1"}, {"AlrS3_Lim2"}, {"AlrS3_Dif"}, {"BuzzEnable"},
  {"DefrMode"}, {"DefrOnStartup"}, {"DefrInitDelay"}, {"DefrInitCond"}, {"DefrTempInit"}, {"DefrTempEnd"},
  {"DefrMaxTime"}, {"DefrFanOn"}, {"DefrLockTemp"}, {"DefrTempFanStop"}, {"DrenMaxTime"}, {"FanDelayTempOut"},
  {"FanDelayTimeMax"}, {"DoorTimeBuzz"}, {"DoorTimeDefr"}, {"DoorTimeFanOff"}, {"DoorTimeCompOff"},
  {"DoorTimeEcoOn"}, {"EcoTimeOut"}, {"DifTempEcoOff"}, {"DifTempEcoOn"}, {"Mode_D1_S3"}, {"Mode_D2"},
  {"TempFilter"}, {"KeyTimeLock"}, {"ShutdownEn"}, {"KeyLockMode_v7"}, {"KeyTimeLock_v7"},
};
// Stage1 to Stage5 are five groups of eight columns each, Type to Hyst, 40 in all. The curve is
// kept in this same row, CurveType and then ten Pres and Temp pairs, where the qm127, qm132 and
// qm138 recipes have a separate _cur table. With everything in one table, this recipe needs no
// delete trigger.
constexpr SchemaColumn k_qm502v4[] = {
  {"Pres4mASensor1"}, {"Pres20mASensor1"}, {"PressOffset"}, {"TempSensorEnable"}, {"TempOffset"}, {"PresAlarmLow"},
  {"PresAlarmHigh"}, {"PresAlarmHist"}, {"TempAlarmLow"}, {"TempAlarmHigh", "smallin not null"},
  {"SuperHeatingCrit"}, {"SuperHeatingLow"}, {"SuperHeatingHigh"}, {"TempAlarmHist"}, {"AlarmEvaTime"}, {"ReamMode"},
  {"ReamTime"}, {"CtrlStartupDelay"}, {"AlarmStartupDelay"}, {"CyclicTimerStartupDelay"}, {"DigitalOutsOnError"},
  {"DigitalOutsOnPresLow"}, {"DigitalOutsOnPresHigh"}, {"DigitalOutsOnRemoteAlarm"}, {"AnalogOutOnPresError"},
  {"AnalogOutOnPresLow"}, {"AnalogOutOnPresHigh"}, {"AnalogOutOnRemoteAlarm"}, {"StageTimeBetAct"},
  {"StageTimeBetDeact"}, {"StageMinActTime"}, {"StageMinDeactTime"}, {"DigInMode"}, {"DigInRevMode"},
  {"AlarmOutMode"}, {"AlarmOutTimeOn"}, {"AlarmOutTimeOff"}, {"CyclicTimerTimeOff"}, {"CyclicTimerTimeOn"},
  {"CyclicTimerTimeUnit"}, {"PressureSwitchType"}, {"SubNetMode"}, {"KeyLockMode"}, {"StandByMode"}, {"TempUnit"},
  {"PresUnit"}, {"SubNetAddr"}, {"ControlType"}, {"DigitalControlMode"}, {"MinSetpoint"}, {"MaxSetpoint"},
  {"PresSetpoint"}, {"PresSetpointEco"}, {"DigitalHyst"}, {"DeadBandLow"}, {"DeadBandHigh"}, {"AnalogEnabled"},
  {"AnalogControlMode"}, {"AnalogMinSetpoint"}, {"AnalogMaxSetpoint"}, {"AnalogSetpoint"}, {"AnalogHyst"},
  {"AnalogMin"}, {"AnalogMax"}, {"AnalogCapacity"}, {"AnalogMaxOperTime"}, {"Stage1Type"}, {"Stage1MaxOperTime"},
  {"Stage1Capacity"}, {"Stage1ControlMode"}, {"Stage1MinSetpoint"}, {"Stage1MaxSetpoint"}, {"Stage1Setpoint"},
  {"Stage1Hyst"}, {"Stage2Type"}, {"Stage2MaxOperTime"}, {"Stage2Capacity"}, {"Stage2ControlMode"},
  {"Stage2MinSetpoint"}, {"Stage2MaxSetpoint"}, {"Stage2Setpoint"}, {"Stage2Hyst"}, {"Stage3Type"},
  {"Stage3MaxOperTime"}, {"Stage3Capacity"}, {"Stage3ControlMode", "smallintnot null"}, {"Stage3MinSetpoint"},
  {"Stage3MaxSetpoint"}, {"Stage3Setpoint"}, {"Stage3Hyst"}, {"Stage4Type"}, {"Stage4MaxOperTime"},
  {"Stage4Capacity"}, {"Stage4ControlMode"}, {"Stage4MinSetpoint"}, {"Stage4MaxSetpoint"}, {"Stage4Setpoint"},
  {"Stage4Hyst"}, {"Stage5Type"}, {"Stage5MaxOperTime"}, {"Stage5Capacity"}, {"Stage5ControlMode"},
  {"Stage5MinSetpoint"}, {"Stage5MaxSetpoint"}, {"Stage5Setpoint"}, {"Stage5Hyst"}, {"CurveType"}, {"Pres1"},
  {"Temp1"}, {"Pres2"}, {"Temp2"}, {"Pres3"}, {"Temp3"}, {"Pres4"}, {"Temp4"}, {"Pres5"}, {"Temp5"}, {"Pres6"},
  {"Temp6"}, {"Pres7"}, {"Temp7"}, {"Pres8"}, {"Temp8"}, {"Pres9"}, {"Temp9"}, {"Pres10"}, {"Temp10"},
};
// Alarm_ and Alrm_ are both in use: Alarm_Press_Lo, Alarm_Press_High and the three
// Alarm_SuperHeat_ columns stand in the first part, while Alrm_CompSetPMaxTmr to Alrm_TmrDefEnd
// stand near the end. Most Defros_, Fan_ and Door_ names are shared with k_qm145, but here they
// come once each, without the _r1 to _r3 suffixes.
constexpr SchemaColumn k_qm144[] = {
  {"Press_Offset"}, {"Pressure_Range"}, {"Alarm_Press_Lo"}, {"Alarm_Press_High"}, {"VEE_KP"}, {"VEE_TI"}, {"VEE_TD"},
  {"VEE_Refr_Tyep"}, {"VEE_MaxSteps"}, {"VEE_Velo_Miliseconds"}, {"Valve_Open_Init"}, {"SuperHeat_Delay"},
  {"SuperHeat_Setpoint"}, {"Alarm_SuperHeat_Crit"}, {"Alarm_SuperHeat_Low"}, {"Alarm_SuperHeat_High"},
  {"SetP_Normal"}, {"SetP_Econom"}, {"SetP_Min"}, {"SetP_Max"}, {"Hist_Normal"}, {"Hist_Econom"},
  {"Config_Digi_Input"}, {"Temp_Filter1"}, {"Temp_Offset1"}, {"Temp_Offset2"}, {"Temp_Offset3"}, {"Defros_Type"},
  {"Defros_InitCond"}, {"Defros_BetwTmr"}, {"Defros_InitTempEvp"}, {"Defros_InitTempOk"}, {"Defros_RecolGas"},
  {"Defros_EndTempEvp"}, {"Defros_EndTempAmb"}, {"Defros_NotBetwTmr"}, {"Defros_MaxTmr"}, {"Defros_LockInd"},
  {"Defros_OnInit"}, {"Defros_DrainTmr"}, {"Fan_ModeNormal"}, {"Fan_ModeEconom"}, {"Fan_OnTmr"}, {"Fan_OffTmr"},
  {"Fan_OpnDoor"}, {"Fan_TempEvpOff"}, {"Fan_TempEvpDrain"}, {"Fan_DrainTmr"}, {"Door_OpnTmrDefros"},
  {"Door_OpnTmrOffCompFan"}, {"Door_EconoTmr"}, {"Comp_TmrMinOff"}, {"Comp_TmrMinOn"}, {"Comp_ErrOn"},
  {"Comp_ErrOff"}, {"Comp_TmrInit"}, {"Alrm_CompSetPMaxTmr"}, {"Alrm_TempMin"}, {"Alrm_TempMax"}, {"Alrm_DoorTmr"},
  {"Alrm_TempTmr"}, {"Alrm_InitTemp"}, {"Alrm_TmrDefEnd"}, {"Bloqueio"},
};
// Nine families carry the suffixes _r1, _r2 and _r3, among them SetP_Normal, Hist_Econom,
// Defros_BetwTmr and Defros_MaxTmr, which accounts for 27 columns; the others exist once for the
// row. The three members of a family stand together, so one suffix is never a contiguous slice.
// k_qm150 takes over this layout except for the Volt_ columns and Lock_LightKeys.
constexpr SchemaColumn k_qm145[] = {
  {"RecAtual"}, {"SetP_Normal_r1"}, {"SetP_Normal_r2"}, {"SetP_Normal_r3"}, {"SetP_Econom_r1"}, {"SetP_Econom_r2"},
  {"SetP_Econom_r3"}, {"SetP_Min"}, {"SetP_Max"}, {"Hist_Normal_r1"}, {"Hist_Normal_r2"}, {"Hist_Normal_r3"},
  {"Hist_Econom_r1"}, {"Hist_Econom_r2"}, {"Hist_Econom_r3"}, {"Hist_SegurAntiCong"}, {"Temp_S2Enable"},
  {"Temp_Filter1"}, {"Temp_Offset1"}, {"Temp_Offset2"}, {"Temp_Filter1Mode"}, {"Defros_Type"}, {"Defros_InitCond"},
  {"Defros_BetwTmr_r1"}, {"Defros_BetwTmr_r2"}, {"Defros_BetwTmr_r3"}, {"Defros_InitTempEvp_r1"},
  {"Defros_InitTempEvp_r2"}, {"Defros_InitTempEvp_r3"}, {"Defros_InitTempOk"}, {"Defros_RecolGas"},
  {"Defros_EndTempEvp_r1"}, {"Defros_EndTempEvp_r2"}, {"Defros_EndTempEvp_r3"}, {"Defros_EndTempAmb_r1"},
  {"Defros_EndTempAmb_r2"}, {"Defros_EndTempAmb_r3"}, {"Defros_NotBetwTmr"}, {"Defros_MaxTmr_r1"},
  {"Defros_MaxTmr_r2"}, {"Defros_MaxTmr_r3"}, {"Defros_LockInd"}, {"Defros_OnInit"}, {"Defros_DrainTmr"},
  {"Fan_ModeNormal"}, {"Fan_ModeEconom"}, {"Fan_OnTmr"}, {"Fan_OffTmr"}, {"Fan_OpnDoor"}, {"Fan_TempEvpOff"},
  {"Fan_TempEvpDrain"}, {"Fan_DrainTmr"}, {"Door_OpnTmrDefros"}, {"Door_OpnTmrOffCompFan"}, {"Door_UnitTmr"},
  {"Door_LightTmr"}, {"Door_EconoTmr"}, {"Door_EconoTmrOut"}, {"Door_HistSegTmr"}, {"Comp_TmrMinOff"},
  {"Comp_TmrMinOn"}, {"Comp_ErrOn"}, {"Comp_ErrOff"}, {"Comp_TmrInit"}, {"Volt_Min"}, {"Volt_Max"}, {"Volt_Offs"},
  {"Volt_Tmr"}, {"Alrm_CompSetPMaxTmr"}, {"Alrm_TempMin"}, {"Alrm_TempMax"}, {"Alrm_DoorTmr"}, {"Alrm_TempTmr"},
  {"Alrm_InitTemp"}, {"Alrm_TmrDefEnd"}, {"Lock_Keys"}, {"Lock_Functions"}, {"Lock_LightKeys"},
};
// Six columns are declared plain smallint and so accept NULL: the five from Out2_FanModeInRefr to
// Out2_FanCompDelay, and DisplayIndication. The others are not null, so an insert that leaves one
// out fails, while one that leaves out any of these six leaves it empty and readers have to expect
// that. The Rc1 and Rc2 groups have four columns each.
constexpr SchemaColumn k_qm146[] = {
  {"Offset"}, {"UsePreset"}, {"Out1_OperMode"}, {"Out1_Rc1_Setpoint"}, {"Out1_Rc1_Hister"}, {"Out1_Rc1_RefrTime"},
  {"Out1_Rc1_DefrTime"}, {"Out1_Rc2_Setpoint"}, {"Out1_Rc2_Hister"}, {"Out1_Rc2_RefrTime"}, {"Out1_Rc2_DefrTime"},
  {"Out1_MinSetpoint"}, {"Out1_MaxSetpoint"}, {"Out1_MinOnTime"}, {"Out1_MinOffTime"}, {"Out1_InitialStatus"},
  {"Out1_LockDisplay"}, {"Delay"}, {"Out1_StatusOnError"}, {"Out1_ErrorTimeOn"}, {"Out1_ErrorTimeOff"},
  {"Out1_MaxOnTime"}, {"AlrmMinTemp"}, {"AlrmMaxTemp"}, {"Out2_OperMonde"}, {"Out2_FanModeInRefr", "smallint"},
  {"Out2_FanModeTimeOn", "smallint"}, {"Out2_FanModeTimeOff", "smallint"}, {"Out2_FanDelay", "smallint"},
  {"Out2_FanCompDelay", "smallint"}, {"AlrmDelay"}, {"AlrmDelayTemp"}, {"BuzzerEnabled"}, {"Digital_OperMode"},
  {"Out2_AlrmTimeOn"}, {"Out2_AlrmTimeOff"}, {"AlrmOpenDoor"}, {"DigitalFilterMode"}, {"DigitalFilter"},
  {"DisplayIndication", "smallint"}, {"Lock_FunctionsMode"}, {"Lock_Functions"}, {"Lock_Process"}, {"CurrentPreset"},
};
// The first member of the SP families has no number and stands apart: SP_Normal and SP_Eco come in
// the middle of the row, while SP2_Normal to SP5_Normal and SP2_Eco to SP5_Eco follow much later.
// Enable_SP2 to Enable_SP5 have no counterpart for the first one. Code that loops from 1 to 5 has
// to treat 1 separately.
constexpr SchemaColumn k_qm101log[] = {
  {"ModoFuncoes"}, {"AgendaDegelos"}, {"Histerese"}, {"SP_LMin"}, {"SP_LMax"}, {"ToffOnStart"}, {"AlrLowS1"},
  {"AlrHighS1"}, {"TimeMaxRefr"}, {"TminCompOn"}, {"TminCompOff"}, {"ModeRefrErr"}, {"DefrOnStartup"},
  {"DefrTempEnd"}, {"DefrMaxTime"}, {"DefrFanOn"}, {"DefrMode"}, {"DefrLockTemp"}, {"DrenMaxTime"},
  {"FanDelayTempOut"}, {"FanDelayTimeMax"}, {"FanMode"}, {"FanTempOff"}, {"Offset1"}, {"RS485Addr"},
  {"NumDegelosSeman"}, {"TimeDegelosSema"}, {"NumDegelosSab"}, {"TimeDegelosSab"}, {"NumDegelosDom"},
  {"TimeDegelosDom"}, {"SP_Normal"}, {"SP_Eco"}, {"HIsterese2"}, {"DoorTimeEcoOn"}, {"DifTempEcoOn"},
  {"DifTempEcoOff"}, {"EcoTimeOut"}, {"SP_FF"}, {"Time_FF"}, {"FanTon"}, {"FanToff"}, {"RefrErrTon"},
  {"RefrErrToff"}, {"DefrInitDelay"}, {"DefrInitCond"}, {"DoorTimeDefr"}, {"DefrTempInit"}, {"DoorTimeFanOff"},
  {"DoorTimeCompOff"}, {"AlrS3_Lim2"}, {"AlrS3_Dif"}, {"TmaxCompOn"}, {"AlrInibT"}, {"AlrS3_Lim1"}, {"DoorTimeBuzz"},
  {"BuzzEnable"}, {"Mode_D1_S3"}, {"Mode_D2"}, {"Offset2"}, {"Offset3"}, {"TempFilter"}, {"KeyLock"},
  {"KeyTimeLock"}, {"ShutdownEn"}, {"ModoOpAlarme"}, {"TimeManut"}, {"TimeValTempS2S3Defr"}, {"TimeToHighPresAlrm"},
  {"TimeToLowPresAlrm"}, {"DelayOnLowPresAlrm"}, {"DelayAfterHighPresAlrm"}, {"DelayAfterLowPresAlrm"},
  {"SeconDefrost"}, {"Enable_SP2"}, {"Enable_SP3"}, {"Enable_SP4"}, {"Enable_SP5"}, {"SP2_Normal"}, {"SP3_Normal"},
  {"SP4_Normal"}, {"SP5_Normal"}, {"SP2_Eco"}, {"SP3_Eco"}, {"SP4_Eco"}, {"SP5_Eco"}, {"TimeAfterFirstCicle"},
  {"AlrmInitTemp"}, {"AlrmTmrDefEnd"}, {"DtLog_Opr"}, {"DtLog_Tmr"}, {"DtLog_VarTemp"}, {"DtLog_VarOut"},
  {"DtLog_Warp"}, {"ActivePreset"}, {"TipoBetaSensor"},
};
// k_qm140 with tempoIndicTravada inserted, LockMode in place of bloqueiaTeclas, and five DtLog_
// columns, nivelLogico and AlarmePorta appended. The first twelve columns still match by position;
// retardoEnerg is 13th there and 14th here. The datalog names include VarTemp and VarOut, not the
// plain DtLog_Var of other arrays.
constexpr SchemaColumn k_qm140log[] = {
  {"setpoint"}, {"offset"}, {"minSetpoint"}, {"maxSetpoint"}, {"histerese"}, {"modoOper"}, {"retardo_lig"},
  {"retardo_desl"}, {"tempoRefr"}, {"tempoDeg"}, {"energInstr"}, {"indicTravada"}, {"tempoIndicTravada"},
  {"retardoEnerg"}, {"tempoFinalCicl"}, {"compErroSensor"}, {"TempLigEmErro"}, {"TempDeslEmErro"}, {"filtroDig"},
  {"LockMode"}, {"tempoTeclas"}, {"deslFuncCtrl"}, {"DtLog_Opr"}, {"DtLog_Tmr"}, {"DtLog_VarTemp"}, {"DtLog_VarOut"},
  {"DtLog_Warp"}, {"nivelLogico"}, {"AlarmePorta"},
};
// The same list as k_qm164 with one extra column, BuzzEnabled, in 21st place after DelayAlarme. In
// both the Out2 columns are split by the Timer ones: ModoOut2 to TempoOut2Desl come before
// TimerInitState, and LimMinOut2 to DelayOut2 after TimerMinTemp.
constexpr SchemaColumn k_qm147[] = {
  {"Setpoint1"}, {"Setpoint2"}, {"Offset"}, {"ModoOut1"}, {"LimMinOut1"}, {"LimMaxOut1"}, {"HisterOut1"},
  {"DelayOut1"}, {"ModoOut2"}, {"BaseTempoOut2"}, {"TempoOut2Lig"}, {"TempoOut2Desl"}, {"TimerInitState"},
  {"TimerAtreladoTherm"}, {"TimerMinTemp"}, {"LimMinOut2"}, {"LimMaxOut2"}, {"HisterOut2"}, {"DelayOut2"},
  {"DelayAlarme"}, {"BuzzEnabled"}, {"OutStateOnError"}, {"TempoOutLig"}, {"TempoOutDesl"}, {"DigFilter"},
  {"KeyLockMode"}, {"KeyLockTime"}, {"StandbyMode"},
};
// k_qm147 without BuzzEnabled, 27 columns against 28. The first twenty agree in name and position,
// and from OutStateOnError on each column sits one place earlier here. The array is written out in
// full, so a change to the common columns has to be repeated in the other one.
constexpr SchemaColumn k_qm164[] = {
  {"Setpoint1"}, {"Setpoint2"}, {"Offset"}, {"ModoOut1"}, {"LimMinOut1"}, {"LimMaxOut1"}, {"HisterOut1"},
  {"DelayOut1"}, {"ModoOut2"}, {"BaseTempoOut2"}, {"TempoOut2Lig"}, {"TempoOut2Desl"}, {"TimerInitState"},
  {"TimerAtreladoTherm"}, {"TimerMinTemp"}, {"LimMinOut2"}, {"LimMaxOut2"}, {"HisterOut2"}, {"DelayOut2"},
  {"DelayAlarme"}, {"OutStateOnError"}, {"TempoOutLig"}, {"TempoOutDesl"}, {"DigFilter"}, {"KeyLockMode"},
  {"KeyLockTime"}, {"StandbyMode"},
};
// Numbered families are of different lengths here: three each for Unit, TempRec, Display and
// PresetRec, two each for TempAlarm, AlarmType, BuzzMode and Rec. Unit and TempRec alternate, so
// Unit2 follows TempRec1. k_qm148v4 differs from this row at a single point, the column
// StateDelay.
constexpr SchemaColumn k_qm148[] = {
  {"Mode"}, {"Unit1"}, {"TempRec1"}, {"Unit2"}, {"TempRec2"}, {"Unit3"}, {"TempRec3"}, {"Display1"}, {"TempAlarm1"},
  {"AlarmType1"}, {"BuzzMode1"}, {"Out1State"}, {"UnitTempOn"}, {"TempOn"}, {"UnitTempOff"}, {"TempOff"},
  {"Display2"}, {"InitialState"}, {"DigitalStart"}, {"StateDelay"}, {"PresetRec1"}, {"PresetRec2"}, {"PresetRec3"},
  {"Factor"}, {"Display3"}, {"ContactType"}, {"Frequency"}, {"TempAlarm2"}, {"AlarmType2"}, {"BuzzMode2"},
  {"DoReset"}, {"Rec1"}, {"Rec2"},
};
// k_qm148 with StateDelay replaced by three columns, TimerCiclicNumber, DelayTon and DelayToff, so
// 33 - 1 + 3 = 35. Everything before DigitalStart matches by position, and everything from
// PresetRec1 on is two places later than in the other array.
constexpr SchemaColumn k_qm148v4[] = {
  {"Mode"}, {"Unit1"}, {"TempRec1"}, {"Unit2"}, {"TempRec2"}, {"Unit3"}, {"TempRec3"}, {"Display1"}, {"TempAlarm1"},
  {"AlarmType1"}, {"BuzzMode1"}, {"Out1State"}, {"UnitTempOn"}, {"TempOn"}, {"UnitTempOff"}, {"TempOff"},
  {"Display2"}, {"InitialState"}, {"DigitalStart"}, {"TimerCiclicNumber"}, {"DelayTon"}, {"DelayToff"},
  {"PresetRec1"}, {"PresetRec2"}, {"PresetRec3"}, {"Factor"}, {"Display3"}, {"ContactType"}, {"Frequency"},
  {"TempAlarm2"}, {"AlarmType2"}, {"BuzzMode2"}, {"DoReset"}, {"Rec1"}, {"Rec2"},
};
// All ten columns of k_qm111 are present, with SetPoint moved from ninth to first place and
// modOperAgenda still last. atrela_agenda and atrelar are separate columns standing side by side,
// and the ones added between ProgTime and modOperAgenda make up most of the 21.
constexpr SchemaColumn k_qm149[] = {
  {"SetPoint"}, {"difer"}, {"offset"}, {"LimMin"}, {"LimMax"}, {"modOper"}, {"react"}, {"atrelar"},
  {"atrela_agenda"}, {"ProgTime"}, {"Indicacao"}, {"TempoScan"}, {"EntreScans"}, {"MaxTimeAlrmSetpoint"},
  {"TempOffAlarm"}, {"ModoDigFilter"}, {"DigFilter"}, {"KeyLockMode"}, {"KeyLockTime"}, {"StandbyMode"},
  {"modOperAgenda"},
};
// Has every column of k_qm145 except the four Volt_ ones and Lock_LightKeys, with new ones placed
// among them, such as Time_Additional_First_Defros, AuxDefrost, Fan_MaxTime and the FastDefros_
// and Condensation_ columns. Temp_Filter1Mode also moves to stand before Temp_Filter1. The _r1 to
// _r3 families are the same nine. Names can be carried across, positions can't.
constexpr SchemaColumn k_qm150[] = {
  {"RecAtual"}, {"SetP_Normal_r1"}, {"SetP_Normal_r2"}, {"SetP_Normal_r3"}, {"SetP_Econom_r1"}, {"SetP_Econom_r2"},
  {"SetP_Econom_r3"}, {"SetP_Min"}, {"SetP_Max"}, {"Hist_Normal_r1"}, {"Hist_Normal_r2"}, {"Hist_Normal_r3"},
  {"Hist_Econom_r1"}, {"Hist_Econom_r2"}, {"Hist_Econom_r3"}, {"Hist_SegurAntiCong"}, {"Temp_S2Enable"},
  {"Temp_Filter1Mode"}, {"Temp_Filter1"}, {"Temp_Offset1"}, {"Temp_Offset2"}, {"Temp_Offset3"}, {"Defros_Type"},
  {"Defros_InitCond"}, {"Defros_BetwTmr_r1"}, {"Defros_BetwTmr_r2"}, {"Defros_BetwTmr_r3"},
  {"Time_Additional_First_Defros"}, {"Defros_InitTempEvp_r1"}, {"Defros_InitTempEvp_r2"}, {"Defros_InitTempEvp_r3"},
  {"Defros_InitTempOk"}, {"Defros_RecolGas"}, {"Defros_EndTempEvp_r1"}, {"Defros_EndTempEvp_r2"},
  {"Defros_EndTempEvp_r3"}, {"Defros_EndTempAmb_r1"}, {"Defros_EndTempAmb_r2"}, {"Defros_EndTempAmb_r3"},
  {"Defros_NotBetwTmr"}, {"Defros_MaxTmr_r1"}, {"Defros_MaxTmr_r2"}, {"Defros_MaxTmr_r3"}, {"Defros_LockInd"},
  {"Defros_OnInit"}, {"Defros_DrainTmr"}, {"AuxDefrost"}, {"Fan_ModeNormal"}, {"Fan_ModeEconom"}, {"Fan_OnTmr"},
  {"Fan_OffTmr"}, {"Fan_OpnDoor"}, {"Fan_TempEvpOff"}, {"Fan_TempEvpDrain"}, {"Fan_DrainTmr"}, {"Fan_MaxTime"},
  {"Door_FunctionMode"}, {"Door_OpnTmrDefros"}, {"Door_OpnTmrOffCompFan"}, {"Door_UnitTmr"}, {"Door_LightTmr"},
  {"Door_EconoTmr"}, {"Door_EconoTmrOut"}, {"Door_HistSegTmr"}, {"Comp_TmrMinOff"}, {"Comp_TmrMinOn"},
  {"Comp_ErrOn"}, {"Comp_ErrOff"}, {"Comp_TmrInit"}, {"FastDefros_TimeLimit"}, {"FastDefros_TimeMax"},
  {"AntiCondensation_Temp"}, {"AntiCondensation_Control"}, {"Condensation_MaxTempOutOff"},
  {"Condensation_MaxTempDiferencial"}, {"Condensation_HighTempDiferencial"}, {"Lamp_Alarm"}, {"Alrm_CompSetPMaxTmr"},
  {"Alrm_TempMin"}, {"Alrm_TempMax"}, {"Alrm_DoorTmr"}, {"Alrm_TempTmr"}, {"Alrm_InitTemp"}, {"Alrm_TmrDefEnd"},
  {"Lock_Keys_Mode"}, {"Lock_Keys"}, {"Lock_Functions"},
};
// The fourth _est group isn't next to the other three: modo_est4 to retardo_est4 come after the
// buzzer columns, followed by the alarm_ ones. The row ends with Hab_Patamar and five alternating
// pairs, Temperatura_Pat1, Tempo_Pat1 and so on. As in k_qm106, the ton_est3 and toff_est3 columns
// are separated from the rest of their group by the timer columns.
constexpr SchemaColumn k_qm151[] = {
  {"setpoint1"}, {"setpoint2"}, {"setpoint3"}, {"setpoint4"}, {"offset"}, {"modo_est1"}, {"liminf_est1"},
  {"limsup_est1"}, {"hister_est1"}, {"retardo_est1"}, {"modo_est2"}, {"liminf_est2"}, {"limsup_est2"},
  {"hister_est2"}, {"retardo_est2"}, {"modo_est3"}, {"liminf_est3"}, {"limsup_est3"}, {"hister_est3"},
  {"retardo_est3"}, {"base_timer"}, {"tempo_ativ"}, {"ton_est3"}, {"toff_est3"}, {"modo_timer"}, {"modo_buz"},
  {"liminf_buz"}, {"limsup_buz"}, {"ton_buz"}, {"toff_buz"}, {"inibicao_buz_init"}, {"buzzer_react"}, {"modo_est4"},
  {"liminf_est4"}, {"limsup_est4"}, {"hister_est4"}, {"retardo_est4"}, {"alarm_inib_start"}, {"alarm_react"},
  {"alarm_on"}, {"alarm_off"}, {"alarm_inib"}, {"modo_filtro"}, {"intensidade"}, {"bloqueio"}, {"tempo_bloq"},
  {"deslig_controle"}, {"Hab_Patamar"}, {"Temperatura_Pat1"}, {"Tempo_Pat1"}, {"Temperatura_Pat2"}, {"Tempo_Pat2"},
  {"Temperatura_Pat3"}, {"Tempo_Pat3"}, {"Temperatura_Pat4"}, {"Tempo_Pat4"}, {"Temperatura_Pat5"}, {"Tempo_Pat5"},
};
// Two halves with the same arrangement and one closing TimeInit, 35 + 35 + 1 = 71 columns. The two
// digits at the end of a name are half and input, so OffsetAin21 is the counterpart of
// OffsetAin11. Within a half, the two Ain inputs have seven columns, In1 to In3 have six, and the
// last two have only their Config column, followed by one Dout.
constexpr SchemaColumn k_qm152[] = {
  {"HabOutputAin11"}, {"ConfigAin11"}, {"AlarmFaixaAin11"}, {"TimeValidAin11"}, {"OffsetAin11"}, {"LimiteInfAin11"},
  {"LimiteSupAin11"}, {"HabOutputAin12"}, {"ConfigAin12"}, {"AlarmFaixaAin12"}, {"TimeValidAin12"}, {"OffsetAin12"},
  {"LimiteInfAin12"}, {"LimiteSupAin12"}, {"ConfigIn11"}, {"AlarmFaixaIn11"}, {"TimeValidIn11"}, {"OffsetIn11"},
  {"LimiteInfIn11"}, {"LimiteSupIn11"}, {"ConfigIn12"}, {"AlarmFaixaIn12"}, {"TimeValidIn12"}, {"OffsetIn12"},
  {"LimiteInfIn12"}, {"LimiteSupIn12"}, {"ConfigIn13"}, {"AlarmFaixaIn13"}, {"TimeValidIn13"}, {"OffsetIn13"},
  {"LimiteInfIn13"}, {"LimiteSupIn13"}, {"ConfigIn14"}, {"ConfigIn15"}, {"Dout1"}, {"HabOutputAin21"},
  {"ConfigAin21"}, {"AlarmFaixaAin21"}, {"TimeValidAin21"}, {"OffsetAin21"}, {"LimiteInfAin21"}, {"LimiteSupAin21"},
  {"HabOutputAin22"}, {"ConfigAin22"}, {"AlarmFaixaAin22"}, {"TimeValidAin22"}, {"OffsetAin22"}, {"LimiteInfAin22"},
  {"LimiteSupAin22"}, {"ConfigIn21"}, {"AlarmFaixaIn21"}, {"TimeValidIn21"}, {"OffsetIn21"}, {"LimiteInfIn21"},
  {"LimiteSupIn21"}, {"ConfigIn22"}, {"AlarmFaixaIn22"}, {"TimeValidIn22"}, {"OffsetIn22"}, {"LimiteInfIn22"},
  {"LimiteSupIn22"}, {"ConfigIn23"}, {"AlarmFaixaIn23"}, {"TimeValidIn23"}, {"OffsetIn23"}, {"LimiteInfIn23"},
  {"LimiteSupIn23"}, {"ConfigIn24"}, {"ConfigIn25"}, {"Dout2"}, {"TimeInit"},
};
// Sixteen of these nineteen columns return in k_qm153v8; temp_overheat_hab_S3, resfr_S3 and
// StandByMode don't. The offsets have the sensor at the end, offset_S1, where k_qm114 writes
// S1_Offset. hist_over exists for S2 and S3 only, so there is no hist_over_S1 to look up here,
// though k_qm125 has one.
constexpr SchemaColumn k_qm153[] = {
  {"visual_preferencial"}, {"Dife_liga"}, {"Dife_desliga"}, {"temp_antifreezS1"}, {"temp_overS1_desliga"},
  {"temp_overS2_desliga"}, {"temp_overheat_hab_S3"}, {"resfr_S3"}, {"hist_over_S2"}, {"hist_over_S3"}, {"offset_S1"},
  {"offset_S2"}, {"offset_S3"}, {"atrela_S3"}, {"temp_minima_S1_liga"}, {"delay_inicial"}, {"KeyLockMode"},
  {"KeyLockTime"}, {"StandByMode"},
};
// Replaces three columns of k_qm153 with nine others, 25 in total. Of the new names
// temp_overheat_S3 is close to the former temp_overheat_hab_S3 but isn't the same column, and the
// row ends with KeyLockTime because StandByMode is absent. Code that handles both tables has to
// check for that column instead of assuming it.
constexpr SchemaColumn k_qm153v8[] = {
  {"visual_preferencial"}, {"Dife_liga"}, {"Dife_desliga"}, {"temp_antifreezS1"}, {"temp_overS1_desliga"},
  {"temp_overS2_desliga"}, {"TimeManualPump"}, {"TubeVacuum"}, {"TubeVacuumOn"}, {"TubeVacuumOff"},
  {"TubeVacuumTempS1"}, {"TubeVacuumHistProtect"}, {"DiginS3Mode"}, {"temp_overheat_S3"}, {"Cooling"},
  {"hist_over_S2"}, {"hist_over_S3"}, {"offset_S1"}, {"offset_S2"}, {"offset_S3"}, {"atrela_S3"},
  {"temp_minima_S1_liga"}, {"delay_inicial"}, {"KeyLockMode"}, {"KeyLockTime"},
};
// k_qm114 extended from three numbers to four, with TempoBloq as the last column, twelve in all.
// The arrangement is still by kind: S1_On to S4_On, then S1_Offset to S4_Offset, then the three
// mode columns.
constexpr SchemaColumn k_qm154[] = {
  {"S1_On"}, {"S2_On"}, {"S3_On"}, {"S4_On"}, {"S1_Offset"}, {"S2_Offset"}, {"S3_Offset"}, {"S4_Offset"},
  {"Indicacao"}, {"DifMode"}, {"AvgMode"}, {"TempoBloq"},
};
// Shares the modo_est, liminf_est, limsup_est and hister_est names with k_qm151, but the delay of
// each group is Delay_OUT1 to Delay_OUT4 here and retardo_est1 to retardo_est4 there. The four
// setpoints come late in the row, after Digin_Mode, and not at its start. There are no Pat
// columns, and the datalogger ones at the end have no common prefix.
constexpr SchemaColumn k_qm151log[] = {
  {"Modo_Funcionamento"}, {"Offset"}, {"modo_est1"}, {"liminf_est1"}, {"limsup_est1"}, {"hister_est1"},
  {"Delay_OUT1"}, {"modo_est2"}, {"liminf_est2"}, {"limsup_est2"}, {"hister_est2"}, {"Delay_OUT2"}, {"modo_est3"},
  {"liminf_est3"}, {"limsup_est3"}, {"hister_est3"}, {"Delay_OUT3"}, {"Timer_Base"}, {"Timer_activation"},
  {"ton_buz"}, {"toff_buz"}, {"Op_TimerCiclico"}, {"modo_buz"}, {"liminf_buz"}, {"limsup_buz"}, {"Buzzer_On"},
  {"Buzzer_Off"}, {"Buzzer_inib"}, {"Buzzer_reat"}, {"modo_est4"}, {"liminf_est4"}, {"limsup_est4"}, {"hister_est4"},
  {"Delay_OUT4"}, {"Inib_alarme"}, {"Reat_alarme"}, {"Alarm_On"}, {"Alarm_Off"}, {"Alarme_inib"}, {"Modo_filtro"},
  {"Intensidade_filtro"}, {"Bloqueio_Func"}, {"Tempo_Bloqueio"}, {"Deslig_Controle"}, {"RS485Addr"},
  {"Modo_Rodizio"}, {"Rod_Temp"}, {"Max_new_out"}, {"Min_new_out"}, {"Base_Al_Porta"}, {"Temp_Al_Porta"},
  {"Digin_Mode"}, {"setpoint1"}, {"setpoint2"}, {"setpoint3"}, {"setpoint4"}, {"Tempo_Manut"}, {"HACCP_Hab"},
  {"HACCP_Low"}, {"HACCP_High"}, {"HACCP_Inib"}, {"ModoDatalogger"}, {"PeriodoAmostragem"}, {"VariacaoTemp"},
  {"VariacaoInOut"}, {"SobreDatalogger"},
};
// Two groups of six, modo_aux1 to A1_Tmr and modo_aux2 to A2_Tmr, whose names carry the number in
// three ways: aux1, SP1 and A1. Many of the remaining names match k_qm153, but the first column is
// visualizacao_preferencial here and visual_preferencial there, and this array also has
// hist_over_S1.
constexpr SchemaColumn k_qm125[] = {
  {"visualizacao_preferencial"}, {"Dife_liga"}, {"Dife_desliga"}, {"temp_minima_S1_liga"}, {"delay_inicial"},
  {"dife_neg_dissipacao"}, {"temp_min_dissipaS2"}, {"temp_antifreezS1"}, {"hist_antifreezS1"},
  {"tempo_min_antifreezS1"}, {"temp_overS1_desliga"}, {"hist_over_S1"}, {"temp_overS2_desliga"}, {"hist_over_S2"},
  {"modo_aux1"}, {"Setpoint_SP1"}, {"difer_histerese_SP1"}, {"LimMinSetpoint_SP1"}, {"LimMaxSetpoint_SP1"},
  {"A1_Tmr"}, {"modo_aux2"}, {"Setpoint_SP2"}, {"difer_histerese_SP2"}, {"LimMinSetpoint_SP2"},
  {"LimMaxSetpoint_SP2"}, {"A2_Tmr"}, {"Ton_tempo_scan"}, {"Toff_intervalo_entre_scans"}, {"modo_apoios_agenda"},
  {"resfr_S3"}, {"aux1_atrelado_antifreezS1"}, {"offset_S1"}, {"offset_S2"}, {"offset_S3"}, {"atrela_S3"},
  {"tempo_max_sem_atingir_Setpoint"}, {"tempo_OFF_Alarme"}, {"modo_DigiIn"}, {"Habilita_bomba"},
  {"Apoio_desligado_bomba"}, {"KeyLockMode"}, {"KeyLockTime"}, {"StandByMode"}, {"ModAgenda"},
};
// Eleven columns with no setpoint, hysteresis or limit column among them. Offset is first and is
// the only one of its kind. The last two, KeyLockTime and StandByMode, are also found at the end
// of k_qm159, but this layout has no mode column for the key lock.
constexpr SchemaColumn k_qm158[] = {
  {"Offset"}, {"TempHeating"}, {"TimeHeating"}, {"TimeCooling"}, {"TimeDisc"}, {"TempMinDisc"}, {"TimeBuzz"},
  {"DigIn3Mode"}, {"DigitalFilter"}, {"KeyLockTime"}, {"StandByMode"},
};
// The numbering style changes from column to column: point1 and point2, LimMinSetpoint01 and
// LimMinSetpoint02, delay_OUT1 and delay_OUT2, and even modOut1 against Modo_OUT2. The names have
// to be taken as listed. offset stands third, while offset2 comes much later, after voltmin,
// voltmax and timeoutvolts.
constexpr SchemaColumn k_qm159[] = {
  {"point1"}, {"point2"}, {"offset"}, {"modOut1"}, {"LimMinSetpoint01"}, {"LimMaxSetpoint01"}, {"difer_histerese01"},
  {"delay_OUT1"}, {"Modo_OUT2"}, {"Base_Tempo_OUT2"}, {"Tempo_OUT2_ligada"}, {"Tempo_OUT2_desligada"},
  {"Estado_ini_timer"}, {"atrela_therm_timer"}, {"Temp_min_desliga_timer"}, {"LimMinSetpoint02"},
  {"LimMaxSetpoint02"}, {"difer_histerese02"}, {"delay_OUT2"}, {"Tempo_inibe_alarme"}, {"BuzzEnable"},
  {"situacao_erro_compressor"}, {"tempo_ligado_err"}, {"tempo_desligado_err"}, {"voltmin"}, {"voltmax"},
  {"timeoutvolts"}, {"offset2"}, {"show"}, {"digInMode"}, {"inercia_filtro_digital"}, {"Mode_KeyLock"},
  {"KeyLockTime"}, {"StandByMode"},
};
// Two blocks of fourteen columns in the same order, Modo_OUT1 to DelayAlarme_OUT1 and Modo_OUT2 to
// DelayAlarme_OUT2, so a column of the first has its counterpart exactly fourteen places later.
// TOFF stands before TON in each block and in the OUTAlarm pair, the reverse of the ton and toff
// order in k_qm106. Names can end in 01, _OUT1 or _S1 for the same block.
constexpr SchemaColumn k_qm161[] = {
  {"Setpoint01"}, {"Setpoint02"}, {"Modo_OUT1"}, {"Histerese01"}, {"LimMinSetpoint01"}, {"LimMaxSetpoint01"},
  {"Delay_OUT1"}, {"DelayInicial_OUT1"}, {"Modo_Timer_OUT1"}, {"TOFF_OUT1"}, {"TON_OUT1"}, {"Offset_S1"},
  {"Modo_Alarme_OUT1"}, {"LimMinAlarm_OUT1"}, {"LimMaxAlarm_OUT1"}, {"DelayAlarme_OUT1"}, {"Modo_OUT2"},
  {"Histerese02"}, {"LimMinSetpoint02"}, {"LimMaxSetpoint02"}, {"Delay_OUT2"}, {"DelayInicial_OUT2"},
  {"Modo_Timer_OUT2"}, {"TOFF_OUT2"}, {"TON_OUT2"}, {"Offset_S2"}, {"Modo_Alarme_OUT2"}, {"LimMinAlarm_OUT2"},
  {"LimMaxAlarm_OUT2"}, {"DelayAlarme_OUT2"}, {"Modo_OUTAlarm"}, {"TOFF_OUTAlarm"}, {"TON_OUTAlarm"}, {"Show"},
  {"AlarmErrSensor"}, {"BuzzEnable"}, {"DigInMode"}, {"Filtro_digital_S1"}, {"Filtro_digital_S2"}, {"Mode_KeyLock"},
  {"KeyLockTime"}, {"StandByMode"},
};
// Uses many of the first-block names of k_qm161, such as Modo_OUT1, LimMinSetpoint01 and
// DelayAlarme_OUT1, in a different order. Setpoint and Histerese carry no number here, where the
// other array has Setpoint01 and Histerese01. There are no timer columns, and the digital inputs
// have three mode columns instead of one.
constexpr SchemaColumn k_qm162[] = {
  {"Modo_OUT1"}, {"Setpoint"}, {"Histerese"}, {"Delay_OUT1"}, {"Offset_S1"}, {"LimMinSetpoint01"},
  {"LimMaxSetpoint01"}, {"DelayInicial_OUT1"}, {"LimPress_4mA"}, {"LimPress_20mA"}, {"Modo_Alarme_OUT1"},
  {"LimMinAlarm_OUT1"}, {"LimMaxAlarm_OUT1"}, {"DelayAlarme_OUT1"}, {"MaxOperationTime"}, {"DigInMode1"},
  {"DigInMode2"}, {"DigInMode3"}, {"DelaySetpoint"}, {"Mode_KeyLock"}, {"KeyLockTime"}, {"StandByMode"},
};
// Two blocks of twenty columns, Mod_OperEst1 to TempMaxOpOut1 and Mod_OperEst2 to TempMaxOpOut2.
// Thirteen columns that exist only once, LimInfMcaP1 to HabAlarmTrocaFiltro, stand between them,
// so the counterpart of a first-block column is 33 places later and not 20: SetPoint_1 is 4th and
// SetPoint_2 is 37th.
constexpr SchemaColumn k_qm163[] = {
  {"Indic_Display"}, {"Ret_EnerInstument"}, {"Mod_OperEst1"}, {"SetPoint_1"}, {"DifControlPressOut1"},
  {"MinSetPointPress_1"}, {"MaxSetPointPress_1"}, {"LimInfP1"}, {"LimSupP1"}, {"DeslIndPresP1"},
  {"AlarmPressBaixP1"}, {"AlarmPressAltP1"}, {"SetPointOutp1"}, {"DifContrOut1"}, {"MinSetPointTemp_1"},
  {"MaxSetPointTemp_1"}, {"DeslIndTempT1"}, {"AlarmTempBaixT1"}, {"AlarmTempAltT1"}, {"TempValSetOut1"},
  {"TempMinOutOff1"}, {"TempMaxOpOut1"}, {"LimInfMcaP1"}, {"LimSupMcaP1"}, {"DesIndProfP1"}, {"ControlReservAgua"},
  {"SetPointReservAgua"}, {"HistereseReservAgua"}, {"NivelInstalP1"}, {"nivelCritAgua"}, {"TempoControleOn"},
  {"TempoControleOff"}, {"ControlFiltrosBombaOn"}, {"ControlFiltrosBombaOff"}, {"HabAlarmTrocaFiltro"},
  {"Mod_OperEst2"}, {"SetPoint_2"}, {"DifControlPressOut2"}, {"MinSetPointPress_2"}, {"MaxSetPointPress_2"},
  {"LimInfP2"}, {"LimSupP2"}, {"DeslIndPresP2"}, {"AlarmPressBaixP2"}, {"AlarmPressAltP2"}, {"SetPointOutp2"},
  {"DifContrOut2"}, {"MinSetPointTemp_2"}, {"MaxSetPointTemp_2"}, {"DeslIndTempT2"}, {"AlarmTempBaixT2"},
  {"AlarmTempAltT2"}, {"TempValSetOut2"}, {"TempMinOutOff2"}, {"TempMaxOpOut2"}, {"TempoValAlarm"}, {"ModFuncIn1"},
  {"ModFuncIn2"}, {"TempoRodizio"}, {"TimeValChaveLfuxo"}, {"NumTentFaltaFluxo"}, {"FluidoRefrig"},
  {"CalcSuperAque"}, {"AlarmerSupAqueBaixo"}, {"AlarmerSupAqueAlto"}, {"CalcSubRes"}, {"AlarmerSubResBaixo"},
  {"AlarmerSubResAlto"}, {"ControlCondFlut"}, {"CondFlutTemp"}, {"CondAdibTempExt"}, {"CondAdibDifBonbaOn"},
  {"CondAdibDifBonbaOff"}, {"EvapFlutuante"}, {"AlarmModeP1"}, {"AlarmModeP2"}, {"AlarmModeT1"}, {"AlarmModeT2"},
  {"AutoRearmLimit"}, {"DelayAfterAlarm"}, {"ModBloc"}, {"TimeBloc"}, {"DesliFuncControl"},
};
// The common base of four arrays. k_qm166 adds four VOLTAGE_ columns, k_qm165_eco adds COMPR_TYPE
// and the INV_ columns, and k_qm166_eco adds both. All four are written out in full, so a change
// to the common part has to be repeated in each of them. PRESET and SENSOR_CURVE stay last in all
// four.
constexpr SchemaColumn k_qm165[] = {
  {"SP_R1"}, {"SP_R2"}, {"SP_R3"}, {"SP_R4"}, {"ECO_SP_R1"}, {"ECO_SP_R2"}, {"ECO_SP_R3"}, {"ECO_SP_R4"}, {"SP_MIN"},
  {"SP_MAX"}, {"SP_HYST"}, {"SP_HYST_ECO"}, {"FILTER_RISING"}, {"FILTER_FALLING"}, {"S1_OFFSET"}, {"S2_OFFSET"},
  {"FAST_FREEZING_SETPOINT_R1"}, {"FAST_FREEZING_SETPOINT_R2"}, {"FAST_FREEZING_SETPOINT_R3"},
  {"FAST_FREEZING_SETPOINT_R4"}, {"FAST_FREEZING_TIME"}, {"DEFROST_TYPE"}, {"DEFROST_START_TYPE"},
  {"DEFROST_INTERVAL"}, {"DEFROST_ADDITIONAL_TIME"}, {"DEFROST_START_TEMP"}, {"DEFROST_START_DELTA"},
  {"DEFROST_TEMP_TIME"}, {"DEFROST_ON_STARTING"}, {"DEFROST_SMOOTH"}, {"SECOND_DEFROST_OUTPUT"}, {"PREDEFROST_TIME"},
  {"DEFROST_END_TEMP_S2"}, {"DEFROST_END_TEMP_S1"}, {"DEFROST_TIME_MAX"}, {"DEFROST_DRAIN_TIME"}, {"FAN_MODE"},
  {"FAN_ON_TIME"}, {"FAN_OFF_TIME"}, {"FAN_OPENDOOR_ON"}, {"FAN_TEMPERATURE_OFF"}, {"DEFROST_FAN_TEMP"},
  {"DEFROST_FAN_DELAY"}, {"DOOR_SENSOR_MODE"}, {"DEFROST_INSTANT_TIME"}, {"DOOR_OPEN_COMP_OFF_TIME"},
  {"DOOR_LIGHT_TIME"}, {"DOOR_ECO_TIME"}, {"DOOR_ECO_MAX_TIME"}, {"COMPR_MIN_TIME_ON"}, {"COMPR_MIN_TIME_OFF"},
  {"COMPR_ERROR_ON"}, {"COMPR_ERROR_OFF"}, {"COMPR_STARTING_DELAY"}, {"LAMP_ALARM_MODE"}, {"ALARM_TEMPERATURE_MIN"},
  {"ALARM_TEMPERATURE_MAX"}, {"ALARM_OPEN_DOOR"}, {"ALARM_TEMP_TIME_DELAY"}, {"ALARM_STARTING_TIME_DELAY"},
  {"ALARM_SETPOINT_UNREACHABLE"}, {"ALARM_TIME_END_DEFROST"}, {"DISPLAY_MODE"}, {"DEFROST_DISPLAY_MODE"},
  {"DEFROST_DISPLAY_LOCK_TIME"}, {"LOCK_MODE"}, {"LOCK_TIME"}, {"SHUTDOWN_CONTROL"}, {"PRESET"}, {"SENSOR_CURVE"},
};
// k_qm165 with VOLTAGE_MIN, VOLTAGE_MAX, VOLTAGE_OFFSET and VOLTAGE_TIME_VALIDATION inserted
// between SHUTDOWN_CONTROL and PRESET. Up to SHUTDOWN_CONTROL both arrays agree by position; only
// PRESET and SENSOR_CURVE move, four places later.
constexpr SchemaColumn k_qm166[] = {
  {"SP_R1"}, {"SP_R2"}, {"SP_R3"}, {"SP_R4"}, {"ECO_SP_R1"}, {"ECO_SP_R2"}, {"ECO_SP_R3"}, {"ECO_SP_R4"}, {"SP_MIN"},
  {"SP_MAX"}, {"SP_HYST"}, {"SP_HYST_ECO"}, {"FILTER_RISING"}, {"FILTER_FALLING"}, {"S1_OFFSET"}, {"S2_OFFSET"},
  {"FAST_FREEZING_SETPOINT_R1"}, {"FAST_FREEZING_SETPOINT_R2"}, {"FAST_FREEZING_SETPOINT_R3"},
  {"FAST_FREEZING_SETPOINT_R4"}, {"FAST_FREEZING_TIME"}, {"DEFROST_TYPE"}, {"DEFROST_START_TYPE"},
  {"DEFROST_INTERVAL"}, {"DEFROST_ADDITIONAL_TIME"}, {"DEFROST_START_TEMP"}, {"DEFROST_START_DELTA"},
  {"DEFROST_TEMP_TIME"}, {"DEFROST_ON_STARTING"}, {"DEFROST_SMOOTH"}, {"SECOND_DEFROST_OUTPUT"}, {"PREDEFROST_TIME"},
  {"DEFROST_END_TEMP_S2"}, {"DEFROST_END_TEMP_S1"}, {"DEFROST_TIME_MAX"}, {"DEFROST_DRAIN_TIME"}, {"FAN_MODE"},
  {"FAN_ON_TIME"}, {"FAN_OFF_TIME"}, {"FAN_OPENDOOR_ON"}, {"FAN_TEMPERATURE_OFF"}, {"DEFROST_FAN_TEMP"},
  {"DEFROST_FAN_DELAY"}, {"DOOR_SENSOR_MODE"}, {"DEFROST_INSTANT_TIME"}, {"DOOR_OPEN_COMP_OFF_TIME"},
  {"DOOR_LIGHT_TIME"}, {"DOOR_ECO_TIME"}, {"DOOR_ECO_MAX_TIME"}, {"COMPR_MIN_TIME_ON"}, {"COMPR_MIN_TIME_OFF"},
  {"COMPR_ERROR_ON"}, {"COMPR_ERROR_OFF"}, {"COMPR_STARTING_DELAY"}, {"LAMP_ALARM_MODE"}, {"ALARM_TEMPERATURE_MIN"},
  {"ALARM_TEMPERATURE_MAX"}, {"ALARM_OPEN_DOOR"}, {"ALARM_TEMP_TIME_DELAY"}, {"ALARM_STARTING_TIME_DELAY"},
  {"ALARM_SETPOINT_UNREACHABLE"}, {"ALARM_TIME_END_DEFROST"}, {"DISPLAY_MODE"}, {"DEFROST_DISPLAY_MODE"},
  {"DEFROST_DISPLAY_LOCK_TIME"}, {"LOCK_MODE"}, {"LOCK_TIME"}, {"SHUTDOWN_CONTROL"}, {"VOLTAGE_MIN"},
  {"VOLTAGE_MAX"}, {"VOLTAGE_OFFSET"}, {"VOLTAGE_TIME_VALIDATION"}, {"PRESET"}, {"SENSOR_CURVE"},
};
// Closely followed by k_qm168_v2 and, with more changes, by k_qm170. The column after
// EnableDriverMode is EnableEnergyBackup, which the first of those lacks, and the row ends with
// FloatingSuperheatBand. Two of the schedule names differ in more than the day:
// DefrostScheduleWorkDay and DefrostScheduleSat, but DefrostsScheduleSun.
constexpr SchemaColumn k_qm167[] = {
  {"ApplicationType"}, {"OverheatSetpoint"}, {"RefrigerantFluid"}, {"MinPressureP1"}, {"MaxPressureP1"},
  {"Setpoint"}, {"EconomicSetpoint"}, {"MinSetpoint"}, {"MaxSetpoint"}, {"Hysteresis"}, {"EconomicHysteresis"},
  {"PumpDownPressure"}, {"PumpDownMaxTime"}, {"EcoScheduleWorkDay"}, {"EcoScheduleSat"}, {"EcoScheduleSun"},
  {"EcoModeMaxTime"}, {"FastFreezingMaxTemp"}, {"FastFreezingMaxTime"}, {"CompressorOnTime"}, {"CompressorOffTime"},
  {"CompOnTimeError1"}, {"CompOffTimeError1"}, {"OverheatSensorErrorMode"}, {"ControllerDelay"}, {"DefrostMode"},
  {"DefrostStartupMode"}, {"DefrostAuxTime"}, {"FirstCycleOvertime"}, {"Sensor2TempDefrost"},
  {"DifferentialTempDefrost"}, {"PreDefrostDelaySensor2"}, {"DefrostOnControllerStartup"}, {"SmoothDefrost"},
  {"EnableTrayDefrost"}, {"WorkDayDefrosts"}, {"DefrostScheduleWorkDay"}, {"SaturdayDefrosts"},
  {"DefrostScheduleSat"}, {"SundayDefrosts"}, {"DefrostsScheduleSun"}, {"PreDefrostTime"}, {"TempS2DefrostOff"},
  {"TempS1DefrostOff"}, {"DefrostMaxTime"}, {"DrainageTime"}, {"FanOperationMode"}, {"TimerFanOn"}, {"TimerFanOff"},
  {"TimerDoorOpenFan"}, {"TempS2FanStop"}, {"TempS2FanStart"}, {"AfterDrainFanDelay"}, {"DigInput1OperationMode"},
  {"TimerOpenDoorDefrost"}, {"TimerOpenDoorCompOff"}, {"TimerClosedDoorStartEco"}, {"TimerClosedDoorLampOff"},
  {"AuxOutputMode"}, {"AlarmLowTempS1"}, {"AlarmHighTempS1"}, {"AlarmHysteresisS1"}, {"AlarmDelayS1"},
  {"TimerAlarmOpenDoor"}, {"CompressorTimeout"}, {"AlarmTimedDefrostEnd"}, {"EnableBuzzer"}, {"FilterTempRising"},
  {"FilterTempFalling"}, {"OffsetSensor1"}, {"OffsetSensor2"}, {"OffsetSensor3"}, {"OffsetP1"}, {"DisplayMode"},
  {"DefrostLockMode"}, {"DefrostLockTime"}, {"KeyLockMode"}, {"KeyLockTime"}, {"BlockControls"},
  {"EnableDriverMode"}, {"EnableEnergyBackup"}, {"PropGain"}, {"IntegralGain"}, {"DerivativeGain"},
  {"LowOverheatSetpoint"}, {"LowOverheatTI"}, {"LowEvaporationSetpoint"}, {"LowEvaporationTI"},
  {"HighEvaporationSetpoint"}, {"HighEvaporationTI"}, {"ProtectionAlarmDelay"}, {"ProtectionAlarmCompressorState"},
  {"ProtectionAlarmCompressorDelay"}, {"ValveMaxSteps"}, {"ValveStepRate"}, {"ValveOpenMin"}, {"ValveOpenMax"},
  {"ValveOpenIni"}, {"ValveOpenIniTime"}, {"ValveOpenTimeDefrost"}, {"ValveOpeningByHeatedGasDefrost"},
  {"FloatingSuperheatBand"},
};
// Differs from k_qm167 in three places: EnableEnergyBackup is absent, ValvePlusSteps,
// ValveNominalCurrent and ValveHoldingCurrent follow ValveMaxSteps, and the last column is
// FloatingSuperheatRange instead of FloatingSuperheatBand. The two tables can therefore exchange
// values by name for the rest, but not by position after EnableDriverMode.
constexpr SchemaColumn k_qm168_v2[] = {
  {"ApplicationType"}, {"OverheatSetpoint"}, {"RefrigerantFluid"}, {"MinPressureP1"}, {"MaxPressureP1"},
  {"Setpoint"}, {"EconomicSetpoint"}, {"MinSetpoint"}, {"MaxSetpoint"}, {"Hysteresis"}, {"EconomicHysteresis"},
  {"PumpDownPressure"}, {"PumpDownMaxTime"}, {"EcoScheduleWorkDay"}, {"EcoScheduleSat"}, {"EcoScheduleSun"},
  {"EcoModeMaxTime"}, {"FastFreezingMaxTemp"}, {"FastFreezingMaxTime"}, {"CompressorOnTime"}, {"CompressorOffTime"},
  {"CompOnTimeError1"}, {"CompOffTimeError1"}, {"OverheatSensorErrorMode"}, {"ControllerDelay"}, {"DefrostMode"},
  {"DefrostStartupMode"}, {"DefrostAuxTime"}, {"FirstCycleOvertime"}, {"Sensor2TempDefrost"},
  {"DifferentialTempDefrost"}, {"PreDefrostDelaySensor2"}, {"DefrostOnControllerStartup"}, {"SmoothDefrost"},
  {"EnableTrayDefrost"}, {"WorkDayDefrosts"}, {"DefrostScheduleWorkDay"}, {"SaturdayDefrosts"},
  {"DefrostScheduleSat"}, {"SundayDefrosts"}, {"DefrostsScheduleSun"}, {"PreDefrostTime"}, {"TempS2DefrostOff"},
  {"TempS1DefrostOff"}, {"DefrostMaxTime"}, {"DrainageTime"}, {"FanOperationMode"}, {"TimerFanOn"}, {"TimerFanOff"},
  {"TimerDoorOpenFan"}, {"TempS2FanStop"}, {"TempS2FanStart"}, {"AfterDrainFanDelay"}, {"DigInput1OperationMode"},
  {"TimerOpenDoorDefrost"}, {"TimerOpenDoorCompOff"}, {"TimerClosedDoorStartEco"}, {"TimerClosedDoorLampOff"},
  {"AuxOutputMode"}, {"AlarmLowTempS1"}, {"AlarmHighTempS1"}, {"AlarmHysteresisS1"}, {"AlarmDelayS1"},
  {"TimerAlarmOpenDoor"}, {"CompressorTimeout"}, {"AlarmTimedDefrostEnd"}, {"EnableBuzzer"}, {"FilterTempRising"},
  {"FilterTempFalling"}, {"OffsetSensor1"}, {"OffsetSensor2"}, {"OffsetSensor3"}, {"OffsetP1"}, {"DisplayMode"},
  {"DefrostLockMode"}, {"DefrostLockTime"}, {"KeyLockMode"}, {"KeyLockTime"}, {"BlockControls"},
  {"EnableDriverMode"}, {"PropGain"}, {"IntegralGain"}, {"DerivativeGain"}, {"LowOverheatSetpoint"},
  {"LowOverheatTI"}, {"LowEvaporationSetpoint"}, {"LowEvaporationTI"}, {"HighEvaporationSetpoint"},
  {"HighEvaporationTI"}, {"ProtectionAlarmDelay"}, {"ProtectionAlarmCompressorState"},
  {"ProtectionAlarmCompressorDelay"}, {"ValveMaxSteps"}, {"ValvePlusSteps"}, {"ValveNominalCurrent"},
  {"ValveHoldingCurrent"}, {"ValveStepRate"}, {"ValveOpenMin"}, {"ValveOpenMax"}, {"ValveOpenIni"},
  {"ValveOpenIniTime"}, {"ValveOpenTimeDefrost"}, {"ValveOpeningByHeatedGasDefrost"}, {"FloatingSuperheatRange"},
};
// Unlike most arrays, this one writes a declaration for each column. Apart from the last column it
// is "not null" without a type name, so these are not smallint columns although they must have a
// value. After the general settings come twenty recipes of three columns each, with a two-digit
// number: REC_01_SETPOINT, REC_01_TIMER, REC_01_STEAM_MODE, up to REC_20. STEAM_MODE without a
// prefix is a separate column.
constexpr SchemaColumn k_qm155[] = {
  {"OFFSET", "not null"}, {"SETPOINT_MINIMUM", "not null"}, {"SETPOINT_MAXIMUM", "not null"},
  {"HYSTERESIS", "not null"}, {"THERM_DELAY_OFF", "not null"}, {"NUMBER_ATTEMPTS", "not null"},
  {"IGNITION_TIME", "not null"}, {"IGNITION_INTERVAL", "not null"}, {"IGNITION_DELAY", "not null"},
  {"CONTROL_FIRST_DELAY", "not null"}, {"THERM_DELAY_ON", "not null"}, {"TIMER_TRIGGER", "not null"},
  {"TIMER_DIRECTION", "not null"}, {"TIMER_SCALE", "not null"}, {"TIMER_RESET_MODE", "not null"},
  {"TIMER_RESET_SCALE", "not null"}, {"TIMER_RESET_PRESET", "not null"}, {"STEAM_MODE", "not null"},
  {"STEAM_DELAY_AUT", "not null"}, {"STEAM_TIME_INTERVAL", "not null"}, {"STEAM_TEMPERATURE_MINIMUM", "not null"},
  {"LIGHT_TIME", "not null"}, {"TURBINE_TIME_ON", "not null"}, {"TURBINE_TIME_OFF", "not null"},
  {"LOCKING_MODE", "not null"}, {"LOCKING_TIME", "not null"}, {"OVEN_TYPE", "not null"}, {"SENSOR_TYPE", "not null"},
  {"TEMPERATURE_UNIT", "not null"}, {"LANGUAGE", "not null"}, {"BUZZER_SELECTION", "not null"},
  {"BUZZER_INTENSITY", "not null"}, {"DIGITAL_INPUT_TYPE", "not null"}, {"TURBINE_PROTECTION", "not null"},
  {"OVEN_SETPOINT", "not null"}, {"OVEN_TIMER", "not null"}, {"TURBINE_MODE", "not null"},
  {"STEAM_TIME_ON", "not null"}, {"STEAM_TIME_OFF", "not null"}, {"REC_SELECTED", "not null"},
  {"REC_01_SETPOINT", "not null"}, {"REC_01_TIMER", "not null"}, {"REC_01_STEAM_MODE", "not null"},
  {"REC_02_SETPOINT", "not null"}, {"REC_02_TIMER", "not null"}, {"REC_02_STEAM_MODE", "not null"},
  {"REC_03_SETPOINT", "not null"}, {"REC_03_TIMER", "not null"}, {"REC_03_STEAM_MODE", "not null"},
  {"REC_04_SETPOINT", "not null"}, {"REC_04_TIMER", "not null"}, {"REC_04_STEAM_MODE", "not null"},
  {"REC_05_SETPOINT", "not null"}, {"REC_05_TIMER", "not null"}, {"REC_05_STEAM_MODE", "not null"},
  {"REC_06_SETPOINT", "not null"}, {"REC_06_TIMER", "not null"}, {"REC_06_STEAM_MODE", "not null"},
  {"REC_07_SETPOINT", "not null"}, {"REC_07_TIMER", "not null"}, {"REC_07_STEAM_MODE", "not null"},
  {"REC_08_SETPOINT", "not null"}, {"REC_08_TIMER", "not null"}, {"REC_08_STEAM_MODE", "not null"},
  {"REC_09_SETPOINT", "not null"}, {"REC_09_TIMER", "not null"}, {"REC_09_STEAM_MODE", "not null"},
  {"REC_10_SETPOINT", "not null"}, {"REC_10_TIMER", "not null"}, {"REC_10_STEAM_MODE", "not null"},
  {"REC_11_SETPOINT", "not null"}, {"REC_11_TIMER", "not null"}, {"REC_11_STEAM_MODE", "not null"},
  {"REC_12_SETPOINT", "not null"}, {"REC_12_TIMER", "not null"}, {"REC_12_STEAM_MODE", "not null"},
  {"REC_13_SETPOINT", "not null"}, {"REC_13_TIMER", "not null"}, {"REC_13_STEAM_MODE", "not null"},
  {"REC_14_SETPOINT", "not null"}, {"REC_14_TIMER", "not null"}, {"REC_14_STEAM_MODE", "not null"},
  {"REC_15_SETPOINT", "not null"}, {"REC_15_TIMER", "not null"}, {"REC_15_STEAM_MODE", "not null"},
  {"REC_16_SETPOINT", "not null"}, {"REC_16_TIMER", "not null"}, {"REC_16_STEAM_MODE", "not null"},
  {"REC_17_SETPOINT", "not null"}, {"REC_17_TIMER", "not null"}, {"REC_17_STEAM_MODE", "not null"},
  {"REC_18_SETPOINT", "not null"}, {"REC_18_TIMER", "not null"}, {"REC_18_STEAM_MODE", "not null"},
  {"REC_19_SETPOINT", "not null"}, {"REC_19_TIMER", "not null"}, {"REC_19_STEAM_MODE", "not null"},
  {"REC_20_SETPOINT", "not null"}, {"REC_20_TIMER", "not null"}, {"REC_20_STEAM_MODE", ""},
};
// The names of k_qm155 and seven more: THERM_DISABLED_BY_TIMER, TIMER_DISABLED,
// TURBINE_MANUAL_TIME_OFF, TURBINE_AUTO_TURN_OFF_MODE, DIGITAL_INPUT_MODE, STAND_BY_OVEN_ENABLED
// and TURBINE_MANUAL_CONTROL_ENABLED. No declaration is given, so every column here is smallint
// not null, which makes the column types of the two tables different even where the names agree.
// The twenty REC_ groups are unchanged in name and order.
constexpr SchemaColumn k_qm155v4[] = {
  {"OFFSET"}, {"SETPOINT_MINIMUM"}, {"SETPOINT_MAXIMUM"}, {"HYSTERESIS"}, {"THERM_DELAY_OFF"}, {"NUMBER_ATTEMPTS"},
  {"IGNITION_TIME"}, {"IGNITION_INTERVAL"}, {"IGNITION_DELAY"}, {"CONTROL_FIRST_DELAY"}, {"THERM_DELAY_ON"},
  {"THERM_DISABLED_BY_TIMER"}, {"TIMER_DISABLED"}, {"TIMER_TRIGGER"}, {"TIMER_DIRECTION"}, {"TIMER_SCALE"},
  {"TIMER_RESET_MODE"}, {"TIMER_RESET_SCALE"}, {"TIMER_RESET_PRESET"}, {"STEAM_MODE"}, {"STEAM_DELAY_AUT"},
  {"STEAM_TIME_INTERVAL"}, {"STEAM_TEMPERATURE_MINIMUM"}, {"LIGHT_TIME"}, {"TURBINE_TIME_ON"}, {"TURBINE_TIME_OFF"},
  {"TURBINE_MANUAL_TIME_OFF"}, {"TURBINE_AUTO_TURN_OFF_MODE"}, {"LOCKING_MODE"}, {"LOCKING_TIME"}, {"OVEN_TYPE"},
  {"SENSOR_TYPE"}, {"TEMPERATURE_UNIT"}, {"LANGUAGE"}, {"BUZZER_SELECTION"}, {"BUZZER_INTENSITY"},
  {"DIGITAL_INPUT_TYPE"}, {"DIGITAL_INPUT_MODE"}, {"TURBINE_PROTECTION"}, {"STAND_BY_OVEN_ENABLED"},
  {"TURBINE_MANUAL_CONTROL_ENABLED"}, {"OVEN_SETPOINT"}, {"OVEN_TIMER"}, {"TURBINE_MODE"}, {"STEAM_TIME_ON"},
  {"STEAM_TIME_OFF"}, {"REC_SELECTED"}, {"REC_01_SETPOINT"}, {"REC_01_TIMER"}, {"REC_01_STEAM_MODE"},
  {"REC_02_SETPOINT"}, {"REC_02_TIMER"}, {"REC_02_STEAM_MODE"}, {"REC_03_SETPOINT"}, {"REC_03_TIMER"},
  {"REC_03_STEAM_MODE"}, {"REC_04_SETPOINT"}, {"REC_04_TIMER"}, {"REC_04_STEAM_MODE"}, {"REC_05_SETPOINT"},
  {"REC_05_TIMER"}, {"REC_05_STEAM_MODE"}, {"REC_06_SETPOINT"}, {"REC_06_TIMER"}, {"REC_06_STEAM_MODE"},
  {"REC_07_SETPOINT"}, {"REC_07_TIMER"}, {"REC_07_STEAM_MODE"}, {"REC_08_SETPOINT"}, {"REC_08_TIMER"},
  {"REC_08_STEAM_MODE"}, {"REC_09_SETPOINT"}, {"REC_09_TIMER"}, {"REC_09_STEAM_MODE"}, {"REC_10_SETPOINT"},
  {"REC_10_TIMER"}, {"REC_10_STEAM_MODE"}, {"REC_11_SETPOINT"}, {"REC_11_TIMER"}, {"REC_11_STEAM_MODE"},
  {"REC_12_SETPOINT"}, {"REC_12_TIMER"}, {"REC_12_STEAM_MODE"}, {"REC_13_SETPOINT"}, {"REC_13_TIMER"},
  {"REC_13_STEAM_MODE"}, {"REC_14_SETPOINT"}, {"REC_14_TIMER"}, {"REC_14_STEAM_MODE"}, {"REC_15_SETPOINT"},
  {"REC_15_TIMER"}, {"REC_15_STEAM_MODE"}, {"REC_16_SETPOINT"}, {"REC_16_TIMER"}, {"REC_16_STEAM_MODE"},
  {"REC_17_SETPOINT"}, {"REC_17_TIMER"}, {"REC_17_STEAM_MODE"}, {"REC_18_SETPOINT"}, {"REC_18_TIMER"},
  {"REC_18_STEAM_MODE"}, {"REC_19_SETPOINT"}, {"REC_19_TIMER"}, {"REC_19_STEAM_MODE"}, {"REC_20_SETPOINT"},
  {"REC_20_TIMER"}, {"REC_20_STEAM_MODE"},
};
// The general part of k_qm155 without its TURBINE_ columns and without any REC_ recipe, 35 columns
// in all. One remaining name is different, LIGHT_TIME_ON against LIGHT_TIME, so a copy by name
// between the two has to map it. These columns take the default declaration and not the bare one
// of k_qm155.
constexpr SchemaColumn k_qm156[] = {
  {"OFFSET"}, {"SETPOINT_MINIMUM"}, {"SETPOINT_MAXIMUM"}, {"HYSTERESIS"}, {"THERM_DELAY_OFF"}, {"NUMBER_ATTEMPTS"},
  {"IGNITION_TIME"}, {"IGNITION_INTERVAL"}, {"IGNITION_DELAY"}, {"CONTROL_FIRST_DELAY"}, {"THERM_DELAY_ON"},
  {"TIMER_TRIGGER"}, {"TIMER_DIRECTION"}, {"TIMER_SCALE"}, {"TIMER_RESET_MODE"}, {"TIMER_RESET_SCALE"},
  {"TIMER_RESET_PRESET"}, {"STEAM_MODE"}, {"STEAM_DELAY_AUT"}, {"STEAM_TIME_INTERVAL"},
  {"STEAM_TEMPERATURE_MINIMUM"}, {"LIGHT_TIME_ON"}, {"LOCKING_MODE"}, {"LOCKING_TIME"}, {"OVEN_TYPE"},
  {"SENSOR_TYPE"}, {"TEMPERATURE_UNIT"}, {"LANGUAGE"}, {"BUZZER_SELECTION"}, {"BUZZER_INTENSITY"},
  {"DIGITAL_INPUT_TYPE"}, {"OVEN_SETPOINT"}, {"OVEN_TIMER"}, {"STEAM_TIME_ON"}, {"STEAM_TIME_OFF"},
};
// k_qm156 with four columns inserted: THERM_DISABLED_BY_TIMER and TIMER_DISABLED before
// TIMER_TRIGGER, DIGITAL_INPUT_MODE and STAND_BY_OVEN_ENABLED after DIGITAL_INPUT_TYPE, 39 against
// 35. The same four names, at the same points of the row, are among those that k_qm155v4 adds to
// k_qm155.
constexpr SchemaColumn k_qm156v3[] = {
  {"OFFSET"}, {"SETPOINT_MINIMUM"}, {"SETPOINT_MAXIMUM"}, {"HYSTERESIS"}, {"THERM_DELAY_OFF"}, {"NUMBER_ATTEMPTS"},
  {"IGNITION_TIME"}, {"IGNITION_INTERVAL"}, {"IGNITION_DELAY"}, {"CONTROL_FIRST_DELAY"}, {"THERM_DELAY_ON"},
  {"THERM_DISABLED_BY_TIMER"}, {"TIMER_DISABLED"}, {"TIMER_TRIGGER"}, {"TIMER_DIRECTION"}, {"TIMER_SCALE"},
  {"TIMER_RESET_MODE"}, {"TIMER_RESET_SCALE"}, {"TIMER_RESET_PRESET"}, {"STEAM_MODE"}, {"STEAM_DELAY_AUT"},
  {"STEAM_TIME_INTERVAL"}, {"STEAM_TEMPERATURE_MINIMUM"}, {"LIGHT_TIME_ON"}, {"LOCKING_MODE"}, {"LOCKING_TIME"},
  {"OVEN_TYPE"}, {"SENSOR_TYPE"}, {"TEMPERATURE_UNIT"}, {"LANGUAGE"}, {"BUZZER_SELECTION"}, {"BUZZER_INTENSITY"},
  {"DIGITAL_INPUT_TYPE"}, {"DIGITAL_INPUT_MODE"}, {"STAND_BY_OVEN_ENABLED"}, {"OVEN_SETPOINT"}, {"OVEN_TIMER"},
  {"STEAM_TIME_ON"}, {"STEAM_TIME_OFF"},
};
// The _fk name paired with this table is receitas_qm506_fk. BOTTOM and TOP are a suffix in most
// names, as in HYSTERESIS_BOTTOM, but a prefix in BOTTOM_SETPOINT and TOP_SETPOINT. Ten recipes
// follow, each with four columns because there are two setpoints: REC_01_SETPOINT_BOTTOM,
// REC_01_SETPOINT_TOP, REC_01_TIMER and REC_01_STEAM_MODE.
constexpr SchemaColumn k_qm157[] = {
  {"OFFSET_BOTTOM"}, {"SETPOINT_MINIMUM_BOTTOM"}, {"SETPOINT_MAXIMUM_BOTTOM"}, {"HYSTERESIS_BOTTOM"}, {"OFFSET_TOP"},
  {"SETPOINT_MINIMUM_TOP"}, {"SETPOINT_MAXIMUM_TOP"}, {"HYSTERESIS_TOP"}, {"TIMER_TRIGGER"}, {"TIMER_DIRECTION"},
  {"TIMER_SCALE"}, {"TIMER_RESET_MODE"}, {"TIMER_RESET_SCALE"}, {"TIMER_RESET_PRESET"}, {"STEAM_MODE"},
  {"STEAM_DELAY_AUT"}, {"STEAM_TIME_INTERVAL"}, {"STEAM_MINIMUM_BOTTOM"}, {"STEAM_MINIMUM_TOP"}, {"LIGHT_TIME"},
  {"ALARM_ENABLED"}, {"ALARM_MODE"}, {"ALARM_SETPOINT"}, {"ALARM_HYSTERESIS"}, {"ALARM_FIRST_DELAY"},
  {"ALARM_VALIDATION_DELAY"}, {"LOCKING_MODE"}, {"LOCKING_TIME"}, {"SENSOR_TYPE"}, {"TEMPERATURE_UNIT"},
  {"BUZZER_SELECTION"}, {"BUZZER_INTENSITY"}, {"BOTTOM_SETPOINT"}, {"TOP_SETPOINT"}, {"OVEN_TIMER"},
  {"STEAM_TIME_ON"}, {"STEAM_TIME_OFF"}, {"REC_SELECTED"}, {"REC_01_SETPOINT_BOTTOM"}, {"REC_01_SETPOINT_TOP"},
  {"REC_01_TIMER"}, {"REC_01_STEAM_MODE"}, {"REC_02_SETPOINT_BOTTOM"}, {"REC_02_SETPOINT_TOP"}, {"REC_02_TIMER"},
  {"REC_02_STEAM_MODE"}, {"REC_03_SETPOINT_BOTTOM"}, {"REC_03_SETPOINT_TOP"}, {"REC_03_TIMER"},
  {"REC_03_STEAM_MODE"}, {"REC_04_SETPOINT_BOTTOM"}, {"REC_04_SETPOINT_TOP"}, {"REC_04_TIMER"},
  {"REC_04_STEAM_MODE"}, {"REC_05_SETPOINT_BOTTOM"}, {"REC_05_SETPOINT_TOP"}, {"REC_05_TIMER"},
  {"REC_05_STEAM_MODE"}, {"REC_06_SETPOINT_BOTTOM"}, {"REC_06_SETPOINT_TOP"}, {"REC_06_TIMER"},
  {"REC_06_STEAM_MODE"}, {"REC_07_SETPOINT_BOTTOM"}, {"REC_07_SETPOINT_TOP"}, {"REC_07_TIMER"},
  {"REC_07_STEAM_MODE"}, {"REC_08_SETPOINT_BOTTOM"}, {"REC_08_SETPOINT_TOP"}, {"REC_08_TIMER"},
  {"REC_08_STEAM_MODE"}, {"REC_09_SETPOINT_BOTTOM"}, {"REC_09_SETPOINT_TOP"}, {"REC_09_TIMER"},
  {"REC_09_STEAM_MODE"}, {"REC_10_SETPOINT_BOTTOM"}, {"REC_10_SETPOINT_TOP"}, {"REC_10_TIMER"},
  {"REC_10_STEAM_MODE"},
};
// RTC_DAY_OF_WEEK, the last column, is declared "not null" with no type name, while the others
// take the default smallint not null. k_qm160_v4 has the same last column with the default. The
// REFRIGERATION and HEATING limits stand in two groups of three, minimum, maximum and hysteresis,
// and the HUMIDITY ones repeat that order after their mode and offset.
constexpr SchemaColumn k_qm160[] = {
  {"TEMPERATURE_OFFSET"}, {"MINIMUM_REFRIGERATION_SETPOINT"}, {"MAXIMUM_REFRIGERATION_SETPOINT"},
  {"REFRIGERATION_HYSTERESIS"}, {"MINIMUM_HEATING_SETPOINT"}, {"MAXIMUM_HEATING_SETPOINT"}, {"HEATING_HYSTERESIS"},
  {"HUMIDITY_CONTROL_MODE"}, {"HUMIDITY_OFFSET"}, {"MINIMUM_HUMIDITY_SETPOINT"}, {"MAXIMUM_HUMIDITY_SETPOINT"},
  {"HUMIDITY_HYSTERESIS"}, {"WORKING_MODE"}, {"MAXIMUM_TIME_ON_LOW_LEVEL"}, {"ENDING_PROCESS_TIME_ALARM"},
  {"OPEN_DOOR_DELAY_TIME"}, {"LOCKING_MODE"}, {"LOCKING_TIME"}, {"HUMIDITY_SENSOR_ENABLED"}, {"TEMPERATURE_UNIT"},
  {"LANGUAGE"}, {"BUZZER_SELECTION"}, {"BUZZER_INTENSITY"}, {"DIGITAL_INPUT_SOLENOID_TYPE"},
  {"DIGITAL_INPUT_DOOR_TYPE"}, {"REFRIGERATION_SETPOINT"}, {"HEATING_SETPOINT"}, {"PROCESS_CYCLE_TYPE"},
  {"PROCESS_START_TIME"}, {"PROCESS_STOP_TIME"}, {"HUMIDITY_SETPOINT"}, {"HUMIDITY_OUTPUT_TIME_ON"},
  {"HUMIDITY_OUTPUT_TIME_OFF"}, {"RTC_CLOCK"}, {"RTC_DAY_OF_WEEK", "not null"},
};
// Drops six columns of k_qm160, among them HUMIDITY_SETPOINT, HUMIDITY_HYSTERESIS and
// HUMIDITY_SENSOR_ENABLED, and adds level columns in their stead: two HUMIDITY_LVL_DURING_ ones
// and five pairs, HUMIDITY_TON_LEVEL_1 and HUMIDITY_TOFF_LEVEL_1 up to level 5. Note that both LVL
// and LEVEL are used in the names. RTC_CLOCK and RTC_DAY_OF_WEEK still end the row.
constexpr SchemaColumn k_qm160_v4[] = {
  {"TEMPERATURE_OFFSET"}, {"MINIMUM_REFRIGERATION_SETPOINT"}, {"MAXIMUM_REFRIGERATION_SETPOINT"},
  {"REFRIGERATION_HYSTERESIS"}, {"MINIMUM_HEATING_SETPOINT"}, {"MAXIMUM_HEATING_SETPOINT"}, {"HEATING_HYSTERESIS"},
  {"HUMIDITY_CONTROL_MODE"}, {"WORKING_MODE"}, {"MAXIMUM_TIME_ON_LOW_LEVEL"}, {"ENDING_PROCESS_TIME_ALARM"},
  {"OPEN_DOOR_DELAY_TIME"}, {"HUMIDITY_LEVEL_ENABLED"}, {"LOCKING_MODE"}, {"LOCKING_TIME"},
  {"VENTILATION_CONTROL_MODE"}, {"TEMPERATURE_UNIT"}, {"LANGUAGE"}, {"BUZZER_SELECTION"}, {"BUZZER_INTENSITY"},
  {"DIGITAL_INPUT_SOLENOID_TYPE"}, {"DIGITAL_INPUT_DOOR_TYPE"}, {"ENABLE_LED_NAME"}, {"REFRIGERATION_SETPOINT"},
  {"HEATING_SETPOINT"}, {"PROCESS_CYCLE_TYPE"}, {"PROCESS_START_TIME"}, {"PROCESS_STOP_TIME"},
  {"HUMIDITY_OUTPUT_TIME_ON"}, {"HUMIDITY_OUTPUT_TIME_OFF"}, {"HUMIDITY_LVL_DURING_REFRIGERATION"},
  {"HUMIDITY_LVL_DURING_HEATING"}, {"HUMIDITY_TON_LEVEL_1"}, {"HUMIDITY_TOFF_LEVEL_1"}, {"HUMIDITY_TON_LEVEL_2"},
  {"HUMIDITY_TOFF_LEVEL_2"}, {"HUMIDITY_TON_LEVEL_3"}, {"HUMIDITY_TOFF_LEVEL_3"}, {"HUMIDITY_TON_LEVEL_4"},
  {"HUMIDITY_TOFF_LEVEL_4"}, {"HUMIDITY_TON_LEVEL_5"}, {"HUMIDITY_TOFF_LEVEL_5"}, {"RTC_CLOCK"}, {"RTC_DAY_OF_WEEK"},
};
// k_qm165 with sixteen columns inserted after COMPR_STARTING_DELAY: COMPR_TYPE and then the
// fifteen INV_ ones, from INV_PID_P to INV_HIGH_TEMP_THRESH. Columns up to COMPR_STARTING_DELAY
// keep their position, and everything from LAMP_ALARM_MODE on is sixteen places later.
constexpr SchemaColumn k_qm165_eco[] = {
  {"SP_R1"}, {"SP_R2"}, {"SP_R3"}, {"SP_R4"}, {"ECO_SP_R1"}, {"ECO_SP_R2"}, {"ECO_SP_R3"}, {"ECO_SP_R4"}, {"SP_MIN"},
  {"SP_MAX"}, {"SP_HYST"}, {"SP_HYST_ECO"}, {"FILTER_RISING"}, {"FILTER_FALLING"}, {"S1_OFFSET"}, {"S2_OFFSET"},
  {"FAST_FREEZING_SETPOINT_R1"}, {"FAST_FREEZING_SETPOINT_R2"}, {"FAST_FREEZING_SETPOINT_R3"},
  {"FAST_FREEZING_SETPOINT_R4"}, {"FAST_FREEZING_TIME"}, {"DEFROST_TYPE"}, {"DEFROST_START_TYPE"},
  {"DEFROST_INTERVAL"}, {"DEFROST_ADDITIONAL_TIME"}, {"DEFROST_START_TEMP"}, {"DEFROST_START_DELTA"},
  {"DEFROST_TEMP_TIME"}, {"DEFROST_ON_STARTING"}, {"DEFROST_SMOOTH"}, {"SECOND_DEFROST_OUTPUT"}, {"PREDEFROST_TIME"},
  {"DEFROST_END_TEMP_S2"}, {"DEFROST_END_TEMP_S1"}, {"DEFROST_TIME_MAX"}, {"DEFROST_DRAIN_TIME"}, {"FAN_MODE"},
  {"FAN_ON_TIME"}, {"FAN_OFF_TIME"}, {"FAN_OPENDOOR_ON"}, {"FAN_TEMPERATURE_OFF"}, {"DEFROST_FAN_TEMP"},
  {"DEFROST_FAN_DELAY"}, {"DOOR_SENSOR_MODE"}, {"DEFROST_INSTANT_TIME"}, {"DOOR_OPEN_COMP_OFF_TIME"},
  {"DOOR_LIGHT_TIME"}, {"DOOR_ECO_TIME"}, {"DOOR_ECO_MAX_TIME"}, {"COMPR_MIN_TIME_ON"}, {"COMPR_MIN_TIME_OFF"},
  {"COMPR_ERROR_ON"}, {"COMPR_ERROR_OFF"}, {"COMPR_STARTING_DELAY"}, {"COMPR_TYPE"}, {"INV_PID_P"}, {"INV_PID_I"},
  {"INV_PID_D"}, {"INV_MIN_FREQ"}, {"INV_MAX_FREQ"}, {"INV_ABS_MAX_FREQ"}, {"INV_SWITCH_OFF_FREQ"},
  {"INV_DEFROST_FREQ"}, {"INV_ERROR_FREQ"}, {"INV_SOFT_START_FREQ"}, {"INV_SOFT_START_TIME"}, {"INV_CUT_OFF_TIME"},
  {"INV_PULL_DOWN_TIME"}, {"INV_LOW_TEMP_THRESH"}, {"INV_HIGH_TEMP_THRESH"}, {"LAMP_ALARM_MODE"},
  {"ALARM_TEMPERATURE_MIN"}, {"ALARM_TEMPERATURE_MAX"}, {"ALARM_OPEN_DOOR"}, {"ALARM_TEMP_TIME_DELAY"},
  {"ALARM_STARTING_TIME_DELAY"}, {"ALARM_SETPOINT_UNREACHABLE"}, {"ALARM_TIME_END_DEFROST"}, {"DISPLAY_MODE"},
  {"DEFROST_DISPLAY_MODE"}, {"DEFROST_DISPLAY_LOCK_TIME"}, {"LOCK_MODE"}, {"LOCK_TIME"}, {"SHUTDOWN_CONTROL"},
  {"PRESET"}, {"SENSOR_CURVE"},
};
// Combines both extensions of k_qm165: the sixteen COMPR_TYPE and INV_ columns of k_qm165_eco
// after COMPR_STARTING_DELAY, and the four VOLTAGE_ columns of k_qm166 before PRESET. It adds
// nothing else, so a new column in either of those arrays probably has its place here too, but has
// to be written in by hand.
constexpr SchemaColumn k_qm166_eco[] = {
  {"SP_R1"}, {"SP_R2"}, {"SP_R3"}, {"SP_R4"}, {"ECO_SP_R1"}, {"ECO_SP_R2"}, {"ECO_SP_R3"}, {"ECO_SP_R4"}, {"SP_MIN"},
  {"SP_MAX"}, {"SP_HYST"}, {"SP_HYST_ECO"}, {"FILTER_RISING"}, {"FILTER_FALLING"}, {"S1_OFFSET"}, {"S2_OFFSET"},
  {"FAST_FREEZING_SETPOINT_R1"}, {"FAST_FREEZING_SETPOINT_R2"}, {"FAST_FREEZING_SETPOINT_R3"},
  {"FAST_FREEZING_SETPOINT_R4"}, {"FAST_FREEZING_TIME"}, {"DEFROST_TYPE"}, {"DEFROST_START_TYPE"},
  {"DEFROST_INTERVAL"}, {"DEFROST_ADDITIONAL_TIME"}, {"DEFROST_START_TEMP"}, {"DEFROST_START_DELTA"},
  {"DEFROST_TEMP_TIME"}, {"DEFROST_ON_STARTING"}, {"DEFROST_SMOOTH"}, {"SECOND_DEFROST_OUTPUT"}, {"PREDEFROST_TIME"},
  {"DEFROST_END_TEMP_S2"}, {"DEFROST_END_TEMP_S1"}, {"DEFROST_TIME_MAX"}, {"DEFROST_DRAIN_TIME"}, {"FAN_MODE"},
  {"FAN_ON_TIME"}, {"FAN_OFF_TIME"}, {"FAN_OPENDOOR_ON"}, {"FAN_TEMPERATURE_OFF"}, {"DEFROST_FAN_TEMP"},
  {"DEFROST_FAN_DELAY"}, {"DOOR_SENSOR_MODE"}, {"DEFROST_INSTANT_TIME"}, {"DOOR_OPEN_COMP_OFF_TIME"},
  {"DOOR_LIGHT_TIME"}, {"DOOR_ECO_TIME"}, {"DOOR_ECO_MAX_TIME"}, {"COMPR_MIN_TIME_ON"}, {"COMPR_MIN_TIME_OFF"},
  {"COMPR_ERROR_ON"}, {"COMPR_ERROR_OFF"}, {"COMPR_STARTING_DELAY"}, {"COMPR_TYPE"}, {"INV_PID_P"}, {"INV_PID_I"},
  {"INV_PID_D"}, {"INV_MIN_FREQ"}, {"INV_MAX_FREQ"}, {"INV_ABS_MAX_FREQ"}, {"INV_SWITCH_OFF_FREQ"},
  {"INV_DEFROST_FREQ"}, {"INV_ERROR_FREQ"}, {"INV_SOFT_START_FREQ"}, {"INV_SOFT_START_TIME"}, {"INV_CUT_OFF_TIME"},
  {"INV_PULL_DOWN_TIME"}, {"INV_LOW_TEMP_THRESH"}, {"INV_HIGH_TEMP_THRESH"}, {"LAMP_ALARM_MODE"},
  {"ALARM_TEMPERATURE_MIN"}, {"ALARM_TEMPERATURE_MAX"}, {"ALARM_OPEN_DOOR"}, {"ALARM_TEMP_TIME_DELAY"},
  {"ALARM_STARTING_TIME_DELAY"}, {"ALARM_SETPOINT_UNREACHABLE"}, {"ALARM_TIME_END_DEFROST"}, {"DISPLAY_MODE"},
  {"DEFROST_DISPLAY_MODE"}, {"DEFROST_DISPLAY_LOCK_TIME"}, {"LOCK_MODE"}, {"LOCK_TIME"}, {"SHUTDOWN_CONTROL"},
  {"VOLTAGE_MIN"}, {"VOLTAGE_MAX"}, {"VOLTAGE_OFFSET"}, {"VOLTAGE_TIME_VALIDATION"}, {"PRESET"}, {"SENSOR_CURVE"},
};
// Three families have four members, _r1 to _r4: SetP_Normal, SetP_Econom and FastFreezingLimMin.
// The hysteresis and defrost columns exist only once, unlike in k_qm145, where they have the
// suffixes too. The Comp_Inverter columns are not in one run: Comp_ErrOn and Comp_ErrOff stand
// between Comp_InverterErrorFreq and Comp_InverterSoftStartFreq.
constexpr SchemaColumn k_qm169[] = {
  {"Preset"}, {"SetP_Normal_r1"}, {"SetP_Normal_r2"}, {"SetP_Normal_r3"}, {"SetP_Normal_r4"}, {"SetP_Econom_r1"},
  {"SetP_Econom_r2"}, {"SetP_Econom_r3"}, {"SetP_Econom_r4"}, {"SetP_Min"}, {"SetP_Max"}, {"Hist_Normal"},
  {"Hist_Econom"}, {"FastFreezingLimMin_r1"}, {"FastFreezingLimMin_r2"}, {"FastFreezingLimMin_r3"},
  {"FastFreezingLimMin_r4"}, {"FastFreezingTimeMax"}, {"Delay_TmrInit"}, {"Defros_Type"}, {"Defros_InitCond"},
  {"Defros_BetwTmr"}, {"Defros_DelayAfterFirstRefr"}, {"Defros_InitTempEvp"}, {"Defros_InitDifTempAmbEvp"},
  {"Defros_InitTmrOk"}, {"Defros_OnInit"}, {"Defros_SmoothTmr"}, {"Defros_DefrTrayMode"}, {"Defros_RecolGas"},
  {"Defros_EndTempEvp"}, {"Defros_EndTempAmb"}, {"Defros_MaxTmr"}, {"Defros_DrainTmr"}, {"Fan_Mode"}, {"Fan_OnTmr"},
  {"Fan_OffTmr"}, {"Fan_OpnDoor"}, {"Fan_TempEvpOff"}, {"Fan_TempEvpDrain"}, {"Fan_DrainTmr"}, {"Door_FunctionMode"},
  {"Door_OpnTmrDefros"}, {"Door_OpnTmrOffCompFan"}, {"Door_LightTmr"}, {"Door_EconoTmr"}, {"Door_EconoTmrOut"},
  {"Comp_TmrMinOn"}, {"Comp_TmrMinOff"}, {"Comp_InverterPID_P"}, {"Comp_InverterPID_I"}, {"Comp_InverterPID_D"},
  {"Comp_InverterMinFreq"}, {"Comp_InverterMaxFreq"}, {"Comp_InverterAbsMaxFreq"}, {"Comp_InverterSwitchOffFreq"},
  {"Comp_InverterDefrostFreq"}, {"Comp_InverterErrorFreq"}, {"Comp_ErrOn"}, {"Comp_ErrOff"},
  {"Comp_InverterSoftStartFreq"}, {"Comp_InverterSoftStartTime"}, {"Comp_InverterCutOffTime"},
  {"Comp_InverterLubricationTmrOk"}, {"Comp_InverterLubricationTmrMax"}, {"Comp_InverterLubricationFreqThreshold"},
  {"Comp_InverterPullDownTime"}, {"Comp_InverterLowTempThreshold"}, {"Comp_InverterHighTempThreshold"},
  {"Aux_OutMode"}, {"Aux_AlrmTempMin"}, {"Aux_AlrmTempMax"}, {"Aux_AlrmDoorTmr"}, {"Aux_AlrmTempTmr"},
  {"Aux_AlrmInitTemp"}, {"Aux_AlrmCompSetPMaxTmr"}, {"Aux_AlrmTmrDefEnd"}, {"Aux_AntiCondenSetpoint"},
  {"Aux_AntiCondenHisterese"}, {"Aux_BuzzerEnable"}, {"Aux_CondenTempMaxAlarm"}, {"Aux_CondenTempMaxSetpoint"},
  {"Aux_CondenTempMaxHisterese"}, {"Temperature_FilterMode"}, {"Temperature_FilterRising"},
  {"Temperature_FilterFalling"}, {"Temperature_Offset1"}, {"Temperature_Offset2"}, {"Temperature_Offset3"},
  {"Func_DisplayMode"}, {"Func_DefrosLockIndMode"}, {"Func_DefrosLockIndTmr"}, {"Func_LockKeysMode"},
  {"Func_LockKeysTime"}, {"Func_StandBy"},
};
// Has one normal and one economic setpoint in place of the _r1 to _r4 families of k_qm169. Most
// names are written without underscores, but not all: CompInverterPID_P, Offset_S1 to Offset_S4
// and Mode_KeyLock keep theirs. The Monday to Friday defrost times are separate columns sharing
// one DefrNumWeek, while Saturday and Sunday each have a number and a time of their own.
constexpr SchemaColumn k_qm169log[] = {
  {"ModeCoolHeat"}, {"SetpointNormal"}, {"SetpointEconomic"}, {"LimMinSetpoint"}, {"LimMaxSetpoint"},
  {"HistereseNormal"}, {"HistereseEconomic"}, {"HistereseNormalHeat"}, {"HistereseEconomicHeat"}, {"EcoTimeWeek"},
  {"EcoTimeSaturday"}, {"EcoTimeSunday"}, {"DifTempEcoOn"}, {"DifTempEcoOff"}, {"EcoTimeMax"},
  {"FastFreezingSetpoint"}, {"FastFreezingTimeMax"}, {"DelayTmrInit"}, {"DefrType"}, {"DefrInitCond"},
  {"DefrBetwTmr"}, {"DefrBetwTmrHeat"}, {"TimeAfterFirstCicle"}, {"DefrInitTempEvp"}, {"DefrInitTempDifEvpAmb"},
  {"DefrInitTempOk"}, {"DefrOnInit"}, {"DefrSmoothTime"}, {"DefrNumWeek"}, {"DefrTimeMonday"}, {"DefrTimeTuesday"},
  {"DefrTimeWednesday"}, {"DefrTimeThursday"}, {"DefrTimeFriday"}, {"DefrNumSaturday"}, {"DefrTimeSaturday"},
  {"DefrNumSunday"}, {"DefrTimeSunday"}, {"DefrRecolGas"}, {"DefrEndTempEvp"}, {"DefrEndTempAmb"}, {"DefrMaxTmr"},
  {"DefrDrainTmr"}, {"DefrTrayEvp"}, {"FanType"}, {"FanMode"}, {"FanOnTmr"}, {"FanOffTmr"}, {"FanTempEvpDrain"},
  {"FanDrainTmr"}, {"FanTempEvpOff"}, {"FanOpnDoorTime"}, {"FanVarSetPoint"}, {"FanVarHist"}, {"FanVarMinVelocity"},
  {"FanVarMaxVelocity"}, {"FanVarCompOffVelocity"}, {"FanVarTimeStartForce"}, {"FanVarTimeValProtection"},
  {"FanVarTimeMaxProtection"}, {"DigInMode1"}, {"DigInMode2"}, {"DoorOpnTmrDefros"}, {"DoorOpnTmrOffCompFan"},
  {"DoorLampTmr"}, {"DoorEconoTmr"}, {"CompType"}, {"CompTmrMinOn"}, {"CompTmrMinOff"}, {"CompErrOn"},
  {"CompErrOff"}, {"CompInverterPID_P"}, {"CompInverterPID_I"}, {"CompInverterPID_D"}, {"CompInverterMinFreq"},
  {"CompInverterMaxFreq"}, {"CompInverterAbsMaxFreq"}, {"CompInverterSwitchOffFreq"}, {"CompInverterDefrostFreq"},
  {"CompInverterErrorFreq"}, {"CompInverterSoftStartFreq"}, {"CompInverterSoftStartTime"},
  {"CompInverterCutOffTime"}, {"CompInverterLubricationTmrOk"}, {"CompInverterLubricationTmrMax"},
  {"CompInverterLubricationFreqThreshold"}, {"CompInverterPullDownTime"}, {"CompInverterLowTempThreshold"},
  {"CompInverterHighTempThreshold"}, {"AuxOutMode"}, {"AuxEventOnWeek"}, {"AuxEventOffWeek"}, {"AuxEventOnSaturday"},
  {"AuxEventOffSaturday"}, {"AuxEventOnSunday"}, {"AuxEventOffSunday"}, {"AuxAlrmMode"}, {"AuxAlrmTempMin"},
  {"AuxAlrmTempMax"}, {"AuxAlrmDoorTmr"}, {"AlrmTempS1Tmr"}, {"AuxAlrmInitTemp"}, {"AuxAlrmCompSetPMaxTmr"},
  {"AuxAlrmCompManutMaxTmr"}, {"AuxAlrmTmrDefEnd"}, {"AuxAntiCondenSetpoint"}, {"AuxAntiCondenHisterese"},
  {"AuxBuzzerEnable"}, {"AuxCondenTempMaxAlarm"}, {"AuxCondenTempMaxSetpoint"}, {"AuxCondenTempMaxHisterese"},
  {"TimeConfirmHighPressureAlarm"}, {"TimeConfirmLowPressureAlarm"}, {"InitialDelayOnLowPressAlarm"},
  {"DelayAfterHighPressureAlarm"}, {"DelayAfterLowPressureAlarm"}, {"VoltMin"}, {"VoltMax"}, {"VoltOffset"},
  {"VoltTimeOut"}, {"HACCPEnable"}, {"HACCPTempLow"}, {"HACCPTempHigh"}, {"HACCPAlarmTimeInib"}, {"DataloggerMode"},
  {"DataloggerTimeSample"}, {"DataloggerTempVariation"}, {"DataloggerInOutVariation"}, {"DataloggerOverWrite"},
  {"TempFilterMode"}, {"TempFilterRising"}, {"TempFilterFalling"}, {"Offset_S1"}, {"Offset_S2"}, {"Offset_S3"},
  {"Offset_S4"}, {"DisplayMode"}, {"DefrLockMode"}, {"DefrLockTime"}, {"Mode_KeyLock"}, {"KeyLockTime"},
  {"StandByMode"},
};
// Follows the order of k_qm169log for long stretches but with other names, and only some, such as
// FanType, DisplayMode, KeyLockTime and StandByMode, are the same in both. Matching by position
// fails too, since some columns are in a different order and five GasketHeating ones, which the
// other array lacks, stand after BuzzerEnabled. Moving values between the two tables needs an
// explicit name map.
constexpr SchemaColumn k_qm169logv4[] = {
  {"CoolHeatMode"}, {"NormalSetpoint"}, {"EconomicSetpoint"}, {"MinTemperatureSetpoint"}, {"MaxTemperatureSetpoint"},
  {"NormalHysteresis"}, {"EconomicHysteresis"}, {"NormalHeatingHysteresis"}, {"EconomicHeatingHysteresis"},
  {"WeekdayEconomicTime"}, {"SaturdayEconomicTime"}, {"SundayEconomicTime"}, {"EconomicSetpointActivationDelta"},
  {"NormalSetpointActivationDelta"}, {"MaxEconomicTime"}, {"FastFreezingSetpoint"}, {"FastFreezingMaxTime"},
  {"InitializationTimerDelay"}, {"DefrostType"}, {"DefrostStartCondition"}, {"DefrostInterval"},
  {"HeatingDefrostInterval"}, {"FirstDefrostCycleExtraTime"}, {"EvaporatorTemperatureThresholdDefrostStart"},
  {"TemperatureDeltaThresholdForDefrost"}, {"LowTemperatureDefrostConfirmationTime"}, {"DefrostOnInitialization"},
  {"SmoothDefrostTime"}, {"WeekdayDailyDefrosts"}, {"MondayDefrostStartTime"}, {"TuesdayDefrostStartTime"},
  {"WednesdayDefrostStartTime"}, {"ThursdayDefrostStartTime"}, {"FridayDefrostStartTime"}, {"SaturdayDailyDefrosts"},
  {"SaturdayDefrostStartTime"}, {"SundayDailyDefrosts"}, {"SundayDefrostStartTime"}, {"PreDefrostTime"},
  {"EvaporatorTemperatureThresholdDefrostEnd"}, {"EnvironmentTemperatureThresholdDefrostEnd"}, {"MaxDefrostTime"},
  {"DefrostDrainTime"}, {"EvaporatorTrayDefrost"}, {"FanType"}, {"FanMode"}, {"FanOnTime"}, {"FanOffTime"},
  {"EvaporatorTemperatureThresholdFanStart"}, {"DefrostDrainFanDelay"}, {"EvaporatorTemperatureThresholdFanStop"},
  {"OpenDoorTimeThresholdFanStop"}, {"VariableFanControlTemperature"}, {"VariableFanControlHysteresis"},
  {"VariableFanMinSpeed"}, {"VariableFanMaxSpeed"}, {"VariableFanSpeedWhenCompressorIsOff"},
  {"VariableFanTimeStartForce"}, {"VariableFanAntifreezeProtectionTimeMinSpeed"},
  {"VariableFanAntifreezeProtectionTimeMaxSpeed"}, {"DigitalIn1Mode"}, {"DigitalIn2Mode"},
  {"OpenDoorTimeThresholdInstantDefrost"}, {"OpenDoorTimeThresholdCompressorFanShutdown"},
  {"ClosedDoorTimeThresholdLamp"}, {"ClosedDoorTimeThresholdEconomicMode"}, {"CompressorType"},
  {"CompressorOnMinimumTime"}, {"CompressorOffMinimumTime"}, {"CompressorOnTimeWhenSensor1Error"},
  {"CompressorOffTimeWhenSensor1Error"}, {"ProportionalGain"}, {"IntegralTime"}, {"DerivativeTime"},
  {"VariableCompressorMinimumFrequencyForPidControl"}, {"VariableCompressorMaximumFrequencyForPidControl"},
  {"VariableCompressorMaximumOperationFrequency"}, {"VariableCompressorSwitchOffFrequency"},
  {"VariableCompressorDefrostFrequency"}, {"VariableCompressorSensor1ErrorFrequency"},
  {"VariableCompressorSoftStartFrequency"}, {"VariableCompressorSoftStartTime"}, {"VariableCompressorCutoffTime"},
  {"VariableCompressorLubricationTimerOk"}, {"VariableCompressorLubricationTimerMax"},
  {"VariableCompressorLubricationFrequencyThreshold"}, {"VariableCompressorPullDownTime"},
  {"VariableCompressorLowTemperatureThreshold"}, {"VariableCompressorHighTemperatureThreshold"}, {"AuxOutMode"},
  {"AuxEventOnTimeWeekday"}, {"AuxEventOffTimeWeekday"}, {"AuxEventOnTimeSaturday"}, {"AuxEventOffTimeSaturday"},
  {"AuxEventOnTimeSunday"}, {"AuxEventOffTimeSunday"}, {"TemperatureAlarmSensor1Mode"},
  {"EnvironmentTemperatureAlarmLowerHysteresis"}, {"EnvironmentTemperatureAlarmUpperHysteresis"},
  {"OpenDoorAlarmTime"}, {"Sensor1TemperatureAlarmTime"}, {"AlarmInhibitionOnStartup"}, {"CompressorOnMaxTimeAlarm"},
  {"CompressorMaintenanceMaxTimeAlarm"}, {"DefrostEndedByTimeAlarm"}, {"AntiCondensationTemperatureSetpoint"},
  {"AntiCondensationTemperatureHysteresis"}, {"BuzzerEnabled"}, {"GasketHeatingEnable"},
  {"GasketHeatingActivationTempThreshold"}, {"GasketHeatingDifferentialTempDesired"}, {"GasketHeatingOutputTimeOn"},
  {"GasketHeatingOutputTimeOff"}, {"HighTemperatureCondenserAlarm"}, {"CondenserMaxTemperatureSetpoint"},
  {"CondenserMaxTemperatureHysteresis"}, {"HighPressureAlarmConfirmationTime"}, {"LowPressureAlarmConfirmationTime"},
  {"LowPressureAlarmInitialDelay"}, {"HighPressureAlarmDelay"}, {"LowPressureAlarmDelay"}, {"MinVoltage"},
  {"MaxVoltage"}, {"VoltageOffset"}, {"VoltageValidationInterval"}, {"HACCPEnableAlarmRecord"},
  {"HACCPLowTemperatureAlarm"}, {"HACCPHighTemperatureAlarm"}, {"HACCPAlarmInhibition"}, {"DataloggerMode"},
  {"DataloggerSamplingInterval"}, {"DataloggerTemperatureVariation"}, {"DataloggerInOutVariation"},
  {"DataloggerOverwrite"}, {"TemperatureFilterMode"}, {"RisingTemperatureFilter"}, {"FallingTemperatureFilter"},
  {"Sensor1Offset"}, {"Sensor2Offset"}, {"Sensor3Offset"}, {"Sensor4Offset"}, {"DisplayMode"}, {"DefrostLockMode"},
  {"DefrostLockTime"}, {"KeyLockMode"}, {"KeyLockTime"}, {"StandByMode"},
};
// Starts like k_qm167, but the overheat and evaporation names contain Estimated and the gain
// columns begin with VEE. AddressRS485 is inserted after BlockControls, and after
// ValveOpeningByHeatedGasDefrost come the columns that the other array doesn't have at all:
// CompressorType, three VCC gains and the VarComp ones. With two sets of gains in one row, the
// prefix is what tells them apart.
constexpr SchemaColumn k_qm170[] = {
  {"ApplicationType"}, {"EstimatedOverheatSetpoint"}, {"RefrigerantFluid"}, {"MinPressureP1"}, {"MaxPressureP1"},
  {"Setpoint"}, {"EconomicSetpoint"}, {"MinSetpoint"}, {"MaxSetpoint"}, {"Hysteresis"}, {"EconomicHysteresis"},
  {"PumpDownPressure"}, {"PumpDownMaxTime"}, {"EcoScheduleWorkDay"}, {"EcoScheduleSat"}, {"EcoScheduleSun"},
  {"EcoModeMaxTime"}, {"FastFreezingMaxTemp"}, {"FastFreezingMaxTime"}, {"CompressorOnTime"}, {"CompressorOffTime"},
  {"CompOnTimeError1"}, {"CompOffTimeError1"}, {"OverheatSensorErrorMode"}, {"ControllerDelay"}, {"DefrostMode"},
  {"DefrostStartupMode"}, {"DefrostAuxTime"}, {"FirstCycleOvertime"}, {"Sensor2TempDefrost"},
  {"DifferentialTempDefrost"}, {"PreDefrostDelaySensor2"}, {"DefrostOnControllerStartup"}, {"SmoothDefrost"},
  {"EnableTrayDefrost"}, {"WorkDayDefrosts"}, {"DefrostScheduleWorkDay"}, {"SaturdayDefrosts"},
  {"DefrostScheduleSat"}, {"SundayDefrosts"}, {"DefrostsScheduleSun"}, {"PreDefrostTime"}, {"TempS2DefrostOff"},
  {"TempS1DefrostOff"}, {"DefrostMaxTime"}, {"DrainageTime"}, {"FanOperationMode"}, {"TimerFanOn"}, {"TimerFanOff"},
  {"TimerDoorOpenFan"}, {"TempS2FanStop"}, {"TempS2FanStart"}, {"AfterDrainFanDelay"}, {"DigInput1OperationMode"},
  {"TimerOpenDoorDefrost"}, {"TimerOpenDoorCompOff"}, {"TimerClosedDoorStartEco"}, {"TimerClosedDoorLampOff"},
  {"AuxOutputMode"}, {"AlarmLowTempS1"}, {"AlarmHighTempS1"}, {"AlarmHysteresisS1"}, {"AlarmDelayS1"},
  {"TimerAlarmOpenDoor"}, {"CompressorTimeout"}, {"AlarmTimedDefrostEnd"}, {"EnableBuzzer"}, {"FilterTempRising"},
  {"FilterTempFalling"}, {"OffsetSensor1"}, {"OffsetSensor2"}, {"OffsetSensor3"}, {"OffsetP1"}, {"DisplayMode"},
  {"DefrostLockMode"}, {"DefrostLockTime"}, {"KeyLockMode"}, {"KeyLockTime"}, {"BlockControls"}, {"AddressRS485"},
  {"EnableDriverMode"}, {"EnableEnergyBackup"}, {"VEEPropGain"}, {"VEEIntegralGain"}, {"VEEDerivativeGain"},
  {"LowEstimatedOverheatSetpoint"}, {"LowEstimatedOverheatIT"}, {"LowEstimatedEvaporationSetpoint"},
  {"LowEstimatedEvaporationIT"}, {"HighEstimatedEvaporationSetpoint"}, {"HighEstimatedEvaporationIT"},
  {"ProtectionAlarmDelay"}, {"ProtectionAlarmCompressorState"}, {"ProtectionAlarmCompressorDelay"},
  {"ValveMaxSteps"}, {"ValveStepRate"}, {"ValveOpenMin"}, {"ValveOpenMax"}, {"ValveOpenIni"}, {"ValveOpenIniTime"},
  {"ValveOpenTimeDefrost"}, {"ValveOpeningByHeatedGasDefrost"}, {"CompressorType"}, {"VCCPropGain"},
  {"VCCIntegralGain"}, {"VCCDerivativeGain"}, {"VarCompPIDMinFrequency"}, {"VarCompPIDMaxFrequency"},
  {"VarCompMaxFrequency"}, {"VarCompStopFrequency"}, {"VarCompDuringDefrostFrequency"}, {"VarCompErrorS1Frequency"},
  {"VarCompSoftStartFrequency"}, {"VarCompSoftStartTime"}, {"VarCompOnAfterSetpointTime"},
  {"VarCompUnderLimitFreqTime"}, {"VarCompOnInMaxFreqTime"}, {"VarCompMinFreqForLubrification"},
  {"VarCompMaxFreqMaxTime"}, {"LowTemperatureLimit"}, {"HighTemperatureLimit"}, {"TipoBetaSensor"},
};
// Out1 and Out2 columns look parallel but are not: Out1 has a Normal and an Economic setpoint for
// both pressure and temperature, Out2 only the Normal one. The endings vary as well,
// Out1PressureHysteresisAnalogical against Out1TemperatureHysteresisAnalogic, so an Out2 name
// can't be made by replacing the digit. The alarm limits further on come in Low and High pairs for
// P1, P2 and T1 to T4.
constexpr SchemaColumn k_qm171_v1[] = {
  {"InitialDelay"}, {"FluidType"}, {"CondenserMode"}, {"ApplicationType"}, {"Out1Mode"},
  {"Out1PressureSetpointNormal"}, {"Out1PressureSetpointEconomic"}, {"Out1PressureHysteresisDigital"},
  {"Out1PressureHysteresisAnalogical"}, {"Out1PressureMinSetpoint"}, {"Out1PressureMaxSetpoint"},
  {"Out1TemperatureSetpointNormal"}, {"Out1TemperatureSetpointEconomic"}, {"Out1TemperatureHysteresisDigital"},
  {"Out1TemperatureHysteresisAnalogic"}, {"Out1TemperatureMinSetpoint"}, {"Out1TemperatureMaxSetpoint"},
  {"Out1IntegralTime"}, {"CriticalPressureTemperature"}, {"CriticalPressureTemperatureValidate"},
  {"Out1IntervalBetweenCompressorOn"}, {"Out1IntervalBetweenCompressorOff"}, {"Out1CompressorTimerMinOn"},
  {"Out1CompressorTimerMinOff"}, {"VccInitialTimer"}, {"VccTimerValidateLow"}, {"VccTimerValidateHigh"},
  {"Out1ModulationMode"}, {"Out1ActionMode"}, {"Out1EcoTimeOn"}, {"Out1EcoTimeOff"}, {"Out1SensorFailMode"},
  {"Out1CapacityManual"}, {"Out1ManualTimer"}, {"Out2Mode"}, {"Out2PressureSetpointNormal"},
  {"Out2PressureHysteresisDigital"}, {"Out2PressureHysteresisAnalogic"}, {"Out2PressureMinSetpoint"},
  {"Out2PressureMaxSetpoint"}, {"Out2TemperatureSetpointNormal"}, {"Out2TemperatureHysteresisDigital"},
  {"Out2TemperatureHysteresisAnalogic"}, {"Out2TemperatureMinSetpoint"}, {"Out2TemperatureMaxSetpoint"},
  {"Out2IntegralTime"}, {"Out2IntervalBetweenFansOn"}, {"Out2IntervalBetweenFansOff"}, {"Out2FansTimerMinOn"},
  {"Out2FansTimerMinOff"}, {"FansInitialTime"}, {"FansTimeValidateLow"}, {"FansTimeValidateHigh"},
  {"Out2NightModeTimeOn"}, {"Out2NightModeTimeOff"}, {"Out2NightModeMaxLimit"}, {"Out2SensorFailMode"},
  {"Out2CapacityManual"}, {"Out2ManualTimer"}, {"Analogical1ActionRange"}, {"Analogical1LowLimit"},
  {"Analogical1HighLimit"}, {"Analogical1StartValue"}, {"Analogical2ActionRange"}, {"Analogical2LowLimit"},
  {"Analogical2HighLimit"}, {"Analogical2StartValue"}, {"SuperheatingMode"}, {"SuperheatingLow"},
  {"SuperheatingHigh"}, {"SuperheatingAlarmValidation"}, {"SubcoolingMode"}, {"SubcoolingLow"}, {"SubcoolingHigh"},
  {"SubcoolingAlarmValidation"}, {"PressureP1Low"}, {"PressureP1High"}, {"PressureP2Low"}, {"PressureP2High"},
  {"PressureAlarmHysteresis"}, {"PressureAlarmValidation"}, {"PressureAlarmInitialDelay"}, {"TemperatureT1Low"},
  {"TemperatureT1High"}, {"TemperatureT2Low"}, {"TemperatureT2High"}, {"TemperatureT3Low"}, {"TemperatureT3High"},
  {"TemperatureT4Low"}, {"TemperatureT4High"}, {"SaturationTempP1Low"}, {"SaturationTempP1High"},
  {"TemperatureAlarmHysteresis"}, {"TemperatureAlarmValidation"}, {"TemperatureAlarmInitialDelay"},
  {"RearmAttempts"}, {"TimeAfterAlarms"}, {"RearmPeriodHour"}, {"DigitalInput1Mode"}, {"DigitalInput2Mode"},
  {"DigitalInput3Mode"}, {"DigitalInput4Mode"}, {"OffsetT1"}, {"OffsetT2"}, {"OffsetT3"}, {"OffsetT4"},
  {"MinLimitP1"}, {"MaxLimitP1"}, {"OffsetP1"}, {"MinLimitP2"}, {"MaxLimitP2"}, {"OffsetP2"}, {"BuzzEnabled"},
  {"DisplayIndication"}, {"LockMode"}, {"LockTime"}, {"StandbyMode"},
};
// Ends with sixteen events of four columns each, 64 in all: EventMode, EventDaysSelected,
// EventTimeOn and EventTimeOff. The number has two digits, so the first event is EventMode01 and
// code that builds the names has to pad it. The four columns of an event stand together; those of
// event n start 4 * (n - 1) places after EventMode01, which puts EventMode03 eight places on.
constexpr SchemaColumn k_qm172[] = {
  {"MinimumSetpoint"}, {"MaximumSetpoint"}, {"NormalSetpoint"}, {"EcoSetpoint"}, {"TemperatureHysteresis"},
  {"ManualThermModeDuration"}, {"ManualWeekendModeDuration"}, {"FirstDelay"}, {"ScanDuration"},
  {"IntervalBetweenScans"}, {"CompressorOutputDelay"}, {"CompressorOutputMinimumTimeOff"},
  {"AuxCompressorHysteresis"}, {"DelayBetweenCompressorsTurnOn"}, {"MinimumDifferentialS3MinusS1"},
  {"MaximumDifferentialS3MinusS1"}, {"DefrostMode"}, {"TemperatureToStartDefrost"},
  {"DefrostTemperatureValidationTime"}, {"PreDefrostDuration"}, {"TemperatureToEndDefrost"},
  {"MaximumDefrostDuration"}, {"MaximumIntervalBetweenDefrost"}, {"FanDuringDefrost"}, {"PumpDuringDefrost"},
  {"ManualFilterModeDuration"}, {"MinimumOperatingVoltage"}, {"MaximumOperatingVoltage"},
  {"OutOfRangeVoltageValidationTime"}, {"UserVoltageOffsetAdjustment"}, {"HighPressureDigInValidationTime"},
  {"LowPressureDigInValidationTime"}, {"FlowSwitchDigInValidationTime"}, {"FlowSwitchLinkedToAlarms"},
  {"LowTemperatureS1Alarm"}, {"HighTemperatureS2Alarm"}, {"AutomaticResetMode"}, {"AutomaticResetInterval"},
  {"AutomaticResetDelay"}, {"Sensor1UserOffset"}, {"Sensor2UserOffset"}, {"Sensor3UserOffset"}, {"DisplayMainInfo"},
  {"LockingMode"}, {"LockingTime"}, {"ControlOperationMode"}, {"TemperatureControlActivationMode"},
  {"Sensor3InputMode"}, {"AuxOutputOperationMode"}, {"BuzzerIntensity"}, {"DigInLowPressureSwitchType"},
  {"DigInHighPressureSwitchType"}, {"DigInFlowSwitchType"}, {"DigIn4AuxType"}, {"EventMode01"},
  {"EventDaysSelected01"}, {"EventTimeOn01"}, {"EventTimeOff01"}, {"EventMode02"}, {"EventDaysSelected02"},
  {"EventTimeOn02"}, {"EventTimeOff02"}, {"EventMode03"}, {"EventDaysSelected03"}, {"EventTimeOn03"},
  {"EventTimeOff03"}, {"EventMode04"}, {"EventDaysSelected04"}, {"EventTimeOn04"}, {"EventTimeOff04"},
  {"EventMode05"}, {"EventDaysSelected05"}, {"EventTimeOn05"}, {"EventTimeOff05"}, {"EventMode06"},
  {"EventDaysSelected06"}, {"EventTimeOn06"}, {"EventTimeOff06"}, {"EventMode07"}, {"EventDaysSelected07"},
  {"EventTimeOn07"}, {"EventTimeOff07"}, {"EventMode08"}, {"EventDaysSelected08"}, {"EventTimeOn08"},
  {"EventTimeOff08"}, {"EventMode09"}, {"EventDaysSelected09"}, {"EventTimeOn09"}, {"EventTimeOff09"},
  {"EventMode10"}, {"EventDaysSelected10"}, {"EventTimeOn10"}, {"EventTimeOff10"}, {"EventMode11"},
  {"EventDaysSelected11"}, {"EventTimeOn11"}, {"EventTimeOff11"}, {"EventMode12"}, {"EventDaysSelected12"},
  {"EventTimeOn12"}, {"EventTimeOff12"}, {"EventMode13"}, {"EventDaysSelected13"}, {"EventTimeOn13"},
  {"EventTimeOff13"}, {"EventMode14"}, {"EventDaysSelected14"}, {"EventTimeOn14"}, {"EventTimeOff14"},
  {"EventMode15"}, {"EventDaysSelected15"}, {"EventTimeOn15"}, {"EventTimeOff15"}, {"EventMode16"},
  {"EventDaysSelected16"}, {"EventTimeOn16"}, {"EventTimeOff16"},
};

// One entry per recipe table: its name, its _fk name and its columns, 105 in all. kItens refers to
// them by index, so an entry inserted in the middle shifts all later ones: kTabelas[34] to [37]
// are the four qm127 tables, and their trigger follows [37] in kItens. A new table goes at the end
// and also needs its own line in kItens, otherwise RecipeTables() reports it but no statement
// creates it. Several _fk names are shared or unlike the table name, so neither can be derived
// from the other.
constexpr SchemaTable kTabelas[] = {
  {"receitas_qm101clock", "receitas_qm101clock_fk", k_qm101clock},
  {"receitas_qm101plus", "receitas_qm101plus_fk", k_qm101plus},
  {"receitas_qm104", "receitas_qm104_fk", k_qm104},
  {"receitas_qm102", "receitas_qm102_fk", k_qm102},
  {"receitas_qm103", "receitas_qm103_fk", k_qm103},
  {"receitas_qm105", "receitas_qm105_fk", k_qm105},
  {"receitas_qm109", "receitas_qm109_fk", k_qm109},
  {"receitas_qm106", "receitas_qm106_fk", k_qm106},
  {"receitas_qm108", "receitas_qm108_fk", k_qm108},
  {"receitas_qm107plus", "receitas_qm107plus_fk", k_qm107plus},
  {"receitas_qm110", "receitas_qm110_fk", k_qm110},
  {"receitas_qm111", "receitas_qm111_fk", k_qm111},
  {"receitas_qm108v2", "receitas_qm108v2_fk", k_qm108v2},
  {"receitas_damparo2", "receitas_damparo2_fk", k_damparo2},
  {"receitas_trifasico", "receitas_trifasico_fk", k_trifasico},
  {"receitas_qm113", "receitas_qm113_fk", k_qm113},
  {"receitas_qm114", "receitas_qm114_fk", k_qm114},
  {"receitas_qm115", "receitas_qm115_fk", k_qm115},
  {"receitas_qm116", "receitas_qm116_fk", k_qm116},
  {"receitas_qm117", "receitas_qm117_fk", k_qm117},
  {"receitas_qm118log", "receitas_qm118log_fk", k_qm118log},
  {"receitas_qm119", "receitas_qm119_fk", k_qm119},
  {"receitas_qm120", "receitas_qm120_fk", k_qm120},
  {"receitas_qm112V2", "receitas_qm112v2_fk", k_qm112V2},
  {"receitas_qm108v3", "receitas_qm108v3_fk", k_qm108v3},
  {"receitas_damparo4", "receitas_damparo4_fk", k_damparo4},
  {"receitas_qm103super", "receitas_qm103super_fk", k_qm103super},
  {"receitas_qm121", "receitas_qm121_fk", k_qm121},
  {"receitas_qm124", "receitas_qm124_fk", k_qm124},
  {"receitas_qm122", "receitas_qm122_fk", k_qm122},
  {"receitas_qm123", "receitas_qm504_fk", k_qm123},
  {"receitas_qm131", "receitas_qm131_fk", k_qm131},
  {"receitas_qm502", "receitas_qm502_fk", k_qm502},
  {"receitas_qm106v4", "receitas_qm106_fk", k_qm106v4},
  {"receitas_qm127", "receitas_qm127_fk", k_qm127},
  {"receitas_qm127_presssuc", "receitas_qm127_fk", k_qm127_presssuc},
  {"receitas_qm127_pressdes", "receitas_qm127_fk", k_qm127_pressdes},
  {"receitas_qm127_cur", "receitas_qm127_fk", k_qm127_cur},
  {"receitas_qm128", "receitas_qm128_fk", k_qm128},
  {"receitas_qm129", "receitas_qm129_fk", k_qm129},
  {"receitas_qm130", "receitas_qm130_fk", k_qm130},
  {"receitas_qm132", "receitas_qm132_fk", k_qm132},
  {"receitas_qm132_presssuc", "receitas_qm132_fk", k_qm132_presssuc},
  {"receitas_qm132_pressdes", "receitas_qm132_fk", k_qm132_pressdes},
  {"receitas_qm132_cur", "receitas_qm132_fk", k_qm127_cur},
  {"receitas_qm106log", "receitas_qm106log_fk", k_qm106log},
  {"receitas_qm133log", "receitas_qm505_fk", k_qm133log},
  {"receitas_damparo4v3", "receitas_damparo4v3_fk", k_damparo4v3},
  {"receitas_qm135", "receitas_qm135_fk", k_qm135},
  {"receitas_qm134", "receitas_qm134_fk", k_qm134},
  {"receitas_qm136", "receitas_qm136_fk", k_qm136},
  {"receitas_qm121V2", "receitas_qm121V2_fk", k_qm121V2},
  {"receitas_qm138", "receitas_qm138_fk", k_qm138},
  {"receitas_qm138_presssuc", "receitas_qm138_fk", k_qm138_presssuc},
  {"receitas_qm138_pressdes", "receitas_qm138_fk", k_qm138_pressdes},
  {"receitas_qm138_termostat", "receitas_qm138_fk", k_qm138_termostat},
  {"receitas_qm138_cur", "receitas_qm138_fk", k_qm127_cur},
  {"receitas_qm139", "receitas_qm139_fk", k_qm136},
  {"receitas_qm140", "receitas_qm140_fk", k_qm140},
  {"receitas_qm141", "receitas_qm141_fk", k_qm141},
  {"receitas_qm112V3", "receitas_qm112v2_fk", k_qm112V3},
  {"receitas_qm142power", "receitas_qm142power_fk", k_qm142power},
  {"receitas_qm502v4", "receitas_qm502v4_fk", k_qm502v4},
  {"receitas_qm144", "receitas_qm144_fk", k_qm144},
  {"receitas_qm145", "receitas_qm145_fk", k_qm145},
  {"receitas_qm146", "receitas_qm146_fk", k_qm146},
  {"receitas_qm101log", "receitas_qm101log_fk", k_qm101log},
  {"receitas_qm140log", "receitas_qm140log_fk", k_qm140log},
  {"receitas_qm147", "receitas_qm147_fk", k_qm147},
  {"receitas_qm164", "receitas_qm164_fk", k_qm164},
  {"receitas_qm148", "receitas_qm148_fk", k_qm148},
  {"receitas_qm148v4", "receitas_qm148v4_fk", k_qm148v4},
  {"receitas_qm149", "receitas_qm149_fk", k_qm149},
  {"receitas_qm150", "receitas_qm150_fk", k_qm150},
  {"receitas_qm151", "receitas_qm151_fk", k_qm151},
  {"receitas_qm152", "receitas_qm152_fk", k_qm152},
  {"receitas_qm153", "receitas_qm153_fk", k_qm153},
  {"receitas_qm153v8", "receitas_qm153v8_fk", k_qm153v8},
  {"receitas_qm154", "receitas_qm154_fk", k_qm154},
  {"receitas_qm151log", "receitas_qm151log_fk", k_qm151log},
  {"receitas_qm125", "receitas_qm125_fk", k_qm125},
  {"receitas_qm158", "receitas_qm158_fk", k_qm158},
  {"receitas_qm159", "receitas_qm159_fk", k_qm159},
  {"receitas_qm161", "receitas_qm161_fk", k_qm161},
  {"receitas_qm162", "receitas_qm162_fk", k_qm162},
  {"receitas_qm163", "receitas_qm163_fk", k_qm163},
  {"receitas_qm165", "receitas_qm165_fk", k_qm165},
  {"receitas_qm166", "receitas_qm166_fk", k_qm166},
  {"receitas_qm167", "receitas_qm167_fk", k_qm167},
  {"receitas_qm168_v2", "receitas_qm168_v2_fk", k_qm168_v2},
  {"receitas_qm155", "receitas_qm155_fk", k_qm155},
  {"receitas_qm155v4", "receitas_qm155v4_fk", k_qm155v4},
  {"receitas_qm156", "receitas_qm156_fk", k_qm156},
  {"receitas_qm156v3", "receitas_qm156v3_fk", k_qm156v3},
  {"receitas_qm157", "receitas_qm506_fk", k_qm157},
  {"receitas_qm160", "receitas_qm160_fk", k_qm160},
  {"receitas_qm160_v4", "receitas_qm160_v4_fk", k_qm160_v4},
  {"receitas_qm165_eco", "receitas_qm165_eco_fk", k_qm165_eco},
  {"receitas_qm166_eco", "receitas_qm166_eco_fk", k_qm166_eco},
  {"receitas_qm169", "receitas_qm169_fk", k_qm169},
  {"receitas_qm169log", "receitas_qm169log_fk", k_qm169log},
  {"receitas_qm169logv4", "receitas_qm169logv4_fk", k_qm169logv4},
  {"receitas_qm170", "receitas_qm170_fk", k_qm170},
  {"receitas_qm171_v1", "receitas_qm171_v1_fk", k_qm171_v1},
  {"receitas_qm172", "receitas_qm172_fk", k_qm172},
};
// clang-format on

const char kCriaReceitas[] =
    "create table receitas (id smallint not null, nome varchar(200) not null, "
    "modelo smallint not null, tipo smallint, versao smallint, "
    "constraint receitas_pk primary key (id));";
// Runs once for each row deleted from receitas_qm127 and removes the rows with the same id from
// its three sub-tables; none, one or several matching rows are all handled. In kItens it comes
// after the four tables it names. It reacts to deletes on receitas_qm127 itself, not on the
// sub-tables. The text is also what a file's own trigger is compared with, so a sub-table added to
// this recipe needs a delete here.
const char kGatilho_qm127[] =
    "create trigger delete_receita_qm127 after delete on main.receitas_qm127 begin "
    "delete from receitas_qm127_presssuc where id = old.id; "
    "delete from receitas_qm127_pressdes where id = old.id; "
    "delete from receitas_qm127_cur where id = old.id; "
    "end;";
// The same arrangement as kGatilho_qm127 for the qm132 tables. In kItens it stands after
// kTabelas[44], the last of the four tables it uses. The three deletes don't depend on one
// another, since each selects only by old.id, the id of the row that has just been removed from
// the main table.
const char kGatilho_qm132[] =
    "create trigger delete_receita_qm132 after delete on main.receitas_qm132 begin "
    "delete from receitas_qm132_presssuc where id = old.id; "
    "delete from receitas_qm132_pressdes where id = old.id; "
    "delete from receitas_qm132_cur where id = old.id; "
    "end;";
// Has a fourth delete, for the _termostat rows, because this recipe has one sub-table more than
// the other two. The deletes run in a different order from the one in which the tables are created
// (_cur before _termostat), which makes no difference as each works on its own table. Its place in
// kItens is after kTabelas[56], the last of the five qm138 tables.
const char kGatilho_qm138[] =
    "create trigger delete_receita_qm138 after delete on main.receitas_qm138 begin "
    "delete from receitas_qm138_presssuc where id = old.id; "
    "delete from receitas_qm138_pressdes where id = old.id; "
    "delete from receitas_qm138_cur where id = old.id; "
    "delete from receitas_qm138_termostat where id = old.id; "
    "end;";

// The statements in the order the schema is created.
constexpr ItemEsquema kItens[] = {
    {nullptr, kCriaReceitas},  {&kTabelas[0], nullptr},   {&kTabelas[1], nullptr},
    {&kTabelas[2], nullptr},   {&kTabelas[3], nullptr},   {&kTabelas[4], nullptr},
    {&kTabelas[5], nullptr},   {&kTabelas[6], nullptr},   {&kTabelas[7], nullptr},
    {&kTabelas[8], nullptr},   {&kTabelas[9], nullptr},   {&kTabelas[10], nullptr},
    {&kTabelas[11], nullptr},  {&kTabelas[12], nullptr},  {&kTabelas[13], nullptr},
    {&kTabelas[14], nullptr},  {&kTabelas[15], nullptr},  {&kTabelas[16], nullptr},
    {&kTabelas[17], nullptr},  {&kTabelas[18], nullptr},  {&kTabelas[19], nullptr},
    {&kTabelas[20], nullptr},  {&kTabelas[21], nullptr},  {&kTabelas[22], nullptr},
    {&kTabelas[23], nullptr},  {&kTabelas[24], nullptr},  {&kTabelas[25], nullptr},
    {&kTabelas[26], nullptr},  {&kTabelas[27], nullptr},  {&kTabelas[28], nullptr},
    {&kTabelas[29], nullptr},  {&kTabelas[30], nullptr},  {&kTabelas[31], nullptr},
    {&kTabelas[32], nullptr},  {&kTabelas[33], nullptr},  {&kTabelas[34], nullptr},
    {&kTabelas[35], nullptr},  {&kTabelas[36], nullptr},  {&kTabelas[37], nullptr},
    {nullptr, kGatilho_qm127}, {&kTabelas[38], nullptr},  {&kTabelas[39], nullptr},
    {&kTabelas[40], nullptr},  {&kTabelas[41], nullptr},  {&kTabelas[42], nullptr},
    {&kTabelas[43], nullptr},  {&kTabelas[44], nullptr},  {nullptr, kGatilho_qm132},
    {&kTabelas[45], nullptr},  {&kTabelas[46], nullptr},  {&kTabelas[47], nullptr},
    {&kTabelas[48], nullptr},  {&kTabelas[49], nullptr},  {&kTabelas[50], nullptr},
    {&kTabelas[51], nullptr},  {&kTabelas[52], nullptr},  {&kTabelas[53], nullptr},
    {&kTabelas[54], nullptr},  {&kTabelas[55], nullptr},  {&kTabelas[56], nullptr},
    {nullptr, kGatilho_qm138}, {&kTabelas[57], nullptr},  {&kTabelas[58], nullptr},
    {&kTabelas[59], nullptr},  {&kTabelas[60], nullptr},  {&kTabelas[61], nullptr},
    {&kTabelas[62], nullptr},  {&kTabelas[63], nullptr},  {&kTabelas[64], nullptr},
    {&kTabelas[65], nullptr},  {&kTabelas[66], nullptr},  {&kTabelas[67], nullptr},
    {&kTabelas[68], nullptr},  {&kTabelas[69], nullptr},  {&kTabelas[70], nullptr},
    {&kTabelas[71], nullptr},  {&kTabelas[72], nullptr},  {&kTabelas[73], nullptr},
    {&kTabelas[74], nullptr},  {&kTabelas[75], nullptr},  {&kTabelas[76], nullptr},
    {&kTabelas[77], nullptr},  {&kTabelas[78], nullptr},  {&kTabelas[79], nullptr},
    {&kTabelas[80], nullptr},  {&kTabelas[81], nullptr},  {&kTabelas[82], nullptr},
    {&kTabelas[83], nullptr},  {&kTabelas[84], nullptr},  {&kTabelas[85], nullptr},
    {&kTabelas[86], nullptr},  {&kTabelas[87], nullptr},  {&kTabelas[88], nullptr},
    {&kTabelas[89], nullptr},  {&kTabelas[90], nullptr},  {&kTabelas[91], nullptr},
    {&kTabelas[92], nullptr},  {&kTabelas[93], nullptr},  {&kTabelas[94], nullptr},
    {&kTabelas[95], nullptr},  {&kTabelas[96], nullptr},  {&kTabelas[97], nullptr},
    {&kTabelas[98], nullptr},  {&kTabelas[99], nullptr},  {&kTabelas[100], nullptr},
    {&kTabelas[101], nullptr}, {&kTabelas[102], nullptr}, {&kTabelas[103], nullptr},
    {&kTabelas[104], nullptr},
};

}  // namespace

// Gives other code the table descriptions themselves instead of SQL text, in the order of
// kTabelas. Only the 105 recipe tables are included: the header table receitas and the three
// triggers exist only as fixed texts, and a caller that needs those has to take them from
// EsquemaReceitas().
std::span<const SchemaTable> RecipeTables() {
  // The span holds just a pointer and a length over a constant array with static storage, so
  // nothing is copied and the result stays valid for the whole run. Callers can keep it, and it
  // can't be used to change an entry.
  return kTabelas;
}

}  // namespace recipedb

// Turns kItens into the list of SQL statements that create an empty recipe database, in the order
// in which they have to run: the receitas header, then the recipe tables, with each trigger after
// the tables it names. The result has 109 entries, 1 header + 105 tables + 3 triggers. It is
// defined outside the recipedb namespace, which is why the names inside are written with
// recipedb::.
const QStringList& EsquemaReceitas() {
  // Built by the lambda on the first call and kept for the rest of the run, so later calls cost
  // nothing and always see the same list. The language guarantees that a local static is
  // initialised only once, even when several threads make the first call together; the others wait
  // until the list is complete.
  static const QStringList statements = [] {
    QStringList list;
    // The order of kItens becomes the order of the list, one statement for one entry, so an index
    // in one is valid in the other. Entry 0 is the receitas text and entry 1 comes from
    // kTabelas[0]; after the first trigger at 39, kTabelas[38] gives entry 40, so a table's index
    // isn't its statement's index. Table entries produce their SQL through CreateStatement(), the
    // rest are converted from their fixed text.
    for (const recipedb::ItemEsquema& item : recipedb::kItens) {
      list << (item.table ? item.table->CreateStatement() : QString::fromLatin1(item.text));
    }
    // Handing the finished list out of the lambda is what lets the static be const: it is filled
    // here as a local and can't be changed once it has been stored.
    return list;
  }();
  // A reference to the shared static list, valid until the program ends. A caller that wants to
  // add or reorder statements has to work on its own copy.
  return statements;
}
