/*
 * Walks the widgets of a shown window and records the texts that need more pixels than they get.
 * The entry function hands each visible widget to the collector method for its kind. That method
 * works out a needed and a given size from the live font, style and geometry, and passes both to
 * one shared check, which appends to the result only on a shortfall. The window must therefore be
 * shown and laid out before the call, or the sizes mean nothing. A second function turns the
 * records into lines for a failure message.
 */
#include "tests/windows/TextosCortados.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cmath>

#include "components/visual/TvqSkinListView.h"

namespace windowtest {
namespace {

// Narrower sections and columns are hidden on purpose.
constexpr int kLarguraOculta = 4;
// Room for the cursor after the last character of a line edit.
constexpr int kCursor = 1;

// Holds a reference to the caller's vector, which must outlive it; TextosCortados declares the
// vector first, so it is destroyed last.
class Coletor {
 public:
  Coletor(std::vector<TextoCortado>& cortes, AlturaDasLinhas alturas) : cortes_(cortes), alturas_(alturas) {}

  void Mede(const QWidget& w, const QString& parte, const QString& texto, int precisa, int tem) {
    // An exact fit is no cut: 50 needed in 50 records nothing, 51 in 50 records one entry. A room
    // that came out negative is recorded too.
    if (precisa <= tem) return;
    QString onde = w.window()->objectName() + "/" + w.objectName() + " (" + w.metaObject()->className() + ")";
    if (!parte.isEmpty()) onde += " " + parte;
    cortes_.push_back({onde, texto, precisa, tem});
  }

  void Rotulo(const QLabel& l) {
    if (l.text().isEmpty() || !l.pixmap().isNull()) return;
    // The contents rectangle leaves out the frame but still holds the label's own margin, so that
    // comes off here: 100 pixels with a margin of 4 leave 92 for the text.
    const int m = l.margin();
    const QRect area = l.contentsRect().adjusted(m, m, -m, -m);
    // Markup must be laid out as a document, since plain font metrics would count its tags as
    // visible characters.
    const bool rico = l.textFormat() == Qt::RichText ||
                      (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
    QSize precisa;
    if (rico) {
      QTextDocument documento;
      documento.setDefaultFont(l.font());
      // A document has a margin of its own by default, which would enlarge the needed size and
      // report cuts that do not show.
      documento.setDocumentMargin(0);
      documento.setHtml(l.text());
      // Must come before the size is read: the width decides where lines break, and so how tall
      // the document gets.
      if (l.wordWrap()) documento.setTextWidth(area.width());
      precisa = QSize(static_cast<int>(std::ceil(documento.idealWidth())),
                      static_cast<int>(std::ceil(documento.size().height())));
    } else {
      const int flags = static_cast<int>(l.alignment()) | (l.wordWrap() ? Qt::TextWordWrap : 0);
      // With word wrap the rectangle grows downwards as lines are added, and grows wider than the
      // area only when a single word does not fit, so both checks below can fire.
      precisa = l.fontMetrics().boundingRect(area, flags, l.text()).size();
    }
    Mede(l, "width", l.text(), precisa.width(), area.width());
    Mede(l, "height", l.text(), precisa.height(), area.height());
  }

  void Botao(const QAbstractButton& b) {
    if (b.text().isEmpty()) return;
    // The mnemonic flag keeps the "&" of a shortcut out of the width, as it is not drawn as a
    // character.
    const int texto = b.fontMetrics().size(Qt::TextShowMnemonic, b.text()).width();
    const int icone = b.icon().isNull() ? 0 : b.iconSize().width() + 4;
    QStyle& estilo = *b.style();
    if (const auto* t = qobject_cast<const QToolButton*>(&b)) {
      Qt::ToolButtonStyle modo = t->toolButtonStyle();
      // FollowStyle names no layout, so the style is asked for the real one before the modes are
      // compared.
      if (modo == Qt::ToolButtonFollowStyle)
        modo = static_cast<Qt::ToolButtonStyle>(estilo.styleHint(QStyle::SH_ToolButtonStyle, nullptr, t));
      // An icon-only button draws no text while it has an icon. Without one it goes on and its
      // text is measured.
      if (modo == Qt::ToolButtonIconOnly && !b.icon().isNull()) return;
      const int moldura = estilo.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
      // Only an icon beside the text takes width from it; with a 16 pixel icon that is 20. Text
      // under an icon has the full width.
      const int aoLado = modo == Qt::ToolButtonTextBesideIcon ? icone : 0;
      return Mede(b, {}, b.text(), texto + aoLado, b.width() - 2 * moldura);
    }
    QStyleOptionButton opcao;
    opcao.initFrom(&b);
    opcao.text = b.text();
    opcao.icon = b.icon();
    opcao.iconSize = b.iconSize();
    // Check boxes and radio buttons lose room to their indicator, so each kind asks the style for
    // its own contents rectangle.
    QStyle::SubElement conteudo = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&b)) conteudo = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&b)) conteudo = QStyle::SE_RadioButtonContents;
    Mede(b, {}, b.text(), texto + icone, estilo.subElementRect(conteudo, &opcao, &b).width());
  }

  void Combo(const QComboBox& c) {
    if (c.isEditable() || c.currentText().isEmpty()) return;  // an editable one shows a line edit
    QStyleOptionComboBox opcao;
    opcao.initFrom(&c);
    opcao.editable = false;
    opcao.frame = c.hasFrame();
    opcao.currentText = c.currentText();
    opcao.currentIcon = c.itemIcon(c.currentIndex());
    opcao.iconSize = c.iconSize();
    opcao.subControls = QStyle::SC_All;
    const QRect campo = c.style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, &c);
    const int icone = opcao.currentIcon.isNull() ? 0 : c.iconSize().width() + 4;
    // The label is drawn one pixel in from each side of the field and clipped
    // there: what must fit is its ink.
    Mede(c, {}, c.currentText(), c.fontMetrics().boundingRect(c.currentText()).width() + icone, campo.width() - 2);
  }

  void Linha(const QLineEdit& e) {
    const QString texto = e.displayText();
    if (texto.isEmpty()) return;
    QStyleOptionFrame opcao;
    opcao.initFrom(&e);
    opcao.rect = e.rect();
    opcao.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &e) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    if (e.isReadOnly()) opcao.state |= QStyle::State_ReadOnly;
    const QRect area = e.style()->subElementRect(QStyle::SE_LineEditContents, &opcao, &e).marginsRemoved(
        e.textMargins());
    // A line edit keeps two pixels each side of its text, and its buttons take their own room.
    int esquerda = area.left() + 2;
    // QRect::right() is the last pixel inside, hence the 1 added back. An area with left 2 and
    // width 100 has right 101, so the text runs from 4 to 100 and has 96 pixels.
    int direita = area.right() + 1 - 2;
    for (const QWidget* filho : e.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (filho->isWindow() || !filho->isVisibleTo(&e)) continue;
      // The half a child's centre lies in decides which limit it moves, and min and max keep the
      // innermost child. In a box 200 wide, a button at x 170 brings the right limit down to 170.
      if (filho->geometry().center().x() > e.width() / 2)
        direita = std::min(direita, filho->x());
      else
        esquerda = std::max(esquerda, filho->geometry().right() + 1);
    }
    Mede(e, {}, texto, e.fontMetrics().horizontalAdvance(texto) + kCursor, direita - esquerda);
  }

  void Vista(const QAbstractItemView& v) {
    const auto* tabela = qobject_cast<const QTableView*>(&v);
    const auto* arvore = qobject_cast<const QTreeView*>(&v);
    const QHeaderView* cabecalho = tabela ? tabela->horizontalHeader() : arvore ? arvore->header() : nullptr;
    const QAbstractItemModel* modelo = v.model();
    if (cabecalho == nullptr || modelo == nullptr) return;
    const auto* lista = qobject_cast<const TvqSkinListView*>(&v);
    const auto mostrada = [&](int c) {
      return !cabecalho->isSectionHidden(c) && cabecalho->sectionSize(c) >= kLarguraOculta;
    };
    for (int c = 0; c < modelo->columnCount() && !cabecalho->isHidden(); ++c) {
      const QString texto = modelo->headerData(c, Qt::Horizontal).toString();
      if (texto.isEmpty() || !mostrada(c)) continue;
      const int precisa = lista ? lista->HeaderWidth(c) : cabecalho->sectionSizeHint(c);
      Mede(v, QString("header %1").arg(c), texto, precisa, cabecalho->sectionSize(c));
    }
    // A table that wraps its cells' texts lays each out at its column's
    // width: what must fit then is its lines, in the row's height.
    const bool envolve = tabela != nullptr && tabela->wordWrap();
    // Rows are counted without a parent index, so in a tree these are the top-level ones.
    for (int r = 0; r < modelo->rowCount(); ++r) {
      if (tabela ? tabela->isRowHidden(r) : arvore->isRowHidden(r, {})) continue;
      const bool altura = envolve && (alturas_ == AlturaDasLinhas::Todas || Mostra(*tabela, r));
      for (int c = 0; c < modelo->columnCount(); ++c) {
        const QModelIndex indice = modelo->index(r, c);
        const QString texto = indice.data().toString();
        if (texto.isEmpty() || !mostrada(c)) continue;
        QStyleOptionViewItem opcao;
        opcao.initFrom(&v);
        opcao.font = v.font();
        opcao.fontMetrics = v.fontMetrics();
        opcao.decorationSize = v.iconSize().isValid() ? v.iconSize() : QSize(16, 16);
        opcao.widget = &v;
        if (envolve) {
          opcao.features |= QStyleOptionViewItem::WrapText;
          // The delegate wraps at this rectangle's width, so its size hint then tells the height
          // of the lines in this column.
          opcao.rect = QRect(0, 0, cabecalho->sectionSize(c), tabela->rowHeight(r));
        }
        const QSize precisa = v.itemDelegateForIndex(indice)->sizeHint(opcao, indice);
        Mede(v, QString("cell %1,%2").arg(r).arg(c), texto, precisa.width(), cabecalho->sectionSize(c));
        if (altura)
          Mede(v, QString("cell %1,%2 height").arg(r).arg(c), texto, precisa.height(), tabela->rowHeight(r));
      }
    }
  }

 private:
  static bool Mostra(const QTableView& tabela, int linha) {
    // The position is relative to the viewport's top, and one visible pixel row is enough. With a
    // viewport 300 tall, a 24 pixel row at -10 shows; at -24 or at 300 it does not.
    const int y = tabela.rowViewportPosition(linha);
    return y < tabela.viewport()->height() && y + tabela.rowHeight(linha) > 0;
  }

  std::vector<TextoCortado>& cortes_;
  AlturaDasLinhas alturas_;
};

}  // namespace

std::vector<TextoCortado> TextosCortados(QWidget& janela, AlturaDasLinhas alturas) {
  std::vector<TextoCortado> cortes;
  Coletor coletor(cortes, alturas);
  QList<QWidget*> widgets = janela.findChildren<QWidget*>();
  // findChildren leaves out the window itself, which may be of a measured kind too.
  widgets.prepend(&janela);
  for (QWidget* w : widgets) {
    // Dialogs parented to this window are found as well, but they are windows of their own and are
    // skipped. For the same reason janela must be a top-level window: for a nested widget the
    // result is empty.
    if (w->window() != &janela || !w->isVisible()) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) coletor.Rotulo(*l);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) coletor.Botao(*b);
    if (auto* c = qobject_cast<QComboBox*>(w)) coletor.Combo(*c);
    if (auto* e = qobject_cast<QLineEdit*>(w)) coletor.Linha(*e);
    if (auto* v = qobject_cast<QAbstractItemView*>(w)) coletor.Vista(*v);
  }
  return cortes;
}

QString Descreve(const std::vector<TextoCortado>& cortes) {
  QString texto;
  for (const TextoCortado& c : cortes) {
    texto += QString("%1: \"%2\" needs %3, has %4\n").arg(c.onde, c.texto).arg(c.precisa).arg(c.tem);
  }
  return texto;
}

}  // namespace windowtest
