#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <optional>

// How the registry storage reads a stored value as each of its types. A text
// value stands for a registry string, a byte array for a binary value and a
// text list for a multi-string; numbers of a native store are taken as they
// come. Each function answers nothing when the value is not of a form its
// read accepts.
namespace components::registry {

// The value's bytes as a raw read sees them: binary as is, texts as UTF-16
// with their terminating zeros, numbers in little-endian order.
std::optional<QByteArray> rawBytes(const QVariant& value);
// Numbers, integer texts and binary values of at most 8 bytes.
std::optional<std::int64_t> integerOf(const QVariant& value);
// Texts, and binary values taken as UTF-16 text.
std::optional<QString> textOf(const QVariant& value);
// Text lists, texts and binary values taken as UTF-16 multi-strings, each up
// to the first empty line.
std::optional<QStringList> linesOf(const QVariant& value);

// A double as the 8 bytes of its IEEE-754 form, little-endian, and back; a
// shorter byte array fills the low bytes and leaves the rest zero.
QByteArray doubleBytes(double value);
double doubleOf(const QByteArray& bytes);

}  // namespace components::registry
