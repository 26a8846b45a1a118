/*
 * Converts between a day count held in a double, calendar parts and text. Both directions count
 * the time of day in milliseconds and the date in Julian days from kJulianDayZero. dateTimeText
 * builds on decodeDateTime and parseDateTimeText on encodeDateTime, so the range checks sit in
 * those two. timeOfDay stands apart: it looks at the fraction alone and sets no limit on the day.
 */
#include "components/TDateTime.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
// The Julian day of day 0, 1899-12-30.
constexpr qint64 kJulianDayZero = 2'415'019;
// Beyond the year 9999 either way.
constexpr double kLargestDays = 3'000'000;

// Expects 0 <= ms < kMsPerDay, as the hour is not wrapped: 22'500'000 gives hour 6, then 375 % 60
// = 15 minutes.
TimeOfDay timeOf(std::int64_t ms) {
  return {int(ms / 3'600'000), int(ms / 60'000 % 60), int(ms / 1000 % 60), int(ms % 1000)};
}

std::int64_t msOf(const TimeOfDay& t) {
  return ((std::int64_t(t.hour) * 60 + t.minute) * 60 + t.second) * 1000 + t.msec;
}

}  // namespace

TimeOfDay timeOfDay(TDateTime value) {
  if (!std::isfinite(value)) return {};
  const double magnitude = std::fabs(value);
  std::int64_t ms = std::llround((magnitude - std::floor(magnitude)) * double(kMsPerDay));
  // A fraction just below 1 can round up to a full day, which timeOf would show as hour 24.
  if (ms >= kMsPerDay) ms = 0;
  return timeOf(ms);
}

std::optional<DateTimeParts> decodeDateTime(TDateTime value) {
  // The limit also keeps the product below within 64 bits.
  if (!std::isfinite(value) || std::fabs(value) > kLargestDays) return std::nullopt;
  // Rounded to the millisecond as a whole, so that 23:59:59.9996 is the next day.
  const std::int64_t total = std::llround(std::fabs(value) * double(kMsPerDay));
  // The sign goes on after the division, as the fraction counts away from day 0: -1.25 gives day
  // -1 and 06:00.
  const std::int64_t days = value < 0 ? -(total / kMsPerDay) : total / kMsPerDay;
  const QDate date = QDate::fromJulianDay(kJulianDayZero + days);
  if (!date.isValid() || date.year() < 1 || date.year() > 9999) return std::nullopt;
  return DateTimeParts{date.year(), date.month(), date.day(), timeOf(total % kMsPerDay)};
}

std::optional<TDateTime> encodeDateTime(const DateTimeParts& parts) {
  const TimeOfDay& t = parts.time;
  const QDate date(parts.year, parts.month, parts.day);
  if (!date.isValid() || parts.year < 1 || parts.year > 9999) return std::nullopt;
  if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59 ||
      t.msec < 0 || t.msec > 999) {
    return std::nullopt;
  }
  const double days = double(date.toJulianDay() - kJulianDayZero);
  const double fraction = double(msOf(t)) / double(kMsPerDay);
  // Mirrors decodeDateTime: 1899-12-29 06:00 is -1 - 0.25 = -1.25.
  return days < 0 ? days - fraction : days + fraction;
}

std::optional<QString> dateTimeText(TDateTime value) {
  const auto parts = decodeDateTime(value);
  if (!parts) return std::nullopt;
  auto two = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
  QString text = QString::number(parts->year).rightJustified(4, u'0') + u'-' + two(parts->month) + u'-' +
                 two(parts->day);
  const TimeOfDay& t = parts->time;
  if (msOf(t) != 0) text += u' ' + two(t.hour) + u':' + two(t.minute) + u':' + two(t.second);
  return text;
}

std::optional<TDateTime> parseDateTimeText(QStringView text) {
  static const QRegularExpression form(
      QStringLiteral(R"(^\s*(\d{1,4})-(\d{1,2})-(\d{1,2})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
  const QRegularExpressionMatch m = form.match(text.toString());
  if (!m.hasMatch()) return std::nullopt;
  // Groups left out of the text count as 0, so a date alone means midnight; encodeDateTime rejects
  // 25:00 or February 30.
  auto number = [&m](int i) { return m.capturedView(i).isEmpty() ? 0 : m.capturedView(i).toInt(); };
  return encodeDateTime({number(1), number(2), number(3), {number(4), number(5), number(6), 0}});
}
