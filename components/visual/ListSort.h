#pragma once
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <vector>

// Ordering rules of the sortable list view, apart from any window.

enum class sortOrder { osCrescent, osDecrescent };

// The comparison rule a column chooses through its tag.
enum ListSortTag { kTagText = 0, kTagDecimal = 1, kTagSize = 2, kTagDateTime = 3, kTagChecked = 4 };

// One side of a comparison: the compared text and the row's check state.
struct ListSortKey {
  QString text;
  bool checked = false;
};

// A click on column: every column's direction flag is reset and the clicked
// one gets the opposite of what it had (0 ascending, 1 descending). Answers
// the new flag of the clicked column.
int flipColumnFlags(std::vector<int>& flags, int column);

// Numbers of the decimal and size rules; a text that does not parse is 0.
double decimalValue(const QString& text, const QLocale& locale);
double sizeValue(const QString& text, const QLocale& locale);
// Days since 30 December 1899 with the time as fraction; 0 when unparsable.
double dateTimeValue(const QString& text, const QLocale& locale);

// Case-insensitive ordinal comparison that folds only a to z: the difference
// of the first differing characters, else of the lengths.
int compareTextFolded(const QString& a, const QString& b);

// Negative when a sorts before b, 0 on a tie, positive otherwise.
int compareByTag(const ListSortKey& a, const ListSortKey& b, int tag, bool ascending, const QLocale& locale);
