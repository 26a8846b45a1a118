// The tests' waits for a modal dialog: a wait the step before left without
// a dialog fails and never acts on the dialog of the step after, where it
// would take one window for another; a handler that fails fatally leaves no
// dialog open behind it.
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/windows/MainWindowFixture.h"

namespace windowtest {
namespace {

class ModalWaitTest : public MainWindowFixture {
 protected:
  // The dialog's exec() with `handler` as its wait, the failures reported
  // meanwhile caught into failures_.
  int ExecCatching(QDialog& dialog, const std::function<void(QWidget&)>& handler) {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures_);
    OnModal(handler);
    return dialog.exec();
  }

  // Once the handler that calls this has returned, closes the dialog,
  // accepted, if nothing did, and notes it: a dialog left open ends the
  // case with a failure instead of waiting for ever.
  void CloseIfLeftOpen(QWidget& modal) {
    QTimer::singleShot(0, &modal, [this, &modal] {
      if (!modal.isVisible()) return;
      leftOpen_.push_back(modal.objectName().toStdString());
      static_cast<QDialog&>(modal).accept();
    });
  }

  void ExpectFailure(int i, ::testing::TestPartResult::Type type, int line, const std::string& text) {
    const ::testing::TestPartResult& failure = failures_.GetTestPartResult(i);
    EXPECT_EQ(failure.type(), type) << failure.message();
    EXPECT_STREQ(failure.file_name(), __FILE__);
    EXPECT_EQ(failure.line_number(), line);
    EXPECT_NE(std::string(failure.message()).find(text), std::string::npos) << failure.message();
  }

  ::testing::TestPartResultArray failures_;
  std::vector<std::string> leftOpen_;
};

TEST_F(ModalWaitTest, AWaitNoDialogAnsweredFailsAndLeavesTheNextDialogToTheNextWait) {
  Start();
  QDialog dialog(&Window());
  auto* label = new QLabel(QStringLiteral("the next step's"), &dialog);
  QString staleSaw;
  QString nextSaw;
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // The step this wait was for opened no dialog.
    OnModal([&staleSaw](QWidget& modal) { staleSaw = modal.findChild<QLabel*>()->text(); });
    OnModal([&nextSaw](QWidget& modal) {
      nextSaw = modal.findChild<QLabel*>()->text();
      static_cast<QDialog&>(modal).reject();
    });
  }
  dialog.exec();
  EXPECT_EQ(staleSaw, QString());
  EXPECT_EQ(nextSaw, label->text());
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("no dialog opened"), std::string::npos)
      << failures.GetTestPartResult(0).message();
}

// A wait queued from a dialog's own wait is for the dialog that one opens:
// it does not take the place of the wait it was queued from.
TEST_F(ModalWaitTest, AWaitQueuedInsideADialogDoesNotEndTheWaitOutside) {
  Start();
  QDialog outer(&Window());
  int innerShown = 0;
  OnModal([this, &innerShown](QWidget& modal) {
    QDialog inner(&modal);
    OnModal([&innerShown](QWidget& innerModal) {
      ++innerShown;
      static_cast<QDialog&>(innerModal).reject();
    });
    inner.exec();
    static_cast<QDialog&>(modal).accept();
  });
  EXPECT_EQ(outer.exec(), QDialog::Accepted);
  EXPECT_EQ(innerShown, 1);
}

// A handler whose assertion fails returns with its dialog open: the dialog
// closes, so that the step's exec() returns and nothing waits for a person
// behind the failing case, and the failures reach the test as they were
// reported, once each, though the test catches them.
TEST_F(ModalWaitTest, AHandlerThatFailsFatallyLeavesNoDialogOpen) {
  Start();
  QDialog dialog(&Window());
  dialog.setObjectName(QStringLiteral("dialog"));
  int checkLine = 0;
  int assertLine = 0;
  const int result = ExecCatching(dialog, [&](QWidget& modal) {
    CloseIfLeftOpen(modal);
    checkLine = __LINE__ + 1;
    EXPECT_TRUE(false) << "the handler's check";
    assertLine = __LINE__ + 1;
    ASSERT_TRUE(false) << "the handler's assertion";
  });
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(leftOpen_, std::vector<std::string>());
  ASSERT_EQ(failures_.size(), 2);
  ExpectFailure(0, ::testing::TestPartResult::kNonFatalFailure, checkLine, "the handler's check");
  ExpectFailure(1, ::testing::TestPartResult::kFatalFailure, assertLine, "the handler's assertion");
}

// A failed check does not end the handler: its dialog stays its own.
TEST_F(ModalWaitTest, AHandlerWhoseCheckFailsKeepsItsDialog) {
  Start();
  QDialog dialog(&Window());
  dialog.setObjectName(QStringLiteral("dialog"));
  int checkLine = 0;
  const int result = ExecCatching(dialog, [&](QWidget& modal) {
    CloseIfLeftOpen(modal);
    checkLine = __LINE__ + 1;
    EXPECT_TRUE(false) << "the handler's check";
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(leftOpen_, std::vector<std::string>{"dialog"});
  ASSERT_EQ(failures_.size(), 1);
  ExpectFailure(0, ::testing::TestPartResult::kNonFatalFailure, checkLine, "the handler's check");
}

// The assertion of a handler inside another's dialog closes its own dialog
// and fails the outer step too: the outer dialog, which the outer handler
// left open waiting for the inner one's work, closes as well. The failure
// reaches the test once.
TEST_F(ModalWaitTest, AHandlerThatFailsFatallyInsideAnotherLeavesNeitherDialogOpen) {
  Start();
  QDialog outer(&Window());
  outer.setObjectName(QStringLiteral("outer"));
  int innerResult = -1;
  int assertLine = 0;
  const int result = ExecCatching(outer, [&](QWidget& modal) {
    QDialog inner(&modal);
    inner.setObjectName(QStringLiteral("inner"));
    OnModal([&](QWidget& innerModal) {
      CloseIfLeftOpen(innerModal);
      assertLine = __LINE__ + 1;
      ASSERT_TRUE(false) << "the inner handler's assertion";
    });
    innerResult = inner.exec();
    CloseIfLeftOpen(modal);
  });
  EXPECT_EQ(innerResult, QDialog::Rejected);
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(leftOpen_, std::vector<std::string>());
  ASSERT_EQ(failures_.size(), 1);
  ExpectFailure(0, ::testing::TestPartResult::kFatalFailure, assertLine, "the inner handler's assertion");
}

}  // namespace
}  // namespace windowtest
