/*
 * Gives the rows of a table view their heights lazily, as they come into view. Each row carries
 * the number of the round it was measured in, and raising the current round outdates them all at
 * once. Scrolling, new geometry and changed data lead to MedeVisiveis, which measures what shows
 * and records that range for dataChanged to consult. Each batch of measuring first asks Pronta,
 * which starts a new round when the column widths differ.
 */
#include "windows/exchange/ListaImportacao.h"

#include <QEvent>
#include <QHeaderView>

#include <algorithm>

void ListaImportacao::EsqueceTodas() {
  ++rodada_;
  // Added entries start at 0, which is not the current round, so they count as not measured.
  medida_.resize(model() ? static_cast<std::size_t>(model()->rowCount(rootIndex())) : 0, 0);
}

std::vector<int> ListaImportacao::Larguras() const {
  const QHeaderView& colunas = *horizontalHeader();
  std::vector<int> larguras;
  for (int coluna = 0; coluna < colunas.count(); ++coluna)
    larguras.push_back(colunas.isSectionHidden(coluna) ? 0 : colunas.sectionSize(coluna));
  return larguras;
}

// The header tells a stretched column's new width before the column has it:
// the widths are compared here rather than followed.
bool ListaImportacao::Pronta() {
  if (model() == nullptr) return false;
  std::vector<int> larguras = Larguras();
  if (larguras != larguras_) {
    larguras_ = std::move(larguras);
    EsqueceTodas();
  }
  return true;
}

int ListaImportacao::LinhasNaTela() const {
  // A viewport of 300 with a designed height of 30 gives 11: the extra row is the one cut by an
  // edge. The lower bound of 1 keeps the division from a zero height.
  return viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) + 1;
}

void ListaImportacao::Mede(int linha) {
  const auto i = static_cast<std::size_t>(linha);
  if (linha < 0 || i >= medida_.size() || medida_[i] == rodada_) return;
  // Stamped before the height is set, so that a call coming back for the same row returns at once.
  medida_[i] = rodada_;
  const int altura = std::max(sizeHintForRow(linha), verticalHeader()->defaultSectionSize());
  if (rowHeight(linha) != altura) setRowHeight(linha, altura);
}

void ListaImportacao::MedeVisiveis() {
  if (!Pronta()) return;
  const QHeaderView& linhas = *verticalHeader();
  const int altura = viewport()->height();
  int visual = linhas.visualIndexAt(0);
  primeira_ = visual;
  // With no row at the top both ends are -1, a range that no row's visual index falls in.
  ultima_ = -1;
  if (visual < 0) return;
  // Each row measured moves the ones below it: the sum follows.
  int y = linhas.sectionViewportPosition(linhas.logicalIndex(visual));
  // In a viewport of 100, rows that grow from 30 to 60 end the loop after two, since the size is
  // read after measuring.
  for (; visual < linhas.count() && y < altura; ++visual) {
    const int linha = linhas.logicalIndex(visual);
    if (linhas.isSectionHidden(linha)) continue;
    Mede(linha);
    y += linhas.sectionSize(linha);
    ultima_ = visual;
  }
}

void ListaImportacao::MedeFim() {
  if (!Pronta()) return;
  const QHeaderView& linhas = *verticalHeader();
  const int altura = viewport()->height();
  int y = 0;
  // Going on while the sum equals the height measures one row more than fits: with rows of 50 in a
  // viewport of 100, three.
  for (int visual = linhas.count() - 1; visual >= 0 && y <= altura; --visual) {
    const int linha = linhas.logicalIndex(visual);
    if (linhas.isSectionHidden(linha)) continue;
    Mede(linha);
    y += linhas.sectionSize(linha);
  }
}

void ListaImportacao::MedeEntre(int de, int ate) {
  if (!Pronta()) return;
  const QHeaderView& linhas = *verticalHeader();
  for (int visual = std::max(0, de); visual <= ate && visual < linhas.count(); ++visual)
    Mede(linhas.logicalIndex(visual));
}

void ListaImportacao::scrollTo(const QModelIndex& indice, ScrollHint dica) {
  if (indice.isValid()) {
    const int visual = verticalHeader()->visualIndex(indice.row());
    const int vizinhas = LinhasNaTela();
    // The target may land at the top or the bottom, so a screenful on either side is measured;
    // MedeEntre cuts the range at the ends.
    MedeEntre(visual - vizinhas, visual + vizinhas);
  }
  QTableView::scrollTo(indice, dica);
}

void ListaImportacao::reset() {
  QTableView::reset();
  EsqueceTodas();
}

void ListaImportacao::dataChanged(const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis) {
  QTableView::dataChanged(de, ate, papeis);
  if (!de.isValid() || !ate.isValid()) return;
  bool mostra = false;
  for (int linha = de.row(); linha <= ate.row(); ++linha) {
    const auto i = static_cast<std::size_t>(linha);
    // Only the changed rows lose their stamp, and those off screen wait until they scroll into
    // view.
    if (i < medida_.size()) medida_[i] = 0;
    const int visual = verticalHeader()->visualIndex(linha);
    mostra = mostra || (visual >= primeira_ && visual <= ultima_);
  }
  if (mostra) MedeVisiveis();
}

// The scroll bar's range counts on the last rows' heights, and what shows
// then on every row's.
void ListaImportacao::updateGeometries() {
  MedeFim();
  QTableView::updateGeometries();
  MedeVisiveis();
}

// A row that scrolls into view is measured.
void ListaImportacao::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  MedeVisiveis();
}

void ListaImportacao::changeEvent(QEvent* evento) {
  QTableView::changeEvent(evento);
  // Only the round ends here; the measuring is left to the next pass over the visible rows.
  if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange) EsqueceTodas();
}
