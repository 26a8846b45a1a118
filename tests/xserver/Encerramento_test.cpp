// The editor as a program of its own on the real X server: the window
// manager's close of its main window ends it promptly, its settings written,
// also while it reads the device.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "emulator/Emulator.h"
#include "platform/IniText.h"
#include "tests/support/TempDir.h"
#include "tests/windows/MainWindowFixture.h"
#include "tests/xserver/JanelasNaTela.h"
#include "tests/xserver/XPerson.h"

namespace windowtest {
namespace {

// The device sends a report every so often, well within the host's quiet
// time, so that each reply, filled up to its block, takes a second or two
// and the slot listing half a minute and more.
constexpr int kIntervaloMs = 20;
// A first start creates the database, which takes long on a busy machine.
constexpr int kPartidaMs = 90000;
// A bound far above a prompt end on any load, far below the listing.
constexpr int kFimMs = 40000;
constexpr std::uint8_t kNomeSlot = '+';
constexpr int kSlots = 9;

int NomesPedidos(const emulator::Emulator& device) {
  int pedidos = 0;
  for (const Bytes& m : device.messages()) pedidos += !m.empty() && m[0] == kNomeSlot ? 1 : 0;
  return pedidos;
}

TEST(Encerramento, TheManagersCloseOfTheMainWindowDuringADeviceReadEndsTheProgramWithItsPlaceStored) {
  TempDir temp;
  emulator::Options options;
  options.socketPath = temp.file("device.sock").toStdString();
  options.memory = Memory("Nexilo", {{"A", Header(36, 1)}, {"B", Header(36, 1)}, {"C", Header(36, 1)},
                                     {"D", Header(36, 1)}, {"E", Header(36, 1)}, {"F", Header(36, 1)},
                                     {"G", Header(36, 1)}, {"H", Header(36, 1)}, {"I", Header(36, 1)}});
  options.reportIntervalMs = kIntervaloMs;
  emulator::Emulator device(options);
  ASSERT_TRUE(device.start()) << device.error();

  QDir().mkpath(temp.file("runtime"));
  QFile::setPermissions(temp.file("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", temp.file("runtime"));
  env.insert("ONDREL_EMULATOR", QString::fromStdString(options.socketPath));
  // On a real server Qt's accessibility bus leaks in the system's library,
  // which the program does not own.
  QFile suppressions(temp.file("lsan.supp"));
  ASSERT_TRUE(suppressions.open(QIODevice::WriteOnly) && suppressions.write("leak:libdbus\n") > 0);
  suppressions.close();
  const QString lsan = env.value("LSAN_OPTIONS");
  env.insert("LSAN_OPTIONS", (lsan.isEmpty() ? QString() : lsan + ':') + "suppressions=" + suppressions.fileName());
  QProcess editor;
  editor.setProcessEnvironment(env);
  editor.setProcessChannelMode(QProcess::ForwardedChannels);
  editor.start(NEXILO_EDITOR, {});
  ASSERT_TRUE(editor.waitForStarted(kPartidaMs));

  // The start's read of the device has come to the slots.
  for (std::size_t pacotes = 1; NomesPedidos(device) == 0; ++pacotes)
    ASSERT_TRUE(device.waitForPackets(pacotes, kPartidaMs)) << "the editor never read the device's slots";
  XPerson pessoa;
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  const xcb_window_t principal = pessoa.ManagedWindowOf(editor.processId());
  ASSERT_NE(principal, xcb_window_t{XCB_WINDOW_NONE}) << pessoa.error().toStdString();
  const std::size_t pedidos = device.messages().size();
  ASSERT_LT(NomesPedidos(device), kSlots) << "the listing had ended";
  ASSERT_TRUE(pessoa.CloseWithManager(principal)) << pessoa.error().toStdString();

  const bool terminou = editor.waitForFinished(kFimMs);
  if (!terminou) {
    editor.kill();
    editor.waitForFinished(kEsperaMs);
  }
  ASSERT_TRUE(terminou) << "the editor had not ended " << kFimMs / 1000
                        << " s after the window manager closed its main window during a device read";
  EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(editor.exitCode(), 0);
  // The read under way ended there: the device was asked nothing after the
  // command the close came during (sent, at most, as the close came).
  EXPECT_LE(device.messages().size(), pedidos + 1) << "the listing went on after the close";
  const QString config = temp.file("data/Brivant/Telvix/Config.cfg");
  for (const char* chave : {"WindowState", "Left", "Top", "Width", "Height"})
    EXPECT_TRUE(platform::readIniValue(config, "Vexo", chave).has_value()) << chave;
}

}  // namespace
}  // namespace windowtest
