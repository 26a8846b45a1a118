#pragma once
#include <QObject>

class QWidget;
class TvqSkinListView;

// A list's name and model columns share the width its other columns leave:
// the name gets what its texts need first, the model column the rest down to
// its caption's width, and the name gives way only after that. A text that
// does not fit is drawn elided and shows whole as the cell's tooltip.
class ColunasQueCedem : public QObject {
 public:
  ColunasQueCedem(TvqSkinListView& lista, int nome, int modelo);

  // Measures what the texts need, after the list changed, and shares the width again.
  void Mede();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Distribui();

  TvqSkinListView& lista_;
  QWidget* vista_;  // the list's viewport, whose size the columns follow
  int nome_;
  int modelo_;
  int precisaNome_ = 0;
  int precisaModelo_ = 0;
};
