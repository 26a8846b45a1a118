/*
 * Converts between QVariant values and the bytes they are stored as, with numbers and UTF-16 units
 * low byte first whatever the host's order. Writing picks the layout from the variant's type; the
 * readers accept either the typed value or its raw bytes, and give nothing for types they cannot
 * read. The functions share no state, only the small byte helpers.
 */
#include "components/RegistryValue.h"

#include <bit>

#include "platform/IntegerText.h"

namespace components::registry {
namespace {

constexpr qsizetype kMaxNumberBytes = 8;

QByteArray utf16Bytes(const QString& text) {
  QByteArray bytes;
  for (QChar c : text) {
    const char16_t unit = c.unicode();
    bytes.append(static_cast<char>(unit & 0xFF));
    bytes.append(static_cast<char>(unit >> 8));
  }
  return bytes;
}

QString utf16Text(const QByteArray& bytes) {
  QString text;
  // A lone last byte makes no unit and is dropped.
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    // Where char is signed, a byte of 0x80 or more would otherwise spread its sign over the high
    // half.
    const auto low = static_cast<unsigned char>(bytes[i]);
    const auto high = static_cast<unsigned char>(bytes[i + 1]);
    text.append(QChar(static_cast<char16_t>(low | (high << 8))));
  }
  return text;
}

QByteArray littleEndian(std::uint64_t value, int size) {
  QByteArray bytes;
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

std::uint64_t fromLittleEndian(const QByteArray& bytes) {
  std::uint64_t value = 0;
  // Missing high bytes stay zero, with no sign carried: FF FF FF FF gives 4294967295, not -1.
  // Stopping at eight bytes keeps the shift below 64.
  for (qsizetype i = 0; i < bytes.size() && i < kMaxNumberBytes; ++i) {
    value |= std::uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
  }
  return value;
}

// An empty line ends the list, so {a, "", b} keeps only a.
QStringList upToFirstEmpty(const QStringList& lines) {
  QStringList kept;
  for (const QString& line : lines) {
    if (line.isEmpty()) break;
    kept << line;
  }
  return kept;
}

bool isWholeNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<QByteArray> rawBytes(const QVariant& value) {
  if (!value.isValid()) return std::nullopt;
  if (value.typeId() == QMetaType::QByteArray) return value.toByteArray();
  if (value.typeId() == QMetaType::QStringList) {
    // Each string ends in a zero and one more ends the list: {a, b} becomes a 0 b 0 0, ten bytes.
    return utf16Bytes(value.toStringList().join(QChar(0)) + QChar(0) + QChar(0));
  }
  // Asked before isWholeNumber, which accepts these types too and would store eight bytes.
  if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt) {
    return littleEndian(value.toULongLong(), 4);
  }
  if (isWholeNumber(value)) return littleEndian(value.toULongLong(), 8);
  return utf16Bytes(value.toString() + QChar(0));
}

std::optional<std::int64_t> integerOf(const QVariant& value) {
  if (isWholeNumber(value)) return value.toLongLong();
  if (value.typeId() == QMetaType::QString) return platform::parseIntegerText(value.toString());
  // No bytes at all read as 0; more than eight give nothing rather than a cut number.
  if (value.typeId() == QMetaType::QByteArray && value.toByteArray().size() <= kMaxNumberBytes) {
    return static_cast<std::int64_t>(fromLittleEndian(value.toByteArray()));
  }
  return std::nullopt;
}

std::optional<QString> textOf(const QVariant& value) {
  if (value.typeId() == QMetaType::QString) return value.toString();
  if (value.typeId() == QMetaType::QByteArray) {
    QString text = utf16Text(value.toByteArray());
    // Takes off one terminator only; zeros before it stay in the text.
    if (text.endsWith(QChar(0))) text.chop(1);
    return text;
  }
  return std::nullopt;
}

std::optional<QStringList> linesOf(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) return upToFirstEmpty(value.toStringList());
  if (value.typeId() == QMetaType::QString) return upToFirstEmpty({value.toString()});
  if (value.typeId() == QMetaType::QByteArray) {
    // The units a 0 b 0 0 split into a, b and two empty strings, of which a and b are kept.
    return upToFirstEmpty(utf16Text(value.toByteArray()).split(QChar(0)));
  }
  return std::nullopt;
}

QByteArray doubleBytes(double value) {
  return littleEndian(std::bit_cast<std::uint64_t>(value), 8);
}

double doubleOf(const QByteArray& bytes) {
  return std::bit_cast<double>(fromLittleEndian(bytes));
}

}  // namespace components::registry
