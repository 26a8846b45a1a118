// Descriptions of the recipe tables of model codes 3 to 59 for the save and load engine.
#include <cstddef>

#include "recipedb/OrdemColunas.h"
#include "recipedb/Tabelas2a61.h"

namespace recipedb {

// Model code 3: receitas_qm102.
const TableDescription kTabela_qm102{.table = "receitas_qm102", .columns = kColunas_qm102, .model = 3};

// Model code 5: receitas_qm103.
const TableDescription kTabela_qm103{.table = "receitas_qm103", .columns = kColunas_qm103, .model = 5};

// Model code 6: receitas_qm101clock.
const TableDescription kTabela_qm101clock{.table = "receitas_qm101clock",
                                          .columns = kColunas_qm101clock,
                                          .model = 6,
                                          .type = HeaderType::Signed8,
                                          .typeOffset = offsetof(DadosRec_qm101clock, tipo)};

// Model code 8: receitas_qm104.
const TableDescription kTabela_qm104{.table = "receitas_qm104", .columns = kColunas_qm104, .model = 8};

// Model codes 10, 11, 20 and 21: receitas_qm105.
const TableDescription kTabela_qm105{.table = "receitas_qm105",
                                     .columns = kColunas_qm105,
                                     .modelOffset = offsetof(DadosRec_qm105, modelo),
                                     .type = HeaderType::Signed32,
                                     .typeOffset = offsetof(DadosRec_qm105, tipo)};

// Model codes 12 and 13: receitas_qm106.
const TableDescription kTabela_qm106{
    .table = "receitas_qm106", .columns = kColunas_qm106, .modelOffset = offsetof(DadosRec_qm106, modelo)};

// Model code 14: receitas_qm107plus.
const TableDescription kTabela_qm107plus{
    .table = "receitas_qm107plus", .columns = kColunas_qm107plus, .model = 14};

// Model code 15: receitas_qm108.
const TableDescription kTabela_qm108{.table = "receitas_qm108",
                                     .columns = kColunas_qm108,
                                     .insertTable = "receitas_Qm108",
                                     .deleteTable = "receitas_Qm108",
                                     .selectTable = "receitas_Qm108",
                                     .model = 15,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm108, tipo)};

// Model code 16: receitas_qm109.
const TableDescription kTabela_qm109{.table = "receitas_qm109",
                                     .columns = kColunas_qm109,
                                     .model = 16,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm109, tipo)};

// Model code 17: receitas_qm110.
const TableDescription kTabela_qm110{.table = "receitas_qm110",
                                     .columns = kColunas_qm110,
                                     .model = 17,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm110, tipo)};

// Model code 18: receitas_qm111.
const TableDescription kTabela_qm111{.table = "receitas_qm111",
                                     .columns = kColunas_qm111,
                                     .model = 18,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm111, tipo)};

// Model code 19: receitas_qm108v2.
const TableDescription kTabela_qm108v2{.table = "receitas_qm108v2",
                                       .columns = kColunas_qm108v2,
                                       .insertTable = "receitas_Qm108v2",
                                       .deleteTable = "receitas_Qm108v2",
                                       .selectTable = "receitas_Qm108v2",
                                       .model = 19,
                                       .type = HeaderType::Signed8,
                                       .typeOffset = offsetof(DadosRec_qm108v2, tipo)};

namespace {

// The insert of code 23 names its columns in an order of its own.
constexpr auto kInsercao_damparo2 =
    NaOrdem(kColunas_damparo2,
            std::to_array<const char*>(
                {"CortPAS",    "CortAbre",   "CortFecha",   "VMinUni",    "VMinTempoOn", "VMinTempoOff",
                 "VMinSet",    "GV1Set",     "GV1Dif",      "GV2Set",     "GV2Dif",      "GV3Set",
                 "GV3Dif",     "NebTempoOn", "NebTempoOff", "NebSetTemp", "NebDifTemp",  "NebSetUmid",
                 "NebDifUmid", "AquSet",     "AquDif",      "AlrmInf",    "AlrmSup",     "TempOffSet"}));

}  // namespace

// Model code 23: receitas_damparo2.
const TableDescription kTabela_damparo2{.table = "receitas_damparo2",
                                        .columns = kInsercao_damparo2,
                                        .insertTable = "receitas_Damparo2",
                                        .deleteTable = "receitas_Damparo2",
                                        .selectTable = "receitas_Damparo2",
                                        .order = InsertOrder::Record,
                                        .model = 23};

// Model code 24: receitas_trifasico.
const TableDescription kTabela_trifasico{
    .table = "receitas_trifasico", .columns = kColunas_trifasico, .model = 24};

// Model code 25: receitas_qm113.
const TableDescription kTabela_qm113{.table = "receitas_qm113",
                                     .columns = kColunas_qm113,
                                     .model = 25,
                                     .type = HeaderType::Signed32,
                                     .typeOffset = offsetof(DadosRec_qm113, tipo)};

// Model code 26: receitas_qm114.
const TableDescription kTabela_qm114{.table = "receitas_qm114",
                                     .columns = kColunas_qm114,
                                     .model = 26,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm114, tipo)};

// Model code 27: receitas_qm115.
const TableDescription kTabela_qm115{.table = "receitas_qm115",
                                     .columns = kColunas_qm115,
                                     .model = 27,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm115, tipo),
                                     .headerLoad = HeaderLoad::Nothing};

// Model code 28: receitas_qm116.
const TableDescription kTabela_qm116{.table = "receitas_qm116",
                                     .columns = kColunas_qm116,
                                     .insertTable = "receitas_Qm116",
                                     .deleteTable = "receitas_Qm116",
                                     .selectTable = "receitas_Qm116",
                                     .model = 28};

// Model code 29: receitas_qm117.
const TableDescription kTabela_qm117{.table = "receitas_qm117",
                                     .columns = kColunas_qm117,
                                     .modelOffset = offsetof(DadosRec_qm117, modelo),
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm117, tipo)};

// Model code 30: receitas_qm118log.
const TableDescription kTabela_qm118log{.table = "receitas_qm118log",
                                        .columns = kColunas_qm118log,
                                        .model = 30,
                                        .type = HeaderType::Signed8,
                                        .typeOffset = offsetof(DadosRec_qm118log, tipo)};

// Model code 32: receitas_qm120.
const TableDescription kTabela_qm120{.table = "receitas_qm120",
                                     .columns = kColunas_qm120,
                                     .model = 32,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm120, tipo)};

// Model code 33: receitas_qm112V2.
const TableDescription kTabela_qm112V2{.table = "receitas_qm112V2", .columns = kColunas_qm112V2, .model = 33};

// Model code 34: receitas_damparo4.
const TableDescription kTabela_damparo4{.table = "receitas_damparo4",
                                        .columns = kColunas_damparo4,
                                        .model = 34,
                                        .type = HeaderType::Signed8,
                                        .typeOffset = offsetof(DadosRec_damparo4, tipo)};

// Model code 37: receitas_qm121.
const TableDescription kTabela_qm121{.table = "receitas_qm121",
                                     .columns = kColunas_qm121,
                                     .model = 37,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm121, tipo)};

// Model code 39: receitas_qm122.
const TableDescription kTabela_qm122{.table = "receitas_qm122",
                                     .columns = kColunas_qm122,
                                     .model = 39,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm122, tipo)};

// Model code 40: receitas_qm123.
const TableDescription kTabela_qm123{.table = "receitas_qm123",
                                     .columns = kColunas_qm123,
                                     .model = 40,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm123, tipo)};

// Model code 41: receitas_qm124.
const TableDescription kTabela_qm124{.table = "receitas_qm124",
                                     .columns = kColunas_qm124,
                                     .modelOffset = offsetof(DadosRec_qm124, modelo),
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm124, tipo)};

// Model code 49: receitas_qm131.
const TableDescription kTabela_qm131{.table = "receitas_qm131", .columns = kColunas_qm131, .model = 49};

// Model code 43: receitas_qm502.
const TableDescription kTabela_qm502{.table = "receitas_qm502",
                                     .columns = kColunas_qm502,
                                     .modelOffset = offsetof(DadosRec_qm502, modelo),
                                     .type = HeaderType::Unsigned8,
                                     .typeOffset = offsetof(DadosRec_qm502, tipo)};

// Model code 44: receitas_qm106v4. The type's low byte holds the unit and the
// sensor's bit 0, bit 8 the sensor's bit 1 (PT-1000).
const TableDescription kTabela_qm106v4{.table = "receitas_qm106v4",
                                       .columns = kColunas_qm106v4,
                                       .modelOffset = offsetof(DadosRec_qm106v4, modelo),
                                       .type = HeaderType::Unsigned16,
                                       .typeOffset = offsetof(DadosRec_qm106v4, tipo)};

// Model code 46: receitas_qm128.
const TableDescription kTabela_qm128{.table = "receitas_qm128",
                                     .columns = kColunas_qm128,
                                     .model = 46,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm128, tipo)};

// Model code 47: receitas_qm129.
const TableDescription kTabela_qm129{.table = "receitas_qm129",
                                     .columns = kColunas_qm129,
                                     .deleteTable = "receitas_QM129",
                                     .selectTable = "receitas_QM129",
                                     .model = 47,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm129, tipo)};

// Model code 48: receitas_qm130.
const TableDescription kTabela_qm130{.table = "receitas_qm130",
                                     .columns = kColunas_qm130,
                                     .deleteTable = "receitas_QM130",
                                     .selectTable = "receitas_QM130",
                                     .model = 48,
                                     .type = HeaderType::Unsigned8,
                                     .typeOffset = offsetof(DadosRec_qm130, tipo)};

// Model code 52: receitas_qm106log.
const TableDescription kTabela_qm106log{.table = "receitas_qm106log",
                                        .columns = kColunas_qm106log,
                                        .modelOffset = offsetof(DadosRec_qm106log, modelo),
                                        .type = HeaderType::Unsigned8,
                                        .typeOffset = offsetof(DadosRec_qm106log, tipo)};

// Model code 54: receitas_qm133log.
const TableDescription kTabela_qm133log{.table = "receitas_qm133log",
                                        .columns = kColunas_qm133log,
                                        .modelOffset = offsetof(DadosRec_qm133log, modelo),
                                        .type = HeaderType::Signed32,
                                        .typeOffset = offsetof(DadosRec_qm133log, tipo)};

// Model code 55: receitas_damparo4v3.
const TableDescription kTabela_damparo4v3{.table = "receitas_damparo4v3",
                                          .columns = kColunas_damparo4v3,
                                          .model = 55,
                                          .type = HeaderType::Signed8,
                                          .typeOffset = offsetof(DadosRec_damparo4v3, tipo)};

// Model code 57: receitas_qm135.
const TableDescription kTabela_qm135{.table = "receitas_qm135",
                                     .columns = kColunas_qm135,
                                     .selectTable = "receitas_QM135",
                                     .model = 57,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm135, tipo)};

// Model code 58: receitas_qm136.
const TableDescription kTabela_qm136{.table = "receitas_qm136",
                                     .columns = kColunas_qm136,
                                     .selectTable = "receitas_QM136",
                                     .model = 58,
                                     .type = HeaderType::Signed8,
                                     .typeOffset = offsetof(DadosRec_qm136, tipo)};

// Model code 59: receitas_qm121V2.
const TableDescription kTabela_qm121V2{.table = "receitas_qm121V2",
                                       .columns = kColunas_qm121V2,
                                       .model = 59,
                                       .type = HeaderType::Signed8,
                                       .typeOffset = offsetof(DadosRec_qm121V2, tipo)};

}  // namespace recipedb
