// A slot left by a send that was cut after the slot's name: a name over an
// erased header. The device that holds it lists, sends, receives and
// deletes as any other; the slot itself shows as a model not supported.
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "components/visual/TvqSkinListView.h"
#include "tests/windows/TransferFixture.h"

namespace windowtest {
namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
constexpr int kCortado = 6;  // the cut slot, and its row

class SlotCortadoTest : public TransferFixture {
 protected:
  // The nine-slot device with the cut slot among its good ones.
  void StartWithACutSlot() {
    emulator::DeviceMemory memory = NineSlots();
    memory.recipeSlots[kCortado] = devicetest::MakeSlot("Cortada", Bytes(10, emulator::kErased));
    StartWithDevice(memory);
    Emulated().clearLog();
  }
  // The row's texts; none for a row the list does not have.
  QStringList Row(int row) {
    const QTreeWidgetItem* item = Window().lvwReceitas->topLevelItem(row);
    return item ? RowTexts(*item) : QStringList();
  }
  bool HasDeleteIcon(int row) {
    const QTreeWidgetItem* item = Window().lvwReceitas->topLevelItem(row);
    return item && !item->icon(TfrmNexilo::kIconeSlot).isNull();
  }
  // Receives the slot and says whether the editor opened; it is closed unsaved.
  bool ReceiveOpensTheEditor(int row) {
    bool opened = false;
    Receive(row, [&opened](TfrmMainForm& editor) {
      opened = true;
      editor.actionClose->trigger();
    });
    return opened;
  }
};

TEST_F(SlotCortadoTest, TheCutSlotShowsAsAModelNotSupportedWithItsDeleteIcon) {
  StartWithACutSlot();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(Window().Conectado());
  EXPECT_EQ(Row(0), QStringList({"1", "Primeira", Nome(100) + " v.1", ""}));
  EXPECT_EQ(Row(kCortado), QStringList({"7", "Cortada", "(255) não suportado", ""}));
  EXPECT_TRUE(HasDeleteIcon(kCortado));
}

// The slot is offered for the receive as every named one, and the receive
// ends with the read error: no editor, no block asked for, nothing else said.
TEST_F(SlotCortadoTest, ItsReceiveEndsInTheReadErrorAndOpensNoEditor) {
  StartWithACutSlot();
  TvqSkinListView& list = *Window().lvwReceitas;
  ClickAt(list, kCortado, ColumnLeft(list, TfrmNexilo::kNomeSlot) + 5);
  EXPECT_TRUE(Window().btnImportar->isEnabled());
  EXPECT_FALSE(ReceiveOpensTheEditor(kCortado));
  EXPECT_EQ(Window().lblInfoImportar->text(), "Erro na leitura da receita");
  EXPECT_EQ(TextColour(*Window().lblInfoImportar), kRed);
  EXPECT_TRUE(Sent('<').empty());
  EXPECT_TRUE(Sent('L').empty());
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(Window().Conectado());
}

// Its delete takes only it: the device then lists its good slots and an
// empty one, at once and at the next read.
TEST_F(SlotCortadoTest, ItsDeleteLeavesTheDeviceListingClean) {
  StartWithACutSlot();
  TvqSkinListView& list = *Window().lvwReceitas;
  sink.answers.push_back(platform::Ok);
  ClickAt(list, kCortado, ColumnLeft(list, TfrmNexilo::kIconeSlot) + 8);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Deseja realmente apagar a receita 'Cortada'?");
  EXPECT_EQ(Sent('}'), (std::vector<Bytes>{{'}', kCortado, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(SlotAt(kCortado).header, Bytes(10, emulator::kErased));
  QTest::mouseClick(Window().btnRefresh, Qt::LeftButton);
  EXPECT_EQ(sink.messages.size(), 1u) << "only the question";
  EXPECT_TRUE(Window().Conectado());
  ASSERT_EQ(list.topLevelItemCount(), 9);
  EXPECT_EQ(Row(kCortado), QStringList({"7", "-- vazio --", ""}));
  EXPECT_FALSE(HasDeleteIcon(kCortado));
  EXPECT_EQ(Row(0), QStringList({"1", "Primeira", Nome(100) + " v.1", ""}));
  EXPECT_EQ(Row(3), QStringList({"4", "Quarta", Nome(54) + " v.1", ""}));
}

// A send into it writes a whole recipe there, which comes back.
TEST_F(SlotCortadoTest, ASendIntoItWritesARecipeThatComesBack) {
  StartWithACutSlot();
  Store(100, -1, "Camara");
  Choose("Camara");
  Send(kCortado);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(Window().lblInfoExportar->text(), "A receita foi enviada com sucesso");
  EXPECT_EQ(SlotName(kCortado), "Camara");
  EXPECT_EQ(SlotAt(kCortado).header[2], 100);
  EXPECT_EQ(Row(kCortado).mid(1, 1), QStringList({"Camara"}));
  EXPECT_TRUE(ReceiveOpensTheEditor(kCortado));
  EXPECT_EQ(Window().lblInfoImportar->text(), "A receita foi lida com sucesso");
  EXPECT_EQ(TextColour(*Window().lblInfoImportar), kGreen);
}

// A name whose first byte is 0xFF is a name: a recipe so named goes to the
// device beside the cut slot, the device lists at the next read with it,
// and it comes back.
TEST_F(SlotCortadoTest, ARecipeNamedWithTheErasedByteFirstIsListedAndComesBack) {
  const QString nome = QString::fromUtf8("ÿlha");
  StartWithACutSlot();
  Store(100, -1, nome);
  Choose(nome);
  Send(2);
  ASSERT_EQ(SlotName(2), nome);
  QTest::mouseClick(Window().btnRefresh, Qt::LeftButton);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(Window().Conectado());
  ASSERT_EQ(Window().lvwReceitas->topLevelItemCount(), 9);
  EXPECT_EQ(Row(2).mid(0, 2), QStringList({"3", nome}));
  EXPECT_EQ(Row(kCortado).mid(1, 2), QStringList({"Cortada", "(255) não suportado"}));
  EXPECT_TRUE(ReceiveOpensTheEditor(2));
  EXPECT_EQ(Window().lblInfoImportar->text(), "A receita foi lida com sucesso");
}

}  // namespace
}  // namespace windowtest
