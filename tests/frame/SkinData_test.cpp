/*
 * Covers the look and the message boxes of the program: captions by language, stored skins, and
 * the way from a message to the button that answers it. SkinData holds the captions and the
 * current skin, and choosing a skin sets the style sheet of the whole application. Messages are
 * tested once against a recording sink with queued answers and once against a real dialog that a
 * timer clicks.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include "frame/DialogMessageSink.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "tests/support/PackageKey.h"
#include "tests/support/TempDir.h"

namespace {

struct CaptionCase {
  int idioma;
  const char* key;
  const char* text;
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
  *os << c.idioma << ":" << c.key;
}

class SkinCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(SkinCaptions, ComeFromTheSetOfTheLanguage) {
  SkinData data(nullptr);
  data.SetResourceStrData(GetParam().idioma);
  EXPECT_EQ(data.ResourceStr(GetParam().key), QString::fromUtf8(GetParam().text));
}

// The texts are compared character for character; the & is part of the stored text and marks the
// shortcut letter of a Qt button.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinCaptions,
    ::testing::Values(
        CaptionCase{1, "MI_CLOSECAPTION", "&Fechar"}, CaptionCase{3, "MI_CLOSECAPTION", "&Cerrar"},
        CaptionCase{4, "MI_CLOSECAPTION", "&Fermer"}, CaptionCase{1, "MSG_BTN_YES", "&Sim"},
        CaptionCase{3, "MSG_BTN_YES", "&Sí"}, CaptionCase{4, "MSG_BTN_YES", "&Oui"},
        CaptionCase{1, "MSG_BTN_NO", "&Não"}, CaptionCase{3, "MSG_BTN_NO", "&No"},
        CaptionCase{4, "MSG_BTN_NO", "&Non"}, CaptionCase{1, "MSG_BTN_CANCEL", "Cancelar"},
        CaptionCase{4, "MSG_BTN_CANCEL", "Annuler"}, CaptionCase{1, "MSG_CAP_WARNING", "Aviso"},
        CaptionCase{4, "MSG_CAP_WARNING", "Avertissement"}, CaptionCase{1, "MSG_CAP_ERROR", "Erro"},
        CaptionCase{3, "MSG_CAP_ERROR", "Error"}, CaptionCase{4, "MSG_CAP_ERROR", "Erreur"},
        CaptionCase{1, "MSG_CAP_INFORMATION", "Informação"},
        CaptionCase{3, "MSG_CAP_INFORMATION", "Información"},
        CaptionCase{4, "MSG_CAP_INFORMATION", "Informations"},
        CaptionCase{1, "MSG_CAP_CONFIRM", "Confirmação"}, CaptionCase{3, "MSG_CAP_CONFIRM", "Confirmación"},
        CaptionCase{4, "MSG_CAP_CONFIRM", "Confirmer"},
        CaptionCase{1, "MSG_OVERWRITE", "Deseja sobrescrever o arquivo?"},
        CaptionCase{3, "MSG_OVERWRITE", "¿Desea sobrescribir lo archivo?"},
        CaptionCase{4, "MSG_OVERWRITE", "De vouloir écraser le fichier ?"},
        CaptionCase{1, "PRNDLG_WARNING", "Não há impressora instalada no seu sistema!"},
        CaptionCase{3, "PRNDLG_WARNING", "¡No hay impresora instalada en su sistema!"},
        CaptionCase{4, "PRNDLG_WARNING", "Aucune imprimante n'est installée sur votre système !"},
        CaptionCase{2, "MSG_BTN_YES", "&Yes"}));

TEST(StoredSkin, BothSkinsHaveALook) {
  for (const char* name : {"Option2.skn", "Windows10.skn"}) {
    StoredSkin skin(name, nullptr);
    EXPECT_TRUE(skin.StyleSheet().contains("QPushButton")) << name;
  }
  // An unknown skin name gives an empty style sheet and raises nothing.
  EXPECT_TRUE(StoredSkin("Missing.skn", nullptr).StyleSheet().isEmpty());
}

TEST(StoredSkin, ModuleStartsWithTheStartSkinAndTheLanguagesCaptions) {
  TempDir temp;
  // Written before the module is built, because the constructor reads the language and applies the
  // start skin.
  ASSERT_TRUE(WritePackageLanguage(temp, 3));
  TdmGlobal global;
  EXPECT_EQ(global.bsSkinData->CompressedStoredSkin(), global.bsCompressedStoredSkin);
  EXPECT_EQ(global.bsCompressedStoredSkin->CompressedFileName(), "Option2.skn");
  EXPECT_EQ(global.storedSkinNxeiloEditor->CompressedFileName(), "Windows10.skn");
  EXPECT_EQ(qApp->styleSheet(), global.bsCompressedStoredSkin->StyleSheet());
  EXPECT_EQ(global.bsSkinData->ResourceStr("MSG_BTN_YES"), "&Sí");
  global.bsSkinData->SetCompressedStoredSkin(global.storedSkinNxeiloEditor);
  EXPECT_EQ(qApp->styleSheet(), global.storedSkinNxeiloEditor->StyleSheet());
  // The style sheet belongs to the application and outlives global, so it is cleared for the tests
  // that follow.
  qApp->setStyleSheet({});
}

TEST(SkinMessageBox, MessagesGoThroughTheSinkAndAnswerItsButton) {
  SkinData data(nullptr);
  SkinMessageBox box(&data, nullptr);
  // The box already exists when this sink takes over, so MsgBox has to find the current sink when
  // it is called and not keep one from its construction.
  platform::ScopedRecordingSink sink;
  // Answers are used up in order: the first call takes Yes, and the second finds the queue empty
  // and gets No.
  sink.answers.push_back(platform::Yes);
  EXPECT_EQ(
      box.MsgBox("Apagar?", "Confirmação", platform::MessageKind::Confirmation, platform::Yes | platform::No),
      platform::Yes);
  // no answer queued: the cautious one
  EXPECT_EQ(
      box.MsgBox("Apagar?", "Confirmação", platform::MessageKind::Confirmation, platform::Yes | platform::No),
      platform::No);
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[0].text, "Apagar?");
  EXPECT_EQ(sink.messages[0].caption, "Confirmação");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Confirmation);
}

// Clicks the button of the open message box whose text is `caption`.
void ClickWhenShown(const QString& caption, QStringList* seen) {
  // show() blocks while the box is open, so the click is queued beforehand and the zero timer
  // fires from the box's own event loop. caption must equal a button's text, & included, or the
  // box stays open. seen is written at that later moment and must still exist then.
  QTimer::singleShot(0, [caption, seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons()) {
      seen->append(b->text());
      if (b->text() == caption) b->click();
    }
  });
}

TEST(DialogMessageSink, ShowsTheButtonsInTheLanguageAndAnswersTheClickedOne) {
  TempDir temp;
  TdmGlobal global;  // Portuguese
  DialogMessageSink sink;
  QStringList seen;
  ClickWhenShown("&Não", &seen);
  // The dialog sink is called directly, with no recorded answer behind it, so the No can come from
  // the click alone.
  EXPECT_EQ(sink.show({platform::MessageKind::Confirmation, "Confirmação", "Apagar?",
                       platform::Yes | platform::No, QString()}),
            platform::No);
  EXPECT_TRUE(seen.contains("&Sim"));
  EXPECT_TRUE(seen.contains("&Não"));
}

}  // namespace
