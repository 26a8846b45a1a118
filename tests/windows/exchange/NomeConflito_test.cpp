// The name-conflict question and the new-name dialog of the export.
#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "tests/support/PackageKey.h"
#include "tests/windows/ExchangeFixture.h"
#include "windows/exchange/TfrmEditarNome.h"
#include "windows/exchange/TfrmSobreRenomear.h"

namespace exchange::test {
namespace {

// The target file starts each test with two names: "Receita 1", the one the dialogs are asked
// about, and "ocupada", a different name that is already taken.
class NomeConflitoTest : public ExchangeTest {
 protected:
  NomeConflitoTest() {
    Grava(*alvo, "Receita 1", 1);
    Grava(*alvo, "ocupada", 2);
  }

  // The dialog is shown without a nested event loop, so a test can press its buttons and read it
  // directly. It gets a bare pointer to the target, which the fixture keeps owning.
  std::unique_ptr<TfrmEditarNome> Editar(const QString& nome) {
    auto d = std::make_unique<TfrmEditarNome>();
    d->SetDestino(alvo.get());
    d->SetNome(nome);
    d->show();
    d->setResult(-1);
    return d;
  }

  // Replaces the whole text before the click, and the click is handled before this returns, so
  // callers can check the label and GetNovoNome at once.
  static void Ok(TfrmEditarNome& d, const QString& texto) {
    d.bsSkinEdit->setText(texto);
    QTest::mouseClick(d.TButton, Qt::LeftButton);
  }

  // Opened before the constructor body runs, which already writes to it.
  std::unique_ptr<ClManipulaDadosRec> alvo = Arquivo("alvo.rec");
};

TEST_F(NomeConflitoTest, QuestionNamesTheRecipeBetweenQuotes) {
  TfrmSobreRenomear d;
  d.SetNome("Receita 1");
  EXPECT_EQ(d.Label->text(), "Já existe uma receita\n\"Receita 1\"\nno arquivo especificado, você deseja:");
  EXPECT_EQ(d.windowTitle(), "Renomear");
  EXPECT_EQ(d.btSobrescrever->text(), "Sobrescrever");
  EXPECT_EQ(d.btRenomear->text(), "Renomear");
  EXPECT_EQ(d.btCancelar->text(), "Cancelar");
  EXPECT_EQ(frmSobreRenomear, &d);
}

TEST_F(NomeConflitoTest, UnchangedOrEmptyNameAsksForANewOne) {
  // The target holds "Receita 1" too, yet the expected message asks for a new name: the unchanged
  // name is caught before the target is consulted.
  for (const QString& texto : {QStringLiteral("Receita 1"), QString()}) {
    auto d = Editar("Receita 1");
    Ok(*d, texto);
    EXPECT_EQ(d->Label->text(), "Insira um novo nome para a receita");
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->GetNovoNome().isEmpty());
    // One typed key is enough to clear the message.
    QTest::keyClicks(d->bsSkinEdit, "x");
    EXPECT_TRUE(d->Label->text().isEmpty());
  }
}

TEST_F(NomeConflitoTest, NameTheTargetHoldsIsRefused) {
  auto d = Editar("Receita 1");
  Ok(*d, "ocupada");
  EXPECT_EQ(d->Label->text(), "Já existe uma receita com esse nome");
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->GetNovoNome().isEmpty());
}

// Only the letter case changed: a change, accepted when the target lacks it.
TEST_F(NomeConflitoTest, FreeNameIsAcceptedAndCaseCountsAsAChange) {
  auto d = Editar("Receita 1");
  // The target holds "Receita 1" but not "receita 1", so acceptance needs both the comparison with
  // the old name and the lookup in the target to tell case apart.
  Ok(*d, "receita 1");
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->GetNovoNome(), "receita 1");
}

TEST_F(NomeConflitoTest, TargetThatCannotAnswerRefusesTheName) {
  auto d = Editar("Receita 1");
  // "livre" is in no recipe of the target, so the refusal can come only from the null target: no
  // answer counts as a taken name.
  d->SetDestino(nullptr);
  Ok(*d, "livre");
  EXPECT_EQ(d->Label->text(), "Já existe uma receita com esse nome");
  EXPECT_TRUE(d->GetNovoNome().isEmpty());
}

TEST_F(NomeConflitoTest, CancelInTheNewNameDialogKeepsTheQuestionOpen) {
  TfrmSobreRenomear d;
  d.SetNome("Receita 1");
  d.show();
  // QDialog's own results are 0 and 1, so a result still at -1 shows that nothing has finished the
  // question.
  d.setResult(-1);
  // Queued before the click, because the new-name dialog opens and is answered while the click is
  // handled. The cast is unchecked, so the answer must meet that dialog.
  respostas.push_back(Clica([](QDialog& e) { return static_cast<TfrmEditarNome&>(e).TButton1; }));
  QTest::mouseClick(d.btRenomear, Qt::LeftButton);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.result(), -1);
  EXPECT_EQ(d.Label->text(), "Já existe uma receita\n\"Receita 1\"\nno arquivo especificado, você deseja:");

  respostas.push_back([this](QDialog& e) {
    auto& editar = static_cast<TfrmEditarNome&>(e);
    EXPECT_EQ(editar.bsSkinEdit->text(), "Receita 1");
    // This question was given no target, so the answer supplies one; "Receita 2" is absent from it
    // and is accepted.
    editar.SetDestino(alvo.get());
    Ok(editar, "Receita 2");
    return e.result();
  });
  QTest::mouseClick(d.btRenomear, Qt::LeftButton);
  EXPECT_EQ(d.result(), TfrmSobreRenomear::kRenomear);
  EXPECT_EQ(d.GetNovoNome(), "Receita 2");
  EXPECT_EQ(frmEditarNome, nullptr);
}

TEST_F(NomeConflitoTest, ButtonsGiveTheirResultsAndEscapeDoesNothing) {
  TfrmSobreRenomear d;
  d.show();
  d.setResult(-1);
  // A plain QDialog would be rejected by Escape.
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.result(), -1);
  QTest::mouseClick(d.btCancelar, Qt::LeftButton);
  EXPECT_EQ(d.result(), TfrmSobreRenomear::kCancelar);
  // Finishing hides a dialog, so it is shown again for the next button.
  d.show();
  QTest::mouseClick(d.btSobrescrever, Qt::LeftButton);
  EXPECT_EQ(d.result(), TfrmSobreRenomear::kSobrescrever);
}

// The row of buttons has one height, the tallest any of them needs, whichever
// button needs it.
TEST_F(NomeConflitoTest, TheButtonsShareOneHeight) {
  for (int alto = 0; alto < 3; ++alto) {
    SCOPED_TRACE(alto);
    TfrmSobreRenomear d;
    QPushButton* const botoes[] = {d.btSobrescrever, d.btRenomear, d.btCancelar};
    QFont fonte = botoes[alto]->font();
    fonte.setPixelSize(40);
    botoes[alto]->setFont(fonte);
    d.SetNome("Receita 1");
    const int altura = botoes[alto]->sizeHint().height();
    // Without a button that really outgrows 25 pixels, equal heights would prove nothing.
    ASSERT_GT(altura, 25) << "taller than the designed height";
    for (QPushButton* botao : botoes) {
      EXPECT_EQ(botao->height(), altura) << botao->objectName().toStdString();
      EXPECT_EQ(botao->y(), d.btSobrescrever->y());
      EXPECT_LE(botao->geometry().bottom(), d.height());
    }
  }
}

struct CasoIdioma {
  int idioma;
  const char* pergunta;
  const char* novoNome;
  const char* titulo;
};

// GoogleTest finds this by the argument's namespace; without it a failing case is printed as raw
// bytes.
void PrintTo(const CasoIdioma& c, std::ostream* os) {
  *os << "language " << c.idioma;
}

class NomeConflitoIdiomaTest : public ::testing::TestWithParam<CasoIdioma> {};

TEST_P(NomeConflitoIdiomaTest, TextsInEachLanguage) {
  TempDir dir;
  // The language has to be in place before TdmGlobal and the dialogs are built.
  ASSERT_TRUE(WritePackageLanguage(dir, GetParam().idioma));
  platform::ScopedRecordingSink sink;
  TdmGlobal global;
  TfrmSobreRenomear pergunta;
  pergunta.SetNome("R");
  EXPECT_TRUE(pergunta.Label->text().startsWith(GetParam().pergunta)) << pergunta.Label->text().toStdString();
  TfrmEditarNome editar;
  EXPECT_EQ(editar.windowTitle(), GetParam().titulo);
  editar.SetNome("R");
  // No target is set here: the unchanged "R" gets its prompt without one.
  QTest::mouseClick(editar.TButton, Qt::LeftButton);
  EXPECT_EQ(editar.Label->text(), GetParam().novoNome);
}

INSTANTIATE_TEST_SUITE_P(
    Idiomas, NomeConflitoIdiomaTest,
    ::testing::Values(
        CasoIdioma{1, "Já existe uma receita\n", "Insira um novo nome para a receita", "Editar Nome"},
        CasoIdioma{2, "A preset data named\n", "Input a new name for the preset data", "Edit Name"},
        CasoIdioma{3, "Ya existe una receta\n", "Ingrese un nuevo nombre para el dato", "Editar Nombre"},
        CasoIdioma{4, "Il existe déjà une recette\n", "Saisissez un nouveau nom pour la recette",
                   "Éditer Nom"}));

}  // namespace
}  // namespace exchange::test
