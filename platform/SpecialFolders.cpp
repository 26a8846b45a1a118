/*
 * Finds the number in a small table and asks Qt for that location's writable path on each call.
 */
#include "platform/SpecialFolders.h"

#include <QStandardPaths>
#include <array>

namespace platform {
namespace {

struct FolderRow {
  int csidl;
  QStandardPaths::StandardLocation location;
};

constexpr std::array kFolders{
    FolderRow{kCsidlPersonal, QStandardPaths::DocumentsLocation},
    FolderRow{kCsidlAppData, QStandardPaths::GenericDataLocation},
    FolderRow{kCsidlCommonAppData, QStandardPaths::GenericDataLocation},
};

}  // namespace

QString specialFolder(int csidl) {
  for (const FolderRow& row : kFolders) {
    if (row.csidl == csidl) return QStandardPaths::writableLocation(row.location);
  }
  // A number without a row ends here, so a new folder needs its row above.
  return {};
}

}  // namespace platform
