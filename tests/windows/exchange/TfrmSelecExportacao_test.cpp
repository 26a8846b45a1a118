// The export kind chooser.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "components/visual/TvqVistaChooseButton.h"
#include "frame/Geral.h"
#include "frame/TdmGlobal.h"
#include "platform/MessageSink.h"
#include "tests/support/PackageKey.h"
#include "tests/support/TempDir.h"
#include "windows/exchange/TfrmSelecExportacao.h"

namespace {

class SelecExportacaoTest : public ::testing::Test {
 protected:
  // Showing the dialog changes the application's title, which outlives the dialog, so it is put
  // back here or the next test would start from "Export Preset".
  void TearDown() override { SetTituloAplicacao(titulo); }
  TempDir dir;
  platform::ScopedRecordingSink sink;
  // Read while the fixture is built, before a test body can show a dialog.
  QString titulo = TituloAplicacao();
};

TEST_F(SelecExportacaoTest, IsNotTranslatedUntilShown) {
  TdmGlobal global;
  TfrmSelecExportacao d;
  EXPECT_TRUE(d.windowTitle().isEmpty());
  EXPECT_TRUE(d.btnREC->Caption().isEmpty());
  // Construction alone already sets the global pointer, though the texts wait for the first show.
  EXPECT_EQ(frmSelecExportacao, &d);
  EXPECT_EQ(TituloAplicacao(), titulo);
}

TEST_F(SelecExportacaoTest, ShowingTranslatesAndTitlesTheApplication) {
  // Written before the dialog is shown, because showing it is what fills in the texts; language 2
  // gives the English ones expected below.
  ASSERT_TRUE(WritePackageLanguage(dir, 2));
  TdmGlobal global;
  TfrmSelecExportacao d;
  d.show();
  EXPECT_EQ(d.windowTitle(), "Export Preset");
  EXPECT_EQ(d.btnREC->Caption(), "Export presets in .REC format");
  EXPECT_EQ(d.btnREC->Lines(), QStringList{"Standard format for exporting presets"});
  EXPECT_EQ(d.btnVQP->Caption(), "Export presets in .VQP format");
  EXPECT_EQ(d.btnVQP->Lines(),
            QStringList{"Format used to send presets via USB for Damparo Super version 3"});
  EXPECT_EQ(d.btnCancel->text(), "Cancel");
  EXPECT_EQ(TituloAplicacao(), "Export Preset");
}

TEST_F(SelecExportacaoTest, EachChoiceHasItsResult) {
  TdmGlobal global;
  {
    // The inner scope destroys the dialog before the test ends, so that the last check can see the
    // global pointer back at null.
    TfrmSelecExportacao d;
    d.show();
    QTest::mouseClick(d.btnREC->hotArea(), Qt::LeftButton);
    EXPECT_EQ(d.result(), TfrmSelecExportacao::kResultadoRec);
    // The same dialog is shown again for each choice, so the VQP result has to replace the REC
    // one.
    d.show();
    QTest::mouseClick(d.btnVQP->hotArea(), Qt::LeftButton);
    EXPECT_EQ(d.result(), TfrmSelecExportacao::kResultadoVqp);
    d.show();
    QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    EXPECT_EQ(d.result(), TfrmSelecExportacao::kResultadoCancelar);
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.result(), TfrmSelecExportacao::kResultadoCancelar);
  }
  EXPECT_EQ(frmSelecExportacao, nullptr);
}

}  // namespace
