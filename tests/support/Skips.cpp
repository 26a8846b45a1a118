/*
 * Reads gtest's global skip count, so call it only after the run.
 */
#include "tests/support/Skips.h"

#include <gtest/gtest.h>

int ResultShowingSkips(int result) {
  const ::testing::UnitTest& suite = *::testing::UnitTest::GetInstance();
  if (result == 0 && suite.skipped_test_count() > 0) return kSkipExitCode;
  return result;
}
