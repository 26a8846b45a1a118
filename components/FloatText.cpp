/*
 * Turns doubles into text and back without regard to the locale. Writing takes a rounded
 * scientific form apart into digits and exponent and lays them out again; reading hands the
 * trimmed text to std::from_chars and accepts it only when all of it was used.
 */
#include "components/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kDigits = 15;

}  // namespace

QString generalFloatText(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  // Catches -0.0 too, so a zero is written without a sign.
  if (value == 0) return QStringLiteral("0");
  // d.dddddddddddddde±x, rounded to 15 significant digits.
  char buffer[40];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, kDigits - 1);
  const std::string text(buffer, end);
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  // Read after the rounding: 999999999999999.9 has become 1.00000000000000e+15 by here and comes
  // out as 1E15.
  const int exponent = std::atoi(text.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = value < 0 ? "-" : "";
  if (exponent >= kDigits || exponent < -4) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += '.' + digits.substr(1);
    out += 'E' + std::to_string(exponent);
  } else if (exponent < 0) {
    out += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
  } else {
    // For 1234.5 the exponent 3 gives four whole digits, so 12345 splits into 1234 and 5.
    const std::size_t whole = std::size_t(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits + std::string(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole) + '.' + digits.substr(whole);
    }
  }
  return QString::fromLatin1(out);
}

std::optional<double> parseFloatText(QStringView text) {
  const QByteArray bytes = text.trimmed().toLatin1();
  const char* first = bytes.constData();
  const char* last = first + bytes.size();
  // std::from_chars takes no leading plus, so one is skipped here; the next line turns away a
  // second.
  if (first != last && *first == '+') ++first;
  if (first == last || *first == '+') return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}
