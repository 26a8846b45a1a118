/*
 * Runs the editor's whole start and shutdown inside the test process and checks what it builds,
 * shows, saves and destroys. The fixture hands ExecutaEditor a callback that sees the main window
 * up. Tests copy what they need into locals there, because the global modules and the window are
 * null once the run returns. Settings land under the fixture's temporary directory, so a second
 * run in the same test starts from what the first one saved. The display check at the end starts
 * no editor and passes plain strings to FaltaTela.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "frame/Geral.h"
#include "frame/IniFile.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "platform/CrashReporter.h"
#include "platform/MessageSink.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/PackageKey.h"
#include "tests/support/TempDir.h"
#include "windows/editor/EditorEntry.h"
#include "windows/mainwindow/TfrmNexilo.h"
#include "windows/UdmNexilo.h"

namespace {

class EditorStartup : public ::testing::Test {
 protected:
  // The crash reporter is a singleton and qApp outlives each test, so what a run left in either
  // would otherwise reach the next one.
  void TearDown() override {
    platform::CrashReporter::instance().reset();
    qApp->setStyleSheet({});
  }
  // Call it before Run. A failed ASSERT leaves only this helper, and the test goes on with the
  // failure recorded.
  void WriteLang(int lang) { ASSERT_TRUE(WritePackageLanguage(temp_, lang)); }
  // Runs the editor; `inspect` sees it started, then its main window closes.
  int Run(const std::function<void()>& inspect) {
    return ExecutaEditor(*qApp, [&inspect] {
      // The device is read by the window's first timer, which a slow start
      // may let fire before the close below: these runs keep off the device.
      if (auto* timer = frmNexilo->findChild<QTimer*>("timerVexo")) timer->stop();
      // A failed ASSERT in inspect returns from inspect alone, so the close below is still queued
      // and the run can end.
      inspect();
      // The zero timer fires from the event loop, after this callback has returned.
      QTimer::singleShot(0, [] { frmNexilo->close(); });
    });
  }
  TempDir temp_;
  platform::ScopedRecordingSink sink_;
};

TEST_F(EditorStartup, BuildsModulesAndWindowInOrderAndTearsThemDownInReverse) {
  QStringList created, destroyed;
  bool shown = false;
  QString title, skin;
  const int result = Run([&] {
    ASSERT_NE(dmGlobal, nullptr);
    ASSERT_NE(UdmNexilo, nullptr);
    ASSERT_NE(frmNexilo, nullptr);
    // QObject lists children in the order they were added, so the filtered names give the order of
    // creation.
    for (QObject* o : qApp->children()) {
      if (o == dmGlobal || o == UdmNexilo) created << o->objectName();
    }
    shown = frmNexilo->isVisible();
    title = frmNexilo->windowTitle();
    skin = dmGlobal->bsSkinData->CompressedStoredSkin()->CompressedFileName();
    EXPECT_TRUE(UdmNexilo->modelos->dados->Aberto());
    EXPECT_EQ(UdmNexilo->dispositivo->GetComUSB()->Handle(), 0);
    // The name is copied now, because only the QObject part is left when destroyed is emitted.
    for (QObject* o : std::initializer_list<QObject*>{frmNexilo, UdmNexilo, dmGlobal}) {
      const QString name = o->objectName();
      QObject::connect(o, &QObject::destroyed, [&destroyed, name] { destroyed << name; });
    }
    // Liberado supplies the two names expected between the window and UdmNexilo: dispositivo, then
    // modelos.
    QObject::connect(UdmNexilo, &TUdmNexilo::Liberado, [&destroyed](const QString& o) { destroyed << o; });
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(created, QStringList({"dmGlobal", "UdmNexilo"}));
  EXPECT_TRUE(shown);
  EXPECT_EQ(title, "Editor de Nexilo");
  EXPECT_EQ(skin, "Windows10.skn");
  EXPECT_EQ(destroyed, QStringList({"frmNexilo", "dispositivo", "modelos", "UdmNexilo", "dmGlobal"}));
  EXPECT_EQ(dmGlobal, nullptr);
  EXPECT_EQ(UdmNexilo, nullptr);
  EXPECT_EQ(frmNexilo, nullptr);
  EXPECT_EQ(TituloAplicacao(), "Editor de Nexilo");
  // Qt's window frames append a display name that is set to every caption.
  EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName());
  EXPECT_EQ(qApp->property("HelpFile").toString(), "Telvix.chm");
  EXPECT_TRUE(sink_.messages.empty()) << (sink_.messages.empty() ? "" : sink_.messages.front().text.toStdString());
  EXPECT_TRUE(QFileInfo(temp_.file("data/Brivant/Telvix/receitas.cfg")).isFile());
  EXPECT_TRUE(QFileInfo(temp_.file("data/Brivant/ErrorLog")).isDir());
}

struct CaptionCase {
  int lang;
  const char* caption;
};

// GoogleTest finds this by argument-dependent lookup and prints the language number instead of the
// struct's raw bytes.
void PrintTo(const CaptionCase& c, std::ostream* os) {
  *os << c.lang;
}

class MainWindowCaption : public EditorStartup, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(MainWindowCaption, IsTheLanguages) {
  WriteLang(GetParam().lang);
  QString title;
  Run([&title] { title = frmNexilo->windowTitle(); });
  EXPECT_EQ(title, QString::fromUtf8(GetParam().caption));
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowCaption,
                         ::testing::Values(CaptionCase{1, "Editor de Nexilo"},
                                           CaptionCase{2, "Nexilo Editor"},
                                           CaptionCase{3, "Editor de Nexilo"},
                                           CaptionCase{4, "Éditeur de Nexilo"}));

TEST_F(EditorStartup, PlacementIsKeptBetweenRuns) {
  Run([] {
    frmNexilo->resize(940, 780);
    frmNexilo->move(30, 40);
  });
  IniFile ini(temp_.file("data/Brivant/Telvix/"));
  EXPECT_EQ(ini.ReadInteger("Vexo", "WindowState"), 0);
  EXPECT_EQ(ini.ReadInteger("Vexo", "Width"), 940);
  EXPECT_EQ(ini.ReadInteger("Vexo", "Height"), 780);
  QSize size;
  Run([&size] { size = frmNexilo->size(); });
  EXPECT_EQ(size, QSize(940, 780));
}

TEST_F(EditorStartup, MaximisedWindowWritesItsStateOnly) {
  Run([] { frmNexilo->showMaximized(); });
  // The directory is new for this test, so no earlier width can be read: -1 means none was
  // written.
  IniFile ini(temp_.file("data/Brivant/Telvix/"));
  EXPECT_EQ(ini.ReadInteger("Vexo", "WindowState"), 2);
  EXPECT_EQ(ini.ReadInteger("Vexo", "Width"), -1);
}

struct DisplayCase {
  const char* display;
  const char* wayland;
  const char* platform;
  bool missing;
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
  *os << "[" << c.display << "|" << c.wayland << "|" << c.platform << "]";
}

class EditorDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(EditorDisplay, IsMissingOnlyWithNoneOfTheThree) {
  const DisplayCase& c = GetParam();
  // An empty text means a display was found: "wayland-0" alone gives one, three empty strings give
  // a message.
  const QString text = FaltaTela(c.display, c.wayland, c.platform);
  EXPECT_EQ(!text.isEmpty(), c.missing);
  if (c.missing) {
    EXPECT_TRUE(text.contains("DISPLAY"));
  }
}

// Each passing case sets one string alone, which shows that any of the three is enough.
INSTANTIATE_TEST_SUITE_P(Cases, EditorDisplay,
                         ::testing::Values(DisplayCase{"", "", "", true}, DisplayCase{":0", "", "", false},
                                           DisplayCase{"", "wayland-0", "", false},
                                           DisplayCase{"", "", "offscreen", false}));

}  // namespace
