// The main window's lists share their width between recipe names and models.
#include <QGroupBox>
#include <QHeaderView>

#include <algorithm>

#include "components/visual/TvqSkinListView.h"
#include "windows/Colocacao.h"
#include "windows/mainwindow/ColunasQueCedem.h"
#include "windows/mainwindow/TfrmNexilo.h"

namespace {

// Room between the two halves of the window and around them.
constexpr int kEntreMetades = 50;

// The column as wide as its header and its widest text.
void AjustaColuna(TvqSkinListView& lista, int coluna) {
  const int largura = std::max(lista.HeaderWidth(coluna), static_cast<const QAbstractItemView&>(lista).sizeHintForColumn(coluna));
  lista.header()->setSectionResizeMode(coluna, QHeaderView::Fixed);
  lista.header()->resizeSection(coluna, largura);
}

// The list with the frame around it, as the window lays it out now.
int ComMoldura(const QWidget& metade, const QWidget& lista, int largura) {
  return largura + std::max(0, metade.width() - lista.width());
}

}  // namespace

// The window grows (up to its screen's right edge) to show every name and
// model whole; made narrower by the user, the columns give way.
void TfrmNexilo::AjustaLarguras() {
  AjustaColuna(*gridReceitas, kVersao);
  colunasPcs->Mede();
  colunasSlots->Mede();
  const int pcs = ComMoldura(*grupReceitas, *gridReceitas, colunasPcs->LarguraInteira());
  const int dispositivo = ComMoldura(*gbNexilo, *lvwReceitas, colunasSlots->LarguraInteira());
  const int larguraDosTextos = 2 * std::max(pcs, dispositivo) + kEntreMetades;
  const int largura = std::min(larguraDosTextos, LarguraAteABorda(*this));
  if (width() < largura) resize(largura, height());
}
