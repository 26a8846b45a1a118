// The decoder on hand-built blocks: where each layout's words land, the
// scaling, the trailer, the specials of codes 48, 53, 54, 65, 67 and 90, and
// the replies that must not pass for a recipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "catalogue/ImagemReceita.h"
#include "catalogue/VarianteReceita.h"
#include "device/DecodificaBloco.h"
#include "device/LayoutBloco.h"
#include "device/PlanoBloco.h"

namespace devicetest {
namespace {

using namespace codec;

// Labels a layout in failure messages by its model code and the selector range it serves, de to
// ate; an entry serving 2 to 4 of code 72 would read "code 72 2..4". For code 67 the range counts
// block indexes, not versions.
std::string Nome(const LayoutModelo& m, const EntradaLayout& e) {
  return "code " + std::to_string(m.codigo) + " " + std::to_string(e.de) + ".." + std::to_string(e.ate);
}

// Shared state for one decode: a header, a block and an image. Prepare comes first, because it
// sets the entry that Record and Member look through; then Word, Fill or direct writes shape the
// input, and Decode runs on the result. Prepare clears the header and the block but leaves the
// image, so members decoded earlier stay until Fill or another decode overwrites them. The members
// are public because the lambdas in the table of bad replies reach them through a DecoderTest
// reference.
class DecoderTest : public ::testing::Test {
 public:
  // Builds the header and an empty block of the model's layout for the
  // version (for code 67, the block index): command, word count, and zero
  // words up to the layout's last word.
  const EntradaLayout& Prepare(int code, int selector, std::uint8_t decimals = 0, std::uint8_t variant = 0) {
    const LayoutModelo* model = LayoutDoModelo(code);
    EXPECT_NE(model, nullptr) << code;
    const bool three = code == kModeloTresBlocos;
    // Only code 67 is asked for by block, so the other codes decode with index 0 and the selector
    // is their version.
    index = three ? selector : 0;
    header.Limpa();
    header[CabecalhoSlot::Marcador] = ',';
    header[CabecalhoSlot::Modelo] = static_cast<std::uint8_t>(code);
    // For code 67 the selector is already used up as the block index, so the version is pinned to
    // 1; a test that needs another version sets it in the header after Prepare.
    header[CabecalhoSlot::Versao] = static_cast<std::uint8_t>(three ? 1 : selector);
    header[CabecalhoSlot::Decimais] = decimals;
    header[CabecalhoSlot::Variante] = variant;
    header[CabecalhoSlot::Blocos] = three ? 0x83 : 0;
    // The entry stays that of the code and selector given here. A test that changes the header's
    // model or version afterwards changes what Decode sees, but not where Member and Record look.
    entry = EntradaDe(*model, selector);
    // The end is exclusive: it is the byte after the layout's last word, counted from the start of
    // the block with its leading bytes included.
    const std::size_t end = PlanoDe(*entry).fim;
    block.Limpa();
    if (three) {
      block[0] = 'L';
      block[1] = static_cast<std::uint8_t>(selector);
      // Three bytes come before the words of a code 67 block, so an end of 121 declares (121 - 3)
      // / 2 = 59 words. The guard keeps a layout with no words at 0, where the unsigned
      // subtraction would wrap round.
      block[2] = static_cast<std::uint8_t>(end > 3 ? (end - 3) / 2 : 0);
    } else {
      block[0] = '<';
      // A single block has only the command and the count ahead of its words: an end of 242
      // declares (242 - 2) / 2 = 120 words. The count must match the layout, since a block that
      // declares fewer words is refused.
      block[1] = static_cast<std::uint8_t>(end > 2 ? (end - 2) / 2 : 0);
    }
    return *entry;
  }
  // Writes a word as the device sends it, high byte first: 0x1234 puts 0x12 at the position and
  // 0x34 after it, and -2 becomes 0xFF, 0xFE. The declared word count is not touched, so the
  // position has to lie inside what Prepare declared for the word to count.
  void Word(int position, std::int16_t value) {
    // The value goes through an unsigned type before the shift, so a negative word gives its plain
    // upper eight bits with no sign bits dragged in.
    block[static_cast<std::size_t>(position)] =
        static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
    block[static_cast<std::size_t>(position) + 1] = static_cast<std::uint8_t>(value & 0xFF);
  }
  // The reply's byte count: by default a whole reply of the device.
  bool Decode(int bytes = static_cast<int>(BlocoTransferencia::kTamanho)) {
    // The header is both input and output: the model and version are taken from it, and for code
    // 53 the decoder writes the stored model number back into it. Decoding twice without a new
    // Prepare therefore need not start from the same header.
    return DecodificaBloco(block, header, *image, bytes, index);
  }
  // A view into the image and not a copy, covering the record of the model chosen by the last
  // Prepare. It shows whatever the image holds at the time it is read.
  std::span<std::byte> Record() { return PlanoDe(*entry).variante->bloco(*image); }
  // Finds a member by its column name in the record's schema and reads 16 bits there,
  // sign-extended to 32. This suits the parameter members; the model number is 32 bits wide and is
  // read separately. A name the record lacks fails the test here.
  std::int32_t Member(const char* name) {
    std::uint32_t offset = 0;
    recipedb::Width width{};
    EXPECT_TRUE(Membro(*PlanoDe(*entry).registro, name, offset, width)) << name;
    std::int16_t value = 0;
    std::memcpy(&value, Record().data() + offset, sizeof value);
    return value;
  }
  // Sets every byte of the image, so an untouched 16-bit member reads as the byte twice: 0x5A
  // gives 0x5A5A, whatever the byte order. It has to run before Decode, or it wipes the result.
  void Fill(std::uint8_t byte) { std::memset(static_cast<void*>(image.get()), byte, sizeof(ImagemReceita)); }
  // Copies the whole image, so a snapshot taken before Decode stays as it was and can be compared
  // with a later one to show a change in any record, not just the one being decoded.
  std::vector<std::uint8_t> ImageBytes() const {
    const auto* p = reinterpret_cast<const std::uint8_t*>(image.get());
    return {p, p + sizeof(ImagemReceita)};
  }

  // One image lives through a whole test, across repeated calls of Prepare. The code 67 test needs
  // this to build a recipe from three blocks, while loops over cases have to refill or preset what
  // an earlier case left behind.
  std::unique_ptr<ImagemReceita> image = std::make_unique<ImagemReceita>();
  BlocoTransferencia block;
  CabecalhoSlot header;
  // Null until Prepare has run; Record and Member dereference it without a check.
  const EntradaLayout* entry = nullptr;
  // The block number the decoder is told to expect. For code 67 a reply that carries another
  // number is refused.
  int index = 0;
};

// A word alone in a block lands in its member: the lowest, a middle and the
// highest position of each layout's sequence of columns and every placed
// member, worked out apart from the decoder from the schema's column order.
struct Spot {
  int code;
  int selector;  // version, or block index for code 67
  // Byte offset of the word's high byte from the start of the block. It is even in single blocks,
  // whose words start at byte 2, and odd for code 67, whose words start at byte 3.
  int position;
  // Column name as the schema spells it, since Member looks it up by text; an element of an array
  // is named with its index, as in livre[0].
  const char* member;
};

// A code has rows for several selectors because its words move between versions: code 66 has
// Offset3 at byte 12 in version 0 and at byte 16 in version 7, and the members behind it shift by
// the same 4 bytes. The expected positions are written out by hand and must not be derived from
// the plan, or an error in the plan would confirm itself. A layout without a row here is not
// checked for position.
const Spot kSpots[] = {{48, 1, 8, "AlrmDegTempo"},
                       {48, 1, 80, "TempoSemDeg"},
                       {48, 1, 150, "SetPoint1"},
                       {48, 4, 8, "CtrlMode"},
                       {48, 4, 84, "TempoDeg1"},
                       {48, 4, 156, "SetPoint1"},
                       {48, 4, 46, "TempoMaxEcoPorta"},
                       {48, 0, 8, "TempoBloqueio"},
                       {48, 0, 82, "TempoDeg1"},
                       {48, 0, 154, "SetPoint1"},
                       {48, 0, 44, "TempoMaxEcoPorta"},
                       {53, 0, 12, "ShutdownEn"},
                       {53, 0, 56, "AuxOff"},
                       {53, 0, 100, "Setpoint1"},
                       {53, 0, 4, "Setpoint3"},
                       {53, 0, 6, "Setpoint2"},
                       {54, 0, 4, "dtlogWarp"},
                       {54, 0, 24, "hisPressLow"},
                       {54, 0, 44, "setPoint"},
                       {57, 0, 4, "GanhoFiltro"},
                       {57, 0, 26, "TempoPortaDefr"},
                       {57, 0, 48, "SetNorm"},
                       {58, 0, 6, "GanhoFiltro"},
                       {58, 0, 64, "HistEcon4"},
                       {58, 0, 120, "SetNorm"},
                       {62, 0, 6, "GanhoFiltro"},
                       {62, 0, 64, "HistEcon4"},
                       {62, 0, 120, "SetNorm"},
                       {63, 0, 6, "deslFuncCtrl"},
                       {63, 0, 26, "tempoDeg"},
                       {63, 0, 44, "setpoint"},
                       {64, 0, 4, "SetP_Tmr4"},
                       {64, 0, 64, "Out2_LimMaxSetP"},
                       {64, 0, 120, "Offset"},
                       {64, 7, 4, "SetP_Tmr4"},
                       {64, 7, 68, "Out2_Alrm_TurnOnDelay"},
                       {64, 7, 130, "Offset"},
                       {65, 0, 4, "ModoBloqueio"},
                       {65, 0, 26, "OffsetS"},
                       {65, 0, 46, "QtdFases"},
                       {66, 0, 4, "KeyLockMode_v7"},
                       {66, 0, 28, "AlrInibT"},
                       {66, 0, 114, "ToffOnStart"},
                       {66, 0, 12, "Offset3"},
                       {66, 0, 14, "Offset2"},
                       {66, 0, 16, "Offset1"},
                       {66, 0, 22, "BuzzEnable"},
                       {66, 0, 34, "TmaxCompOn"},
                       {66, 0, 36, "AlrS3_Dif"},
                       {66, 0, 38, "AlrS3_Lim2"},
                       {66, 0, 40, "DoorTimeCompOff"},
                       {66, 0, 42, "DoorTimeFanOff"},
                       {66, 0, 44, "DefrTempFanStop"},
                       {66, 0, 46, "TminCompOff"},
                       {66, 0, 48, "TminCompOn"},
                       {66, 0, 50, "FanDelayTempOut"},
                       {66, 0, 52, "FanDelayTimeMax"},
                       {66, 0, 54, "DrenMaxTime"},
                       {66, 0, 56, "DefrLockTemp"},
                       {66, 0, 58, "DefrOnStartup"},
                       {66, 0, 60, "DefrFanOn"},
                       {66, 0, 62, "DefrTempEnd"},
                       {66, 0, 64, "DefrTempInit"},
                       {66, 0, 66, "DoorTimeDefr"},
                       {66, 0, 68, "DefrInitCond"},
                       {66, 0, 70, "DefrMode"},
                       {66, 0, 72, "DefrMaxTime"},
                       {66, 0, 74, "DefrInitDelay"},
                       {66, 0, 76, "RefrErrToff"},
                       {66, 0, 78, "RefrErrTon"},
                       {66, 0, 80, "ModeRefrErr"},
                       {66, 0, 88, "Time_FF"},
                       {66, 0, 90, "SP_FF"},
                       {66, 0, 92, "EcoTimeOut"},
                       {66, 0, 94, "DifTempEcoOff"},
                       {66, 0, 96, "DifTempEcoOn"},
                       {66, 0, 98, "DoorTimeEcoOn"},
                       {66, 0, 100, "SP_LMax"},
                       {66, 0, 102, "SP_LMin"},
                       {66, 0, 104, "Histerese2"},
                       {66, 0, 106, "SP_Eco"},
                       {66, 0, 108, "Histerese"},
                       {66, 0, 110, "SP_Normal"},
                       {66, 7, 6, "KeyTimeLock_v7"},
                       {66, 7, 30, "AlrS3_Lim1"},
                       {66, 7, 118, "ToffOnStart"},
                       {66, 7, 4, "livre[0]"},
                       {66, 7, 16, "Offset3"},
                       {66, 7, 18, "Offset2"},
                       {66, 7, 20, "Offset1"},
                       {66, 7, 26, "BuzzEnable"},
                       {66, 7, 38, "TmaxCompOn"},
                       {66, 7, 40, "AlrS3_Dif"},
                       {66, 7, 42, "AlrS3_Lim2"},
                       {66, 7, 44, "DoorTimeCompOff"},
                       {66, 7, 46, "DoorTimeFanOff"},
                       {66, 7, 48, "DefrTempFanStop"},
                       {66, 7, 50, "TminCompOff"},
                       {66, 7, 52, "TminCompOn"},
                       {66, 7, 54, "FanDelayTempOut"},
                       {66, 7, 56, "FanDelayTimeMax"},
                       {66, 7, 58, "DrenMaxTime"},
                       {66, 7, 60, "DefrLockTemp"},
                       {66, 7, 62, "DefrOnStartup"},
                       {66, 7, 64, "DefrFanOn"},
                       {66, 7, 66, "DefrTempEnd"},
                       {66, 7, 68, "DefrTempInit"},
                       {66, 7, 70, "DoorTimeDefr"},
                       {66, 7, 72, "DefrInitCond"},
                       {66, 7, 74, "DefrMode"},
                       {66, 7, 76, "DefrMaxTime"},
                       {66, 7, 78, "DefrInitDelay"},
                       {66, 7, 80, "RefrErrToff"},
                       {66, 7, 82, "RefrErrTon"},
                       {66, 7, 84, "ModeRefrErr"},
                       {66, 7, 92, "Time_FF"},
                       {66, 7, 94, "SP_FF"},
                       {66, 7, 96, "EcoTimeOut"},
                       {66, 7, 98, "DifTempEcoOff"},
                       {66, 7, 100, "DifTempEcoOn"},
                       {66, 7, 102, "DoorTimeEcoOn"},
                       {66, 7, 104, "SP_LMax"},
                       {66, 7, 106, "SP_LMin"},
                       {66, 7, 108, "Histerese2"},
                       {66, 7, 110, "SP_Eco"},
                       {66, 7, 112, "Histerese"},
                       {66, 7, 114, "SP_Normal"},
                       {67, 0, 5, "SubNetAddr"},
                       {67, 0, 53, "DigitalOutsOnPresHigh"},
                       {67, 0, 97, "Pres4mASensor1"},
                       {67, 1, 3, "Stage5Hyst"},
                       {67, 1, 61, "Stage2Capacity"},
                       {67, 1, 119, "ControlType"},
                       {67, 2, 3, "Temp10"},
                       {67, 2, 23, "Temp5"},
                       {67, 2, 43, "CurveType"},
                       {69, 0, 8, "Lock_LightKeys"},
                       {69, 0, 84, "Defros_MaxTmr_r2"},
                       {69, 0, 158, "SetP_Normal_r1"},
                       {69, 2, 8, "Lock_LightKeys"},
                       {69, 2, 84, "Defros_MaxTmr_r2"},
                       {69, 2, 160, "SetP_Normal_r1"},
                       {71, 0, 8, "CurrentPreset"},
                       {71, 0, 44, "Out1_StatusOnError"},
                       {71, 0, 80, "Offset"},
                       {71, 2, 8, "CurrentPreset"},
                       {71, 2, 46, "Out1_StatusOnError"},
                       {71, 2, 82, "Offset"},
                       {71, 3, 8, "CurrentPreset"},
                       {71, 3, 52, "Out1_MaxOnTime"},
                       {71, 3, 94, "Offset"},
                       {72, 0, 4, "DtLog_Warp"},
                       {72, 0, 76, "DifTempEcoOn"},
                       {72, 0, 146, "ModoFuncoes"},
                       {72, 2, 4, "DtLog_Warp"},
                       {72, 2, 76, "DifTempEcoOff"},
                       {72, 2, 148, "ModoFuncoes"},
                       {72, 3, 4, "DtLog_Warp"},
                       {72, 3, 82, "SP_FF"},
                       {72, 3, 158, "ModoFuncoes"},
                       {72, 4, 8, "TipoBetaSensor"},
                       {72, 4, 10, "ActivePreset"},
                       {72, 4, 102, "DefrInitCond"},
                       {72, 4, 192, "ModoFuncoes"},
                       {72, 5, 4, "TipoBetaSensor"},
                       {72, 5, 6, "ActivePreset"},
                       {72, 5, 100, "DefrTempInit"},
                       {72, 5, 194, "ModoFuncoes"},
                       {73, 0, 6, "nivelLogico"},
                       {73, 0, 32, "retardoEnerg"},
                       {73, 0, 56, "setpoint"},
                       {73, 10, 6, "AlarmePorta"},
                       {73, 10, 34, "tempoFinalCicl"},
                       {73, 10, 62, "setpoint"},
                       {74, 0, 10, "StandbyMode"},
                       {74, 0, 36, "TimerMinTemp"},
                       {74, 0, 60, "Offset"},
                       {74, 0, 6, "Setpoint2"},
                       {74, 0, 8, "Setpoint1"},
                       {75, 0, 4, "Rec2"},
                       {75, 0, 36, "Display2"},
                       {75, 0, 68, "Mode"},
                       {75, 4, 4, "Rec2"},
                       {75, 4, 38, "InitialState"},
                       {75, 4, 72, "Mode"},
                       {76, 0, 4, "modOperAgenda"},
                       {76, 0, 28, "Indicacao"},
                       {76, 0, 44, "difer"},
                       {76, 0, 8, "SetPoint"},
                       {76, 2, 6, "modOperAgenda"},
                       {76, 2, 30, "Indicacao"},
                       {76, 2, 46, "difer"},
                       {76, 2, 10, "SetPoint"},
                       {76, 3, 4, "modOperAgenda"},
                       {76, 3, 30, "Indicacao"},
                       {76, 3, 48, "difer"},
                       {76, 3, 8, "SetPoint"},
                       {77, 0, 8, "Lock_Functions"},
                       {77, 0, 82, "Defros_NotBetwTmr"},
                       {77, 0, 154, "SetP_Normal_r1"},
                       {77, 0, 2, "RecAtual"},
                       {77, 2, 10, "Lock_Functions"},
                       {77, 2, 86, "Defros_MaxTmr_r1"},
                       {77, 2, 160, "SetP_Normal_r1"},
                       {77, 2, 4, "RecAtual"},
                       {77, 3, 10, "Lock_Functions"},
                       {77, 3, 96, "Defros_LockInd"},
                       {77, 3, 180, "SetP_Normal_r1"},
                       {77, 3, 4, "RecAtual"},
                       {78, 0, 16, "Tempo_Pat5"},
                       {78, 0, 70, "inibicao_buz_init"},
                       {78, 0, 122, "offset"},
                       {78, 0, 6, "setpoint4"},
                       {78, 0, 8, "setpoint3"},
                       {78, 0, 10, "setpoint2"},
                       {78, 0, 12, "setpoint1"},
                       {80, 0, 6, "StandByMode"},
                       {80, 0, 24, "hist_over_S3"},
                       {80, 0, 42, "visual_preferencial"},
                       {80, 8, 6, "KeyLockTime"},
                       {80, 8, 30, "DiginS3Mode"},
                       {80, 8, 54, "visual_preferencial"},
                       {81, 0, 6, "TempoBloq"},
                       {81, 0, 18, "S2_Offset"},
                       {81, 0, 28, "S1_On"},
                       {82, 0, 6, "SobreDatalogger"},
                       {82, 0, 72, "hister_est4"},
                       {82, 0, 136, "Modo_Funcionamento"},
                       {83, 0, 10, "ModAgenda"},
                       {83, 0, 56, "Setpoint_SP2"},
                       {83, 0, 98, "visualizacao_preferencial"},
                       {84, 0, 2, "REC_20_STEAM_MODE"},
                       {84, 0, 102, "REC_04_SETPOINT"},
                       {84, 0, 200, "OFFSET"},
                       {84, 2, 2, "REC_20_STEAM_MODE"},
                       {84, 2, 108, "REC_03_SETPOINT"},
                       {84, 2, 214, "OFFSET"},
                       {85, 0, 2, "STEAM_TIME_OFF"},
                       {85, 0, 36, "STEAM_MODE"},
                       {85, 0, 70, "OFFSET"},
                       {85, 2, 2, "STEAM_TIME_OFF"},
                       {85, 2, 40, "STEAM_MODE"},
                       {85, 2, 78, "OFFSET"},
                       {86, 0, 2, "REC_10_STEAM_MODE"},
                       {86, 0, 80, "REC_01_SETPOINT_BOTTOM"},
                       {86, 0, 156, "OFFSET_BOTTOM"},
                       {87, 0, 6, "StandByMode"},
                       {87, 0, 16, "TempMinDisc"},
                       {87, 0, 26, "Offset"},
                       {88, 0, 10, "StandByMode"},
                       {88, 0, 42, "difer_histerese02"},
                       {88, 0, 72, "offset"},
                       {88, 0, 4, "point2"},
                       {88, 0, 6, "point1"},
                       {90, 0, 6, "HUMIDITY_OUTPUT_TIME_OFF"},
                       {90, 0, 30, "LANGUAGE"},
                       {90, 0, 54, "HUMIDITY_OFFSET"},
                       {90, 1, 6, "HUMIDITY_OUTPUT_TIME_OFF"},
                       {90, 1, 38, "LOCKING_MODE"},
                       {90, 1, 68, "TEMPERATURE_OFFSET"},
                       {90, 1, 54, "HUMIDITY_OFFSET"},
                       {90, 2, 6, "HUMIDITY_OUTPUT_TIME_OFF"},
                       {90, 2, 38, "LOCKING_MODE"},
                       {90, 2, 70, "TEMPERATURE_OFFSET"},
                       {90, 4, 6, "HUMIDITY_TOFF_LEVEL_5"},
                       {90, 4, 48, "DIGITAL_INPUT_SOLENOID_TYPE"},
                       {90, 4, 88, "TEMPERATURE_OFFSET"},
                       {91, 0, 10, "StandByMode"},
                       {91, 0, 50, "DelayInicial_OUT2"},
                       {91, 0, 88, "Modo_OUT1"},
                       {91, 0, 6, "Setpoint02"},
                       {91, 0, 8, "Setpoint01"},
                       {94, 0, 8, "StandByMode"},
                       {94, 0, 30, "Modo_Alarme_OUT1"},
                       {94, 0, 50, "Modo_OUT1"},
                       {97, 0, 12, "DesliFuncControl"},
                       {97, 0, 94, "LimSupP2"},
                       {97, 0, 176, "Indic_Display"},
                       {97, 0, 8, "livre[1]"},
                       {97, 0, 10, "livre[0]"},
                       {98, 0, 10, "StandbyMode"},
                       {98, 0, 34, "TimerMinTemp"},
                       {98, 0, 58, "Offset"},
                       {98, 0, 6, "Setpoint2"},
                       {98, 0, 8, "Setpoint1"},
                       {100, 0, 14, "SENSOR_CURVE"},
                       {100, 0, 84, "DEFROST_TIME_MAX"},
                       {100, 0, 152, "SP_R1"},
                       {101, 0, 14, "VOLTAGE_TIME_VALIDATION"},
                       {101, 0, 90, "DEFROST_DRAIN_TIME"},
                       {101, 0, 160, "SP_R1"},
                       {101, 0, 22, "SENSOR_CURVE"},
                       {101, 0, 24, "PRESET"},
                       {105, 0, 10, "FloatingSuperheatBand"},
                       {105, 0, 114, "TempS2FanStop"},
                       {105, 0, 214, "ApplicationType"},
                       {105, 1, 10, "ValveOpenTimeDefrost"},
                       {105, 1, 112, "TimerDoorOpenFan"},
                       {105, 1, 210, "ApplicationType"},
                       {105, 2, 10, "ValveOpeningByHeatedGasDefrost"},
                       {105, 2, 112, "TempS2FanStop"},
                       {105, 2, 212, "ApplicationType"},
                       {105, 3, 8, "FloatingSuperheatBand"},
                       {105, 3, 112, "TempS2FanStop"},
                       {105, 3, 212, "ApplicationType"},
                       {106, 0, 14, "SENSOR_CURVE"},
                       {106, 0, 100, "DEFROST_FAN_DELAY"},
                       {106, 0, 184, "SP_R1"},
                       {107, 0, 14, "VOLTAGE_TIME_VALIDATION"},
                       {107, 0, 106, "DOOR_SENSOR_MODE"},
                       {107, 0, 192, "SP_R1"},
                       {107, 0, 22, "SENSOR_CURVE"},
                       {107, 0, 24, "PRESET"},
                       {109, 2, 10, "ValveOpeningByHeatedGasDefrost"},
                       {109, 2, 114, "TempS2FanStart"},
                       {109, 2, 216, "ApplicationType"},
                       {109, 0, 8, "FloatingSuperheatRange"},
                       {109, 0, 114, "TempS2FanStart"},
                       {109, 0, 216, "ApplicationType"},
                       {111, 0, 10, "Func_StandBy"},
                       {111, 0, 104, "Comp_TmrMinOn"},
                       {111, 0, 196, "SetP_Normal_r1"},
                       {111, 0, 4, "Preset"},
                       {113, 0, 18, "StandByMode"},
                       {113, 0, 62, "VoltTimeOut"},
                       {113, 0, 106, "AuxAlrmTempMin"},
                       {113, 1, 18, "StandByMode"},
                       {113, 1, 158, "CompErrOff"},
                       {113, 1, 298, "ModeCoolHeat"},
                       {113, 2, 18, "StandByMode"},
                       {113, 2, 160, "CompErrOff"},
                       {113, 2, 300, "ModeCoolHeat"},
                       {113, 4, 18, "StandByMode"},
                       {113, 4, 164, "DerivativeTime"},
                       {113, 4, 310, "CoolHeatMode"},
                       {116, 0, 10, "TipoBetaSensor"},
                       {116, 0, 132, "AlarmHighTempS1"},
                       {116, 0, 252, "ApplicationType"},
                       {117, 0, 10, "StandbyMode"},
                       {117, 0, 126, "Out2ManualTimer"},
                       {117, 0, 242, "InitialDelay"},
                       {118, 0, 2, "EventTimeOff16"},
                       {118, 0, 120, "EventMode02"},
                       {118, 0, 240, "MinimumSetpoint"}};

TEST_F(DecoderTest, EachWordLandsInItsMember) {
  for (const Spot& s : kSpots) {
    Prepare(s.code, s.selector);
    // The two bytes differ, so a decoder that swapped them would give 0x3412 and fail. Prepare's
    // default decimals of 0 keep scaling out of the comparison.
    Word(s.position, 0x1234);
    // Clears what the row before left in the image; otherwise an old 0x1234 in the same member
    // could make a misplaced word pass.
    Fill(0);
    // A refused block ends the test at once, since Member would only read the zeros from Fill; a
    // wrong member below is reported and the loop goes on.
    ASSERT_TRUE(Decode()) << s.code << "/" << s.selector;
    EXPECT_EQ(Member(s.member), 0x1234)
        << s.code << "/" << s.selector << " byte " << s.position << " " << s.member;
  }
}

// Every layout: what it does not carry keeps what the image held, what it
// sets to 0 is 0 unless a word fills it, and the trailer names the model.
TEST_F(DecoderTest, EveryLayoutLeavesAloneWhatItDoesNotCarry) {
  for (const LayoutModelo& m : LayoutsDecodificados()) {
    for (const EntradaLayout& e : m.entradas) {
      // The first selector of the range stands for the whole entry, as every selector in it shares
      // one plan.
      Prepare(m.codigo, e.de);
      // Gives each word its own value, 1000 plus its position, so the word at byte 4 holds 1004.
      // Inside a 512-byte block these stay below 1512, so a carried word can be mistaken neither
      // for 0 nor for the filler 0x5A5A, which is 23130.
      for (std::size_t p = m.codigo == kModeloTresBlocos ? 3 : 2; p + 1 < PlanoDe(e).fim; p += 2)
        Word(static_cast<int>(p), static_cast<std::int16_t>(1000 + p));
      // The filler must be neither 0 nor a value the block carries, so that a kept member, a
      // cleared one and a filled one can be told apart afterwards.
      Fill(0x5A);
      ASSERT_TRUE(Decode()) << Nome(m, e);
      for (const char* name : e.naoLevados) {
        std::uint32_t offset = 0;
        recipedb::Width width{};
        if (!Membro(*PlanoDe(e).registro, name, offset, width)) continue;  // a column the record lacks
        // A member may be listed both as not carried and as set to 0. Clearing wins, so such a
        // name is left to the loop below. The names are compared as text because equal literals
        // need not share an address.
        if (std::any_of(e.zerados.begin(), e.zerados.end(),
                        [name](const char* z) { return !std::strcmp(z, name); }))
          continue;
        EXPECT_EQ(Member(name), 0x5A5A) << Nome(m, e) << " " << name;
      }
      for (const char* name : e.zerados) {
        // A member that is cleared first may still be filled by a word of the same layout. Steps
        // know their target only by offset, so the name is turned into an offset and compared with
        // each step; a match means the word's value stands and 0 is not expected.
        const bool carried =
            std::any_of(PlanoDe(e).passos.begin(), PlanoDe(e).passos.end(), [&](const Passo& p) {
              std::uint32_t offset = 0;
              recipedb::Width width{};
              return Membro(*PlanoDe(e).registro, name, offset, width) && p.offset == offset;
            });
        if (!carried) {
          // Unlike the loop above, a name the record lacks is not skipped here: Member fails on
          // it, so the cleared members of a layout have to exist in its record.
          EXPECT_EQ(Member(name), 0) << Nome(m, e) << " " << name;
        }
      }
      // The model number is 32 bits wide and its offset is kept in the record's description, so it
      // is copied out whole instead of going through Member, which would miss a wrong upper half.
      const RegistroDispositivo& r = *PlanoDe(e).registro;
      std::int32_t model = 0;
      std::memcpy(&model, Record().data() + r.modelo, sizeof model);
      // Code 53 is the one exception, as its recipes are stored under model 36.
      EXPECT_EQ(model, m.codigo == 53 ? 36 : m.codigo) << Nome(m, e);
    }
  }
}

// Only a decimals byte of exactly 1 multiplies by ten; 0 and 2 leave the word as it is. The
// product is cut to 16 bits without saturation: 4000 gives 40000, which is stored as 40000 - 65536
// = -25536. The time member gets the same word in each case to show that scaling is chosen by
// member and not applied to the whole block.
TEST_F(DecoderTest, ScaledMembersAreTenTimesTheWordWhenTheDeviceKeepsWholeUnits) {
  struct Case {
    std::uint8_t decimals;
    std::int16_t word;
    std::int16_t scaled;    // SetPoint1, scaled
    std::int16_t unscaled;  // TempoBloqueio
  } const cases[] = {
      {1, 250, 2500, 250}, {1, -5, -50, -5}, {1, 4000, -25536, 4000},
      {0, 250, 250, 250},  {0, -5, -5, -5},  {2, 250, 250, 250},
  };
  for (const Case& c : cases) {
    Prepare(48, 2, c.decimals);
    // Version 2 keeps these two members at the bytes listed in kSpots for selector 0: 154 for
    // SetPoint1 and 8 for TempoBloqueio.
    Word(154, c.word);
    Word(8, c.word);
    ASSERT_TRUE(Decode());
    EXPECT_EQ(image->qm130.SetPoint1, c.scaled) << int{c.decimals} << " " << c.word;
    EXPECT_EQ(image->qm130.TempoBloqueio, c.unscaled) << int{c.decimals} << " " << c.word;
  }
}

// The status byte packs three header fields: decimals in bit 0, the variant from bit 1 and the
// version from bit 4. Here that is 1 + 10 + 32 = 43. The recipe number is the only word set, and
// word 0 must come out as 1.
TEST_F(DecoderTest, Code48CountsRecipesFromOneAndFormsItsStatusByte) {
  Prepare(48, 2, 1, 5);
  Word(4, 0);
  // Makes both outcomes visible: livre2 has to be cleared from the filler to 0, while CtrlMode,
  // which this version has no word for, has to keep it.
  Fill(0x11);
  ASSERT_TRUE(Decode());
  EXPECT_EQ(image->qm130.RecAtual, 1) << "the device counts from 0";
  EXPECT_EQ(image->qm130.tipo, 1 | 5 << 1 | 2 << 4);
  EXPECT_EQ(image->qm130.livre2, 0) << "the type member";
  EXPECT_EQ(image->qm130.modelo, 48);
  EXPECT_EQ(image->qm130.CtrlMode, 0x1111) << "not carried in version 2";
}

// Two separate choices of scale meet here. The main temperatures follow the decimals byte alone;
// the auxiliary limits and Setpoint3 also need an auxiliary mode of 0 or 1. With decimals 1 and
// mode 2, Setpoint1 goes from 21 to 210 while AuxInf stays 12; with mode 1, AuxInf becomes 120.
TEST_F(DecoderTest, Code53IsStoredAs36AndScalesItsAuxiliaryLimitsOnlyForTemperature) {
  struct Case {
    std::uint8_t decimals;
    std::int16_t auxMode;
    bool auxScaled;
  } const cases[] = {{1, 0, true}, {1, 1, true}, {1, 2, false}, {0, 1, false}};
  for (const Case& c : cases) {
    // Needed in each round and not just for the block: the decode before has changed the header's
    // model to 36, and Prepare puts 53 back.
    Prepare(53, 5, c.decimals);
    Word(70, c.auxMode);
    Word(68, 12);   // AuxInf
    Word(66, 34);   // AuxSup
    Word(64, 5);    // AuxDifer
    Word(4, 7);     // Setpoint3
    Word(100, 21);  // Setpoint1
    Word(18, -3);   // OffsetTemp
    Word(84, 2);    // HumidMode, never scaled
    // Only the two low bits belong to the decoder, so the upper ones are preset to show that they
    // survive: the byte ends as 0xF3 with decimals 1 and as 0xF2 with decimals 0.
    image->qm103super.tipo = 0xF0;
    ASSERT_TRUE(Decode());
    const int f = c.decimals == 1 ? 10 : 1;
    // Applies to the auxiliary limits and to Setpoint3; f above applies to the other scaled
    // members.
    const int aux = c.auxScaled ? 10 : 1;
    const auto& r = image->qm103super;
    // The decoder also changes the caller's header, so code that runs after it must expect 36
    // there and not 53.
    EXPECT_EQ(header[CabecalhoSlot::Modelo], 36);
    EXPECT_EQ(r.modelo, 36);
    EXPECT_EQ(r.AuxMode, c.auxMode);
    EXPECT_EQ(r.AuxInf, 12 * aux);
    EXPECT_EQ(r.AuxSup, 34 * aux);
    EXPECT_EQ(r.AuxDifer, 5 * aux);
    EXPECT_EQ(r.Setpoint3, 7 * aux);
    EXPECT_EQ(r.Setpoint1, 21 * f);
    EXPECT_EQ(r.OffsetTemp, -3 * f);
    EXPECT_EQ(r.HumidMode, 2);
    EXPECT_EQ(r.tipo, 0xF0 | 2 | (c.decimals & 1)) << "bits 2 to 7 are kept";
  }
}

TEST_F(DecoderTest, Code54KeepsItsAddressAndTheDecimalsByteInItsTrailer) {
  Prepare(54, 3, 0x85);
  // The address travels as the first word of the block, and a negative value shows whether the
  // sign survives the move into the member.
  Word(2, -2);
  Word(44, 77);  // setPoint
  Word(4, 9);    // dtlogWarp
  ASSERT_TRUE(Decode());
  const auto& r = image->qm133log;
  EXPECT_EQ(r.endereco, -2) << "sign-extended";
  // 0x85 has its top bit set, so a sign-extending copy would give -123 in place of 133.
  EXPECT_EQ(r.tipo, 0x85) << "the whole byte, zero-extended";
  EXPECT_EQ(r.modelo, 54);
  // The setpoint stays 77 although the lowest bit of the decimals byte is set, so nothing was
  // multiplied by ten.
  EXPECT_EQ(r.setPoint, 77);
  EXPECT_EQ(r.dtlogWarp, 9);
}

// Decimals 1, variant 3 and version 2 are set in the header, yet livreBloco must become 0 instead
// of taking a packed status. The two members are preset to different values to tell the one that
// is cleared from the one that is left alone.
TEST_F(DecoderTest, Code65WritesTypeAndModelOnly) {
  Prepare(65, 2, 1, 3);
  image->qm112V3.livreBloco = 99;
  image->qm112V3.livreFim = 98;
  ASSERT_TRUE(Decode());
  EXPECT_EQ(image->qm112V3.livreBloco, 0);
  EXPECT_EQ(image->qm112V3.modelo, 65);
  EXPECT_EQ(image->qm112V3.livreFim, 98);
}

// A code 67 recipe arrives as three blocks decoded into the same image. Block 0 forms the status
// byte from two of its own words and the header's version; with flag 1, variant 0 and version 3 it
// is 2 + 48 = 50.
TEST_F(DecoderTest, Code67FillsItsMembersBlockByBlock) {
  Prepare(67, 0);
  Word(5, 11);    // SubNetAddr
  Word(97, 12);   // Pres4mASensor1
  // The words of this block start at odd bytes with the high byte first, so the low byte of the
  // word at 7 is byte 8, and that of the word at 9 is byte 10.
  block[8] = 1;   // the decimals flag word's low byte
  block[10] = 0;  // the variant word's low byte
  // Has to come after Prepare, which sets version 1 for this code.
  header[CabecalhoSlot::Versao] = 3;
  ASSERT_TRUE(Decode());
  EXPECT_EQ(image->qm502v4.SubNetAddr, 11);
  EXPECT_EQ(image->qm502v4.Pres4mASensor1, 12);
  EXPECT_EQ(image->qm502v4.tipo, 2 | 3 << 4);

  // Clears the block and the header but not the image, so what block 0 wrote must still be there
  // after blocks 1 and 2.
  Prepare(67, 1);
  Word(3, 21);    // Stage5Hyst
  Word(119, 22);  // ControlType
  ASSERT_TRUE(Decode());
  Prepare(67, 2);
  Word(3, 31);   // Temp10
  Word(43, 32);  // CurveType
  ASSERT_TRUE(Decode());
  const auto& r = image->qm502v4;
  EXPECT_EQ(r.SubNetAddr, 11) << "earlier blocks stay";
  EXPECT_EQ(r.Stage5Hyst, 21);
  EXPECT_EQ(r.ControlType, 22);
  EXPECT_EQ(r.Temp10, 31);
  EXPECT_EQ(r.CurveType, 32);
  // The later calls of Prepare put the version back to 1, so a status byte rewritten by block 1 or
  // 2 would no longer carry the 3 in its upper bits.
  EXPECT_EQ(r.tipo, 2 | 3 << 4) << "only block 0 writes the status byte";
}

// An index past 2 is not an error: the decode succeeds, takes no parameter from the block and
// still writes the trailer.
TEST_F(DecoderTest, Code67BeyondItsThreeBlocksWritesOnlyTypeAndModel) {
  Prepare(67, 5);
  Fill(0x33);
  const auto before = ImageBytes();
  ASSERT_TRUE(Decode());
  EXPECT_EQ(image->qm502v4.livreBloco, 0);
  EXPECT_EQ(image->qm502v4.modelo, 67);
  // Puts the filler back into the two members that were allowed to change, so comparing the whole
  // image proves that no other byte did.
  image->qm502v4.livreBloco = 0x33333333;
  image->qm502v4.modelo = 0x33333333;
  EXPECT_EQ(ImageBytes(), before);
}

TEST_F(DecoderTest, Code90ClearsWhatItsOldestVersionsDoNotCarry) {
  for (int version : {0, 3}) {
    Prepare(90, version);
    // The filler makes each member start at 0x7E7E, so a 0 can only come from the decoder clearing
    // it.
    Fill(0x7E);
    ASSERT_TRUE(Decode());
    const auto& r = image->qm160;
    // The list copies the values, so it has to be built after Decode. A failure names only the
    // version, not the member that was left uncleared.
    for (std::int16_t v :
         {r.HEATING_HYSTERESIS, r.HUMIDITY_CONTROL_MODE, r.MAXIMUM_HEATING_SETPOINT,
          r.MAXIMUM_REFRIGERATION_SETPOINT, r.MINIMUM_HEATING_SETPOINT, r.MINIMUM_REFRIGERATION_SETPOINT,
          r.REFRIGERATION_HYSTERESIS, r.TEMPERATURE_OFFSET})
      EXPECT_EQ(v, 0) << version;
  }
}

// Version 1 has no word for the humidity control mode: the member reads 0,
// as in the versions that lack it, never another parameter's word.
TEST_F(DecoderTest, Code90Version1HasNoHumidityControlMode) {
  Prepare(90, 1);
  // A leftover mode in the image must not survive; without this preset the member would already be
  // 0 and the check would prove nothing.
  image->qm160.HUMIDITY_CONTROL_MODE = 3;
  // Byte 54 belongs to HUMIDITY_OFFSET in this version, so 6 must reach that member and must not
  // turn up as the control mode.
  Word(54, 6);
  ASSERT_TRUE(Decode());
  EXPECT_EQ(image->qm160.HUMIDITY_OFFSET, 6);
  EXPECT_EQ(image->qm160.HUMIDITY_CONTROL_MODE, 0);
}

// Both codes decode into the same record of the same image, so the second round also shows that 89
// replaces the 88 left by the first.
TEST_F(DecoderTest, Codes88And89ShareOneBlockUnderTheirOwnCode) {
  for (int code : {88, 89}) {
    Prepare(code, 1);
    ASSERT_TRUE(Decode());
    EXPECT_EQ(image->qm159.codigoModelo, code);
  }
}

// Nothing is written when the block cannot be the recipe's.
TEST_F(DecoderTest, RepliesThatAreNotTheRecipeFailAndWriteNothing) {
  struct Case {
    const char* what;
    int code;
    int selector;
    std::function<int(DecoderTest&)> spoil;  // the byte count to decode
  };
  // Each row spoils one thing in an otherwise good block. The length rows rest on the layouts in
  // kSpots: the last word of code 118 sits at byte 240, so 235 bytes cannot hold it, and that of
  // version 4 of code 113 sits at byte 310, out of reach of 290 bytes.
  const Case cases[] = {
      {"a code the device does not hold", 48, 2,
       [](DecoderTest& t) {
         // Changed after Prepare, so the block is still a well-formed one of code 48 and only the
         // header's model can cause the refusal.
         t.header[CabecalhoSlot::Modelo] = 50;
         return 512;
       }},
      {"a wrong command byte", 48, 2,
       [](DecoderTest& t) {
         t.block[0] = 'L';
         return 512;
       }},
      {"a single block where several were asked for", 67, 1,
       [](DecoderTest& t) {
         t.block[0] = '<';
         return 512;
       }},
      {"another block's number", 67, 1,
       [](DecoderTest& t) {
         // The reply is well formed but belongs to block 2, while the fixture's index still asks
         // for block 1; accepting it would put words into the wrong members.
         t.block[1] = 2;
         return 512;
       }},
      {"fewer words declared than the layout has", 118, 0,
       [](DecoderTest& t) {
         // One word fewer than the layout needs: with the last word at byte 240 the count drops
         // from 120 to 119, which leaves MinimumSetpoint outside the declared words even though
         // all 512 bytes arrived.
         t.block[1] = static_cast<std::uint8_t>(t.block[1] - 1);
         return 512;
       }},
      {"a reply shorter than the words it declares", 118, 0,
       [](DecoderTest& t) { return static_cast<int>(TamanhoDeclarado(t.block, 118)) - 1; }},
      {"a reply without its last word, under 236 bytes", 118, 0, [](DecoderTest&) { return 235; }},
      {"version 4 of code 113 in 290 bytes", 113, 4, [](DecoderTest&) { return 290; }},
      {"version 3 of code 113 in 290 bytes, without its last words", 113, 3,
       [](DecoderTest&) { return 290; }},
      {"nothing at all", 63, 1, [](DecoderTest&) { return 0; }},
  };
  for (const Case& c : cases) {
    Prepare(c.code, c.selector);
    Fill(0x42);
    const auto before = ImageBytes();
    const CabecalhoSlot header0 = header;
    // Runs after the snapshot and before Decode: it may change the header or the block, and its
    // result is the byte count passed on.
    const int bytes = c.spoil(*this);
    // Taken after the spoiling, so the comparison below shows only what Decode itself did to the
    // header, not the change the row made on purpose.
    const CabecalhoSlot spoiled = header;
    EXPECT_FALSE(Decode(bytes)) << c.what;
    EXPECT_EQ(ImageBytes(), before) << c.what;
    EXPECT_EQ(header.bytes, spoiled.bytes) << c.what;
    header = header0;
  }
}

// Version 0 of code 113 is a short block: a reply at its natural length
// holds all of it.
TEST_F(DecoderTest, Code113Version0DecodesAtItsNaturalLength) {
  Prepare(113, 0);
  // The length follows from the count Prepare put into the block: with the last word at byte 106
  // there are 53 words, so 2 + 2 * 53 = 108 bytes.
  const int natural = static_cast<int>(TamanhoDeclarado(block, 113));
  EXPECT_LT(natural, 284);
  // The exact limit: one byte less loses the low byte of the last word and is refused, while the
  // natural length is enough without any padding. The refused call leaves the block as it was, so
  // the next line decodes the same one.
  EXPECT_FALSE(Decode(natural - 1));
  EXPECT_TRUE(Decode(natural));
}

TEST_F(DecoderTest, PaddingBehindTheBlockIsNotLookedAt) {
  Prepare(113, 0);
  // Fills everything from the declared end to the end of the buffer with 0xFF. The byte count of
  // 512 covers this padding too, so only the declared word count tells the decoder where the
  // recipe stops.
  std::fill(block.bytes.begin() + static_cast<long>(TamanhoDeclarado(block, 113)), block.bytes.end(), 0xFF);
  EXPECT_TRUE(Decode(512)) << "the device's 512-byte reply holds the whole block";
  // Here the padding stays as Prepare left it, so a long block is accepted in a full-size reply as
  // well as a short one.
  Prepare(118, 0);
  EXPECT_TRUE(Decode(512));
}

}  // namespace
}  // namespace devicetest
