#pragma once
#include <QStringView>
#include <cstdint>
#include <optional>

namespace platform {

// An integer written as text the way settings files hold it: optional blanks
// around it, an optional sign, then decimal digits or hexadecimal ones after
// "$" or "0x". Nothing else may follow. Hexadecimal texts of up to 16 digits
// are taken as the 64 bits they spell.
std::optional<std::int64_t> parseIntegerText(QStringView text);

}  // namespace platform
