// The transfer prompts over the arrows: a prompt shows exactly while its
// arrow is enabled and acts; the text that tells how a transfer ended stays
// only until the next action.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "components/visual/TvqSkinListView.h"
#include "tests/support/Grab.h"
#include "tests/windows/TransferFixture.h"
#include "windows/editor/TSelectModelo.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"

namespace windowtest {
namespace {

class OfertaTransferencia : public TransferFixture {
 protected:
  // Both arrows: a prompt ("Transferir ...") over an enabled arrow, none over a disabled one.
  void PromptsComSuasSetas() {
    const TfrmNexilo& w = Window();
    for (const auto& [seta, rotulo] : {std::pair{w.btnExportar, w.lblInfoExportar},
                                      std::pair{w.btnImportar, w.lblInfoImportar}}) {
      SCOPED_TRACE(seta->objectName().toStdString());
      const bool prompt = rotulo->isVisible() && rotulo->text().startsWith("Transferir ");
      EXPECT_EQ(prompt, seta->isEnabled()) << rotulo->text().toStdString();
    }
  }
  // Opens the model chooser with New and cancels it.
  void NovoCancelado() {
    OnModal([](QWidget& janela) {
      EXPECT_EQ(&janela, SelectModelo);
      static_cast<QDialog&>(janela).reject();
    });
    QTest::mouseClick(Window().btnNovo, Qt::LeftButton);
  }
};

TEST_F(OfertaTransferencia, AfterAReceivedRecipeIsSavedNoPromptStandsOverADisabledArrow) {
  StartNine();
  Store(100, -1, "Origem");
  Choose("Origem");
  Send(2);
  ASSERT_EQ(SlotName(2), "Origem");
  Choose("Origem");
  ASSERT_TRUE(Window().btnExportar->isEnabled());
  PromptsComSuasSetas();
  Receive(2, [](TfrmMainForm& editor) {
    editor.edReceita->setText("Recebida");
    editor.actionSave->trigger();
  });
  ASSERT_FALSE(Stored("Recebida").nome.isEmpty());
  EXPECT_FALSE(Window().lblInfoExportar->isVisible()) << "the send prompt went with its arrow";
  PromptsComSuasSetas();
  EXPECT_TRUE(Window().lblInfoImportar->isVisible());
  EXPECT_EQ(Window().lblInfoImportar->text(), "A receita foi lida com sucesso");

  // The next action ends the read's report; nothing stands for a later recipe.
  NovoCancelado();
  EXPECT_FALSE(Window().lblInfoImportar->isVisible());
  PromptsComSuasSetas();
}

TEST_F(OfertaTransferencia, CancelInTheSlotChooserLeavesTheOfferThatStillActs) {
  StartNine();
  Store(100, -1, "Nova");
  Choose("Nova");
  int escolhas = 0;
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    OnModal([&escolhas](QWidget& janela) {
      EXPECT_EQ(&janela, frmNexiloReceitas);
      ++escolhas;
      static_cast<QDialog&>(janela).reject();
    });
    QTest::mouseClick(Window().btnExportar, Qt::LeftButton);
    EXPECT_EQ(escolhas, vez) << "the arrow opened the chooser";
    EXPECT_TRUE(Window().btnExportar->isEnabled());
    EXPECT_EQ(Window().lblInfoExportar->text(), "Transferir Nova\npara o Nexilo");
    PromptsComSuasSetas();
  }
  SaveGrab(*Window().plnTransferCenter, "oferta-apos-cancelar");
  EXPECT_NE(SlotName(1), "Nova");
}

TEST_F(OfertaTransferencia, TheReportOfASendStaysUntilTheNextAction) {
  StartNine();
  Store(100, -1, "Nova");
  Choose("Nova");
  Send(1);
  ASSERT_EQ(SlotName(1), "Nova");
  EXPECT_FALSE(Window().btnExportar->isEnabled());
  EXPECT_TRUE(Window().lblInfoExportar->isVisible());
  EXPECT_EQ(Window().lblInfoExportar->text(), "A receita foi enviada com sucesso");
  PromptsComSuasSetas();
  SaveGrab(*Window().plnTransferCenter, "relato-envio");
  NovoCancelado();
  EXPECT_FALSE(Window().lblInfoExportar->isVisible());
  PromptsComSuasSetas();
  // The recipe still selected is offered again by a click.
  Choose("Nova");
  EXPECT_TRUE(Window().btnExportar->isEnabled());
  PromptsComSuasSetas();
}

}  // namespace
}  // namespace windowtest
