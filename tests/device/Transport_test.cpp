/*
 * Runs a TComUSB transport against an emulated device and checks its opens, reads, writes,
 * failures and endings. A typical test plugs the device in, opens the transport, sets a fault for
 * the coming reply and then asks for the name, so the fault has to be in place before the ask.
 * Failures are observed through state shared with the fixture: keys holds what the error handler
 * was told, Shown() the texts displayed, and clock the pace of the device wait and the pauses
 * taken. A handle of -1 marks a failed open, 0 a closed transport.
 */
#include <QString>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

#include "DeviceFixture.h"
#include "device/TComUSB.h"

namespace devicetest {
namespace {

using platform::MessageKind;

class TransportTest : public DeviceFixture {
 protected:
  // Records the keys of the error event.
  void Listen(TComUSB& usb) {
    // The handler holds references to the fixture and to the transport, so both have to outlive
    // its last call.
    usb.OnErrorMsg = [this, &usb](QObject* sender, const QString& key, MessageKind kind) {
      EXPECT_EQ(sender, &usb);
      EXPECT_EQ(kind, MessageKind::Error);
      keys.push_back(key);
    };
  }
  // The identifier goes in before the switch, because the open looks the device up by it. A failed
  // ASSERT here leaves this helper alone: the test is marked as failed, but the caller continues
  // with its next line.
  void Open(TComUSB& usb) {
    usb.SetDeviceId(1);
    usb.SetActive(true);
    ASSERT_TRUE(usb.Ativo());
  }
  // Asks the device for its name, whose reply is 52 bytes.
  void AskName(TComUSB& usb) {
    const std::uint8_t command = '*';
    ASSERT_TRUE(usb.Flush());
    ASSERT_EQ(usb.Write(&command, 1, 1), 1);
  }
  // Keys in the order reported. Comparing the whole vector with one key therefore also catches an
  // error reported twice.
  std::vector<QString> keys;
};

TEST_F(TransportTest, OpensTheDeviceByItsIdentifierAndReadsTheFirmware) {
  Plug(emulator::DeviceMemory({5, 2}));
  TComUSB usb;
  Open(usb);
  EXPECT_GT(usb.Handle(), 0);
  EXPECT_FALSE(usb.Falhou());
  // The firmware is packed with the major number in the high byte: 5 and 2 give 5 * 256 + 2 =
  // 0x0502.
  EXPECT_EQ(usb.GetParams(), 0x0502);
  EXPECT_EQ(Device().timeoutValue(), 10) << "the device time-out value goes with the open";
  EXPECT_TRUE(Shown().empty());
}

TEST_F(TransportTest, SwitchingToTheSameStateChangesNothing) {
  Plug();
  TComUSB usb;
  Open(usb);
  const auto handle = usb.Handle();
  usb.SetActive(true);
  EXPECT_EQ(usb.Handle(), handle);
  EXPECT_TRUE(Device().waitForConnections(1, 5000));

  TComUSB never;
  Listen(never);
  clock.stepMs = 100;
  // With the device gone the second transport cannot open, which leaves it inactive with the
  // handle -1 that the rest of the test needs.
  Device().unplug();
  never.SetDeviceId(1);
  never.SetActive(true);
  ASSERT_EQ(never.Handle(), -1);
  // A close would set the handle to 0, so a handle still at -1 after this call shows that no close
  // ran.
  never.SetActive(false);
  EXPECT_EQ(never.Handle(), -1) << "switching an inactive transport off does not even close it";
}

TEST_F(TransportTest, ClosingAndDestroyingReleaseTheConnection) {
  Plug();
  {
    TComUSB usb;
    Open(usb);
    ASSERT_TRUE(Device().waitForConnections(1, 5000));
    usb.SetActive(false);
    EXPECT_EQ(usb.Handle(), 0);
    // The device notices a closed connection in its own time, so the count is waited for, with
    // 5000 ms as the bound.
    EXPECT_TRUE(Device().waitForConnections(0, 5000));
    // Opened again so that the end of this block destroys a transport that still holds a
    // connection.
    usb.SetActive(true);
    ASSERT_TRUE(Device().waitForConnections(1, 5000));
  }
  EXPECT_TRUE(Device().waitForConnections(0, 5000)) << "the destructor closes an open connection";
}

TEST_F(TransportTest, WithoutADeviceTheHandlerHearsOnceAndTheHandleStaysMinusOne) {
  clock.stepMs = 100;  // the device wait never sleeps: let its 2000 ms pass quickly
  TComUSB usb;
  Listen(usb);
  usb.SetDeviceId(1);
  usb.SetActive(true);
  EXPECT_EQ(keys, std::vector<QString>{"ERRO_DISPOSITIVO_USB"});
  EXPECT_EQ(usb.Handle(), -1);
  EXPECT_FALSE(usb.Ativo());
  EXPECT_TRUE(Shown().empty()) << "with a handler nothing is shown";
}

TEST_F(TransportTest, DestroyedDuringTheDeviceWaitTheOpenStopsQuietly) {
  clock.stepMs = 1;  // the wait lasts long enough for the window event to run
  // Allocated by hand because the timer below deletes it in the middle of its own SetActive. The
  // pointer is set to null there, which later proves that the deletion happened during the call.
  auto* usb = new TComUSB;
  Listen(*usb);
  usb->SetDeviceId(1);
  // A timer of 0 ms fires as soon as the device wait processes events. SetActive then returns
  // through an object that no longer exists, so after its wait it must notice this before touching
  // a member.
  QTimer::singleShot(0, [&usb] {
    delete usb;
    usb = nullptr;
  });
  usb->SetActive(true);
  EXPECT_EQ(usb, nullptr);
  EXPECT_TRUE(keys.empty()) << "no device is reported for a transport that is gone";
  EXPECT_TRUE(Shown().empty());
}

TEST_F(TransportTest, WithoutAHandlerTheFailuresShowTheirTexts) {
  clock.stepMs = 100;
  struct Case {
    const char* library;
    std::int32_t id;
    const char* text;
  };
  // Three stages of failure: the usual library loads but finds no device, the second library does
  // not exist, and the third is a real library that loads but lacks the device functions. The last
  // two differ in their text, which names two files or just one.
  const Case cases[] = {
      {TComUSB::kBiblioteca, 1, "Nenhum dispositivo USB encontrado"},
      {"libnexilo-absent.so", 1,
       "Erro ao carregar driver USB. Verifique se os arquivos mpusbapi.dll e ondrel.dll estão instalados."},
      {"libsqlite3.so.0", 1,
       "Erro ao carregar driver USB. Verifique se o arquivos ondrel.dll está instalado."},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the size of 1 checked below counts this case's message and
    // not those of earlier ones.
    sink.messages.clear();
    TComUSB usb(nullptr, c.library);
    usb.SetDeviceId(c.id);
    usb.SetActive(true);
    ASSERT_EQ(Shown().size(), 1u) << c.library;
    EXPECT_EQ(Shown()[0], QString(c.text)) << c.library;
    EXPECT_EQ(usb.Handle(), -1) << c.library;
  }
}

// Both library failures reach a handler under the same key. What tells them apart, the missing
// file or the missing function, is visible just in the texts shown without a handler.
TEST_F(TransportTest, LibraryFailuresGoToTheHandlerAsLoadErrors) {
  for (const char* library : {"libnexilo-absent.so", "libsqlite3.so.0"}) {
    keys.clear();
    TComUSB usb(nullptr, library);
    Listen(usb);
    usb.SetDeviceId(1);
    usb.SetActive(true);
    EXPECT_EQ(keys, std::vector<QString>{"ERRO_CARREGAR_DLL"}) << library;
    EXPECT_EQ(usb.Handle(), -1) << library;
  }
}

TEST_F(TransportTest, ALibraryWithoutTheFunctionsIsNamedInTheErrorDisplay) {
  TComUSB usb(nullptr, "libsqlite3.so.0");
  Listen(usb);
  // Without an identifier the open gets past the device count and fails later, while fetching the
  // functions. That failure is displayed even though a handler is set, hence no key and one
  // message.
  usb.SetActive(true);  // no identifier: the count by identifier is not needed
  EXPECT_TRUE(keys.empty());
  ASSERT_EQ(Shown().size(), 1u);
  // The fixed part is 33 characters long, its closing blank included. The count is in QString
  // characters, where ç and õ take one each, not in UTF-8 bytes.
  EXPECT_EQ(Shown()[0].left(33), QString::fromUtf8("Erro ao carregar funções da DLL! "));
  EXPECT_TRUE(Shown()[0].contains(": undefined symbol: VQUSBSetTimeout")) << "the system's text follows";
  EXPECT_EQ(usb.Handle(), -1);
}

// The device wait lets window events run; one that asks for another open,
// or switches the transport, must not start a second wait or close the first.
TEST_F(TransportTest, AWindowEventDuringTheDeviceWaitCannotOpenAgain) {
  clock.stepMs = 1;
  TComUSB usb;
  Listen(usb);
  usb.SetDeviceId(1);
  bool ran = false;
  // Runs inside the first SetActive(true), while its device wait processes events. The three calls
  // below must return without effect, because the outer open still owns the transport.
  QTimer::singleShot(0, [&] {
    ran = true;
    EXPECT_TRUE(usb.Abrindo());
    usb.Open();
    usb.SetActive(false);
    usb.SetActive(true);
    EXPECT_EQ(usb.Handle(), -1) << "the first open still waits";
    EXPECT_TRUE(keys.empty()) << "nothing was tried twice";
    // Plugged in last, so that the calls above find no device and the outer wait, still running,
    // is the one that finds it.
    Plug();
  });
  usb.SetActive(true);
  // Without this check the test could pass although the timer had not fired during the wait.
  EXPECT_TRUE(ran);
  EXPECT_FALSE(usb.Abrindo());
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(usb.Ativo()) << "the first open found the device that came meanwhile";
  EXPECT_TRUE(Device().waitForConnections(1, 5000));
}

TEST_F(TransportTest, TheOpenFailureCarriesTheLibrarysText) {
  // A socket named as the device that accepts no one: its queue is full.
  const std::string path = dir.file("busy.sock").toStdString();
  const int listener = socket(AF_UNIX, SOCK_SEQPACKET, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // Copies at most one byte less than the array holds; the zeroed structure then keeps the path
  // terminated.
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(listener, 0), 0);
  std::vector<int> waiting;
  // Linux queues one connection even for a backlog of 0, so the loop goes on until a connect is
  // refused, which shows the queue is full. The sockets are non-blocking because a blocking
  // connect would hang at that point.
  for (int i = 0; i < 8; ++i) {
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0);
    // Stored before the connect, so that the refused socket is closed at the end too.
    waiting.push_back(fd);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) break;
  }
  setenv("ONDREL_EMULATOR", path.c_str(), 1);
  TComUSB usb;
  usb.SetDeviceId(1);
  usb.SetActive(true);
  EXPECT_EQ(usb.Handle(), -1) << "the open gives up instead of waiting for good";
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(Shown()[0].startsWith("Erro ao abrir USB.\n"));
  for (int fd : waiting) close(fd);
  close(listener);
}

TEST_F(TransportTest, AShortReplyEndsTheReadAfterTheQuietTimeWithWhatCame) {
  Plug();
  TComUSB usb;
  Open(usb);
  // The reply stops after one report, which carries 6 bytes of data.
  Device().setFault({emulator::FaultKind::Short, 1});
  AskName(usb);
  std::uint8_t buffer[64] = {};
  std::int32_t count = -1;
  // Ten bytes are asked and 6 come, so the result is false but the count is set. A library failure
  // also gives false, yet leaves the count alone and sets Falhou.
  EXPECT_FALSE(usb.Read(25, 10, buffer, &count));
  EXPECT_EQ(count, 6);
  EXPECT_EQ(buffer[0], '*');
  EXPECT_FALSE(usb.Falhou()) << "a short reply is no library failure";
}

TEST_F(TransportTest, AWholeReplyIsReadExactly) {
  Plug();
  TComUSB usb;
  Open(usb);
  AskName(usb);
  std::uint8_t buffer[64] = {};
  std::int32_t count = -1;
  EXPECT_TRUE(usb.Read(25, 52, buffer, &count));
  EXPECT_EQ(count, 52);
  EXPECT_EQ(buffer[0], '*');
  EXPECT_EQ(buffer[1], 0xFF);
}

TEST_F(TransportTest, AFailedLibraryReadClosesPausesOnceAndLatchesUntilTheNextOpen) {
  Plug();
  TComUSB usb;
  Open(usb);
  // The device vanishes after two reports, so at most 12 of the 52 bytes arrive before the
  // library's read fails.
  Device().setFault({emulator::FaultKind::Unplug, 2});
  AskName(usb);
  std::uint8_t buffer[64] = {};
  // A value no read can produce, so an untouched count is recognisable.
  std::int32_t count = -7;
  EXPECT_FALSE(usb.Read(25, 52, buffer, &count));
  EXPECT_EQ(count, -7) << "the count is left alone by the failure reaction";
  EXPECT_TRUE(usb.Falhou());
  EXPECT_FALSE(usb.Ativo());
  EXPECT_EQ(usb.Handle(), 0);
  EXPECT_EQ(clock.skippedSleeps, 1);

  // The latch makes these reads fail at once, without a second reaction: the count and the number
  // of pauses stay as they were.
  EXPECT_FALSE(usb.Read(25, 52, buffer, &count));
  EXPECT_FALSE(usb.ReadAvailable(52, buffer, &count));
  EXPECT_EQ(count, -7);
  EXPECT_EQ(clock.skippedSleeps, 1) << "the pause happens once";
  const std::uint8_t command = '*';
  EXPECT_EQ(usb.Write(&command, 1, 1), -1) << "writes fail on the closed handle";

  ASSERT_TRUE(Device().plug());
  // The failure left the transport inactive, so this switch is a real change of state and opens
  // the device again.
  usb.SetActive(true);
  EXPECT_TRUE(usb.Ativo());
  EXPECT_FALSE(usb.Falhou()) << "a successful open clears the latch";
  AskName(usb);
  EXPECT_TRUE(usb.Read(25, 52, buffer, &count));
}

// The program's end taken while a read waits (as its main window's close
// is): the read ends at once with nothing read, and the transport asks the
// device nothing more, opens nothing, shows nothing and never pauses.
TEST_F(TransportTest, TheEndTakenWhileAReadWaitsEndsItAndEveryLaterCommandQuietly) {
  Plug();
  TComUSB usb;
  Listen(usb);
  Open(usb);
  Device().setFault({emulator::FaultKind::Short, 1});
  const std::size_t antes = Device().packets().size();
  AskName(usb);
  // The end must come while the read waits for a reply, so the test first makes sure the ask has
  // reached the device.
  ASSERT_TRUE(Device().waitForPackets(antes + 1, 5000));
  int esperas = 0;
  // Called while the read waits for more data. Ending the transport here must stop that read, so a
  // second call would show that it went on waiting.
  usb.OnReadWait = [&usb, &esperas] {
    ++esperas;
    usb.Encerra();
  };
  std::uint8_t buffer[64] = {};
  std::int32_t count = -7;
  EXPECT_FALSE(usb.Read(25, 52, buffer, &count));
  EXPECT_EQ(esperas, 1) << "the read went on after the end";
  EXPECT_EQ(count, -7) << "nothing is read";
  EXPECT_FALSE(usb.Read(25, 52, buffer, &count));
  EXPECT_EQ(esperas, 1) << "a later read waited";

  const std::size_t enviados = Device().messages().size();
  const std::uint8_t command = '*';
  EXPECT_EQ(usb.Write(&command, 1, 1), -1);
  std::int32_t contagem = 0;
  bool eventoRodou = false;
  // Due at once, it would fire as soon as the failure reaction processed events. Being local, it
  // is stopped when the test ends and cannot fire later into a variable that is gone.
  QTimer evento;
  evento.setSingleShot(true);
  QObject::connect(&evento, &QTimer::timeout, [&eventoRodou] { eventoRodou = true; });
  evento.start(0);
  EXPECT_FALSE(usb.SendCommand9(1, contagem)) << "a refused write fails the command";
  EXPECT_FALSE(eventoRodou) << "the failure reaction let window events run after the end";
  EXPECT_EQ(Device().messages().size(), enviados) << "the device was asked more";
  EXPECT_EQ(clock.skippedSleeps, 0) << "the failure reaction paused";
  // Switched off first, so that the next call asks for a real open rather than being ignored as no
  // change.
  usb.SetActive(false);
  usb.SetActive(true);
  EXPECT_FALSE(usb.Ativo()) << "an open after the end";
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(Shown().empty());
}

// The window events of the failure reaction may end the program (its main
// window closed there): the pause is skipped then.
TEST_F(TransportTest, TheEndTakenInTheFailureReactionSkipsItsPause) {
  Plug();
  TComUSB usb;
  Open(usb);
  Device().setFault({emulator::FaultKind::Unplug, 2});
  AskName(usb);
  // Fires when the failure reaction lets events run, before its pause. The same fault without this
  // timer costs one pause, so a count of 0 below shows that the end is checked between the two.
  QTimer::singleShot(0, &usb, [&usb] { usb.Encerra(); });
  std::uint8_t buffer[64] = {};
  std::int32_t count = -7;
  EXPECT_FALSE(usb.Read(25, 52, buffer, &count));
  EXPECT_TRUE(usb.Encerrado()) << "the failure reaction let no window event run";
  EXPECT_EQ(clock.skippedSleeps, 0) << "the pause came after the end";
}

TEST_F(TransportTest, DestroyedWhileAReadWaitsTheReadStopsQuietly) {
  Plug();
  auto* usb = new TComUSB;
  Open(*usb);
  // One report arrives and the rest does not, which keeps the read waiting until the callback
  // deletes the transport.
  Device().setFault({emulator::FaultKind::Short, 1});
  AskName(*usb);
  usb->OnReadWait = [&usb] {
    delete usb;
    usb = nullptr;
  };
  std::uint8_t buffer[64] = {};
  std::int32_t count = -7;
  EXPECT_FALSE(usb->Read(25, 52, buffer, &count));
  EXPECT_EQ(usb, nullptr);
  EXPECT_EQ(count, -7);
}

TEST_F(TransportTest, AnUnopenedTransportFailsItsCallsWithoutCrashing) {
  TComUSB usb;
  std::uint8_t buffer[8] = {};
  std::int32_t count = 3;
  EXPECT_EQ(usb.Write(buffer, 1, 1), -1);
  EXPECT_FALSE(usb.Flush());
  EXPECT_EQ(usb.GetParams(), -1);
  EXPECT_EQ(usb.GetDeviceCount(), 0);
  EXPECT_FALSE(usb.Read(25, 8, buffer, &count));
  EXPECT_EQ(count, 3);
  // Set by the Read above: on a transport that was not opened, a read counts as a library failure,
  // not as a short reply.
  EXPECT_TRUE(usb.Falhou());
  EXPECT_TRUE(usb.PrepareIo(false));
  EXPECT_FALSE(usb.IsReady(1));
}

}  // namespace
}  // namespace devicetest
