// The tests' waits for a modal dialog: a wait the step before left without
// a dialog fails and never acts on the dialog of the step after, where it
// would take one window for another.
#include <QDialog>
#include <QLabel>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/windows/MainWindowFixture.h"

namespace windowtest {
namespace {

class ModalWaitTest : public MainWindowFixture {};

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

}  // namespace
}  // namespace windowtest
