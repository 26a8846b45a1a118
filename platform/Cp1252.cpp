/*
 * Converts between UTF-16 and one-byte Windows-1252 text, using a single table for both
 * directions. Bytes below 0x80 and from 0xA0 up equal their character values, so only the 32
 * values between them need a lookup: by index when decoding, by search when encoding.
 */
#include "platform/Cp1252.h"

#include <array>

namespace platform {
namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHighRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char kUnmappable = '?';

// A character found in the table gets 0x80 plus its index: 0x2122 stands at index 25 and becomes
// 0x99.
char encodeOne(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighRow.size(); ++i) {
    if (kHighRow[i] == c) return static_cast<char>(0x80 + i);
  }
  return kUnmappable;
}

}  // namespace

QByteArray toCp1252(QStringView text) {
  // Each UTF-16 unit yields at most one byte, so the text's length is enough room; a surrogate
  // pair yields one byte for two units, which is why the result is cut to size at the end.
  QByteArray out(text.size(), Qt::Uninitialized);
  char* dst = out.data();
  const char16_t* src = text.utf16();
  const char16_t* end = src + text.size();
  while (src != end) {
    const char16_t c = *src++;
    if (c < 0x80) {
      *dst++ = static_cast<char>(c);
    } else if (QChar::isSurrogate(c)) {
      // A pair stands for one character beyond the code page.
      if (QChar::isHighSurrogate(c) && src != end && QChar::isLowSurrogate(*src)) ++src;
      *dst++ = kUnmappable;
    } else {
      *dst++ = encodeOne(c);
    }
  }
  out.truncate(dst - out.constData());
  return out;
}

QString fromCp1252(QByteArrayView bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* dst = out.data();
  for (const char b : bytes) {
    // Where char is signed, bytes from 0x80 up are negative; the cast makes the range test and the
    // table index work.
    const auto u = static_cast<unsigned char>(b);
    *dst++ = QChar(u >= 0x80 && u < 0xA0 ? kHighRow[u - 0x80] : char16_t(u));
  }
  return out;
}

}  // namespace platform
