#pragma once
// A bound of each test case's own, far below CTest's bound of the whole
// program: a case still running when it passes fails with a message saying
// so, and every modal window is closed, again as each shows, until the case
// ends, so that a nested loop that nobody answers ends and the case's own
// checks report what they saw. A case that takes no events by then (its
// thread blocked outside any event loop) ends the program a while later,
// naming the case.
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class CaseDeadline : public ::testing::EmptyTestEventListener {
 public:
  explicit CaseDeadline(std::chrono::seconds bound);
  ~CaseDeadline() override;
  CaseDeadline(const CaseDeadline&) = delete;
  CaseDeadline& operator=(const CaseDeadline&) = delete;

  void OnTestStart(const ::testing::TestInfo& info) override;
  void OnTestEnd(const ::testing::TestInfo& info) override;

 private:
  void Passed();
  void Watch();

  const std::chrono::seconds bound_;
  QTimer deadline_;
  QTimer closer_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::string running_;  // the case under way; empty between cases
  unsigned started_ = 0;  // cases started, so that the watch tells one from the next
  bool stopping_ = false;
  std::thread watch_;
};

// Appends the bound to the listeners of the test program; the caller keeps it
// and it takes itself out again when it ends.
void InstallCaseDeadline(CaseDeadline& deadline);
