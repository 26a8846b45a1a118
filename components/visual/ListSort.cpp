/*
 * Turns two rows' texts into an order by the rule of a column's tag. Value rules parse each text
 * into a double by locale and compare the numbers; a tag outside the value rules compares the
 * folded text instead. Parsing happens anew on each comparison, and text that fails to parse
 * counts as 0, so it sorts among real zeros.
 */
#include "components/visual/ListSort.h"

#include <algorithm>

namespace {

const QDate kDayZero(1899, 12, 30);

// Only the first comma is replaced, so a number typed with a comma also parses where the locale
// uses a point.
QString withLocaleSeparator(QString text, const QLocale& locale) {
  const qsizetype comma = text.indexOf(u',');
  if (comma >= 0) text.replace(comma, 1, locale.decimalPoint());
  return text;
}

double parseNumber(const QString& text, const QLocale& locale) {
  QLocale strict = locale;
  // Group separators are rejected, so "1.234,5" in a locale that groups with points yields 0.
  strict.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = strict.toDouble(withLocaleSeparator(text, locale).trimmed(), &ok);
  return ok ? value : 0.0;
}

// Noon on 1 January 1900 gives 2.5: two days after day zero plus half a day.
double daysOf(const QDateTime& moment) {
  const double days = static_cast<double>(kDayZero.daysTo(moment.date()));
  return days + moment.time().msecsSinceStartOfDay() / 86400000.0;
}

// A date alone counts from the start of its day. A time alone is put on day zero, so 06:00 becomes
// 0.25.
QDateTime parseDateTime(const QString& text, const QLocale& locale) {
  for (QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
    QDateTime moment = locale.toDateTime(text, format);
    if (moment.isValid()) return moment;
    const QDate date = locale.toDate(text, format);
    if (date.isValid()) return date.startOfDay();
    const QTime time = locale.toTime(text, format);
    if (time.isValid()) return QDateTime(kDayZero, time);
  }
  return {};
}

double valueOf(const ListSortKey& key, int tag, const QLocale& locale) {
  switch (tag) {
    case kTagDecimal:
      return decimalValue(key.text, locale);
    case kTagSize:
      return sizeValue(key.text, locale);
    case kTagDateTime:
      return dateTimeValue(key.text, locale);
    // Only kTagChecked gets here from compareByTag, which sends tags outside the value rules to
    // the text comparison.
    default:
      return key.checked ? 1.0 : 0.0;
  }
}

char16_t foldAscii(char16_t c) {
  return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
}

}  // namespace

int flipColumnFlags(std::vector<int>& flags, int column) {
  // The old flag must be read before the fill clears it; at() also throws on a bad column before
  // anything changes.
  const int flag = flags.at(column) == 0 ? 1 : 0;
  std::fill(flags.begin(), flags.end(), 0);
  flags[column] = flag;
  return flag;
}

double decimalValue(const QString& text, const QLocale& locale) {
  return parseNumber(text, locale);
}

double sizeValue(const QString& text, const QLocale& locale) {
  // The number must end at a blank: "1,5 MB" gives 1536 and "300 KB" gives 300, while text without
  // a blank gives 0.
  const qsizetype blank = text.indexOf(u' ');
  const double number = blank < 0 ? 0.0 : parseNumber(text.left(blank), locale);
  return text.toUpper().contains(QLatin1String("MB")) ? number * 1024 : number;
}

double dateTimeValue(const QString& text, const QLocale& locale) {
  const QDateTime moment = parseDateTime(text.trimmed(), locale);
  return moment.isValid() ? daysOf(moment) : 0.0;
}

int compareTextFolded(const QString& a, const QString& b) {
  const qsizetype common = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < common; ++i) {
    const int diff = int(foldAscii(a[i].unicode())) - int(foldAscii(b[i].unicode()));
    if (diff != 0) return diff;
  }
  return static_cast<int>(a.size() - b.size());
}

int compareByTag(const ListSortKey& a, const ListSortKey& b, int tag, bool ascending, const QLocale& locale) {
  const bool valueRule = tag >= kTagDecimal && tag <= kTagChecked;
  if (!valueRule) return ascending ? compareTextFolded(a.text, b.text) : compareTextFolded(b.text, a.text);
  const double va = valueOf(a, tag, locale);
  const double vb = valueOf(b, tag, locale);
  const int order = va < vb ? -1 : (va > vb ? 1 : 0);  // unordered values tie
  return ascending ? order : -order;
}
