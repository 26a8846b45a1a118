#include "platform/NewFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t kMode = 0666;  // less the umask, as any new file

QByteArray Native(const QString& path) {
  return QFile::encodeName(path);
}

QByteArray FolderOf(const QString& path) {
  return Native(QFileInfo(path).absolutePath());
}

NewFileOutcome Failure(int error) {
  return {NewFileResult::Failed, qt_error_string(error), error};
}

// Writes the whole content and flushes it to the disk; the error number, 0
// when it is all there.
int WriteAll(int fd, const QByteArray& content) {
  qsizetype done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.constData() + done, static_cast<size_t>(content.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += n;
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// The new name in the folder lasts once the folder's entry is on the disk.
void SyncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int OpenUnnamed(const QByteArray& folder) {
  return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kMode);
}

// An unnamed file given a name: linking never replaces what is there.
// Failed without a reason when the link cannot be made so (no /proc), so
// that the named way is tried.
NewFileOutcome LinkUnnamed(int fd, const QByteArray& target) {
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
    return {NewFileResult::Written, {}};
  if (errno == EEXIST) return {NewFileResult::Exists, {}};
  return {NewFileResult::Failed, {}};
}

// A file system without hard links (FAT) may still rename without
// replacing; one that can do neither gets the name claimed first, so that a
// file made meanwhile is never replaced. `moved` tells whether the
// temporary file went under the target's name.
NewFileOutcome Name(const QByteArray& temporary, const QByteArray& target, bool& moved) {
  if (::link(temporary.constData(), target.constData()) == 0) return {NewFileResult::Written, {}};
  if (errno == EEXIST) return {NewFileResult::Exists, {}};
  moved = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0;
  if (moved) return {NewFileResult::Written, {}};
  if (errno == EEXIST) return {NewFileResult::Exists, {}};
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return Failure(errno);
  const int claim = ::open(target.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kMode);
  if (claim < 0) return errno == EEXIST ? NewFileOutcome{NewFileResult::Exists, {}} : Failure(errno);
  ::close(claim);
  moved = ::rename(temporary.constData(), target.constData()) == 0;
  if (moved) return {NewFileResult::Written, {}};
  const int error = errno;
  ::unlink(target.constData());
  return Failure(error);
}

// A temporary name beside the target, made only now that the content is
// ready, and gone again on every way out but the one that renamed it.
NewFileOutcome WriteNamed(const QByteArray& target, const QByteArray& content) {
  QByteArray temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    fd = ::open(temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kMode);
    if (fd < 0 && errno != EEXIST) return Failure(errno);
  }
  if (fd < 0) return Failure(EEXIST);
  const int error = WriteAll(fd, content);
  ::close(fd);
  bool moved = false;
  const NewFileOutcome outcome = error ? Failure(error) : Name(temporary, target, moved);
  if (!moved) ::unlink(temporary.constData());
  return outcome;
}

}  // namespace

int NewFileFolderProblem(const QString& path) {
  const QByteArray folder = FolderOf(path);
  const int fd = OpenUnnamed(folder);
  if (fd >= 0) {
    ::close(fd);
    return 0;
  }
  return ::access(folder.constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

NewFileOutcome WriteNewFile(const QString& path, const QByteArray& content) {
  const QByteArray target = Native(path);
  const int fd = OpenUnnamed(FolderOf(path));
  if (fd >= 0) {
    const int error = WriteAll(fd, content);
    const NewFileOutcome outcome = error ? Failure(error) : LinkUnnamed(fd, target);
    ::close(fd);
    if (outcome.result == NewFileResult::Written) SyncFolder(FolderOf(path));
    if (outcome.result != NewFileResult::Failed || !outcome.reason.isEmpty()) return outcome;
  }
  NewFileOutcome outcome = WriteNamed(target, content);
  if (outcome.result == NewFileResult::Written) SyncFolder(FolderOf(path));
  return outcome;
}

}  // namespace platform
