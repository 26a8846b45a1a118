/*
 * Checks that an exception leaving a Qt event handler or a slot ends up as one crash report while
 * the event loop runs on. main builds the reporting application, the fixture collects the reports
 * through a presenter, and each test queues its failing event first, then runs the loop until a 50
 * ms timer quits it.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

#include "frame/TdmGlobal.h"
#include "platform/CrashReporter.h"
#include "platform/MessageSink.h"
#include "tests/support/TempDir.h"

namespace {

// An object whose every custom event handler fails.
class Failing : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("handler failed");
    return QObject::event(e);
  }
};

class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    global_ = std::make_unique<TdmGlobal>();
    // The presenter captures the fixture by pointer, so it must not be called after the test
    // object is gone.
    platform::CrashReporter::instance().setPresenter(
        [this](platform::CrashReport& r) { shown_.push_back(r); });
  }
  void TearDown() override {
    global_.reset();
    platform::CrashReporter::instance().reset();
  }
  QString Report() const {
    QFile file(global_->pastaErros + kArquivoRelatorio);
    // A report that was not written reads as an empty string, which fails the contains checks.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  TempDir temp_;
  platform::ScopedRecordingSink sink_;
  std::unique_ptr<TdmGlobal> global_;
  std::vector<platform::CrashReport> shown_;
};

TEST_F(Dispatch, ExceptionOfAnEventHandlerIsReportedAndTheLoopGoesOn) {
  Failing failing;
  failing.setObjectName("failing");
  QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
  bool after = false;
  QTimer::singleShot(0, [&after] { after = true; });
  QTimer::singleShot(50, qApp, &QCoreApplication::quit);
  QApplication::exec();
  EXPECT_TRUE(after);
  // Stops the test here, since the next line indexes the first report.
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_TRUE(shown_[0].message.endsWith("handler failed"));
  EXPECT_TRUE(Report().contains("exception message : Houve uma ocorrência inesperada:\n"));
}

TEST_F(Dispatch, ExceptionOfAClickedSlotNamesTheFocusedControl) {
  QWidget form;
  form.setObjectName("frmTeste");
  auto* button = new QPushButton("Salvar", &form);
  button->setObjectName("btnSalvar");
  QObject::connect(button, &QPushButton::clicked, [] { throw std::runtime_error("save failed"); });
  form.show();
  QApplication::setActiveWindow(&form);
  button->setFocus();
  // The click waits for the loop, so the slot throws during event dispatch and not in the test
  // body.
  QTimer::singleShot(0, button, &QPushButton::click);
  QTimer::singleShot(50, qApp, &QCoreApplication::quit);
  QApplication::exec();
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_TRUE(Report().contains("Active Control    : btnSalvar\n"));
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application is built, because Qt chooses its platform plugin there.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::ReportingApplication<QApplication> app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
