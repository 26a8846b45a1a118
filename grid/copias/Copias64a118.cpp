// The copies of the model codes 64 to 118: runs of consecutive fields, some
// chosen by an option box or the block's generation, some placed by a
// parameter code's row.
#include "catalogue/ImagemReceita.h"
#include "grid/CopiaValores.h"
#include "grid/MotorCopia.h"

namespace {

using namespace copia;

// A run of the fields `de` to `ate` from row `linha` (1-based) of group 0.
#define RUN(sufixo, de, ate, linha)                                  \
  Trecho {                                                           \
    NaLinha(linha), CAMPO(sufixo, de), Fixa(CAMPOS(sufixo, de, ate)) \
  }
// The same, from the row of a parameter code.
#define RUN_DO_CODIGO(sufixo, de, ate, codigo)                         \
  Trecho {                                                             \
    DoCodigo(codigo), CAMPO(sufixo, de), Fixa(CAMPOS(sufixo, de, ate)) \
  }
// Every field from `de` to `ate` set to 0 before reading back.
#define ZERA(sufixo, de, ate)                  \
  Zera {                                       \
    CAMPO(sufixo, de), CAMPOS(sufixo, de, ate) \
  }

// Trailing members: the bits of the type byte.
constexpr BitsTipo Bit(int bit, int caixa) {
  // Takes one bit of the type byte from an option box: `bit` is the place in the byte and `caixa`
  // the box, both counted from 0.
  return BitsDaCaixa(bit, 1, caixa);
}
// Puts a version in the upper four bits as the box's entry plus `primeira`, the number the first
// entry stands for. With `Versao(1, 4)`, entry 2 of box 1 is version 6 and contributes 0x60. The
// sum has to fit in four bits, so `primeira` limits how many entries the list may have.
constexpr BitsTipo Versao(int caixa, int primeira) {
  return BitsDaCaixa(4, 4, caixa, primeira);
}
// For models with no version list: the upper four bits are a constant, so `VersaoFixa(7)`
// contributes 0x70 whatever the boxes hold.
constexpr BitsTipo VersaoFixa(int versao) {
  return BitsFixos(4, 4, versao);
}
// At most four pieces make up the type byte. Pieces left out of the braces are value-initialised,
// so a model lists just the ones it has, and the pieces it lists must not overlap.
constexpr Finais NoBloco(std::array<BitsTipo, 4> bits, bool limpa = false) {
  return {Blocos::EmUso, limpa, bits};
}
// Differs from NoBloco only in naming all the generations instead of the block in use. It serves
// models such as 75 and 80, whose generations have a block each.
constexpr Finais EmTodos(std::array<BitsTipo, 4> bits, bool limpa = false) {
  return {Blocos::TodasGeracoes, limpa, bits};
}

// A model shown by one alternative.
constexpr std::array<Alternativa, 1> Uma(std::span<const Trecho> trechos, Finais finais) {
  // The alternative has no `quando`, so nothing restricts it. It keeps only a span, so `trechos`
  // must be an array that lives as long as the program, like the k arrays here; a list built
  // inside the call would leave the span dangling.
  return {Alternativa{.trechos = trechos, .finais = finais}};
}

// --- One run over the whole group ---

constexpr Trecho k65[] = {RUN(qm112V3, QtdFases, ModoBloqueio, 1)};
// Only the block is named here, so model 65 describes no bits of the type byte, unlike the models
// built with NoBloco.
constexpr auto a65 = Uma(k65, {Blocos::EmUso});

// Versions 4 to 6 show 55 of the 57 fields: the run ends with the group.
constexpr Trecho k66[] = {{NaLinha(1), CAMPO(qm142power, ToffOnStart), AteFimDoGrupo()}};
// The length comes from the grid's group and not from a field count, so one run serves the
// versions with 55 rows as well as those with 57. A fixed count of 57 would run past the shorter
// group.
constexpr auto a66 = Uma(k66, NoBloco({Bit(0, 0), Versao(1, 4)}, true));
// Ties the figure 57 above to the structure. If a field is added or removed between these two
// members, compilation stops here, and the run that ends with the group has to be thought through
// again.
static_assert(CAMPOS(qm142power, ToffOnStart, KeyTimeLock_v7) == 57);

constexpr Trecho k68[] = {RUN(qm144, Press_Offset, Bloqueio, 1)};
// The first two boxes are crossed: box 0 goes to bit 1 and box 1 to bit 0. With entries 1, 0 and 2
// in boxes 0, 1 and 2 the byte is 0x02 plus version 3 in the upper half, 0x32. Models 97, 105, 109
// and 117 cross them in the same way, while many others keep box 0 in bit 0, so check this when
// copying a line.
constexpr auto a68 = Uma(k68, NoBloco({Bit(1, 0), Bit(0, 1), Versao(2, 1)}));

constexpr Trecho k74[] = {RUN(qm147, Setpoint1, StandbyMode, 1)};
// The version list starts at 12, and four bits end at 15, so entry 3 is the last one that still
// fits.
constexpr auto a74 = Uma(k74, NoBloco({Bit(0, 0), Versao(1, 12)}));

constexpr Trecho k78[] = {RUN(qm151, setpoint1, Tempo_Pat5, 1)};
// The sensor's bit 1 (PT-1000) in bit 2, which no other reader of the byte looks at.
constexpr auto a78 = Uma(k78, NoBloco({Bit(1, 0), Bit(0, 1), BitsDaCaixa(2, 1, 1, 0, 1), Versao(2, 5)}));

constexpr Trecho k79[] = {RUN(qm152, HabOutputAin11, TimeInit, 1)};
// Its two option selections in its status bits, as model 117 keeps them.
constexpr auto a79 = Uma(k79, NoBloco({Bit(1, 0), Bit(0, 1)}));

constexpr Trecho k81[] = {RUN(qm154, S1_On, TempoBloq, 1)};
constexpr auto a81 = Uma(k81, NoBloco({Bit(0, 0), Versao(1, 1)}));

constexpr Trecho k82[] = {RUN(qm151log, Modo_Funcionamento, SobreDatalogger, 1)};
// Here the whole byte is used: bit 0 from box 0, bits 1 to 3 from box 1 and the version from box
// 2. Entries 1, 2 and 0 give 0x01, 0x04 and 0x30, together 0x35.
constexpr auto a82 = Uma(k82, NoBloco({Bit(0, 0), BitsDaCaixa(1, 3, 1), Versao(2, 3)}));

constexpr Trecho k83[] = {RUN(qm125, visualizacao_preferencial, ModAgenda, 1)};
// Only bit 0 varies, so the byte is 0x70 or 0x71.
constexpr auto a83 = Uma(k83, NoBloco({Bit(0, 0), VersaoFixa(7)}));

constexpr Trecho k86[] = {RUN(qm157, OFFSET_BOTTOM, REC_10_STEAM_MODE, 1)};
// Box 0 is a list and not a two-way choice, so its entry takes the whole lower half of the byte.
// Entry 5 with the first version gives 0x15.
constexpr auto a86 = Uma(k86, NoBloco({BitsDaCaixa(0, 4, 0), Versao(1, 1)}));

constexpr Trecho k87[] = {RUN(qm158, Offset, StandByMode, 1)};
constexpr auto a87 = Uma(k87, NoBloco({Bit(0, 0), VersaoFixa(1)}));

constexpr Trecho k88[] = {RUN(qm159, point1, StandByMode, 1)};
constexpr auto a88 = Uma(k88, NoBloco({Bit(0, 0), VersaoFixa(7)}));

constexpr Trecho k91[] = {RUN(qm161, Setpoint01, StandByMode, 1)};
constexpr auto a91 = Uma(k91, NoBloco({Bit(0, 0), VersaoFixa(2)}));

constexpr Trecho k94[] = {RUN(qm162, Modo_OUT1, StandByMode, 1)};
constexpr auto a94 = Uma(k94, NoBloco({Bit(0, 0), VersaoFixa(7)}));

constexpr Trecho k97[] = {RUN(qm163, Indic_Display, DesliFuncControl, 1)};
constexpr auto a97 = Uma(k97, NoBloco({Bit(1, 0), Bit(0, 1), Versao(2, 2)}));

constexpr Trecho k98[] = {RUN(qm164, Setpoint1, StandbyMode, 1)};
constexpr auto a98 = Uma(k98, NoBloco({Bit(0, 0), Versao(1, 4)}));

// Shared by models 100, 101, 106, 107 and 111, so a change here reaches all five. The version is
// always 1 and box 0 fills the lower half: entry 3 gives 0x13.
constexpr Finais kFinaisForno = NoBloco({BitsDaCaixa(0, 4, 0), VersaoFixa(1)});
constexpr Trecho k100[] = {RUN(qm165, SP_R1, SENSOR_CURVE, 1)};
constexpr auto a100 = Uma(k100, kFinaisForno);
constexpr Trecho k101[] = {RUN(qm166, SP_R1, VOLTAGE_TIME_VALIDATION, 1)};
constexpr auto a101 = Uma(k101, kFinaisForno);
constexpr Trecho k106[] = {RUN(qm165_eco, SP_R1, SENSOR_CURVE, 1)};
constexpr auto a106 = Uma(k106, kFinaisForno);
constexpr Trecho k107[] = {RUN(qm166_eco, SP_R1, VOLTAGE_TIME_VALIDATION, 1)};
constexpr auto a107 = Uma(k107, kFinaisForno);
constexpr Trecho k111[] = {RUN(qm169, Preset, Func_StandBy, 1)};
constexpr auto a111 = Uma(k111, kFinaisForno);

constexpr Trecho k117[] = {RUN(qm171_v1, InitialDelay, StandbyMode, 1)};
// Crossed boxes with a fixed version: both boxes on entry 1 give 0x13, and box 0 alone on entry 1
// gives 0x12.
constexpr auto a117 = Uma(k117, NoBloco({Bit(1, 0), Bit(0, 1), VersaoFixa(1)}));

constexpr Trecho k118[] = {RUN(qm172, MinimumSetpoint, EventTimeOff16, 1)};
constexpr auto a118 = Uma(k118, NoBloco({Bit(0, 0), Versao(1, 1)}));

// --- Two generations of one model, each shown whole ---

constexpr Trecho k73Ate9[] = {RUN(qm140log_VersaoAte9, setpoint, nivelLogico, 1)};
constexpr Trecho k73Acima9[] = {RUN(qm140log_VersaoAcima9, setpoint, AlarmePorta, 1)};
// The list starts at version 9, so entry 0 writes 0x90 and entry 1 writes 0xA0, plus bit 0. Both
// generations share this, but only the block in use is named.
constexpr Finais kFinais73 = NoBloco({Bit(0, 0), Versao(1, 9)});
constexpr Alternativa a73[] = {
    {.quando = {Geracao("qm140log_VersaoAte9")}, .trechos = k73Ate9, .finais = kFinais73},
    {.trechos = k73Acima9, .finais = kFinais73},
};

constexpr Trecho k75v3[] = {RUN(qm148, Mode, Rec2, 1)};
constexpr Trecho k75v4[] = {RUN(qm148v4, Mode, Rec2, 1)};
// Box 0 holds the version itself, so no option is left for the lower half and it is fixed at 0.
// Entry 0 gives 0x30 and entry 1 gives 0x40.
constexpr Finais kFinais75 = EmTodos({BitsFixos(0, 4, 0), Versao(0, 3)});
constexpr Alternativa a75[] = {
    {.quando = {Geracao("qm148")}, .trechos = k75v3, .finais = kFinais75},
    {.trechos = k75v4, .finais = kFinais75},
};

constexpr Trecho k80v7[] = {RUN(qm153, visual_preferencial, StandByMode, 1)};
constexpr Trecho k80v8[] = {RUN(qm153v8, visual_preferencial, KeyLockTime, 1)};
// Entry 0 of box 1 is version 7 and entry 1 is version 8, so the upper half moves from 0x70 to
// 0x80 while bit 0 keeps following box 0.
constexpr Finais kFinais80 = EmTodos({Bit(0, 0), Versao(1, 7)});
constexpr Alternativa a80[] = {
    {.quando = {Geracao("qm153")}, .trechos = k80v7, .finais = kFinais80},
    {.trechos = k80v8, .finais = kFinais80},
};

constexpr Trecho k84v1[] = {RUN(qm155, OFFSET, REC_20_STEAM_MODE, 1)};
constexpr Trecho k84v4[] = {RUN(qm155v4, OFFSET, REC_20_STEAM_MODE, 1)};
// The version numbers have a gap, so each generation has its own starting number for the same box.
// Entry 1 would be 2 with the first one's base but is 4 with the second's. Sharing one Finais
// between the two, as model 80 does, would write a wrong version.
constexpr Alternativa a84[] = {
    {.quando = {Geracao("qm155")}, .trechos = k84v1, .finais = NoBloco({BitsDaCaixa(0, 4, 0), Versao(1, 1)})},
    {.trechos = k84v4, .finais = NoBloco({BitsDaCaixa(0, 4, 0), Versao(1, 3)})},
};

constexpr Trecho k85v1[] = {RUN(qm156, OFFSET, STEAM_TIME_OFF, 1)};
constexpr Trecho k85v3[] = {RUN(qm156v3, OFFSET, STEAM_TIME_OFF, 1)};
// The same device as in model 84: with the second base, entry 1 of box 1 is written as version 3
// instead of 2.
constexpr Alternativa a85[] = {
    {.quando = {Geracao("qm156")}, .trechos = k85v1, .finais = NoBloco({BitsDaCaixa(0, 4, 0), Versao(1, 1)})},
    {.trechos = k85v3, .finais = NoBloco({BitsDaCaixa(0, 4, 0), Versao(1, 2)})},
};

// --- Variants that leave fields out ---

// Versions 5 and 6 have no rows for FncBlock and the four fields after
// StandByMode.
constexpr Trecho k64Todos[] = {RUN(qm141, Offset, SetP_Tmr4, 1)};
// The number after the code counts rows below it: FncBlockTime goes one row under F50 and
// ReceitaSelecionada three rows under it. Between the runs the member jumps ahead while the rows
// go on without a gap, which is how fields without a row are passed over.
constexpr Trecho k64v5[] = {
    {NaLinha(1), CAMPO(qm141, Offset), AteCodigo("F50")},
    {DoCodigo("F50", 1), CAMPO(qm141, FncBlockTime), Fixa(CAMPOS(qm141, FncBlockTime, StandByMode))},
    {DoCodigo("F50", 3), CAMPO(qm141, ReceitaSelecionada), AteFimDoGrupo()},
};
constexpr Finais kFinais64 = NoBloco({Bit(0, 0), Versao(1, 5)});
// Entry 0 is version 5, so `DeIndice(2)` means version 7 onwards. The shorter layout clears the
// whole range before reading back, because fields without a row would otherwise keep whatever the
// block held before.
constexpr Alternativa a64[] = {
    {.quando = {Caixa(1, DeIndice(2))}, .trechos = k64Todos, .finais = kFinais64},
    {.trechos = k64v5, .zera = ZERA(qm141, Offset, SetP_Tmr4), .finais = kFinais64},
};

// Three groups shown as one sequence; the table's two unit columns between
// StandByMode and SubNetAddr have no member.
constexpr Trecho k67[] = {
    {NaLinha(1), CAMPO(qm502v4, Pres4mASensor1), AteFimDoGrupo(1)},
    {UltimaDoGrupo(0), CAMPO(qm502v4, SubNetAddr), Fixa(1)},
    {NaLinha(1, 1), CAMPO(qm502v4, ControlType), AteFimDoGrupo()},
    {NaLinha(1, 2), CAMPO(qm502v4, CurveType), AteFimDoGrupo()},
};
// The boxes are crossed as in model 68, and the version list in box 2 starts at 4, so its entry 0
// gives 0x40.
constexpr auto a67 = Uma(k67, NoBloco({Bit(1, 0), Bit(0, 1), Versao(2, 4)}, true));

// Version 1 has no row for Temp_Filter1Mode.
constexpr Trecho k69v1[] = {
    RUN(qm145, RecAtual, Temp_Offset2, 1),
    {DoCodigo("d1"), CAMPO(qm145, Defros_Type), AteFimDoGrupo()},
};
constexpr Trecho k69[] = {RUN(qm145, RecAtual, Lock_LightKeys, 1)};
constexpr Finais kFinais69 = NoBloco({Bit(0, 0), Bit(1, 1), Versao(2, 1)});
// The short layout resumes at the row of code d1 with Defros_Type. Clearing from RecAtual to
// Lock_LightKeys leaves Temp_Filter1Mode at 0 when version 1 is read back. The full layout writes
// each field of the range, so it needs no clearing.
constexpr Alternativa a69[] = {
    {.quando = {Caixa(2, Indice(0))},
     .trechos = k69v1,
     .zera = ZERA(qm145, RecAtual, Lock_LightKeys),
     .finais = kFinais69},
    {.trechos = k69, .finais = kFinais69},
};

// Version 1 has no row for AlrmDelayTemp.
constexpr Trecho k71v1[] = {
    RUN(qm146_VersaoAte2, Offset, AlrmDelay, 1),
    {NaLinha(27), CAMPO(qm146_VersaoAte2, BuzzerEnabled), AteFimDoGrupo()},
};
constexpr Trecho k71v2[] = {RUN(qm146_VersaoAte2, Offset, CurrentPreset, 1)};
constexpr Trecho k71v3[] = {RUN(qm146_VersaoAcima2, Offset, CurrentPreset, 1)};
constexpr Finais kFinais71 = EmTodos({Bit(0, 0), Versao(1, 1)}, true);
// Two things choose the layout: the generation picks the structure, and box 1 then separates
// version 1 from version 2 inside the older one. The narrower test has to come first, since the
// second alternative's condition also holds for version 1.
constexpr Alternativa a71[] = {
    {.quando = {Geracao("qm146_VersaoAte2"), Caixa(1, Indice(0))},
     .trechos = k71v1,
     .zera = ZERA(qm146_VersaoAte2, Offset, CurrentPreset),
     .finais = kFinais71},
    {.quando = {Geracao("qm146_VersaoAte2")}, .trechos = k71v2, .finais = kFinais71},
    {.trechos = k71v3, .finais = kFinais71},
};

// Each version shows the fields up to its last one, then the data logger's
// from the row of a code on. With no version chosen the grid has version 2's
// rows, and so has the copy.
constexpr Trecho k72v1[] = {RUN(qm101log, ModoFuncoes, TimeManut, 1),
                            RUN_DO_CODIGO(qm101log, DtLog_Opr, DtLog_Warp, "F67")};
constexpr Trecho k72v2[] = {RUN(qm101log, ModoFuncoes, TimeValTempS2S3Defr, 1),
                            RUN_DO_CODIGO(qm101log, DtLog_Opr, DtLog_Warp, "F68")};
constexpr Trecho k72v3[] = {RUN(qm101log, ModoFuncoes, DelayAfterLowPresAlrm, 1),
                            RUN_DO_CODIGO(qm101log, DtLog_Opr, DtLog_Warp, "F73")};
// From here on the logger's run goes as far as TipoBetaSensor. Versions 1 to 3 stop at DtLog_Warp
// and have no row for it.
constexpr Trecho k72v4[] = {RUN(qm101log, ModoFuncoes, SP5_Eco, 1),
                            RUN_DO_CODIGO(qm101log, DtLog_Opr, TipoBetaSensor, "F86")};
// With the last version nothing is left out between SP5_Eco and DtLog_Opr, so a single run covers
// both parts and no code is needed to find the second.
constexpr Trecho k72v5[] = {RUN(qm101log, ModoFuncoes, TipoBetaSensor, 1)};
// Covers the widest range, the one version 5 shows, so that whatever a smaller version leaves out
// ends at 0. If fields are added at the end, this range has to grow together with k72v5.
constexpr Zera kZera72 = ZERA(qm101log, ModoFuncoes, TipoBetaSensor);
constexpr Finais kFinais72 = NoBloco({Bit(0, 0), Versao(1, 1)}, true);
constexpr Alternativa a72[] = {
    {.quando = {Caixa(1, Indice(0))}, .trechos = k72v1, .zera = kZera72, .finais = kFinais72},
    {.quando = {Caixa(1, Indice(1) | kNenhum)}, .trechos = k72v2, .zera = kZera72, .finais = kFinais72},
    {.quando = {Caixa(1, Indice(2))}, .trechos = k72v3, .zera = kZera72, .finais = kFinais72},
    {.quando = {Caixa(1, Indice(3))}, .trechos = k72v4, .zera = kZera72, .finais = kFinais72},
    {.trechos = k72v5, .zera = kZera72, .finais = kFinais72},
};

// Version 2 has no rows for atrela_agenda and ModoDigFilter.
constexpr Trecho k76v2[] = {RUN(qm149, SetPoint, atrelar, 1),
                            RUN_DO_CODIGO(qm149, ProgTime, TempOffAlarm, "F08"),
                            RUN_DO_CODIGO(qm149, DigFilter, modOperAgenda, "F14")};
constexpr Trecho k76[] = {RUN(qm149, SetPoint, modOperAgenda, 1)};
constexpr Finais kFinais76 = NoBloco({Bit(0, 0), Versao(1, 2)});
// The list starts at version 2, so entry 0 means version 2 here, whereas in models 72 and 77 it
// means version 1. Each condition has to be read together with the base given in Versao.
constexpr Alternativa a76[] = {
    {.quando = {Caixa(1, Indice(0))},
     .trechos = k76v2,
     .zera = ZERA(qm149, SetPoint, modOperAgenda),
     .finais = kFinais76},
    {.trechos = k76, .finais = kFinais76},
};

// With no version chosen the grid has version 2's rows, and so has the copy.
constexpr Trecho k77v1[] = {
    RUN(qm150, RecAtual, Temp_Offset2, 1),
    RUN_DO_CODIGO(qm150, Defros_Type, Defros_BetwTmr_r3, "F22"),
    RUN_DO_CODIGO(qm150, Defros_InitTempEvp_r1, Defros_DrainTmr, "F27"),
    RUN_DO_CODIGO(qm150, Fan_ModeNormal, Fan_DrainTmr, "F45"),
    RUN_DO_CODIGO(qm150, Door_FunctionMode, Comp_TmrInit, "F53"),
    RUN_DO_CODIGO(qm150, Alrm_CompSetPMaxTmr, Lock_Functions, "F66"),
};
// Version 2 runs from the defrost fields straight through to Fan_DrainTmr, where version 1 breaks
// off after Defros_DrainTmr. The later runs therefore start one code further down,
// Door_FunctionMode at F54 instead of F53. The last run also begins at a different field, so one
// list cannot be made from the other by shifting codes.
constexpr Trecho k77v2[] = {
    RUN(qm150, RecAtual, Temp_Offset2, 1),
    RUN_DO_CODIGO(qm150, Defros_Type, Defros_BetwTmr_r3, "F22"),
    RUN_DO_CODIGO(qm150, Defros_InitTempEvp_r1, Fan_DrainTmr, "F27"),
    RUN_DO_CODIGO(qm150, Door_FunctionMode, Comp_TmrInit, "F54"),
    RUN_DO_CODIGO(qm150, Lamp_Alarm, Lock_Functions, "F67"),
};
constexpr Trecho k77[] = {RUN(qm150, RecAtual, Lock_Functions, 1)};
constexpr Zera kZera77 = ZERA(qm150, RecAtual, Lock_Functions);
constexpr Finais kFinais77 = NoBloco({Bit(0, 0), Versao(1, 1)});
// The last alternative takes what the first two leave, entry 2 onwards, which is version 3 or
// later.
constexpr Alternativa a77[] = {
    {.quando = {Caixa(1, Indice(0))}, .trechos = k77v1, .zera = kZera77, .finais = kFinais77},
    {.quando = {Caixa(1, Indice(1) | kNenhum)}, .trechos = k77v2, .zera = kZera77, .finais = kFinais77},
    {.trechos = k77, .finais = kFinais77},
};

// Version 1 has no row for HUMIDITY_CONTROL_MODE; the third entry of the
// version list is a version this program cannot edit.
constexpr Trecho k90v1[] = {
    RUN(qm160, TEMPERATURE_OFFSET, HEATING_HYSTERESIS, 1),
    RUN(qm160, HUMIDITY_OFFSET, HUMIDITY_OUTPUT_TIME_OFF, 8),
};
constexpr Trecho k90v2[] = {RUN(qm160, TEMPERATURE_OFFSET, HUMIDITY_OUTPUT_TIME_OFF, 1)};
constexpr Trecho k90v4[] = {RUN(qm160_v4, TEMPERATURE_OFFSET, HUMIDITY_TOFF_LEVEL_5, 1)};
constexpr Finais kFinais90 = EmTodos({BitsDaCaixa(0, 4, 0), Versao(1, 1)});
// Entry 2 would be version 3, and its alternative only marks it as unsupported, with no runs. It
// has to stand before the others: the generation test alone, or the final alternative without a
// condition, would otherwise accept it and copy fields under a layout that is not its own.
constexpr Alternativa a90[] = {
    {.quando = {Caixa(1, Indice(2))}, .naoSuportada = true},
    {.quando = {Geracao("qm160"), Caixa(1, Indice(0))},
     .trechos = k90v1,
     .zera = ZERA(qm160, TEMPERATURE_OFFSET, HUMIDITY_OUTPUT_TIME_OFF),
     .finais = kFinais90},
    {.quando = {Geracao("qm160")}, .trechos = k90v2, .finais = kFinais90},
    {.trechos = k90v4, .finais = kFinais90},
};

// Version 1 has no row for AuxAlrmMode.
constexpr Trecho k113v1[] = {
    RUN(qm169log, ModeCoolHeat, AuxEventOffSunday, 1),
    {DoCodigo("F96"), CAMPO(qm169log, AuxAlrmTempMin), AteFimDoGrupo()},
};
constexpr Trecho k113v2[] = {RUN(qm169log, ModeCoolHeat, StandByMode, 1)};
constexpr Trecho k113v4[] = {RUN(qm169logv4, CoolHeatMode, StandByMode, 1)};
// The range names members of one structure, so the newer generation cannot share it and has a ZERA
// of its own below.
constexpr Zera kZera113 = ZERA(qm169log, ModeCoolHeat, StandByMode);
constexpr Finais kFinais113 = NoBloco({BitsDaCaixa(0, 4, 0), Versao(1, 1)});
constexpr Alternativa a113[] = {
    {.quando = {Geracao("qm169log"), Caixa(1, Indice(0))},
     .trechos = k113v1,
     .zera = kZera113,
     .finais = kFinais113},
    {.quando = {Geracao("qm169log")}, .trechos = k113v2, .zera = kZera113, .finais = kFinais113},
    {.trechos = k113v4, .zera = ZERA(qm169logv4, CoolHeatMode, StandByMode), .finais = kFinais113},
};

// One run over the group (its size follows option box 2 on 105 and 109),
// except the three schedule times in rows 14 to 16, which are always shown and
// read as hours and minutes, whatever kind their records have.
#define ECO(sufixo)                                                    \
  RUN(sufixo, ApplicationType, PumpDownMaxTime, 1),                    \
      Trecho{NaLinha(14), CAMPO(sufixo, EcoScheduleWorkDay),           \
             Fixa(CAMPOS(sufixo, EcoScheduleWorkDay, EcoScheduleSun)), \
             Sempre({Mostra::HoraMinuto, Le::Minutos})},               \
      Trecho {                                                         \
    NaLinha(17), CAMPO(sufixo, EcoModeMaxTime), AteFimDoGrupo()        \
  }
// ECO relies on the three structures using the same member names and on fixed rows: the first run
// must end at row 13 and the last one start at 17. A field added before the schedule times means
// changing both numbers in the macro.
constexpr Trecho k105[] = {ECO(qm167)};
constexpr auto a105 = Uma(k105, NoBloco({Bit(1, 0), Bit(0, 1), Versao(2, 1)}));
constexpr Trecho k109[] = {ECO(qm168_v2)};
// Same boxes as model 105, but the list in box 2 starts at version 2, so entry 0 gives 0x20
// instead of 0x10.
constexpr auto a109 = Uma(k109, NoBloco({Bit(1, 0), Bit(0, 1), Versao(2, 2)}));
constexpr Trecho k116[] = {ECO(qm170)};
// No crossing here: box 0 is bit 0 and the version comes from box 1.
constexpr auto a116 = Uma(k116, NoBloco({Bit(0, 0), Versao(1, 1)}));
#undef ECO

// Builds the names by pasting, so d64 wraps a64, and a model listed here without its array does
// not compile. A new model needs its runs and alternatives, a line in this list and a line in
// kCopias.
#define DESCRICAO(n) constexpr DescricaoCopia d##n{a##n};
DESCRICAO(64)
DESCRICAO(65)
DESCRICAO(66)
DESCRICAO(67)
DESCRICAO(68)
DESCRICAO(69)
DESCRICAO(71)
DESCRICAO(72)
DESCRICAO(73)
DESCRICAO(74)
DESCRICAO(75)
DESCRICAO(76)
DESCRICAO(77)
DESCRICAO(78)
DESCRICAO(79)
DESCRICAO(80)
DESCRICAO(81)
DESCRICAO(82)
DESCRICAO(83)
DESCRICAO(84)
DESCRICAO(85)
DESCRICAO(86)
DESCRICAO(87)
DESCRICAO(88)
DESCRICAO(90)
DESCRICAO(91)
DESCRICAO(94)
DESCRICAO(97)
DESCRICAO(98)
DESCRICAO(100)
DESCRICAO(101)
DESCRICAO(105)
DESCRICAO(106)
DESCRICAO(107)
DESCRICAO(109)
DESCRICAO(111)
DESCRICAO(113)
DESCRICAO(116)
DESCRICAO(117)
DESCRICAO(118)
#undef DESCRICAO

#define LINHA(n) CopiaModelo{{n}, nullptr, nullptr, &d##n},
constexpr CopiaModelo kCopias[] = {
    LINHA(64) LINHA(65) LINHA(66) LINHA(67) LINHA(68) LINHA(69) LINHA(71) LINHA(72) LINHA(73) LINHA(74)
        LINHA(75) LINHA(76) LINHA(77) LINHA(78) LINHA(79) LINHA(80) LINHA(81) LINHA(82) LINHA(83) LINHA(84)
            LINHA(85) LINHA(86) LINHA(87) CopiaModelo{{88, 89}, nullptr, nullptr, &d88},
    LINHA(90) LINHA(91) LINHA(94) LINHA(97) LINHA(98) LINHA(100) LINHA(101) LINHA(105) LINHA(106) LINHA(107)
        LINHA(109) LINHA(111) LINHA(113) LINHA(116) LINHA(117) LINHA(118)};
#undef LINHA

}  // namespace

// The span refers to a constant table with static storage, so callers may keep it. An entry can
// carry more than one code, as 88 and 89 do, so the position in the table says nothing about the
// code.
std::span<const CopiaModelo> Copias64a118() {
  return kCopias;
}
