/*
 * Tests the translation table at two levels: looking up a text by key and language, and applying
 * the texts to the controls of a form. Translate() uses a control's object name as the key and
 * lets its class decide which property receives the text. The forms are therefore filled with
 * named controls first, translated once, and then compared control by control. Controls without a
 * text, or of a class that is not handled, must keep what they were given.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "components/visual/TvqBoundLabel.h"
#include "components/visual/TvqLabeledDisplay.h"
#include "components/visual/TvqOutputShape.h"
#include "components/visual/TvqPanelDisplay.h"
#include "components/visual/TvqQm152Display.h"
#include "components/visual/TvqRelPanel.h"
#include "components/visual/TvqVistaChooseButton.h"
#include "frame/Language.h"

namespace {

// A row is a key followed by its Portuguese, English, Spanish and French texts, so languages 1 to
// 4 pick the column. The two REPETIDA rows must stay in this order, as the lookup takes the
// earlier one.
const LinhaTraducao kTabela[] = {
    {"FRM_CAPTION", "Receitas", "Recipes", "Recetas", "Recettes"},
    {"SO_INGLES", "Só português", "English only", "Sólo español", "____fran____"},
    {"lblNome", "Nome", "Name", "Nombre", "Nom"},
    {"REPETIDA", "primeira", "first", "primera", "première"},
    {"repetida", "segunda", "second", "segunda", "seconde"},
    {"VAZIA", "", "", "", ""},
};

struct LookupCase {
  int idioma;
  const char* chave;
  const char* esperado;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.idioma << ":" << c.chave;
}

class LanguageLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LanguageLookup, GivesTheTextOfTheKeyInTheLanguage) {
  const LookupCase& c = GetParam();
  Language language(kTabela, c.idioma);
  EXPECT_EQ(language.Lookup(c.chave), QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageLookup,
    ::testing::Values(LookupCase{1, "FRM_CAPTION", "Receitas"}, LookupCase{2, "FRM_CAPTION", "Recipes"},
                      LookupCase{3, "FRM_CAPTION", "Recetas"}, LookupCase{4, "FRM_CAPTION", "Recettes"},
                      // the French placeholder falls back to English, and only in French
                      LookupCase{4, "SO_INGLES", "English only"}, LookupCase{1, "SO_INGLES", "Só português"},
                      LookupCase{3, "SO_INGLES", "Sólo español"},
                      // keys are found whatever their case
                      LookupCase{2, "frm_caption", "Recipes"}, LookupCase{2, "LBLNOME", "Name"},
                      // the first of two rows that differ only in case wins
                      LookupCase{2, "Repetida", "first"},
                      // a missing key gives the empty text
                      LookupCase{1, "NAO_EXISTE", ""}, LookupCase{1, "", ""},
                      // indexes outside 1 to 4 read as Portuguese
                      LookupCase{0, "FRM_CAPTION", "Receitas"}, LookupCase{5, "FRM_CAPTION", "Receitas"},
                      LookupCase{-1, "FRM_CAPTION", "Receitas"}, LookupCase{257, "FRM_CAPTION", "Receitas"}));

TEST(Language, SetLanguageSelectsTheColumn) {
  Language language(kTabela, 1);
  language.SetLanguage(3);
  EXPECT_EQ(language.language(), 3);
  EXPECT_EQ(language.Lookup("lblNome"), "Nombre");
  // An index out of range is replaced at once: 9 is kept as 1, and language() answers the 1.
  language.SetLanguage(9);
  EXPECT_EQ(language.language(), 1);
}

TEST(Language, CountLimitsTheRowsRead) {
  // With three arguments the middle one is the row count and the last the language: one row, in
  // English. lblNome stands in the third row, beyond the count, so it reads as a missing key.
  Language language(kTabela, 1, 2);
  EXPECT_EQ(language.Lookup("FRM_CAPTION"), "Recipes");
  EXPECT_EQ(language.Lookup("lblNome"), "");
}

// A custom control derived from a translated class: left alone.
class CustomCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  using QCheckBox::QCheckBox;
};

// Apart from the first row, the keys are the object names the test below gives its widgets.
// lblVazio has a row with empty texts, whereas lblSemChave has no row, so both ways of having no
// text are covered.
const LinhaTraducao kForm[] = {
    {"FRM_CAPTION", "Janela", "Window", "Ventana", "Fenêtre"},
    {"lblNome", "Nome", "Name", "Nombre", "Nom"},
    {"btnOk", "Confirmar", "Confirm", "Confirmar", "Confirmer"},
    {"chkLembrar", "Lembrar", "Remember", "Recordar", "Rappel"},
    {"chkProprio", "Próprio", "Own", "Propio", "Propre"},
    {"grpDados", "Dados", "Data", "Datos", "Données"},
    {"edtValor", "Valor", "Value", "Valor", "Valeur"},
    {"actSalvar", "&Salvar", "&Save", "&Guardar", "&Enregistrer"},
    {"tabGeral", "Geral", "General", "General", "Général"},
    {"lblVazio", "", "", "", ""},
};

TEST(LanguageTranslate, SetsTheCaptionsOfNamedControlsByClass) {
  QWidget form;
  auto make = [&form](auto* w, const char* name) {
    w->setObjectName(name);
    return w;
  };
  auto* panel = new QWidget(&form);  // nesting: the form owns every control below it
  auto* label = make(new QLabel("x", panel), "lblNome");
  auto* button = make(new QPushButton("x", &form), "btnOk");
  auto* check = make(new QCheckBox("x", &form), "chkLembrar");
  // Q_OBJECT gives the derived class a meta-object name of its own, so className() doesn't answer
  // QCheckBox. The table does have a row for chkProprio, so the kept text is due to the class and
  // not to a missing key.
  auto* custom = make(new CustomCheckBox("own", &form), "chkProprio");
  auto* group = make(new QGroupBox("x", &form), "grpDados");
  auto* edit = make(new QLineEdit("x", &form), "edtValor");
  auto* action = make(new QAction("x", &form), "actSalvar");
  auto* empty = make(new QLabel("declared", &form), "lblVazio");
  auto* unknown = make(new QLabel("declared", &form), "lblSemChave");
  auto* tabs = new QTabWidget(&form);
  // The page has no parent until addTab() takes it over, which also puts it under the form. The
  // tab text is held by the tab widget, while the key is the page's object name.
  auto* page = make(new QWidget, "tabGeral");
  tabs->addTab(page, "x");

  // Names, parents and tabs have to be in place by now, since the call works on the form as it
  // stands.
  Language(kForm, 4).Translate(&form);

  EXPECT_EQ(label->text(), "Nom");
  EXPECT_EQ(button->text(), "Confirmer");
  EXPECT_EQ(check->text(), "Rappel");
  EXPECT_EQ(custom->text(), "own");
  EXPECT_EQ(group->title(), "Données");
  EXPECT_EQ(edit->text(), "Valeur");
  EXPECT_EQ(action->text(), "&Enregistrer");
  // Lookup gives the empty text for an empty cell as well as for a missing key, so the declared
  // text stays in both cases.
  EXPECT_EQ(empty->text(), "declared");
  EXPECT_EQ(unknown->text(), "declared");
  EXPECT_EQ(tabs->tabText(0), "Général");
}

TEST(LanguageTranslate, ComboBoxContentsSelectTheMatchingItem) {
  const LinhaTraducao tabela[] = {{"cbUnidade", "Celsius", "Celsius", "Celsius", "Celsius"},
                                  {"cbLivre", "texto", "text", "texto", "texte"}};
  QWidget form;
  auto* fixed = new QComboBox(&form);
  fixed->setObjectName("cbUnidade");
  // The first item added becomes current, index 0, so ending at 1 proves that the translated text
  // selected its item. The editable box has no items and takes the text itself.
  fixed->addItems({"Fahrenheit", "Celsius"});
  auto* editable = new QComboBox(&form);
  editable->setObjectName("cbLivre");
  editable->setEditable(true);
  Language(tabela, 2).Translate(&form);
  EXPECT_EQ(fixed->currentIndex(), 1);
  EXPECT_EQ(editable->currentText(), "text");
}

}  // namespace

namespace {

// A choose button uses two rows: its name for the caption, and its name plus _TEXT for the lines,
// which are split at the newline. btnAbrir has an empty caption and btnSalvar a filled one, both
// without a second row.
const LinhaTraducao kComponentes[] = {
    {"btnNovo", "Nova receita", "New preset", "Nueva receta", "Nouvelle recette"},
    {"btnNovo_TEXT", "Cria uma receita\nno banco", "Creates a preset\nin the database",
     "Crea una receta\nen la base", "Crée une recette\ndans la base"},
    {"btnAbrir", "", "", "", ""},
    {"btnSalvar", "Salvar", "Save", "Guardar", "Enregistrer"},
    {"relTemperatura", "Temperatura", "Temperature", "Temperatura", "Température"},
};

TEST(LanguageTranslate, ChooseButtonGetsCaptionAndLinesAndCondicionRowItsCaption) {
  QWidget form;
  auto* novo = new TvqVistaChooseButton(&form);
  novo->setObjectName("btnNovo");
  auto* abrir = new TvqVistaChooseButton(&form);
  abrir->setObjectName("btnAbrir");
  abrir->SetCaption("Abrir");
  abrir->SetLines({"linha declarada"});
  auto* salvar = new TvqVistaChooseButton(&form);
  salvar->setObjectName("btnSalvar");
  salvar->SetLines({"linha declarada"});
  auto* rel = new TvqRelPanel(&form);
  rel->setObjectName("relTemperatura");
  Language(kComponentes, 2).Translate(&form);
  EXPECT_EQ(novo->Caption(), "New preset");
  EXPECT_EQ(novo->Lines(), QStringList({"Creates a preset", "in the database"}));
  // without texts the button keeps what it had
  EXPECT_EQ(abrir->Caption(), "Abrir");
  EXPECT_EQ(abrir->Lines(), QStringList({"linha declarada"}));
  // a caption without a "_TEXT" row keeps the declared lines
  EXPECT_EQ(salvar->Caption(), "Save");
  EXPECT_EQ(salvar->Lines(), QStringList({"linha declarada"}));
  EXPECT_EQ(rel->Caption(), "Temperature");
}

// The object names set in the test below have rows here, so an unchanged caption shows that the
// class was passed over, not that a key was missing.
const LinhaTraducao kMostradores[] = {
    {"dspTemperatura", "Temperatura", "Temperature", "Temperatura", "Température"},
    {"SubLabel1", "Sonda", "Probe", "Sonda", "Sonde"},
    {"pnlEvaporador", "Evaporador", "Evaporator", "Evaporador", "Évaporateur"},
    {"outVentilador", "Vent.", "Fan", "Vent.", "Vent."},
    {"qmEntrada", "Entrada", "Input", "Entrada", "Entrée"},
};

// The table names none of the displays and indicators, nor their labels'
// classes: translation leaves them as the form made them.
TEST(LanguageTranslate, DisplaysAndIndicatorsAreLeftAlone) {
  QWidget form;
  auto* display = new TvqLabeledDisplay(&form);
  display->setObjectName("dspTemperatura");
  display->DisplayLabel()->setText("T1");
  auto* panel = new TvqPanelDisplay(&form);
  panel->setObjectName("pnlEvaporador");
  panel->SetCaption("Evap.");
  auto* output = new TvqOutputShape(&form);
  output->setObjectName("outVentilador");
  auto* channel = new TvqQm152Display(&form);
  channel->setObjectName("qmEntrada");
  Language(kMostradores, 2).Translate(&form);
  // The test sets T1 and Evap. itself; 000, 1 and IN 1 are the captions the components are created
  // with.
  EXPECT_EQ(display->Caption(), "000");
  EXPECT_EQ(display->DisplayLabel()->text(), "T1");
  EXPECT_EQ(panel->Caption(), "Evap.");
  EXPECT_EQ(output->Caption(), "1");
  EXPECT_EQ(channel->Caption(), "IN 1");
}

}  // namespace

#include "Language_test.moc"
