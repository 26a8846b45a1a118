#pragma once
// Parameter groups and a filled grid for sending recipes, without the grid
// builders: groups are made from description tables (or plain records) and
// the VALOR cells are written directly.
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/Funcao.h"
#include "catalogue/TGrupo.h"
#include "catalogue/TabelaFuncoes.h"
#include "grid/StringGridModel.h"

namespace devicetest {

// The description table of that name; fails the test when there is none.
const TabelaFuncoes* TabelaChamada(const std::string& nome);

// Groups in grid order and the grid that shows them.
struct GradeEnvio {
  std::vector<std::unique_ptr<TGrupo>> donos;
  std::vector<TGrupo*> grupos;
  StringGridModel grade;

  // Appends a group of the table's first `linhas` records (all for -1),
  // after removing the records of the codes in `sem`.
  TGrupo& Acrescenta(const TabelaFuncoes& tabela, int linhas = -1, const std::vector<std::string>& sem = {});
  // Appends a group of `linhas` plain records "P1", "P2", ... with the decimals.
  TGrupo& AcrescentaSimples(int linhas, int decimais = 0);
  // The grid row where group g starts.
  int PrimeiraLinha(std::size_t g) const;
  // Writes the VALOR cell of every row: texto(grid row, record of the row).
  void Preenche(const std::function<QString(int linha, const Funcao& f)>& texto);
  void PoeValor(int linha, const QString& texto) {
    grade.SetCell(StringGridModel::kColunaValor, linha, texto);
  }
};

}  // namespace devicetest
