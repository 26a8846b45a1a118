/*
 * Parses a whole text as a signed 64-bit integer. The sign is taken off first, then the prefix
 * picks decimal or hexadecimal; both check all characters before converting, so a second sign,
 * inner blanks or trailing text give no value.
 */
#include "platform/IntegerText.h"

#include <QString>
#include <charconv>
#include <string>

namespace platform {
namespace {

bool isDigitText(const std::string& digits, int base) {
  if (digits.empty()) return false;
  for (char c : digits) {
    const bool decimal = c >= '0' && c <= '9';
    const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!decimal && !(base == 16 && hex)) return false;
  }
  return true;
}

std::optional<std::uint64_t> parseHex(const std::string& digits) {
  // Sixteen digits fill exactly 64 bits, so the conversion below cannot overflow and its result
  // needs no check. Leading zeros count towards the sixteen.
  if (!isDigitText(digits, 16) || digits.size() > 16) return std::nullopt;
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  return value;
}

std::optional<std::int64_t> parseDecimal(const std::string& digits, bool negative) {
  if (!isDigitText(digits, 10)) return std::nullopt;
  // The sign goes back on before converting because -9223372036854775808 is in range while its
  // digits alone are not.
  const std::string signedText = (negative ? "-" : "") + digits;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
  if (error != std::errc() || end != signedText.data() + signedText.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> parseIntegerText(QStringView text) {
  std::string body = text.trimmed().toString().toStdString();
  const bool negative = !body.empty() && body.front() == '-';
  if (!body.empty() && (body.front() == '-' || body.front() == '+')) body.erase(0, 1);
  const bool dollar = body.starts_with('$');
  const bool zeroX = body.starts_with("0x") || body.starts_with("0X");
  if (!dollar && !zeroX) return parseDecimal(body, negative);
  const auto hex = parseHex(body.substr(dollar ? 1 : 2));
  if (!hex) return std::nullopt;
  const auto value = static_cast<std::int64_t>(*hex);
  // Hexadecimal is taken as a bit pattern: "$FFFFFFFFFFFFFFFF" gives -1 and "-$10" gives -16.
  // Subtracting as unsigned avoids signed overflow for "$8000000000000000" with a minus.
  return negative ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(value)) : value;
}

}  // namespace platform
