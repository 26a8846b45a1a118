// The import dialog over temporary recipe files.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

#include "components/TvqRegistryStorage.h"
#include "tests/windows/ExchangeFixture.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmImportar.h"

namespace exchange::test {
namespace {

// These texts are written out again here rather than taken from the dialog, so a change of wording
// there makes the tests fail. The first, third and fourth are looked for in a row's status, the
// second in a message box.
constexpr const char* kExiste = "Já existe uma receita com o mesmo nome";
constexpr const char* kFalha = "Ocorreu alguma falha. Detalhes abaixo da receita.";
constexpr const char* kNaoLida = "A receita não pôde ser lida do arquivo.";
constexpr const char* kNaoGravada = "A receita não pôde ser gravada no programa.";

// The tests share one course: recipes go into a file and perhaps into the program's database, the
// dialog lists the file, rows are ticked through its table model, and the import button is
// clicked. Then the row statuses, the boxes shown, the dialog's result and the database are
// compared. Setpoints differ between file and program, so a stored value tells which side it came
// from.
class ImportarTest : public ExchangeTest {
 protected:
  // The dialog listing the file "arquivo.rec" of the temporary folder.
  std::unique_ptr<TfrmImportar> Dialogo(const QString& nome = QStringLiteral("arquivo.rec")) {
    // The result is set to -1 last because it is neither QDialog::Rejected (0) nor
    // QDialog::Accepted (1). A test that still reads -1 after the click knows that nothing has
    // finished the dialog.
    auto d = std::make_unique<TfrmImportar>();
    d->SetArquivo(Caminho(nome));
    d->show();
    d->setResult(-1);
    return d;
  }

  // Ticks the row of that name and sets its action (and its new name).
  static void Marca(TfrmImportar& d, const QString& nome, const char* acao, const QString& novoNome = {}) {
    // The first row with the name is taken, and the lookup uses the name as it stands now, so a
    // row already renamed must be asked for by its new name.
    for (int linha = 0; linha < d.cdsDados2->Quantidade(); ++linha) {
      if ((*d.cdsDados2)[linha].nome != nome) continue;
      d.cdsDados2->SetCheck(linha, true);
      d.cdsDados2->SetAcao(linha, d.Acao(acao));
      // The default argument is a null string and leaves the name alone, while "" is empty but not
      // null and really blanks the name. The conflict cases with an empty name depend on this
      // difference.
      if (!novoNome.isNull()) d.cdsDados2->SetNome(linha, novoNome);
      return;
    }
    // The failure is not fatal: the test goes on with nothing ticked, so later expectations may
    // fail as a consequence of this one.
    ADD_FAILURE() << "no row " << nome.toStdString();
  }

  // The member pointer picks which text field to collect, one entry per row in row order. A whole
  // column can then be compared at once, which also checks the number of rows.
  static QStringList Coluna(const TfrmImportar& d, QString TabelaImportacao::Registro::*campo) {
    QStringList valores;
    for (int linha = 0; linha < d.cdsDados2->Quantidade(); ++linha) valores << (*d.cdsDados2)[linha].*campo;
    return valores;
  }

  // A real click is sent, so a disabled button ignores it and the import does not start.
  static void Importa(TfrmImportar& d) { QTest::mouseClick(d.btnImportar, Qt::LeftButton); }

  // A failed row's status is whole: the reason as a box showed it, or, for a
  // reason wider than the status field, the step that failed; never a
  // reason cut at the field's width.
  void StatusInteiro(const QString& status) const {
    // The box may end the reason with a full stop that the status lacks: "dito" is shown as
    // "dito.". Both spellings are therefore looked for.
    EXPECT_TRUE(Mostrados().contains(status) || Mostrados().contains(status + QLatin1Char('.')) ||
                status == kNaoLida || status == kNaoGravada)
        << status.toStdString() << " | " << Mostrados().join(" | ").toStdString();
  }

  // A file with recipes a, b and c of model code 2 (setpoints 1, 2, 3).
  void ArquivoABC() {
    // The order of writing matters: a, b and c get identifiers 1, 2 and 3 and are listed as rows
    // 0, 1 and 2. Tests that damage "id = 3" or read row 1 count on it.
    auto arquivo = Arquivo("arquivo.rec");
    Grava(*arquivo, "a", 1);
    Grava(*arquivo, "b", 2);
    Grava(*arquivo, "c", 3);
  }
};

TEST_F(ImportarTest, ListsTheFilesRecipesWithTheirActionsUnticked) {
  ArquivoABC();
  // Only b is in the program already, so it alone is proposed for overwriting and carries the
  // "already exists" status from the start.
  Grava(Programa(), "b", 50);
  auto d = Dialogo();
  EXPECT_EQ(Coluna(*d, &TabelaImportacao::Registro::nome), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(Coluna(*d, &TabelaImportacao::Registro::acao),
            (QStringList{"Adicionar", "Sobrescrever", "Adicionar"}));
  EXPECT_EQ(Coluna(*d, &TabelaImportacao::Registro::status), (QStringList{"", kExiste, ""}));
  for (int linha = 0; linha < 3; ++linha) {
    EXPECT_FALSE((*d->cdsDados2)[linha].check);
    EXPECT_EQ((*d->cdsDados2)[linha].id, linha + 1);
    EXPECT_EQ((*d->cdsDados2)[linha].modelo, 2);
    // The recipe headers written by the fixture carry no version, which the table shows as -1.
    EXPECT_EQ((*d->cdsDados2)[linha].versao, -1);
  }
  EXPECT_TRUE(d->btnImportar->isEnabled());
  EXPECT_EQ(d->edArq->text(), Caminho("arquivo.rec"));
  EXPECT_EQ(d->windowTitle(), "Importar Receitas");
  EXPECT_EQ(d->btnCancelar->text(), "Fechar");
  // The folder is remembered as soon as the file is listed, with a closing slash, even though
  // nothing has been imported yet.
  EXPECT_EQ(global->CfgStorage->ReadString("ImportPath", ""), dir.path() + "/");
}

TEST_F(ImportarTest, NothingTickedClearsTheStatusesAndCloses) {
  ArquivoABC();
  Grava(Programa(), "b", 50);
  auto d = Dialogo();
  Importa(*d);
  // The click starts by dropping old statuses, so b loses its "already exists" note: an unticked
  // row is not checked for conflicts.
  EXPECT_EQ(Coluna(*d, &TabelaImportacao::Registro::status), (QStringList{"", "", ""}));
  // An import of no rows still counts as done and ends the dialog with the success result.
  EXPECT_EQ(d->result(), TfrmImportar::kImportado);
  // Each header reads identifier, name and model code, so "1:b:2" is recipe b with identifier 1
  // and model 2, untouched.
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:b:2"});
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ImportarTest, EachActionCopiesTheTickedRows) {
  ArquivoABC();
  Grava(Programa(), "b", 50);
  Grava(Programa(), "c", 60);
  auto d = Dialogo();
  Marca(*d, "a", "ADICIONAR");
  Marca(*d, "b", "SOBRESCREVER");
  Marca(*d, "c", "RENOMEAR", "c novo");
  Importa(*d);
  EXPECT_EQ(d->result(), TfrmImportar::kImportado);
  // The program starts with b as 1 and c as 2. Adding a gives 3, overwriting b removes 1 and
  // stores it as 4, and the renamed copy becomes 5. The program's own c keeps identifier 2 and
  // setpoint 60.
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), (QStringList{"2:c:2", "3:a:2", "4:b:2", "5:c novo:2"}));
  EXPECT_EQ(Setpoint(Programa(), "a"), 1);
  EXPECT_EQ(Setpoint(Programa(), "b"), 2);
  EXPECT_EQ(Setpoint(Programa(), "c"), 60);
  EXPECT_EQ(Setpoint(Programa(), "c novo"), 3);
  EXPECT_TRUE(sink.messages.empty()) << Mostrados().join('\n').toStdString();
}

// With no recipe of that name to replace, overwriting is no error and ends as a plain add.
TEST_F(ImportarTest, OverwriteOfANameTheProgramLacksAddsIt) {
  ArquivoABC();
  auto d = Dialogo();
  Marca(*d, "a", "SOBRESCREVER");
  Importa(*d);
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:a:2"});
}

TEST_F(ImportarTest, AddOfANameThePresentHoldsIsAConflictUntilRenamed) {
  ArquivoABC();
  Grava(Programa(), "b", 50);
  auto d = Dialogo();
  Marca(*d, "b", "ADICIONAR");
  Importa(*d);
  EXPECT_EQ(Coluna(*d, &TabelaImportacao::Registro::status), (QStringList{"", kExiste, ""}));
  // The size is asserted, not just expected, because the next lines index the first message.
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, kFalha);
  EXPECT_EQ(sink.messages[0].caption, "Telvix");
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Information);
  // A conflict leaves the dialog open and unfinished, so the user can correct the row and click
  // again, as the second half does.
  EXPECT_EQ(d->result(), -1);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:b:2"});

  // The row is still called b, since the refused import did not touch it, and so it can be found
  // again in the same dialog.
  Marca(*d, "b", "RENOMEAR", "b2");
  Importa(*d);
  EXPECT_EQ(d->result(), TfrmImportar::kImportado);
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), (QStringList{"1:b:2", "2:b2:2"}));
  EXPECT_EQ(Setpoint(Programa(), "b2"), 2);
}

struct CasoConflito {
  const char* acao;
  const char* nome;
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const CasoConflito& c, std::ostream* os) {
  *os << c.acao << " '" << c.nome << "'";
}

class ImportarConflitoTest : public ImportarTest, public ::testing::WithParamInterface<CasoConflito> {};

TEST_P(ImportarConflitoTest, TickedRowInConflictImportsNothing) {
  ArquivoABC();
  Grava(Programa(), "b", 50);
  auto d = Dialogo();
  // Row a has no conflict of its own. It is ticked to show that one bad row keeps the good ones
  // out as well.
  Marca(*d, "a", "ADICIONAR");
  Marca(*d, "b", GetParam().acao, GetParam().nome);
  Importa(*d);
  EXPECT_EQ(Coluna(*d, &TabelaImportacao::Registro::status), (QStringList{"", kExiste, ""}));
  EXPECT_EQ(Mostrados(), QStringList{kFalha});
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:b:2"});
}

// "b" clashes with the program's recipe, an empty name is refused under each of the three actions,
// and "a" clashes with the other ticked row. In that last case row a comes first and keeps its
// name, so the status still falls on row b.
INSTANTIATE_TEST_SUITE_P(Casos, ImportarConflitoTest,
                         ::testing::Values(CasoConflito{"RENOMEAR", "b"}, CasoConflito{"RENOMEAR", ""},
                                           CasoConflito{"ADICIONAR", ""}, CasoConflito{"SOBRESCREVER", ""},
                                           CasoConflito{"RENOMEAR", "a"}));

// Two rows under one new name: the second would be lost, so it is a conflict.
TEST_F(ImportarTest, TwoTickedRowsUnderOneNameAreAConflict) {
  ArquivoABC();
  auto d = Dialogo();
  Marca(*d, "a", "RENOMEAR", "junta");
  Marca(*d, "b", "RENOMEAR", "junta");
  Importa(*d);
  // The program is empty here, so the clash lies wholly within the ticked rows: a takes the name
  // first and b, the later row, is marked.
  EXPECT_EQ(Coluna(*d, &TabelaImportacao::Registro::status), (QStringList{"", kExiste, ""}));
  EXPECT_EQ(Mostrados(), QStringList{kFalha});
  EXPECT_TRUE(Cabecalhos(CaminhoPrograma()).isEmpty());
}

TEST_F(ImportarTest, OverwriteReplacesTheRecipeUnderANewIdentifier) {
  ArquivoABC();
  Grava(Programa(), "x", 9);
  Grava(Programa(), "b", 50);
  Grava(Programa(), "y", 9);
  auto d = Dialogo();
  Marca(*d, "b", "SOBRESCREVER");
  Importa(*d);
  // The old b had identifier 2. It is removed and stored again as 4, one above the largest in use,
  // while x and y keep their identifiers and the gap at 2 stays.
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), (QStringList{"1:x:2", "3:y:2", "4:b:2"}));
  EXPECT_EQ(Setpoint(Programa(), "b"), 2);
}

TEST_F(ImportarTest, OverwriteWhoseWriteFailsKeepsTheOldRecipe) {
  ArquivoABC();
  Grava(Programa(), "b", 50);
  {
    // The trigger makes SQLite refuse inserts into the model's table only, so the header table
    // still accepts its changes and the failure comes partway through the overwrite. The inner
    // block ends this connection before the dialog is made.
    RawDb raw(CaminhoPrograma());
    ASSERT_TRUE(
        raw.Exec("create trigger cheio before insert on receitas_qm101plus "
                 "begin select raise(abort, 'disk full'); end"));
  }
  auto d = Dialogo();
  Marca(*d, "b", "SOBRESCREVER");
  Importa(*d);
  // Identifier 1 and setpoint 50 show that the old recipe was kept or restored whole, not written
  // again under a new identifier.
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:b:2"});
  EXPECT_EQ(Setpoint(Programa(), "b"), 50);
  EXPECT_TRUE(Mostrados().contains(kFalha));
  EXPECT_EQ(d->result(), -1);
  EXPECT_FALSE((*d->cdsDados2)[1].status.isEmpty());
  StatusInteiro((*d->cdsDados2)[1].status);
}

// A recipe whose header keeps no version and whose table lacks its row: the
// box names the table without a version, and the row says the read failed,
// whole, where the reason does not fit its status.
TEST_F(ImportarTest, ARecipeWithoutItsRowIsNamedAndItsRowSaysTheReadFailed) {
  ArquivoABC();
  {
    RawDb raw(Caminho("arquivo.rec"));
    // Only the row in the model's table goes. The header of c stays, so the dialog still lists it
    // and the fault shows up when it is read.
    ASSERT_TRUE(raw.Exec("delete from receitas_qm101plus where id = 3"));
  }
  auto d = Dialogo();
  ASSERT_EQ((*d->cdsDados2)[2].versao, -1);
  Marca(*d, "c", "ADICIONAR");
  Importa(*d);
  // The order is fixed: first the box with the reason for the one recipe, then the general failure
  // notice.
  EXPECT_EQ(Mostrados(), (QStringList{"A receita \"c\" não pode ser lida: a tabela receitas_qm101plus não tem a "
                                      "sua linha.",
                                      kFalha}));
  EXPECT_EQ((*d->cdsDados2)[2].status, kNaoLida);
  EXPECT_TRUE(Cabecalhos(CaminhoPrograma()).isEmpty());
}

struct CasoLeitura {
  const char* descricao;
  const char* dano;     // the statement that damages the file
  const char* marcada;  // the row that cannot be read, ticked with row "a"
  // The row expected to carry the status, which need not be the one in marcada: with the whole
  // table dropped, reading already fails at row a, index 0.
  int linha;
};

void PrintTo(const CasoLeitura& c, std::ostream* os) {
  *os << c.descricao;
}

class ImportarLeituraTest : public ImportarTest, public ::testing::WithParamInterface<CasoLeitura> {};

// All or nothing: one recipe that cannot be read keeps the others out too.
TEST_P(ImportarLeituraTest, RecipeThatCannotBeReadImportsNothing) {
  ArquivoABC();
  {
    RawDb raw(Caminho("arquivo.rec"));
    ASSERT_TRUE(raw.Exec(GetParam().dano));
  }
  auto d = Dialogo();
  Marca(*d, "a", "ADICIONAR");
  Marca(*d, GetParam().marcada, "ADICIONAR");
  Importa(*d);
  EXPECT_TRUE(Cabecalhos(CaminhoPrograma()).isEmpty());
  // value() gives an empty string for an index out of range, so if no box was shown this fails as
  // an ordinary comparison instead of reading outside the list.
  EXPECT_EQ(Mostrados().value(Mostrados().size() - 1), kFalha);
  // At least one box with the reason must come before the general notice.
  EXPECT_GE(Mostrados().size(), 2);
  EXPECT_FALSE((*d->cdsDados2)[GetParam().linha].status.isEmpty());
  StatusInteiro((*d->cdsDados2)[GetParam().linha].status);
  EXPECT_EQ(d->result(), -1);
}

// The first case works because an ordinary SQLite table takes text in a numeric column. The last
// adds a fourth header, listed at index 3, whose model code 93 has no table to read from.
INSTANTIATE_TEST_SUITE_P(
    Danos, ImportarLeituraTest,
    ::testing::Values(
        CasoLeitura{"text in a value", "update receitas_qm101plus set offset = 'abc' where id = 3", "c", 2},
        CasoLeitura{"table dropped", "drop table receitas_qm101plus", "c", 0},
        CasoLeitura{"model without a table",
                    "insert into receitas (id, nome, modelo) values (9, 'estranha', 93)", "estranha", 3}));

TEST_F(ImportarTest, UnsupportedModelIsNamed) {
  ArquivoABC();
  {
    RawDb raw(Caminho("arquivo.rec"));
    ASSERT_TRUE(raw.Exec("insert into receitas (id, nome, modelo) values (9, 'estranha', 93)"));
  }
  auto d = Dialogo();
  Marca(*d, "estranha", "ADICIONAR");
  Importa(*d);
  // The exact wording is checked here, with both the recipe's name and its model code in it; the
  // parameterised read test only asks that some reason be shown.
  EXPECT_EQ(Mostrados(), (QStringList{"A receita \"estranha\" é de um modelo não suportado (93).", kFalha}));
}

// A name of more than 50 characters is cut, and that is the name stored.
TEST_F(ImportarTest, LongNameIsCutToTheFieldAndStoredSo) {
  const QString longo = QString(60, QLatin1Char('n'));
  {
    auto arquivo = Arquivo("arquivo.rec");
    Grava(*arquivo, longo, 4);
  }
  // The program's recipe bears the 50-character form. The row is offered for overwriting only if
  // the name is cut before it is compared; the full 60 characters would match nothing and give
  // "Adicionar".
  Grava(Programa(), longo.left(50), 8);
  auto d = Dialogo();
  EXPECT_EQ((*d->cdsDados2)[0].nome, longo.left(50));
  EXPECT_EQ((*d->cdsDados2)[0].acao, "Sobrescrever");
  Marca(*d, longo.left(50), "SOBRESCREVER");
  Importa(*d);
  // The identifier is 1 again because the old recipe is removed before the new one is numbered,
  // and the database is empty at that moment.
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:" + longo.left(50) + ":2"});
  EXPECT_EQ(Setpoint(Programa(), longo.left(50)), 4);
}

TEST_F(ImportarTest, ControlCharactersOfANameBecomeQuestionMarks) {
  {
    auto arquivo = Arquivo("arquivo.rec");
    Grava(*arquivo, "a", 4);
    RawDb raw(Caminho("arquivo.rec"));
    ASSERT_TRUE(
        raw.Exec("update receitas set nome = 'x' || char(1) || 'y' || char(10) || cast(x'81' as text)"));
  }
  auto d = Dialogo();
  ASSERT_EQ(d->cdsDados2->Quantidade(), 1);
  EXPECT_EQ((*d->cdsDados2)[0].nome, "x?y??");
}

struct CasoArquivo {
  const char* descricao;
  QByteArray conteudo;  // null: no file at all
};

void PrintTo(const CasoArquivo& c, std::ostream* os) {
  *os << c.descricao;
}

// A recipe file that another program holds locked is in use, not invalid.
TEST_F(ImportarTest, AFileAnotherProgramHoldsIsSaidToBeInUse) {
  ArquivoABC();
  RawDb outro(Caminho("arquivo.rec"));
  // An exclusive transaction takes its lock at once and, in a rollback-journal database, shuts out
  // readers too. It stays open until the test ends, so the dialog can never read the file.
  ASSERT_TRUE(outro.Exec("begin exclusive"));
  // Time is measured on the fixture's fake clock, so the limit checks how long the program meant
  // to wait, not how fast the machine is.
  const std::int64_t inicio = fakeClock.now;
  auto d = Dialogo();
  // No progress box shows for the opening: it waits less than the box's delay.
  EXPECT_LT(fakeClock.now - inicio, 1000);
  EXPECT_EQ(d->cdsDados2->Quantidade(), 0);
  EXPECT_FALSE(d->btnImportar->isEnabled());
  EXPECT_EQ(Mostrados(), QStringList{"O banco de dados \"" + Caminho("arquivo.rec") +
                                     "\" está bloqueado por outro usuário ou programa. Tente novamente mais tarde."})
      << Mostrados().join('\n').toStdString();
}

class ImportarArquivoInvalidoTest : public ImportarTest, public ::testing::WithParamInterface<CasoArquivo> {};

TEST_P(ImportarArquivoInvalidoTest, FileThatIsNoRecipeFileListsNothingWithAMessage) {
  // A recipe in the program shows at the end that a bad file leaves the database as it was.
  Grava(Programa(), "minha", 5);
  if (!GetParam().conteudo.isNull()) {
    QFile f(Caminho("arquivo.rec"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().conteudo);
  }
  auto d = Dialogo();
  EXPECT_EQ(d->cdsDados2->Quantidade(), 0);
  EXPECT_FALSE(d->btnImportar->isEnabled());
  ASSERT_EQ(sink.messages.size(), 1u);
  // A missing file is said to be missing, naming it; any other is no recipe file.
  if (GetParam().conteudo.isNull()) {
    EXPECT_EQ(sink.messages[0].text, "O arquivo \"" + Caminho("arquivo.rec") +
                                         "\" não existe, ou é um link para um arquivo que não existe.");
  } else {
    EXPECT_TRUE(sink.messages[0].text.startsWith("O arquivo não é um arquivo de receitas válido:\n" +
                                                 Caminho("arquivo.rec")))
        << sink.messages[0].text.toStdString();
  }
  // SQLite creates a missing file when it opens one by default, so this checks that listing a
  // missing file did not leave a new one behind.
  EXPECT_EQ(QFile::exists(Caminho("arquivo.rec")), !GetParam().conteudo.isNull());
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:minha:2"});
}

// QByteArray() is null and writes no file, while QByteArray("") is empty but not null and gives a
// file of zero bytes. The SQLite header needs its length of 16 spelled out, since it ends in a
// zero byte at which a plain string would stop.
INSTANTIATE_TEST_SUITE_P(
    Casos, ImportarArquivoInvalidoTest,
    ::testing::Values(CasoArquivo{"missing", QByteArray()}, CasoArquivo{"empty", QByteArray("")},
                      CasoArquivo{"text", QByteArray("recipes\n").repeated(600)},
                      CasoArquivo{"sqlite header only", QByteArray("SQLite format 3\0", 16)}));

struct CasoSemReceitas {
  int idioma;
  const char* texto;
};

void PrintTo(const CasoSemReceitas& c, std::ostream* os) {
  *os << "language " << c.idioma;
}

class ImportarSemReceitasTest : public ImportarTest, public ::testing::WithParamInterface<CasoSemReceitas> {};

// A recipe file that holds no recipe says so, in the program's language,
// and offers no import: the dialog stays until it is closed.
TEST_P(ImportarSemReceitasTest, AFileWithoutRecipesSaysSoAndOffersNoImport) {
  // The language must be set before the dialog is made, because the message appears while the file
  // is being listed.
  global->idioma = static_cast<std::uint8_t>(GetParam().idioma);
  Arquivo("arquivo.rec");
  auto d = Dialogo();
  EXPECT_EQ(d->cdsDados2->Quantidade(), 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(GetParam().texto) + QLatin1Char('\n') + Caminho("arquivo.rec"));
  EXPECT_EQ(sink.messages[0].kind, platform::MessageKind::Information);
  EXPECT_FALSE(d->btnImportar->isEnabled());
  // The button is disabled, so this click must change nothing: the dialog stays visible with its
  // result still at -1.
  Importa(*d);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->result(), -1);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, ImportarSemReceitasTest,
                         ::testing::Values(CasoSemReceitas{1, "O arquivo não contém nenhuma receita:"},
                                           CasoSemReceitas{2, "The file holds no preset:"},
                                           CasoSemReceitas{3, "El archivo no contiene ninguna receta:"},
                                           CasoSemReceitas{4, "Le fichier ne contient aucune recette :"}));

TEST_F(ImportarTest, DatabaseWithoutTheHeaderTableListsNothingWithAMessage) {
  {
    RawDb raw(Caminho("arquivo.rec"));
    // The file is a valid SQLite database, so it opens without error and is turned down only for
    // lacking the recipe tables.
    ASSERT_TRUE(raw.Exec("create table outra (x integer)"));
  }
  auto d = Dialogo();
  EXPECT_FALSE(d->btnImportar->isEnabled());
  EXPECT_EQ(sink.messages.size(), 1u);
}

// Moving into a cell opens its editor: a list for the action, a line of at
// most 50 characters for the name.
TEST_F(ImportarTest, ActionIsChosenFromTheListInTheGrid) {
  ArquivoABC();
  auto d = Dialogo();
  d->bsSkinDBCtrlGrid->setCurrentIndex(d->cdsDados2->index(0, TabelaImportacao::Acao));
  // The editor exists as a child of the grid only while its cell is being edited, so it is looked
  // up after the move.
  auto* lista = d->bsSkinDBCtrlGrid->findChild<QComboBox*>();
  ASSERT_NE(lista, nullptr);
  EXPECT_FALSE(lista->isEditable());
  ASSERT_EQ(lista->count(), 3);
  EXPECT_EQ(lista->itemText(0), "Sobrescrever");
  EXPECT_EQ(lista->itemText(1), "Adicionar");
  EXPECT_EQ(lista->itemText(2), "Renomear");
  // The list opens on the row's present action: the program is empty, so row a stands at
  // "Adicionar", index 1.
  EXPECT_EQ(lista->currentIndex(), 1);
  lista->setCurrentIndex(2);
  // Moving to another cell ends the edit of the action, so the model is read only after this step.
  // The move also opens the name editor, and since the action list is not editable it has no
  // QLineEdit that the next search could mistake for it.
  d->bsSkinDBCtrlGrid->setCurrentIndex(d->cdsDados2->index(1, TabelaImportacao::Nome));
  EXPECT_EQ((*d->cdsDados2)[0].acao, "Renomear");
  auto* nome = d->bsSkinDBCtrlGrid->findChild<QLineEdit*>();
  ASSERT_NE(nome, nullptr);
  EXPECT_EQ(nome->maxLength(), 50);
}

TEST_F(ImportarTest, EntryPointAnswersWhetherRecipesCameIn) {
  ArquivoABC();
  // The entry point runs the dialog itself, so the test cannot act between opening and closing.
  // Each queued answer plays the user for one dialog, and so must be queued before the call.
  respostas.push_back([this](QDialog& d) {
    auto& importar = static_cast<TfrmImportar&>(d);
    Marca(importar, "c", "ADICIONAR");
    QTest::mouseClick(importar.btnImportar, Qt::LeftButton);
    return d.result();
  });
  EXPECT_TRUE(ExecutaImportacao(nullptr, Caminho("arquivo.rec")));
  respostas.push_back(Clica([](QDialog& d) { return static_cast<TfrmImportar&>(d).btnCancelar; }));
  EXPECT_FALSE(ExecutaImportacao(nullptr, Caminho("arquivo.rec")));
  EXPECT_EQ(frmImportar, nullptr);
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:c:2"});
}

// A long import shows its progress in a box with Cancel; a cancel, whether
// the recipes are being read or written, leaves the program's database as
// it was, and nothing is said about a failure.
TEST_F(ImportarTest, ACancelledImportChangesNothingAndSaysNothing) {
  ArquivoABC();
  Grava(Programa(), "minha", 9);
  // The file is compared byte by byte, which is stricter than comparing headers: it would also
  // show a change that left the same recipes in place.
  const QByteArray antes = [&] {
    QFile f(CaminhoPrograma());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  auto d = Dialogo();
  for (const char* nome : {"a", "b", "c"}) Marca(*d, nome, "ADICIONAR");
  // The canceller is made just before the click and must outlive it, since the progress box
  // appears and is cancelled while the import is running.
  CancelaProgresso cancela;
  Importa(*d);
  EXPECT_EQ(cancela.cancelados, 1);
  EXPECT_EQ(cancela.titulo, "Importar Receitas");
  EXPECT_NE(d->result(), TfrmImportar::kImportado);
  EXPECT_TRUE(d->btnImportar->isEnabled());
  EXPECT_TRUE(d->btnCancelar->isEnabled());
  // The progress bar within the dialog must be hidden again and both buttons usable, so that the
  // user can start another import.
  EXPECT_FALSE(d->pbProgresso->isVisible());
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:minha:2"});
  QFile f(CaminhoPrograma());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), antes);
}

class ImportarCancelaTest : public ImportarTest, public ::testing::WithParamInterface<int> {};

// Three recipes are three reads, then three writes; a cancel after any of
// them, the last write included, is honoured up to the commit: nothing is
// written and nothing is said.
TEST_P(ImportarCancelaTest, ACancelAfterAnyStepWritesNothing) {
  ArquivoABC();
  Grava(Programa(), "minha", 9);
  const auto conteudo = [this] {
    QFile f(CaminhoPrograma());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray antes = conteudo();
  auto d = Dialogo();
  for (const char* nome : {"a", "b", "c"}) Marca(*d, nome, "ADICIONAR");
  CancelaProgresso cancela(GetParam());
  Importa(*d);
  EXPECT_EQ(cancela.cancelados, 1);
  EXPECT_NE(d->result(), TfrmImportar::kImportado);
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->btnImportar->isEnabled());
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:minha:2"});
  EXPECT_EQ(conteudo(), antes);
}

// The end of Range is left out, so the steps are 1 to 6: 1 to 3 cancel after a read, 4 to 6 after
// a write, and 6 after the last write but before the commit.
INSTANTIATE_TEST_SUITE_P(Passos, ImportarCancelaTest, ::testing::Range(1, 7));

struct CasoOutroPrograma {
  const char* descricao;
  bool arquivo;  // the file is being written; else the program's database is being read
};

void PrintTo(const CasoOutroPrograma& c, std::ostream* os) {
  *os << c.descricao;
}

class ImportarOutroProgramaTest : public ImportarTest, public ::testing::WithParamInterface<CasoOutroPrograma> {};

// Another program holds the file or the program's database while the import
// copies: the copy waits for it with the progress box shown once it has run
// for the box's delay, and the box's Cancel ends the wait: nothing is
// written, and no failure is said.
TEST_P(ImportarOutroProgramaTest, TheCopyWaitsWithTheBoxAndItsCancelEndsTheWait) {
  ArquivoABC();
  Grava(Programa(), "minha", 9);
  auto d = Dialogo();
  for (const char* nome : {"a", "b", "c"}) Marca(*d, nome, "ADICIONAR");
  // The other connection comes only after the dialog has listed the file. A lock held any earlier
  // would stop the listing, and there would be no rows to tick.
  RawDb outro(GetParam().arquivo ? Caminho("arquivo.rec") : CaminhoPrograma());
  if (GetParam().arquivo) {
    ASSERT_TRUE(outro.Exec("begin exclusive"));
  } else {
    // A plain begin takes no lock. The select does, and the open transaction keeps that read lock,
    // so the import can still read the program's database but cannot finish writing to it.
    ASSERT_TRUE(outro.Exec("begin"));
    ASSERT_EQ(outro.Value("select count(*) as c from receitas"), "1");
  }
  std::int64_t mostradaEm = -1;
  // The watcher must live through the click. It notes the fake time at which the box appears and
  // then cancels it, which is what lets the import return while the lock is still held.
  const VigiaCaixa vigia([&](QProgressDialog& caixa, int) {
    mostradaEm = fakeClock.now;
    caixa.cancel();
  });
  const std::int64_t inicio = fakeClock.now;
  Importa(*d);
  // The lock is let go before the checks below, which read the program's database themselves.
  ASSERT_TRUE(outro.Exec("commit"));
  EXPECT_EQ(vigia.vezes, 1);
  // The box may not appear before its delay of 1000 ms has passed, and the upper limit shows that
  // it came during the wait rather than after a long silence.
  EXPECT_GE(mostradaEm - inicio, 1000);
  EXPECT_LT(mostradaEm - inicio, 30000);
  EXPECT_NE(d->result(), TfrmImportar::kImportado);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), QStringList{"1:minha:2"});
  // The call hands back the pause set until then, and an empty one proves that the import removed
  // its own even though it was cancelled.
  EXPECT_FALSE(Programa().DefinePausaNaEspera({})) << "the program's database waits as before the copy";
  // and shows its errors again
  Programa().RecusaReceita(QStringLiteral("dito"));
  Programa().MostraErro();
  // Exactly one box shows that the silence kept during the cancelled copy has ended. The full stop
  // is added when the error is shown.
  EXPECT_EQ(Mostrados().join('|').toStdString(), "dito.");
}

INSTANTIATE_TEST_SUITE_P(Casos, ImportarOutroProgramaTest,
                         ::testing::Values(CasoOutroPrograma{"another program writes the file", true},
                                           CasoOutroPrograma{"another program reads the program's database",
                                                             false}));

}  // namespace
}  // namespace exchange::test
