/*
 * Drives the program's main window against an emulated device and checks the device panel, the PC
 * recipe list, the layout, the file dialogs and the texts in four languages. A test puts a device
 * in place or leaves it out, starts the window through the fixture, acts on it by mouse, key or
 * direct handler call, and then reads back the widgets and the boxes recorded in sink.messages.
 * Answers to questions and handlers for modal dialogs must be registered before the action that
 * opens them, because that action returns only once the box or dialog is done. Starting the window
 * and reading the device are separate steps in part of the tests, so a device can be plugged while
 * the window is still unconnected.
 */
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "device/ManipulaDadosVexo.h"
#include "frame/IniFile.h"
#include "tests/support/Grab.h"
#include "tests/windows/MainWindowFixture.h"
#include "windows/ExecucaoModal.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"
#include "recipedb/ClManipulaDadosRec.h"

#include <algorithm>

namespace windowtest {
namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

class MainWindowTest : public MainWindowFixture {};

TEST_F(MainWindowTest, WithoutADeviceShowsOneBoxThenTheRedStatusAndAnEmptyPanel) {
  StartWithoutDevice();
  // Fatal, unlike the checks after it: they index sink.messages[0], which does not exist when no
  // box was shown.
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Nenhuma Nexilo conectada");
  EXPECT_EQ(sink.messages[0].caption, "Telvix");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Error);
  TfrmNexilo& w = Window();
  EXPECT_FALSE(w.Conectado());
  // isHidden() tells whether the label itself was hidden, whereas isVisible() would also depend on
  // its parents being on screen.
  EXPECT_FALSE(w.lblInfo->isHidden());
  EXPECT_EQ(w.lblInfo->text(), "Nenhuma Nexilo conectada");
  EXPECT_EQ(TextColour(*w.lblInfo), kRed);
  EXPECT_EQ(w.lvwReceitas->topLevelItemCount(), 0);
  EXPECT_TRUE(w.edNexilo->text().isEmpty());
  EXPECT_FALSE(w.btnEditar->isEnabled());
  EXPECT_FALSE(w.btnImportar->isEnabled());
  EXPECT_FALSE(w.btnExportar->isEnabled());
  EXPECT_TRUE(w.lblInfoImportar->isHidden());
  EXPECT_TRUE(w.lblInfoExportar->isHidden());
  EXPECT_TRUE(w.btnNovo->isEnabled()) << "the PC side keeps working";
  EXPECT_TRUE(w.gridReceitas->isEnabled());
  SaveGrab(w, "main-window-no-device");
}

// A box needs two things: the window has been shown once, and the key has a text.
// ERRO_DISPOSITIVO_USB goes in both before and after show(), so the first silence cannot be blamed
// on the key.
TEST_F(MainWindowTest, TransportErrorsShowBoxesOnlyAfterTheFirstShow) {
  Plug();
  // The objects are made by hand, not through a Start helper, because the test needs the moment
  // when the window exists but has not been shown.
  global_ = std::make_unique<TdmGlobal>();
  udm_ = std::make_unique<TUdmNexilo>();
  frm_ = std::make_unique<TfrmNexilo>();
  frm_->TrataErroUSB(nullptr, "ERRO_DISPOSITIVO_USB", platform::MessageKind::Error);
  EXPECT_TRUE(sink.messages.empty()) << "not shown yet";
  frm_->show();
  frm_->TrataErroUSB(nullptr, "ERRO_CARREGAR_DLL", platform::MessageKind::Error);
  frm_->TrataErroUSB(nullptr, "ANY_OTHER_KEY", platform::MessageKind::Error);
  EXPECT_TRUE(sink.messages.empty()) << "keys without a text show nothing";
  frm_->TrataErroUSB(nullptr, "ERRO_DISPOSITIVO_USB", platform::MessageKind::Warning);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Warning) << "the kind the transport passes";
  frm_->TrataErroUSB(nullptr, "ERRO_ABRIR_USB", platform::MessageKind::Error);
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_TRUE(sink.messages[1].text.startsWith("\n")) << "the key's own text is empty, the system's follows";
}

TEST_F(MainWindowTest, NineSlotsWithTheirNamesModelsAndIcons) {
  // Six slots are given and the remaining three stay empty. Header takes the model and then the
  // version: (100, 3) ends in " v.3" and (100, 0) shows the bare name. (36, 5) is supported while
  // (36, 4) is not, so the version counts as well as the model.
  StartWithDevice(Memory("Bancada 3", {{"Camara fria", Header(100, 3)},
                                       {"", {}},
                                       {"Estufa", Header(100, 0)},
                                       {"Outro", Header(99, 2)},
                                       {"Forno", Header(36, 5)},
                                       {"Antigo", Header(36, 4)}}));
  TfrmNexilo& w = Window();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(w.Conectado());
  EXPECT_EQ(w.edNexilo->text(), "Bancada 3");
  EXPECT_TRUE(w.edNexilo->isReadOnly());
  EXPECT_TRUE(w.btnEditar->isEnabled());
  // Being connected is not enough for a transfer: nothing is selected yet in either list, so both
  // buttons stay off.
  EXPECT_FALSE(w.btnImportar->isEnabled());
  EXPECT_FALSE(w.btnExportar->isEnabled());
  EXPECT_TRUE(w.lblInfo->isHidden());
  ASSERT_EQ(w.lvwReceitas->topLevelItemCount(), 9);
  // The model names come from the catalogue, not from literals, so the test checks the pairing of
  // code and name and survives a renamed model.
  const QString nome100 = UdmNexilo->modelos->GetNome(100);
  const QString nome36 = UdmNexilo->modelos->GetNome(36);
  const QStringList expected[] = {
      {"1", "Camara fria", nome100 + " v.3", ""},
      {"2", "-- vazio --", ""},
      {"3", "Estufa", nome100, ""},
      {"4", "Outro", "(99) não suportado", ""},
      {"5", "Forno", nome36 + " v.5", ""},
      {"6", "Antigo", "(36) não suportado", ""},
      {"7", "-- vazio --", ""},
  };
  for (int row = 0; row < 7; ++row) {
    const QTreeWidgetItem& item = *w.lvwReceitas->topLevelItem(row);
    EXPECT_EQ(RowTexts(item), expected[row]) << row;
    // An occupied slot is expected with four texts and an empty one with three, so the length of
    // the expected row also tells whether it must carry an icon. A model that is not supported
    // still counts as occupied.
    EXPECT_EQ(!item.icon(TfrmNexilo::kIconeSlot).isNull(), expected[row].size() == 4) << row;
  }
  EXPECT_EQ(w.lvwReceitas->topLevelItem(8)->text(0), "9");
  EXPECT_EQ(w.lblInfoImportar->text(), "Selecione uma receita na lista de receitas!");
  EXPECT_EQ(w.lvwReceitas->headerItem()->text(0), "Posição");
  SaveGrab(w, "main-window-nine-slots");
}

TEST_F(MainWindowTest, FirmwareThreeOneHasExactlyOneSlot) {
  struct Case {
    emulator::Firmware firmware;
    int rows;
  };
  // The same memory is used twice and only the firmware differs: 3.1 gives one row, 3.2 gives
  // nine.
  for (const Case& c : {Case{{3, 1}, 1}, Case{{3, 2}, 9}}) {
    // Drops the window of the previous pass. The first pass has none yet, and the framework tears
    // down once more after the test, so TearDown() has to bear being called repeatedly.
    TearDown();
    StartWithDevice(Memory("Unica", {{"Receita", Header(100, 1)}}, c.firmware));
    ASSERT_EQ(Window().lvwReceitas->topLevelItemCount(), c.rows)
        << c.firmware.major << "." << c.firmware.minor;
    EXPECT_EQ(Window().lvwReceitas->topLevelItem(0)->text(1), "Receita");
  }
  EXPECT_TRUE(sink.messages.empty());
}

// The device's name replies give the names from a fixed byte on; whatever a
// device puts ahead of them, the panel shows the same.
TEST_F(MainWindowTest, TheDevicePanelReadsTheNamesWhateverLeadsThem) {
  for (const std::optional<std::uint8_t> lead : devicetest::kLeadBytes) {
    // An empty optional stands for the reply that leads with the repeated command; the trace names
    // the variant in a failure, since the expectations below are the same for all of them.
    SCOPED_TRACE(lead ? std::to_string(*lead) : std::string("repeated command"));
    TearDown();
    // Set before the start, because the names are already read while StartWithDevice() runs.
    leadByte = lead;
    StartWithDevice(
        Memory("Bancada 3", {{"Camara fria", Header(100, 3)}, {"", {}}, {"Estufa", Header(100, 0)}}));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(Window().Conectado());
    EXPECT_EQ(Window().edNexilo->text(), "Bancada 3");
    const QString nome100 = UdmNexilo->modelos->GetNome(100);
    ASSERT_EQ(Window().lvwReceitas->topLevelItemCount(), 9);
    EXPECT_EQ(RowTexts(*Window().lvwReceitas->topLevelItem(0)),
              QStringList({"1", "Camara fria", nome100 + " v.3", ""}));
    EXPECT_EQ(RowTexts(*Window().lvwReceitas->topLevelItem(1)), QStringList({"2", "-- vazio --", ""}));
    EXPECT_EQ(RowTexts(*Window().lvwReceitas->topLevelItem(2)), QStringList({"3", "Estufa", nome100, ""}));
  }
}

TEST_F(MainWindowTest, RefreshReadsTheDeviceAgainAndFindsAPluggedDevice) {
  StartWithoutDevice();
  ASSERT_FALSE(Window().Conectado());
  // The device appears only after the window has settled in its no-device state, so whatever the
  // panel shows later must come from the refresh click.
  Plug(Memory("Depois", {{"Uma", Header(100, 2)}}));
  clock.stepMs = 0;
  // A leftover text is planted here so that the check below proves the refresh clears the label;
  // an empty label would pass without any clearing.
  Window().lblMem->setText("OK");
  QTest::mouseClick(Window().btnRefresh, Qt::LeftButton);
  EXPECT_TRUE(Window().Conectado());
  EXPECT_TRUE(Window().btnRefresh->isEnabled());
  EXPECT_TRUE(Window().lblMem->text().isEmpty());
  EXPECT_EQ(Window().edNexilo->text(), "Depois");
  EXPECT_EQ(Window().lvwReceitas->topLevelItem(0)->text(1), "Uma");
  EXPECT_TRUE(Window().lblInfo->isHidden());
  EXPECT_EQ(Window().lblInfoImportar->text(), "Selecione uma receita na lista de receitas!")
      << "the prompt, not the error text the status line held before";
}

TEST_F(MainWindowTest, ADeviceThatStopsAnsweringEndsInTheNoDeviceState) {
  StartWithDevice(Memory("Viva", {{"Uma", Header(100, 2)}}));
  ASSERT_TRUE(Window().Conectado());
  emulator::Fault silence;
  silence.kind = emulator::FaultKind::Silence;
  silence.persistent = true;
  // The fault is set after a successful start, so it is the refresh that meets the silence, with
  // the window connected and its list filled.
  Emulated().setFault(silence);
  QTest::mouseClick(Window().btnRefresh, Qt::LeftButton);
  EXPECT_FALSE(Window().Conectado());
  EXPECT_EQ(Window().lvwReceitas->topLevelItemCount(), 0);
  EXPECT_EQ(Window().lblInfo->text(), "Nenhuma Nexilo conectada");
  // Only boxes with the communication text are counted, so another box, such as the one for a
  // missing device, does not disturb the result.
  EXPECT_EQ(std::count_if(sink.messages.begin(), sink.messages.end(),
                          [](const platform::Message& m) {
                            return m.text == "Não foi possível comunicar com a Nexilo.";
                          }),
            1)
      << "one box, not one per slot";
}

// A slot named by a send cut before its header (erased memory, which names
// no model), a header of model 0 and a name that starts with 0xFF: every
// slot shows as the device holds it, the first two as a model not supported
// with their delete icons, and the device stays usable.
TEST_F(MainWindowTest, SlotsThatHoldNoRecipeOfAKnownModelShowAmongTheGoodOnes) {
  // Ten bytes of 0xFF make the model read back as 255, hence "(255)" in the second row. The
  // character ÿ is 0xFF in Latin-1, so the fourth name begins with the very value that erased
  // memory holds and must not be taken for an empty slot.
  StartWithDevice(Memory("Bancada", {{"Camara fria", Header(100, 3)},
                                     {"Cortada", Bytes(10, 0xFF)},
                                     {"Zero", Header(0, 1)},
                                     {"ÿlha", Header(100, 0)}}));
  TfrmNexilo& w = Window();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(w.Conectado());
  EXPECT_TRUE(w.lblInfo->isHidden());
  EXPECT_EQ(w.edNexilo->text(), "Bancada");
  ASSERT_EQ(w.lvwReceitas->topLevelItemCount(), 9);
  const QString nome100 = UdmNexilo->modelos->GetNome(100);
  const QStringList expected[] = {
      {"1", "Camara fria", nome100 + " v.3", ""},
      {"2", "Cortada", "(255) não suportado", ""},
      {"3", "Zero", "(0) não suportado", ""},
      {"4", QString::fromUtf8("ÿlha"), nome100, ""},
      {"5", "-- vazio --", ""},
  };
  for (int row = 0; row < 5; ++row) {
    const QTreeWidgetItem& item = *w.lvwReceitas->topLevelItem(row);
    EXPECT_EQ(RowTexts(item), expected[row]) << row;
    EXPECT_EQ(!item.icon(TfrmNexilo::kIconeSlot).isNull(), expected[row].size() == 4) << row;
  }
}

// Starts with a device plugged but not read: the window counts as unconnected until a test calls
// ReadDevice(). A test that needs other starting conditions has to call TearDown() first, as the
// placement test does.
class PcListTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    Plug(Memory("Bancada", {{"Slot", Header(100, 1)}}));
    Start();
  }
};

TEST_F(PcListTest, ListsEveryStoredRecipeWithItsColumns) {
  Store(100, -1, "Camara");
  Store(2, -1, "Sem versao");
  Store(36, 5, "Antigo");
  // Rewrites the model directly in the database, since the row must hold the old code 53 while its
  // other fields stay as Store() wrote them for model 36.
  ASSERT_TRUE(
      ExecSql("UPDATE receitas SET modelo = 53 WHERE nome = 'Antigo'"));  // as older programs stored it
  Window().CarregaReceitas();
  QCoreApplication::processEvents();  // the widths follow the list
  TvqSkinListView& list = *Window().gridReceitas;
  ASSERT_EQ(list.topLevelItemCount(), 3);
  EXPECT_EQ(list.headerItem()->text(TfrmNexilo::kNome), "Nome");
  EXPECT_EQ(list.headerItem()->text(TfrmNexilo::kVersao), "Versão ");
  // Rows are matched to the database by name, so the test does not depend on the order in which
  // the list shows them.
  for (int row = 0; row < 3; ++row) {
    const QTreeWidgetItem& item = *list.topLevelItem(row);
    const Receita stored = Stored(item.text(TfrmNexilo::kNome));
    EXPECT_EQ(item.text(TfrmNexilo::kId), QString::number(stored.id));
    EXPECT_FALSE(item.text(TfrmNexilo::kVersaoCodigo).isEmpty());
    EXPECT_FALSE(item.icon(TfrmNexilo::kIconeApagar).isNull());
    EXPECT_FALSE(item.icon(TfrmNexilo::kIconeEditar).isNull());
  }
  const QTreeWidgetItem& semVersao =
      *list.findItems("Sem versao", Qt::MatchExactly, TfrmNexilo::kNome).first();
  EXPECT_EQ(semVersao.text(TfrmNexilo::kVersao), "") << "a computed version of 0 shows nothing";
  EXPECT_EQ(semVersao.text(TfrmNexilo::kModelo), UdmNexilo->modelos->GetNome(2));
  const QTreeWidgetItem& antigo = *list.findItems("Antigo", Qt::MatchExactly, TfrmNexilo::kNome).first();
  // The row holds 53 in the database but shows 36: loading translates the old code, and the model
  // name follows the translated one.
  EXPECT_EQ(antigo.text(TfrmNexilo::kModeloCodigo), "36");
  EXPECT_EQ(antigo.text(TfrmNexilo::kModelo), UdmNexilo->modelos->GetNome(36));
  // The id and the two codes travel with the row as data for the window's own use; at one pixel
  // wide they are out of the user's sight.
  for (int c : {TfrmNexilo::kId, TfrmNexilo::kModeloCodigo, TfrmNexilo::kVersaoCodigo})
    EXPECT_EQ(list.header()->sectionSize(c), 1);
  // The version column as wide as its header and digits, the name keeping the rest.
  EXPECT_EQ(list.header()->sectionSize(TfrmNexilo::kVersao),
            std::max(list.HeaderWidth(TfrmNexilo::kVersao),
                     static_cast<QAbstractItemView&>(list).sizeHintForColumn(TfrmNexilo::kVersao)));
  EXPECT_LT(list.header()->sectionSize(TfrmNexilo::kVersao), 75);
  EXPECT_EQ(list.header()->sectionSize(TfrmNexilo::kIconeApagar), 30);
  EXPECT_EQ(list.header()->sectionSize(TfrmNexilo::kIconeEditar), 30);
}

// Narrowed, each list keeps its names whole while the model column gives
// way, elided, with the whole model name as the cell's tooltip; a cell shown
// whole has none. Wider again, the model names show whole too.
TEST_F(MainWindowTest, NamesKeepTheirRoomAndACutModelShowsWholeAsTooltip) {
  // The window comes first here and the device later: the window's font decides which model name
  // is the widest, and that model then goes into both the device memory and the database.
  Start();
  std::vector<int> codigos(ModelosDispositivo.begin(), ModelosDispositivo.end());
  const QFontMetrics metricas = Window().gridReceitas->fontMetrics();
  const auto largura = [&](int c) { return metricas.horizontalAdvance(UdmNexilo->modelos->GetNome(c)); };
  // Taking the widest name of the whole catalogue makes the cut at minimum width depend neither on
  // the font nor on one particular model.
  const int largo = *std::max_element(codigos.begin(), codigos.end(),
                                      [&](int a, int b) { return largura(a) < largura(b); });
  const char* const nome = "Expositor de congelados 000001";
  Plug(Memory("Bancada", {{nome, Header(largo, 0)}}));
  ReadDevice();
  Store(largo, 0, nome);
  Window().CarregaReceitas();
  QCoreApplication::processEvents();  // the widths follow the lists
  Window().resize(Window().minimumWidth(), Window().height());
  QCoreApplication::processEvents();
  // Stops the test if the window did not reach its minimum width, as the cuts expected below would
  // then mean nothing.
  ASSERT_EQ(Window().width(), TfrmNexilo::kLarguraMinima);
  // Pairs each list with its own name and model columns, so the PC list and the device list go
  // through identical checks.
  const struct {
    TvqSkinListView* lista;
    int nome;
    int modelo;
  } listas[] = {{Window().gridReceitas, TfrmNexilo::kNome, TfrmNexilo::kModelo},
                {Window().lvwReceitas, TfrmNexilo::kNomeSlot, TfrmNexilo::kModeloSlot}};
  for (const auto& l : listas) {
    SCOPED_TRACE(l.lista->objectName().toStdString());
    const QModelIndex nomeIdx = l.lista->model()->index(0, l.nome);
    const QModelIndex modeloIdx = l.lista->model()->index(0, l.modelo);
    // Confirms that row 0 is the recipe stored above before its cells are measured.
    ASSERT_EQ(nomeIdx.data().toString(), nome);
    EXPECT_FALSE(l.lista->TextCut(nomeIdx)) << "the name shows whole";
    ASSERT_TRUE(l.lista->TextCut(modeloIdx)) << "the model gives way";
    // Sends the help event straight to the viewport, where item views handle tooltips, aimed at
    // the centre of the cell. The tip is read as soon as the event returns, so no hover delay is
    // involved.
    const auto dica = [&](const QModelIndex& i) {
      const QPoint p = l.lista->visualRect(i).center();
      QHelpEvent evento(QEvent::ToolTip, p, l.lista->viewport()->mapToGlobal(p));
      QCoreApplication::sendEvent(l.lista->viewport(), &evento);
      const QString texto = QToolTip::text();
      QToolTip::hideText();
      return texto;
    };
    EXPECT_EQ(dica(modeloIdx), modeloIdx.data().toString());
    EXPECT_NE(dica(nomeIdx), nome) << "a name shown whole has no tooltip";
  }
  SaveGrab(Window(), "main-window-narrow-long-names");
  Window().resize(1270, Window().height());
  QCoreApplication::processEvents();
  for (const auto& l : listas) {
    EXPECT_FALSE(l.lista->TextCut(l.lista->model()->index(0, l.nome)));
    EXPECT_FALSE(l.lista->TextCut(l.lista->model()->index(0, l.modelo)));
  }
}

// Saves that bring longer names and models leave the window at the size it
// has (the columns share it, see above).
TEST_F(MainWindowTest, LongerNamesLeaveTheWindowsSizeAlone) {
  Start();
  QCoreApplication::processEvents();
  // Taken after the pending events have run, so that the first layout is over and a later
  // difference can only come from the saves.
  const QSize tamanho = Window().size();
  // The recipes pile up in the list, and the size is compared with the first one after every save,
  // so growth at any step is caught.
  for (const char* nome : {"Camara fria 1", "Camara fria linha 00002 - MWWW", "Camara fria linha 00003 - WWWW"}) {
    SCOPED_TRACE(nome);
    Store(67, 0, nome);  // the model of the widest name
    Window().CarregaReceitas();
    QCoreApplication::processEvents();  // the widths follow the list
    EXPECT_EQ(Window().size(), tamanho);
  }
}

TEST_F(PcListTest, TheIconsAreHitOnlyStrictlyInsideTheirSixteenPixels) {
  Store(100, -1, "Alvo");
  Window().CarregaReceitas();
  TvqSkinListView& list = *Window().gridReceitas;
  const int s6 = ColumnLeft(list, TfrmNexilo::kIconeApagar);
  const int s7 = ColumnLeft(list, TfrmNexilo::kIconeEditar);
  struct Case {
    int x;
    bool asks;
  };
  // The hit range is open at both ends: with x counted from the column's left edge, 0 and 16 miss
  // while 1 and 15 hit. The last case, five pixels to the left, lies outside the column
  // altogether.
  for (const Case& c : {Case{s6, false}, Case{s6 + 1, true}, Case{s6 + 15, true}, Case{s6 + 16, false},
                        Case{s6 - 5, false}}) {
    sink.messages.clear();
    ClickAt(list, 0, c.x);
    EXPECT_EQ(sink.messages.size(), c.asks ? 1u : 0u) << c.x - s6;
  }
  ASSERT_EQ(list.topLevelItemCount(), 1) << "the question was answered Cancel";
  sink.messages.clear();
  int opened = 0;
  // The same four edges for the edit icon; s7 + 1 and s7 + 15 hit, which gives the two openings
  // expected below.
  for (int x : {s7, s7 + 1, s7 + 15, s7 + 16}) {
    const bool hits = x > s7 && x < s7 + 16;
    if (hits) {
      // Registered only when an editor is due, and before the click, because the modal editor
      // would otherwise wait for a user. Rejecting it leaves the recipe as it was.
      OnModal([&opened](QWidget& editor) {
        ++opened;
        static_cast<QDialog&>(editor).reject();
      });
    }
    ClickAt(list, 0, x);
  }
  EXPECT_EQ(opened, 2) << "the edit icon opens the editor";
  EXPECT_TRUE(sink.messages.empty()) << "the edit icon asks nothing";
}

TEST_F(PcListTest, DeleteIconAsksAndDeletesOnOk) {
  Store(100, -1, "Fica");
  Store(100, -1, "Sai");
  Window().CarregaReceitas();
  TvqSkinListView& list = *Window().gridReceitas;
  // Looked up by name, so the click lands on the right recipe whichever order the list uses.
  const int row =
      list.indexOfTopLevelItem(list.findItems("Sai", Qt::MatchExactly, TfrmNexilo::kNome).first());
  // Queued before the click, since the question is asked and answered while the click is still
  // being handled.
  sink.answers.push_back(platform::Ok);
  // Eight pixels in is the middle of the icon's hit range of 1 to 15.
  ClickAt(list, row, ColumnLeft(list, TfrmNexilo::kIconeApagar) + 8);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Deseja realmente apagar a receita 'Sai'?");
  EXPECT_EQ(sink.messages[0].caption, "Telvix");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Confirmation);
  EXPECT_EQ(sink.messages[0].buttons, platform::Ok | platform::Cancel);
  ASSERT_EQ(list.topLevelItemCount(), 1);
  EXPECT_EQ(list.topLevelItem(0)->text(TfrmNexilo::kNome), "Fica");
  EXPECT_EQ(UdmNexilo->modelos->dados->ExisteReceita("Sai"), 0);
  EXPECT_FALSE(Window().btnExportar->isEnabled());
}

TEST_F(PcListTest, AClickOffersTheSendOnlyWhileConnected) {
  Store(100, -1, "Envio");
  Window().CarregaReceitas();
  TvqSkinListView& list = *Window().gridReceitas;
  // Inside the name column, away from both icons, so the click merely selects.
  const int x = ColumnLeft(list, TfrmNexilo::kNome) + 5;
  ClickAt(list, 0, x);
  EXPECT_EQ(list.selectedItems().size(), 1) << "the row is selected";
  EXPECT_FALSE(Window().btnExportar->isEnabled()) << "not connected yet";
  EXPECT_TRUE(Window().lblInfoExportar->isHidden());
  ReadDevice();
  // Clicked again after connecting: the offer to send is worked out from a click, and the earlier
  // one came while unconnected.
  ClickAt(list, 0, x);
  EXPECT_TRUE(Window().btnExportar->isEnabled());
  EXPECT_FALSE(Window().lblInfoExportar->isHidden());
  EXPECT_EQ(Window().lblInfoExportar->text(), "Transferir Envio\npara o Nexilo");
  EXPECT_EQ(TextColour(*Window().lblInfoExportar), kBlack);
  EXPECT_TRUE(Window().lblInfo->isHidden());
  list.clearSelection();
  // Calls the handler directly with a point far below the only row, so no item is hit. With the
  // selection cleared as well, the offer must be withdrawn even though the device is still
  // connected.
  Window().gridReceitasClick(QPoint(x, 1000));
  EXPECT_FALSE(Window().btnExportar->isEnabled());
  EXPECT_TRUE(Window().lblInfoExportar->isHidden());
}

TEST_F(PcListTest, ResizingKeepsTheMinimumAndSplitsTheWidthInHalves) {
  TfrmNexilo& w = Window();
  w.resize(700, 600);
  // A request below the minimum is raised to it in both directions.
  EXPECT_EQ(w.size(), QSize(860, 750));
  w.resize(900, 800);
  // The two panels share the width less 50: (900 - 50) / 2 = 425. The right one begins 30 after
  // that, at 455, and so ends at 880.
  EXPECT_EQ(w.grupReceitas->width(), 425);
  EXPECT_EQ(w.gbNexilo->width(), 425);
  EXPECT_EQ(w.gbNexilo->x(), 455);
  EXPECT_EQ(w.plnTransferCenter->x(), 455);
  // Integer division: 25 / 2 puts it at 12.
  EXPECT_EQ(w.plnTransfer->x(), (425 - 400) / 2);
  // These offsets are fixed, so a taller window passes its extra height on one for one. At 800 the
  // values are 677, 363 and 447.
  EXPECT_EQ(w.grupReceitas->height(), 800 - 123);
  EXPECT_EQ(w.gbNexilo->height(), 800 - 437);
  EXPECT_EQ(w.plnTransferCenter->y(), 800 - 353);
  w.resize(1001, 750);
  EXPECT_EQ(w.grupReceitas->width(), 475) << "half of 951, truncated";
}

TEST_F(PcListTest, PlacementComesFromTheVexoSectionAndGoesBackOnClose) {
  // SetUp() has already opened a window. It has to go before the settings are written, because the
  // placement is taken from them when the window starts.
  TearDown();
  IniFile ini(dir.file("data/Brivant/Telvix/"));
  ini.WriteInteger("Vexo", "Height", 780);
  ini.WriteInteger("Vexo", "Width", 990);
  Plug();
  Start();
  EXPECT_EQ(Window().size(), QSize(990, 780));
  // A size different from the stored one, so the values read after close() can only have been
  // written by the window.
  Window().resize(1000, 800);
  Window().close();
  EXPECT_EQ(ini.ReadInteger("Vexo", "Width"), 1000);
  EXPECT_EQ(ini.ReadInteger("Vexo", "Height"), 800);
  EXPECT_EQ(ini.ReadInteger("Vexo", "WindowState"), 0);
}

TEST_F(PcListTest, DraggingTheToolbarMovesTheWindow) {
  TfrmNexilo& w = Window();
  w.move(100, 100);
  const QPoint before = w.pos();
  // The press fixes the point of the drag: from (400, 30) to (450, 45) is the offset (50, 15)
  // expected below.
  QTest::mousePress(w.bsSkinToolBar1, Qt::LeftButton, {}, QPoint(400, 30));
  // Built by hand because QTest::mouseMove() cannot state a held button. A move event has no
  // button of its own, so the first button argument is NoButton and the second carries the left
  // button that is down.
  QMouseEvent move(QEvent::MouseMove, QPointF(450, 45), w.bsSkinToolBar1->mapToGlobal(QPointF(450, 45)),
                   Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(w.bsSkinToolBar1, &move);
  EXPECT_EQ(w.pos(), before + QPoint(50, 15));
  // No release was ever sent, so the handler has to judge by the buttons in the move event itself
  // and not by having seen a press.
  QMouseEvent free(QEvent::MouseMove, QPointF(500, 45), w.bsSkinToolBar1->mapToGlobal(QPointF(500, 45)),
                   Qt::NoButton, Qt::NoButton, {});
  QApplication::sendEvent(w.bsSkinToolBar1, &free);
  EXPECT_EQ(w.pos(), before + QPoint(50, 15)) << "no button held: no move";
}

TEST_F(PcListTest, CtrlShiftF12RevealsTheEraseButtonForGood) {
  TfrmNexilo& w = Window();
  EXPECT_TRUE(w.btnLimpar->isHidden());
  // The keys go to the list, not to the window, so the shortcut must work while a child widget
  // receives the keyboard. Either modifier alone must do nothing.
  QTest::keyClick(w.gridReceitas, Qt::Key_F12, Qt::ControlModifier);
  QTest::keyClick(w.gridReceitas, Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_TRUE(w.btnLimpar->isHidden());
  QTest::keyClick(w.gridReceitas, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(w.btnLimpar->isHidden());
  EXPECT_FALSE(w.lblMem->isHidden());
  // An ordinary key afterwards must not hide the button again.
  QTest::keyClick(w.gridReceitas, Qt::Key_A);
  EXPECT_FALSE(w.btnLimpar->isHidden());
}

// Records the import and export dialogs the window runs and closes them.
struct DialogosDeArquivo {
  QStringList importados;  // the file each import dialog was opened on
  int exportacoes = 0;
  // The executor that was in place before; the destructor puts it back so that later tests do not
  // call into a destroyed object.
  ExecutorModal anterior;
  DialogosDeArquivo() {
    // The lambda captures this, so the object must stay where it is until the destructor has
    // replaced the executor.
    anterior = SetExecutorModal([this](QDialog& dialogo) {
      // The file name is copied out here, while the dialog surely exists. It also means the window
      // must fill edArq before running the dialog.
      if (auto* importar = qobject_cast<TfrmImportar*>(&dialogo)) importados << importar->edArq->text();
      if (qobject_cast<TfrmExportar*>(&dialogo)) ++exportacoes;
      return int(QDialog::Rejected);
    });
  }
  ~DialogosDeArquivo() { SetExecutorModal(std::move(anterior)); }
};

// A recipe file holding one recipe, so that the import has one to list.
void ArquivoDeUmaReceita(const QString& pasta, const QString& nome) {
  ClManipulaDadosRec arquivo(pasta, nome);
  // A failed ASSERT leaves only this helper, and it requires the helper to return void; the
  // calling test carries on after the recorded failure.
  ASSERT_TRUE(arquivo.AbreBanco());
  DadosRec_qm101plus receita;
  receita.modelo = 2;
  ASSERT_TRUE(arquivo.Salva_qm101plus(QStringLiteral("um"), 0, receita)) << arquivo.GetErro().toStdString();
}

TEST_F(PcListTest, ImportTakesRecFilesInAnyCaseAndRefusesOthers) {
  struct Case {
    const char* file;
    bool refused;
  };
  DialogosDeArquivo dialogos;
  // Only the last extension counts, hence the refusal of "lista.rec.txt", and the bare name "rec"
  // has no extension at all.
  for (const Case& c : {Case{"lista.rec", false}, Case{"LISTA.REC", false}, Case{"lista.rec.txt", true},
                        Case{"lista.txt", true}, Case{"rec", true}}) {
    sink.messages.clear();
    dialogos.importados.clear();
    // Refused names get no file on disk: the refusal rests on the name alone and comes before any
    // attempt to open it.
    if (!c.refused) ArquivoDeUmaReceita(dir.path() + "/", c.file);
    Window().ImportaArquivoEscolhido(dir.file(c.file));
    ASSERT_EQ(sink.messages.size(), c.refused ? 1u : 0u) << c.file;
    EXPECT_EQ(dialogos.importados, c.refused ? QStringList() : QStringList{dir.file(c.file)}) << c.file;
    if (c.refused) {
      EXPECT_EQ(sink.messages[0].text, "Arquivo não suportado");
      EXPECT_EQ(sink.messages[0].caption, Window().windowTitle());
      EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Warning);
    }
  }
}

TEST_F(PcListTest, TheExportButtonRunsTheExportDialog) {
  DialogosDeArquivo dialogos;
  QTest::mouseClick(Window().btnExportarArquivo, Qt::LeftButton);
  EXPECT_EQ(dialogos.exportacoes, 1);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(PcListTest, TheImportButtonOpensTheFileDialogOnRecipeFiles) {
  const QString path = dir.file("lista.rec");
  ArquivoDeUmaReceita(dir.path() + "/", "lista.rec");
  DialogosDeArquivo dialogos;
  // Two dialogs follow one click and are handled separately: this handler answers the file dialog,
  // and dialogos takes the import dialog that comes after it.
  OnModal([path](QWidget& dialog) {
    auto& files = static_cast<QFileDialog&>(dialog);
    EXPECT_EQ(files.windowTitle(), "Abrir");
    files.selectFile(path);
    // QFileDialog declares accept() protected while QDialog has it public; through the base the
    // virtual call still reaches the file dialog's own version.
    static_cast<QDialog&>(files).accept();
  });
  QTest::mouseClick(Window().btnImportarArquivo, Qt::LeftButton);
  EXPECT_EQ(Window().openDialog->selectedFiles(), QStringList{path});
  EXPECT_EQ(dialogos.importados, QStringList{path});
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(Window().openDialog->nameFilters(),
            QStringList({"Receitas do Telvix (*.rec)", "Todos os arquivos (*)"}));
}

// The texts are UTF-8 literals and are decoded with fromUtf8() in the test. An ampersand marks the
// button's keyboard mnemonic and is part of what text() returns.
struct LanguageCase {
  int lang;
  const char* novo;
  const char* edit;
  const char* noDevice;
};

// GoogleTest finds this by argument lookup and prints the language number for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.lang;
}

class MainWindowLanguage : public MainWindowFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MainWindowLanguage, CaptionsHintsAndStatusFollowTheLanguage) {
  StartWithoutDevice(GetParam().lang);
  EXPECT_EQ(Window().btnNovo->text(), QString::fromUtf8(GetParam().novo));
  EXPECT_EQ(Window().btnEditar->text(), QString::fromUtf8(GetParam().edit));
  EXPECT_EQ(Window().lblInfo->text(), QString::fromUtf8(GetParam().noDevice));
  // Only its presence is checked, as the table holds no hint texts.
  EXPECT_FALSE(Window().btnLimpar->toolTip().isEmpty());
}

// The languages run from 1 to 4: Portuguese, English, Spanish and French. Portuguese and Spanish
// share "&Editar", so it takes the other two texts to tell them apart.
INSTANTIATE_TEST_SUITE_P(Cases, MainWindowLanguage,
                         ::testing::Values(LanguageCase{1, "Novo", "&Editar", "Nenhuma Nexilo conectada"},
                                           LanguageCase{2, "New", "&Modify", "No Nexilo connected!"},
                                           LanguageCase{3, "Nuevo", "&Editar", "¡Ninguna Nexilo conectada!"},
                                           LanguageCase{4, "Nouveau", "&Éditer", "Aucune Nexilo connectée"}));

}  // namespace
}  // namespace windowtest
