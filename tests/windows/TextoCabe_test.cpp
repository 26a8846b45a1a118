// Every window shows its texts whole in each of the four languages, whatever
// the font: no label, button, box, header section or first-column cell cut.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "tests/support/Grab.h"
#include "tests/windows/TextosCortados.h"
#include "tests/windows/TfrmMainFormFixture.h"
#include "windows/TSelectModelo.h"
#include "windows/TSobreNexilo.h"
#include "windows/TfrmEditarNome.h"
#include "windows/TfrmExportar.h"
#include "windows/TfrmSobreRenomear.h"

namespace windowtest {
namespace {

constexpr int kMaiorLayout = 61;
constexpr int kRack = 67;
constexpr int kUmaTabela = 100;

class TextoCabe : public EditorFixture, public ::testing::WithParamInterface<int> {
 protected:
  int Idioma() const { return GetParam(); }

  // Checks the window as shown now and writes its picture.
  void Verifica(QWidget& janela, const QString& nome) {
    janela.show();
    QCoreApplication::processEvents();
    const std::vector<TextoCortado> cortes = TextosCortados(janela);
    EXPECT_TRUE(cortes.empty()) << "language " << Idioma() << ", " << nome.toStdString() << ":\n"
                                << Descreve(cortes).toStdString();
    SaveGrab(janela, QString("texto-%1-%2").arg(nome).arg(Idioma()));
  }

  // The device models whose catalogue names are the widest in the list's font.
  static std::vector<int> ModelosMaisLargos(const QFontMetrics& metricas, std::size_t quantos) {
    std::vector<int> codigos(ModelosDispositivo.begin(), ModelosDispositivo.end());
    const auto largura = [&](int codigo) { return metricas.horizontalAdvance(Nome(codigo)); };
    std::sort(codigos.begin(), codigos.end(), [&](int a, int b) { return largura(a) > largura(b); });
    codigos.resize(std::min(quantos, codigos.size()));
    return codigos;
  }
};

TEST_P(TextoCabe, EveryWindowShowsItsTextsWhole) {
  // The main window with recipes and slots of the models with the widest names.
  Start(Idioma());
  const std::vector<int> largos = ModelosMaisLargos(Window().lvwReceitas->fontMetrics(), 3);
  for (int codigo : largos) Store(codigo, 0, QString("Receita %1").arg(codigo));
  Window().CarregaReceitas();
  Plug(Memory("Bancada de testes 3", {{"Camara fria", Header(kUmaTabela, 3)},
                                      {"Estufa", Header(largos[0], 4)},
                                      {"Forno", Header(largos[1], 1)},
                                      {"Antigo", Header(largos[2], 2)}}));
  ReadDevice();
  Verifica(Window(), "principal");

  for (int codigo : {kMaiorLayout, kRack, kUmaTabela}) {
    TfrmMainForm& editor = Novo(codigo, Idioma());
    Verifica(editor, QString("editor-%1").arg(codigo));
    editor.hide();
  }

  auto* escolha = new TSelectModelo(&Window());
  Verifica(*escolha, "modelos");
  escolha->hide();

  auto* sobre = new TSobreNexilo(&Window());
  Verifica(*sobre, "sobre");
  sobre->hide();

  TfrmExportar exportar;
  exportar.CarregaReceitas();
  Verifica(exportar, "exportar");
  exportar.hide();

  TfrmSobreRenomear conflito;
  conflito.SetNome(QString("Camara fria da linha de congelados numero 12 - %1").arg(QString(12, u'W')));
  Verifica(conflito, "conflito");

  // The new-name dialog with each of its status lines.
  TfrmEditarNome novoNome;
  novoNome.SetNome("Camara fria");
  novoNome.show();
  novoNome.TButton->click();  // the name unchanged
  Verifica(novoNome, "novo-nome");
  novoNome.bsSkinEdit->setText("Camara fria 2");
  novoNome.TButton->click();  // no target answers: taken
  Verifica(novoNome, "nome-existe");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextoCabe, ::testing::Values(1, 2, 3, 4));

// The label beside the option boxes shows exactly when one box shows, for a
// new recipe of every model and again after the model changes.
TEST_F(EditorFixture, TheTypeLabelShowsWhenExactlyOneOptionBoxShows) {
  TfrmMainForm& editor = Editor();
  int comUma = 0;
  for (int codigo : ModelosCompletos(true)) {
    for (bool deNovo : {true, false}) {
      if (deNovo) {
        editor.hide();
        Novo(codigo);
      } else {
        editor.SelecionaModelo(Nome(codigo));
      }
      const auto caixas = std::count_if(editor.combosOpcao.begin(), editor.combosOpcao.end(),
                                        [](const QComboBox* c) { return c->isVisible(); });
      comUma += caixas == 1;
      EXPECT_EQ(editor.lblTipo->isVisible(), caixas == 1) << "model " << codigo << (deNovo ? " new" : " chosen");
    }
  }
  EXPECT_GT(comUma, 0) << "some model shows one box";
}

}  // namespace
}  // namespace windowtest
