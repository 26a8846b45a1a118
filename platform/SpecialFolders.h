#pragma once
#include <QString>

namespace platform {

// The shell's special folders that the programs ask for, by the numbers the
// callers use for them.
inline constexpr int kCsidlPersonal = 5;        // the user's documents
inline constexpr int kCsidlAppData = 26;        // the user's application data
inline constexpr int kCsidlCommonAppData = 35;  // application data of every user

// The folder's path without a trailing separator; empty for a folder that this
// system does not have. Both application-data folders are the writable data
// location of the user, as no shared writable one exists here.
QString specialFolder(int csidl);

}  // namespace platform
