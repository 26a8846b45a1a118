#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// A date and time as the stored settings and the clock hold it: days since
// 1899-12-30, the fraction being the time of day (before that day the
// fraction counts backwards from the day's number, so -1.25 is 1899-12-29 at
// 06:00).
using TDateTime = double;

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, msec = 0;
};

struct DateTimeParts {
  int year = 0, month = 0, day = 0;
  TimeOfDay time;
};

// The time of day of any value, to the millisecond; a value that is not a
// number gives midnight.
TimeOfDay timeOfDay(TDateTime value);

// Nothing outside the years 1 to 9999 or for a date that does not exist.
std::optional<DateTimeParts> decodeDateTime(TDateTime value);
std::optional<TDateTime> encodeDateTime(const DateTimeParts& parts);

// "yyyy-mm-dd", then " hh:mm:ss" (24-hour clock) when the time of day is not
// midnight; nothing outside the years 1 to 9999.
std::optional<QString> dateTimeText(TDateTime value);
// Reads what dateTimeText writes, the seconds being optional, blanks around.
std::optional<TDateTime> parseDateTimeText(QStringView text);
