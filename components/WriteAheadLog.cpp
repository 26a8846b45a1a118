#include "components/WriteAheadLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace {

constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kVersion = 3007000;
constexpr off_t kHeader = 32;
constexpr off_t kFrameHeader = 24;
// Where the database file's header keeps its page size (1 standing for
// 65536), and how much of the header is read.
constexpr int kPageSizeAt = 16;
constexpr int kDatabaseHeader = 100;

std::uint32_t BigEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::uint32_t LittleEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[0];
}

// The log's checksum: two sums over pairs of 32-bit words, in the byte
// order that the magic's last bit names, carried from one frame to the next.
struct Checksum {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  bool bigEndian = false;

  // `bytes` is a multiple of 8.
  void Add(const unsigned char* data, std::size_t bytes) {
    for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
      first += (bigEndian ? BigEndian(data + i) : LittleEndian(data + i)) + second;
      second += (bigEndian ? BigEndian(data + i + 4) : LittleEndian(data + i + 4)) + first;
    }
  }
  // The two sums as the header or a frame's header keeps them at `at`.
  bool Matches(const unsigned char* at) const { return first == BigEndian(at) && second == BigEndian(at + 4); }
};

// A regular file opened for reading without waiting (a named pipe put at the
// name cannot hold it), and its size; not open otherwise.
class Reader {
 public:
  Reader(const std::string& path, int flags) {
    fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    struct stat info {};
    if (fd_ >= 0 && (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
      close(fd_);
      fd_ = -1;
    }
    size_ = info.st_size;
  }
  ~Reader() {
    if (fd_ >= 0) close(fd_);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  off_t Size() const { return size_; }
  // Exactly `bytes` bytes from `offset`.
  bool Read(off_t offset, unsigned char* data, std::size_t bytes) const {
    while (bytes > 0) {
      const ssize_t got = pread(fd_, data, bytes, offset);
      if (got <= 0) return false;
      data += got;
      bytes -= static_cast<std::size_t>(got);
      offset += got;
    }
    return true;
  }

 private:
  int fd_ = -1;
  off_t size_ = 0;
};

// What the engine takes of a log: its page size, and for each page that a
// commit changed the offset of its last such frame's page, with the
// database's size in pages after the last commit. `valid` is false where
// the engine would refuse the log, not ignore it.
struct Changes {
  bool valid = true;
  std::uint32_t pageSize = 0;
  std::uint32_t pages = 0;
  std::map<std::uint32_t, off_t> last;
};

Changes Refused() {
  Changes changes;
  changes.valid = false;
  return changes;
}

Changes Read(const Reader& log) {
  Changes changes;
  unsigned char header[kHeader];
  if (log.Size() <= kHeader) return changes;
  if (!log.Read(0, header, sizeof header)) return Refused();
  const std::uint32_t magic = BigEndian(header);
  const std::uint32_t pageSize = BigEndian(header + 8);
  if ((magic & ~1u) != kMagic || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
    return changes;
  Checksum sum{0, 0, (magic & 1u) != 0};
  sum.Add(header, kHeader - 8);
  if (!sum.Matches(header + kHeader - 8)) return changes;
  if (BigEndian(header + 4) != kVersion) return Refused();
  changes.pageSize = pageSize;
  const off_t frameSize = kFrameHeader + pageSize;
  std::vector<unsigned char> frame(static_cast<std::size_t>(frameSize));
  std::map<std::uint32_t, off_t> pending;
  for (off_t at = kHeader; at + frameSize <= log.Size(); at += frameSize) {
    if (!log.Read(at, frame.data(), frame.size())) return Refused();
    const std::uint32_t page = BigEndian(frame.data());
    if (page == 0 || std::memcmp(frame.data() + 8, header + 16, 8) != 0) break;
    sum.Add(frame.data(), 8);
    sum.Add(frame.data() + kFrameHeader, pageSize);
    if (!sum.Matches(frame.data() + 16)) break;
    // Frames after the last commit are no change yet.
    pending[page] = at + kFrameHeader;
    if (const std::uint32_t size = BigEndian(frame.data() + 4); size != 0) {
      changes.pages = size;
      for (const auto& [number, offset] : pending) changes.last[number] = offset;
      pending.clear();
    }
  }
  return changes;
}

}  // namespace

bool WriteAheadLog::AddsNothing(const std::string& database, const std::string& log) {
  const Reader wal(log, O_NOFOLLOW);
  if (!wal.IsOpen()) return false;
  const Changes changes = Read(wal);
  if (!changes.valid) return false;
  if (changes.last.empty()) return true;
  const Reader file(database, 0);
  unsigned char header[kDatabaseHeader];
  if (!file.IsOpen() || !file.Read(0, header, sizeof header)) return false;
  const std::uint32_t pageSize = std::uint32_t{header[kPageSizeAt]} << 8 | header[kPageSizeAt + 1];
  if ((pageSize == 1 ? 65536u : pageSize) != changes.pageSize ||
      file.Size() != off_t{changes.pages} * changes.pageSize)
    return false;
  std::vector<unsigned char> inLog(changes.pageSize);
  std::vector<unsigned char> inFile(changes.pageSize);
  for (const auto& [page, at] : changes.last) {
    if (page > changes.pages || !wal.Read(at, inLog.data(), inLog.size()) ||
        !file.Read(off_t{page - 1} * changes.pageSize, inFile.data(), inFile.size()) || inLog != inFile)
      return false;
  }
  return true;
}
