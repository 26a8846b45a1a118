// The main window's lists show their model names whole.
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

#include "components/visual/TvqSkinListView.h"
#include "windows/TfrmNexilo.h"

namespace {

// Room between the two halves of the window and around them.
constexpr int kEntreMetades = 50;

// The column as wide as its header and its widest text.
void AjustaColuna(TvqSkinListView& lista, int coluna) {
  const int largura = std::max(lista.HeaderWidth(coluna), static_cast<const QAbstractItemView&>(lista).sizeHintForColumn(coluna));
  lista.header()->setSectionResizeMode(coluna, QHeaderView::Fixed);
  lista.header()->resizeSection(coluna, largura);
}

// The list's columns, the one that takes the rest of the list at its header's width.
int LarguraLista(const TvqSkinListView& lista, int esticada) {
  int soma = 0;
  for (int c = 0; c < lista.columnCount(); ++c)
    soma += c == esticada ? lista.HeaderWidth(c) : lista.header()->sectionSize(c);
  return soma + lista.verticalScrollBar()->sizeHint().width() + 2 * lista.frameWidth();
}

// The list with the frame around it, as the window lays it out now.
int ComMoldura(const QWidget& metade, const QWidget& lista, int largura) {
  return largura + std::max(0, metade.width() - lista.width());
}

}  // namespace

void TfrmNexilo::AjustaLarguras() {
  AjustaColuna(*gridReceitas, kModelo);
  AjustaColuna(*lvwReceitas, kModeloSlot);
  const int pcs = ComMoldura(*grupReceitas, *gridReceitas, LarguraLista(*gridReceitas, kNome));
  const int dispositivo = ComMoldura(*gbNexilo, *lvwReceitas, LarguraLista(*lvwReceitas, kNomeSlot));
  larguraDosTextos = 2 * std::max(pcs, dispositivo) + kEntreMetades;
  AjustaMinimo();
  if (width() < minimumWidth()) resize(minimumWidth(), height());
}
