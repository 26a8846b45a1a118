#pragma once
#include <QString>

namespace platform {

// A named value of the running program's version, in place of the version
// block that a Windows program file carries. "FileVersion" is the version the
// program was built as: the project's version, followed by the commit in
// parentheses when the build had one. Names ignore case; a name the program
// lacks gives the empty text.
QString programVersionValue(const QString& name);

}  // namespace platform
