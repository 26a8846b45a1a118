// The main window's lists share their width between recipe names and models.
#include <QGroupBox>
#include <QHeaderView>

#include <algorithm>

#include "components/visual/TvqSkinListView.h"
#include "windows/mainwindow/ColunasQueCedem.h"
#include "windows/mainwindow/TfrmNexilo.h"

namespace {

// The column as wide as its header and its widest text.
void AjustaColuna(TvqSkinListView& lista, int coluna) {
  const int largura = std::max(lista.HeaderWidth(coluna), static_cast<const QAbstractItemView&>(lista).sizeHintForColumn(coluna));
  lista.header()->setSectionResizeMode(coluna, QHeaderView::Fixed);
  lista.header()->resizeSection(coluna, largura);
}

}  // namespace

// The columns follow the texts within the width the window has: the window
// keeps the size the user gave it or the one stored.
void TfrmNexilo::AjustaLarguras() {
  AjustaColuna(*gridReceitas, kVersao);
  colunasPcs->Mede();
  colunasSlots->Mede();
}
