/*
 * Builds the 18-group rack grid that the grid tests use as their largest case. The groups come
 * from a fixed table in display order, several sharing one function table under different
 * captions. Header and group list are reset first, each group is then added, given its units and
 * shown, and the dependent limits come last.
 */
#include "tests/grid/Grade311.h"

#include <string>

#include "catalogue/Estruturasfuncoes.h"
#include "catalogue/TGrupo.h"
#include "grid/ManipulaControles.h"
#include "grid/StringGridModel.h"

namespace {

struct GrupoRack {
  const TabelaFuncoes& tabela;
  const char* legenda;
};

const GrupoRack kGrupos[] = {
    {FuncoesModelo61_1, "PRES1 "},    {FuncoesModelo61_2, "PRES2 "},    {FuncoesModelo61_1, "PRES3 "},
    {FuncoesModelo61_2, "PRES4 "},    {FuncoesModelo61_3, "C1 SUPER "}, {FuncoesModelo61_3, "C1 SUB "},
    {FuncoesModelo61_3, "C2 SUPER "}, {FuncoesModelo61_3, "C2 SUB "},   {FuncoesModelo61_4, "THERM_1 "},
    {FuncoesModelo61_4, "THERM_2 "},  {FuncoesModelo61_4, "THERM_3 "},  {FuncoesModelo61_4, "THERM_4 "},
    {FuncoesModelo61_4, "THERM_5 "},  {FuncoesModelo61_4, "THERM_6 "},  {FuncoesModelo61_5, "DIG "},
    {FuncoesModelo45_5, "Alrm "},     {FuncoesModelo61_6, "Offset P "}, {FuncoesModelo61_7, "Offset T "},
};

}  // namespace

void MontaGradeRack(ManipulaControles& controles) {
  controles.MontaCabecalho();
  controles.LimpaGrupos();
  StringGridModel::Lote lote(*controles.grade);
  bool primeiro = true;
  for (const GrupoRack& g : kGrupos) {
    TGrupo& grupo = controles.AcrescentaGrupo(g.tabela, g.legenda);
    grupo.SetUnidade(2, controles.UnidadePorOpcao(0));
    grupo.SetUnidade(1, controles.UnidadePorOpcao(1));
    // The first group goes to row 1 whatever a previous build left in the grid; later ones start
    // at the row count, just past the last row.
    controles.MostraGrupo(grupo, primeiro ? 1 : controles.grade->RowCount());
    primeiro = false;
  }
  controles.AjustaLimites(61);
}
