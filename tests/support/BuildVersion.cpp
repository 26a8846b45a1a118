/*
 * Checks a version text in two stages: its form against the project's version, then its commit
 * against the repository, asked through git. Where the sources are not a working copy of their
 * own, the form alone decides.
 */
#include "tests/support/BuildVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The output of git run on the sources; empty when it fails.
QString Git(const QStringList& arguments) {
  QProcess git;
  git.start(QStringLiteral("git"), QStringList{"-C", NEXILO_SOURCE_DIR} + arguments);
  if (!git.waitForFinished(30000) || git.exitStatus() != QProcess::NormalExit || git.exitCode() != 0)
    return {};
  return QString::fromUtf8(git.readAllStandardOutput()).trimmed();
}

bool SourcesAreAWorkingCopy() {
  const QString top = Git({"rev-parse", "--show-toplevel"});
  // Sources unpacked inside some other repository get that outer folder as top level, so the paths
  // differ and the answer is false. Canonical paths keep a symbolic link from making equal folders
  // look different.
  return !top.isEmpty() && QFileInfo(top).canonicalFilePath() ==
                               QFileInfo(QStringLiteral(NEXILO_SOURCE_DIR)).canonicalFilePath();
}

}  // namespace

::testing::AssertionResult IsBuildVersion(const QString& text) {
  // Escaping keeps the version's dots literal. For version 1.2.0, "1.2.0 (0123abcdef)" captures
  // 0123abcdef, and "1.2.0" alone leaves the capture empty.
  const QRegularExpression form(QStringLiteral("^%1(?: \\(([0-9a-f]{10})\\))?$")
                                    .arg(QRegularExpression::escape(QStringLiteral(NEXILO_PROJECT_VERSION))));
  const QRegularExpressionMatch match = form.match(text);
  if (!match.hasMatch()) {
    return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" is not version "
                                         << NEXILO_PROJECT_VERSION << " with an optional commit";
  }
  const QString commit = match.captured(1);
  if (!SourcesAreAWorkingCopy()) return ::testing::AssertionSuccess();
  if (commit.isEmpty()) return ::testing::AssertionFailure() << "the commit built from is missing";
  // An id that names a tree or a blob fails here too.
  if (Git({"cat-file", "-t", commit}) != QLatin1String("commit")) {
    return ::testing::AssertionFailure() << commit.toStdString() << " is no commit of the sources";
  }
  return ::testing::AssertionSuccess();
}
