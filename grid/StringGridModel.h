#pragma once
#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

// The parameter grid's cells as text, without any widget: six columns, row 0
// the header, a current row. Model rows are grid rows, so that a value check
// reads row r of the grid as row r of the model; a view shows row 0 as its
// column headers (headerData) and hides it.
//
// As in a string grid, a cell may be written on a row beyond the row count:
// it keeps its text and shows once the row count takes the row in. Reading a
// cell outside the grid gives the empty text; writing one at a negative row or
// outside the six columns raises std::out_of_range.
class StringGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kColunas = 6;
  static constexpr int kColunaFuncao = 0;
  static constexpr int kColunaDescricao = 1;
  static constexpr int kColunaMinimo = 2;
  static constexpr int kColunaMaximo = 3;
  static constexpr int kColunaUnidade = 4;
  static constexpr int kColunaValor = 5;

  // A header row and one empty data row, the data row current.
  explicit StringGridModel(QObject* parent = nullptr);

  QString Cell(int coluna, int linha) const;
  void SetCell(int coluna, int linha, const QString& texto);

  int RowCount() const { return linhas_; }
  // Rows beyond the new count leave the view; their texts stay stored.
  void SetRowCount(int linhas);

  // The current row: 1 to RowCount() - 1, or 0 while there is no data row.
  int Row() const { return linhaAtual_; }
  void SetRow(int linha);

  // Asks the views to draw the whole grid again.
  void Repaint();

  // While a batch lives, cell writes are gathered into one change notice at
  // its end (row count changes are told at once). Batches nest.
  class Lote {
   public:
    explicit Lote(StringGridModel& grade);
    ~Lote();
    Lote(const Lote&) = delete;
    Lote& operator=(const Lote&) = delete;

   private:
    StringGridModel& grade_;
  };

  // QAbstractTableModel
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 signals:
  void rowChanged(int linha);
  void repaintRequested();

 private:
  void Avisa(int primeira, int ultima);
  void AvisaFaixa(int primeira, int ultima);
  void FechaLote();

  std::vector<std::array<QString, kColunas>> celulas_;
  int linhas_ = 2;
  int linhaAtual_ = 1;
  int lotes_ = 0;
  int sujaDe_ = -1;  // rows written during the batch, -1 for none
  int sujaAte_ = -1;
};
