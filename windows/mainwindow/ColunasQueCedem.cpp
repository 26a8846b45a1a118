/*
 * Splits the width left by a list's other columns between two fixed ones. Mede() stores what their
 * texts need, and Distribui() applies it then and at each viewport resize.
 */
#include "windows/mainwindow/ColunasQueCedem.h"

#include <QEvent>
#include <QHeaderView>

#include <algorithm>

#include "components/visual/TvqSkinListView.h"

namespace {

int Precisa(const TvqSkinListView& lista, int coluna) {
  // Called through the base class, where this method is public.
  return std::max(lista.HeaderWidth(coluna), static_cast<const QAbstractItemView&>(lista).sizeHintForColumn(coluna));
}

}  // namespace

ColunasQueCedem::ColunasQueCedem(TvqSkinListView& lista, int nome, int modelo)
    : QObject(&lista), lista_(lista), vista_(lista.viewport()), nome_(nome), modelo_(modelo) {
  for (int c : {nome, modelo}) lista.header()->setSectionResizeMode(c, QHeaderView::Fixed);
  vista_->installEventFilter(this);
}

void ColunasQueCedem::Mede() {
  precisaNome_ = Precisa(lista_, nome_);
  precisaModelo_ = Precisa(lista_, modelo_);
  Distribui();
}

bool ColunasQueCedem::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == vista_ && evento->type() == QEvent::Resize) Distribui();
  return false;
}

void ColunasQueCedem::Distribui() {
  int resto = lista_.viewport()->width();
  for (int c = 0; c < lista_.columnCount(); ++c) {
    if (c != nome_ && c != modelo_) resto -= lista_.header()->sectionSize(c);
  }
  const int minimoModelo = lista_.HeaderWidth(modelo_);
  // With needs of 220 and 120 and a minimum of 60, a rest of 300 gives the model 80, and 250 gives
  // it 60. Before Mede() the need is 0, so max keeps clamp's bounds in order.
  const int modelo = std::clamp(resto - precisaNome_, minimoModelo, std::max(minimoModelo, precisaModelo_));
  const int nome = std::max(lista_.HeaderWidth(nome_), resto - modelo);
  lista_.header()->resizeSection(modelo_, modelo);
  lista_.header()->resizeSection(nome_, nome);
}
