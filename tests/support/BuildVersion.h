#pragma once
#include <gtest/gtest.h>

#include <QString>

// Whether `text` is the version this build was made as: the project's version
// of the build files, followed by " (commit)" when the sources are a git
// working copy of their own, that commit being one of the repository's.
::testing::AssertionResult IsBuildVersion(const QString& text);
