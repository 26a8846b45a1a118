/*
 * Pins down the text forms of floating-point and date-time values and how they are read back.
 * Numbers are written with up to fifteen significant digits, and date-times as days counted from
 * 1899-12-30 with the time as a fraction. Most tests run a table through the writer or the parser,
 * and two of them feed the written text back in to show that both sides agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "components/FloatText.h"
#include "components/TDateTime.h"

TEST(GeneralFloatText, FifteenDigitsPlainOrScientific) {
  struct Case {
    double value;
    const char* text;
  };
  // Fifteen digits before the point still print plainly, while 1e15 needs sixteen and turns
  // scientific. The sum 0.1 + 0.2 is stored slightly above 0.3, and rounding to fifteen digits
  // hides that.
  const Case cases[] = {
      {0, "0"},
      {1.5, "1.5"},
      {-2.25, "-2.25"},
      {100, "100"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {123456789012345, "123456789012345"},
      {999999999999999, "999999999999999"},
      {1e15, "1E15"},
      {1234567890123456, "1.23456789012346E15"},
      {0.0001, "0.0001"},
      {0.00012, "0.00012"},
      {0.00001, "1E-5"},
      {-1.5e-7, "-1.5E-7"},
      {1e300, "1E300"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::nan(""), "NAN"},
  };
  for (const Case& c : cases) EXPECT_EQ(generalFloatText(c.value).toStdString(), c.text) << c.text;
}

TEST(GeneralFloatText, ReadsBackWhatItWrites) {
  // These values need no more than fifteen digits, so equality can be exact; 1.0 / 3 would come
  // back changed.
  for (double v : {0.0, 1.5, -2.25, 1e15, 1e-5, -1.5e-7, 123456789012345.0, 0.0001}) {
    EXPECT_EQ(parseFloatText(generalFloatText(v)), v) << v;
  }
  EXPECT_TRUE(std::isinf(*parseFloatText(u"INF")));
  // NaN is unequal even to itself, so it cannot go through the equality loop above.
  EXPECT_TRUE(std::isnan(*parseFloatText(u"NAN")));
}

TEST(GeneralFloatText, ParseTakesNumbersOnly) {
  EXPECT_EQ(parseFloatText(u" 2.5 "), 2.5);
  EXPECT_EQ(parseFloatText(u"+3"), 3);
  EXPECT_EQ(parseFloatText(u"1e3"), 1000);
  for (const char16_t* bad : {u"", u" ", u"2,5", u"abc", u"1.5x", u"++1", u"-+1", u"1 2", u"½"}) {
    EXPECT_FALSE(parseFloatText(bad)) << QString::fromUtf16(bad).toStdString();
  }
}

TEST(DateTimeText, DateThenTimeWhenNotMidnight) {
  struct Case {
    TDateTime value;
    const char* text;
  };
  // The fraction counts forward even before day 0: -1.25 is day -2 plus 0.75 by floor, but here it
  // means day -1 plus a quarter day, 06:00 on 29 December.
  const Case cases[] = {
      {0, "1899-12-30"},
      {1, "1899-12-31"},
      {45000, "2023-03-15"},
      {45000.5, "2023-03-15 12:00:00"},
      {45000 + (13 * 3600 + 5 * 60 + 9) / 86400.0, "2023-03-15 13:05:09"},
      {-1.25, "1899-12-29 06:00:00"},
      {-693593, "0001-01-01"},
      {2958465, "9999-12-31"},
      {45000.99999999999, "2023-03-16"},  // rounds into the next day
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dateTimeText(c.value).value_or("none").toStdString(), c.text) << c.text;
    const auto back = parseDateTimeText(QString::fromLatin1(c.text));
    ASSERT_TRUE(back) << c.text;
    // Texts are compared, not values, because the text drops fractions of a second.
    EXPECT_EQ(dateTimeText(*back), dateTimeText(c.value)) << c.text;
  }
  // A millisecond past midnight is no longer midnight.
  EXPECT_EQ(dateTimeText(45000 + 1.0 / 86400000), "2023-03-15 00:00:00");
  EXPECT_FALSE(dateTimeText(-693594));
  EXPECT_FALSE(dateTimeText(2958466));
  EXPECT_FALSE(dateTimeText(std::nan("")));
}

TEST(DateTimeText, ParseChecksTheCalendar) {
  EXPECT_EQ(parseDateTimeText(u"2024-02-29"), 45351);
  // Single digits and missing seconds are accepted: 7:08 is 428 of the day's 1440 minutes.
  EXPECT_EQ(parseDateTimeText(u" 2024-2-9 7:08 "), 45331 + (7 * 60 + 8) / 1440.0);
  for (const char16_t* bad : {u"", u"2023-02-29", u"2023-13-01", u"2023-01-01 24:00:00", u"2023-01-01 10:60",
                              u"15/03/2023", u"2023-03-15T10:00:00", u"2023-03-15 10", u"0000-01-01"}) {
    EXPECT_FALSE(parseDateTimeText(bad)) << QString::fromUtf16(bad).toStdString();
  }
}

TEST(DateTimeText, TimeOfDayOfAnyValue) {
  const TimeOfDay t = timeOfDay(45000 + (15 * 3600 + 30 * 60 + 45.25) / 86400);
  EXPECT_EQ(t.hour, 15);
  EXPECT_EQ(t.minute, 30);
  EXPECT_EQ(t.second, 45);
  EXPECT_EQ(t.msec, 250);
  EXPECT_EQ(timeOfDay(-1.25).hour, 6);
  // The time of day is found even for days far outside the range that can be written as a date.
  EXPECT_EQ(timeOfDay(1e12 + 0.5).hour, 12);
  EXPECT_EQ(timeOfDay(std::nan("")).hour, 0);
}
