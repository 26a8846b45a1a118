// The pressure-rack tables as data and their save and load, written on the engine's
// building blocks: every sub-row is one insert or select keyed by the recipe and its slot.
#include "recipedb/RackReceitas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "components/TvqCreateSql.h"
#include "components/TvqSqliteQuery.h"
#include "recipedb/ClManipulaDadosRec.h"

namespace recipedb {
namespace {

// A slot read and written by position: column k is the k-th 16-bit word of the slot.
template <typename Slot, std::size_t N>
constexpr std::array<RecordColumn, N> Posicoes(const std::array<const char*, N>& nomes) {
  static_assert(std::is_standard_layout_v<Slot> && N * sizeof(std::int16_t) <= sizeof(Slot));
  std::array<RecordColumn, N> colunas{};
  for (std::size_t k = 0; k < N; ++k) {
    colunas[k] =
        RecordColumn{nomes[k], nomes[k], static_cast<std::uint32_t>(k * sizeof(std::int16_t)), Width::S16, 1};
  }
  return colunas;
}

constexpr auto kCurva = std::to_array<const char*>({
    "Pres1", "Temp1", "Pres2", "Temp2", "Pres3", "Temp3", "Pres4", "Temp4", "Pres5",  "Temp5",
    "Pres6", "Temp6", "Pres7", "Temp7", "Pres8", "Temp8", "Pres9", "Temp9", "Pres10", "Temp10",
});

// clang-format off
// receitas_qm127: the rack-wide members, contact before devices in digital-input groups 2 to 5.
#define C(m) RecordColumn{#m, #m, static_cast<std::uint32_t>(offsetof(DadosRec_qm127, m)), Width::S16, 1}
constexpr auto kColunas_qm127 = std::to_array<RecordColumn>({
    C(DigMode1), C(DigDevices1), C(DigContact1), C(DigMode2), C(DigContact2), C(DigDevices2), C(DigMode3),
    C(DigContact3), C(DigDevices3), C(DigMode4), C(DigContact4), C(DigDevices4), C(DigMode5), C(DigContact5),
    C(DigDevices5), C(AlrmMode1), C(AlrmDevices1), C(AlrmCicTime1On), C(AlrmCicTime1Off), C(AlrmRevMode1),
    C(AlrmMode2), C(AlrmDevices2), C(AlrmCicTime2On), C(AlrmCicTime2Off), C(AlrmRevMode2), C(AlrmMode3),
    C(AlrmDevices3), C(AlrmCicTime3On), C(AlrmCicTime3Off), C(AlrmRevMode3), C(AlrmMode4), C(AlrmDevices4),
    C(AlrmCicTime4On), C(AlrmCicTime4Off), C(AlrmRevMode4),
});
#undef C
constexpr auto kColunas_qm127_presssuc = Posicoes<DadosRec_qm127_press>(std::to_array<const char*>({
    "MinSetp", "MaxSetp", "Setpoint1", "Setpoint2", "DigCtrlType", "DigOutHyst", "AnCtrlType", "AnOutHyst",
    "AnOutMin", "AnOutPot", "TmrMinOn", "TmrMinOff", "TmrBetOn", "TmrBetOff", "ManutHour", "DigOnError",
    "AnlOnError", "AlrmDelay", "AlrmRearmMode", "AlrmRearmTime", "AlrmPLo", "AlrmPHi", "AlrmPHist",
    "AlrmTMode", "AlrmTLo", "AlrmTHist", "LiquidRecTmr", "OvrHeatHi", "OvrHeatMid", "OvrHeatLo",
    "OffsetPres", "OffsetTemp",
}));
constexpr auto kColunas_qm127_pressdes = Posicoes<DadosRec_qm127_press>(std::to_array<const char*>({
    "MinSetp", "MaxSetp", "Setpoint1", "Setpoint2", "DigCtrlType", "DigOutHyst", "AnCtrlType", "AnOutHyst",
    "AnOutMin", "AnOutPot", "TmrMinOn", "TmrMinOff", "TmrBetOn", "TmrBetOff", "ManutHour", "DigOnError",
    "AnlOnError", "AlrmDelay", "AlrmRearmMode", "AlrmRearmTime", "AlrmPLo", "AlrmPHi", "AlrmPHist",
    "AlrmTMode", "AlrmTHi", "AlrmTHist", "BreezeMode", "BreezeSetp", "BreezeHist", "SubresMode",
    "SubresSetp", "SubresHist1", "SubresHist2", "OffsetPres", "OffsetTemp1", "OffsetTemp2",
}));
constexpr auto kColunas_qm127_cur = Posicoes<DadosRec_qm127_cur>(kCurva);

// receitas_qm132: the rack-wide members, contact before devices in digital-input groups 2 to 5.
#define C(m) RecordColumn{#m, #m, static_cast<std::uint32_t>(offsetof(DadosRec_qm132, m)), Width::S16, 1}
constexpr auto kColunas_qm132 = std::to_array<RecordColumn>({
    C(DigMode1), C(DigDevices1), C(DigContact1), C(DigMode2), C(DigContact2), C(DigDevices2), C(DigMode3),
    C(DigContact3), C(DigDevices3), C(DigMode4), C(DigContact4), C(DigDevices4), C(DigMode5), C(DigContact5),
    C(DigDevices5), C(AlrmMode1), C(AlrmDevices1), C(AlrmCicTime1On), C(AlrmCicTime1Off), C(AlrmRevMode1),
    C(AlrmMode2), C(AlrmDevices2), C(AlrmCicTime2On), C(AlrmCicTime2Off), C(AlrmRevMode2), C(AlrmMode3),
    C(AlrmDevices3), C(AlrmCicTime3On), C(AlrmCicTime3Off), C(AlrmRevMode3),
});
#undef C
constexpr auto kColunas_qm132_presssuc = Posicoes<DadosRec_qm132_press>(std::to_array<const char*>({
    "MinSetp", "MaxSetp", "Setpoint1", "Setpoint2", "DigCtrlType", "DigOutHyst", "AnCtrlType", "AnOutHyst",
    "AnOutMin", "AnOutPot", "MinKillZone", "MaxKillZone", "TmrMinOn", "TmrMinOff", "TmrBetOn", "TmrBetOff",
    "ManutHour", "DigOnError", "AnlOnError", "AlrmDelay", "AlrmRearmMode", "AlrmRearmTime", "AlrmPLo",
    "AlrmPHi", "AlrmPHist", "AlrmTMode", "AlrmTLo", "AlrmTHist", "LiquidRecTmr", "OvrHeatHi", "OvrHeatMid",
    "OvrHeatLo", "OffsetPres", "OffsetTemp",
}));
constexpr auto kColunas_qm132_pressdes = Posicoes<DadosRec_qm132_press>(std::to_array<const char*>({
    "MinSetp", "MaxSetp", "Setpoint1", "Setpoint2", "DigCtrlType", "DigOutHyst", "AnCtrlType", "AnOutHyst",
    "AnOutMin", "AnOutPot", "MinKillZone", "MaxKillZone", "TmrMinOn", "TmrMinOff", "TmrBetOn", "TmrBetOff",
    "ManutHour", "DigOnError", "AnlOnError", "AlrmDelay", "AlrmRearmMode", "AlrmRearmTime", "AlrmPLo",
    "AlrmPHi", "AlrmPHist", "AlrmTMode", "AlrmTHi", "AlrmTHist", "BreezeMode", "BreezeSetp", "BreezeHist",
    "SubresMode", "SubresSetp", "SubresHist1", "SubresHist2", "OffsetPres", "OffsetTemp1", "OffsetTemp2",
}));
constexpr auto kColunas_qm132_cur = Posicoes<DadosRec_qm132_cur>(kCurva);

// receitas_qm138: the rack-wide members, contact before devices in digital-input groups 2 to 5.
#define C(m) RecordColumn{#m, #m, static_cast<std::uint32_t>(offsetof(DadosRec_qm138, m)), Width::S16, 1}
constexpr auto kColunas_qm138 = std::to_array<RecordColumn>({
    C(DigMode1), C(DigDevices1), C(DigContact1), C(DigMode2), C(DigContact2), C(DigDevices2), C(DigMode3),
    C(DigContact3), C(DigDevices3), C(DigMode4), C(DigContact4), C(DigDevices4), C(DigMode5), C(DigContact5),
    C(DigDevices5), C(AlrmMode1), C(AlrmDevices1), C(AlrmCicTime1On), C(AlrmCicTime1Off), C(AlrmRevMode1),
    C(AlrmMode2), C(AlrmDevices2), C(AlrmCicTime2On), C(AlrmCicTime2Off), C(AlrmRevMode2), C(AlrmMode3),
    C(AlrmDevices3), C(AlrmCicTime3On), C(AlrmCicTime3Off), C(AlrmRevMode3), C(AlrmMode4), C(AlrmDevices4),
    C(AlrmCicTime4On), C(AlrmCicTime4Off), C(AlrmRevMode4), C(Pres1_Pressao_4mA), C(Pres1_Pressao_20mA),
    C(Pres1_Offset), C(Pres2_Pressao_4mA), C(Pres2_Pressao_20mA), C(Pres2_Offset), C(Pres3_Pressao_4mA),
    C(Pres3_Pressao_20mA), C(Pres3_Offset), C(Pres4_Pressao_4mA), C(Pres4_Pressao_20mA), C(Pres4_Offset),
    C(OffsetTemp1), C(OffsetTemp2), C(OffsetTemp3), C(OffsetTemp4), C(OffsetTemp5), C(OffsetTemp6),
});
#undef C
constexpr auto kColunas_qm138_presssuc = Posicoes<DadosRec_qm138_press>(std::to_array<const char*>({
    "MinSetp", "MaxSetp", "Setpoint1", "Setpoint2", "DigCtrlType", "DigOutHyst", "AnCtrlType", "AnOutHyst",
    "AnOutMin", "AnOutPot", "TmrMinOn", "TmrMinOff", "TmrBetOnMaster", "TmrBetOffMaster", "TmrBetOnSlave",
    "TmrBetOffSlave", "TmrMinOffStartStop", "ManutHour", "DigOnError", "AnlOnError", "AlrmDelay",
    "AlrmRearmMode", "AlrmRearmTime", "AlrmPLo", "AlrmPHi", "AlrmPHist", "TSenseMode", "AlrmTLo",
    "AlrmTHist", "LiquidRecTmr", "KillZoneLo", "KillZoneHi", "OvrHeatHi", "OvrHeatMid", "OvrHeatLo",
}));
constexpr auto kColunas_qm138_pressdes = Posicoes<DadosRec_qm138_press>(std::to_array<const char*>({
    "MinSetp", "MaxSetp", "Setpoint1", "Setpoint2", "DigCtrlType", "DigOutHyst", "AnCtrlType", "AnOutHyst",
    "AnOutMin", "AnOutPot", "TmrMinOn", "TmrMinOff", "TmrBetOnMaster", "TmrBetOffMaster", "TmrBetOnSlave",
    "TmrBetOffSlave", "TmrMinOffStartStop", "ManutHour", "DigOnError", "AnlOnError", "AlrmDelay",
    "AlrmRearmMode", "AlrmRearmTime", "AlrmPLo", "AlrmPHi", "AlrmPHist", "AlrmTMode", "AlrmTHi", "AlrmTHist",
    "BreezeMode", "BreezeSetp", "BreezeHist", "SubresMode", "SubresSetp", "SubresHist1", "SubresHist2",
}));
constexpr auto kColunas_qm138_cur = Posicoes<DadosRec_qm138_cur>(kCurva);
constexpr auto kColunas_qm138_termostat = Posicoes<DadosRec_qm138_termostat>(std::to_array<const char*>({
    "Setpoint", "Histerese", "ModOper", "AlrmTLo", "AlrmTHi", "AlrmTHist",
}));
// clang-format on

constexpr Circuito S = Circuito::Succao;
constexpr Circuito D = Circuito::Descarga;
constexpr Circuito N = Circuito::Nenhum;

// Layouts of codes 45 and 61 (two bits) and of code 51 (one bit).
constexpr DisposicaoRack kQuatroCircuitos45[] = {
    {{S, D, N, N}, 1}, {{S, S, D, N}, 1}, {{S, S, S, D}, 1}, {{S, D, S, D}, 2}};
constexpr DisposicaoRack kQuatroCircuitos61[] = {
    {{S, D, N, N}, 2}, {{S, S, D, N}, 2}, {{S, S, S, D}, 2}, {{S, D, S, D}, 4}};
constexpr DisposicaoRack kTresCircuitos51[] = {{{S, D, N, N}, 1}, {{S, S, D, N}, 1}};

std::uint8_t TipoRack(const RackDescription& rack, const void* rec) {
  std::uint8_t tipo = 0;
  std::memcpy(&tipo, static_cast<const char*>(rec) + rack.principal.typeOffset, sizeof tipo);
  return tipo;
}

std::int32_t ModeloRack(const RackDescription& rack, const void* rec) {
  std::int32_t modelo = 0;
  std::memcpy(&modelo, static_cast<const char*>(rec) + rack.principal.modelOffset, sizeof modelo);
  return modelo;
}

// One sub-row of a rack recipe: its table, its number column and number, and the
// place of its slot in the record.
struct SubLinha {
  SubTabelaRack sub;
  int n;
  std::uint32_t offset;
};

std::uint32_t SlotOffset(const SlotsRack& grupo, int k) {
  return grupo.offset + static_cast<std::uint32_t>(k) * grupo.size;
}

// The sub-rows that a configuration byte puts in use, in the order they are written
// and read: circuits by slot, curves, thermostats. The row number is the slot number.
std::vector<SubLinha> SubLinhas(const RackDescription& rack, std::uint8_t tipo) {
  const DisposicaoRack& disposicao = Disposicao(rack, tipo);
  std::vector<SubLinha> linhas;
  const int circuitos = std::min<int>(rack.circuitos.count, static_cast<int>(disposicao.circuitos.size()));
  for (int k = 0; k < circuitos; ++k) {
    const Circuito c = disposicao.circuitos[static_cast<std::size_t>(k)];
    if (c == Circuito::Nenhum) continue;
    linhas.push_back(
        {c == Circuito::Succao ? rack.succao : rack.descarga, k + 1, SlotOffset(rack.circuitos, k)});
  }
  for (int k = 0; k < std::min(disposicao.curvas, rack.curvas.count); ++k) {
    linhas.push_back({rack.curva, k + 1, SlotOffset(rack.curvas, k)});
  }
  for (int k = 0; rack.termostato.table && k < rack.termostatos.count; ++k) {
    linhas.push_back({rack.termostato, k + 1, SlotOffset(rack.termostatos, k)});
  }
  return linhas;
}

}  // namespace

#define NEXILO_SLOTS(Rec, membro)                                                                         \
  SlotsRack {                                                                                             \
    offsetof(Rec, membro), sizeof(Rec::membro[0]), static_cast<int>(std::extent_v<decltype(Rec::membro)>) \
  }

#define NEXILO_RACK_PRINCIPAL(sufixo)                                                  \
  const TableDescription kTabela_##sufixo {                                            \
    .table = "receitas_" #sufixo, .columns = kColunas_##sufixo,                        \
    .modelOffset = offsetof(DadosRec_##sufixo, modelo), .type = HeaderType::Unsigned8, \
    .typeOffset = offsetof(DadosRec_##sufixo, tipo)                                    \
  }
#define NEXILO_RACK_SUBTABELA(sufixo)                          \
  const TableDescription kTabela_##sufixo {                    \
    .table = "receitas_" #sufixo, .columns = kColunas_##sufixo \
  }

NEXILO_RACK_PRINCIPAL(qm127);
NEXILO_RACK_SUBTABELA(qm127_presssuc);
NEXILO_RACK_SUBTABELA(qm127_pressdes);
NEXILO_RACK_SUBTABELA(qm127_cur);
NEXILO_RACK_PRINCIPAL(qm132);
NEXILO_RACK_SUBTABELA(qm132_presssuc);
NEXILO_RACK_SUBTABELA(qm132_pressdes);
NEXILO_RACK_SUBTABELA(qm132_cur);
NEXILO_RACK_PRINCIPAL(qm138);
NEXILO_RACK_SUBTABELA(qm138_presssuc);
NEXILO_RACK_SUBTABELA(qm138_pressdes);
NEXILO_RACK_SUBTABELA(qm138_cur);
NEXILO_RACK_SUBTABELA(qm138_termostat);

const RackDescription kRack_qm127{kTabela_qm127,
                                  {&kTabela_qm127_presssuc, "numPress"},
                                  {&kTabela_qm127_pressdes, "numPress"},
                                  {&kTabela_qm127_cur, "numCurva"},
                                  {nullptr, nullptr},
                                  NEXILO_SLOTS(DadosRec_qm127, circuitos),
                                  NEXILO_SLOTS(DadosRec_qm127, curvas),
                                  {},
                                  3,
                                  kQuatroCircuitos45,
                                  false};
const RackDescription kRack_qm132{kTabela_qm132,
                                  {&kTabela_qm132_presssuc, "numPress"},
                                  {&kTabela_qm132_pressdes, "numPress"},
                                  {&kTabela_qm132_cur, "numCurva"},
                                  {nullptr, nullptr},
                                  NEXILO_SLOTS(DadosRec_qm132, circuitos),
                                  NEXILO_SLOTS(DadosRec_qm132, curvas),
                                  {},
                                  1,
                                  kTresCircuitos51,
                                  false};
const RackDescription kRack_qm138{kTabela_qm138,
                                  {&kTabela_qm138_presssuc, "numPress"},
                                  {&kTabela_qm138_pressdes, "numPress"},
                                  {&kTabela_qm138_cur, "numCurva"},
                                  {&kTabela_qm138_termostat, "numTermostato"},
                                  NEXILO_SLOTS(DadosRec_qm138, circuitos),
                                  NEXILO_SLOTS(DadosRec_qm138, curvas),
                                  NEXILO_SLOTS(DadosRec_qm138, termostatos),
                                  3,
                                  kQuatroCircuitos61,
                                  true};

std::span<const RackDescription* const> Racks() {
  static const RackDescription* const racks[] = {&kRack_qm127, &kRack_qm132, &kRack_qm138};
  return racks;
}

const DisposicaoRack& Disposicao(const RackDescription& rack, std::uint8_t tipo) {
  const std::size_t v = static_cast<std::size_t>((tipo >> 2) & rack.mascara);
  return rack.disposicoes[std::min(v, rack.disposicoes.size() - 1)];
}

}  // namespace recipedb

using recipedb::RackDescription;
using recipedb::SubLinha;
using recipedb::TableDescription;

#define NEXILO_DEFINE_RACK(sufixo)                                                                     \
  bool ClManipulaDadosRec::Salva_##sufixo(const QString& nome, int id, const DadosRec_##sufixo& rec) { \
    return SalvaRack(recipedb::kRack_##sufixo, nome, id, &rec);                                        \
  }                                                                                                    \
  bool ClManipulaDadosRec::Carrega_##sufixo(int id, DadosRec_##sufixo& rec) {                          \
    return CarregaRack(recipedb::kRack_##sufixo, id, &rec);                                            \
  }
NEXILO_DEFINE_RACK(qm127)
NEXILO_DEFINE_RACK(qm132)
NEXILO_DEFINE_RACK(qm138)

// Codes 45 and 51 write the main row after the sub-rows, code 61 before them. A sub-row
// that fails ends the save at once: the transaction is rolled back, so a new recipe
// leaves nothing and a replaced one keeps its old rows.
bool ClManipulaDadosRec::SalvaRack(const RackDescription& rack, const QString& nome, int id,
                                   const void* rec) {
  std::int32_t rowId = id;
  const std::uint8_t tipo = recipedb::TipoRack(rack, rec);
  if (nome.isEmpty() && !MesmaDisposicao(rack, id, tipo)) return false;
  if (!IniciaGravacao(rack.principal, nome, rowId, recipedb::ModeloRack(rack, rec), tipo)) return false;
  // A replace removes the old sub-rows itself, as a delete does: a file from
  // elsewhere is written with its triggers off.
  for (const recipedb::SubTabelaRack& sub : {rack.succao, rack.descarga, rack.curva, rack.termostato}) {
    if (nome.isEmpty() && sub.table && !DeleteRow(QString::fromLatin1(sub.table->table), rowId))
      return FailStatement();
  }
  if (rack.principalPrimeiro && !InsertRow(rack.principal, rowId, rec)) return FailStatement();
  for (const SubLinha& linha : recipedb::SubLinhas(rack, tipo)) {
    const ExtraKey chave{linha.sub.numero, linha.n};
    if (!InsertRow(*linha.sub.table, rowId, static_cast<const char*>(rec) + linha.offset, &chave)) {
      return FailStatement();
    }
  }
  if (!rack.principalPrimeiro && !InsertRow(rack.principal, rowId, rec)) return FailStatement();
  return CommitSave();
}

// A replace keeps the header, whose layout the load reads the sub-rows by: a
// block of another layout would write rows that no load reads back, so it is
// refused (error kept and shown). A recipe without a header row is left to
// the save, which reports it.
bool ClManipulaDadosRec::MesmaDisposicao(const RackDescription& rack, int id, std::uint8_t tipo) {
  if (!Aberto()) return true;
  std::optional<std::int32_t> gravado;
  if (!LeTipoCabecalho(id, gravado)) return FailLoad();
  EndRead();
  if (!gravado ||
      &recipedb::Disposicao(rack, static_cast<std::uint8_t>(*gravado)) == &recipedb::Disposicao(rack, tipo))
    return true;
  erro = Traduz("DISPOSICAO_GRAVADA_DIFERENTE").arg(id);
  erroDetalhe.clear();
  MostraErro();
  return false;
}

// The header's type first, since it chooses the sub-rows; then the sub-rows and
// the main row, whose absence makes the recipe not found. Each sub-table must
// hold exactly the rows that the layout puts in use, one per slot: a missing,
// repeated or extra sub-row (a damaged slot number) refuses the recipe, which
// would otherwise come back with circuits it never had. The first failure
// ends the load, with its error shown.
bool ClManipulaDadosRec::CarregaRack(const RackDescription& rack, int id, void* rec) {
  if (!Aberto()) return false;
  bool cabecalho = false;
  if (!ReadHeader(rack.principal, id, rec, &cabecalho)) return FailLoad();
  const std::uint8_t tipo = recipedb::TipoRack(rack, rec);
  const std::vector<SubLinha> linhas = recipedb::SubLinhas(rack, tipo);
  const TableDescription* semLinha = nullptr;
  for (const SubLinha& linha : linhas) {
    const ExtraKey chave{linha.sub.numero, linha.n};
    const Leitura lida = ReadRow(*linha.sub.table, id, static_cast<char*>(rec) + linha.offset, &chave);
    if (lida == Leitura::Falhou) return FailLoad();
    if (lida == Leitura::Ausente && !semLinha) semLinha = linha.sub.table;
  }
  const Leitura principal = ReadRow(rack.principal, id, rec);
  if (principal != Leitura::Lida) return FailRead(principal, id);
  if (semLinha) return RecusaSubLinhas(*semLinha, tipo);
  // Without a header the layout is the record's, not the recipe's own: the
  // rows beyond it are not the recipe's fault.
  for (const recipedb::SubTabelaRack& sub : {rack.succao, rack.descarga, rack.curva, rack.termostato}) {
    if (!sub.table || !cabecalho) continue;
    const auto esperadas = std::count_if(linhas.begin(), linhas.end(),
                                         [&sub](const SubLinha& l) { return l.sub.table == sub.table; });
    std::int64_t guardadas = 0;
    if (!ContaLinhas(sub.table->table, id, guardadas)) return FailLoad();
    if (guardadas != esperadas) return RecusaSubLinhas(*sub.table, tipo);
  }
  EndRead();
  return true;
}

bool ClManipulaDadosRec::RecusaSubLinhas(const TableDescription& sub, std::uint8_t tipo) {
  Recusa("SUBLINHAS_INCOERENTES", sub.table, nullptr, QString::number(tipo));
  return FailLoad();
}
