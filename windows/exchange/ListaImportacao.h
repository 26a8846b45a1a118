#pragma once
#include <QTableView>

#include <vector>

// The import dialog's list: its cells wrap their texts, and each row is as
// tall as its lines, at least the designed height (which its editors need).
// A row is measured when it shows, and measured again only when its texts,
// the columns' widths or the font change: a file of thousands of recipes
// costs what a screenful does, when the list shows, at each step of a resize
// and when every status changes.
class ListaImportacao : public QTableView {
  Q_OBJECT
 public:
  using QTableView::QTableView;

  // The rows that can show together with the target are measured first, so
  // that it lands where asked with its neighbours at their heights.
  void scrollTo(const QModelIndex& indice, ScrollHint dica = EnsureVisible) override;

 public slots:
  void reset() override;

 protected slots:
  void dataChanged(const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis = {}) override;
  void updateGeometries() override;

 protected:
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* evento) override;

 private:
  // Every row's height is to be measured again when it shows.
  void EsqueceTodas();
  void MedeVisiveis();
  // The last rows, which the scroll bar's range counts on.
  void MedeFim();
  void MedeEntre(int de, int ate);
  void Mede(int linha);
  // Rows of at least the designed height that fill the viewport.
  int LinhasNaTela() const;
  // Whether there are rows to measure; new widths of the columns start a
  // new round.
  bool Pronta();
  // The columns' widths, 0 for a hidden one.
  std::vector<int> Larguras() const;

  // The round of measures each row was measured in (0: never); a round ends
  // when the columns' widths, the font or the rows change.
  std::vector<unsigned> medida_;
  unsigned rodada_ = 1;
  // The rows (visual indexes) that showed at the last measure.
  int primeira_ = 0;
  int ultima_ = -1;
  std::vector<int> larguras_;
};
