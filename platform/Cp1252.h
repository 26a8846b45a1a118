#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// Texts stored in databases and on devices are bytes of the Windows-1252 code
// page. A character outside the code page becomes "?"; the five byte values the
// code page leaves undefined pass through as the control characters of the same
// value, so that every stored byte survives a round trip.
QByteArray toCp1252(QStringView text);
QString fromCp1252(QByteArrayView bytes);

}  // namespace platform
