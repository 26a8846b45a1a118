// Qt's own dialogs (file, print, message boxes) speak the program's language.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include "frame/QtTranslations.h"
#include "tests/windows/MainWindowFixture.h"

namespace windowtest {
namespace {

struct CasoDialogo {
  int idioma;
  const char* cancelar;
  const char* procurarEm;
};

// GoogleTest finds this by argument lookup and names the case by its language number instead of
// dumping the struct's bytes.
void PrintTo(const CasoDialogo& c, std::ostream* os) {
  *os << c.idioma;
}

class DialogosQt : public MainWindowFixture, public ::testing::WithParamInterface<CasoDialogo> {
 protected:
  void TearDown() override {
    MainWindowFixture::TearDown();
    InstallQtTranslations(2);  // the tests that follow read Qt's English texts
  }
};

TEST_P(DialogosQt, TheImportFileDialogIsInTheProgramsLanguage) {
  Start(GetParam().idioma);
  QFileDialog& dialogo = *Window().openDialog;
  dialogo.show();
  // Both widgets are found by the object names Qt gives them in its own file dialog; a platform's
  // native dialog would not have them, hence the null checks.
  const auto* botoes = dialogo.findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(botoes, nullptr);
  // The ampersand marks the shortcut letter and is dropped, so "&Cancel" compares as "Cancel".
  EXPECT_EQ(botoes->button(QDialogButtonBox::Cancel)->text().remove('&'), QString::fromUtf8(GetParam().cancelar));
  const auto* procurar = dialogo.findChild<QLabel*>("lookInLabel");
  ASSERT_NE(procurar, nullptr);
  EXPECT_EQ(procurar->text().remove('&'), QString::fromUtf8(GetParam().procurarEm));
  dialogo.hide();
}

// Languages 1 and 3 share "Cancelar", so only the second label tells Portuguese from Spanish.
INSTANTIATE_TEST_SUITE_P(Idiomas, DialogosQt,
                         ::testing::Values(CasoDialogo{1, "Cancelar", "Procurar em:"},
                                           CasoDialogo{2, "Cancel", "Look in:"},
                                           CasoDialogo{3, "Cancelar", "Ver en:"},
                                           CasoDialogo{4, "Annuler", "Voir dans :"}));

TEST(QtTranslations, EachLanguageHasItsCatalogue) {
  EXPECT_EQ(QtCatalogue(1), "qtbase_pt_BR");
  EXPECT_EQ(QtCatalogue(2), "") << "Qt speaks English";
  EXPECT_EQ(QtCatalogue(3), "qtbase_es");
  EXPECT_EQ(QtCatalogue(4), "qtbase_fr");
  EXPECT_EQ(QtCatalogue(9), "qtbase_pt_BR") << "an unknown language reads as Portuguese";
  // Language 2 has an empty catalogue name, yet installing it must still succeed.
  for (int idioma = 1; idioma <= 4; ++idioma) EXPECT_TRUE(InstallQtTranslations(idioma)) << idioma;
  // The translation outlives this test, so English is put back for those that follow.
  InstallQtTranslations(2);
}

}  // namespace
}  // namespace windowtest
