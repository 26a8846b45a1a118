#pragma once
// CTest counts a test process that exits with this code as skipped: a part
// whose cases all passed but some skipped (a right the machine does not give,
// a file system it cannot mount) shows so in the run's summary instead of
// passing unseen. A failure anywhere in the part still fails it.
constexpr int kSkipExitCode = 77;

// RUN_ALL_TESTS's result, or kSkipExitCode where nothing failed and a case
// skipped.
int ResultShowingSkips(int result);
