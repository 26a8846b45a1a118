// The window manager's close on the real X server: Qt holds it back with the
// person's input, and the editor, a program of its own there, ends at it
// promptly, its settings written, also while it reads the device.
#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "device/LayoutBloco.h"
#include "device/PlanoBloco.h"
#include "emulator/Emulator.h"
#include "platform/IniText.h"
#include "tests/support/TempDir.h"
#include "tests/windows/MainWindowFixture.h"
#include "tests/xserver/JanelasNaTela.h"
#include "tests/xserver/XPerson.h"
#include "windows/mainwindow/FechamentoNaLeitura.h"
#include "windows/mainwindow/xcb/FechamentoNoXcb.h"
#include "windows/mainwindow/xcb/FilaDoQt.h"

namespace windowtest {
namespace {

// The device sends a report every so often, well within the host's quiet
// time, so that each reply, filled up to its block, takes a second or two
// and the slot listing half a minute and more.
constexpr int kIntervaloMs = 20;
// ...and where the listing goes to its end, every so much sooner.
constexpr int kIntervaloCurtoMs = 4;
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

class JanelaQueConta : public QWidget {
 public:
  int fechamentos = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++fechamentos;
    QWidget::closeEvent(event);
  }
};

// A property another client of the server changes on the window: its
// notice comes to the program after every event the server sent it before.
class Marca : public QAbstractNativeEventFilter {
 public:
  explicit Marca(xcb_window_t janela) : janela_(janela), c_(xcb_connect(nullptr, nullptr)) {
    const char nome[] = "_NEXILO_MARCA";
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof nome - 1, nome), nullptr);
    atomo_ = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~Marca() override {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_disconnect(c_);
  }
  Marca(const Marca&) = delete;
  Marca& operator=(const Marca&) = delete;

  bool ok() const { return !xcb_connection_has_error(c_) && atomo_ != XCB_ATOM_NONE; }
  void Poe() {
    const uint32_t valor = 1;
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, janela_, atomo_, XCB_ATOM_CARDINAL, 32, 1, &valor);
    xcb_flush(c_);
  }
  bool Vista() const { return vista_; }

  bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
    if (tipo != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_property_notify_event_t*>(mensagem);
    if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && e->window == janela_ && e->atom == atomo_) vista_ = true;
    return false;
  }

 private:
  xcb_window_t janela_;
  xcb_connection_t* c_;
  xcb_atom_t atomo_ = XCB_ATOM_NONE;
  bool vista_ = false;
};

// Events run with the person's input held back hold the manager's close
// back too (Qt counts it as input), until input runs again and the server
// sends anything more: so a device read cannot let the close through that
// way, and looks for it instead.
TEST(Encerramento, QtHoldsTheManagersCloseBackWithThePersonsInput) {
  JanelaQueConta janela;
  janela.resize(200, 100);
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela, kEsperaMs));
  XPerson pessoa;
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  const auto id = static_cast<xcb_window_t>(janela.winId());
  Marca marca(id);
  ASSERT_TRUE(marca.ok());

  ASSERT_TRUE(pessoa.CloseWithManager(id)) << pessoa.error().toStdString();
  marca.Poe();
  ASSERT_TRUE(WaitHoldingInput([&marca] { return marca.Vista(); })) << "the mark never came";
  EXPECT_EQ(janela.fechamentos, 0) << "the close passed with the input held back";
  // What Qt held back waits for the server's next event to be taken.
  marca.Poe();
  EXPECT_TRUE(QTest::qWaitFor([&janela] { return janela.fechamentos == 1; }, kEsperaMs))
      << "the close was lost, not held";
}

// The top-level windows the window manager takes in from now on: each is
// put into a frame of its own when it shows.
class JanelasQueAparecem {
 public:
  JanelasQueAparecem() : c_(xcb_connect(nullptr, nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    const uint32_t watch = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &watch);
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));  // in effect from here on
  }
  ~JanelasQueAparecem() { xcb_disconnect(c_); }
  JanelasQueAparecem(const JanelasQueAparecem&) = delete;
  JanelasQueAparecem& operator=(const JanelasQueAparecem&) = delete;

  bool ok() const { return !xcb_connection_has_error(c_); }
  // Those taken in until now, as the server has told them.
  int Contadas() {
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
      const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
      if ((e->response_type & 0x7f) == XCB_REPARENT_NOTIFY && r->event == root_ && r->parent != root_) ++contadas_;
      std::free(e);
    }
    return contadas_;
  }

 private:
  xcb_connection_t* c_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  int contadas_ = 0;
};

// The main window as a device read finds it: a box with the keyboard.
class Principal : public ::testing::Test {
 protected:
  void SetUp() override {
    janela.resize(300, 100);
    campo.setFocus();
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela, kEsperaMs));
    ASSERT_TRUE(TemOTeclado(&janela));
    ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  }
  xcb_window_t Id() const { return static_cast<xcb_window_t>(janela.winId()); }
  // As the read's polls do, until the close has waited in Qt's queue.
  bool FechamentoChegou() {
    const QDeadlineTimer prazo(kEsperaMs);
    while (!FechamentoPedidoNoXcb(janela.winId())) {
      if (prazo.hasExpired()) return false;
      QThread::yieldCurrentThread();
    }
    return true;
  }

  JanelaQueConta janela;
  QLineEdit campo{&janela};
  XPerson pessoa;
};

// A key given during the read, before the close, acts on nothing: the
// program ends.
TEST_F(Principal, DuringAReadTheCloseIsTakenAloneTheKeysBeforeItDropped) {
  ASSERT_TRUE(pessoa.Tap(Qt::Key_A)) << pessoa.error().toStdString();
  ASSERT_TRUE(pessoa.CloseWithManager(Id())) << pessoa.error().toStdString();
  ASSERT_TRUE(FechamentoChegou()) << "the close never waited in Qt's queue";
  TomaFechamentoNaLeitura(janela);
  EXPECT_EQ(janela.fechamentos, 1) << "the close was not taken";
  EXPECT_TRUE(campo.text().isEmpty()) << "a key given during the read acted";
}

// With a modal window over it the window takes no close, at any time: the
// read leaves the close where it waits, and the person's input with it.
TEST_F(Principal, DuringAReadUnderAModalWindowTheCloseIsLeftWaiting) {
  QDialog modal;
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal, kEsperaMs));
  ASSERT_TRUE(pessoa.CloseWithManager(Id())) << pessoa.error().toStdString();
  ASSERT_TRUE(FechamentoChegou()) << "the close never waited in Qt's queue";
  TomaFechamentoNaLeitura(janela);
  EXPECT_EQ(janela.fechamentos, 0);
  EXPECT_TRUE(FechamentoPedidoNoXcb(janela.winId())) << "the close was taken from the queue";
}

// Versions of Qt other than the one built against: the next and the last
// patch, the next minor version and none.
std::vector<QByteArray> OutrasVersoesDoQt() {
  const auto versao = [](int maior, int menor, int patch) {
    return QByteArray::number(maior) + '.' + QByteArray::number(menor) + '.' + QByteArray::number(patch);
  };
  std::vector<QByteArray> outras = {versao(QT_VERSION_MAJOR, QT_VERSION_MINOR, QT_VERSION_PATCH + 1),
                                    versao(QT_VERSION_MAJOR, QT_VERSION_MINOR + 1, 0), QByteArray()};
  if (QT_VERSION_PATCH > 0) outras.push_back(versao(QT_VERSION_MAJOR, QT_VERSION_MINOR, QT_VERSION_PATCH - 1));
  return outras;
}

// On a Qt other than the one built against the look into its queue, Qt's
// private interface, is absent: the read leaves the close and the person's
// input waiting, and they act once it has ended, as off X.
TEST_F(Principal, DuringAReadOnAnotherQtTheCloseWaitsForTheReadsEnd) {
  ASSERT_TRUE(pessoa.Tap(Qt::Key_A)) << pessoa.error().toStdString();
  ASSERT_TRUE(pessoa.CloseWithManager(Id())) << pessoa.error().toStdString();
  ASSERT_TRUE(FechamentoChegou()) << "the close never waited in Qt's queue";
  for (const QByteArray& versao : OutrasVersoesDoQt()) {
    EXPECT_EQ(OlharNaFilaDoQt(versao.constData()), nullptr) << versao.constData();
    EXPECT_FALSE(FechamentoPedidoNoXcb(janela.winId(), versao.constData())) << versao.constData();
    TomaFechamentoNaLeitura(janela, versao.constData());
    EXPECT_EQ(janela.fechamentos, 0) << versao.constData();
  }
  EXPECT_TRUE(FechamentoPedidoNoXcb(janela.winId(), QT_VERSION_STR)) << "the close was taken from the queue";
  // The read has ended: the events run.
  EXPECT_TRUE(QTest::qWaitFor([this] { return janela.fechamentos == 1; }, kEsperaMs)) << "the close was lost";
  EXPECT_EQ(campo.text(), "a") << "the key given during the read was lost";
}

// The editor, a program of its own on the server, whose main window the
// manager closes while the start's read of the device lists the slots.
class EditorLendo : public ::testing::Test {
 protected:
  // The device sends a report every intervaloMs; extra is added to the
  // editor's environment. Waits for the editor's end, which must come.
  void FechaDuranteALeitura(int intervaloMs, const QProcessEnvironment& extra = {});
  // The device of that memory and the editor on the server, its main window found.
  void Inicia(const emulator::DeviceMemory& memory, int intervaloMs, const QProcessEnvironment& extra);
  // Whether, or once, the device was asked a command that starts with the byte.
  bool Pedido(std::uint8_t comando) const;
  void EsperaPedido(std::uint8_t comando);
  // The window manager closes the main window; waits for the editor's end, which must come.
  void FechaEEspera();
  // It ended of itself, with its place stored.
  void VerificaFim();
  // The editor's environment on a Qt that says it is of another version than
  // the one built against, as after an update of Qt without a rebuild.
  static QProcessEnvironment OutroQt();

  TempDir temp;
  std::unique_ptr<emulator::Emulator> device;
  QProcess editor;
  std::size_t pedidos = 0;  // the messages the device had when the close came
  XPerson pessoa;
  xcb_window_t principal = XCB_WINDOW_NONE;
};

void EditorLendo::FechaDuranteALeitura(int intervaloMs, const QProcessEnvironment& extra) {
  ASSERT_NO_FATAL_FAILURE(
      Inicia(Memory("Nexilo", {{"A", Header(36, 1)}, {"B", Header(36, 1)}, {"C", Header(36, 1)},
                               {"D", Header(36, 1)}, {"E", Header(36, 1)}, {"F", Header(36, 1)},
                               {"G", Header(36, 1)}, {"H", Header(36, 1)}, {"I", Header(36, 1)}}),
             intervaloMs, extra));
  // The start's read of the device has come to the slots.
  ASSERT_NO_FATAL_FAILURE(EsperaPedido(kNomeSlot));
  pedidos = device->messages().size();
  ASSERT_LT(NomesPedidos(*device), kSlots) << "the listing had ended";
  ASSERT_NO_FATAL_FAILURE(FechaEEspera());
}

void EditorLendo::Inicia(const emulator::DeviceMemory& memory, int intervaloMs, const QProcessEnvironment& extra) {
  emulator::Options options;
  options.socketPath = temp.file("device.sock").toStdString();
  options.memory = memory;
  options.reportIntervalMs = intervaloMs;
  device = std::make_unique<emulator::Emulator>(options);
  ASSERT_TRUE(device->start()) << device->error();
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
  env.insert(extra);
  editor.setProcessEnvironment(env);
  editor.setProcessChannelMode(QProcess::ForwardedChannels);
  editor.start(NEXILO_EDITOR, {});
  ASSERT_TRUE(editor.waitForStarted(kPartidaMs));

  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  for (std::size_t pacotes = 1; principal == XCB_WINDOW_NONE; ++pacotes) {
    ASSERT_TRUE(device->waitForPackets(pacotes, kPartidaMs)) << "the editor never read the device";
    principal = pessoa.ManagedWindowOf(editor.processId());
  }
}

bool EditorLendo::Pedido(std::uint8_t comando) const {
  for (const Bytes& m : device->messages())
    if (!m.empty() && m[0] == comando) return true;
  return false;
}

void EditorLendo::EsperaPedido(std::uint8_t comando) {
  for (std::size_t pacotes = device->packets().size() + 1; !Pedido(comando); ++pacotes) {
    std::string pedidos;
    for (const Bytes& m : device->messages()) pedidos += m.empty() ? '?' : static_cast<char>(m[0]);
    ASSERT_TRUE(device->waitForPackets(pacotes, kPartidaMs))
        << "the editor never asked for " << comando << ", only for " << pedidos;
  }
}

void EditorLendo::FechaEEspera() {
  ASSERT_TRUE(pessoa.CloseWithManager(principal)) << pessoa.error().toStdString();
  const bool terminou = editor.waitForFinished(kFimMs);
  if (!terminou) {
    editor.kill();
    editor.waitForFinished(kEsperaMs);
  }
  ASSERT_TRUE(terminou) << "the editor had not ended " << kFimMs / 1000
                        << " s after the window manager closed its main window during a device read";
}

QProcessEnvironment EditorLendo::OutroQt() {
  QProcessEnvironment outroQt;
  const QString preload = qEnvironmentVariable("LD_PRELOAD");
  outroQt.insert("LD_PRELOAD", QStringLiteral(NEXILO_OUTRO_QT) + (preload.isEmpty() ? "" : ":" + preload));
  // The address sanitizer otherwise refuses a library loaded before its own.
  const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
  outroQt.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ':') + "verify_asan_link_order=0");
  return outroQt;
}

void EditorLendo::VerificaFim() {
  EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(editor.exitCode(), 0);
  const QString config = temp.file("data/Brivant/Telvix/Config.cfg");
  for (const char* chave : {"WindowState", "Left", "Top", "Width", "Height"})
    EXPECT_TRUE(platform::readIniValue(config, "Vexo", chave).has_value()) << chave;
}

TEST_F(EditorLendo, TheManagersCloseOfTheMainWindowDuringADeviceReadEndsTheProgramWithItsPlaceStored) {
  ASSERT_NO_FATAL_FAILURE(FechaDuranteALeitura(kIntervaloMs));
  VerificaFim();
  // The read under way ended there: the device was asked nothing after the
  // command the close came during (sent, at most, as the close came).
  EXPECT_LE(device->messages().size(), pedidos + 1) << "the listing went on after the close";
}

// The editor on a Qt that says it is of another version than the one built
// against, as after an update of Qt without a rebuild: it runs without the
// look into Qt's queue, and the close waits for the read's end. The device
// is quicker here, so that the listing ends soon.
TEST_F(EditorLendo, OnAnotherQtTheManagersCloseDuringADeviceReadWaitsForTheReadsEnd) {
  ASSERT_NO_FATAL_FAILURE(FechaDuranteALeitura(kIntervaloCurtoMs, OutroQt()));
  VerificaFim();
  EXPECT_EQ(NomesPedidos(*device), kSlots) << "the listing did not go to its end";
}

// The one slot of a 3.1 device holds a recipe whose block decodes: a
// receive of it reads the block and would open the editor on it.
emulator::DeviceMemory UmaReceitaInteira() {
  constexpr int kModelo = 100;
  emulator::DeviceMemory memory = Memory("Nexilo", {{"A", {',', 1, kModelo, 120, 0, 1, 30, 3, 0}}}, {3, 1});
  const std::size_t fim = codec::PlanoDe(*codec::EntradaDe(*codec::LayoutDoModelo(kModelo), 0)).fim;
  Bytes bloco = {'<', 0};
  for (std::size_t p = 2; p + 1 < std::max<std::size_t>(fim, 4); p += 2) bloco.insert(bloco.end(), {0, 0});
  bloco[1] = static_cast<std::uint8_t>((bloco.size() - 2) / 2);
  memory.recipeSlots[0].frames = {bloco};
  return memory;
}

// On that Qt a close during a receive waits for the read's end too, and then
// ends the program: the editor of the recipe read does not open.
TEST_F(EditorLendo, OnAnotherQtTheManagersCloseDuringAReceiveEndsTheProgramWithoutTheEditor) {
  ASSERT_NO_FATAL_FAILURE(Inicia(UmaReceitaInteira(), kIntervaloCurtoMs, OutroQt()));
  // The start's read has come to the device's name, its last command.
  ASSERT_NO_FATAL_FAILURE(EsperaPedido('*'));
  const std::size_t antes = device->messages().size();
  // From the PC list by Tab past the device's name, Editar and Refresh to the
  // slot list, its slot chosen, to the arrow towards the PC, which Enter presses.
  for (const Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab,
                              Qt::Key_Return})
    ASSERT_TRUE(pessoa.Tap(tecla)) << pessoa.error().toStdString();
  // The receive has begun: its reads take a few replies of the device.
  for (std::size_t pacotes = device->packets().size() + 1; device->messages().size() == antes; ++pacotes)
    ASSERT_TRUE(device->waitForPackets(pacotes, kPartidaMs)) << "the receive never began";
  JanelasQueAparecem janelas;
  ASSERT_TRUE(janelas.ok());
  ASSERT_NO_FATAL_FAILURE(FechaEEspera());
  VerificaFim();
  EXPECT_TRUE(Pedido('<')) << "the receive's read did not go to its end";
  EXPECT_EQ(janelas.Contadas(), 0) << "a window showed after the close: the editor opened";
}

}  // namespace
}  // namespace windowtest
