/*
 * Keeps the import rows in one vector and presents them to Qt views as a flat table. A whole list
 * goes in or out under a model reset, while single edits, from the program's setters or from a
 * view through setData, meet in Muda, which stores the value and announces the one cell. Both ways
 * cut the texts to their widths, so a stored name, action or status is never longer than its
 * field.
 */
#include "windows/exchange/TabelaImportacao.h"

#include <QBrush>
#include <QColor>

void TabelaImportacao::Esvazia() {
  beginResetModel();
  registros.clear();
  endResetModel();
}

// Takes the records by value, so the cutting touches only this copy and the vector can be moved
// in. The swap stands between the reset calls because views drop their indexes and selection
// there.
void TabelaImportacao::Preenche(std::vector<Registro> novos) {
  for (Registro& r : novos) {
    r.nome.truncate(kLarguraNome);
    r.acao.truncate(kLarguraAcao);
    r.status.truncate(kLarguraStatus);
  }
  beginResetModel();
  registros = std::move(novos);
  endResetModel();
}

// Only a field that changes is announced: a check of every row (as the
// import's) would otherwise lay out every row again.
template <typename Valor>
void TabelaImportacao::Muda(int linha, Valor Registro::*campo, Valor valor, Coluna coluna) {
  // A row outside the list throws std::out_of_range here, unlike operator[], which does not check.
  Valor& guardado = registros.at(static_cast<std::size_t>(linha)).*campo;
  if (guardado == valor) return;
  guardado = std::move(valor);
  // The enum's order is the column order, so the field's Coluna serves directly as the column
  // index.
  const QModelIndex i = index(linha, coluna);
  emit dataChanged(i, i);
}

void TabelaImportacao::SetCheck(int linha, bool valor) {
  Muda(linha, &Registro::check, valor, Check);
}

void TabelaImportacao::SetNome(int linha, const QString& valor) {
  // Cut before the comparison in Muda: a 60-character name whose first 50 equal the stored ones
  // counts as unchanged.
  Muda(linha, &Registro::nome, valor.left(kLarguraNome), Nome);
}

void TabelaImportacao::SetAcao(int linha, const QString& valor) {
  Muda(linha, &Registro::acao, valor.left(kLarguraAcao), Acao);
}

void TabelaImportacao::SetStatus(int linha, const QString& valor) {
  Muda(linha, &Registro::status, valor.left(kLarguraStatus), Status);
}

int TabelaImportacao::rowCount(const QModelIndex& pai) const {
  // Only the invisible root has rows; a valid parent is a cell, and cells have no children.
  return pai.isValid() ? 0 : Quantidade();
}

int TabelaImportacao::columnCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : NumColunas;
}

QVariant TabelaImportacao::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= Quantidade()) return {};
  const Registro& r = (*this)[indice.row()];
  if (indice.column() == Check && papel == Qt::CheckStateRole) return r.check ? Qt::Checked : Qt::Unchecked;
  if (indice.column() == Status && papel == Qt::ForegroundRole) return QBrush(QColor(255, 0, 0));
  // The tick column falls through to the empty default below, so it shows a box and no text.
  if (papel != Qt::DisplayRole && papel != Qt::EditRole) return {};
  switch (indice.column()) {
    case Nome:
      return r.nome;
    case Acao:
      return r.acao;
    case Status:
      return r.status;
    case ID:
      return r.id;
    case Modelo:
      return r.modelo;
    case Versao:
      return r.versao;
    default:
      return {};
  }
}

bool TabelaImportacao::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  if (!indice.isValid() || indice.row() >= Quantidade()) return false;
  if (indice.column() == Check && papel == Qt::CheckStateRole) {
    // Only Qt::Checked ticks the row; a partial state counts as unticked.
    SetCheck(indice.row(), valor.toInt() == Qt::Checked);
    return true;
  }
  if (papel != Qt::EditRole) return false;
  if (indice.column() == Nome) {
    SetNome(indice.row(), valor.toString());
    return true;
  }
  if (indice.column() == Acao) {
    SetAcao(indice.row(), valor.toString());
    return true;
  }
  // ID, Modelo, Versao and Status refuse edits from a view, in line with flags; the status changes
  // only through SetStatus.
  return false;
}

Qt::ItemFlags TabelaImportacao::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  switch (indice.column()) {
    case Check:
      return base | Qt::ItemIsUserCheckable;
    case Nome:
    case Acao:
      return base | Qt::ItemIsEditable;
    default:
      return base;
  }
}
