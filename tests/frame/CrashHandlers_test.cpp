/*
 * Checks the crash report's texts, send assistant, stored contact data, upload address and dialog.
 * The texts live in one global list that Textos fills and frees, and BuscaTexto and
 * TraduzAssistente read from it. TrataAcao carries state from one call to the next: a send is
 * remembered, and a later closing action stores the contact data. The dialog itself is given its
 * texts inside the report, so the dialog tests need no list while the box is open.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include "frame/CrashHandlers.h"
#include "frame/Geral.h"
#include "frame/TextosRelatorio.h"
#include "platform/MessageSink.h"
#include "platform/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

// The texts list of one language for the test's lifetime.
class Textos {
 public:
  // The list is global, so two of these must not overlap: the first to end would free the list for
  // both.
  explicit Textos(int idioma) { CriaTextosRelatorio(idioma); }
  ~Textos() { LiberaTextosRelatorio(); }
};

struct TextCase {
  int idioma;
  const char* key;
  const char* text;
};

// googletest finds this by argument type and prints the language and key of a failing case instead
// of its raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.idioma << ":" << c.key;
}

class CrashTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(CrashTexts, AreTheLanguagesOwn) {
  Textos textos(GetParam().idioma);
  // The expected texts hold accented letters, so they are decoded as UTF-8 explicitly.
  EXPECT_EQ(BuscaTexto(GetParam().key), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrashTexts,
    ::testing::Values(
        TextCase{1, "BTN_SKIP", "Ignorar"}, TextCase{2, "BTN_SKIP", "Skip"},
        TextCase{3, "BTN_SKIP", "Ignorar"}, TextCase{4, "BTN_SKIP", "Ignorer"},
        TextCase{1, "CONTACT_MEM_CHECK", "Lembrar cadastro"}, TextCase{2, "CONTACT_MEM_CHECK", "Remember me"},
        TextCase{3, "CONTACT_MEM_CHECK", "Recordar registro"},
        TextCase{4, "CONTACT_MEM_CHECK", "Rappel du registre"},
        TextCase{
            2, "DETAIL_DESCRIPTION",
            "How happened this error? If possible, identifies a step-by-step to generate the error again."},
        TextCase{
            4, "DETAIL_DESCRIPTION",
            "Comment cette erreur s’est-elle produite ? Si possible, identifiez-la en précisant les étapes "
            "pour générer à nouveau l’erreur."},
        TextCase{1, "EXP_TitleBar", "Ocorrência em %appname%"},
        TextCase{4, "EXP_TitleBar", "Événement en %appname%"},
        TextCase{3, "EXP_FrozenMsg", "La aplicación está aparentemente bloqueada."},
        TextCase{4, "EXP_FrozenMsg", "L’application est apparemment bloquée."},
        TextCase{3, "EXP_SendBtnCaption", "Enviar para Brivant."},
        TextCase{1, "EXP_SendBtnCaption", "Enviar para Brivant..."},
        TextCase{2, "EXP_ContinueBtnCaption", "Continue application"},
        TextCase{4, "EXP_ContinueBtnCaption", "Poursuivre l'application"},
        TextCase{2, "EXP_DetailsBtnCaption", "&Details"}, TextCase{4, "EXP_DetailsBtnCaption", "&Détails"},
        TextCase{2, "EXP_SendFailureMsg", "Sorry, sending the bug report didn't work."},
        TextCase{3, "EXP_SendFailureMsg", "No fue posible enviar informe del error"},
        TextCase{1, "EXP_ExceptMsg", "Houve uma ocorrência inesperada:\n"},
        TextCase{4, "EXP_ExceptMsg", "Il y a eu un événement inattendu :\n"},
        // keys are found whatever their case
        TextCase{2, "exp_titlebar", "Occurrence in %appname%"}, TextCase{2, "NO_SUCH_KEY", ""},
        // a language outside 1 to 4 leaves the list empty
        TextCase{0, "BTN_SKIP", ""}, TextCase{5, "BTN_SKIP", ""}));

// The list holds "KEY=text" lines with the key in upper case, which is why "EXP_TitleBar" is
// looked for as EXP_TITLEBAR.
TEST(CrashTextsList, HasEveryKeyOnceUpperCasedAndNoListGivesEmptyTexts) {
  // Has to come before the list is made, and relies on earlier tests having freed theirs.
  EXPECT_EQ(BuscaTexto("BTN_SKIP"), "");
  Textos textos(2);
  ASSERT_NE(textosRelatorio, nullptr);
  EXPECT_EQ(textosRelatorio->size(), 43);
  EXPECT_EQ(textosRelatorio->first(), "BTN_CONTINUE=Continue");
  EXPECT_TRUE(textosRelatorio->contains("EXP_TITLEBAR=Occurrence in %appname%"));
  QSet<QString> keys;
  // Takes the part before the first '=', so a text may hold that sign itself. 43 lines giving 43
  // different keys means that no key occurs twice.
  for (const QString& line : *textosRelatorio) keys.insert(line.section('=', 0, 0));
  EXPECT_EQ(keys.size(), 43);
  for (const LinhaTraducao& row : kTextosRelatorio) {
    // Columns count from 1, like the languages. An empty cell here would show up as a blank label
    // in that language alone.
    for (int idioma = 1; idioma <= 4; ++idioma) EXPECT_STRNE(row.Coluna(idioma), "") << row.chave << idioma;
  }
}

// TraduzAssistente reads the global list, so Textos is made first. Besides the texts, the test
// pins two states that hold after translating: the screenshot box is ticked and the contact page
// cannot be skipped.
TEST(CrashAssistantTexts, EveryPageInTheLanguage) {
  Textos textos(3);
  CrashAssistant assistente;
  TraduzAssistente(&assistente);
  for (int i = 0; i < assistente.PageCount(); ++i) {
    EXPECT_EQ(assistente.Page(i)->continueBtn->text(), "Continuar");
    EXPECT_EQ(assistente.Page(i)->skipBtn->text(), "Ignorar");
    EXPECT_EQ(assistente.Page(i)->cancelBtn->text(), "Cancelar");
  }
  EXPECT_EQ(assistente.Control<QCheckBox>("ContactForm", "MemCheck")->text(), "Recordar registro");
  EXPECT_EQ(assistente.Control<QLabel>("ContactForm", "Label2")->text(), "Correo electrónico:");
  EXPECT_EQ(assistente.Page("ContactForm")->heading->text(), "Información de contacto");
  EXPECT_TRUE(assistente.Control<QLabel>("DetailsForm", "Label1")->text().startsWith("¿Como aconteció"));
  EXPECT_EQ(assistente.Control<QCheckBox>("ScrShotForm", "AttachCheck")->text(),
            "Adjuntar una captura de pantalla al informe de error");
  EXPECT_TRUE(assistente.Control<QCheckBox>("ScrShotForm", "AttachCheck")->isChecked());
  EXPECT_FALSE(assistente.Page("ContactForm")->skipBtn->isEnabled());
}

// Fills the contact page of the box's send assistant and ticks remember.
CrashAssistant* FillContact(CrashDialog& box, bool remember) {
  CrashAssistant* a = box.SendAssistant();
  a->Control<QLineEdit>("ContactForm", "CompanyEdit")->setText("Frio Sul Ltda.");
  a->Control<QLineEdit>("ContactForm", "LocalEdit")->setText("Caxias do Sul");
  a->Control<QLineEdit>("ContactForm", "FoneEdit")->setText("+55 54 0000-0000");
  a->Control<QCheckBox>("ContactForm", "MemCheck")->setChecked(remember);
  return a;
}

// Used both to look at what the code under test stored and to prepare values for it.
platform::SettingsKey ReporterKey() {
  return {platform::SettingsScope::User, kChaveRelatorio};
}

TEST(CrashContact, SendThenContinueRemembersAndTheNextAssistantShowsIt) {
  TempDir temp;
  Textos textos(1);
  {
    // The box is gone before the next assistant is made, so the values found later can only come
    // from the settings.
    CrashDialog box(platform::CrashReport{}, "", false);
    FillContact(box, true);
    TrataAcao(acEnviar, &box);
    TrataAcao(acContinuar, &box);
  }
  EXPECT_EQ(ReporterKey().value("RememberCompany").toString(), "Frio Sul Ltda.");
  EXPECT_EQ(ReporterKey().value("RememberLocal").toString(), "Caxias do Sul");
  EXPECT_EQ(ReporterKey().value("RememberFone").toString(), "+55 54 0000-0000");
  CrashAssistant next;
  // The tick must be set before translating, since TraduzAssistente fills in the stored contact
  // only when it finds MemCheck ticked. The unticked assistant below stays empty although the same
  // values are stored.
  next.Control<QCheckBox>("ContactForm", "MemCheck")->setChecked(true);
  TraduzAssistente(&next);
  EXPECT_EQ(next.Control<QLineEdit>("ContactForm", "CompanyEdit")->text(), "Frio Sul Ltda.");
  EXPECT_EQ(next.Control<QLineEdit>("ContactForm", "FoneEdit")->text(), "+55 54 0000-0000");
  CrashAssistant unticked;
  TraduzAssistente(&unticked);
  EXPECT_EQ(unticked.Control<QLineEdit>("ContactForm", "CompanyEdit")->text(), "");
}

// The actions run in order on one box; stored tells whether RememberCompany exists afterwards.
struct ActionCase {
  const char* name;
  std::vector<int> actions;
  bool remember;
  bool stored;
};

void PrintTo(const ActionCase& c, std::ostream* os) {
  *os << c.name;
}

class CrashContactActions : public ::testing::TestWithParam<ActionCase> {};

TEST_P(CrashContactActions, StoreOnlyAfterASendWithRememberTicked) {
  TempDir temp;
  Textos textos(1);
  CrashDialog box(platform::CrashReport{}, "", false);
  FillContact(box, GetParam().remember);
  for (int action : GetParam().actions) TrataAcao(action, &box);
  // isValid() tells a value that was never written from one stored as empty text.
  EXPECT_EQ(ReporterKey().value("RememberCompany").isValid(), GetParam().stored);
  // SendOnly, for example, ends with its send still pending, and the following case would
  // otherwise start with it. A closing action accepts a null box here.
  TrataAcao(acContinuar, nullptr);  // leaves the flag cleared for the next case
}

// Storing takes a send, a closing action after it and the tick. Saving or printing does not count
// as a send. In the last case the value written by the continue is still there after the close.
// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrashContactActions,
    ::testing::Values(ActionCase{"SendContinue", {acEnviar, acContinuar}, true, true},
                      ActionCase{"SendRestart", {acEnviar, acReiniciar}, true, true},
                      ActionCase{"SendClose", {acEnviar, acFechar}, true, true},
                      ActionCase{"SendUnticked", {acEnviar, acContinuar}, false, false},
                      ActionCase{"SaveContinue", {acSalvar, acContinuar}, true, false},
                      ActionCase{"PrintContinue", {acImprimir, acContinuar}, true, false},
                      ActionCase{"SendOnly", {acEnviar}, true, false},
                      ActionCase{"ContinueClearsTheSend", {acEnviar, acContinuar, acFechar}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// accepted means that EnderecoEnvio returns the address; a refused one comes back empty.
struct UrlCase {
  const char* stored;
  bool accepted;
};

void PrintTo(const UrlCase& c, std::ostream* os) {
  *os << c.stored;
}

class CrashUploadAddress : public ::testing::TestWithParam<UrlCase> {};

TEST_P(CrashUploadAddress, OnlyHttpsIsUsed) {
  TempDir temp;
  // The key is created first, so that a failing write shows up here and not as a refused address.
  ASSERT_TRUE(ReporterKey().create());
  ASSERT_TRUE(ReporterKey().setValue("UploadUrl", GetParam().stored));
  EXPECT_EQ(!EnderecoEnvio().isEmpty(), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashUploadAddress,
                         ::testing::Values(UrlCase{"", false},
                                           UrlCase{"http://reports.example/upload", false},
                                           UrlCase{"ftp://reports.example/", false},
                                           UrlCase{"https://", false},
                                           UrlCase{"reports.example/upload", false},
                                           UrlCase{"https://reports.example/upload", true}));

// Differs from the empty case above in that no UploadUrl value was ever written.
TEST(CrashUploadAddress, NoneByDefault) {
  TempDir temp;
  EXPECT_EQ(EnderecoEnvio(), "");
}

TEST(CrashUpload, FailureIsShownInTheLanguage) {
  TempDir temp;
  Textos textos(2);
  // Must exist before the upload is tried, as the failure message is read back from it.
  platform::ScopedRecordingSink sink;
  CrashAssistant assistente;
  // Without the tick the upload does not depend on a screenshot.
  assistente.Control<QCheckBox>("ScrShotForm", "AttachCheck")->setChecked(false);
  // Port 1 on this machine normally has no listener, so the connection fails without reaching an
  // outside network.
  EXPECT_FALSE(EnviaRelatorio("https://127.0.0.1:1/upload", "report", &assistente));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Sorry, sending the bug report didn't work.");
  EXPECT_EQ(sink.messages[0].caption, "Sending bug report...");
}

// Textos ends with this function, so every text is copied into the report. Keys are stored in
// upper case, as in the list itself.
platform::CrashReport ReportIn(int idioma) {
  Textos textos(idioma);
  platform::CrashReport report;
  report.message = BuscaTexto("EXP_ExceptMsg") + "x";
  for (const LinhaTraducao& row : kTextosRelatorio) {
    report.texts.insert(QString(row.chave).toUpper(), BuscaTexto(row.chave));
  }
  return report;
}

TEST(CrashBox, ShowsTheTextsAndAnswersTheChosenButton) {
  // This replaces %appname% in the title. The setting outlasts the test, so the presenter test
  // further down compares only the words before the name.
  SetTituloAplicacao("Editor de Nexilo");
  CrashDialog box(ReportIn(1), "the report", false);
  EXPECT_EQ(box.windowTitle(), "Ocorrência em Editor de Nexilo");
  EXPECT_EQ(box.findChild<QLabel*>("lblMessage")->text(), "Houve uma ocorrência inesperada:\nx");
  // The box is never shown, so isVisible() would be false for every child. isHidden() tells only
  // whether the widget itself was hidden.
  EXPECT_TRUE(box.findChild<QPushButton*>("SendBtn")->isHidden());
  EXPECT_TRUE(box.findChild<QPushButton*>("ContinueBtn")->isDefault());
  EXPECT_EQ(box.findChild<QPushButton*>("ContinueBtn")->text(), "Continuar");
  EXPECT_EQ(box.findChild<QPushButton*>("DetailsBtn")->text(), "Detalhes");
  auto* details = box.findChild<QPlainTextEdit*>("DetailsMemo");
  EXPECT_TRUE(details->isHidden());
  box.findChild<QPushButton*>("DetailsBtn")->click();
  EXPECT_FALSE(details->isHidden());
  EXPECT_EQ(details->toPlainText(), "the report");
  // Closes the box as accepted whichever way the user leaves; the choice itself is read from
  // Acao().
  box.findChild<QPushButton*>("RestartBtn")->click();
  EXPECT_EQ(box.Acao(), acReiniciar);
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(CrashBox, SendIsOfferedWithAnAddress) {
  // The last argument is what brings out the send button; the test above passes false and finds it
  // hidden.
  CrashDialog box(ReportIn(2), "", true);
  EXPECT_FALSE(box.findChild<QPushButton*>("SendBtn")->isHidden());
  EXPECT_EQ(box.findChild<QPushButton*>("SendBtn")->text(), "Send to Brivant...");
}

TEST(CrashBox, PresenterShowsTheBoxUntilTheUserContinues) {
  TempDir temp;
  platform::CrashReport report = ReportIn(2);
  QString title;
  // Queued before the call below blocks, this runs inside the box's own event loop and presses the
  // button that ends it. The local title can be captured by reference because the call returns
  // only after the box has closed.
  QTimer::singleShot(0, [&title] {
    QWidget* box = QApplication::activeModalWidget();
    // Leaves only the lambda, not the test. The title would then stay empty and the last check
    // would fail as well.
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    box->findChild<QPushButton*>("ContinueBtn")->click();
  });
  MostraCaixaRelatorio(report);
  EXPECT_TRUE(title.startsWith("Occurrence in "));
}

}  // namespace
