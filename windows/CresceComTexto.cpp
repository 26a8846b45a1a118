/*
 * Keeps windows, line edits and item lists large enough for their text. A Crescimento object
 * filters its window's events and recomputes the size when the layout, the font or the visibility
 * changes. The width functions raise the minimum of a single control; where that control sits in
 * the window's layout, the change brings a layout request, and the window grows in turn.
 */
#include "windows/CresceComTexto.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

#include "windows/placement/Colocacao.h"

namespace {

// A child of its window, so the window deletes it and janela_ stays valid for as long as the
// filter is at work.
class Crescimento : public QObject {
 public:
  Crescimento(QWidget& janela, QSize projetado, bool fixo)
      : QObject(&janela), janela_(janela), projetado_(projetado), fixo_(fixo) {
    janela.installEventFilter(this);
    Aplica();
  }

 protected:
  // Runs before the window handles the event, which is why Aplica activates the layout itself;
  // returning false lets the window still receive it.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (objeto == &janela_ && (tipo == QEvent::LayoutRequest || tipo == QEvent::Show || tipo == QEvent::FontChange))
      Aplica();
    return false;
  }

 private:
  void Aplica() {
    // Setting the size can bring further events back through the filter; the flag makes such a
    // nested call return at once.
    if (aplicando_) return;
    aplicando_ = true;
    // Starting from the design size, not the current one, lets the result shrink again: 400x300
    // with a layout minimum of 450x280 gives 450x300, and 400x300 once the text is short.
    QSize tamanho = projetado_;
    if (QLayout* layout = janela_.layout()) {
      layout->activate();
      tamanho = tamanho.expandedTo(layout->totalMinimumSize());
    }
    // On a screen smaller than that, the window gives way: its lists and grid scroll.
    tamanho = MinimoNaTela(janela_, tamanho);
    if (fixo_) {
      janela_.setFixedSize(tamanho);
    } else {
      janela_.setMinimumSize(tamanho);
      // Only enlarges: with a minimum of 450x300, a window of 500x250 becomes 500x300 and keeps
      // its extra width.
      if (janela_.width() < tamanho.width() || janela_.height() < tamanho.height())
        janela_.resize(janela_.size().expandedTo(tamanho));
    }
    aplicando_ = false;
  }

  QWidget& janela_;
  QSize projetado_;
  bool fixo_;
  bool aplicando_ = false;
};

// A line edit's text starts two pixels in from its contents, and the cursor
// after the last character takes one more.
constexpr int kMargemLinha = 2;
constexpr int kCursor = 1;

}  // namespace

// Call it once per window: a second call would add another filter with its own design size.
void CresceComTexto(QWidget& janela, QSize projetado, bool fixo) {
  new Crescimento(janela, projetado, fixo);
}

int LarguraParaTexto(const QLineEdit& caixa, const QString& texto) {
  QStyleOptionFrame opcao;
  opcao.initFrom(&caixa);
  // The 1000 is a trial width that cancels out: if the style leaves 994 for the contents, the
  // frame and padding take 6.
  opcao.rect = QRect(0, 0, 1000, caixa.height());
  opcao.lineWidth = caixa.hasFrame() ? caixa.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &caixa) : 0;
  opcao.state |= QStyle::State_Sunken;
  const QRect conteudo = caixa.style()->subElementRect(QStyle::SE_LineEditContents, &opcao, &caixa);
  const QMargins margens = caixa.textMargins();
  // Each button of the box takes an icon, its frame and a quarter icon of margin.
  const int icone = caixa.height() < 34 ? 16 : 32;
  // A box 30 high counts 16 + 6 + 4 = 26 pixels per button, one 34 high 32 + 6 + 8 = 46.
  // isVisibleTo also counts buttons while the box itself is not shown yet.
  int botoes = 0;
  for (const QWidget* filho : caixa.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!filho->isWindow() && filho->isVisibleTo(&caixa)) botoes += icone + 6 + icone / 4;
  }
  return opcao.rect.width() - conteudo.width() + margens.left() + margens.right() + 2 * kMargemLinha +
         caixa.fontMetrics().horizontalAdvance(texto) + kCursor + botoes;
}

void LarguraDoTexto(QLineEdit& caixa) {
  // Follows the text both ways, so a shorter text lowers the minimum again. The direct call below
  // covers the text already there, for which no signal comes.
  const auto ajusta = [&caixa] { caixa.setMinimumWidth(LarguraParaTexto(caixa, caixa.text())); };
  QObject::connect(&caixa, &QLineEdit::textChanged, &caixa, ajusta);
  ajusta();
}

// Measures once, so call it after the list is filled. Room for the scroll bar is reserved even
// while it is hidden, and a larger existing minimum stays: items of 120, a bar of 17 and a frame
// of 1 need 139, but 150 is kept.
void LarguraDosItens(QAbstractItemView& lista) {
  const int itens = lista.sizeHintForColumn(0);
  const int barra = lista.verticalScrollBar()->sizeHint().width();
  lista.setMinimumWidth(std::max(lista.minimumWidth(), itens + barra + 2 * lista.frameWidth()));
}
