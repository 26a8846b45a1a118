// What tells two versions of a file read without a lock apart: every change
// that a writer makes to the file or beside it, including those that keep
// its size and its times, and none where nothing changed.
#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "components/FileVersion.h"
#include "tests/components/SqliteFixture.h"

namespace {

class FileVersionTest : public SqliteTest {
 protected:
  // The file "db" of 8 KiB, and beside it what `beside` names, of 64 bytes.
  std::string Make(const QStringList& beside = {}) {
    Write(dir.file("db"), QByteArray(8192, 'a'));
    for (const QString& suffix : beside) Write(dir.file("db" + suffix), QByteArray(64, 'b'));
    return QFile::encodeName(dir.file("db")).toStdString();
  }

  static void Write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // Overwrites `bytes` at `offset` in place, then gives the file back the
  // modification time it had.
  static void Overwrite(const QString& name, qint64 offset, const QByteArray& bytes) {
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(name).constData(), &before), 0);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(name).constData(), times, 0), 0);
  }
};

TEST_F(FileVersionTest, AFileThatNothingChangedIsTheSameVersion) {
  for (const QStringList& beside : {QStringList{}, QStringList{"-wal", "-shm"}, QStringList{"-journal"}}) {
    const std::string path = Make(beside);
    EXPECT_EQ(FileVersion::Of(path), FileVersion::Of(path)) << beside.join(' ').toStdString();
  }
}

// Each change, from a file with a log and its shared memory beside it.
TEST_F(FileVersionTest, EachChangeOfTheFileOrBesideItIsAnotherVersion) {
  const struct {
    const char* name;
    std::function<void(const TempDir&)> change;
  } kChanges[] = {
      {"a byte of the file, its size and modification time kept",
       [](const TempDir& d) { Overwrite(d.file("db"), 4000, "z"); }},
      {"the file grown", [](const TempDir& d) { Write(d.file("db"), QByteArray(8704, 'a')); }},
      {"the file replaced by a copy of it",
       [](const TempDir& d) {
         Write(d.file("copy"), QByteArray(8192, 'a'));
         ASSERT_EQ(std::rename(QFile::encodeName(d.file("copy")).constData(),
                               QFile::encodeName(d.file("db")).constData()),
                   0);
       }},
      {"the file given another name",
       [](const TempDir& d) {
         ASSERT_EQ(link(QFile::encodeName(d.file("db")).constData(),
                        QFile::encodeName(d.file("other")).constData()),
                   0);
       }},
      {"the log taken away", [](const TempDir& d) { ASSERT_TRUE(QFile::remove(d.file("db-wal"))); }},
      {"a journal put beside it", [](const TempDir& d) { Write(d.file("db-journal"), QByteArray(1, '\0')); }},
      {"the log's header rewritten, its size and modification time kept",
       [](const TempDir& d) { Overwrite(d.file("db-wal"), 16, "salt"); }},
      {"the shared memory's header rewritten, its size and modification time kept",
       [](const TempDir& d) { Overwrite(d.file("db-shm"), 8, "c"); }},
  };
  for (const auto& [name, change] : kChanges) {
    SCOPED_TRACE(name);
    const std::string path = Make({"-wal", "-shm"});
    QFile::remove(dir.file("db-journal"));
    QFile::remove(dir.file("other"));
    const FileVersion before = FileVersion::Of(path);
    change(dir);
    EXPECT_NE(FileVersion::Of(path), before);
  }
}

TEST_F(FileVersionTest, AFileThatCannotBeReadIsNoVersion) {
  const std::string path = QFile::encodeName(dir.file("absent")).toStdString();
  EXPECT_NE(FileVersion::Of(path), FileVersion::Of(path));
  ASSERT_EQ(mkdir(QFile::encodeName(dir.file("folder")).constData(), 0700), 0);
  const std::string folder = QFile::encodeName(dir.file("folder")).toStdString();
  EXPECT_NE(FileVersion::Of(folder), FileVersion::Of(folder));
}

}  // namespace
