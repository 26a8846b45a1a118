/*
 * Drives two dialogs of the main window, the about box and the model chooser, through real mouse
 * and key events, and checks what they show, open and report. Each fixture builds its dialog as a
 * child of the started window and catches what leaves it: addresses go to a desktop handler, a
 * chosen model name to a callback, message boxes to the fixture's sink. The last test of each
 * group goes through the toolbar instead, where the dialog runs modally and a handler must be in
 * place before the click.
 */
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "tests/support/BuildVersion.h"
#include "tests/support/Grab.h"
#include "tests/windows/MainWindowFixture.h"
#include "windows/editor/TSelectModelo.h"
#include "windows/mainwindow/TSobreNexilo.h"

namespace windowtest {
namespace {

// Receives the addresses the desktop is asked to open.
class Opener : public QObject {
  Q_OBJECT
 public:
  Opener() {
    // Qt calls the handler by its name, so open must stay a slot that takes one QUrl. With both
    // schemes taken, neither a local contract nor a web link starts a real program.
    for (const char* scheme : {"file", "https"}) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  // The handlers are registered for the whole process, so they are taken back before this object
  // goes and later tests do not call into it.
  ~Opener() override {
    for (const char* scheme : {"file", "https"}) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

class AboutBoxTest : public MainWindowFixture {
 protected:
  // Starts the window in the given language first, because the box takes it as parent and is owned
  // by it. The program folder is then pointed at the fixture's own, so a test decides whether a
  // contract is there.
  TSobreNexilo& Box(int lang) {
    Start(lang);
    auto* box = new TSobreNexilo(&Window());
    box->pastaPrograma = dir.path();
    return *box;
  }
  Opener opener;
};

TEST_F(AboutBoxTest, AMissingContractDocumentIsSaidInABox) {
  TSobreNexilo& box = Box(2);
  box.show();
  QTest::mouseClick(box.linkContrato, Qt::LeftButton);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "License file not found");
  EXPECT_EQ(sink.messages[0].caption, "Telvix");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Information);
  EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(AboutBoxTest, TheContractOfTheLanguageIsOpenedFromTheProgramFolder) {
  TSobreNexilo& box = Box(3);
  // Opening for writing creates an empty file, and the temporary closes it at the end of the
  // statement. Its presence under this name is enough, as the handler never reads it.
  QFile(dir.file("contrato de licencia.rtf")).open(QIODevice::WriteOnly);
  box.show();
  EXPECT_EQ(box.windowTitle(), "En");
  QTest::mouseClick(box.linkContrato, Qt::LeftButton);
  // The point is 5 pixels in from the left and 5 up from the bottom. Together with the click on
  // the link this makes two openings, so the site links come at indexes 2 and 3.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() - 5));  // the free area does the same
  ASSERT_EQ(opener.opened.size(), 2);
  EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(dir.file("contrato de licencia.rtf")));
  QTest::mouseClick(box.lblSite, Qt::LeftButton);
  QTest::mouseClick(box.linkTelvix, Qt::LeftButton);
  ASSERT_EQ(opener.opened.size(), 4);
  EXPECT_EQ(opener.opened[2].toString(), box.lblSite->text());
  EXPECT_EQ(opener.opened[3].toString(), box.linkTelvix->text());
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(AboutBoxTest, EveryLanguageShipsItsContractBesideTheProgram) {
  for (int lang = 1; lang <= 4; ++lang) {
    // Ends the previous language's window before Box starts the next. In the first round nothing
    // has been started yet, and GoogleTest calls TearDown once more after the body, so it has to
    // bear both.
    TearDown();
    TSobreNexilo& box = Box(lang);
    // Replaces the folder set by Box: here the contracts must really lie beside the test
    // executable.
    box.pastaPrograma = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(QFile::exists(box.ArquivoContrato())) << box.ArquivoContrato().toStdString();
  }
}

TEST_F(AboutBoxTest, VersionLineAndMinimumSize) {
  TSobreNexilo& box = Box(2);
  const QString prefixo = "Compiled version: ";
  ASSERT_TRUE(box.VersaoCompilada->text().startsWith(prefixo));
  EXPECT_TRUE(IsBuildVersion(box.VersaoCompilada->text().mid(prefixo.size())));
  EXPECT_EQ(box.lblTitulo->text(), "Nexilo Editor");
  EXPECT_EQ(box.Button1->text(), "&OK");
  box.show();
  // Qt holds a resize to the widget's minimum size, so asking for 400 x 200 gives 550 x 330.
  box.resize(400, 200);
  EXPECT_EQ(box.size(), QSize(550, 330));
  SaveGrab(box, "about-box");
}

// Under the skin's style sheet too: the banner in its large bold italic face,
// the version after its prefix and one space, in every language.
TEST_F(AboutBoxTest, TheTitleIsTheLargeBannerAndTheVersionFollowsASpace) {
  for (int lang = 1; lang <= 4; ++lang) {
    SCOPED_TRACE(lang);
    TearDown();
    TSobreNexilo& box = Box(lang);
    box.show();
    const QFont banner = box.lblTitulo->font();
    EXPECT_EQ(banner.pixelSize(), 56);
    EXPECT_TRUE(banner.bold());
    EXPECT_TRUE(banner.italic());
    EXPECT_EQ(box.lblTitulo->height(), 79);
    // The same text is measured in both fonts. 56 against 15 pixels is a ratio of about 3.7, so a
    // factor of 3 leaves room for differences between the faces.
    EXPECT_GT(box.lblTitulo->fontMetrics().horizontalAdvance("Nexilo Editor"),
              3 * box.lblMade->fontMetrics().horizontalAdvance("Nexilo Editor"));
    EXPECT_EQ(box.lblMade->font().pixelSize(), 15);
    EXPECT_TRUE(box.lblSite->font().underline());
    const QString linha = box.VersaoCompilada->text();
    // The prefix differs by language, so the colon is looked for. In "Compiled version: 1" it is
    // at 16, the space at 17 and the version starts at 18. Without a colon the index is -1 and the
    // assertion stops the test before at() is reached.
    const qsizetype dois = linha.indexOf(':');
    ASSERT_GT(dois, 0) << linha.toStdString();
    EXPECT_EQ(linha.at(dois + 1), QChar(' ')) << linha.toStdString();
    EXPECT_NE(linha.at(dois + 2), QChar(' ')) << linha.toStdString();
    SaveGrab(box, QString("about-box-%1").arg(lang));
  }
}

TEST_F(AboutBoxTest, TheToolbarOpensTheBoxOnceAndKeepsIt) {
  Start();
  OnModal([](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); });
  QTest::mouseClick(Window().btnSobre, Qt::LeftButton);
  TSobreNexilo* first = SobreNexilo;
  ASSERT_NE(first, nullptr);
  // The second click shows the dialog modally again and needs its own handler to close it. The
  // equal pointer afterwards shows that the box was reused.
  OnModal([](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); });
  QTest::mouseClick(Window().btnSobre, Qt::LeftButton);
  EXPECT_EQ(SobreNexilo, first);
}

class ModelChooserTest : public MainWindowFixture {
 protected:
  // The callback captures the fixture and collects every name reported in chosen, so a test can
  // tell a confirmed choice from a dialog that merely closed.
  TSelectModelo& Chooser() {
    Start();
    auto* chooser = new TSelectModelo(&Window());
    chooser->SelecionaModelo = [this](const QString& nome) { chosen << nome; };
    chooser->show();
    return *chooser;
  }
  // A snapshot of the first column in the order shown. Typing changes the rows, so tests call it
  // again after each search.
  static QStringList Entries(const TSelectModelo& chooser) {
    QStringList names;
    for (int i = 0; i < chooser.listaModelos->topLevelItemCount(); ++i)
      names << chooser.listaModelos->topLevelItem(i)->text(0);
    return names;
  }
  // Reads the selection, not the current item, and gives an empty string when nothing is selected.
  static QString Selected(const TSelectModelo& chooser) {
    const auto rows = chooser.listaModelos->selectedItems();
    return rows.isEmpty() ? QString() : rows.first()->text(0);
  }
  QStringList chosen;
};

TEST_F(ModelChooserTest, ListsTheDeviceModelsInCatalogueOrderWithTheFirstSelected) {
  TSelectModelo& chooser = Chooser();
  QStringList expected;
  const Modelos& modelos = *UdmNexilo->modelos;
  // Rebuilds the expected list from the catalogue itself: rows without a name and models that
  // ModeloCompativel refuses are left out, and the row order is kept.
  for (int row = 0; row < Modelos::kLinhas; ++row) {
    const QString name = modelos.Linha(row).nome;
    if (!name.isEmpty() && Modelos::ModeloCompativel(modelos.GetCodigo(name))) expected << name;
  }
  EXPECT_EQ(Entries(chooser), expected);
  // Two empty lists would also compare equal, so a lower bound is asked for as well.
  EXPECT_GE(expected.size(), 45);
  EXPECT_EQ(Selected(chooser), expected.first());
  EXPECT_TRUE(chooser.txtModelo->text().isEmpty());
  EXPECT_EQ(chooser.size(), QSize(300, 425));
  EXPECT_EQ(chooser.windowTitle(), "Escolha o modelo");
  EXPECT_EQ(chooser.lblProcurar->text(), "Buscar");
  SaveGrab(chooser, "model-chooser");
}

TEST_F(ModelChooserTest, ASearchIgnoresCaseAndSignsAndEnterConfirms) {
  TSelectModelo& chooser = Chooser();
  const QString name = UdmNexilo->modelos->GetNome(100);  // "QM-165"
  QTest::keyClicks(chooser.txtModelo, "qm+165");
  EXPECT_TRUE(Entries(chooser).contains(name));
  // The comparison is case-sensitive, so RemoveSinais has to lower the case as well as drop the
  // signs: "QM-165" becomes "qm165".
  for (const QString& entry : Entries(chooser)) EXPECT_TRUE(RemoveSinais(entry).contains("qm165"));
  // Other names may contain the same text, so the selection is checked only when the match is the
  // only one.
  if (Entries(chooser).size() == 1) {
    EXPECT_EQ(Selected(chooser), name);
  }
  // Chosen explicitly, so that Enter confirms this name however many entries matched.
  chooser.listaModelos->setCurrentItem(chooser.listaModelos->findItems(name, Qt::MatchExactly).first());
  QTest::keyClick(chooser.txtModelo, Qt::Key_Return);
  EXPECT_EQ(chosen, QStringList{name});
  EXPECT_EQ(chooser.nomeModeloEscolhido, name);
  EXPECT_EQ(chooser.result(), QDialog::Accepted);
  EXPECT_FALSE(chooser.isVisible());
}

TEST_F(ModelChooserTest, UpAndDownMoveTheSelectionWithinTheList) {
  TSelectModelo& chooser = Chooser();
  const QStringList entries = Entries(chooser);
  // Up on the first row stays there. The selected index then goes 0, 1, 2 with two Downs and back
  // to 1 with Up.
  QTest::keyClick(chooser.txtModelo, Qt::Key_Up);
  EXPECT_EQ(Selected(chooser), entries[0]);
  QTest::keyClick(chooser.txtModelo, Qt::Key_Down);
  QTest::keyClick(chooser.txtModelo, Qt::Key_Down);
  EXPECT_EQ(Selected(chooser), entries[2]);
  QTest::keyClick(chooser.txtModelo, Qt::Key_Up);
  EXPECT_EQ(Selected(chooser), entries[1]);
}

TEST_F(ModelChooserTest, AnEmptySearchLeavesNothingToConfirm) {
  TSelectModelo& chooser = Chooser();
  QTest::keyClicks(chooser.txtModelo, "q");
  EXPECT_FALSE(Entries(chooser).isEmpty());
  // Clearing the text does not bring back the opening list: the chooser opens with models and an
  // empty field, but a search emptied by hand lists nothing.
  QTest::keyClick(chooser.txtModelo, Qt::Key_Backspace);
  EXPECT_TRUE(Entries(chooser).isEmpty());
  QTest::mouseClick(chooser.btnOK, Qt::LeftButton);
  EXPECT_TRUE(chooser.isVisible()) << "OK without an entry does nothing";
  EXPECT_TRUE(chosen.isEmpty());
  QTest::keyClicks(chooser.txtModelo, "zzzz");
  EXPECT_TRUE(Entries(chooser).isEmpty());
  QTest::keyClick(chooser.txtModelo, Qt::Key_Down);
  EXPECT_TRUE(Selected(chooser).isEmpty());
}

TEST_F(ModelChooserTest, TheSearchAlsoFindsModelsTheDeviceDoesNotTake) {
  TSelectModelo& chooser = Chooser();
  const QString other = UdmNexilo->modelos->GetNome(2);
  // The test rests on code 2 being a model the device does not take, so this is asserted before
  // its absence from the opening list means anything.
  ASSERT_FALSE(Modelos::ModeloCompativel(2));
  EXPECT_FALSE(Entries(chooser).contains(other));
  QTest::keyClicks(chooser.txtModelo, other);
  ASSERT_TRUE(Entries(chooser).contains(other));
  // The row is looked up after the search, since the search has changed which rows there are.
  DoubleClick(*chooser.listaModelos, static_cast<int>(Entries(chooser).indexOf(other)));
  EXPECT_EQ(chosen.value(0), other);
}

TEST_F(ModelChooserTest, EscAndCancelCloseWithoutAChoice) {
  TSelectModelo& chooser = Chooser();
  QTest::keyClick(chooser.txtModelo, Qt::Key_Escape);
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(chooser.result(), QDialog::Rejected);
  // Esc only hid the dialog, so the same one is shown again for Cancel; chosen at the end covers
  // both ways out.
  chooser.show();
  QTest::mouseClick(chooser.btnCancelar, Qt::LeftButton);
  EXPECT_EQ(chooser.result(), QDialog::Rejected);
  EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(ModelChooserTest, NewOpensTheChooserFromTheToolbar) {
  Start();
  OnModal([this](QWidget& dialog) {
    auto& chooser = static_cast<TSelectModelo&>(dialog);
    EXPECT_EQ(&chooser, SelectModelo);
    // Confirming the chooser leads on to the editor, another modal dialog. Its handler is
    // therefore set from inside this one, before Return is pressed, or the editor would wait with
    // nobody to close it.
    OnModal([](QWidget& editor) { static_cast<QDialog&>(editor).reject(); });
    QTest::keyClick(chooser.listaModelos, Qt::Key_Return);
  });
  QTest::mouseClick(Window().btnNovo, Qt::LeftButton);
  ASSERT_NE(SelectModelo, nullptr);
  EXPECT_EQ(SelectModelo->result(), QDialog::Accepted);
  EXPECT_FALSE(SelectModelo->nomeModeloEscolhido.isEmpty());
}

}  // namespace
}  // namespace windowtest

#include "Dialogs_test.moc"
