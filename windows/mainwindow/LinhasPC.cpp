/*
 * Keeps the top-level rows of a tree list in step with a vector of recipe rows, changing as few
 * items as it can. The stored rows, the item pointers and, until a header click sorts it, the tree
 * itself run in parallel: one index means the same row in all three. A fill tries to patch the
 * tree in place and otherwise clears and rebuilds it. A row's place can be noted as recipe ids
 * before a fill and looked up again after it.
 */
#include "windows/mainwindow/LinhasPC.h"

#include <QHash>
#include <QTreeWidget>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

// Each row taken out or put in moves the rows after it, and a fill that
// changes more rows than this makes them all anew at about the same cost.
constexpr std::size_t kMudancasNoLugar = 64;

}  // namespace

LinhasPC::LinhasPC(QTreeWidget& lista) : lista_(lista) {}

void LinhasPC::Mostra(std::vector<LinhaPC> linhas, const Monta& monta) {
  // Intacta has to come first: Ajusta takes items out by index, and in a sorted tree that index
  // belongs to another row. Both still read linhas_ as the old listing, so it is replaced last.
  if (!Intacta() || !Ajusta(linhas, monta)) Refaz(linhas, monta);
  linhas_ = std::move(linhas);
}

QTreeWidgetItem* LinhasPC::Item(std::int32_t id) const {
  for (std::size_t i = 0; i < linhas_.size(); ++i) {
    if (linhas_[i].receita.id == id) return itens_[i];
  }
  return nullptr;
}

std::optional<LinhasPC::Lugar> LinhasPC::LugarDe(const QTreeWidgetItem* item) const {
  const auto achado = std::find(itens_.begin(), itens_.end(), item);
  if (item == nullptr || achado == itens_.end()) return std::nullopt;
  Lugar lugar{{}, static_cast<std::size_t>(achado - itens_.begin())};
  lugar.ids.reserve(linhas_.size());
  for (const LinhaPC& linha : linhas_) lugar.ids.push_back(linha.receita.id);
  return lugar;
}

QTreeWidgetItem* LinhasPC::NoLugar(const std::optional<Lugar>& lugar) const {
  if (itens_.empty()) return nullptr;
  if (!lugar) return itens_.front();
  const std::vector<std::int32_t>& ids = lugar->ids;
  if (QTreeWidgetItem* mesma = Item(ids[lugar->indice])) return mesma;
  // Its recipe is gone: the rows that went with it (a recipe listed twice)
  // are passed over.
  QHash<std::int32_t, std::size_t> onde;
  onde.reserve(static_cast<qsizetype>(linhas_.size()));
  // Runs backwards so that, for a recipe listed twice, the last insert and so the one that stays
  // is its first row.
  for (std::size_t i = linhas_.size(); i-- > 0;) onde.insert(linhas_[i].receita.id, i);
  for (std::size_t i = lugar->indice + 1; i < ids.size(); ++i) {
    if (const auto achada = onde.constFind(ids[i]); achada != onde.cend()) return itens_[*achada];
  }
  // With ids 5, 7, 9 and indice 1, and both 7 and 9 gone, the loop above finds nothing and this
  // one gives the row of 5.
  for (std::size_t i = lugar->indice; i-- > 0;) {
    if (const auto achada = onde.constFind(ids[i]); achada != onde.cend()) return itens_[*achada];
  }
  return itens_.front();
}

std::vector<std::size_t> LinhasPC::Lugares(std::int32_t id) const {
  std::vector<std::size_t> lugares;
  for (std::size_t i = 0; i < linhas_.size(); ++i) {
    if (linhas_[i].receita.id == id) lugares.push_back(i);
  }
  return lugares;
}

bool LinhasPC::Troca(const LinhaPC& linha, const Monta& monta) {
  const std::vector<std::size_t> lugares = Lugares(linha.receita.id);
  if (lugares.size() != 1) return false;
  const std::size_t i = lugares.front();
  if (linhas_[i] == linha) return true;
  const int lugar = static_cast<int>(i);
  delete lista_.takeTopLevelItem(lugar);
  itens_[i] = monta(linha);
  lista_.insertTopLevelItem(lugar, itens_[i]);
  linhas_[i] = linha;
  return true;
}

bool LinhasPC::Tira(std::int32_t id) {
  const std::vector<std::size_t> lugares = Lugares(id);
  if (lugares.size() > 1) return false;
  if (lugares.empty()) return true;
  const std::size_t i = lugares.front();
  delete lista_.takeTopLevelItem(static_cast<int>(i));
  // Both vectors lose the same index, or every later row would pair with the wrong item.
  linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(i));
  itens_.erase(itens_.begin() + static_cast<std::ptrdiff_t>(i));
  return true;
}

bool LinhasPC::Intacta() const {
  if (static_cast<std::size_t>(lista_.topLevelItemCount()) != itens_.size()) return false;
  for (std::size_t i = 0; i < itens_.size(); ++i) {
    if (lista_.topLevelItem(static_cast<int>(i)) != itens_[i]) return false;
  }
  return true;
}

bool LinhasPC::Ajusta(const std::vector<LinhaPC>& linhas, const Monta& monta) {
  QHash<std::int32_t, std::size_t> antes;
  antes.reserve(static_cast<qsizetype>(linhas_.size()));
  for (std::size_t i = 0; i < linhas_.size(); ++i) antes.insert(linhas_[i].receita.id, i);
  // Where each row was; the rows kept must come in the order they were (a
  // recipe listed twice breaks it too).
  std::vector<std::optional<std::size_t>> de(linhas.size());
  std::vector<bool> fica(linhas_.size(), false);
  std::optional<std::size_t> ultima;
  std::size_t mudancas = 0;
  for (std::size_t j = 0; j < linhas.size(); ++j) {
    const auto achada = antes.constFind(linhas[j].receita.id);
    if (achada == antes.cend()) {
      ++mudancas;
      continue;
    }
    // Recipes 1, 2, 3 refilled as 1, 3, 2 give the old places 0, 2, 1; 1 after 2 is refused. A
    // recipe twice in `linhas` gives the same place twice, which the equality catches.
    if (ultima && *achada <= *ultima) return false;
    ultima = *achada;
    de[j] = *achada;
    fica[*achada] = true;
    if (!(linhas_[*achada] == linhas[j])) ++mudancas;
  }
  // Nothing has touched the tree up to here, which is what lets a false leave it as it was.
  for (const bool f : fica) mudancas += f ? 0 : 1;
  if (mudancas > kMudancasNoLugar) return false;

  // From the end, so that a removal does not shift the rows still to be checked.
  for (std::size_t i = linhas_.size(); i-- > 0;) {
    if (!fica[i]) delete lista_.takeTopLevelItem(static_cast<int>(i));
  }
  std::vector<QTreeWidgetItem*> itens(linhas.size());
  for (std::size_t j = 0; j < linhas.size(); ++j) {
    const int lugar = static_cast<int>(j);
    // The tree's first j rows are already the new ones and the kept rows follow in order, so a
    // kept row j now stands at index j.
    if (de[j] && linhas_[*de[j]] == linhas[j]) {
      itens[j] = itens_[*de[j]];
      continue;
    }
    if (de[j]) delete lista_.takeTopLevelItem(lugar);
    itens[j] = monta(linhas[j]);
    lista_.insertTopLevelItem(lugar, itens[j]);
  }
  itens_ = std::move(itens);
  return true;
}

void LinhasPC::Refaz(const std::vector<LinhaPC>& linhas, const Monta& monta) {
  // clear() deletes the items, so the pointers in itens_ are stale until the assign below.
  lista_.clear();
  QList<QTreeWidgetItem*> itens;
  itens.reserve(static_cast<qsizetype>(linhas.size()));
  for (const LinhaPC& linha : linhas) itens << monta(linha);
  lista_.addTopLevelItems(itens);
  itens_.assign(itens.begin(), itens.end());
}
