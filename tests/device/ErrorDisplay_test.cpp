/*
 * Drives two device failures, a library without the needed functions and a device that stops
 * answering, and reads from the fixture's message sink which kind, caption and text each one
 * shows.
 */
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "DeviceFixture.h"
#include "device/ManipulaDadosVexo.h"
#include "frame/Geral.h"
#include "frame/TdmGlobal.h"
#include "platform/CrashReporter.h"

namespace devicetest {
namespace {

// With the editor's global data module in place, the device link's errors go
// through its error display and its skinned message box.
class ErrorDisplayTest : public DeviceFixture {
 protected:
  ~ErrorDisplayTest() override { platform::CrashReporter::instance().reset(); }
};

TEST_F(ErrorDisplayTest, MissingFunctionsGoToTheErrorDisplayWithoutDetail) {
  TdmGlobal global;
  // SQLite's library loads but exports none of the device functions, so opening gets past the load
  // and fails at the lookup.
  TComUSB usb(nullptr, "libsqlite3.so.0");
  usb.SetActive(true);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(sink.messages[0].caption, TituloAplicacao());
  EXPECT_TRUE(sink.messages[0].text.startsWith(QString::fromUtf8("Erro ao carregar funções da DLL! ")));
  EXPECT_EQ(global.PendingDetail(), "0");
}

TEST_F(ErrorDisplayTest, TheCommunicationFailureUsesTheSkinnedBoxWithoutCaption) {
  TdmGlobal global;
  Plug();
  ManipulaDadosVexo vexo;
  ASSERT_TRUE(vexo.Conecta());
  // Set after Conecta so that only the check meets it, and persistent because a single unanswered
  // reply would be asked again and succeed.
  Device().setFault({emulator::FaultKind::Silence, 0, 400, true});
  EXPECT_FALSE(vexo.VerificaComunicacao());
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(sink.messages[0].caption, "");
  EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("Não foi possível comunicar com a Nexilo."));
  EXPECT_EQ(sink.messages[0].buttons, unsigned{platform::Ok});
}

}  // namespace
}  // namespace devicetest
