/*
 * Each setter compares before it stores and emits changed() only on a real difference; a change of
 * index then calls the owner too, after the signal.
 */
#include "grid/OptionBox.h"

OptionBox::OptionBox(QObject* parent) : QObject(parent) {}

void OptionBox::Limpa() {
  if (itens_.isEmpty() && indice_ == -1) return;
  itens_.clear();
  const bool mudouIndice = indice_ != -1;
  indice_ = -1;
  emit changed();
  // Last, because the handler may raise: the cleared state is already stored and announced.
  if (mudouIndice && dono_) dono_();
}

void OptionBox::AdicionaItens(const QStringList& itens) {
  if (itens.isEmpty()) return;
  itens_ += itens;
  emit changed();
}

void OptionBox::SetIndice(int indice) {
  if (indice < 0 || indice >= itens_.size()) indice = -1;
  if (indice == indice_) return;
  indice_ = indice;
  emit changed();
  if (dono_) dono_();
}

void OptionBox::SetVisivel(bool visivel) {
  if (visivel == visivel_) return;
  visivel_ = visivel;
  emit changed();
}

void OptionBox::SetHabilitada(bool habilitada) {
  if (habilitada == habilitada_) return;
  habilitada_ = habilitada;
  emit changed();
}
