#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// What writing a new file came to.
enum class NewFileResult {
  Written,  // the file is at its path, whole
  Exists,   // a file of that name was there: left as it is, nothing written
  Failed,   // nothing written; `reason` says why
};

struct NewFileOutcome {
  NewFileResult result;
  QString reason;
  int error = 0;  // the system's error number behind `reason`, when there is one
};

// Why no new file could be made in the folder of `path`: the system's error
// number, 0 when one can. Leaves nothing in the folder.
int NewFileFolderProblem(const QString& path);

// Puts `content` at `path` as a new file in one step: it is written and
// flushed under no name where the file system allows (else under a
// temporary name beside it, removed on every failure), then linked to
// `path` without ever replacing a file another program made there meanwhile.
NewFileOutcome WriteNewFile(const QString& path, const QByteArray& content);

}  // namespace platform
