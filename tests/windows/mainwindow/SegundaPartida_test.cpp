// A second start of the editor brings the running one forward: the single
// start of the program wired to the windows as the program wires it.
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include "components/visual/TvqSkinListView.h"
#include "platform/SingleInstance.h"
#include "tests/windows/MainWindowFixture.h"
#include "windows/PartidaUnica.h"
#include "windows/editor/TfrmMainForm.h"

namespace windowtest {
namespace {

class SecondStartTest : public MainWindowFixture {
 protected:
  // The claim is made before a test body opens any window, so the hand-over has to reach windows
  // created after it.
  void SetUp() override { ASSERT_EQ(PartidaUnica(running), platform::SingleInstance::Claim::Runs); }
  // Another start of the program, which must end at once.
  void StartAgain() {
    // The same name and directory as the running instance make the two meet; the fresh directory
    // keeps the test apart from an editor really in use.
    platform::SingleInstance second(QStringLiteral("NexiloEditor"), runtime.path());
    EXPECT_EQ(PartidaUnica(second), platform::SingleInstance::Claim::HandedOver);
  }
  // Declared before the instance that takes its path: members are built in this order and
  // destroyed in reverse, so the directory outlives the instance.
  QTemporaryDir runtime;
  platform::SingleInstance running{QStringLiteral("NexiloEditor"), runtime.path()};
};

TEST_F(SecondStartTest, TheMinimisedMainWindowComesBackToTheFront) {
  Start();
  Window().showMinimized();
  ASSERT_TRUE(Window().isMinimized());
  StartAgain();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Window().isMinimized(); }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Window(); }, 5000));
}

TEST_F(SecondStartTest, TheEditorWindowKeptHiddenAfterASendStaysHidden) {
  Start();
  TfrmMainForm& editor = EditorReceitas();
  Window().showMinimized();
  StartAgain();
  // Waiting for the main window first proves that the second start was acted on; checked earlier,
  // the hidden editor would prove nothing.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Window().isMinimized(); }, 5000));
  EXPECT_FALSE(editor.isVisible());
}

TEST_F(SecondStartTest, TheOpenEditorIsRestoredAndStaysTheWindowInFront) {
  Start();
  Store(100, -1, "Alfa");
  Window().CarregaReceitas();
  bool restored = false;
  // Set up before the double click that opens the editor, because the steps run while it is modal.
  // The flag stays false if they never run, which the last check catches.
  OnModal([&](QWidget& editor) {
    editor.setWindowState(editor.windowState() | Qt::WindowMinimized);
    Window().showMinimized();
    StartAgain();
    restored = QTest::qWaitFor([&] { return !editor.isMinimized() && !Window().isMinimized(); }, 5000);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &editor; }, 5000));
    static_cast<QDialog&>(editor).reject();
  });
  DoubleClick(*Window().gridReceitas, 0);
  EXPECT_TRUE(restored);
}

}  // namespace
}  // namespace windowtest
