#pragma once
#include <QStringList>

#include <utility>
#include <vector>

#include "tests/grid/GradeFixture.h"

// A cell of the grid: column and row.
using Casa = std::pair<int, int>;
inline Casa Min(int linha) {
  return {StringGridModel::kColunaMinimo, linha};
}
inline Casa Max(int linha) {
  return {StringGridModel::kColunaMaximo, linha};
}
inline Casa Uni(int linha) {
  return {StringGridModel::kColunaUnidade, linha};
}
inline Casa Val(int linha) {
  return {StringGridModel::kColunaValor, linha};
}

// Indices of the option boxes for a build; -1 keeps the model's default.
inline constexpr Opcoes kPadrao = {-1, -1, -1};

// A row named by its position, or by the code it shows where the position
// is not at hand.
struct Origem {
  Origem(int linha) : linha(linha) {}
  Origem(const char* codigo) : codigo(codigo) {}
  int linha = 0;
  const char* codigo = nullptr;
};

// A value entered into the source row of a model built with the options
// changes exactly the cells `alvos` besides its own value.
struct CasoCopia {
  int modelo;
  Opcoes opcoes;
  Origem origem;
  std::vector<Casa> alvos;
};

// Grids built by the program's builders, with their rules, as the editor
// window has them.
class RegrasFixture : public GradeFixture {
 protected:
  // Shows the model's option lists with their defaults, selects the given
  // indices and builds the grid. -1 keeps a list's default, unless
  // `semSelecao`, where it selects nothing.
  void Monta(int modelo, Opcoes opcoes = kPadrao, bool semSelecao = false);
  // The row showing the code (caption and indent aside); 0 for none.
  int LinhaDe(const char* codigo) const;
  // A value as an entry leaves it: written into the row, the row current,
  // the rules run. Answers what the rules answered.
  bool Entra(int linha, const QString& valor);
  // Runs the rules once more with the current row as it is.
  bool Regras() { return controles->AjustaLimites(modelo_); }
  QString Texto(const Casa& c) const { return grade.Cell(c.first, c.second); }
  // Every cell of the grid.
  QStringList Textos() const;
  // The cells whose text differs between two snapshots.
  std::vector<Casa> Mudadas(const QStringList& antes, const QStringList& depois) const;

  // Runs a table of copy cases, each on a fresh build.
  void ConfereCopias(const std::vector<CasoCopia>& casos);

  int modelo_ = 0;
};
