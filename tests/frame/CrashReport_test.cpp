/*
 * Drives the crash reporter from a thrown exception to the text in the report file. The fixture
 * tests start a data module on temporary folders, throw through platform::guarded and look at what
 * reached the file or the presenter. The reporter is one instance for the whole process, so
 * settings can carry over from test to test; the reset() calls and the restored limit keep the
 * tests apart. The signal test lets a forked child die and reads its report from the parent.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>

#include <csignal>
#include <stdexcept>

#include "frame/TdmGlobal.h"
#include "frame/TextosRelatorio.h"
#include "platform/CrashReporter.h"
#include "platform/MessageSink.h"
#include "tests/support/PackageKey.h"
#include "tests/support/TempDir.h"

using platform::CrashReport;
using platform::CrashReporter;

namespace {

QString ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A global data module in temporary folders, its language from the package
// key, and the reporter forgotten afterwards.
class CrashFixture : public ::testing::Test {
 protected:
  void TearDown() override { CrashReporter::instance().reset(); }
  // The language must be on disk before TdmGlobal is built, because the module takes it up at
  // construction. Report() needs this call first, since it goes through global_.
  void Start(int idioma) {
    ASSERT_TRUE(WritePackageLanguage(temp_, idioma));
    global_ = std::make_unique<TdmGlobal>();
  }
  QString Report() const { return ReadAll(global_->pastaErros + kArquivoRelatorio); }
  // An exception thrown in an event handler of `receiver`.
  void Throw(QObject* receiver, const char* what) {
    platform::guarded(receiver, [what]() -> bool { throw std::runtime_error(what); });
  }

  TempDir temp_;
  platform::ScopedRecordingSink sink_;
  std::unique_ptr<TdmGlobal> global_;
};

TEST_F(CrashFixture, ReportCarriesTheMessageAndTheDatabasePath) {
  Start(1);
  QObject plain;
  Throw(&plain, "disco cheio");
  const QString report = Report();
  EXPECT_TRUE(report.startsWith(platform::kReportSeparator));
  EXPECT_TRUE(report.contains("exception class   : std::runtime_error"));
  EXPECT_TRUE(report.contains("exception message : Houve uma ocorrência inesperada:\n"));
  EXPECT_TRUE(report.contains("disco cheio"));
  EXPECT_TRUE(report.contains("Database Path     : " + global_->pastaDados + "\n"));
  EXPECT_FALSE(report.contains("SQL error"));
  EXPECT_FALSE(report.contains("Related Object"));
  EXPECT_TRUE(report.contains("stack:\n"));
}

TEST_F(CrashFixture, SqlErrorGoesWithTheFirstReportOnly) {
  Start(2);
  // The detail given to MostraErro waits in the module until a report takes it. The first report
  // prints it, after which PendingDetail() is "0" and the second report has no SQL line.
  global_->MostraErro("Falha", "select * from receitas (5) \ndatabase is locked");
  QObject a, b;
  Throw(&a, "first");
  Throw(&b, "second");
  const QString report = Report();
  const qsizetype second = report.indexOf("second");
  const qsizetype sql = report.indexOf("SQL error         : select * from receitas (5) \n");
  // indexOf answers -1 when nothing is found, and -1 would pass the less-than check below, so the
  // position is proved first.
  ASSERT_GE(sql, 0);
  EXPECT_LT(sql, second);
  EXPECT_EQ(report.count("SQL error"), 1);
  EXPECT_EQ(global_->PendingDetail(), "0");
}

TEST_F(CrashFixture, RelatedFormAndActiveControlAreNamed) {
  Start(2);
  QWidget form;
  form.setObjectName("frmNexilo");
  auto* edit = new QLineEdit(&form);
  edit->setObjectName("edtNome");
  form.show();
  // The form must be shown and active before its child can hold the focus. The assertion stops the
  // test if the focus was not granted, as the Active Control line would then have nothing to name.
  QApplication::setActiveWindow(&form);
  edit->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  Throw(&form, "falhou");
  const QString report = Report();
  EXPECT_TRUE(report.contains("Related Object    : frmNexilo\n"));
  EXPECT_TRUE(report.contains("Active Control    : edtNome\n"));
}

TEST_F(CrashFixture, ControlThatIsNotAFormIsNoRelatedObject) {
  Start(2);
  QWidget form;
  auto* edit = new QLineEdit(&form);
  edit->setObjectName("edtNome");
  Throw(edit, "falhou");
  EXPECT_FALSE(Report().contains("Related Object"));
}

TEST_F(CrashFixture, SameExceptionFromTheSameObjectIsReportedOnce) {
  Start(2);
  QObject a;
  a.setObjectName("a");
  // A repeat is judged by object and message together: of again, again, other, the second is
  // dropped, which leaves two separators.
  Throw(&a, "again");
  Throw(&a, "again");
  Throw(&a, "other");
  EXPECT_EQ(Report().count(platform::kReportSeparator), 2);
}

TEST_F(CrashFixture, BoxTextsComeInTheLanguage) {
  Start(1);
  std::vector<CrashReport> shown;
  CrashReporter::instance().setPresenter([&shown](CrashReport& r) { shown.push_back(r); });
  QObject a;
  Throw(&a, "x");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].texts.value("EXP_TITLEBAR"), "Ocorrência em %appname%");
  EXPECT_EQ(shown[0].texts.value("EXP_CONTINUEBTNCAPTION"), "Continuar");
  EXPECT_EQ(shown[0].texts.size(), 43);
  EXPECT_EQ(shown[0].message, "Houve uma ocorrência inesperada:\nx");
}

TEST_F(CrashFixture, ExceptionsThatAreNotStandardAreReportedToo) {
  Start(2);
  QObject a;
  platform::guarded(&a, []() -> bool { throw 42; });
  EXPECT_TRUE(Report().contains("exception class   : int"));
}

TEST_F(CrashFixture, HandlerThatThrowsEndsTheReportQuietly) {
  Start(2);
  // The presenter fails while the first exception is still being reported; guarded must even then
  // return false and let nothing escape to its caller.
  CrashReporter::instance().setPresenter([](CrashReport&) { throw std::logic_error("presenter"); });
  QObject a;
  EXPECT_FALSE(platform::guarded(&a, []() -> bool { throw std::runtime_error("x"); }));
}

// The file keeps the newest reports within its limit.
TEST(CrashFile, OldestReportsGiveWayAtTheLimit) {
  TempDir temp;
  CrashReporter& reporter = CrashReporter::instance();
  ASSERT_TRUE(reporter.setReportFile(temp.file("bugreport.txt").toStdString()));
  reporter.setLimit(1000);
  // Each report has at least 81 characters, so no more than 12 fit in 1000. The last round has i =
  // 29, and 29 % 26 = 3 gives 'd'; 'e' comes up at i = 4 alone, far outside the last twelve.
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(reporter.append(platform::kReportSeparator + std::string(80, 'a' + i % 26) + "\n"));
  }
  const QString content = ReadAll(temp.file("bugreport.txt"));
  EXPECT_LE(content.size(), 1000);
  EXPECT_TRUE(content.startsWith(platform::kReportSeparator));
  EXPECT_TRUE(content.contains(QString(80, 'd')));       // the newest
  EXPECT_FALSE(content.contains(QString(80, 'e')));      // the fifth, long gone
  ASSERT_TRUE(reporter.append(std::string(5000, 'z')));  // alone larger than the limit
  EXPECT_EQ(ReadAll(temp.file("bugreport.txt")), QString(1000, 'z'));
  // The instance is shared, so the limit goes back to 1024000; left at 1000, it would fail the
  // default check that follows.
  reporter.setLimit(1024000);
  reporter.reset();
}

TEST(CrashFile, DefaultLimitIsTheConfiguredOne) {
  EXPECT_EQ(CrashReporter::instance().limit(), 1024000u);
}

TEST(CrashFile, NoFileNoReport) {
  CrashReporter::instance().reset();
  EXPECT_FALSE(CrashReporter::instance().append("x"));
}

TEST(CrashFile, ReportFileAndDelayFollowTheModule) {
  TempDir temp;
  {
    TdmGlobal global;
    EXPECT_EQ(CrashReporter::instance().reportFile(),
              (temp.file("data/Brivant/ErrorLog/bugreport.txt")).toStdString());
    EXPECT_EQ(CrashReporter::instance().autoActionDelay(), 10);
  }
  CrashReporter::instance().reset();
}

using CrashSignalDeathTest = CrashFixture;

TEST_F(CrashSignalDeathTest, FatalSignalWritesAReportAndEnds) {
  // The child is a fork: it writes into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  Start(2);
  global_->MostraErro("Falha", "update receitas (19)");
  // The forked child starts with a copy of the module, pending SQL detail included. Handlers are
  // installed in the child, so the test process keeps its own. KilledBySignal asks that the child
  // die of SIGSEGV itself, so the handler must not turn the signal into a normal exit.
  EXPECT_EXIT(
      {
        CrashReporter::instance().installSignalHandlers();
        std::raise(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  const QString report = Report();
  EXPECT_TRUE(report.contains("fatal signal      : 11\n"));
  EXPECT_TRUE(report.contains("SQL error         : update receitas (19)\n"));
  EXPECT_TRUE(report.contains("Database Path     : " + global_->pastaDados));
  EXPECT_TRUE(report.contains("stack:\n"));
}

}  // namespace
