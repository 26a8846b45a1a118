#pragma once
#include <QChar>
#include <QString>
#include <QStringList>

namespace windowtest {

// Names that hold nothing but blanks and control characters: each box that
// takes a recipe's name refuses them as it refuses an empty one.
inline QStringList NomesEmBranco() {
  return {QStringLiteral(" "), QStringLiteral("   "), QStringLiteral("\t"), QStringLiteral(" \t "),
          QString(QChar(0x00A0)), QString(QChar(0x3000)) + QLatin1Char(' '), QStringLiteral(" \n ")};
}

}  // namespace windowtest
