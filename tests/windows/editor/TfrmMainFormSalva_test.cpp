// The editor window's save (checks, messages by mode, the stored header and
// values), the round trip of every model the window can build and copy, and
// the printed recipe.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/Modelos.h"
#include "catalogue/VarianteReceita.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "grid/CopiaValores.h"
#include "grid/StringGridModel.h"
#include "platform/Clock.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/Grab.h"
#include "tests/windows/NomesEmBranco.h"
#include "tests/windows/TfrmMainFormFixture.h"
#include "windows/printing/PrintDialogs.h"
#include "windows/printing/ReportPainter.h"
#include "windows/UdmNexilo.h"

namespace windowtest {
namespace {

// Model code that most of the tests below create, store and print. The tests that change units
// rely on its option box 0 having an entry at index 1, besides the 0 it is stored with.
constexpr int kPlain = 100;

class EditorSave : public EditorFixture {
 protected:
  // Walks the stored recipe list to its end: AbreListaReceitas starts it, then each ProximaReceita
  // fills `r` until it returns false. A list that does not open counts as 0.
  int Count() {
    int n = 0;
    Receita r;
    if (UdmNexilo->modelos->AbreListaReceitas()) {
      while (UdmNexilo->modelos->ProximaReceita(r)) ++n;
    }
    return n;
  }
  // The name goes in after Novo has set the editor up for the model, so the box holds this text
  // when the save reads it.
  TfrmMainForm& NovoComNome(int modelo, const QString& nome) {
    TfrmMainForm& editor = Novo(modelo);
    editor.edReceita->setText(nome);
    return editor;
  }
};

TEST_F(EditorSave, ANameOfBlanksOnlyIsRefusedAndTheNameBoxGetsTheFocus) {
  for (const QString& nome : NomesEmBranco()) {
    SCOPED_TRACE(nome.toStdString());
    // The sink gathers messages over the passes. Clearing it is what lets each pass ask for
    // exactly one.
    sink.messages.clear();
    TfrmMainForm& editor = NovoComNome(kPlain, nome);
    // The focus starts on the model box, so finding it on the name box after the save shows that
    // the refusal moved it there.
    editor.txtModelo->setFocus();
    editor.actionSave->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "O nome da receita deve ser informado");
    EXPECT_EQ(sink.messages[0].caption, editor.windowTitle());
    EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(sink.messages[0].buttons, platform::Ok);
    EXPECT_EQ(editor.focusWidget(), editor.edReceita);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(Count(), 0);
    // Hidden rather than rejected: a direct hide() skips the dialog's reject path, which can ask
    // about unsaved changes and add a message of its own.
    editor.hide();
  }
}

// A recipe received from the device keeps the slot's name, which may be
// empty, or blanked by the technician before saving.
TEST_F(EditorSave, AReceivedRecipeWithoutNameIsRefused) {
  // With 2 passed to Start the refusal is expected in English; the tests that leave the argument
  // out expect it in Portuguese.
  Start(2);
  // The empty name is put in front of the list because a slot may carry no name at all, which is a
  // different input from one made of blanks.
  for (const QString& nome : QStringList{QString()} + NomesEmBranco()) {
    SCOPED_TRACE(nome.toStdString());
    sink.messages.clear();
    // The test owns the image and the window gets a bare pointer to it. The window is hidden
    // before the pass ends and the image is destroyed.
    auto image = std::make_unique<ImagemReceita>();
    Receita header;
    header.modelo = kPlain;
    header.nome = nome;
    TfrmMainForm& editor = Editor();
    editor.PreparaRecepcao(header, image.get());
    editor.show();
    editor.actionSave->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Preset name is required");
    EXPECT_EQ(Count(), 0);
    editor.hide();
  }
}

TEST_F(EditorSave, AnEmptyModelIsRefusedOnceTheNameIsThere) {
  TfrmMainForm& editor = Editor();
  // A name that matches no model leaves the window without one. The recipe name is filled in
  // below, so the missing model is the one thing left to refuse.
  editor.nomeModeloEscolhido = "no such model";
  editor.SetModo(TfrmMainForm::kModoNovo);
  editor.show();
  editor.edReceita->setText("Sem modelo");
  editor.actionSave->trigger();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "O modelo deve ser informado");
  EXPECT_EQ(Count(), 0);
}

TEST_F(EditorSave, ANewRecipeKeepsTheBlanksAroundItsNameAndClosesWithOk) {
  TfrmMainForm& editor = NovoComNome(kPlain, " Camara ");
  // Text left in the value box without Enter. The save has to deal with it as well, and the check
  // further down wants the box empty afterwards.
  editor.edValor->setText("3");
  editor.actionSave->trigger();
  // The streamed text is evaluated just when the check fails, that is when there is a message, so
  // front() is not reached on an empty list.
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  EXPECT_TRUE(editor.edValor->text().isEmpty());
  // Looked up with both blanks in place: an identifier above 0 means the name was stored as typed
  // and not trimmed.
  const Receita stored = Stored(" Camara ");
  EXPECT_GT(stored.id, 0);
  EXPECT_EQ(stored.modelo, kPlain);
}

TEST_F(EditorSave, AnExistingNameIsSaidInAnErrorBoxAndTheWindowStays) {
  Start();
  Store(kPlain, -1, "Repetida");
  TfrmMainForm& editor = NovoComNome(kPlain, "Repetida");
  editor.actionSave->trigger();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("Já existe uma receita com este nome"));
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(sink.messages[0].caption, editor.windowTitle());
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(Count(), 1);

  sink.messages.clear();
  // The same window is used again after the refusal. A changed name must be enough to save, which
  // takes the count from 1 to 2.
  editor.edReceita->setText("Outra");
  editor.actionSave->trigger();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(Count(), 2) << "a new name saves";
}

// A clock whose sleeps pass at once: the save's wait for a lock ends at once.
class RelogioRapido : public platform::Clock {
 public:
  // Installs itself for as long as it lives. The destructor sets null and not the clock that stood
  // before, so keep one in scope at a time.
  RelogioRapido() { platform::setClock(this); }
  ~RelogioRapido() override { platform::setClock(nullptr); }
  std::int64_t nowMs() override { return agora; }
  // Adds the requested time instead of waiting, so `agora` ends as the sum of the sleeps: three
  // calls of 10 leave 30. nowMs returns the same sum, so a wait bounded by the clock still reaches
  // its end.
  void sleepMs(int ms) override { agora += ms; }
  std::int64_t agora = 0;
};

// Another user holds the database locked: the save says so, naming the
// database, after at most the wait bound, and the window stays with what
// was typed.
TEST_F(EditorSave, ASaveOverADatabaseLockedByAnotherSaysSoAndTheWindowStays) {
  // The window is opened before the lock is taken, because the lock should meet the save and not
  // the opening.
  TfrmMainForm& editor = NovoComNome(kPlain, "Bloqueada");
  const QString arquivo = UdmNexilo->modelos->dados->Arquivo();
  RelogioRapido relogio;
  {
    // A second connection to the same file plays the other user. SQLite locks between connections,
    // so the program's own connection could not stand in for it.
    TvqSqliteServer outro;
    ASSERT_TRUE(outro.Connect(arquivo));
    TvqSqliteQuery trava(&outro);
    // An exclusive transaction keeps the program's connection from writing until the rollback at
    // the end of this block.
    ASSERT_TRUE(trava.Exec("begin exclusive"));
    editor.actionSave->trigger();
    // The clock started at 0, so `agora` is the whole simulated wait in milliseconds, with no real
    // time spent.
    EXPECT_LE(relogio.agora, 30010);
    ASSERT_EQ(sink.messages.size(), 1u);
    for (const platform::Message& m : sink.messages) {
      EXPECT_EQ(m.text, QString::fromUtf8("O banco de dados \"%1\" está bloqueado por outro usuário ou programa. "
                                          "Tente novamente mais tarde.")
                            .arg(arquivo));
    }
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.edReceita->text(), "Bloqueada");
    // The lock has to go before the second save, which repeats the same action in the same window
    // and must now succeed with the name still in its box.
    ASSERT_TRUE(trava.Exec("rollback"));
  }
  sink.messages.clear();
  editor.actionSave->trigger();
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();
  EXPECT_EQ(Count(), 1);
}

TEST_F(EditorSave, AValueOutsideItsLimitsStopsTheSaveOnItsRow) {
  TfrmMainForm& editor = NovoComNome(kPlain, "Fora");
  const int row = Grade().RowCount() - 1;
  // Written straight into the cells, past the check that Enter makes in the value box, so it is
  // the save's own check that must find the row. The maximum is lowered to 10 to put 99999 outside
  // it whatever the model gives the row.
  Grade().SetCell(StringGridModel::kColunaValor, row, "99999");
  Grade().SetCell(StringGridModel::kColunaMaximo, row, "10");
  editor.actionSave->trigger();
  EXPECT_FALSE(sink.messages.empty());
  // The refusal also moves the grid to the offending row, so that the user sees which value to
  // correct.
  EXPECT_EQ(Grade().Row(), row);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(Count(), 0);
}

TEST_F(EditorSave, AStoredRecipeKeepsItsIdentifierNameAndVersion) {
  Start();
  Store(kPlain, -1, "Gravada");
  const Receita before = Stored("Gravada");
  TfrmMainForm& editor = Gravada("Gravada");
  // Read-only stops the keyboard but not setText, so the box really holds another name when the
  // save runs. The recipe must still be found under its old name, with no second one beside it.
  editor.edReceita->setText("typed over a read-only box");
  editor.actionSave->trigger();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  const Receita after = Stored("Gravada");
  EXPECT_EQ(after.id, before.id);
  EXPECT_EQ(after.versao, before.versao);
  EXPECT_EQ(after.modelo, before.modelo);
  EXPECT_EQ(Count(), 1);
}

// A stored recipe keeps the options it was made with: a replace leaves the
// header alone, whatever type the block carries, and the recipe reopens with
// the options it was stored with.
TEST_F(EditorSave, AReplaceKeepsTheOptionsOfTheHeader) {
  Start();
  Modelos& modelos = *UdmNexilo->modelos;
  const VarianteReceita* v = ResolveVariante(kPlain, -1);
  ASSERT_NE(v, nullptr);
  std::optional<std::int64_t> second;
  // The type value that stands for the second unit is searched for, not written down: each t from
  // 0 to 255 goes into a fresh image through gravaTipo and is read back by LeOpcoes, until box 0
  // reads 1. The first match ends the loop.
  for (std::int64_t t = 0; t < 256 && !second; ++t) {
    auto image = std::make_unique<ImagemReceita>();
    v->gravaTipo(*image, t);
    OpcoesModelo opcoes;
    // GetOpcoes fills the model's option lists first; LeOpcoes then marks in them the selections
    // it reads from the image.
    modelos.GetOpcoes(kPlain, opcoes);
    Receita r;
    r.modelo = kPlain;
    modelos.LeOpcoes(opcoes, *image, r);
    if (opcoes.selecionado[0] == 1) second = t;
  }
  ASSERT_TRUE(second) << "no type word selects the second unit";

  const int id = Store(kPlain, -1, "Unidades");
  auto image = std::make_unique<ImagemReceita>();
  OpcoesModelo opcoes;
  ASSERT_TRUE(modelos.CarregaReceita(opcoes, *image, Stored("Unidades")));
  EXPECT_EQ(opcoes.selecionado[0], 0);
  // From here the image says unit 1 while the stored header says unit 0. The load after the
  // replace must side with the header.
  v->gravaTipo(*image, *second);
  // A nonzero id replaces that recipe, where 0 stores a new one. The empty name goes with the
  // replace and leaves the stored name as it was, which the last check confirms.
  ASSERT_TRUE(modelos.SalvaReceita(kPlain, -1, *image, id, QString()));
  // A fresh image, so that what is read comes from the database and not from the block changed
  // above.
  auto reread = std::make_unique<ImagemReceita>();
  ASSERT_TRUE(modelos.CarregaReceita(opcoes, *reread, Stored("Unidades")));
  EXPECT_EQ(opcoes.selecionado[0], 0);
  EXPECT_EQ(Stored("Unidades").nome, "Unidades");
}

TEST_F(EditorSave, AReplaceInAnotherGenerationIsRefusedWithItsMessageAndChangesNothing) {
  Start();
  Modelos& modelos = *UdmNexilo->modelos;
  auto image = std::make_unique<ImagemReceita>();
  // Model 71 has one block for versions up to 2 and another above 2. Offset 7 goes into the first
  // and is stored as version 2; Offset 9 goes into the second and is offered as version 3 over the
  // same id.
  image->qm146_VersaoAte2.tipo = 0x20;
  image->qm146_VersaoAte2.Offset = 7;
  ASSERT_TRUE(modelos.SalvaReceita(71, 2, *image, 0, "Antiga"));
  const Receita before = Stored("Antiga");
  image->qm146_VersaoAcima2.tipo = 0x30;
  image->qm146_VersaoAcima2.Offset = 9;
  EXPECT_FALSE(modelos.SalvaReceita(71, 3, *image, before.id, QString()));
  // The refusal leaves its text pending and shows nothing by itself. MostraErro is what turns it
  // into the one message box checked next.
  EXPECT_FALSE(modelos.mensagemPendente.isEmpty());
  modelos.MostraErro();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("A versão escolhida não é a versão gravada da receita"));
  EXPECT_EQ(Stored("Antiga").versao, before.versao);
  auto reread = std::make_unique<ImagemReceita>();
  OpcoesModelo opcoes;
  ASSERT_TRUE(modelos.CarregaReceita(opcoes, *reread, before));
  // Still the 7 of the first save: the refused replace touched neither the header's version nor
  // the values.
  EXPECT_EQ(reread->qm146_VersaoAte2.Offset, 7);
}

// A new recipe of every model the window can build and copy can be saved as
// it comes: its defaults lie within the limits that its rules give them.
TEST_F(EditorSave, EveryModelSavesANewRecipeWithItsDefaults) {
  Start();
  for (int code : ModelosCompletos(false)) {
    SCOPED_TRACE(code);
    TfrmMainForm& editor = NovoComNome(code, QStringLiteral("Nova %1").arg(code));
    editor.actionSave->trigger();
    EXPECT_FALSE(editor.isVisible()) << (sink.messages.empty() ? ""
                                                               : sink.messages.back().text.toStdString());
    // A window that stayed open is closed here, so one refused model does not keep the following
    // ones from being tried.
    if (editor.isVisible()) editor.reject();
    sink.messages.clear();
  }
}

// A limit every row of a new recipe is set to, and the models whose pre-save
// check refuses it (rows at their limits break one of its checks: 46's rows
// 9 and 10 must stay more than 3 apart; 23's "GV1", kept 0.5 above "FECHA",
// still fits when both are at their maximum).
struct Limite {
  const char* nome;
  // The handler of a toolbar button, held as a member pointer so that one test body can put the
  // rows at either limit.
  void (TfrmMainForm::*botao)();
  // Codes in the order ModelosCompletos gives them: the vectors are compared element by element,
  // so the order counts as well as the content.
  std::vector<int> recusados;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its output; without it
// a struct is printed as raw bytes.
void PrintTo(const Limite& limite, std::ostream* os) { *os << limite.nome; }

class EditorSaveLimite : public EditorSave, public ::testing::WithParamInterface<Limite> {};

// Every model the window can build and copy: a new recipe with every row at
// the limit, saved, then opened again as a stored recipe.
TEST_P(EditorSaveLimite, EveryModelReopensWithTheValuesAsEntered) {
  Start();
  const std::vector<int> codes = ModelosCompletos(false);
  if (codes.empty()) GTEST_SKIP() << "no model has both its grid and its image copies yet";
  const Limite& caso = GetParam();
  // Refused and changed models are gathered and compared after the loop, so a single run reports
  // them together instead of stopping at the first.
  std::vector<int> recusados;
  std::vector<int> diferentes;
  for (int code : codes) {
    const QString nome = QStringLiteral("%1 %2").arg(caso.nome).arg(code);
    TfrmMainForm& editor = NovoComNome(code, nome);
    (editor.*caso.botao)();
    // Read before the save, while the grid still holds the limits as set. The reopened column is
    // compared with it text by text, so a change in decimals counts as a difference too.
    const QStringList entered = Coluna(StringGridModel::kColunaValor);
    editor.actionSave->trigger();
    if (editor.isVisible()) {
      recusados.push_back(code);
      // The answer is queued before reject(), which asks about the edited values while it runs and
      // takes its answer from the sink.
      sink.answers.push_back(platform::Ok);  // the edited values go
      editor.reject();
      continue;
    }
    Gravada(nome);
    if (Coluna(StringGridModel::kColunaValor) != entered) diferentes.push_back(code);
    editor.reject();
  }
  EXPECT_EQ(recusados, caso.recusados);
  EXPECT_TRUE(diferentes.empty()) << diferentes.front();
}

INSTANTIATE_TEST_SUITE_P(Limites, EditorSaveLimite,
                         ::testing::Values(Limite{"maximum", &TfrmMainForm::btnSetMaxClick, {46}},
                                           Limite{"minimum", &TfrmMainForm::btnSetMinClick, {46}}),
                         [](const ::testing::TestParamInfo<Limite>& info) { return std::string(info.param.nome); });

TEST_F(EditorSave, ARecipeReopensWithTheOptionsItWasSavedWith) {
  Start();
  if (!CopiaDoModelo(kPlain)) GTEST_SKIP() << "the model's image copies are not there yet";
  TfrmMainForm& editor = NovoComNome(kPlain, "Fahrenheit");
  QComboBox& units = *editor.combosOpcao[0];
  units.setCurrentIndex(1);
  // Qt emits activated for a user's choice and not for setCurrentIndex, so it is emitted by hand.
  // Without it the box would show the second unit while the grid stayed built for the first.
  emit units.activated(1);
  // Taken after the unit change. Finding the same maxima after the reopening shows that the grid
  // was rebuilt for the stored unit, not just that the box shows it.
  const QStringList maxima = Coluna(StringGridModel::kColunaMaximo);
  editor.actionSave->trigger();
  ASSERT_FALSE(editor.isVisible());
  Gravada("Fahrenheit");
  // `units` was taken from the window that made the recipe, so this check needs the fixture to
  // reopen recipes in that same window.
  EXPECT_EQ(units.currentIndex(), 1);
  EXPECT_EQ(Coluna(StringGridModel::kColunaMaximo), maxima);
  EXPECT_TRUE(sink.messages.empty());
}

// The builder of 48's third version enables the supply range box in a new
// recipe; a stored one keeps its range, and reopens with it after a save.
TEST_F(EditorSave, AStoredRecipeKeepsItsOptionsThroughASaveFromTheWindow) {
  Start();
  constexpr int kComFaixa = 48;
  TfrmMainForm& nova = NovoComNome(kComFaixa, "Faixa");
  QComboBox& versao = *nova.combosOpcao[2];
  // The version is chosen before the supply range, because it is this version's build that enables
  // the range box used next.
  versao.setCurrentIndex(2);
  emit versao.activated(2);
  QComboBox& faixa = *nova.combosOpcao[1];
  faixa.setCurrentIndex(1);
  emit faixa.activated(1);
  nova.actionSave->trigger();
  ASSERT_FALSE(nova.isVisible());
  TfrmMainForm& editor = Gravada("Faixa");
  ASSERT_EQ(versao.currentIndex(), 2);
  ASSERT_EQ(faixa.currentIndex(), 1);
  // The version's builder enables box 1 in a new recipe, never in a stored one.
  EXPECT_FALSE(faixa.isEnabled());
  const QStringList valores = Coluna(StringGridModel::kColunaValor);
  editor.actionSave->trigger();
  ASSERT_FALSE(editor.isVisible()) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
  // The second reopening is the real check: the first one shows what was stored, this one that a
  // save of an untouched stored recipe gives back the same options and values.
  Gravada("Faixa");
  EXPECT_EQ(faixa.currentIndex(), 1);
  EXPECT_EQ(versao.currentIndex(), 2);
  EXPECT_EQ(Coluna(StringGridModel::kColunaValor), valores);
  EXPECT_TRUE(sink.messages.empty());
}

// --- Printing ---

class PdfDialogs : public PrintDialogs {
 public:
  // Takes the place of the print dialogs while it lives, and the destructor removes it. Create it
  // before the print is triggered, or the real dialogs would open and wait for a user.
  explicit PdfDialogs(QString file) : file_(std::move(file)) { setPrintDialogs(this); }
  ~PdfDialogs() override { setPrintDialogs(nullptr); }
  std::optional<DestinoImpressao> EscolheDestino(QWidget*) override {
    // Counted so that a test can tell a print that reached the choice of destination from one
    // stopped earlier.
    ++asked;
    return DestinoImpressao::Arquivo;
  }
  bool ConfiguraImpressora(QPrinter&, QWidget*) override { return false; }
  QString ArquivoPdf(QWidget*, const QString& proposto) override {
    proposed << proposto;
    // An empty file name stands for a cancelled dialog. The proposal is recorded in both cases.
    return file_;
  }
  void Visualiza(QPrintPreviewDialog&) override {}
  void Status(const QString&) override {}
  void FimStatus() override {}
  void Answer(QString file) { file_ = std::move(file); }
  int asked = 0;
  QStringList proposed;

 private:
  QString file_;
};

QString PdfText(const QString& file) {
  QProcess p;
  // -layout keeps the cells of a printed row on one text line, which the row patterns below depend
  // on; the final "-" sends the text to standard output.
  p.start("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"});
  // A tool that does not start, runs over 30 seconds or exits with an error gives an empty string,
  // so a caller that must have text checks for that first.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(EditorSave, CtrlPPrintsTheGridWithTitleModelRowsAndPageNumbers) {
  Start();
  Store(kPlain, -1, "Impressa");
  TfrmMainForm& editor = Gravada("Impressa");
  editor.activateWindow();
  // Key shortcuts need an active window, so the test waits for the activation, which the window
  // system may grant late.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  const QString file = QDir(dir.path()).filePath("receita.pdf");
  PdfDialogs dialogs(file);
  QTest::keyClick(editor.edValor, Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(dialogs.asked, 1);
  const QString text = PdfText(file);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_TRUE(text.contains(kTextoFabricante));
  EXPECT_TRUE(
      text.contains(QRegularExpression("Instrumento\\s*:\\s*" + QRegularExpression::escape(Nome(kPlain)))));
  EXPECT_TRUE(text.contains(QRegularExpression("Receita\\s*:\\s*Impressa")));
  // pdftotext ends each page with a form feed, so counting them gives the number of pages. With
  // two pages the loop looks for "Página 1 de 2" and "Página 2 de 2".
  const int pages = static_cast<int>(text.count(u'\f'));
  for (int p = 1; p <= pages; ++p)
    EXPECT_TRUE(text.contains(QRegularExpression(QString("Página\\s+%1\\s+de\\s+%2").arg(p).arg(pages))))
        << p;
  for (int r = 1; r < Grade().RowCount(); ++r) {
    // Row 0 is the grid's heading, so the rows start at 1. Code and value are escaped because
    // characters such as "." would otherwise act as pattern signs, and MultilineOption lets $
    // match at the end of each printed line.
    const QString code = Grade().Cell(0, r).trimmed();
    const QString value = Grade().Cell(5, r);
    EXPECT_TRUE(text.contains(QRegularExpression(
        QRegularExpression::escape(code) + "\\s.*\\s" + QRegularExpression::escape(value) + "\\s*$",
        QRegularExpression::MultilineOption)))
        << code.toStdString() << " " << value.toStdString();
  }
}

TEST_F(EditorSave, ThePrintButtonIsOffForANewRecipeButItsShortcutWorks) {
  TfrmMainForm& editor = NovoComNome(kPlain, "Nova");
  EXPECT_FALSE(editor.btnImprimir->isEnabled());
  PdfDialogs dialogs(QDir(dir.path()).filePath("nova.pdf"));
  // Qt ignores trigger() on a disabled action, so the request that follows shows that the button
  // is off while the action behind the shortcut stays on.
  editor.actionPrint->trigger();
  EXPECT_EQ(dialogs.asked, 1);
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("nova.pdf")));
}

TEST_F(EditorSave, PrintToAFileProposesTheRecipesNameInTheLastFolderUsed) {
  Start();
  // The slash cannot stand in a file name; the proposals checked below have "_" in its place,
  // "Forno 2_3.pdf".
  Store(kPlain, -1, "Forno 2/3");
  TfrmMainForm& editor = Gravada("Forno 2/3");
  const QString documentos = TdmGlobal::GetPastaEspecial(TdmGlobal::CSIDL_PERSONAL);
  const QString pasta = QDir(dir.path()).filePath("relatorios");
  ASSERT_TRUE(QDir().mkpath(pasta));
  // The first print is proposed in the documents folder but answered with a file in `relatorios`.
  // The second proposal must then come in `relatorios`, again with the recipe's name and not the
  // "outro nome" chosen before.
  PdfDialogs dialogs(QDir(pasta).filePath("outro nome.pdf"));
  editor.actionPrint->trigger();
  dialogs.Answer({});  // cancelled: the folder kept stays
  editor.actionPrint->trigger();
  EXPECT_EQ(dialogs.proposed,
            QStringList({QDir(documentos).filePath("Forno 2_3.pdf"), QDir(pasta).filePath("Forno 2_3.pdf")}));
  EXPECT_TRUE(QFile::exists(QDir(pasta).filePath("outro nome.pdf")));
}

// --- A value typed and not confirmed ---

constexpr const char* kForaDosLimites = "Valor fora dos limites";
constexpr const char* kAcimaDeTudo = "99999";  // above every LinhaNumerica's maximum

// Digitado fills `antes`, `maximo` and `nome_`, which ConfereRecusa and Guardado read, so it has
// to run before them in each test and again in each pass of a loop.
class ValorDigitadoFixture : public EditorSave {
 protected:
  // The editor on the recipe `nome`, new or stored, active, with `texto`
  // (the row's maximum when empty) typed on a numeric row and not
  // confirmed; that row.
  int Digitado(bool novo, const QString& texto = {}, const QString& nome = "Balcao 2") {
    Editor();
    nome_ = nome;
    if (!novo) Store(kPlain, -1, nome);
    // No device read to come (and its box) while the test types.
    TfrmMainForm& editor = Ativo(novo ? NovoComNome(kPlain, nome) : Gravada(nome));
    const int row = LinhaNumerica();
    // ASSERT_ macros need a void function, so the row is just expected here and the callers assert
    // on the returned value before they use it.
    EXPECT_GT(row, 0);
    antes = Grade().Cell(StringGridModel::kColunaValor, row);
    maximo = Grade().Cell(StringGridModel::kColunaMaximo, row);
    // The row is selected before the typing because the text in the value box belongs to the
    // current row. No Enter follows, so the cell still holds `antes` when this returns.
    Grade().SetRow(row);
    QTest::keyClicks(editor.edValor, texto.isEmpty() ? maximo : texto);
    return row;
  }
  // The value column of the recipe as the database holds it.
  QString Guardado(int row) {
    // The window is hidden and the recipe opened anew, so the cell read comes from the database
    // and not from the grid left on screen. The recipe stays open afterwards.
    EditorReceitas().hide();
    Gravada(nome_);
    return Grade().Cell(StringGridModel::kColunaValor, row);
  }
  // Enter's refusal of the typed text: its box, the row kept and selected,
  // the text selected in the value box, which has the focus.
  void ConfereRecusa(const TfrmMainForm& editor, int row) {
    // A failed ASSERT_ leaves this function but not the test that called it, which goes on with
    // its remaining checks.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kForaDosLimites);
    EXPECT_EQ(sink.messages[0].caption, editor.windowTitle());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(Grade().Row(), row);
    // The grid model and the table view each keep a row of their own, so the view's selection is
    // checked besides Grade().Row().
    const QModelIndexList selecionadas = editor.ConfigPainel->selectionModel()->selectedRows();
    ASSERT_EQ(selecionadas.size(), 1);
    EXPECT_EQ(selecionadas[0].row(), row);
    EXPECT_EQ(editor.focusWidget(), editor.edValor);
    EXPECT_EQ(editor.edValor->selectedText(), kAcimaDeTudo) << "as Enter leaves a refused text";
    EXPECT_EQ(Grade().Cell(StringGridModel::kColunaValor, row), antes);
  }
  QString antes;
  QString maximo;
  QString nome_;
};

struct DigitadoCaso {
  const char* como;  // "botao" or "CtrlS"
  bool novo;         // a new recipe, else a stored one
  bool aceito;       // the row's maximum typed, else a value above it
};

void PrintTo(const DigitadoCaso& c, std::ostream* os) {
  *os << c.como << (c.novo ? " new" : " stored") << (c.aceito ? " accepted" : " refused");
}

class ValorDigitado : public ValorDigitadoFixture, public ::testing::WithParamInterface<DigitadoCaso> {};

// Stored recipe, a value typed and Ctrl+S: the save reported success and the
// database kept the old value.
TEST_P(ValorDigitado, GoesThroughEntersCheckBeforeTheSave) {
  const DigitadoCaso& c = GetParam();
  // An empty text makes Digitado type the row's own maximum, the highest value that must still be
  // accepted.
  const int row = Digitado(c.novo, c.aceito ? QString() : QString(kAcimaDeTudo));
  ASSERT_GT(row, 0);
  TfrmMainForm& editor = EditorReceitas();
  if (std::string(c.como) == "CtrlS") {
    QTest::keyClick(editor.edValor, Qt::Key_S, Qt::ControlModifier);
  } else {
    QTest::mouseClick(editor.btnSalvar, Qt::LeftButton);
  }
  if (c.aceito) {
    EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(Guardado(row), maximo);
    return;
  }
  ConfereRecusa(editor, row);
  if (c.novo) {
    // Nothing may be left behind by a refused new recipe, while a refused stored one must reopen
    // with its old value.
    EXPECT_EQ(Count(), 0);
  } else {
    EXPECT_EQ(Guardado(row), antes);
  }
}

// Five of the eight combinations, picked so that both ways of saving and both kinds of recipe each
// meet an accepted and a refused value.
INSTANTIATE_TEST_SUITE_P(Casos, ValorDigitado,
                         ::testing::Values(DigitadoCaso{"CtrlS", false, true}, DigitadoCaso{"botao", false, true},
                                           DigitadoCaso{"CtrlS", true, true}, DigitadoCaso{"CtrlS", false, false},
                                           DigitadoCaso{"botao", true, false}),
                         [](const ::testing::TestParamInfo<DigitadoCaso>& info) {
                           // Builds names such as "CtrlSGravadaAceito". GoogleTest wants them
                           // unique and made of letters and digits, so a new case must differ in
                           // at least one of the three parts.
                           return std::string(info.param.como) + (info.param.novo ? "Nova" : "Gravada") +
                                  (info.param.aceito ? "Aceito" : "Recusado");
                         });

// A change of row takes the typed value as Enter does, however the row
// changes; a value Enter refuses keeps the row, with Enter's refusal.
enum class MudaLinha { Clique, SetaNoValor, TabESetaNaGrade };

struct MudancaCaso {
  const char* nome;
  MudaLinha como;
  bool aceito;
};

class LinhaMudada : public ValorDigitadoFixture, public ::testing::WithParamInterface<MudancaCaso> {
 protected:
  // The arrow keys move by one row, so `para` must be a neighbour of `de`; a click could reach any
  // row.
  static void Muda(TfrmMainForm& editor, MudaLinha como, int de, int para) {
    const Qt::Key seta = para > de ? Qt::Key_Down : Qt::Key_Up;
    QTableView& tabela = *editor.ConfigPainel;
    switch (como) {
      case MudaLinha::Clique: {
        const QModelIndex alvo = tabela.model()->index(para, 1);
        // Scrolled into view first: the rectangle of a row outside the viewport lies outside it
        // too, and the click would miss the row.
        tabela.scrollTo(alvo);
        QTest::mouseClick(tabela.viewport(), Qt::LeftButton, {}, tabela.visualRect(alvo).center());
        break;
      }
      case MudaLinha::SetaNoValor:
        QTest::keyClick(editor.edValor, seta);
        break;
      case MudaLinha::TabESetaNaGrade:
        editor.edValor->setFocus(Qt::TabFocusReason);
        QTest::keyClick(editor.edValor, Qt::Key_Tab);
        // Makes sure that Tab led from the value box to the grid; otherwise the arrow below would
        // test another path.
        ASSERT_EQ(QApplication::focusWidget(), &tabela);
        QTest::keyClick(&tabela, seta);
        break;
    }
    // Lets work queued by the row change run before the caller looks at the row and the messages.
    QCoreApplication::processEvents();
  }
};

TEST_P(LinhaMudada, TakesTheTypedValueAsEnterDoes) {
  const MudancaCaso& c = GetParam();
  const int row = Digitado(true, c.aceito ? QString() : QString(kAcimaDeTudo));
  ASSERT_GT(row, 0);
  // The next row, or the one before when the typed row is the last: in a grid of 10 rows, row 9
  // gives 8.
  const int outra = row + 1 < Grade().RowCount() ? row + 1 : row - 1;
  TfrmMainForm& editor = EditorReceitas();
  Muda(editor, c.como, row, outra);
  if (c.aceito) {
    EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();
    EXPECT_EQ(Grade().Cell(StringGridModel::kColunaValor, row), maximo);
    EXPECT_EQ(Grade().Row(), outra);
    EXPECT_EQ(editor.ConfigPainel->currentIndex().row(), outra);
    EXPECT_TRUE(editor.edValor->text().isEmpty());
    return;
  }
  ConfereRecusa(editor, row);
  // The view's current index must be back on the refused row as well, or the next key would start
  // from the row the user tried to reach.
  EXPECT_EQ(editor.ConfigPainel->currentIndex().row(), row);
}

INSTANTIATE_TEST_SUITE_P(Casos, LinhaMudada,
                         ::testing::Values(MudancaCaso{"CliqueAceito", MudaLinha::Clique, true},
                                           MudancaCaso{"CliqueRecusado", MudaLinha::Clique, false},
                                           MudancaCaso{"SetaAceito", MudaLinha::SetaNoValor, true},
                                           MudancaCaso{"SetaRecusado", MudaLinha::SetaNoValor, false},
                                           MudancaCaso{"TabAceito", MudaLinha::TabESetaNaGrade, true},
                                           MudancaCaso{"TabRecusado", MudaLinha::TabESetaNaGrade, false}),
                         [](const ::testing::TestParamInfo<MudancaCaso>& info) { return info.param.nome; });

// Enter on a focused toolbar button acts as its click, the keypad's Enter too.
TEST_F(EditorSave, EnterOnAFocusedToolbarButtonActsAsItsClick) {
  const struct {
    const char* botao;
    Qt::Key tecla;
  } casos[] = {{"btnSalvar", Qt::Key_Return}, {"btnDesfazer", Qt::Key_Enter}, {"btnCopy", Qt::Key_Return},
               {"btnSelect", Qt::Key_Enter}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.botao);
    const std::string qual = c.botao;
    // Only the save has a name to store: the close of a named one would ask first.
    TfrmMainForm& editor = Ativo(qual == "btnSalvar" ? NovoComNome(kPlain, QStringLiteral("Com Enter")) : Novo(kPlain));
    // Emptied so that text from an earlier copy cannot pass for the result of btnCopy.
    QGuiApplication::clipboard()->clear();
    auto* botao = editor.findChild<QToolButton*>(c.botao);
    ASSERT_NE(botao, nullptr);
    botao->setFocus();
    // Taken anew in each pass, because the recipe stored by the btnSalvar pass is still there in
    // the later ones.
    const int antes = Count();
    // Qt has two keys for this: Key_Return on the main block and Key_Enter on the keypad, which
    // comes with KeypadModifier.
    QTest::keyClick(botao, c.tecla, c.tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    if (qual == "btnSalvar") {
      EXPECT_FALSE(editor.isVisible());
      EXPECT_EQ(Count(), antes + 1);
    } else if (qual == "btnDesfazer") {
      EXPECT_FALSE(editor.isVisible());
      EXPECT_EQ(Count(), antes);
    } else if (qual == "btnCopy") {
      EXPECT_EQ(QGuiApplication::clipboard()->text(), editor.CopiaSelecao());
    } else {
      EXPECT_EQ(editor.SelecaoAtual().topo, 0);
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();
    editor.hide();
  }
}

// The close asks before a typed value goes; after Cancel the save takes it.
TEST_F(ValorDigitadoFixture, AClosingAsksBeforeATypedValueGoesAndTheSaveThenKeepsIt) {
  for (const platform::MessageButton resposta : {platform::Ok, platform::Cancel}) {
    SCOPED_TRACE(resposta == platform::Ok ? "OK" : "Cancel");
    sink.messages.clear();
    // A different name in each pass: the first recipe stays stored, and a second one of the same
    // name would be refused.
    const int row = Digitado(false, {}, resposta == platform::Ok ? "Balcao 2" : "Balcao 3");
    ASSERT_GT(row, 0);
    TfrmMainForm& editor = EditorReceitas();
    // Queued before the click, since the question is asked and answered while the click is being
    // handled.
    sink.answers.push_back(resposta);
    QTest::mouseClick(editor.btnDesfazer, Qt::LeftButton);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("Os valores alterados não foram salvos. Deseja descartá-los?"));
    if (resposta == platform::Ok) {
      EXPECT_FALSE(editor.isVisible());
      EXPECT_EQ(Guardado(row), antes);
    } else {
      ASSERT_TRUE(editor.isVisible());
      // Cancel must leave the text in the box, still unconfirmed, so that the save below can take
      // it.
      EXPECT_EQ(editor.edValor->text(), maximo);
      editor.actionSave->trigger();
      EXPECT_FALSE(editor.isVisible());
      EXPECT_EQ(Guardado(row), maximo);
    }
    EditorReceitas().hide();
  }
}

// A print of an unsaved recipe shows what the editor shows, the value box
// included; a value Enter would refuse stops the print with its refusal.
TEST_F(ValorDigitadoFixture, APrintTakesTheTypedValueThroughEntersCheck) {
  for (const bool aceito : {true, false}) {
    SCOPED_TRACE(aceito ? "accepted" : "refused");
    sink.messages.clear();
    const int row = Digitado(true, aceito ? QString() : QString(kAcimaDeTudo));
    ASSERT_GT(row, 0);
    TfrmMainForm& editor = EditorReceitas();
    // One file for each pass, so that the PDF of the accepted print cannot be mistaken for output
    // of the refused one.
    const QString file = QDir(dir.path()).filePath(aceito ? "aceito.pdf" : "recusado.pdf");
    PdfDialogs dialogs(file);
    QTest::keyClick(editor.edValor, Qt::Key_P, Qt::ControlModifier);
    if (aceito) {
      EXPECT_TRUE(sink.messages.empty());
      ASSERT_EQ(dialogs.asked, 1);
      // The typed maximum is now in the cell, so the printed row and the grid show the same value
      // although the recipe was not saved.
      EXPECT_EQ(Grade().Cell(StringGridModel::kColunaValor, row), maximo);
      const QString code = Grade().Cell(0, row).trimmed();
      EXPECT_TRUE(PdfText(file).contains(QRegularExpression(
          "^\\s*" + QRegularExpression::escape(code) + "\\s.*\\s" + QRegularExpression::escape(maximo) + "\\s*$",
          QRegularExpression::MultilineOption)));
    } else {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, kForaDosLimites);
      // The check comes before the choice of destination: a refused value asks for no file and
      // writes none.
      EXPECT_EQ(dialogs.asked, 0);
      EXPECT_FALSE(QFile::exists(file));
      EXPECT_EQ(Grade().Row(), row);
    }
    editor.hide();
  }
}

}  // namespace
}  // namespace windowtest
