#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "recipedb/Receita.h"
#include "windows/mainwindow/LeiturasDaLista.h"

class QTreeWidget;
class QTreeWidgetItem;

// One row of the PC list: the listed header, with the model code that names
// its model now, and what its load tells.
struct LinhaPC {
  Receita receita;
  LeituraDaLista leitura;

  bool operator==(const LinhaPC&) const = default;
};

// The PC list's rows in the order of the listing. A fill gives every row
// the list is to show, or only the rows of some recipes; a row that shows the
// same as before stays as it is, so that a fill after a change touches the
// rows that changed, not the list.
class LinhasPC {
 public:
  using Monta = std::function<QTreeWidgetItem*(const LinhaPC&)>;
  // Where a row stood in the listing: the recipes of the rows, in their
  // order, and the row's place among them.
  struct Lugar {
    std::vector<std::int32_t> ids;
    std::size_t indice = 0;
  };

  explicit LinhasPC(QTreeWidget& lista);

  // The list shows `linhas`, in their order, each row as `monta` makes it.
  void Mostra(std::vector<LinhaPC> linhas, const Monta& monta);
  // Whether the list holds the rows of the last fill in their order (a click
  // on a column header sorts it).
  bool Intacta() const;
  // The one row of the recipe of `linha` shows it; false, with the list
  // untouched, when the list does not hold exactly one row of that recipe.
  bool Troca(const LinhaPC& linha, const Monta& monta);
  // The row of recipe `id` is taken out, when there is one; false, with the
  // list untouched, when there are more.
  bool Tira(std::int32_t id);
  // The rows the list shows, in its order.
  const std::vector<LinhaPC>& Linhas() const { return linhas_; }
  // The first row of the recipe, or null.
  QTreeWidgetItem* Item(std::int32_t id) const;
  // Where the row stands; none for a row the list does not hold.
  std::optional<Lugar> LugarDe(const QTreeWidgetItem* item) const;
  // The row at a place of an earlier listing: its recipe's row, else the
  // first after it whose recipe is still listed, else the nearest before it;
  // the first row when the place is none or nothing of it is left; null for
  // an empty list.
  QTreeWidgetItem* NoLugar(const std::optional<Lugar>& lugar) const;

 private:
  // Where the rows of recipe `id` are.
  std::vector<std::size_t> Lugares(std::int32_t id) const;
  // Brings the list to `linhas` by taking out, putting in and replacing the
  // rows that differ; false, with the list untouched, when the rows kept
  // would change their order, a recipe is listed twice, or more rows
  // change than the list is quicker made anew for.
  bool Ajusta(const std::vector<LinhaPC>& linhas, const Monta& monta);
  void Refaz(const std::vector<LinhaPC>& linhas, const Monta& monta);

  QTreeWidget& lista_;
  std::vector<LinhaPC> linhas_;
  std::vector<QTreeWidgetItem*> itens_;
};
