#include "tests/support/CaseDeadline.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

// How long past its bound a case that takes no events is given before the
// program ends.
constexpr std::chrono::seconds kGrace{60};
// Between two rounds of closing, once a case is past its bound.
constexpr int kCloseEveryMs = 50;

void CloseModals() {
  while (QWidget* modal = QApplication::activeModalWidget()) {
    if (!modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      box->done(QMessageBox::Cancel);
    else if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->done(QDialog::Rejected);
    else
      modal->close();
    if (QApplication::activeModalWidget() == modal) return;  // it would not close
  }
}

}  // namespace

CaseDeadline::CaseDeadline(std::chrono::seconds bound) : bound_(bound) {
  deadline_.setSingleShot(true);
  deadline_.callOnTimeout([this] { Passed(); });
  closer_.setInterval(kCloseEveryMs);
  closer_.callOnTimeout(&CloseModals);
  watch_ = std::thread([this] { Watch(); });
}

CaseDeadline::~CaseDeadline() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;
  }
  changed_.notify_all();
  watch_.join();
  ::testing::UnitTest::GetInstance()->listeners().Release(this);
}

void CaseDeadline::OnTestStart(const ::testing::TestInfo& info) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    running_ = std::string(info.test_suite_name()) + "." + info.name();
    ++started_;
  }
  changed_.notify_all();
  deadline_.start(std::chrono::duration_cast<std::chrono::milliseconds>(bound_));
}

void CaseDeadline::OnTestEnd(const ::testing::TestInfo&) {
  deadline_.stop();
  closer_.stop();
  {
    std::lock_guard<std::mutex> hold(lock_);
    running_.clear();
  }
  changed_.notify_all();
}

void CaseDeadline::Passed() {
  ADD_FAILURE() << "the case ran past its bound of " << bound_.count()
                << " s: every modal window is closed from now on, so that what waits on one ends";
  CloseModals();
  closer_.start();
}

// The case's thread may be blocked where no timer runs: this thread sees
// the case still under way past its bound and the grace, and ends the
// program with a message instead of leaving it to CTest's bound.
void CaseDeadline::Watch() {
  std::unique_lock<std::mutex> hold(lock_);
  while (!stopping_) {
    if (running_.empty()) {
      changed_.wait(hold);
      continue;
    }
    const unsigned watched = started_;
    const bool changed = changed_.wait_for(hold, bound_ + kGrace, [&] {
      return stopping_ || started_ != watched || running_.empty();
    });
    if (changed) continue;
    std::fprintf(stderr, "%s ran %lld s past its bound of %lld s taking no events: the program ends\n",
                 running_.c_str(), static_cast<long long>(kGrace.count()),
                 static_cast<long long>(bound_.count()));
    std::fflush(stderr);
    _exit(3);
  }
}

void InstallCaseDeadline(CaseDeadline& deadline) {
  ::testing::UnitTest::GetInstance()->listeners().Append(&deadline);
}
