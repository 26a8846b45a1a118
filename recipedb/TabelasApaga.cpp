/*
 * Maps a model code and firmware version to recipe table names through one constant table,
 * searched linearly on each call. One lookup picks a single name by version; the list of tables to
 * delete from starts with that lookup and then adds the sub-tables of the rack descriptions whose
 * main table has the same name. The reverse check goes over the same rows but ignores the version.
 * Nothing here runs SQL or keeps state between calls, so the functions can be called in any order.
 */
#include "recipedb/TabelasApaga.h"

#include "recipedb/EsquemaReceitas.h"
#include "recipedb/RackReceitas.h"

#include <algorithm>
#include <climits>

namespace recipedb {
namespace {

// The recipe table of each model code as the delete names it; the codes with two
// tables use the second above the firmware version given.
struct TabelaApaga {
  // The lookup takes the first row with a given code, so a second row for the same code would
  // never give its name. Several codes may share one table, as 10, 11, 20 and 21 do.
  int modelo;
  const char* tabela;
  // The last version that still uses the first table. With the default no int is greater, so a row
  // without a second table never reaches its null name. A row that sets this limit must also set
  // the second name.
  int versaoLimite = INT_MAX;
  const char* tabelaAcima = nullptr;
};

// clang-format off
constexpr TabelaApaga kTabelasApaga[] = {
    {2, "receitas_qm101plus"},
    {3, "receitas_qm102"},
    {5, "receitas_qm103"},
    {6, "receitas_qm101clock"},
    {8, "receitas_qm104"},
    {10, "receitas_qm105"},
    {11, "receitas_qm105"},
    {20, "receitas_qm105"},
    {21, "receitas_qm105"},
    {12, "receitas_qm106"},
    {13, "receitas_qm106"},
    {14, "receitas_QM107plus"},
    {15, "receitas_Qm108"},
    {16, "receitas_qm109"},
    {17, "receitas_qm110"},
    {18, "receitas_qm111"},
    {19, "receitas_Qm108v2"},
    {23, "receitas_Damparo2"},
    {24, "receitas_trifasico"},
    {25, "receitas_qm113"},
    {26, "receitas_qm114"},
    {27, "receitas_qm115"},
    {28, "receitas_Qm116"},
    {29, "receitas_qm117"},
    {30, "receitas_QM118log"},
    {31, "receitas_qm119"},
    {32, "receitas_QM120"},
    {33, "receitas_Qm112V2"},
    {34, "receitas_Damparo4"},
    {35, "receitas_Qm108v3"},
    {42, "receitas_Qm108v3"},
    {36, "receitas_qm103super"},
    {53, "receitas_qm103super"},
    {60, "receitas_qm103super"},
    {37, "receitas_qm121"},
    {39, "receitas_qm122"},
    {40, "receitas_qm123"},
    {41, "receitas_QM124"},
    {43, "receitas_qm502"},
    {44, "receitas_qm106v4"},
    {45, "receitas_qm127"},
    {46, "receitas_qm128"},
    {47, "receitas_qm129"},
    {48, "receitas_qm130"},
    {49, "receitas_qm131"},
    {51, "receitas_qm132"},
    {52, "receitas_qm106log"},
    {54, "receitas_qm133log"},
    {55, "receitas_damparo4v3"},
    {56, "receitas_qm134"},
    {57, "receitas_qm135"},
    {58, "receitas_qm136"},
    {59, "receitas_qm121V2"},
    {61, "receitas_qm138"},
    {62, "receitas_qm139"},
    {63, "receitas_qm140"},
    {64, "receitas_qm141"},
    {65, "receitas_Qm112V3"},
    {66, "receitas_QM142Power"},
    {67, "receitas_QM502v4"},
    {68, "receitas_QM144"},
    {69, "receitas_qm145"},
    {71, "receitas_qm146"},
    {72, "receitas_QM101log"},
    {73, "receitas_qm140log"},
    {74, "receitas_qm147"},
    {75, "receitas_qm148", 3, "receitas_qm148v4"},
    {76, "receitas_qm149"},
    {77, "receitas_qm150"},
    {78, "receitas_qm151"},
    {79, "receitas_qm152"},
    {80, "receitas_qm153", 7, "receitas_qm153v8"},
    {81, "receitas_qm154"},
    {82, "receitas_qm151log"},
    {83, "receitas_qm125"},
    {84, "receitas_qm155", 1, "receitas_qm155v4"},
    {85, "receitas_qm156", 1, "receitas_qm156v3"},
    {86, "receitas_QM157"},
    {87, "receitas_Qm158"},
    {88, "receitas_qm159"},
    {89, "receitas_qm159"},
    {90, "receitas_qm160", 3, "receitas_qm160_v4"},
    {91, "receitas_qm161"},
    {94, "receitas_qm162"},
    {97, "receitas_qm163"},
    {98, "receitas_qm164"},
    {100, "receitas_qm165"},
    {101, "receitas_qm166"},
    {105, "receitas_qm167"},
    {106, "receitas_qm165_eco"},
    {107, "receitas_qm166_eco"},
    {109, "receitas_qm168_v2"},
    {111, "receitas_qm169"},
    {113, "receitas_qm169log", 3, "receitas_qm169logv4"},
    {116, "receitas_qm170"},
    {117, "receitas_qm171_v1"},
    {118, "receitas_qm172"},
};
// clang-format on

}  // namespace

QString TabelaDoModelo(int modelo, int versao) {
  const auto it = std::find_if(std::begin(kTabelasApaga), std::end(kTabelasApaga),
                               [modelo](const TabelaApaga& t) { return t.modelo == modelo; });
  if (it == std::end(kTabelasApaga)) return {};
  // The limit itself belongs to the first table: code 75 with version 3 gives receitas_qm148 and
  // with version 4 receitas_qm148v4. Version -1 is below every limit and gives the first table.
  return QString::fromLatin1(versao > it->versaoLimite ? it->tabelaAcima : it->tabela);
}

QStringList TabelasDaReceita(int modelo, int versao) {
  const QString principal = TabelaDoModelo(modelo, versao);
  if (principal.isEmpty()) return {};
  QStringList tabelas;
  for (const RackDescription* rack : Racks()) {
    // The two names come from separate lists that may differ in spelling, so a plain string
    // comparison could miss a rack and leave its sub-tables out of the result.
    if (!SameSqlName(rack->principal.table, principal.toStdString())) continue;
    for (const SubTabelaRack& sub : {rack->succao, rack->descarga, rack->curva, rack->termostato}) {
      // A rack without one of these sub-tables has a null description here and adds no name for
      // it.
      if (sub.table) tabelas << QString::fromLatin1(sub.table->table);
    }
  }
  // A model that matches no rack gets a list of just this one name.
  return tabelas << principal;
}

bool TabelaDoModeloEm(int modelo, const char* tabela) {
  return std::any_of(std::begin(kTabelasApaga), std::end(kTabelasApaga), [&](const TabelaApaga& t) {
    // Either name counts, whatever the version: code 80 matches both receitas_qm153 and
    // receitas_qm153v8. The second name is compared only where the row has one, and an unknown
    // code gives false.
    return t.modelo == modelo &&
           (SameSqlName(t.tabela, tabela) || (t.tabelaAcima && SameSqlName(t.tabelaAcima, tabela)));
  });
}

}  // namespace recipedb
