/*
 * Checks the failure codes the library hands to callers, and where it writes about a failed read.
 * The second test sends both standard streams into files, reads from a closed descriptor, then
 * compares what each file got.
 */
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>

#include "OndrelApi.h"
#include "tests/support/TempDir.h"

namespace hidtest {
namespace {

// Callers know the library's failures by these numbers.
TEST(LastError, TheLibrarysCodesKeepTheirNumbersAndHaveTexts) {
  const struct {
    int code;
    int number;
  } cases[] = {{ondrel::kInvalidHandle, 6}, {ondrel::kTableFull, 14},      {ondrel::kInvalidParameter, 87},
               {ondrel::kNoAccess, 998},    {ondrel::kInvalidIndex, 1413}, {ondrel::kTimeout, 1460}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.code, c.number);
    ASSERT_NE(ondrel::errorText(c.code), nullptr) << c.number;
    EXPECT_GT(std::strlen(ondrel::errorText(c.code)), 0u);
  }
  EXPECT_EQ(ondrel::errorText(ENOENT), nullptr) << "the system's own codes keep the system's texts";
}

// Redirects a standard stream into a file while it lives.
class Captured {
 public:
  Captured(int stream, const QString& file) : stream_(stream), saved_(dup(stream)) {
    // Text buffered earlier goes out to the old target before the descriptor is switched.
    std::fflush(nullptr);
    const int fd = open(file.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, stream);
    close(fd);
  }
  ~Captured() {
    // Flushes while the stream still leads to the file; after the dup2 the buffered text would
    // land on the restored stream.
    std::fflush(nullptr);
    dup2(saved_, stream_);
    close(saved_);
  }

 private:
  int stream_;
  int saved_;
};

TEST(LastError, AFailedReportReadIsToldOnStandardErrorOnly) {
  TempDir dir;
  std::int32_t closed = 900;  // a handle that names nothing
  while (fcntl(closed, F_GETFD) != -1) ++closed;
  std::uint8_t report[8];
  // Starts at 7 so that the 0 expected below must come from the call.
  std::uint32_t count = 7;
  {
    Captured out(STDOUT_FILENO, dir.file("out.txt"));
    Captured err(STDERR_FILENO, dir.file("err.txt"));
    EXPECT_EQ(ondrel()._MPUSBRead(closed, report, sizeof report, &count, 50, -1), 0u);
  }
  EXPECT_EQ(count, 0u);
  // Read only after the block, whose end flushes and restores both streams.
  QFile out(dir.file("out.txt")), err(dir.file("err.txt"));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  ASSERT_TRUE(err.open(QIODevice::ReadOnly));
  EXPECT_TRUE(out.readAll().isEmpty());
  EXPECT_TRUE(err.readAll().startsWith("Error: "));
}

}  // namespace
}  // namespace hidtest
