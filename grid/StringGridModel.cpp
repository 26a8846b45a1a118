/*
 * Keeps the grid's texts in a store that may hold more rows than the views see, and turns writes
 * into Qt change notices. SetCell passes a changed visible row to Avisa, which reports it at once
 * or, while a Lote lives, widens a single dirty range; FechaLote sends that range when the
 * outermost batch ends. SetRowCount and SetRow both move the current row and emit rowChanged only
 * when it changes.
 */
#include "grid/StringGridModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

StringGridModel::StringGridModel(QObject* parent) : QAbstractTableModel(parent), celulas_(2) {}

QString StringGridModel::Cell(int coluna, int linha) const {
  if (coluna < 0 || coluna >= kColunas || linha < 0 || linha >= static_cast<int>(celulas_.size())) return {};
  return celulas_[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna)];
}

void StringGridModel::SetCell(int coluna, int linha, const QString& texto) {
  if (coluna < 0 || coluna >= kColunas || linha < 0)
    throw std::out_of_range("Grid cell out of range: " + std::to_string(coluna) + ", " +
                            std::to_string(linha));
  if (linha >= static_cast<int>(celulas_.size())) celulas_.resize(static_cast<std::size_t>(linha) + 1);
  QString& celula = celulas_[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna)];
  if (celula == texto) return;
  celula = texto;
  if (linha < linhas_) Avisa(linha, linha);
}

void StringGridModel::SetRowCount(int linhas) {
  linhas = std::max(linhas, 1);
  if (linhas == linhas_) return;
  // The store grows before the new rows are announced and is not cut when rows leave, so their
  // texts come back with a later, larger count.
  if (linhas > static_cast<int>(celulas_.size())) celulas_.resize(static_cast<std::size_t>(linhas));
  if (linhas > linhas_) {
    beginInsertRows({}, linhas_, linhas - 1);
    linhas_ = linhas;
    endInsertRows();
  } else {
    beginRemoveRows({}, linhas, linhas_ - 1);
    linhas_ = linhas;
    endRemoveRows();
  }
  // With the header alone both bounds are 0, so the current row becomes 0; when the count goes
  // from 1 to 3 they are 1 and 2, which moves it to row 1.
  const int atual = std::clamp(linhaAtual_, std::min(1, linhas_ - 1), linhas_ - 1);
  if (atual != linhaAtual_) {
    linhaAtual_ = atual;
    emit rowChanged(linhaAtual_);
  }
}

void StringGridModel::SetRow(int linha) {
  if (linha < 1 || linha >= linhas_ || linha == linhaAtual_) return;
  linhaAtual_ = linha;
  emit rowChanged(linhaAtual_);
}

void StringGridModel::Repaint() {
  emit repaintRequested();
}

void StringGridModel::Avisa(int primeira, int ultima) {
  if (lotes_ == 0) {
    AvisaFaixa(primeira, ultima);
    return;
  }
  sujaDe_ = sujaDe_ < 0 ? primeira : std::min(sujaDe_, primeira);
  sujaAte_ = std::max(sujaAte_, ultima);
}

void StringGridModel::AvisaFaixa(int primeira, int ultima) {
  // Rows may have left during the batch: with rows 5 to 7 written and a count of 4, 5 > 3 and
  // nothing is sent.
  ultima = std::min(ultima, linhas_ - 1);
  if (primeira > ultima) return;
  emit dataChanged(index(primeira, 0), index(ultima, kColunas - 1), {Qt::DisplayRole});
  if (primeira == 0) emit headerDataChanged(Qt::Horizontal, 0, kColunas - 1);
}

void StringGridModel::FechaLote() {
  if (--lotes_ > 0 || sujaDe_ < 0) return;
  // The range is copied and cleared before the notice, so a slot that opens a new batch starts
  // with an empty one.
  const int primeira = sujaDe_;
  const int ultima = sujaAte_;
  sujaDe_ = sujaAte_ = -1;
  AvisaFaixa(primeira, ultima);
}

StringGridModel::Lote::Lote(StringGridModel& grade) : grade_(grade) {
  ++grade_.lotes_;
}

StringGridModel::Lote::~Lote() {
  grade_.FechaLote();
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : linhas_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColunas;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= linhas_ || (role != Qt::DisplayRole && role != Qt::EditRole))
    return {};
  return Cell(index.column(), index.row());
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return Cell(section, 0);
  return section;
}
