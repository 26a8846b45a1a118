/*
 * Drives the main window in tests by running timer handlers directly, sending synthetic clicks and
 * answering modal dialogs from a polling timer. A test calls one of the start methods first, since
 * the other helpers reach the recipe database and the device through the global UdmNexilo or
 * through the window. Dialog answers are queued with OnModal before the step that opens the
 * dialog, because that step may block in the dialog's own event loop. Failures inside such an
 * answer are caught, the dialog is closed if need be, and they are then reported again.
 */
#include "tests/windows/MainWindowFixture.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest-spi.h>

#include "catalogue/Modelos.h"
#include "catalogue/VarianteReceita.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "platform/Cp1252.h"
#include "platform/CrashReporter.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/PackageKey.h"

namespace windowtest {

MainWindowFixture::~MainWindowFixture() = default;

// Pending waits go first, so none can fire while the window is being destroyed. The window and the
// modules then go in the reverse of the order Start creates them in.
void MainWindowFixture::TearDown() {
  for (const QPointer<QTimer>& wait : modalWaits_) delete wait.data();
  modalWaits_.clear();
  frm_.reset();
  udm_.reset();
  global_.reset();
  platform::CrashReporter::instance().reset();
  qApp->setStyleSheet({});
}

void MainWindowFixture::Start(int lang) {
  if (lang != 1) {
    ASSERT_TRUE(WritePackageLanguage(dir, lang));
  }
  global_ = std::make_unique<TdmGlobal>();
  udm_ = std::make_unique<TUdmNexilo>();
  frm_ = std::make_unique<TfrmNexilo>();
  frm_->show();
}

void MainWindowFixture::ReadDevice() {
  ASSERT_TRUE(frm_->timerVexo->isActive()) << "the show starts the first read";
  // Stopped before the direct call, so that the pending timeout does not bring a second read
  // later.
  frm_->timerVexo->stop();
  frm_->timerVexoTimer();
}

void MainWindowFixture::StartWithDevice(const emulator::DeviceMemory& memory, int lang) {
  Plug(memory);
  Start(lang);
  ReadDevice();
}

void MainWindowFixture::StartWithoutDevice(int lang) {
  clock.stepMs = 100;  // the 2000 ms wait for a device passes in a few polls
  Start(lang);
  ReadDevice();
}

// The header takes its model from the block where the block has a model
// member: the block gets the code, as the grid gives it.
int MainWindowFixture::Store(int modelo, int versao, const QString& nome) {
  auto imagem = std::make_unique<ImagemReceita>();
  Modelos& modelos = *UdmNexilo->modelos;
  if (const VarianteReceita* v = ResolveVariante(modelo, versao)) v->gravaModelo(*imagem, modelo);
  // A failed save is reported without ending the test, and the lookup by name still runs.
  EXPECT_TRUE(modelos.SalvaReceita(modelo, versao, *imagem, 0, nome)) << modelos.GetErro().toStdString();
  return Stored(nome).id;
}

Receita MainWindowFixture::Stored(const QString& nome) const {
  ClManipulaDadosRec& dados = *UdmNexilo->modelos->dados;
  Receita receita;
  dados.GetReceitaPorId(dados.GetIdPorNome(nome), receita);
  return receita;
}

void MainWindowFixture::ClickAt(QTreeWidget& list, int row, int x) {
  // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not to
  // the list itself. The row must exist.
  const QRect rect = list.visualItemRect(list.topLevelItem(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
}

void MainWindowFixture::DoubleClick(QTreeWidget& list, int row) {
  const QPoint p = list.visualItemRect(list.topLevelItem(row)).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, p);
}

int MainWindowFixture::ColumnLeft(QTreeWidget& list, int column) {
  return list.header()->sectionViewportPosition(column);
}

QColor MainWindowFixture::TextColour(QLabel& label) {
  // Style sheet colours reach the palette when the widget is polished, which may not have happened
  // before the first show.
  label.ensurePolished();
  return label.palette().color(QPalette::WindowText);
}

QStringList MainWindowFixture::RowTexts(const QTreeWidgetItem& row) {
  QStringList texts;
  for (int c = 0; c < row.columnCount(); ++c) texts << row.text(c);
  return texts;
}

namespace {

// The results `act` reports, caught whatever reporter the test has in force.
void Catch(const std::function<void()>& act, ::testing::TestPartResultArray& caught) {
  // The reporter is in force only until this function returns, so what ReportAgain reports goes to
  // the reporter that was there before.
  const ::testing::ScopedFakeTestPartResultReporter reporter(
      ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &caught);
  act();
}

bool AnyFatal(const ::testing::TestPartResultArray& results) {
  for (int i = 0; i < results.size(); ++i)
    if (results.GetTestPartResult(i).fatally_failed()) return true;
  return false;
}

// Reports the caught failures again, each where and as it was reported.
void ReportAgain(const ::testing::TestPartResultArray& caught) {
  for (int i = 0; i < caught.size(); ++i) {
    const ::testing::TestPartResult& result = caught.GetTestPartResult(i);
    const char* file = result.file_name();
    const int line = result.line_number();
    if (result.fatally_failed()) GTEST_FAIL_AT(file, line) << result.message();
    if (result.nonfatally_failed()) ADD_FAILURE_AT(file, line) << result.message();
  }
}

void Close(QWidget& window) {
  // Ending a dialog with done() also sets the result its exec() returns, without going through
  // reject().
  if (auto* dialog = qobject_cast<QDialog*>(&window)) return dialog->done(QDialog::Rejected);
  window.close();
}

}  // namespace

void MainWindowFixture::OnModal(const std::function<void(QWidget&)>& act) {
  for (const QPointer<QTimer>& wait : modalWaits_) {
    // A stopped timer has already met its dialog and merely awaits deletion, so it is no failure.
    if (!wait || !wait->isActive()) continue;
    ADD_FAILURE() << "no dialog opened for the wait queued before this one";
    delete wait.data();
  }
  std::erase_if(modalWaits_, [](const QPointer<QTimer>& wait) { return wait.isNull(); });
  auto* timer = new QTimer(qApp);
  modalWaits_.emplace_back(timer);
  // With a zero interval it polls on each pass of the event loop, including the nested loop of a
  // modal dialog.
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || IsProgressBox(modal)) return;
    // Stopped before `act` runs: a nested event loop in there would otherwise fire it again, and
    // an OnModal call in there would count this wait as unanswered.
    timer->stop();
    timer->deleteLater();
    // `act` may close and destroy the dialog, and the guarded pointer then turns null.
    const QPointer<QWidget> window = modal;
    // A handler run inside `act`, for a dialog `act` opened, reports its
    // failures again into this catch: each reaches the test once. Its fatal
    // failure fails this step too, so this dialog closes as well if `act`
    // left it open: the failing case leaves no dialog behind it.
    ::testing::TestPartResultArray failures;
    Catch([&act, modal] { act(*modal); }, failures);
    if (AnyFatal(failures) && window && window->isVisible()) Close(*window);
    ReportAgain(failures);
  });
  timer->start();
}

bool MainWindowFixture::ExecSql(const QString& statement) {
  TvqSqliteServer server;
  if (!server.Connect(UdmNexilo->modelos->dados->Arquivo())) return false;
  TvqSqliteQuery query(&server);
  return query.Exec(statement);
}

emulator::DeviceMemory Memory(const char* deviceName, std::initializer_list<SlotMemoria> conteudo,
                              emulator::Firmware firmware) {
  emulator::DeviceMemory memory(firmware);
  // The zeros remain after a name shorter than the field. The encoded name must fit, as the copy
  // does not check the length.
  memory.name.fill(0);
  const QByteArray name = platform::toCp1252(QString::fromUtf8(deviceName));
  std::copy(name.begin(), name.end(), memory.name.begin());
  std::size_t i = 0;
  for (const SlotMemoria& s : conteudo) {
    if (*s.name) memory.recipeSlots[i] = devicetest::MakeSlot(QString::fromUtf8(s.name), s.header);
    // Advances for an empty name too, so position decides the slot: "A", "", "B" fill slots 0 and
    // 2.
    ++i;
  }
  return memory;
}

bool IsProgressBox(const QWidget* window) { return qobject_cast<const QProgressDialog*>(window) != nullptr; }

Bytes Header(int modelo, int versao) {
  // Model and version are cut to one byte each: Header(53, 2) has 53 as its third byte and 2 as
  // its fifth, while 256 would become 0.
  return {',', 1, static_cast<std::uint8_t>(modelo), 20, static_cast<std::uint8_t>(versao), 0, 10, 0, 1};
}

}  // namespace windowtest
