#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// A double in the general format of stored settings: at most 15 significant
// digits, "." as decimal separator, plain digits while the decimal exponent
// lies between -4 and 14 and "d.dddE-x" otherwise (1E15, 1.5E-5); "NAN",
// "INF" and "-INF" for the values that are not numbers.
QString generalFloatText(double value);

// Reads a decimal or scientific number with "." as separator, blanks around
// it allowed, and what generalFloatText writes; nothing for any other text.
std::optional<double> parseFloatText(QStringView text);
