#pragma once

namespace platform {

// File name of the SQLite engine library that the programs load at run time.
inline constexpr const char* kSqliteEngineLibrary = "libsqlite3.so.0";

}  // namespace platform
