/*
 * Shows the controller's grid, option boxes and value entry in Qt widgets and carries the user's
 * actions back. State flows out through signals: a box's changed() refreshes its combo, and the
 * model's signals repaint, remeasure or move the current row. Input comes in through the combos,
 * the table's selection and one event filter, and a change of row made in the table first passes
 * DeixaLinha, which tries to take a pending text. Checks and writes that may raise run inside
 * TdmGlobal::NaBorda. Columns are fitted from kept text widths, starting with the first Polish or
 * FontChange event.
 */
#include "grid/ParameterGridView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <utility>

#include "catalogue/Funcao.h"
#include "frame/TdmGlobal.h"
#include "grid/OptionBox.h"
#include "grid/StringGridModel.h"

namespace {

constexpr int kMargemTexto = 4;
constexpr int kAlturaLinha = 18;
// Texts whose widths are kept: many more than the largest grid holds.
constexpr qsizetype kTextosMedidos = 8192;
constexpr std::array<int, StringGridModel::kColunas> kLargurasColunas = {66, 357, 64, 66, 48, 47};

void MostraCaixa(QComboBox& combo, const OptionBox& caixa) {
  // Refilling moves the combo's index several times; blocked, none of these steps reaches a
  // listener as if it were a change.
  const QSignalBlocker bloqueio(combo);
  QStringList atuais;
  for (int i = 0; i < combo.count(); ++i) atuais << combo.itemText(i);
  // The list is rebuilt only when it differs, so a mere change of index or visibility leaves the
  // items alone.
  if (atuais != caixa.Itens()) {
    combo.clear();
    combo.addItems(caixa.Itens());
  }
  // After the items, since an index only holds once its item exists; -1 leaves the combo without a
  // selection.
  combo.setCurrentIndex(caixa.Indice());
  combo.setVisible(caixa.Visivel());
  combo.setEnabled(caixa.Habilitada());
}

// The text from 4 pixels in, centred in height, clipped to the cell.
void DesenhaTexto(QPainter& painter, const QRect& retangulo, const QString& texto, const QColor& cor,
                  const QFontMetrics& metricas) {
  if (texto.isEmpty()) return;
  painter.setPen(cor);
  // With a row 18 high and a font 14 high the text starts 9 - 7 = 2 pixels below the top. The
  // width loses the margin too, so the clip ends at the cell's right edge.
  const QRect area(retangulo.left() + kMargemTexto,
                   retangulo.top() + retangulo.height() / 2 - metricas.height() / 2,
                   retangulo.width() - kMargemTexto, metricas.height());
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
}

}  // namespace

void PintaCelula(QPainter& painter, const QRect& retangulo, const QString& texto, const QColor& corTexto,
                 const QColor& corFundo) {
  painter.fillRect(retangulo, corFundo);
  DesenhaTexto(painter, retangulo, texto, corTexto, painter.fontMetrics());
}

CellDelegate::CellDelegate(const ManipulaControles& controles, std::function<int()> modelo, QObject* parent)
    : QStyledItemDelegate(parent), controles_(controles), modelo_(std::move(modelo)) {}

// Every cell is drawn here, as a string grid draws it: the text clipped to the
// cell over the grid's background, a selected row in the highlight colours.
// The view has filled its background already, so only other colours are filled.
void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  // The model code is asked for at every paint, so a later SetModelo needs no new delegate.
  const AspectoCelula aspecto = controles_.DesenhaCelula(index.column(), modelo_(), index.row());
  const QPalette::ColorGroup grupo =
      option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
  const QString texto = index.data().toString();
  switch (aspecto) {
    case AspectoCelula::Normal:
      if (option.state & QStyle::State_Selected) {
        painter->fillRect(option.rect, option.palette.color(grupo, QPalette::Highlight));
        DesenhaTexto(*painter, option.rect, texto, option.palette.color(grupo, QPalette::HighlightedText),
                     option.fontMetrics);
      } else {
        DesenhaTexto(*painter, option.rect, texto, option.palette.color(grupo, QPalette::Text),
                     option.fontMetrics);
      }
      break;
    // This case and the marker fill the cell with the base colour whatever the selection, so such
    // cells stay unhighlighted in a selected row.
    case AspectoCelula::Inaplicavel:
      PintaCelula(*painter, option.rect, texto, option.palette.color(grupo, QPalette::Dark),
                  option.palette.color(grupo, QPalette::Base));
      break;
    case AspectoCelula::Marcador:
      painter->fillRect(option.rect, option.palette.color(grupo, QPalette::Base));
      break;
  }
}

QString LineEditValueBox::Texto() const {
  return edit_.text();
}

QString LineEditValueBox::TextoSelecionado() const {
  return edit_.selectedText();
}

void LineEditValueBox::SelecionaTudo() {
  edit_.selectAll();
}

// Each connection has the combo and the box as its two ends, so destroying either one ends it and
// the references captured here are not used afterwards.
void LigaCaixa(QComboBox& combo, OptionBox& caixa, std::function<bool()> podeEscolher) {
  MostraCaixa(combo, caixa);
  QObject::connect(&caixa, &OptionBox::changed, &combo, [&combo, &caixa] { MostraCaixa(combo, caixa); });
  QObject::connect(&combo, &QComboBox::activated, &caixa,
                   [&combo, &caixa, podeEscolher = std::move(podeEscolher)](int indice) {
                     // Picking the item already selected asks nothing. For another item `pode`
                     // starts false, so a question that raises inside NaBorda counts as a refusal.
                     bool pode = indice == caixa.Indice() || !podeEscolher;
                     if (!pode) TdmGlobal::NaBorda([&] { pode = podeEscolher(); });
                     if (pode) TdmGlobal::NaBorda([&] { caixa.Escolhe(indice); });
                     // The combo has already moved to the picked item by itself. After a refusal
                     // the box has not changed and emits nothing, so the combo must be set back
                     // here.
                     MostraCaixa(combo, caixa);
                   });
}

ParameterGridView::ParameterGridView(ManipulaControles& controles, LabelState& rotulo, QWidget* parent)
    : QWidget(parent),
      controles_(controles),
      tabela_(new QTableView(this)),
      rotulo_(new QLabel(this)),
      valor_(new QLineEdit(this)) {
  auto* opcoes = new QHBoxLayout;
  opcoes->addWidget(rotulo_);
  for (std::size_t k = 0; k < caixas_.size(); ++k) {
    caixas_[k] = new QComboBox(this);
    // The box is as wide as its longest option in every language, and a
    // layout gives it no less.
    caixas_[k]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    caixas_[k]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    opcoes->addWidget(caixas_[k]);
    // A slot without an option box keeps its unlinked combo, so that k means the same place in
    // caixas_ and in caixasOpcao.
    if (controles_.caixasOpcao[k] == nullptr) continue;
    LigaCaixa(*caixas_[k], *controles_.caixasOpcao[k],
              [this] { return !controles_.antesDeEscolherOpcao || controles_.antesDeEscolherOpcao(); });
  }
  opcoes->addStretch();
  rotulo_->setVisible(rotulo.Visivel());
  connect(&rotulo, &LabelState::changed, rotulo_, [this, &rotulo] { rotulo_->setVisible(rotulo.Visivel()); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(opcoes);
  layout->addWidget(valor_);
  layout->addWidget(tabela_, 1);

  // The grid must exist before the view is built: the table and the connections below stay bound
  // to this object, while the other methods read controles_.grade again.
  StringGridModel* grade = controles_.grade;
  tabela_->setModel(grade);
  tabela_->setItemDelegate(new CellDelegate(
      controles_, [this] { return modelo_; }, tabela_));
  tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the grid for the next control: the row stays where it was.
  tabela_->setTabKeyNavigation(false);
  tabela_->verticalHeader()->hide();
  tabela_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tabela_->verticalHeader()->setDefaultSectionSize(kAlturaLinha);
  tabela_->horizontalHeader()->setHighlightSections(false);
  for (int c = 0; c < StringGridModel::kColunas; ++c)
    tabela_->setColumnWidth(c, kLargurasColunas[static_cast<std::size_t>(c)]);
  // Row 0 is the header the table shows above its rows.
  tabela_->setRowHidden(0, true);
  connect(grade, &QAbstractItemModel::rowsInserted, this, [this] { tabela_->setRowHidden(0, true); });
  connect(grade, &QAbstractItemModel::modelReset, this, [this] { tabela_->setRowHidden(0, true); });
  connect(grade, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int primeira, int ultima) {
            if (!largurasMinimas_) return;
            // medidas_ runs parallel to the model's rows: inserting rows 3 to 5 opens three zeroed
            // entries at index 3, which are then measured. Before the first polish there is
            // nothing to keep in step.
            medidas_.insert(medidas_.begin() + primeira, static_cast<std::size_t>(ultima - primeira + 1), {});
            MedeLinhas(primeira, ultima);
            AjustaColunas();
          });
  connect(grade, &QAbstractItemModel::rowsRemoved, this,
          [this](const QModelIndex&, int primeira, int ultima) {
            if (!largurasMinimas_) return;
            // The end of an erase is exclusive, hence the + 1: removing rows 3 to 5 drops exactly
            // three entries.
            medidas_.erase(medidas_.begin() + primeira, medidas_.begin() + ultima + 1);
            AjustaColunas();
          });
  connect(grade, &QAbstractItemModel::modelReset, this, [this] {
    if (!largurasMinimas_) return;
    MedeTudo();
    AjustaColunas();
  });
  connect(grade, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& de, const QModelIndex& ate) {
            if (!largurasMinimas_) return;
            // Only the changed rows are measured; the fit after it compares kept numbers for the
            // others.
            MedeLinhas(de.row(), ate.row());
            AjustaColunas();
          });
  // No text is measured here, as AjustaColunas asks the header for its own widths each time.
  connect(grade, &QAbstractItemModel::headerDataChanged, this, &ParameterGridView::AjustaColunas);
  tabela_->installEventFilter(this);
  tabela_->horizontalHeader()->installEventFilter(this);
  tabela_->viewport()->installEventFilter(this);
  connect(grade, &StringGridModel::repaintRequested, tabela_->viewport(),
          [this] { tabela_->viewport()->update(); });
  // The table follows the grid first, then the entry is prepared for the new row. Moving the table
  // raises currentRowChanged, which stops at its first test because the grid already holds that
  // row.
  connect(grade, &StringGridModel::rowChanged, this, [this](int linha) {
    MostraLinhaAtual();
    LinhaSelecionada(linha);
  });
  connect(tabela_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& atual) {
            if (!atual.isValid() || atual.row() == controles_.grade->Row()) return;
            // The table's keys select the new row around this signal: the
            // row kept is shown again once they are done.
            if (!DeixaLinha()) {
              QMetaObject::invokeMethod(this, [this] { MostraLinhaAtual(); }, Qt::QueuedConnection);
              return;
            }
            TdmGlobal::NaBorda([&] { controles_.grade->SetRow(atual.row()); });
          });
  MostraLinhaAtual();

  valor_->installEventFilter(this);
}

// Moves the table to the grid's row, keeping the current column, or column 0 when no cell is
// current yet. Row 0 is the header and is never made current.
void ParameterGridView::MostraLinhaAtual() {
  const int linha = controles_.grade->Row();
  if (linha < 1) return;
  const QModelIndex atual = tabela_->currentIndex();
  if (atual.isValid() && atual.row() == linha) return;
  tabela_->setCurrentIndex(controles_.grade->index(linha, atual.isValid() ? atual.column() : 0));
}

void ParameterGridView::LinhaSelecionada(int linha) {
  if (linha < 1) return;
  // Grid rows count from 1 and records from 0, so row 5 takes record 4. A row without a record
  // keeps the former format, but the box is emptied all the same.
  if (const Funcao* funcao = controles_.FuncaoDaLinha(linha - 1)) tipoValidacao_ = funcao->TipoValidacao();
  valor_->clear();
}

void ParameterGridView::MedeLinhas(int primeira, int ultima) {
  const QFontMetrics metricas = tabela_->fontMetrics();
  const StringGridModel& grade = *controles_.grade;
  // Row 0 is the header, measured by the header itself.
  for (int r = std::max(primeira, 1); r <= ultima && r < static_cast<int>(medidas_.size()); ++r) {
    for (int c = 0; c < StringGridModel::kColunas; ++c) {
      const QString texto = grade.Cell(c, r);
      auto medida = largurasDosTextos_.constFind(texto);
      if (medida == largurasDosTextos_.constEnd()) {
        // Clearing a full cache costs only new measuring: the widths already taken stay in
        // medidas_. A text 40 pixels wide is kept as 48, with a margin on both sides.
        if (largurasDosTextos_.size() >= kTextosMedidos) largurasDosTextos_.clear();
        medida = largurasDosTextos_.insert(texto, metricas.horizontalAdvance(texto) + 2 * kMargemTexto);
      }
      medidas_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = *medida;
    }
  }
}

void ParameterGridView::MedeTudo() {
  // The cache is keyed by the text alone, so widths taken in a former font must go before anything
  // is measured again.
  largurasDosTextos_.clear();
  medidas_.assign(static_cast<std::size_t>(controles_.grade->RowCount()), {});
  MedeLinhas(0, controles_.grade->RowCount() - 1);
}

void ParameterGridView::AjustaColunas() {
  if (!largurasMinimas_) return;
  const QHeaderView& cabecalho = *tabela_->horizontalHeader();
  // Every fit starts again from the minimum widths, so a column can shrink once its longest text
  // is gone. With a minimum of 64, a header of 50 and a text of 90 it gets 90, and falls back to
  // 64 without that text.
  std::array<int, StringGridModel::kColunas> larguras = *largurasMinimas_;
  for (int c = 0; c < StringGridModel::kColunas; ++c)
    larguras[static_cast<std::size_t>(c)] =
        std::max(larguras[static_cast<std::size_t>(c)], cabecalho.sectionSizeHint(c));
  for (std::size_t r = 1; r < medidas_.size(); ++r)
    for (std::size_t c = 0; c < larguras.size(); ++c) larguras[c] = std::max(larguras[c], medidas_[r][c]);
  for (int c = 0; c < StringGridModel::kColunas; ++c) {
    const int largura = larguras[static_cast<std::size_t>(c)];
    // Widths that are already right are not set again, which spares the table needless layout
    // work.
    if (tabela_->columnWidth(c) != largura) tabela_->setColumnWidth(c, largura);
  }
  // Room for every column beside the scroll bar, so that the window widens to show them.
  int total = 2 * tabela_->frameWidth() + tabela_->verticalScrollBar()->sizeHint().width();
  for (const int largura : larguras) total += largura;
  tabela_->setMinimumWidth(total);
}

bool ParameterGridView::eventFilter(QObject* watched, QEvent* event) {
  const bool daTabela = watched == tabela_ || watched == tabela_->horizontalHeader();
  if (daTabela && (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)) {
    // The first such event, from the table or its header, takes the present widths as minimums;
    // until then the model's handlers skip all measuring. Later ones from the header only refit
    // the columns.
    if (!largurasMinimas_) {
      largurasMinimas_.emplace();
      for (int c = 0; c < StringGridModel::kColunas; ++c)
        (*largurasMinimas_)[static_cast<std::size_t>(c)] = tabela_->columnWidth(c);
      MedeTudo();
    } else if (watched == tabela_) {
      MedeTudo();  // the cells are drawn in the table's font
    }
    AjustaColunas();
    // The event is only observed: the table or header must still handle it itself.
    return false;
  }
  if (watched == valor_ && event->type() == QEvent::KeyPress)
    return TeclaDoValor(static_cast<QKeyEvent&>(*event));
  // A click on another row asks before the table selects it: a refused value
  // keeps its row, selection and all.
  if (watched == tabela_->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    const int linha = tabela_->rowAt(static_cast<QMouseEvent&>(*event).position().toPoint().y());
    // True swallows the press before the table sees it. Clicks on the current row, or below the
    // last one, where rowAt gives -1, pass without a question.
    return linha >= 1 && linha != controles_.grade->Row() && !DeixaLinha();
  }
  return QWidget::eventFilter(watched, event);
}

bool ParameterGridView::ConfirmaValor() {
  LineEditValueBox caixa(*valor_);
  // Stays false when the check raises inside NaBorda, so an error counts as a refusal and the text
  // remains pending.
  bool aceito = false;
  TdmGlobal::NaBorda([&] { aceito = controles_.ConfirmaValor(caixa, titulo_, modelo_, tipoValidacao_); });
  // The text stays, selected, to be overtyped: it is no longer pending.
  if (aceito) valor_->setModified(false);
  return aceito;
}

bool ParameterGridView::ValorPendente() const {
  // An accepted text is marked unmodified by ConfirmaValor, and an emptied box has nothing to
  // take, so neither holds the user on the row.
  return valor_->isModified() && !valor_->text().isEmpty();
}

bool ParameterGridView::DeixaLinha() {
  // One click can come here twice, from the event filter and then from currentRowChanged. Once the
  // text is accepted it is no longer pending, so the second call passes without checking again.
  if (!ValorPendente() || ConfirmaValor()) return true;
  valor_->setFocus();
  return false;
}

// Answers whether the key is taken here (swallowed or replaced). Enter
// itself passes on.
bool ParameterGridView::TeclaDoValor(QKeyEvent& evento) {
  if (evento.key() == Qt::Key_Return || evento.key() == Qt::Key_Enter) {
    // The result is not needed: a refused text stays pending and is tried again when the row
    // changes.
    ConfirmaValor();
    return false;
  }
  // Tab and Shift+Tab walk on to the next control; they are no value's characters.
  if (evento.key() == Qt::Key_Tab || evento.key() == Qt::Key_Backtab) return false;
  // Keys that carry no text, such as the arrows, go straight to the line edit and never reach the
  // controller.
  if (evento.text().isEmpty()) return false;
  const QChar original = evento.text().at(0);
  QChar tecla = original;
  LineEditValueBox caixa(*valor_);
  bool falhou = false;
  TdmGlobal::NaBorda([&] {
    // Set before the call and cleared only after it returns, so an exception caught by NaBorda
    // leaves it true and the key is swallowed.
    falhou = true;
    controles_.EditaValor(caixa, tecla, titulo_, modelo_, tipoValidacao_);
    falhou = false;
  });
  if (falhou || tecla.isNull()) return true;
  // A replaced key is inserted here and the typed one swallowed: if ',' comes back as '.', only
  // '.' enters the box. An unchanged key is left to the line edit's own handling.
  if (tecla != original) {
    valor_->insert(QString(tecla));
    return true;
  }
  return false;
}
