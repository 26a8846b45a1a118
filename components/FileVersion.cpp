#include "components/FileVersion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kChunk = 256 * 1024;
constexpr std::uint64_t kMix = 0x100000001b3ULL;

std::int64_t Nanoseconds(const struct timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Opened without waiting (a named pipe put at the name) and, for what lies
// beside the file, without following a link: the engine refuses those.
int OpenToRead(const std::string& name, bool follow) {
  return open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
}

}  // namespace

// The times come of the descriptor's own stat, the bytes of its reads: a
// file put at the name between the two is not taken for the one read. The
// bytes read must be as many as its size when the read began and ended.
FileVersion FileVersion::Of(const std::string& path) {
  FileVersion version;
  version.journal = Beside(path + "-journal");
  version.log = Beside(path + "-wal");
  version.sharedMemory = Beside(path + "-shm");
  const int fd = OpenToRead(path, true);
  if (fd < 0) return version;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return version;
  }
  std::vector<char> chunk(kChunk);
  std::uint64_t digest = 0;
  std::int64_t total = 0;
  ssize_t read = 0;
  while ((read = ::read(fd, chunk.data(), chunk.size())) > 0) {
    digest = (digest ^ std::hash<std::string_view>{}(std::string_view(chunk.data(), static_cast<std::size_t>(read)))) *
             kMix;
    total += read;
  }
  struct stat after {};
  const bool whole = read == 0 && fstat(fd, &after) == 0 && total == info.st_size && after.st_size == info.st_size;
  close(fd);
  if (!whole) return version;
  version.whole = true;
  version.digest = digest;
  version.file = {true,
                  static_cast<std::uint64_t>(info.st_dev),
                  static_cast<std::uint64_t>(info.st_ino),
                  static_cast<std::uint64_t>(info.st_nlink),
                  static_cast<std::int64_t>(info.st_size),
                  Nanoseconds(info.st_mtim),
                  Nanoseconds(info.st_ctim),
                  {}};
  return version;
}

// A name that cannot be asked for, other than an absent one, is there with
// its error in place of its size.
FileVersion::Name FileVersion::Beside(const std::string& name) {
  Name beside;
  struct stat info {};
  if (lstat(name.c_str(), &info) != 0) {
    beside.present = errno != ENOENT;
    beside.size = beside.present ? -errno : 0;
    return beside;
  }
  beside.present = true;
  beside.device = static_cast<std::uint64_t>(info.st_dev);
  beside.inode = static_cast<std::uint64_t>(info.st_ino);
  beside.links = static_cast<std::uint64_t>(info.st_nlink);
  beside.size = static_cast<std::int64_t>(info.st_size);
  beside.changed = Nanoseconds(info.st_mtim);
  beside.statusChanged = Nanoseconds(info.st_ctim);
  if (!S_ISREG(info.st_mode)) return beside;
  const int fd = OpenToRead(name, false);
  if (fd < 0) return beside;
  const ssize_t read = pread(fd, beside.first, sizeof beside.first, 0);
  close(fd);
  if (read < 0) beside.size = -1;
  return beside;
}

bool FileVersion::operator==(const FileVersion& other) const {
  return whole && other.whole && file == other.file && digest == other.digest && journal == other.journal &&
         log == other.log && sharedMemory == other.sharedMemory;
}
