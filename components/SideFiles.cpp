#include "components/SideFiles.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "components/WriteAheadLog.h"

namespace {

const QLatin1String kJournal("-journal");
const QLatin1String kLog("-wal");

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

SideFiles::Left SideFiles::LeftToFinish(const QString& database) {
  const struct {
    QString (*nome)(const QString& database);
    bool (*pendente)(const QString& database, const QString& lado);
  } kLados[] = {{JournalOf, [](const QString&, const QString& lado) { return JournalLeftToFinish(lado); }},
                {LogOf, LogLeftToFinish}};
  for (const auto& [nome, pendente] : kLados) {
    const QString lado = nome(database);
    struct stat info {};
    if (lstat(QFile::encodeName(lado).constData(), &info) != 0) {
      if (errno == ENOENT) continue;
      return {lado};
    }
    const ConfinedVfs::Refusal motivo = ConfinedVfs::Check(info);
    if (motivo != ConfinedVfs::Refusal::None && motivo != ConfinedVfs::Refusal::OtherNames)
      return {lado, motivo};
    if (pendente(database, lado)) return {lado};
  }
  return {};
}

void SideFiles::RemoveEmptyLog(const QString& log) {
  const QByteArray nome = QFile::encodeName(log);
  struct stat info {};
  if (lstat(nome.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_size == 0)
    unlink(nome.constData());
}
