// A stored recipe (mode 2) and a received one (mode 3) keep the options they
// were made with: no option box is enabled after the show, after a rebuild of
// the grid, or for the codes whose builders enable box 1; and a stored recipe
// saved from the window keeps its values.
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <array>

#include "catalogue/Modelos.h"
#include "grid/StringGridModel.h"
#include "tests/windows/TfrmMainFormFixture.h"
#include "windows/UdmNexilo.h"

namespace windowtest {
namespace {

class LockedOptions : public EditorFixture {
 protected:
  // A new recipe of the model with these selections chosen in the window.
  TfrmMainForm& NovoCom(int modelo, const std::array<int, 3>& opcoes) {
    TfrmMainForm& editor = Novo(modelo);
    for (std::size_t k = 0; k < opcoes.size(); ++k) {
      QComboBox& caixa = *editor.combosOpcao[k];
      if (opcoes[k] < 0 || !caixa.isVisible()) continue;
      caixa.setCurrentIndex(opcoes[k]);
      emit caixa.activated(opcoes[k]);
    }
    return editor;
  }

  // The same, saved.
  void Salva(int modelo, const std::array<int, 3>& opcoes, const QString& nome) {
    TfrmMainForm& editor = NovoCom(modelo, opcoes);
    editor.edReceita->setText(nome);
    editor.actionSave->trigger();
    ASSERT_FALSE(editor.isVisible()) << nome.toStdString();
  }

  static int Habilitadas(const TfrmMainForm& editor) {
    int n = 0;
    for (const QComboBox* caixa : editor.combosOpcao) n += caixa->isEnabled() ? 1 : 0;
    return n;
  }

  // The options can be changed neither by the keyboard nor by a rebuild.
  void ConfereTravadas(TfrmMainForm& editor, const std::string& onde) {
    EXPECT_EQ(Habilitadas(editor), 0) << onde << " after the show";
    const QStringList antes = Coluna(StringGridModel::kColunaValor);
    for (QComboBox* caixa : editor.combosOpcao) QTest::keyClick(caixa, Qt::Key_Down);
    EXPECT_EQ(Coluna(StringGridModel::kColunaValor), antes) << onde;
    editor.cmbTipoClick();
    EXPECT_EQ(Habilitadas(editor), 0) << onde << " after a rebuild";
  }
};

// Box 1 is enabled by every build of these codes and selections in a new recipe.
struct Caso {
  int modelo;
  std::array<int, 3> opcoes;
};
constexpr Caso kCasos[] = {{48, {0, 0, 2}}, {48, {0, 1, 4}}, {52, {1, 0, 1}}, {82, {0, 2, 2}}, {2, {1, -1, -1}}};

TEST_F(LockedOptions, StoredAndReceivedRecipesEnableNoOptionBox) {
  Start();
  for (const Caso& c : kCasos) {
    const QString nome = QStringLiteral("Modelo %1 %2").arg(c.modelo).arg(c.opcoes[2]);
    const std::string onde = nome.toStdString();
    {
      TfrmMainForm& editor = NovoCom(c.modelo, c.opcoes);
      if (editor.combosOpcao[1]->isVisible()) {
        EXPECT_TRUE(editor.combosOpcao[1]->isEnabled()) << onde << ": a new recipe's builder enables box 1";
      }
      editor.reject();
    }
    Salva(c.modelo, c.opcoes, nome);

    TfrmMainForm& gravada = Gravada(nome);
    ConfereTravadas(gravada, onde + " stored");
    gravada.reject();

    auto imagem = std::make_unique<ImagemReceita>();
    OpcoesModelo opcoes;
    const Receita receita = Stored(nome);
    ASSERT_TRUE(UdmNexilo->modelos->CarregaReceita(opcoes, *imagem, receita));
    TfrmMainForm& recebida = Editor();
    recebida.PreparaRecepcao(receita, imagem.get());
    recebida.show();
    ConfereTravadas(recebida, onde + " received");
    recebida.reject();
  }
  // A new recipe afterwards has its boxes again.
  TfrmMainForm& nova = Novo(48);
  EXPECT_TRUE(nova.combosOpcao[0]->isEnabled());
  EXPECT_TRUE(nova.combosOpcao[2]->isEnabled());
}

// A time stored in a recipe of code 105 comes back after the recipe was
// opened and saved from the window.
TEST_F(LockedOptions, AStoredTimeSurvivesASaveFromTheWindow) {
  Start();
  TfrmMainForm& nova = Novo(105);
  int linha = 0;
  const QRegularExpression hora(QStringLiteral("^\\d\\d:\\d\\d$"));
  for (int l = 1; l < Grade().RowCount() && linha == 0; ++l) {
    if (hora.match(Grade().Cell(StringGridModel::kColunaValor, l)).hasMatch()) linha = l;
  }
  ASSERT_GT(linha, 0) << "code 105 shows a time";
  Digita(linha, "09:30");
  ASSERT_EQ(Grade().Cell(StringGridModel::kColunaValor, linha), "09:30");
  nova.edReceita->setText("Eco");
  nova.actionSave->trigger();
  ASSERT_FALSE(nova.isVisible());

  TfrmMainForm& gravada = Gravada("Eco");
  EXPECT_EQ(Grade().Cell(StringGridModel::kColunaValor, linha), "09:30");
  QComboBox& unidade = *gravada.combosOpcao[0];
  QTest::keyClick(&unidade, Qt::Key_Down);
  QTest::mouseClick(&unidade, Qt::LeftButton);
  EXPECT_EQ(Grade().Cell(StringGridModel::kColunaValor, linha), "09:30");
  const Receita antes = Stored("Eco");
  gravada.actionSave->trigger();
  ASSERT_FALSE(gravada.isVisible()) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
  EXPECT_EQ(Stored("Eco").versao, antes.versao);

  Gravada("Eco");
  EXPECT_EQ(Grade().Cell(StringGridModel::kColunaValor, linha), "09:30");
}

}  // namespace
}  // namespace windowtest
