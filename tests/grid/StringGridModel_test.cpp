// The grid's cells without a widget: writes beyond the row count, the current
// row, and the change notices a view relies on.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

#include "grid/StringGridModel.h"

namespace {

TEST(StringGridModel, StartsWithTheHeaderAndOneDataRowCurrent) {
  StringGridModel grade;
  EXPECT_EQ(grade.RowCount(), 2);
  EXPECT_EQ(grade.rowCount(), 2);
  EXPECT_EQ(grade.columnCount(), 6);
  EXPECT_EQ(grade.Row(), 1);
}

// `SetCell` and `Cell` take column then row, while `index` takes row then column, so (5, 10) and
// index(10, 5) are one cell.
TEST(StringGridModel, CellsBeyondTheRowCountKeepTheirTextUntilShown) {
  StringGridModel grade;
  QSignalSpy inseridas(&grade, &QAbstractItemModel::rowsInserted);
  QSignalSpy mudadas(&grade, &QAbstractItemModel::dataChanged);
  grade.SetCell(5, 10, "7.5");
  EXPECT_EQ(grade.Cell(5, 10), "7.5");
  EXPECT_EQ(grade.RowCount(), 2);
  EXPECT_FALSE(grade.index(10, 5).isValid());
  EXPECT_EQ(mudadas.count(), 0);  // nothing a view shows changed
  // Eleven rows make row 10 the last one shown. Rows 2 to 10 arrive in a single notice, and
  // shrinking later hides the text without erasing it.
  grade.SetRowCount(11);
  EXPECT_EQ(inseridas.count(), 1);
  EXPECT_EQ(grade.index(10, 5).data().toString(), "7.5");
  grade.SetRowCount(3);
  EXPECT_EQ(grade.Cell(5, 10), "7.5");
}

// Reading is lenient and writing strict: the columns run from 0 to 5, and a write outside them or
// to a negative row throws. A row past the count is no error, as its text is kept.
TEST(StringGridModel, IndexesOutsideTheGridReadEmptyAndRefuseWrites) {
  StringGridModel grade;
  for (auto [coluna, linha] : {std::pair{-1, 1}, {6, 1}, {0, -1}, {0, 500}}) {
    EXPECT_EQ(grade.Cell(coluna, linha), "") << coluna << " " << linha;
  }
  EXPECT_THROW(grade.SetCell(6, 1, "x"), std::out_of_range);
  EXPECT_THROW(grade.SetCell(-1, 1, "x"), std::out_of_range);
  EXPECT_THROW(grade.SetCell(0, -1, "x"), std::out_of_range);
}

TEST(StringGridModel, CurrentRowStaysOnADataRow) {
  StringGridModel grade;
  grade.SetRowCount(10);
  QSignalSpy linhas(&grade, &StringGridModel::rowChanged);
  grade.SetRow(7);
  EXPECT_EQ(grade.Row(), 7);
  // With ten rows only 1 to 9 can be current; other requests leave row 7 and send nothing.
  for (int fora : {0, -1, 10, 99}) grade.SetRow(fora);
  EXPECT_EQ(grade.Row(), 7);
  grade.SetRow(7);
  EXPECT_EQ(linhas.count(), 1);
  grade.SetRowCount(5);  // the row left the grid: the last row becomes current
  EXPECT_EQ(grade.Row(), 4);
  grade.SetRowCount(1);
  EXPECT_EQ(grade.Row(), 0);
  grade.SetRowCount(0);
  EXPECT_EQ(grade.RowCount(), 1);  // the header always stays
  grade.SetRowCount(3);
  EXPECT_EQ(grade.Row(), 1);
  // The four notices are for rows 7, 4, 0 and 1. Asking for row 7 again, the refused rows and the
  // count of 0 add none.
  EXPECT_EQ(linhas.count(), 4);
}

TEST(StringGridModel, ABatchToldItsWritesOnce) {
  StringGridModel grade;
  grade.SetRowCount(50);
  QSignalSpy mudadas(&grade, &QAbstractItemModel::dataChanged);
  QSignalSpy cabecalho(&grade, &QAbstractItemModel::headerDataChanged);
  {
    StringGridModel::Lote lote(grade);
    {
      // The end of an inner batch announces nothing; the notices wait for the outermost one.
      StringGridModel::Lote dentro(grade);
      grade.SetCell(2, 30, "a");
    }
    grade.SetCell(0, 0, "Função");
    grade.SetCell(5, 12, "b");
    grade.SetCell(5, 80, "beyond");
    EXPECT_EQ(mudadas.count(), 0);
  }
  ASSERT_EQ(mudadas.count(), 1);
  // One range spans the written rows 0, 12 and 30. Row 80 lies past the 50 shown and doesn't
  // stretch it.
  EXPECT_EQ(mudadas[0][0].toModelIndex().row(), 0);
  EXPECT_EQ(mudadas[0][1].toModelIndex().row(), 30);
  EXPECT_EQ(cabecalho.count(), 1);
  EXPECT_EQ(grade.headerData(0, Qt::Horizontal).toString(), "Função");
  grade.SetCell(5, 12, "b");  // the same text: no notice
  EXPECT_EQ(mudadas.count(), 1);
  grade.SetCell(5, 12, "c");
  EXPECT_EQ(mudadas.count(), 2);
}

}  // namespace
