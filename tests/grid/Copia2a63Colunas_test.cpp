// The row layouts against the recipe tables: row by row, the field a layout
// binds is the table column the grid shows there, as the row lists of the
// copies give them (column positions in the schema's order, or names where
// the rows follow no column order).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recipedb/EsquemaReceitas.h"
#include "recipedb/Tabelas2a61.h"
#include "recipedb/Tabelas62a118.h"
#include "tests/grid/Copia2a63Apoio.h"

namespace {

using recipedb::TableDescription;

// A run of schema positions with both ends included: {19, 26} stands for eight columns and {38,
// 38} for a single one.
struct Faixa {
  int de;
  int ate;
};

// One case: a model, the box selections that pick its layout, and the columns its rows must bind
// from top to bottom. Names win over positions when both are filled. Ranges need not ascend, which
// is how moved rows are written: {2, 2}, {1, 1}, {3, 54} swaps the first two columns. A gap leaves
// a column out: {1, 17}, {19, 26} skips column 18 and gives 25 rows.
struct Colunas {
  int modelo;
  // A model whose rows depend on a box has one case per selection: model 36 expects 42 rows with 0
  // in the second slot and 45 with 1. A slot of -1 means nothing is chosen in that box.
  Opcoes k;
  const char* tabela;
  std::vector<Faixa> posicoes;     // schema positions from 1, in row order; empty: every column
  std::vector<const char*> nomes;  // or the columns by name
};

// clang-format off
const Colunas kColunas[] = {
    {2, {}, "receitas_qm101plus", {}, {}},
    {3, {}, "receitas_qm102", {}, {}},
    {5, {}, "receitas_qm103", {}, {}},
    {6, {}, "receitas_qm101clock", {}, {}},
    {8, {}, "receitas_qm104", {}, {}},
    {10, {}, "receitas_qm105", {{1, 17}, {19, 26}}, {}},
    {11, {}, "receitas_qm105", {{1, 17}, {19, 26}}, {}},
    {12, {}, "receitas_qm106", {}, {}},
    {14, {}, "receitas_qm107plus", {}, {}},
    {15, {}, "receitas_qm108", {}, {}},
    {16, {}, "receitas_qm109", {}, {"setpoint", "offset", "liminf", "limsup", "hister", "retardorel", "temporefr",
                                    "tempodeg", "estadoini", "travaind", "retardoene", "tempoadicional"}},
    {17, {}, "receitas_qm110", {}, {}},
    {18, {}, "receitas_qm111", {}, {}},
    {19, {}, "receitas_qm108v2", {}, {}},
    {20, {}, "receitas_qm105", {}, {}},
    {23, {}, "receitas_damparo2", {}, {"CortPAS", "CortAbre", "CortFecha", "VMinUni", "VMinTempoOn", "VMinTempoOff",
                                       "VMinSet", "GV1Set", "GV1Dif", "GV2Set", "GV2Dif", "GV3Set", "GV3Dif",
                                       "NebTempoOn", "NebTempoOff", "NebSetTemp", "NebDifTemp", "NebSetUmid",
                                       "NebDifUmid", "AquSet", "AquDif", "AlrmInf", "AlrmSup", "TempOffSet"}},
    {24, {}, "receitas_trifasico", {}, {}},
    {25, {}, "receitas_qm113", {}, {}},
    {26, {}, "receitas_qm114", {}, {}},
    {27, {}, "receitas_qm115", {}, {}},
    {28, {}, "receitas_qm116", {}, {}},
    {29, {}, "receitas_qm117", {}, {}},
    {30, {}, "receitas_qm118log", {}, {"setpoint", "DtLog_Opr", "offset", "liminf", "limsup", "hister", "retardorel",
                                       "temporefr", "tempodeg", "estadoini", "travaind", "retardoene",
                                       "tempoadicional", "DtLog_Tmr", "DtLog_Var", "DtLog_Var2", "DtLog_Warp"}},
    {31, {}, "receitas_qm119", {{58, 63}, {1, 57}}, {}},
    {32, {}, "receitas_qm120", {}, {}},
    {33, {}, "receitas_qm112v2", {}, {}},
    {34, {}, "receitas_damparo4", {}, {}},
    {35, {}, "receitas_qm108v3", {}, {}},
    {36, {0, 0, -1}, "receitas_qm103super", {{1, 3}, {5, 40}, {42, 44}}, {}},
    {36, {0, 1, -1}, "receitas_qm103super", {{1, 3}, {5, 46}}, {}},
    {36, {0, 2, -1}, "receitas_qm103super", {}, {}},
    {37, {}, "receitas_qm121", {{39, 39}, {38, 38}, {1, 37}}, {}},
    {39, {}, "receitas_qm122", {}, {"SetP_Normal", "SetP_Econom", "Hist_Normal", "Hist_Econom", "Temp_Offset1",
                                    "Temp_Offset2", "Temp_Filter", "Defr_IniTempEvp", "Defr_EndTempEvp",
                                    "Defr_EndTempAmb", "Defr_BetwTmr", "Defr_MaxTmr", "Defr_DrainTmr", "Defr_Type",
                                    "Defr_LockInd", "Defr_OnInit", "Fan_Mode", "Fan_OnTmr", "Fan_OffTmr",
                                    "Defr_DoorTmr", "Door_UnitTmr", "Door_EconoTmr", "Door_LightTmr", "Comp_TmrMin",
                                    "Comp_ErrOn", "Comp_ErrOff", "Volt_Min", "Volt_Max", "Volt_Tmr", "Volt_Offset",
                                    "Comp_SetMaxTmr", "Alrm_TempMin", "Alrm_TempMax", "Door_AlrmTmr"}},
    {40, {}, "receitas_qm123", {{1, 4}, {6, 6}, {5, 5}, {7, 22}}, {}},
    {41, {}, "receitas_qm124", {}, {}},
    {42, {}, "receitas_qm108v3", {{2, 36}}, {}},
    {43, {0, 0, 0}, "receitas_qm502", {{1, 31}}, {}},
    {43, {0, 0, 1}, "receitas_qm502", {{1, 33}}, {}},
    {43, {0, 0, 2}, "receitas_qm502", {{1, 2}, {34, 34}, {3, 3}, {35, 35}, {4, 33}}, {}},
    {44, {}, "receitas_qm106v4", {}, {}},
    {46, {}, "receitas_qm128", {}, {}},
    {47, {}, "receitas_qm129", {}, {}},
    {48, {0, 0, 0}, "receitas_qm130", {{1, 73}}, {}},
    {48, {0, 0, 3}, "receitas_qm130", {{1, 56}, {74, 74}, {57, 73}, {75, 76}}, {}},
    {48, {0, 0, 1}, "receitas_qm130", {{1, 56}, {74, 74}, {57, 73}, {75, 75}}, {}},
    {49, {}, "receitas_qm131", {}, {}},
    {52, {0, 0, 0}, "receitas_qm106log", {{1, 44}}, {}},
    {52, {0, 0, 1}, "receitas_qm106log", {{1, 36}, {45, 49}, {37, 44}}, {}},
    {54, {}, "receitas_qm133log", {}, {}},
    {55, {}, "receitas_damparo4v3", {}, {}},
    {56, {}, "receitas_qm134", {}, {}},
    {57, {}, "receitas_qm135", {{1, 15}, {17, 22}, {26, 27}}, {}},
    {58, {}, "receitas_qm136", {}, {}},
    {59, {}, "receitas_qm121V2", {{2, 2}, {1, 1}, {3, 54}}, {}},
    {60, {}, "receitas_qm103super", {{1, 3}, {5, 44}}, {}},
    {62, {}, "receitas_qm139", {}, {}},
    {63, {}, "receitas_qm140", {{1, 18}, {20, 21}}, {}},
};
// clang-format on

const TableDescription* Descricao(const char* tabela) {
  // Both description lists are searched in turn, so a caller need not know which one holds a
  // table; the first match wins.
  for (const auto& lista : {recipedb::Descricoes2a61(), recipedb::Descricoes62a118()}) {
    for (const TableDescription* d : lista) {
      if (recipedb::SameSqlName(d->table, tabela)) return d;
    }
  }
  // A null result is the caller's to check before it reads the columns.
  return nullptr;
}

// The column a member is stored in; blanks the statements add are not part of it.
std::string ColunaDoCampo(const TableDescription& d, std::uint32_t campo) {
  for (const recipedb::RecordColumn& c : d.columns) {
    // Constant entries are passed over even when their offset equals the field's, so they cannot
    // be reported as the column a row is bound to.
    if (c.width == recipedb::Width::Constant || c.offset != campo) continue;
    // The load name is preferred and the save name is used only when there is none. Only trailing
    // blanks are cut, so "hister " becomes "hister".
    std::string nome = c.loadName != nullptr ? c.loadName : c.saveName;
    while (!nome.empty() && nome.back() == ' ') nome.pop_back();
    return nome;
  }
  // A field without a column yields this text instead of stopping the search, so the comparison
  // can report the row it belongs to.
  return "(no column)";
}

class Copia2a63Colunas : public Copia2a63Fixture {};

TEST_F(Copia2a63Colunas, CadaLinhaLigaAColunaQueAGradeMostra) {
  for (const Colunas& c : kColunas) {
    // The first selection is left out of the trace because the cases that spell out their
    // selections all have 0 there.
    SCOPED_TRACE(testing::Message() << "model " << c.modelo << " version box " << c.k[1] << "," << c.k[2]);
    const TableDescription* d = Descricao(c.tabela);
    const recipedb::SchemaTable* esquema = recipedb::FindRecipeTable(c.tabela);
    // These must be fatal, since both pointers are dereferenced below. A fatal failure leaves the
    // test body, so the cases after it are not run.
    ASSERT_NE(d, nullptr);
    ASSERT_NE(esquema, nullptr);
    std::vector<std::string> esperadas;
    if (!c.nomes.empty()) {
      esperadas.assign(c.nomes.begin(), c.nomes.end());
    } else if (c.posicoes.empty()) {
      for (const recipedb::SchemaColumn& s : esquema->columns) esperadas.emplace_back(s.name);
    } else {
      for (const Faixa& f : c.posicoes) {
        // Positions count from 1 and the vector from 0, hence p - 1. For model 40 the ranges {1,
        // 4}, {6, 6}, {5, 5}, {7, 22} put column 6 in row 5 and column 5 in row 6.
        for (int p = f.de; p <= f.ate; ++p)
          esperadas.emplace_back(esquema->columns[static_cast<std::size_t>(p - 1)].name);
      }
    }
    // The boxes have to be set first: with true as its last argument, SecoesDaCopia gives the
    // layout used for reading back, which follows the selections. No grid is built and no value is
    // loaded, as only the bindings are compared.
    Seleciona(c.modelo, c.k);
    const std::vector<copia::Secao> secoes = SecoesDaCopia(*controles, c.modelo, true);
    ASSERT_EQ(secoes.size(), 1U);
    // Equal sizes keep the index below valid on both sides and catch missing or surplus rows,
    // which a loop over the expected names alone would not notice.
    ASSERT_EQ(secoes[0].linhas.size(), esperadas.size());
    for (std::size_t r = 0; r < esperadas.size(); ++r) {
      // The row's field is a byte offset into the record, the same measure the table description
      // uses for its columns.
      const std::string coluna = ColunaDoCampo(*d, secoes[0].linhas[r].campo);
      // This check is not fatal, so one run lists every wrong row of a case.
      EXPECT_TRUE(recipedb::SameSqlName(coluna, esperadas[r]))
          << "row " << r + 1 << ": " << coluna << ", expected " << esperadas[r];
    }
  }
}

}  // namespace
