#include "windows/exchange/TabelaImportacao.h"

#include <QBrush>
#include <QColor>

void TabelaImportacao::Esvazia() {
  beginResetModel();
  registros.clear();
  endResetModel();
}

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

void TabelaImportacao::Mudou(int linha, Coluna coluna) {
  const QModelIndex i = index(linha, coluna);
  emit dataChanged(i, i);
}

void TabelaImportacao::SetCheck(int linha, bool valor) {
  registros.at(static_cast<std::size_t>(linha)).check = valor;
  Mudou(linha, Check);
}

void TabelaImportacao::SetNome(int linha, const QString& valor) {
  registros.at(static_cast<std::size_t>(linha)).nome = valor.left(kLarguraNome);
  Mudou(linha, Nome);
}

void TabelaImportacao::SetAcao(int linha, const QString& valor) {
  registros.at(static_cast<std::size_t>(linha)).acao = valor.left(kLarguraAcao);
  Mudou(linha, Acao);
}

void TabelaImportacao::SetStatus(int linha, const QString& valor) {
  registros.at(static_cast<std::size_t>(linha)).status = valor.left(kLarguraStatus);
  Mudou(linha, Status);
}

int TabelaImportacao::rowCount(const QModelIndex& pai) const {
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
