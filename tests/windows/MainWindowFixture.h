#pragma once
// The editor's modules and main window over a temporary data folder, the
// emulated device in the test process and scripted message-box answers.
#include <QColor>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

#include "emulator/DeviceMemory.h"
#include "frame/TdmGlobal.h"
#include "recipedb/Receita.h"
#include "tests/device/DeviceFixture.h"
#include "windows/mainwindow/TfrmNexilo.h"
#include "windows/UdmNexilo.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace windowtest {

using devicetest::Bytes;

class MainWindowFixture : public devicetest::DeviceFixture {
 protected:
  ~MainWindowFixture() override;
  void TearDown() override;

  // Creates the two data modules and the main window, in the language, and
  // shows the window; the device is not read yet.
  void Start(int lang = 1);
  // What the 500 ms timer does, without the wait.
  void ReadDevice();
  // Starts with the device memory plugged in and read.
  void StartWithDevice(const emulator::DeviceMemory& memory, int lang = 1);
  // Starts with no device present.
  void StartWithoutDevice(int lang = 1);
  // Stores a recipe of the model with a zeroed image; its identifier. Names
  // hold no quote.
  int Store(int modelo, int versao, const QString& nome);
  // The header row of the recipe named.
  Receita Stored(const QString& nome) const;

  // A left click at x in the row's vertical middle of the list's viewport.
  static void ClickAt(QTreeWidget& list, int row, int x);
  static void DoubleClick(QTreeWidget& list, int row);
  // The left edge of the column, in viewport coordinates.
  static int ColumnLeft(QTreeWidget& list, int column);
  static QColor TextColour(QLabel& label);
  // The texts of one row, column by column, as far as the row has columns.
  static QStringList RowTexts(const QTreeWidgetItem& row);

  // Runs `act` on the next modal dialog once it is shown, a progress box
  // passed over (see IsProgressBox). A wait is for the
  // test's next step: one still waiting when the test queues another fails
  // (no dialog opened for it) and goes, so that it never acts on the dialog
  // meant for the other; a wait that no dialog answered ends with the test.
  // An act that fails (an assertion returned from it) leaves no dialog open
  // behind it, waiting for a person, whatever reporter the test has in
  // force; the act's failures reach that reporter as they were reported.
  void OnModal(const std::function<void(QWidget&)>& act);
  // Runs a statement on the recipe database through a connection of its own.
  bool ExecSql(const QString& statement);

  TfrmNexilo& Window() { return *frm_; }
  ManipulaDadosVexo& Device() { return *UdmNexilo->dispositivo; }
  emulator::Emulator& Emulated() { return DeviceFixture::Device(); }

  std::unique_ptr<TdmGlobal> global_;
  std::unique_ptr<TUdmNexilo> udm_;
  std::unique_ptr<TfrmNexilo> frm_;
  std::vector<QPointer<QTimer>> modalWaits_;
};

// A device memory with the name and, per slot, a name and a stored header in
// wire form (empty name: the slot stays erased).
struct SlotMemoria {
  const char* name;
  Bytes header;
};
emulator::DeviceMemory Memory(const char* deviceName, std::initializer_list<SlotMemoria> conteudo,
                              emulator::Firmware firmware = {4, 4});
// A slot header in wire form for a model and version.
Bytes Header(int modelo, int versao);

// Whether the window is a progress box: the program's own wait, shown only
// once its work has run long, so on a busy machine and not on a quiet one.
// No test waits for one, counts it among the windows a key opened, or
// closes it: it ends with its work.
bool IsProgressBox(const QWidget* window);

}  // namespace windowtest
