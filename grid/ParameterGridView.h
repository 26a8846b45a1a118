#pragma once
#include <QHash>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "grid/ManipulaControles.h"
#include "grid/StringGridModel.h"
#include "grid/ValueBox.h"

class LabelState;
class OptionBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QTableView;

// Paints one cell in the given colours: the rectangle filled, the text from
// 4 pixels in, centred in height.
void PintaCelula(QPainter& painter, const QRect& retangulo, const QString& texto, const QColor& corTexto,
                 const QColor& corFundo);

// Draws the grid's cells as the controller decides: greyed text on the grid's
// background for a row that does not apply, text hidden in the background
// colour for a marker cell, else as the table draws any cell.
class CellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  CellDelegate(const ManipulaControles& controles, std::function<int()> modelo, QObject* parent = nullptr);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const ManipulaControles& controles_;
  std::function<int()> modelo_;
};

// The value box of a line edit.
class LineEditValueBox : public ValueBox {
 public:
  explicit LineEditValueBox(QLineEdit& edit) : edit_(edit) {}
  QString Texto() const override;
  QString TextoSelecionado() const override;
  void SelecionaTudo() override;

 private:
  QLineEdit& edit_;
};

// Shows an option box in a combo box and hands the user's choices back to it.
// An error raised by the box's owner (the rebuild) is shown through the
// global data module. A choice of another item goes in only when `podeEscolher`
// (when given) agrees; otherwise the combo shows the box's item again.
void LigaCaixa(QComboBox& combo, OptionBox& caixa, std::function<bool()> podeEscolher = {});

// The parameter grid as the editor shows it: the option boxes with their
// label, the value box and the six-column table over the controller's grid.
// Row 0 of the grid is the table's column header. Selecting a row takes the
// validation format of its record and empties the value box; every key typed
// there but Tab and Shift+Tab goes through ManipulaControles::EditaValor, Enter
// through its check (ConfirmaValor), and so does every change of row the
// table makes (a click, its keys) over a text typed and not taken. Errors of the controller
// are caught at these handlers and shown through the global data module.
class ParameterGridView : public QWidget {
  Q_OBJECT
 public:
  ParameterGridView(ManipulaControles& controles, LabelState& rotulo, QWidget* parent = nullptr);

  // The model code of the grid shown, for the cell drawing and the entry.
  void SetModelo(int modelo) { modelo_ = modelo; }
  int Modelo() const { return modelo_; }
  // The caption of the value entry's messages.
  void SetTitulo(const QString& titulo) { titulo_ = titulo; }

  QTableView* Tabela() const { return tabela_; }
  QComboBox* Caixa(int k) const { return caixas_[static_cast<std::size_t>(k)]; }
  QLabel* Rotulo() const { return rotulo_; }
  QLineEdit* Valor() const { return valor_; }
  // The validation format of the selected row.
  std::uint8_t TipoValidacao() const { return tipoValidacao_; }
  // Enter's check of the value box's text, on the selected row: true when
  // the text went into the grid. An error is shown here.
  bool ConfirmaValor();
  // A text typed into the value box that no Enter has taken yet.
  bool ValorPendente() const;
  // Before the selected row changes: a text typed and not taken goes in as
  // Enter takes it. False, the refusal shown and the focus back in the value
  // box, when the check refuses it: the row stays.
  bool DeixaLinha();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each column as wide as its header and its widest text, never narrower
  // than it was first shown. A text is measured once, not at every change of
  // the grid: a typed value must not measure the whole grid again.
  void AjustaColunas();
  // Takes the widths of the texts of rows primeira to ultima.
  void MedeLinhas(int primeira, int ultima);
  // Measures every row again, as after a change of font.
  void MedeTudo();
  void LinhaSelecionada(int linha);
  void MostraLinhaAtual();
  bool TeclaDoValor(QKeyEvent& evento);

  ManipulaControles& controles_;
  QTableView* tabela_;
  std::array<QComboBox*, ManipulaControles::kCaixas> caixas_{};
  QLabel* rotulo_;
  QLineEdit* valor_;
  int modelo_ = 0;
  QString titulo_;
  std::uint8_t tipoValidacao_ = 1;
  // Taken when the table is first polished, after any scaling of the window.
  std::optional<std::array<int, StringGridModel::kColunas>> largurasMinimas_;
  // The widths of each model row's texts in the table's font (margins
  // included), kept from the first polish on, and of the texts measured.
  std::vector<std::array<int, StringGridModel::kColunas>> medidas_;
  QHash<QString, int> largurasDosTextos_;
};
