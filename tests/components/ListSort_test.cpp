/*
 * Pins down how list columns are ordered: which column's flag is set, how a cell's text turns into
 * a number, size or date, and how two cells then compare. The rules are tested alone first and
 * then through compareByTag, which picks one by tag and adds the direction. Locales are passed in,
 * so results don't depend on the machine's settings.
 */
#include "components/visual/ListSort.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const QLocale kPoint = QLocale::c();
const QLocale kComma(QLocale::German, QLocale::Germany);
const QLocale kBrazil(QLocale::Portuguese, QLocale::Brazil);
}  // namespace

// A call leaves at most one flag set: the chosen column goes from 0 to 1 or from 1 to 0 and the
// rest are cleared. Choosing column 0 in {1, 5, 0} therefore also wipes the 5.
TEST(FlipColumnFlags, NewColumnStartsDescendingAndAlternates) {
  std::vector<int> flags{0, 0, 0};
  EXPECT_EQ(flipColumnFlags(flags, 1), 1);
  EXPECT_EQ(flags, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(flipColumnFlags(flags, 1), 0);
  EXPECT_EQ(flags, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(flipColumnFlags(flags, 1), 1);
  EXPECT_EQ(flipColumnFlags(flags, 2), 1);
  EXPECT_EQ(flags, (std::vector<int>{0, 0, 1}));
  flags = {1, 5, 0};  // a stored form may preset a column to descending
  EXPECT_EQ(flipColumnFlags(flags, 0), 0);
  EXPECT_EQ(flags, (std::vector<int>{0, 0, 0}));
}

using NumberRule = double (*)(const QString&, const QLocale&);

struct NumberCase {
  NumberRule rule;
  const char* text;
  double point;  // under a locale with the decimal point
  double comma;  // under a locale with the decimal comma
};

// googletest finds this overload through the type's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << (c.rule == &decimalValue ? "decimal" : "size") << " \"" << c.text << '"';
}

class NumberValue : public ::testing::TestWithParam<NumberCase> {};

// The comma becomes the locale's own decimal sign before parsing, so "2,25" works in both locales.
// Text that fails to parse gives 0, as "2.5" does under the decimal comma.
TEST_P(NumberValue, ReplacesTheFirstCommaAndParsesInTheLocale) {
  EXPECT_DOUBLE_EQ(GetParam().rule(GetParam().text, kPoint), GetParam().point);
  EXPECT_DOUBLE_EQ(GetParam().rule(GetParam().text, kComma), GetParam().comma);
}

// Sizes take the number before the first blank, times 1024 for megabytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberValue,
    ::testing::Values(NumberCase{decimalValue, "10", 10, 10}, NumberCase{decimalValue, "2,25", 2.25, 2.25},
                      NumberCase{decimalValue, "1,5", 1.5, 1.5}, NumberCase{decimalValue, " 3 ", 3, 3},
                      NumberCase{decimalValue, "-0,5", -0.5, -0.5}, NumberCase{decimalValue, "2.5", 2.5, 0},
                      NumberCase{decimalValue, "1,000,5", 0, 0}, NumberCase{decimalValue, "1.000", 1, 0},
                      NumberCase{decimalValue, "abc", 0, 0}, NumberCase{decimalValue, "", 0, 0},
                      NumberCase{sizeValue, "1,5 MB", 1536, 1536}, NumberCase{sizeValue, "900 KB", 900, 900},
                      NumberCase{sizeValue, "2 mb", 2048, 2048}, NumberCase{sizeValue, "512KB", 0, 0},
                      NumberCase{sizeValue, "3 bytes", 3, 3}, NumberCase{sizeValue, "x MB", 0, 0},
                      NumberCase{sizeValue, "1 kb (MB)", 1024, 1024}, NumberCase{sizeValue, "", 0, 0}));

// Days count from 30/12/1899 with the time as a fraction, so 06:00 adds 0.25. Unreadable text
// gives 0, the same value as midnight of that day.
TEST(DateTimeValue, DaysSinceTheDayZero) {
  EXPECT_DOUBLE_EQ(dateTimeValue("31/12/1899", kBrazil), 1.0);
  EXPECT_DOUBLE_EQ(dateTimeValue("01/01/2000 12:00", kBrazil), 36526.5);
  EXPECT_DOUBLE_EQ(dateTimeValue("30/12/1899 06:00", kBrazil), 0.25);
  EXPECT_DOUBLE_EQ(dateTimeValue("not a date", kBrazil), 0.0);
  EXPECT_DOUBLE_EQ(dateTimeValue("", kBrazil), 0.0);
  EXPECT_LT(dateTimeValue("01/01/1800", kBrazil), 0.0);
}

struct TextCase {
  const char* a;
  const char* b;
  int result;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.a << " ~ " << c.b;
}

class CompareTextFolded : public ::testing::TestWithParam<TextCase> {};

// The result is the first difference between characters after raising a-z to capitals, or else the
// difference in length. Raising matters for signs: "_" against "a" is 95 - 65 = 30, where lowering
// would give 95 - 97 = -2.
TEST_P(CompareTextFolded, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(compareTextFolded(QString::fromUtf8(GetParam().a), QString::fromUtf8(GetParam().b)),
            GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Texts, CompareTextFolded,
                         ::testing::Values(TextCase{"abc", "ABC", 0}, TextCase{"b", "A", 1},
                                           TextCase{"a", "c", -2}, TextCase{"ab", "abc", -1},
                                           TextCase{"abcd", "AB", 2}, TextCase{"", "", 0},
                                           TextCase{"é", "É", 0xE9 - 0xC9}, TextCase{"_", "a", '_' - 'A'},
                                           TextCase{"[", "a", '[' - 'A'}));

TEST(CompareByTag, DirectionsOfTheValueRules) {
  const ListSortKey small{"1,5"}, big{"10"}, junk{"abc"};
  EXPECT_EQ(compareByTag(small, big, kTagDecimal, true, kPoint), -1);
  EXPECT_EQ(compareByTag(small, big, kTagDecimal, false, kPoint), 1);
  EXPECT_EQ(compareByTag(big, small, kTagDecimal, false, kPoint), -1);
  // Junk counts as 0, so it ties with a real "0" instead of getting a place of its own.
  EXPECT_EQ(compareByTag(junk, ListSortKey{"0"}, kTagDecimal, true, kPoint), 0);
  EXPECT_EQ(compareByTag(ListSortKey{"1,5 MB"}, ListSortKey{"900 KB"}, kTagSize, true, kPoint), 1);
  EXPECT_EQ(compareByTag(ListSortKey{"x"}, ListSortKey{"01/01/2000"}, kTagDateTime, true, kBrazil), -1);
}

TEST(CompareByTag, CheckStateAndText) {
  const ListSortKey on{"z", true}, off{"a", false};
  EXPECT_EQ(compareByTag(off, on, kTagChecked, true, kPoint), -1);
  EXPECT_EQ(compareByTag(off, on, kTagChecked, false, kPoint), 1);
  EXPECT_EQ(compareByTag(on, on, kTagChecked, false, kPoint), 0);
  EXPECT_EQ(compareByTag(off, on, kTagText, true, kPoint), 'A' - 'Z');
  EXPECT_EQ(compareByTag(off, on, kTagText, false, kPoint), 'Z' - 'A');
  // Tags without a rule, here 99 and -1, fall back to text, where "10" precedes "9" because '1' -
  // '9' is -8.
  EXPECT_EQ(compareByTag(off, on, 99, true, kPoint), 'A' - 'Z');
  EXPECT_EQ(compareByTag(ListSortKey{"10"}, ListSortKey{"9"}, -1, true, kPoint), '1' - '9');
}
