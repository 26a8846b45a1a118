#pragma once
#include <cstdint>
#include <string>

// What a database file read without any lock is at one moment, told closely
// enough that two equal ones, one taken before a read and one after it,
// leave no write of the file between them that the read could have seen:
// - the file at the name (device, inode, links, size, change and status
//   change times to the nanosecond) and a digest of all its bytes: a write
//   into it changes the bytes, or, where it put back the very bytes before,
//   its times, unless the clock of the file system did not move between
//   the two writes;
// - each of its journal, log and shared memory: whether it is there, the
//   same stat fields, and its first bytes (the headers that a writer
//   changes, the shared memory's among them, which is written through a
//   mapping that need not touch its times). A writer of the file works
//   through one of them, and one that lies there while the file is written
//   is there at one of the two moments or changed between them.
class FileVersion {
 public:
  // The file at `path` (links followed, as the engine opens it) and what
  // lies beside it now. A file that cannot be read whole is one version
  // only of itself: no two of them are equal.
  static FileVersion Of(const std::string& path);

  bool operator==(const FileVersion& other) const;
  bool operator!=(const FileVersion& other) const { return !(*this == other); }

 private:
  static constexpr int kFirstBytes = 136;
  struct Name {
    bool present = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t links = 0;
    std::int64_t size = 0;
    std::int64_t changed = 0;
    std::int64_t statusChanged = 0;
    unsigned char first[kFirstBytes] = {};
    bool operator==(const Name&) const = default;
  };
  static Name Beside(const std::string& name);

  bool whole = false;
  Name file;
  std::uint64_t digest = 0;
  Name journal;
  Name log;
  Name sharedMemory;
};
