#include "components/SideFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "components/WriteAheadLog.h"

namespace {

const QLatin1String kJournal("-journal");
const QLatin1String kLog("-wal");

// The end of a journal that names a super-journal: the name's length and
// the sum of its bytes, big-endian, then the journal's magic.
constexpr unsigned char kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr off_t kSuperJournalEnd = 16;
// The engine's file layer takes names of up to 512 bytes; a longer one
// names nothing to it.
constexpr std::uint32_t kLongestName = 512;

std::uint32_t BigEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         bytes[3];
}

// Exactly `bytes` bytes of the regular file `fd` from `offset`: a read of
// such a file comes short only at its end.
bool ReadAt(int fd, off_t offset, void* data, std::size_t bytes) {
  return pread(fd, data, bytes, offset) == static_cast<ssize_t>(bytes);
}

// The name at the end of the journal open at `fd`, of `size` bytes, read as
// the engine reads it: a length of at most the layer's (a name that would
// start before the journal cannot be read) and a sum of the bytes (as the
// platform's char) that holds. The name ends at its first zero byte.
QByteArray SuperJournalAt(int fd, off_t size) {
  unsigned char end[kSuperJournalEnd];
  if (size < kSuperJournalEnd || !ReadAt(fd, size - kSuperJournalEnd, end, sizeof end) ||
      std::memcmp(end + 8, kJournalMagic, sizeof kJournalMagic) != 0)
    return {};
  const std::uint32_t length = BigEndian(end);
  if (length == 0 || length > kLongestName) return {};
  QByteArray name(static_cast<qsizetype>(length), '\0');
  if (!ReadAt(fd, size - kSuperJournalEnd - length, name.data(), length)) return {};
  std::uint32_t sum = BigEndian(end + 4);
  for (const char c : name) sum -= static_cast<std::uint32_t>(c);
  if (sum != 0) return {};
  return name.left(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0'));
}

}  // namespace

QString SideFiles::JournalOf(const QString& database) {
  return database + kJournal;
}

QString SideFiles::LogOf(const QString& database) {
  return database + kLog;
}

bool SideFiles::IsJournalOrLog(const QString& name) {
  return name.endsWith(kJournal) || name.endsWith(kLog);
}

bool SideFiles::Absent(const QString& name) {
  struct stat info {};
  return lstat(QFile::encodeName(name).constData(), &info) != 0 && errno == ENOENT;
}

// The header's read version is 2 in write-ahead-log mode.
bool SideFiles::InLogMode(const QString& database) {
  const int fd = open(QFile::encodeName(database).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  char cabecalho[20] = {};
  const bool lido = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                    read(fd, cabecalho, sizeof cabecalho) == static_cast<ssize_t>(sizeof cabecalho);
  close(fd);
  return lido && cabecalho[18] == 2;
}

bool SideFiles::JournalLeftToFinish(const QString& journal) {
  const int fd = open(QFile::encodeName(journal).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  char primeiro = 0;
  const ssize_t lido = fd < 0 ? -1 : read(fd, &primeiro, 1);
  if (fd >= 0) close(fd);
  return lido < 0 || (lido == 1 && primeiro != 0);
}

bool SideFiles::LogLeftToFinish(const QString& database, const QString& log) {
  return !WriteAheadLog::AddsNothing(QFile::encodeName(database).toStdString(),
                                     QFile::encodeName(log).toStdString());
}

QString SideFiles::SuperJournal(const QString& journal) {
  const int fd = open(QFile::encodeName(journal).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info {};
  const QByteArray name =
      fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? SuperJournalAt(fd, info.st_size) : QByteArray();
  close(fd);
  return QFile::decodeName(name);
}

QString SideFiles::LogThroughLink(const QString& database, const QString& link) {
  const QString target = QFileInfo(link).canonicalFilePath();
  struct stat info {};
  if (target.isEmpty() || stat(QFile::encodeName(target).constData(), &info) != 0 || !S_ISREG(info.st_mode))
    return {};
  return LogLeftToFinish(database, target) ? target : QString();
}

SideFiles::Left SideFiles::LeftToFinish(const QString& database) {
  const struct {
    QString (*nome)(const QString& database);
    bool (*pendente)(const QString& database, const QString& lado);
    // Where a symbolic link at the name leads, that a copy must take along.
    QString (*atraves)(const QString& database, const QString& lado);
    // The other file that a pending one names.
    QString (*nomeia)(const QString& lado);
  } kLados[] = {
      {JournalOf, [](const QString&, const QString& lado) { return JournalLeftToFinish(lado); }, nullptr,
       SuperJournal},
      {LogOf, LogLeftToFinish, LogThroughLink, nullptr},
  };
  for (const auto& [nome, pendente, atraves, nomeia] : kLados) {
    const QString lado = nome(database);
    struct stat info {};
    if (lstat(QFile::encodeName(lado).constData(), &info) != 0) {
      if (errno == ENOENT) continue;
      return {lado};
    }
    const ConfinedVfs::Refusal motivo = ConfinedVfs::Check(info);
    if (motivo == ConfinedVfs::Refusal::SymbolicLink && atraves)
      return {lado, motivo, atraves(database, lado)};
    if (motivo != ConfinedVfs::Refusal::None && motivo != ConfinedVfs::Refusal::OtherNames)
      return {lado, motivo};
    if (pendente(database, lado))
      return {lado, ConfinedVfs::Refusal::None, {}, nomeia ? nomeia(lado) : QString()};
  }
  return {};
}

void SideFiles::RemoveEmptyLog(const QString& log) {
  const QByteArray nome = QFile::encodeName(log);
  struct stat info {};
  if (lstat(nome.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_size == 0)
    unlink(nome.constData());
}
