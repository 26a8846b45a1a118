// The recipe blocks of the 46 device models as the decoder reads them,
// transcribed model by model: the byte positions of the words, the members
// placed explicitly, the scaled members, the members set to 0 and the
// columns not carried, and how the status byte is formed. Where one layout
// serves several versions that are not one range, it is listed once per
// range. The engine that applies them is PlanoBloco.
#include <algorithm>

#include "device/LayoutBloco.h"

namespace codec {
namespace {

// Status bytes: how each bit field of the block trailer is formed.
// bit 0: decimals flag bit 0; bits 1 to 3: variant bits 0 to 2; bits 4 to 7: version.
constexpr CampoStatus kStatus1[] = {{0, 1, Fonte::Decimais}, {1, 3, Fonte::Variante}, {4, 4, Fonte::Versao}};
// bit 0: decimals flag bit 0; bit 1: 1; bits 2 to 7: kept.
constexpr CampoStatus kStatus2[] = {{0, 1, Fonte::Decimais}, {1, 1, Fonte::Um}, {2, 6, Fonte::Mantido}};
// bits 0 to 7: the decimals flag byte.
constexpr CampoStatus kStatus3[] = {{0, 8, Fonte::Decimais}};
// bit 0: decimals flag bit 0; bits 1 to 3: 0; bits 4 to 7: version.
constexpr CampoStatus kStatus4[] = {{0, 1, Fonte::Decimais}, {1, 3, Fonte::Zero}, {4, 4, Fonte::Versao}};
// bit 0: block byte 10 bit 0; bit 1: block byte 8 bit 0; bits 2 to 3: 0; bits 4 to 7: version.
constexpr CampoStatus kStatus5[] = {{0, 1, Fonte::ByteBloco, 10, 0},
                                    {1, 1, Fonte::ByteBloco, 8, 0},
                                    {2, 2, Fonte::Zero},
                                    {4, 4, Fonte::Versao}};
// bit 0: decimals flag bit 0; bit 1: variant bit 0; bits 2 to 3: 0; bits 4 to 7: version.
constexpr CampoStatus kStatus6[] = {
    {0, 1, Fonte::Decimais}, {1, 1, Fonte::Variante}, {2, 2, Fonte::Zero}, {4, 4, Fonte::Versao}};
// bits 0 to 3: 0; bits 4 to 7: version.
constexpr CampoStatus kStatus7[] = {{0, 4, Fonte::Zero}, {4, 4, Fonte::Versao}};
// bit 0: block byte 5 bit 0; bit 1: decimals flag bit 0; bit 2: block byte 5 bit 1; bit 3: 0;
// bits 4 to 7: version. Block byte 5 is the sensor index: bit 2 keeps PT-1000 apart from NTC.
constexpr CampoStatus kStatus8[] = {{0, 1, Fonte::ByteBloco, 5, 0},
                                    {1, 1, Fonte::Decimais},
                                    {2, 1, Fonte::ByteBloco, 5, 1},
                                    {3, 1, Fonte::Zero},
                                    {4, 4, Fonte::Versao}};
// bit 0: decimals flag bit 0; bits 1 to 3: block byte 5 bits 0 to 2; bits 4 to 7: version.
constexpr CampoStatus kStatus9[] = {
    {0, 1, Fonte::Decimais}, {1, 3, Fonte::ByteBloco, 5, 0}, {4, 4, Fonte::Versao}};
// bits 0 to 3: decimals flag bits 0 to 3; bits 4 to 7: version.
constexpr CampoStatus kStatus10[] = {{0, 4, Fonte::Decimais}, {4, 4, Fonte::Versao}};
// bit 0: block byte 3 bit 0; bit 1: block byte 5 bit 0; bits 2 to 3: 0; bits 4 to 7: version.
constexpr CampoStatus kStatus11[] = {{0, 1, Fonte::ByteBloco, 3, 0},
                                     {1, 1, Fonte::ByteBloco, 5, 0},
                                     {2, 2, Fonte::Zero},
                                     {4, 4, Fonte::Versao}};
// bit 0: block byte 3 bit 0; bits 1 to 3: 0; bits 4 to 7: version.
constexpr CampoStatus kStatus12[] = {
    {0, 1, Fonte::ByteBloco, 3, 0}, {1, 3, Fonte::Zero}, {4, 4, Fonte::Versao}};

// Code 48: DadosRec_qm130; table receitas_qm130.
constexpr const char* k48Escalados[] = {
    "HistAlrmMaxAmb", "HistAlrmMinAmb", "TempEvapRetDren", "VentTempAltaEvap", "TempAmbEndDeg3",
    "TempAmbEndDeg2", "TempAmbEndDeg1", "TempEvapEndDeg3", "TempEvapEndDeg2",  "TempEvapEndDeg1",
    "EvapInicDeg3",   "EvapInicDeg2",   "EvapInicDeg1",    "OffEvap",          "OffAmb",
    "HistCong",       "HistEco3",       "HistEco2",        "HistEco1",         "Hist3",
    "Hist2",          "Hist1",          "MaxSet",          "MinSet",           "SetEco3",
    "SetEcor2",       "SetEco1",        "SetPoint3",       "SetPoint2",        "SetPoint1"};
// Version 1
constexpr Faixa k48_0Faixas[] = {{8, 151}};
// Byte 4 lies ahead of the range that starts at byte 8, so this word takes no position from the
// column sequence and is not among the 72 that palavras counts. MaisUm shifts the value on
// reading: a received 0 is stored as 1.
constexpr Colocacao k48_0Colocados[] = {{4, "RecAtual", Colocacao::MaisUm}};
// Version 1 has no word for these three columns, so the sequence must step over them. The sums
// close: 72 words plus 3 columns left out make 75, the count of words version 4 carries from byte
// 8 on. They are not in a zerados list, so this entry does not ask for them to be set to 0.
constexpr const char* k48_0NaoLevados[] = {"CtrlMode", "TempoBloqueio", "TempoMaxEcoPorta"};
// Version 4
constexpr Faixa k48_1Faixas[] = {{8, 157}};
// Byte 46 is inside the range, unlike byte 4, so the sequence goes from byte 44 straight to byte
// 48. Of the 75 positions one is placed and 74 follow the table order. Being placed also takes
// TempoMaxEcoPorta out of the sequence, so it does not receive a second word at its table
// position.
constexpr Colocacao k48_1Colocados[] = {{4, "RecAtual", Colocacao::MaisUm}, {46, "TempoMaxEcoPorta"}};
// Version other than 1, 4
constexpr Faixa k48_2Faixas[] = {{8, 155}};
// The placed member sits two bytes lower than in version 4, at byte 44, in a block that is one
// word shorter (74 against 75). The two arrays therefore cannot be shared between the versions.
constexpr Colocacao k48_2Colocados[] = {{4, "RecAtual", Colocacao::MaisUm}, {44, "TempoMaxEcoPorta"}};
// The one column that separates this layout from version 4: 73 words in sequence, 1 placed and
// this 1 left out give the same 75.
constexpr const char* k48_2NaoLevados[] = {"CtrlMode"};
// The entries are not in version order, but their ranges do not overlap and together cover 0 to
// 255, so the first match is the only one. Versions 0, 2 to 3 and 5 upwards are one layout split
// in three because a range cannot skip 1 and 4; a change to one of them has to be repeated in the
// other two. Version 5 goes back to the 74-word form, not to that of version 4.
constexpr EntradaLayout k48[] = {
    {.de = 1,
     .ate = 1,
     .registro = "qm130",
     .tabela = "receitas_qm130",
     .palavras = 72,
     .faixas = k48_0Faixas,
     .colocados = k48_0Colocados,
     .naoLevados = k48_0NaoLevados},
    {.de = 4,
     .ate = 4,
     .registro = "qm130",
     .tabela = "receitas_qm130",
     .palavras = 75,
     .faixas = k48_1Faixas,
     .colocados = k48_1Colocados},
    {.de = 0,
     .ate = 0,
     .registro = "qm130",
     .tabela = "receitas_qm130",
     .palavras = 74,
     .faixas = k48_2Faixas,
     .colocados = k48_2Colocados,
     .naoLevados = k48_2NaoLevados},
    {.de = 2,
     .ate = 3,
     .registro = "qm130",
     .tabela = "receitas_qm130",
     .palavras = 74,
     .faixas = k48_2Faixas,
     .colocados = k48_2Colocados,
     .naoLevados = k48_2NaoLevados},
    {.de = 5,
     .ate = 255,
     .registro = "qm130",
     .tabela = "receitas_qm130",
     .palavras = 74,
     .faixas = k48_2Faixas,
     .colocados = k48_2Colocados,
     .naoLevados = k48_2NaoLevados},
};

// Code 53: DadosRec_qm103super; table receitas_qm103super.
// Every version
constexpr Faixa k53_0Faixas[] = {{4, 7}, {12, 97}, {100, 101}};
// The first two positions run against the numbering, Setpoint3 before Setpoint2. Setpoint1 is not
// placed and so gets its word through the table order.
constexpr Colocacao k53_0Colocados[] = {{4, "Setpoint3"}, {6, "Setpoint2"}};
// These names hang on the entry because the row of code 53 in kModelos has an empty list of scaled
// members; codes 48, 57, 58 and 63 keep theirs on the model row instead.
constexpr const char* k53_0Escalados[] = {"OffsetTemp",  "BuzzTempSup", "BuzzTempInf",
                                          "AlrmTempSup", "AlrmTempInf", "ThermDifer",
                                          "ThermSup",    "ThermInf",    "Setpoint1"};
// The three ranges give 2, 43 and 1 words, 46 in all. Bytes 8 to 11 and 98 to 99 are in no range
// and are not taken as words. With two positions placed, 44 are left for the columns, starting
// with the table's last carried column at byte 12.
constexpr EntradaLayout k53[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm103super",
     .tabela = "receitas_qm103super",
     .palavras = 46,
     .faixas = k53_0Faixas,
     .colocados = k53_0Colocados,
     .escalados = k53_0Escalados},
};

// Code 54: DadosRec_qm133log; table receitas_qm133log.
// Every version
constexpr Faixa k54_0Faixas[] = {{4, 45}};
// The trailer's 32-bit address member takes the word at byte 2, sign-extended.
constexpr Colocacao k54_0Colocados[] = {{2, "endereco"}};
// palavras counts the range only: bytes 4 to 45 are 42 bytes, so 21 words, and the word at byte 2
// comes on top of them. The entry leaves its status flag at true, but the model's row in kModelos
// has an empty status list, which means that the block has no status byte.
constexpr EntradaLayout k54[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm133log",
     .tabela = "receitas_qm133log",
     .palavras = 21,
     .faixas = k54_0Faixas,
     .colocados = k54_0Colocados},
};

// Code 57: DadosRec_qm135; table receitas_qm135.
constexpr const char* k57Escalados[] = {"Offset",  "TempMax",  "TempMin", "HistEcon",
                                        "SetEcon", "HistNorm", "SetNorm"};
// Every version
constexpr Faixa k57_0Faixas[] = {{4, 49}};
// Four columns without a word in the block. They are skipped, not zeroed, since the entry has no
// zerados list.
constexpr const char* k57_0NaoLevados[] = {"TempoFanOff", "TempoFanOn", "FanOperMode", "BuzzerOnAlarm"};
// Bytes 4 to 49 hold 23 words. Byte 4 takes the last column of the table that is not in the list
// above, byte 6 the carried column before it, and so on down to byte 48.
constexpr EntradaLayout k57[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm135",
     .tabela = "receitas_qm135",
     .palavras = 23,
     .faixas = k57_0Faixas,
     .naoLevados = k57_0NaoLevados},
};

// Code 58: DadosRec_qm136; table receitas_qm136.
constexpr const char* k58Escalados[] = {"Offset",    "MaxAlrmTemp", "MinAlrmTemp", "HistEcon4", "SetEcon4",
                                        "HistEcon3", "SetEcon3",    "HistEcon2",   "SetEcon2",  "HistEcon1",
                                        "SetEcon1",  "HistNorm",    "SetNorm"};
// Every version
constexpr Faixa k58_0Faixas[] = {{6, 121}};
// With nothing placed, zeroed or left out, the table order alone gives each word its meaning: byte
// 6 is the last column, byte 8 the one before it, and byte 120 the 58th counted from the end.
// Inserting or moving a column in that table changes what these bytes are read as.
constexpr EntradaLayout k58[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm136",
     .tabela = "receitas_qm136",
     .palavras = 58,
     .faixas = k58_0Faixas},
};

// Code 62: DadosRec_qm139; table receitas_qm139.
// Every version
constexpr Faixa k62_0Faixas[] = {{6, 121}};
// The geometry is that of code 58, 58 words from byte 6, with a record and a table of its own. The
// two models also share one list of scaled members in kModelos, k58Escalados, so a name changed
// there for code 58 changes code 62 too.
constexpr EntradaLayout k62[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm139",
     .tabela = "receitas_qm139",
     .palavras = 58,
     .faixas = k62_0Faixas},
};

// Code 63: DadosRec_qm140; table receitas_qm140.
constexpr const char* k63Escalados[] = {"histerese", "maxSetpoint", "minSetpoint", "offset", "setpoint"};
// Every version
constexpr Faixa k63_0Faixas[] = {{6, 45}};
// Skipping this column keeps the 20 words of the block on the right columns; with it in the
// sequence, those before it in the table would be read two bytes too high.
constexpr const char* k63_0NaoLevados[] = {"bloqueiaTeclas"};
// A single entry from 0 to 255 covers each value a version byte can hold, so no version is left
// without a layout. Bytes 6 to 45 are 40 bytes, which gives the 20 words.
constexpr EntradaLayout k63[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm140",
     .tabela = "receitas_qm140",
     .palavras = 20,
     .faixas = k63_0Faixas,
     .naoLevados = k63_0NaoLevados},
};

// Code 64: DadosRec_qm141; table receitas_qm141.
// Version 6 or less
constexpr Faixa k64_0Faixas[] = {{4, 17}, {20, 121}};
// Up to version 6 the block ends at byte 121 instead of 131. Those ten bytes are five words, one
// for each name here: 58 words and 5 columns left out match the 63 words of version 7.
constexpr const char* k64_0NaoLevados[] = {"Tempo_PreProcesso", "Intervalo_Vapor", "Tempo_Vapor",
                                           "Atre_Term_Process", "FncBlock"};
// Version 7 or more
constexpr Faixa k64_1Faixas[] = {{4, 17}, {20, 131}};
// Both layouts start with the 7 words of bytes 4 to 17 and pass over bytes 18 and 19. The second
// range then gives 51 words up to version 6 and 56 from version 7, hence 58 and 63. The boundary
// between the entries is inclusive on both sides, so 6 and 7 have to stay adjacent for no version
// to fall between them.
constexpr EntradaLayout k64[] = {
    {.de = 0,
     .ate = 6,
     .registro = "qm141",
     .tabela = "receitas_qm141",
     .palavras = 58,
     .faixas = k64_0Faixas,
     .naoLevados = k64_0NaoLevados},
    {.de = 7,
     .ate = 255,
     .registro = "qm141",
     .tabela = "receitas_qm141",
     .palavras = 63,
     .faixas = k64_1Faixas},
};

// Code 65: DadosRec_qm112V3; table receitas_qm112V3.
// Every version
constexpr Faixa k65_0Faixas[] = {{4, 47}};
// Bytes 4 to 47 give 22 words, all of them in table order from the last column. Code 65 has no
// status fields in kModelos, like code 54, so reading the block forms no status byte.
constexpr EntradaLayout k65[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm112V3",
     .tabela = "receitas_qm112V3",
     .palavras = 22,
     .faixas = k65_0Faixas},
};

// Code 66: DadosRec_qm142power; table receitas_qm142power.
// Version 6 or less
constexpr Faixa k66_0Faixas[] = {{4, 115}};
// Forty of the 56 positions are fixed here, and what these columns' order in the table is does not
// matter to them. The other 16 positions (4 to 10, 18, 20, 24 to 32, 82 to 86, 112 and 114) still
// take the remaining columns in descending table order. Taking a line out of this list therefore
// does not just lose one member: its position and its column both join the sequence and can shift
// the others.
constexpr Colocacao k66_0Colocados[] = {
    {12, "Offset3"},         {14, "Offset2"},         {16, "Offset1"},     {22, "BuzzEnable"},
    {34, "TmaxCompOn"},      {36, "AlrS3_Dif"},       {38, "AlrS3_Lim2"},  {40, "DoorTimeCompOff"},
    {42, "DoorTimeFanOff"},  {44, "DefrTempFanStop"}, {46, "TminCompOff"}, {48, "TminCompOn"},
    {50, "FanDelayTempOut"}, {52, "FanDelayTimeMax"}, {54, "DrenMaxTime"}, {56, "DefrLockTemp"},
    {58, "DefrOnStartup"},   {60, "DefrFanOn"},       {62, "DefrTempEnd"}, {64, "DefrTempInit"},
    {66, "DoorTimeDefr"},    {68, "DefrInitCond"},    {70, "DefrMode"},    {72, "DefrMaxTime"},
    {74, "DefrInitDelay"},   {76, "RefrErrToff"},     {78, "RefrErrTon"},  {80, "ModeRefrErr"},
    {88, "Time_FF"},         {90, "SP_FF"},           {92, "EcoTimeOut"},  {94, "DifTempEcoOff"},
    {96, "DifTempEcoOn"},    {98, "DoorTimeEcoOn"},   {100, "SP_LMax"},    {102, "SP_LMin"},
    {104, "Histerese2"},     {106, "SP_Eco"},         {108, "Histerese"},  {110, "SP_Normal"}};
// The sequence has 16 free positions up to version 6 and 17 from version 7; this column is the
// difference.
constexpr const char* k66_0NaoLevados[] = {"KeyTimeLock_v7"};
// Version 7 or more
constexpr Faixa k66_1Faixas[] = {{4, 119}};
// Each of the forty members of the earlier layout sits four bytes higher here: Offset3 goes from
// 12 to 16, BuzzEnable from 22 to 26, SP_Normal from 110 to 114. Byte 4 is given to livre[0],
// which is not a stored column, so that the word there does not use up a column of the sequence.
// That leaves 58 - 41 = 17 positions for the columns not named.
constexpr Colocacao k66_1Colocados[] = {
    {4, "livre[0]"},         {16, "Offset3"},         {18, "Offset2"},         {20, "Offset1"},
    {26, "BuzzEnable"},      {38, "TmaxCompOn"},      {40, "AlrS3_Dif"},       {42, "AlrS3_Lim2"},
    {44, "DoorTimeCompOff"}, {46, "DoorTimeFanOff"},  {48, "DefrTempFanStop"}, {50, "TminCompOff"},
    {52, "TminCompOn"},      {54, "FanDelayTempOut"}, {56, "FanDelayTimeMax"}, {58, "DrenMaxTime"},
    {60, "DefrLockTemp"},    {62, "DefrOnStartup"},   {64, "DefrFanOn"},       {66, "DefrTempEnd"},
    {68, "DefrTempInit"},    {70, "DoorTimeDefr"},    {72, "DefrInitCond"},    {74, "DefrMode"},
    {76, "DefrMaxTime"},     {78, "DefrInitDelay"},   {80, "RefrErrToff"},     {82, "RefrErrTon"},
    {84, "ModeRefrErr"},     {92, "Time_FF"},         {94, "SP_FF"},           {96, "EcoTimeOut"},
    {98, "DifTempEcoOff"},   {100, "DifTempEcoOn"},   {102, "DoorTimeEcoOn"},  {104, "SP_LMax"},
    {106, "SP_LMin"},        {108, "Histerese2"},     {110, "SP_Eco"},         {112, "Histerese"},
    {114, "SP_Normal"}};
// The two extra words from version 7 on are the one placed in livre[0] and the one for
// KeyTimeLock_v7, which takes the range from 56 to 58 words and its end from byte 115 to 119.
constexpr EntradaLayout k66[] = {
    {.de = 0,
     .ate = 6,
     .registro = "qm142power",
     .tabela = "receitas_qm142power",
     .palavras = 56,
     .faixas = k66_0Faixas,
     .colocados = k66_0Colocados,
     .naoLevados = k66_0NaoLevados},
    {.de = 7,
     .ate = 255,
     .registro = "qm142power",
     .tabela = "receitas_qm142power",
     .palavras = 58,
     .faixas = k66_1Faixas,
     .colocados = k66_1Colocados},
};

// Code 67: DadosRec_qm502v4; table receitas_qm502v4.
// Block index 0
constexpr Faixa k67_0Faixas[] = {{5, 6}, {11, 98}};
// The ranges of this block leave out bytes 7 to 10, and the status byte takes bit 0 of bytes 8 and
// 10 from that gap (kStatus5). In blocks 1 and 2 the same bytes belong to ordinary words, which is
// why only the entry for block 0 writes the status. Words start at odd bytes here: the first is
// bytes 5 and 6. The three blocks fill one record between them with 45, 59 and 21 words, 125 in
// all; indexes from 3 on find an entry with no words rather than none.
constexpr const char* k67_0NaoLevados[] = {"PresUnit", "TempUnit"};
// Block index 1
constexpr Faixa k67_1Faixas[] = {{3, 120}};
// Block index 2
constexpr Faixa k67_2Faixas[] = {{3, 44}};
// Block index 3 or more
constexpr EntradaLayout k67[] = {
    {.de = 0,
     .ate = 0,
     .registro = "qm502v4",
     .tabela = "receitas_qm502v4",
     .palavras = 45,
     .faixas = k67_0Faixas,
     .naoLevados = k67_0NaoLevados,
     .primeiraColuna = "SubNetAddr",
     .ultimaColuna = "Pres4mASensor1"},
    {.de = 1,
     .ate = 1,
     .registro = "qm502v4",
     .tabela = "receitas_qm502v4",
     .palavras = 59,
     .faixas = k67_1Faixas,
     .primeiraColuna = "Stage5Hyst",
     .ultimaColuna = "ControlType",
     .status = false},
    {.de = 2,
     .ate = 2,
     .registro = "qm502v4",
     .tabela = "receitas_qm502v4",
     .palavras = 21,
     .faixas = k67_2Faixas,
     .primeiraColuna = "Temp10",
     .ultimaColuna = "CurveType",
     .status = false},
    {.de = 3,
     .ate = 255,
     .registro = "qm502v4",
     .tabela = "receitas_qm502v4",
     .palavras = 0,
     .faixas = {},
     .status = false},
};

// Code 69: DadosRec_qm145; table receitas_qm145.
// Version 1 or less
constexpr Faixa k69_0Faixas[] = {{8, 159}};
// As in code 48, the word at byte 4 is outside the range, is not counted in palavras and is stored
// plus 1.
constexpr Colocacao k69_0Colocados[] = {{4, "RecAtual", Colocacao::MaisUm}};
// Versions 0 and 1 have one word less than the later ones, 76 against 77, and this is the column
// it belongs to. It is skipped without being set to 0.
constexpr const char* k69_0NaoLevados[] = {"Temp_Filter1Mode"};
// Version 2 or more
constexpr Faixa k69_1Faixas[] = {{8, 161}};
// The same placement as in the earlier versions: only the end of the range moves, from byte 159 to
// 161, so the added word changes nothing ahead of byte 8.
constexpr Colocacao k69_1Colocados[] = {{4, "RecAtual", Colocacao::MaisUm}};
// Both ranges start at byte 8, so it is the exclusion list that keeps the columns lined up in
// version 1: without it, 77 columns would compete for 76 positions, and those before
// Temp_Filter1Mode in the table would each come one word late.
constexpr EntradaLayout k69[] = {
    {.de = 0,
     .ate = 1,
     .registro = "qm145",
     .tabela = "receitas_qm145",
     .palavras = 76,
     .faixas = k69_0Faixas,
     .colocados = k69_0Colocados,
     .naoLevados = k69_0NaoLevados,
     .minimoBytes = 156},
    {.de = 2,
     .ate = 255,
     .registro = "qm145",
     .tabela = "receitas_qm145",
     .palavras = 77,
     .faixas = k69_1Faixas,
     .colocados = k69_1Colocados,
     .minimoBytes = 156},
};

// Code 71: DadosRec_qm146_VersaoAte2, DadosRec_qm146_VersaoAcima2; table receitas_qm146.
// Version 1 or less
constexpr Faixa k71_0Faixas[] = {{8, 81}};
// The 37 words of this block and these seven columns add up to the 44 words of version 3. The
// seven are passed over and not zeroed.
constexpr const char* k71_0NaoLevados[] = {"DisplayIndication", "AlrmDelayTemp",       "Out2_FanCompDelay",
                                           "Out2_FanDelay",     "Out2_FanModeTimeOff", "Out2_FanModeTimeOn",
                                           "Out2_FanModeInRefr"};
// Version 2
constexpr Faixa k71_1Faixas[] = {{8, 83}};
// The list of version 1 without AlrmDelayTemp, which version 2 carries in its one extra word: 38
// words and 6 columns left out, again 44.
constexpr const char* k71_1NaoLevados[] = {"DisplayIndication",   "Out2_FanCompDelay",  "Out2_FanDelay",
                                           "Out2_FanModeTimeOff", "Out2_FanModeTimeOn", "Out2_FanModeInRefr"};
// Version 3 or more
constexpr Faixa k71_2Faixas[] = {{8, 95}};
// The record changes at version 3 but the table does not: the three entries read their column
// order from receitas_qm146. A column added to that table touches all of them, since each has
// either to carry it in a longer range or to name it among those left out.
constexpr EntradaLayout k71[] = {
    {.de = 0,
     .ate = 1,
     .registro = "qm146_VersaoAte2",
     .tabela = "receitas_qm146",
     .palavras = 37,
     .faixas = k71_0Faixas,
     .naoLevados = k71_0NaoLevados},
    {.de = 2,
     .ate = 2,
     .registro = "qm146_VersaoAte2",
     .tabela = "receitas_qm146",
     .palavras = 38,
     .faixas = k71_1Faixas,
     .naoLevados = k71_1NaoLevados},
    {.de = 3,
     .ate = 255,
     .registro = "qm146_VersaoAcima2",
     .tabela = "receitas_qm146",
     .palavras = 44,
     .faixas = k71_2Faixas},
};

// Code 72: DadosRec_qm101log; table receitas_qm101log.
// Version 1 or less
constexpr Faixa k72_0Faixas[] = {{4, 147}};
// The block of versions 0 and 1 has no word for these 24 columns, and the record gets 0 in them.
// 72 words and 24 zeroed columns give 96, the number of words version 5 carries.
constexpr const char* k72_0Zerados[] = {"ActivePreset",
                                        "AlrmInitTemp",
                                        "AlrmTmrDefEnd",
                                        "DelayAfterHighPresAlrm",
                                        "DelayAfterLowPresAlrm",
                                        "DelayOnLowPresAlrm",
                                        "Enable_SP2",
                                        "Enable_SP3",
                                        "Enable_SP4",
                                        "Enable_SP5",
                                        "SP2_Eco",
                                        "SP2_Normal",
                                        "SP3_Eco",
                                        "SP3_Normal",
                                        "SP4_Eco",
                                        "SP4_Normal",
                                        "SP5_Eco",
                                        "SP5_Normal",
                                        "SeconDefrost",
                                        "TimeAfterFirstCicle",
                                        "TimeToHighPresAlrm",
                                        "TimeToLowPresAlrm",
                                        "TimeValTempS2S3Defr",
                                        "TipoBetaSensor"};
// The same 24 names as in the zero list, in another order, so the two are to be compared as sets.
// A name missing from both would join the sequence and take a position: the columns before it in
// the table would then be read two bytes too high, and the 72 positions would be one short.
constexpr const char* k72_0NaoLevados[] = {"TipoBetaSensor",
                                           "ActivePreset",
                                           "AlrmTmrDefEnd",
                                           "AlrmInitTemp",
                                           "TimeAfterFirstCicle",
                                           "SP5_Eco",
                                           "SP4_Eco",
                                           "SP3_Eco",
                                           "SP2_Eco",
                                           "SP5_Normal",
                                           "SP4_Normal",
                                           "SP3_Normal",
                                           "SP2_Normal",
                                           "Enable_SP5",
                                           "Enable_SP4",
                                           "Enable_SP3",
                                           "Enable_SP2",
                                           "SeconDefrost",
                                           "DelayAfterLowPresAlrm",
                                           "DelayAfterHighPresAlrm",
                                           "DelayOnLowPresAlrm",
                                           "TimeToLowPresAlrm",
                                           "TimeToHighPresAlrm",
                                           "TimeValTempS2S3Defr"};
// Version 2
constexpr Faixa k72_1Faixas[] = {{4, 149}};
// 23 names: TimeValTempS2S3Defr is no longer among them, because version 2 brings it in its 73rd
// word. 73 and 23 make 96 again.
constexpr const char* k72_1Zerados[] = {"ActivePreset",
                                        "AlrmInitTemp",
                                        "AlrmTmrDefEnd",
                                        "DelayAfterHighPresAlrm",
                                        "DelayAfterLowPresAlrm",
                                        "DelayOnLowPresAlrm",
                                        "Enable_SP2",
                                        "Enable_SP3",
                                        "Enable_SP4",
                                        "Enable_SP5",
                                        "SP2_Eco",
                                        "SP2_Normal",
                                        "SP3_Eco",
                                        "SP3_Normal",
                                        "SP4_Eco",
                                        "SP4_Normal",
                                        "SP5_Eco",
                                        "SP5_Normal",
                                        "SeconDefrost",
                                        "TimeAfterFirstCicle",
                                        "TimeToHighPresAlrm",
                                        "TimeToLowPresAlrm",
                                        "TipoBetaSensor"};
// Repeats the 23 zeroed columns. When a version gains a word, the name has to leave both lists and
// the range has to grow by two bytes, as here from byte 147 to 149.
constexpr const char* k72_1NaoLevados[] = {"TipoBetaSensor",
                                           "ActivePreset",
                                           "AlrmTmrDefEnd",
                                           "AlrmInitTemp",
                                           "TimeAfterFirstCicle",
                                           "SP5_Eco",
                                           "SP4_Eco",
                                           "SP3_Eco",
                                           "SP2_Eco",
                                           "SP5_Normal",
                                           "SP4_Normal",
                                           "SP3_Normal",
                                           "SP2_Normal",
                                           "Enable_SP5",
                                           "Enable_SP4",
                                           "Enable_SP3",
                                           "Enable_SP2",
                                           "SeconDefrost",
                                           "DelayAfterLowPresAlrm",
                                           "DelayAfterHighPresAlrm",
                                           "DelayOnLowPresAlrm",
                                           "TimeToLowPresAlrm",
                                           "TimeToHighPresAlrm"};
// Version 3
constexpr Faixa k72_2Faixas[] = {{4, 159}};
// 18 names: the five delays and times of the high and low pressure alarms are gone from the list,
// as version 3 carries them. That explains both the range, ten bytes longer than in version 2, and
// the sum 78 + 18 = 96.
constexpr const char* k72_2Zerados[] = {
    "ActivePreset", "AlrmInitTemp", "AlrmTmrDefEnd", "Enable_SP2",   "Enable_SP3",          "Enable_SP4",
    "Enable_SP5",   "SP2_Eco",      "SP2_Normal",    "SP3_Eco",      "SP3_Normal",          "SP4_Eco",
    "SP4_Normal",   "SP5_Eco",      "SP5_Normal",    "SeconDefrost", "TimeAfterFirstCicle", "TipoBetaSensor"};
// The 18 zeroed columns once more. TipoBetaSensor is the last column of the table, so leaving it
// out decides where the sequence starts: byte 4 takes the nearest column before it that is not in
// this list.
constexpr const char* k72_2NaoLevados[] = {
    "TipoBetaSensor", "ActivePreset", "AlrmTmrDefEnd", "AlrmInitTemp", "TimeAfterFirstCicle", "SP5_Eco",
    "SP4_Eco",        "SP3_Eco",      "SP2_Eco",       "SP5_Normal",   "SP4_Normal",          "SP3_Normal",
    "SP2_Normal",     "Enable_SP5",   "Enable_SP4",    "Enable_SP3",   "Enable_SP2",          "SeconDefrost"};
// Version 4. The block's lowest row word holds TipoBetaSensor (the last
// column): it is read back as it was sent.
constexpr Faixa k72_3Faixas[] = {{8, 193}};
// Fifteen of the eighteen columns that version 3 lacked are carried from version 4 on: the sensor
// type, the preset, the second defrost, four enables and eight setpoints. 78 + 15 = 93 words, with
// these three still set to 0.
constexpr const char* k72_3Zerados[] = {"AlrmInitTemp", "AlrmTmrDefEnd", "TimeAfterFirstCicle"};
// The last column is not in this list, so the lowest word, at byte 8, goes to it. Bytes 4 to 7 are
// outside the range in this version, while the versions around it start at byte 4.
constexpr const char* k72_3NaoLevados[] = {"AlrmTmrDefEnd", "AlrmInitTemp", "TimeAfterFirstCicle"};
// Version 5 or more: every column, TipoBetaSensor at byte 4.
constexpr Faixa k72_4Faixas[] = {{4, 195}};
// For each entry the words and the columns left out add up to 96: 72 + 24, 73 + 23, 78 + 18, 93 +
// 3 and 96 + 0. The sum is a quick check after a change to a range or a list, as a slip of one
// moves the reading of the columns that follow by one word.
constexpr EntradaLayout k72[] = {
    {.de = 0,
     .ate = 1,
     .registro = "qm101log",
     .tabela = "receitas_qm101log",
     .palavras = 72,
     .faixas = k72_0Faixas,
     .zerados = k72_0Zerados,
     .naoLevados = k72_0NaoLevados},
    {.de = 2,
     .ate = 2,
     .registro = "qm101log",
     .tabela = "receitas_qm101log",
     .palavras = 73,
     .faixas = k72_1Faixas,
     .zerados = k72_1Zerados,
     .naoLevados = k72_1NaoLevados},
    {.de = 3,
     .ate = 3,
     .registro = "qm101log",
     .tabela = "receitas_qm101log",
     .palavras = 78,
     .faixas = k72_2Faixas,
     .zerados = k72_2Zerados,
     .naoLevados = k72_2NaoLevados},
    {.de = 4,
     .ate = 4,
     .registro = "qm101log",
     .tabela = "receitas_qm101log",
     .palavras = 93,
     .faixas = k72_3Faixas,
     .zerados = k72_3Zerados,
     .naoLevados = k72_3NaoLevados},
    {.de = 5,
     .ate = 255,
     .registro = "qm101log",
     .tabela = "receitas_qm101log",
     .palavras = 96,
     .faixas = k72_4Faixas},
};

// Code 73: DadosRec_qm140log_VersaoAte9, DadosRec_qm140log_VersaoAcima9; table receitas_qm140log.
// Version 9 or less
constexpr Faixa k73_0Faixas[] = {{6, 57}};
// Three columns that the block gains with version 10: 26 words and these 3 give the 29 of the
// later layout. They are skipped, not set to 0.
constexpr const char* k73_0NaoLevados[] = {"AlarmePorta", "LockMode", "tempoIndicTravada"};
// Version 10 or more
constexpr Faixa k73_1Faixas[] = {{6, 63}};
// Each of the two entries fills a record type of its own, yet both take the column order from
// receitas_qm140log. The lists have to hold for that one table, whichever record is being filled.
constexpr EntradaLayout k73[] = {
    {.de = 0,
     .ate = 9,
     .registro = "qm140log_VersaoAte9",
     .tabela = "receitas_qm140log",
     .palavras = 26,
     .faixas = k73_0Faixas,
     .naoLevados = k73_0NaoLevados},
    {.de = 10,
     .ate = 255,
     .registro = "qm140log_VersaoAcima9",
     .tabela = "receitas_qm140log",
     .palavras = 29,
     .faixas = k73_1Faixas},
};

// Code 74: DadosRec_qm147; table receitas_qm147.
// Every version
constexpr Faixa k74_0Faixas[] = {{6, 61}};
// The higher-numbered setpoint comes first in the block. The other 26 of the 28 positions, from
// byte 10 to byte 60, follow the table order without these two columns.
constexpr Colocacao k74_0Colocados[] = {{6, "Setpoint2"}, {8, "Setpoint1"}};
// No version needs a list of columns left out: 2 placed words and 26 in sequence fill the 56 bytes
// from 6 to 61.
constexpr EntradaLayout k74[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm147",
     .tabela = "receitas_qm147",
     .palavras = 28,
     .faixas = k74_0Faixas,
     .colocados = k74_0Colocados},
};

// Code 75: DadosRec_qm148, DadosRec_qm148v4; table receitas_qm148, receitas_qm148v4.
// Version 3 or less
constexpr Faixa k75_0Faixas[] = {{4, 69}};
// Version 4 or more
constexpr Faixa k75_1Faixas[] = {{4, 73}};
// Here the change of version switches record and table together, so neither entry needs to leave
// out columns: 33 words are read against one table and 35 against the other. Both start at byte 4
// with the last column of their own table.
constexpr EntradaLayout k75[] = {
    {.de = 0,
     .ate = 3,
     .registro = "qm148",
     .tabela = "receitas_qm148",
     .palavras = 33,
     .faixas = k75_0Faixas},
    {.de = 4,
     .ate = 255,
     .registro = "qm148v4",
     .tabela = "receitas_qm148v4",
     .palavras = 35,
     .faixas = k75_1Faixas},
};

// Code 76: DadosRec_qm149; table receitas_qm149.
// Version 1 or less
constexpr Faixa k76_0Faixas[] = {{4, 5}, {8, 9}, {12, 45}};
// SetPoint has a range to itself, bytes 8 to 9. The sequence uses byte 4 for the last carried
// column and then goes on at byte 12, so bytes 6 to 7 and 10 to 11 are read as no word.
constexpr Colocacao k76_0Colocados[] = {{8, "SetPoint"}};
// One array serves as zero list and as list of columns left out, for versions 0 to 1 and for
// version 2. An edit here reaches four members of the entries below.
constexpr const char* k76_0Zerados[] = {"ModoDigFilter", "atrela_agenda"};
// Version 2
constexpr Faixa k76_1Faixas[] = {{6, 7}, {10, 11}, {14, 47}};
// The layout of version 1 moved up by two bytes as a whole: 4 becomes 6, 8 becomes 10, 12 becomes
// 14. The number of words stays at 19.
constexpr Colocacao k76_1Colocados[] = {{10, "SetPoint"}};
// Version 3 or more
constexpr Faixa k76_2Faixas[] = {{4, 5}, {8, 9}, {12, 49}};
// From version 3 the positions are back where version 1 had them, and only the end differs, byte
// 49 instead of 45. The two added words are those of ModoDigFilter and atrela_agenda, which this
// entry neither zeroes nor leaves out.
constexpr Colocacao k76_2Colocados[] = {{8, "SetPoint"}};
// The counts are 1 + 1 + 17 = 19 twice and 1 + 1 + 19 = 21. Versions 1 and 2 agree in their count,
// so palavras cannot tell them apart; reading one with the other's ranges would go unnoticed by a
// count and would put each word in the wrong place.
constexpr EntradaLayout k76[] = {
    {.de = 0,
     .ate = 1,
     .registro = "qm149",
     .tabela = "receitas_qm149",
     .palavras = 19,
     .faixas = k76_0Faixas,
     .colocados = k76_0Colocados,
     .zerados = k76_0Zerados,
     .naoLevados = k76_0Zerados},
    {.de = 2,
     .ate = 2,
     .registro = "qm149",
     .tabela = "receitas_qm149",
     .palavras = 19,
     .faixas = k76_1Faixas,
     .colocados = k76_1Colocados,
     .zerados = k76_0Zerados,
     .naoLevados = k76_0Zerados},
    {.de = 3,
     .ate = 255,
     .registro = "qm149",
     .tabela = "receitas_qm149",
     .palavras = 21,
     .faixas = k76_2Faixas,
     .colocados = k76_2Colocados},
};

// Code 77: DadosRec_qm150; table receitas_qm150.
// Version 1 or less
constexpr Faixa k77_0Faixas[] = {{2, 3}, {8, 155}};
// In this model the word of RecAtual has a range of its own and is counted in the 75. It is stored
// as received, without the plus 1 that codes 48 and 69 apply.
constexpr Colocacao k77_0Colocados[] = {{2, "RecAtual"}};
// Twelve columns without a word: 75 + 12 = 87, the number version 3 carries. As they are not
// zeroed, the entry says nothing of the value they end up with.
constexpr const char* k77_0NaoLevados[] = {"Lamp_Alarm",
                                           "Condensation_HighTempDiferencial",
                                           "Condensation_MaxTempDiferencial",
                                           "Condensation_MaxTempOutOff",
                                           "AntiCondensation_Control",
                                           "AntiCondensation_Temp",
                                           "FastDefros_TimeMax",
                                           "FastDefros_TimeLimit",
                                           "Fan_MaxTime",
                                           "AuxDefrost",
                                           "Time_Additional_First_Defros",
                                           "Temp_Offset3"};
// Version 2
constexpr Faixa k77_1Faixas[] = {{4, 5}, {10, 161}};
// RecAtual moves from byte 2 to byte 4, and the rest of the block moves by the same two bytes,
// from 8 to 10.
constexpr Colocacao k77_1Colocados[] = {{4, "RecAtual"}};
// Version 2 carries Lamp_Alarm and AuxDefrost, so the list falls from twelve names to ten and the
// words rise from 75 to 77. The sum stays at 87.
constexpr const char* k77_1NaoLevados[] = {"Condensation_HighTempDiferencial",
                                           "Condensation_MaxTempDiferencial",
                                           "Condensation_MaxTempOutOff",
                                           "AntiCondensation_Control",
                                           "AntiCondensation_Temp",
                                           "FastDefros_TimeMax",
                                           "FastDefros_TimeLimit",
                                           "Fan_MaxTime",
                                           "Time_Additional_First_Defros",
                                           "Temp_Offset3"};
// Version 3 or more
constexpr Faixa k77_2Faixas[] = {{4, 5}, {10, 181}};
// The position is that of version 2. With the ten columns now carried, the second range runs 20
// bytes further, to byte 181.
constexpr Colocacao k77_2Colocados[] = {{4, "RecAtual"}};
// Each layout is one single word, a gap of four bytes and one long run: 1 + 74, 1 + 76 and 1 + 86
// words. The gap is bytes 4 to 7 in the first entry and 6 to 9 in the other two.
constexpr EntradaLayout k77[] = {
    {.de = 0,
     .ate = 1,
     .registro = "qm150",
     .tabela = "receitas_qm150",
     .palavras = 75,
     .faixas = k77_0Faixas,
     .colocados = k77_0Colocados,
     .naoLevados = k77_0NaoLevados},
    {.de = 2,
     .ate = 2,
     .registro = "qm150",
     .tabela = "receitas_qm150",
     .palavras = 77,
     .faixas = k77_1Faixas,
     .colocados = k77_1Colocados,
     .naoLevados = k77_1NaoLevados},
    {.de = 3,
     .ate = 255,
     .registro = "qm150",
     .tabela = "receitas_qm150",
     .palavras = 87,
     .faixas = k77_2Faixas,
     .colocados = k77_2Colocados},
};

// Code 78: DadosRec_qm151; table receitas_qm151.
// Every version
constexpr Faixa k78_0Faixas[] = {{6, 13}, {16, 123}};
// Four setpoints in falling order from byte 6. They fill the whole first range, so the column
// sequence starts only at byte 16.
constexpr Colocacao k78_0Colocados[] = {
    {6, "setpoint4"}, {8, "setpoint3"}, {10, "setpoint2"}, {12, "setpoint1"}};
// 4 + 54 = 58 words, with bytes 14 and 15 left out. Byte 5, just ahead of the first word, still
// counts: kStatus8 takes two of its bits. With byte 5 at 2, the decimals flag at 1 and version 3,
// the status byte is 48 + 4 + 2 = 54.
constexpr EntradaLayout k78[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm151",
     .tabela = "receitas_qm151",
     .palavras = 58,
     .faixas = k78_0Faixas,
     .colocados = k78_0Colocados},
};

// Code 80: DadosRec_qm153, DadosRec_qm153v8; table receitas_qm153, receitas_qm153v8.
// Version 7 or less
constexpr Faixa k80_0Faixas[] = {{6, 43}};
// Version 8 or more
constexpr Faixa k80_1Faixas[] = {{6, 55}};
// Version 8 brings a record and a table of its own together with six more words, 25 against 19.
// Both blocks start at byte 6, so the start does not show which one came; only the version does.
constexpr EntradaLayout k80[] = {
    {.de = 0,
     .ate = 7,
     .registro = "qm153",
     .tabela = "receitas_qm153",
     .palavras = 19,
     .faixas = k80_0Faixas},
    {.de = 8,
     .ate = 255,
     .registro = "qm153v8",
     .tabela = "receitas_qm153v8",
     .palavras = 25,
     .faixas = k80_1Faixas},
};

// Code 81: DadosRec_qm154; table receitas_qm154.
// Every version
constexpr Faixa k81_0Faixas[] = {{6, 29}};
// Bytes 6 to 29 give 12 words, the last column of the table at byte 6 and the twelfth from its end
// at byte 28.
constexpr EntradaLayout k81[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm154",
     .tabela = "receitas_qm154",
     .palavras = 12,
     .faixas = k81_0Faixas},
};

// Code 82: DadosRec_qm151log; table receitas_qm151log.
// Every version
constexpr Faixa k82_0Faixas[] = {{6, 137}};
// 66 words from byte 6 on. The status byte also needs byte 5 of the block, whose three lowest bits
// go to bits 1 to 3 (kStatus9): byte 5 at 5, the decimals flag at 1 and version 2 give 32 + 10 + 1
// = 43.
constexpr EntradaLayout k82[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm151log",
     .tabela = "receitas_qm151log",
     .palavras = 66,
     .faixas = k82_0Faixas},
};

// Code 83: DadosRec_qm125; table receitas_qm125.
// Every version
constexpr Faixa k83_0Faixas[] = {{10, 11}, {14, 99}};
// One word at byte 10, then 43 from byte 14, 44 in all. The single word belongs to the sequence
// and takes the last column of the table; the next column comes only after the gap of bytes 12 and
// 13.
constexpr EntradaLayout k83[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm125",
     .tabela = "receitas_qm125",
     .palavras = 44,
     .faixas = k83_0Faixas},
};

// Code 84: DadosRec_qm155, DadosRec_qm155v4; table receitas_qm155, receitas_qm155v4.
// Version 1 or less
constexpr Faixa k84_0Faixas[] = {{2, 201}};
// Version 2 or more
constexpr Faixa k84_1Faixas[] = {{2, 215}};
// The suffix of the second record is not the version at which it starts: qm155v4 is used from
// version 2 on. Words begin at byte 2 in both blocks, 100 up to byte 201 and 107 up to byte 215.
constexpr EntradaLayout k84[] = {
    {.de = 0,
     .ate = 1,
     .registro = "qm155",
     .tabela = "receitas_qm155",
     .palavras = 100,
     .faixas = k84_0Faixas},
    {.de = 2,
     .ate = 255,
     .registro = "qm155v4",
     .tabela = "receitas_qm155v4",
     .palavras = 107,
     .faixas = k84_1Faixas},
};

// Code 85: DadosRec_qm156, DadosRec_qm156v3; table receitas_qm156, receitas_qm156v3.
// Version 1 or less
constexpr Faixa k85_0Faixas[] = {{2, 71}};
// Version 2 or more
constexpr Faixa k85_1Faixas[] = {{2, 79}};
// As in code 84, the name qm156v3 does not give the boundary; the entry holds from version 2. The
// blocks have 35 and 39 words, each read against the whole run of its own table's last columns.
constexpr EntradaLayout k85[] = {
    {.de = 0,
     .ate = 1,
     .registro = "qm156",
     .tabela = "receitas_qm156",
     .palavras = 35,
     .faixas = k85_0Faixas},
    {.de = 2,
     .ate = 255,
     .registro = "qm156v3",
     .tabela = "receitas_qm156v3",
     .palavras = 39,
     .faixas = k85_1Faixas},
};

// Code 86: DadosRec_qm157; table receitas_qm157.
// Every version
constexpr Faixa k86_0Faixas[] = {{2, 157}};
// 78 words from byte 2 to 157. The status byte of this model keeps four bits of the decimals flag
// (kStatus10): a flag of 3 in version 2 gives 32 + 3 = 35.
constexpr EntradaLayout k86[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm157",
     .tabela = "receitas_qm157",
     .palavras = 78,
     .faixas = k86_0Faixas},
};

// Code 87: DadosRec_qm158; table receitas_qm158.
// Every version
constexpr Faixa k87_0Faixas[] = {{6, 27}};
// The shortest of the layouts that carry words: 22 bytes, 11 columns, with none placed or left
// out.
constexpr EntradaLayout k87[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm158",
     .tabela = "receitas_qm158",
     .palavras = 11,
     .faixas = k87_0Faixas},
};

// Code 88 and 89: DadosRec_qm159; table receitas_qm159.
// Every version
constexpr Faixa k88_0Faixas[] = {{4, 7}, {10, 73}};
// These two take the whole first range, bytes 4 to 7, and the columns in table order start at byte
// 10.
constexpr Colocacao k88_0Colocados[] = {{4, "point2"}, {6, "point1"}};
// 2 + 32 = 34 words, bytes 8 and 9 not read. Code 89 has no entries of its own: the model row
// names it as the second code, so whatever changes here holds for both.
constexpr EntradaLayout k88[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm159",
     .tabela = "receitas_qm159",
     .palavras = 34,
     .faixas = k88_0Faixas,
     .colocados = k88_0Colocados},
};

// Code 90: DadosRec_qm160, DadosRec_qm160_v4; table receitas_qm160, receitas_qm160_v4.
// Version 0 or 3
constexpr Faixa k90_0Faixas[] = {{6, 55}};
// The eight columns that versions 0 and 3 lack and that are set to 0. The two clock columns are
// missing from this list on purpose of the layout: they are left out further down but not zeroed.
constexpr const char* k90_0Zerados[] = {"HEATING_HYSTERESIS",       "HUMIDITY_CONTROL_MODE",
                                        "MAXIMUM_HEATING_SETPOINT", "MAXIMUM_REFRIGERATION_SETPOINT",
                                        "MINIMUM_HEATING_SETPOINT", "MINIMUM_REFRIGERATION_SETPOINT",
                                        "REFRIGERATION_HYSTERESIS", "TEMPERATURE_OFFSET"};
// The eight zeroed columns and the two of the clock. 25 words and 10 names make 35, the same as 32
// and 3 in version 1 and 33 and 2 in version 2, which read against the same table.
constexpr const char* k90_0NaoLevados[] = {"RTC_DAY_OF_WEEK",
                                           "RTC_CLOCK",
                                           "HUMIDITY_CONTROL_MODE",
                                           "HEATING_HYSTERESIS",
                                           "MAXIMUM_HEATING_SETPOINT",
                                           "MINIMUM_HEATING_SETPOINT",
                                           "REFRIGERATION_HYSTERESIS",
                                           "MAXIMUM_REFRIGERATION_SETPOINT",
                                           "MINIMUM_REFRIGERATION_SETPOINT",
                                           "TEMPERATURE_OFFSET"};
// Version 1
constexpr Faixa k90_1Faixas[] = {{6, 69}};
// The version-1 block has no word for the humidity control mode: it reads
// as 0, as in the versions 0 and 3 that lack it too.
constexpr const char* k90_1Zerados[] = {"HUMIDITY_CONTROL_MODE"};
// The clock columns are passed over in this version too, and the humidity control mode has to be
// listed because no word comes for it. That accounts for the one word between this block, 32, and
// that of version 2, 33.
constexpr const char* k90_1NaoLevados[] = {"RTC_DAY_OF_WEEK", "RTC_CLOCK", "HUMIDITY_CONTROL_MODE"};
// Shared by version 2 and by version 4 upwards, although these use different tables: the two names
// have to fit both receitas_qm160 and receitas_qm160_v4.
constexpr const char* k90_2NaoLevados[] = {"RTC_DAY_OF_WEEK", "RTC_CLOCK"};
// Version 2
constexpr Faixa k90_2Faixas[] = {{6, 71}};
// Version 4 or more
constexpr Faixa k90_3Faixas[] = {{6, 89}};
// Versions 0 and 3 use the short 25-word layout, so version 3 does not continue version 2. It is
// listed twice because 1 and 2 lie between. From version 4 on, record and table change and the
// block has 42 words.
constexpr EntradaLayout k90[] = {
    {.de = 0,
     .ate = 0,
     .registro = "qm160",
     .tabela = "receitas_qm160",
     .palavras = 25,
     .faixas = k90_0Faixas,
     .zerados = k90_0Zerados,
     .naoLevados = k90_0NaoLevados},
    {.de = 3,
     .ate = 3,
     .registro = "qm160",
     .tabela = "receitas_qm160",
     .palavras = 25,
     .faixas = k90_0Faixas,
     .zerados = k90_0Zerados,
     .naoLevados = k90_0NaoLevados},
    {.de = 1,
     .ate = 1,
     .registro = "qm160",
     .tabela = "receitas_qm160",
     .palavras = 32,
     .faixas = k90_1Faixas,
     .zerados = k90_1Zerados,
     .naoLevados = k90_1NaoLevados},
    {.de = 2,
     .ate = 2,
     .registro = "qm160",
     .tabela = "receitas_qm160",
     .palavras = 33,
     .faixas = k90_2Faixas,
     .naoLevados = k90_2NaoLevados},
    {.de = 4,
     .ate = 255,
     .registro = "qm160_v4",
     .tabela = "receitas_qm160_v4",
     .palavras = 42,
     .faixas = k90_3Faixas,
     .naoLevados = k90_2NaoLevados},
};

// Code 91: DadosRec_qm161; table receitas_qm161.
// Every version
constexpr Faixa k91_0Faixas[] = {{6, 89}};
// The order is again the higher number first. 40 of the 42 words remain for the sequence, from
// byte 10.
constexpr Colocacao k91_0Colocados[] = {{6, "Setpoint02"}, {8, "Setpoint01"}};
// The range is a single run from byte 6 to 89, 84 bytes, and the placed words are the first two of
// it.
constexpr EntradaLayout k91[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm161",
     .tabela = "receitas_qm161",
     .palavras = 42,
     .faixas = k91_0Faixas,
     .colocados = k91_0Colocados},
};

// Code 94: DadosRec_qm162; table receitas_qm162.
// Every version
constexpr Faixa k94_0Faixas[] = {{8, 51}};
// Bytes 8 to 51, 22 words, are read in plain table order; what comes before byte 8 is not taken as
// a column.
constexpr EntradaLayout k94[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm162",
     .tabela = "receitas_qm162",
     .palavras = 22,
     .faixas = k94_0Faixas},
};

// Code 97: DadosRec_qm163; table receitas_qm163.
// Every version
constexpr Faixa k97_0Faixas[] = {{8, 177}};
// Two words that go to members which are not stored. They have to be named: left to the sequence,
// bytes 8 and 10 would take the last two columns of the table, and the 83 real columns from byte
// 12 on would all be read from the wrong place.
constexpr Colocacao k97_0Colocados[] = {{8, "livre[1]"}, {10, "livre[0]"}};
// 85 words, 83 of them columns. The status byte comes from bytes 3 and 5 of the block (kStatus11),
// both ahead of the first word.
constexpr EntradaLayout k97[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm163",
     .tabela = "receitas_qm163",
     .palavras = 85,
     .faixas = k97_0Faixas,
     .colocados = k97_0Colocados},
};

// Code 98: DadosRec_qm164; table receitas_qm164.
// Every version
constexpr Faixa k98_0Faixas[] = {{6, 59}};
// Takes the first two positions of the range, leaving 25 for the sequence, from byte 10 to 58.
constexpr Colocacao k98_0Colocados[] = {{6, "Setpoint2"}, {8, "Setpoint1"}};
constexpr EntradaLayout k98[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm164",
     .tabela = "receitas_qm164",
     .palavras = 27,
     .faixas = k98_0Faixas,
     .colocados = k98_0Colocados},
};

// Code 100: DadosRec_qm165; table receitas_qm165.
// Every version
constexpr Faixa k100_0Faixas[] = {{14, 153}};
// The words start only at byte 14: 140 bytes up to 153 give 70. Nothing from the first 14 bytes
// reaches a column through this layout.
constexpr EntradaLayout k100[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm165",
     .tabela = "receitas_qm165",
     .palavras = 70,
     .faixas = k100_0Faixas},
};

// Code 101: DadosRec_qm166; table receitas_qm166.
// Every version
constexpr Faixa k101_0Faixas[] = {{14, 161}};
// Both positions are in the middle of the run: the sequence fills bytes 14 to 20 with the last
// four columns that are not placed, skips 22 and 24 and goes on at 26. 72 of the 74 words follow
// the table order.
constexpr Colocacao k101_0Colocados[] = {{22, "SENSOR_CURVE"}, {24, "PRESET"}};
// Starts at byte 14 like code 100, but with a table of its own and eight bytes more, up to byte
// 161.
constexpr EntradaLayout k101[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm166",
     .tabela = "receitas_qm166",
     .palavras = 74,
     .faixas = k101_0Faixas,
     .colocados = k101_0Colocados},
};

// Code 105: DadosRec_qm167; table receitas_qm167.
// Version 0
constexpr Faixa k105_0Faixas[] = {{10, 55}, {58, 215}};
// Version 1
constexpr Faixa k105_1Faixas[] = {{10, 51}, {54, 211}};
// The two columns version 1 has no word for. The array is used both to zero them and to leave them
// out: 100 words and 2 names make the 102 of version 0.
constexpr const char* k105_1Zerados[] = {"FloatingSuperheatBand", "ValveOpeningByHeatedGasDefrost"};
// Version 2
constexpr Faixa k105_2Faixas[] = {{10, 53}, {56, 213}};
// Version 2 has a word for ValveOpeningByHeatedGasDefrost, so only this column is still set to 0,
// and the block has 101 words.
constexpr const char* k105_2Zerados[] = {"FloatingSuperheatBand"};
// Version 3 or more
constexpr Faixa k105_3Faixas[] = {{8, 53}, {56, 213}};
// The second range holds 79 words in the four entries, but starts at bytes 58, 54, 56 and 56; the
// first holds 23, 21, 22 and 23. Versions 0 and 3 carry the same 102 columns at positions two
// bytes apart. Using the ranges of one for the other would keep the count right and move each
// value to the neighbouring column.
constexpr EntradaLayout k105[] = {
    {.de = 0,
     .ate = 0,
     .registro = "qm167",
     .tabela = "receitas_qm167",
     .palavras = 102,
     .faixas = k105_0Faixas},
    {.de = 1,
     .ate = 1,
     .registro = "qm167",
     .tabela = "receitas_qm167",
     .palavras = 100,
     .faixas = k105_1Faixas,
     .zerados = k105_1Zerados,
     .naoLevados = k105_1Zerados},
    {.de = 2,
     .ate = 2,
     .registro = "qm167",
     .tabela = "receitas_qm167",
     .palavras = 101,
     .faixas = k105_2Faixas,
     .zerados = k105_2Zerados,
     .naoLevados = k105_2Zerados},
    {.de = 3,
     .ate = 255,
     .registro = "qm167",
     .tabela = "receitas_qm167",
     .palavras = 102,
     .faixas = k105_3Faixas},
};

// Code 106: DadosRec_qm165_eco; table receitas_qm165_eco.
// Every version
constexpr Faixa k106_0Faixas[] = {{14, 185}};
// 86 words from byte 14 on, with no exceptions. The start is that of code 100; the block runs 32
// bytes further and reads against another table.
constexpr EntradaLayout k106[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm165_eco",
     .tabela = "receitas_qm165_eco",
     .palavras = 86,
     .faixas = k106_0Faixas},
};

// Code 107: DadosRec_qm166_eco; table receitas_qm166_eco.
// Every version
constexpr Faixa k107_0Faixas[] = {{14, 193}};
// The same two positions and members as in code 101, in an array of its own, so a correction to
// one does not reach the other.
constexpr Colocacao k107_0Colocados[] = {{22, "SENSOR_CURVE"}, {24, "PRESET"}};
// 90 words, 2 of them placed and 88 in the order of the table. The block is 32 bytes longer than
// that of code 101, ending at byte 193.
constexpr EntradaLayout k107[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm166_eco",
     .tabela = "receitas_qm166_eco",
     .palavras = 90,
     .faixas = k107_0Faixas,
     .colocados = k107_0Colocados},
};

// Code 109: DadosRec_qm168_v2; table receitas_qm168_v2.
// Version 2
constexpr Faixa k109_0Faixas[] = {{10, 57}, {60, 217}};
// Used as zero list and as list of columns left out. Version 2 starts at byte 10 instead of byte
// 8, and the missing word is that of this column: 103 + 1 = 104.
constexpr const char* k109_0Zerados[] = {"FloatingSuperheatRange"};
// Version other than 2
constexpr Faixa k109_1Faixas[] = {{8, 57}, {60, 217}};
// Version 2 is the exception, so the common layout appears twice, for 0 to 1 and for 3 upwards,
// and both copies have to change together. The ranges give 24 + 79 = 103 and 25 + 79 = 104 words;
// bytes 58 and 59 are skipped in each.
constexpr EntradaLayout k109[] = {
    {.de = 2,
     .ate = 2,
     .registro = "qm168_v2",
     .tabela = "receitas_qm168_v2",
     .palavras = 103,
     .faixas = k109_0Faixas,
     .zerados = k109_0Zerados,
     .naoLevados = k109_0Zerados},
    {.de = 0,
     .ate = 1,
     .registro = "qm168_v2",
     .tabela = "receitas_qm168_v2",
     .palavras = 104,
     .faixas = k109_1Faixas},
    {.de = 3,
     .ate = 255,
     .registro = "qm168_v2",
     .tabela = "receitas_qm168_v2",
     .palavras = 104,
     .faixas = k109_1Faixas},
};

// Code 111: DadosRec_qm169; table receitas_qm169.
// Every version
constexpr Faixa k111_0Faixas[] = {{4, 5}, {10, 197}};
// Preset has the first range to itself. Without this line byte 4 would take the last column of the
// table, and the 94 words from byte 10 on would each be one column off.
constexpr Colocacao k111_0Colocados[] = {{4, "Preset"}};
// 1 + 94 = 95 words, with bytes 6 to 9 between the two ranges not read.
constexpr EntradaLayout k111[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm169",
     .tabela = "receitas_qm169",
     .palavras = 95,
     .faixas = k111_0Faixas,
     .colocados = k111_0Colocados,
     .minimoBytes = 190},
};

// Code 113: DadosRec_qm169log, DadosRec_qm169logv4; table receitas_qm169log, receitas_qm169logv4.
// Version 0
constexpr Faixa k113_0Faixas[] = {{18, 107}};
// Version 0 brings so little of the record that most of it is set here: 97 columns are zeroed and
// 45 come as words, 142 together, as many as versions 2 and 3 carry.
constexpr const char* k113_0Zerados[] = {"AuxAlrmMode",
                                         "AuxEventOffSaturday",
                                         "AuxEventOffSunday",
                                         "AuxEventOffWeek",
                                         "AuxEventOnSaturday",
                                         "AuxEventOnSunday",
                                         "AuxEventOnWeek",
                                         "AuxOutMode",
                                         "CompErrOff",
                                         "CompErrOn",
                                         "CompInverterAbsMaxFreq",
                                         "CompInverterCutOffTime",
                                         "CompInverterDefrostFreq",
                                         "CompInverterErrorFreq",
                                         "CompInverterHighTempThreshold",
                                         "CompInverterLowTempThreshold",
                                         "CompInverterLubricationFreqThreshold",
                                         "CompInverterLubricationTmrMax",
                                         "CompInverterLubricationTmrOk",
                                         "CompInverterMaxFreq",
                                         "CompInverterMinFreq",
                                         "CompInverterPID_D",
                                         "CompInverterPID_I",
                                         "CompInverterPID_P",
                                         "CompInverterPullDownTime",
                                         "CompInverterSoftStartFreq",
                                         "CompInverterSoftStartTime",
                                         "CompInverterSwitchOffFreq",
                                         "CompTmrMinOff",
                                         "CompTmrMinOn",
                                         "CompType",
                                         "DefrBetwTmr",
                                         "DefrBetwTmrHeat",
                                         "DefrDrainTmr",
                                         "DefrEndTempAmb",
                                         "DefrEndTempEvp",
                                         "DefrInitCond",
                                         "DefrInitTempDifEvpAmb",
                                         "DefrInitTempEvp",
                                         "DefrInitTempOk",
                                         "DefrMaxTmr",
                                         "DefrNumSaturday",
                                         "DefrNumSunday",
                                         "DefrNumWeek",
                                         "DefrOnInit",
                                         "DefrRecolGas",
                                         "DefrSmoothTime",
                                         "DefrTimeFriday",
                                         "DefrTimeMonday",
                                         "DefrTimeSaturday",
                                         "DefrTimeSunday",
                                         "DefrTimeThursday",
                                         "DefrTimeTuesday",
                                         "DefrTimeWednesday",
                                         "DefrTrayEvp",
                                         "DefrType",
                                         "DelayTmrInit",
                                         "DifTempEcoOff",
                                         "DifTempEcoOn",
                                         "DigInMode1",
                                         "DigInMode2",
                                         "DoorEconoTmr",
                                         "DoorLampTmr",
                                         "DoorOpnTmrDefros",
                                         "DoorOpnTmrOffCompFan",
                                         "EcoTimeMax",
                                         "EcoTimeSaturday",
                                         "EcoTimeSunday",
                                         "EcoTimeWeek",
                                         "FanDrainTmr",
                                         "FanMode",
                                         "FanOffTmr",
                                         "FanOnTmr",
                                         "FanOpnDoorTime",
                                         "FanTempEvpDrain",
                                         "FanTempEvpOff",
                                         "FanType",
                                         "FanVarCompOffVelocity",
                                         "FanVarHist",
                                         "FanVarMaxVelocity",
                                         "FanVarMinVelocity",
                                         "FanVarSetPoint",
                                         "FanVarTimeMaxProtection",
                                         "FanVarTimeStartForce",
                                         "FanVarTimeValProtection",
                                         "FastFreezingSetpoint",
                                         "FastFreezingTimeMax",
                                         "HistereseEconomic",
                                         "HistereseEconomicHeat",
                                         "HistereseNormal",
                                         "HistereseNormalHeat",
                                         "LimMaxSetpoint",
                                         "LimMinSetpoint",
                                         "ModeCoolHeat",
                                         "SetpointEconomic",
                                         "SetpointNormal",
                                         "TimeAfterFirstCicle"};
// The same 97 names as above in a different order. Both lists have to be changed together when a
// column is added to the table; one left out of both would claim one of the 45 positions and
// displace the columns that come before it in the table.
constexpr const char* k113_0NaoLevados[] = {"AuxAlrmMode",
                                            "AuxEventOffSunday",
                                            "AuxEventOnSunday",
                                            "AuxEventOffSaturday",
                                            "AuxEventOnSaturday",
                                            "AuxEventOffWeek",
                                            "AuxEventOnWeek",
                                            "AuxOutMode",
                                            "CompInverterHighTempThreshold",
                                            "CompInverterLowTempThreshold",
                                            "CompInverterPullDownTime",
                                            "CompInverterLubricationFreqThreshold",
                                            "CompInverterLubricationTmrMax",
                                            "CompInverterLubricationTmrOk",
                                            "CompInverterCutOffTime",
                                            "CompInverterSoftStartTime",
                                            "CompInverterSoftStartFreq",
                                            "CompInverterErrorFreq",
                                            "CompInverterDefrostFreq",
                                            "CompInverterSwitchOffFreq",
                                            "CompInverterAbsMaxFreq",
                                            "CompInverterMaxFreq",
                                            "CompInverterMinFreq",
                                            "CompInverterPID_D",
                                            "CompInverterPID_I",
                                            "CompInverterPID_P",
                                            "CompErrOff",
                                            "CompErrOn",
                                            "CompTmrMinOff",
                                            "CompTmrMinOn",
                                            "CompType",
                                            "DoorEconoTmr",
                                            "DoorLampTmr",
                                            "DoorOpnTmrOffCompFan",
                                            "DoorOpnTmrDefros",
                                            "DigInMode2",
                                            "DigInMode1",
                                            "FanVarTimeMaxProtection",
                                            "FanVarTimeValProtection",
                                            "FanVarTimeStartForce",
                                            "FanVarCompOffVelocity",
                                            "FanVarMaxVelocity",
                                            "FanVarMinVelocity",
                                            "FanVarHist",
                                            "FanVarSetPoint",
                                            "FanOpnDoorTime",
                                            "FanTempEvpOff",
                                            "FanDrainTmr",
                                            "FanTempEvpDrain",
                                            "FanOffTmr",
                                            "FanOnTmr",
                                            "FanMode",
                                            "FanType",
                                            "DefrTrayEvp",
                                            "DefrDrainTmr",
                                            "DefrMaxTmr",
                                            "DefrEndTempAmb",
                                            "DefrEndTempEvp",
                                            "DefrRecolGas",
                                            "DefrTimeSunday",
                                            "DefrNumSunday",
                                            "DefrTimeSaturday",
                                            "DefrNumSaturday",
                                            "DefrTimeFriday",
                                            "DefrTimeThursday",
                                            "DefrTimeWednesday",
                                            "DefrTimeTuesday",
                                            "DefrTimeMonday",
                                            "DefrNumWeek",
                                            "DefrSmoothTime",
                                            "DefrOnInit",
                                            "DefrInitTempOk",
                                            "DefrInitTempDifEvpAmb",
                                            "DefrInitTempEvp",
                                            "TimeAfterFirstCicle",
                                            "DefrBetwTmrHeat",
                                            "DefrBetwTmr",
                                            "DefrInitCond",
                                            "DefrType",
                                            "DelayTmrInit",
                                            "FastFreezingTimeMax",
                                            "FastFreezingSetpoint",
                                            "EcoTimeMax",
                                            "DifTempEcoOff",
                                            "DifTempEcoOn",
                                            "EcoTimeSunday",
                                            "EcoTimeSaturday",
                                            "EcoTimeWeek",
                                            "HistereseEconomicHeat",
                                            "HistereseNormalHeat",
                                            "HistereseEconomic",
                                            "HistereseNormal",
                                            "LimMaxSetpoint",
                                            "LimMinSetpoint",
                                            "SetpointEconomic",
                                            "SetpointNormal",
                                            "ModeCoolHeat"};
// Version 1
constexpr Faixa k113_1Faixas[] = {{18, 299}};
// The single column without a word in version 1, zeroed and left out by the same array: 141 + 1 =
// 142.
constexpr const char* k113_1Zerados[] = {"AuxAlrmMode"};
// Version 2 to 3
constexpr Faixa k113_2Faixas[] = {{18, 301}};
// Version 4 or more
constexpr Faixa k113_3Faixas[] = {{18, 311}};
// The three ranges read against receitas_qm169log add up to the same 142 columns: 45 + 97, 141 + 1
// and 142. Version 4 moves to a record and table of its own with 147 words, so the check does not
// extend to it. All four blocks start at byte 18, and it is the end that tells them apart: 107,
// 299, 301 and 311.
constexpr EntradaLayout k113[] = {
    {.de = 0,
     .ate = 0,
     .registro = "qm169log",
     .tabela = "receitas_qm169log",
     .palavras = 45,
     .faixas = k113_0Faixas,
     .zerados = k113_0Zerados,
     .naoLevados = k113_0NaoLevados,
     .minimoBytes = 108},  // its own block's end: a reply at natural length holds no more
    {.de = 1,
     .ate = 1,
     .registro = "qm169log",
     .tabela = "receitas_qm169log",
     .palavras = 141,
     .faixas = k113_1Faixas,
     .zerados = k113_1Zerados,
     .naoLevados = k113_1Zerados,
     .minimoBytes = 284},
    {.de = 2,
     .ate = 3,
     .registro = "qm169log",
     .tabela = "receitas_qm169log",
     .palavras = 142,
     .faixas = k113_2Faixas,
     .minimoBytes = 284},
    {.de = 4,
     .ate = 255,
     .registro = "qm169logv4",
     .tabela = "receitas_qm169logv4",
     .palavras = 147,
     .faixas = k113_3Faixas,
     .minimoBytes = 294},
};

// Code 116: DadosRec_qm170; table receitas_qm170.
// Every version
constexpr Faixa k116_0Faixas[] = {{10, 253}};
// Bytes 10 to 253 are 244 bytes, so 122 words, all in table order. The status byte takes its
// lowest bit from byte 3 of the block (kStatus12), ahead of the first word.
constexpr EntradaLayout k116[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm170",
     .tabela = "receitas_qm170",
     .palavras = 122,
     .faixas = k116_0Faixas,
     .minimoBytes = 244},
};

// Code 117: DadosRec_qm171_v1; table receitas_qm171_v1.
// Every version
constexpr Faixa k117_0Faixas[] = {{10, 243}};
// 234 bytes from byte 10 give 117 words. Unlike code 116, the status byte also takes a bit from
// byte 5, through kStatus11.
constexpr EntradaLayout k117[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm171_v1",
     .tabela = "receitas_qm171_v1",
     .palavras = 117,
     .faixas = k117_0Faixas,
     .minimoBytes = 234},
};

// Code 118: DadosRec_qm172; table receitas_qm172.
// Every version
constexpr Faixa k118_0Faixas[] = {{2, 129}, {132, 149}, {152, 241}};
// 64 + 9 + 45 = 118 words in three ranges. The sequence runs on across the gaps at bytes 130 to
// 131 and 150 to 151: the word at byte 132 takes the column just before the one of byte 128, so no
// column may be reserved for a gap.
constexpr EntradaLayout k118[] = {
    {.de = 0,
     .ate = 255,
     .registro = "qm172",
     .tabela = "receitas_qm172",
     .palavras = 118,
     .faixas = k118_0Faixas,
     .minimoBytes = 236},
};

// One row per layout family; 45 rows serve 46 codes because the row of 88 also answers for 89. The
// numbers are the code, the second code and the model member, where 0 means none or the code
// itself: only code 53 is stored under another number, 36. Code 67 alone is selected by block
// index. The rows hold views of the arrays above and not copies, which works because these arrays
// last as long as the program. A new model needs a row here; its entries alone are never reached.
constexpr LayoutModelo kModelos[] = {
    {48, 0, 0, Seletor::Versao, kStatus1, k48Escalados, k48},
    {53, 0, 36, Seletor::Versao, kStatus2, {}, k53},
    {54, 0, 0, Seletor::Versao, {}, {}, k54},
    {57, 0, 0, Seletor::Versao, kStatus3, k57Escalados, k57},
    {58, 0, 0, Seletor::Versao, kStatus3, k58Escalados, k58},
    {62, 0, 0, Seletor::Versao, kStatus3, k58Escalados, k62},
    {63, 0, 0, Seletor::Versao, kStatus4, k63Escalados, k63},
    {64, 0, 0, Seletor::Versao, kStatus4, {}, k64},
    {65, 0, 0, Seletor::Versao, {}, {}, k65},
    {66, 0, 0, Seletor::Versao, kStatus4, {}, k66},
    {67, 0, 0, Seletor::Bloco, kStatus5, {}, k67},
    {69, 0, 0, Seletor::Versao, kStatus6, {}, k69},
    {71, 0, 0, Seletor::Versao, kStatus4, {}, k71},
    {72, 0, 0, Seletor::Versao, kStatus4, {}, k72},
    {73, 0, 0, Seletor::Versao, kStatus4, {}, k73},
    {74, 0, 0, Seletor::Versao, kStatus4, {}, k74},
    {75, 0, 0, Seletor::Versao, kStatus7, {}, k75},
    {76, 0, 0, Seletor::Versao, kStatus4, {}, k76},
    {77, 0, 0, Seletor::Versao, kStatus4, {}, k77},
    {78, 0, 0, Seletor::Versao, kStatus8, {}, k78},
    {80, 0, 0, Seletor::Versao, kStatus4, {}, k80},
    {81, 0, 0, Seletor::Versao, kStatus4, {}, k81},
    {82, 0, 0, Seletor::Versao, kStatus9, {}, k82},
    {83, 0, 0, Seletor::Versao, kStatus4, {}, k83},
    {84, 0, 0, Seletor::Versao, kStatus10, {}, k84},
    {85, 0, 0, Seletor::Versao, kStatus10, {}, k85},
    {86, 0, 0, Seletor::Versao, kStatus10, {}, k86},
    {87, 0, 0, Seletor::Versao, kStatus4, {}, k87},
    {88, 89, 0, Seletor::Versao, kStatus4, {}, k88},
    {90, 0, 0, Seletor::Versao, kStatus10, {}, k90},
    {91, 0, 0, Seletor::Versao, kStatus4, {}, k91},
    {94, 0, 0, Seletor::Versao, kStatus4, {}, k94},
    {97, 0, 0, Seletor::Versao, kStatus11, {}, k97},
    {98, 0, 0, Seletor::Versao, kStatus4, {}, k98},
    {100, 0, 0, Seletor::Versao, kStatus10, {}, k100},
    {101, 0, 0, Seletor::Versao, kStatus10, {}, k101},
    {105, 0, 0, Seletor::Versao, kStatus11, {}, k105},
    {106, 0, 0, Seletor::Versao, kStatus10, {}, k106},
    {107, 0, 0, Seletor::Versao, kStatus10, {}, k107},
    {109, 0, 0, Seletor::Versao, kStatus11, {}, k109},
    {111, 0, 0, Seletor::Versao, kStatus10, {}, k111},
    {113, 0, 0, Seletor::Versao, kStatus10, {}, k113},
    {116, 0, 0, Seletor::Versao, kStatus12, {}, k116},
    {117, 0, 0, Seletor::Versao, kStatus11, {}, k117},
    {118, 0, 0, Seletor::Versao, kStatus4, {}, k118},
};

}  // namespace

// Hands out a view of the constant table, so nothing is copied and the rows stay valid for the
// whole run.
std::span<const LayoutModelo> LayoutsDecodificados() {
  return kModelos;
}

// A walk from the first row that stops at the first match. The code is compared as an int, so a
// number above 255 is not cut down to a byte: 304 finds nothing, although its low byte is 48.
const LayoutModelo* LayoutDoModelo(int modelo) {
  // Serve also refuses 0 and negative codes. Without that, a model of 0 would match the first row,
  // whose second code is 0 for none.
  const auto* it = std::find_if(std::begin(kModelos), std::end(kModelos),
                                [modelo](const LayoutModelo& m) { return m.Serve(modelo); });
  // The result points into kModelos itself, so the caller does not own it and it stays valid. An
  // unknown code gives nullptr, which has to be checked before the row is passed to EntradaDe.
  return it == std::end(kModelos) ? nullptr : it;
}

// The number means what the row's seletor says, a version or, for code 67, a block index; the
// function does not check which one it was given. For code 72 and version 3 it passes the entries
// 0 to 1 and 2 and stops at 3 to 3.
const EntradaLayout* EntradaDe(const LayoutModelo& modelo, int seletor) {
  // Both ends of a range belong to it. The first match wins, but as the ranges of a model do not
  // overlap, their order in the table has no effect.
  const auto it =
      std::find_if(modelo.entradas.begin(), modelo.entradas.end(),
                   [seletor](const EntradaLayout& e) { return seletor >= e.de && seletor <= e.ate; });
  // The rows above cover 0 to 255 without a hole, so for them nullptr comes only from a number
  // outside a byte, such as -1 or 256. The iterator of a span need not be a plain pointer, hence
  // the address of the element it refers to.
  return it == modelo.entradas.end() ? nullptr : &*it;
}

}  // namespace codec
