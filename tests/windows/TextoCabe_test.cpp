// Every window shows its texts whole in each of the four languages, whatever
// the font: no label, button, box, header section or cell cut.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "catalogue/Modelos.h"
#include "components/visual/TvqSkinListView.h"
#include "frame/DialogMessageSink.h"
#include "frame/LarguraTitulo.h"
#include "grid/StringGridModel.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "tests/support/Grab.h"
#include "tests/support/OutroUsuario.h"
#include "tests/windows/TextosCortados.h"
#include "tests/windows/TfrmMainFormFixture.h"
#include "windows/editor/TSelectModelo.h"
#include "windows/exchange/ProgressoCopia.h"
#include "windows/exchange/TfrmEditarNome.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"
#include "windows/exchange/TfrmSobreRenomear.h"
#include "windows/mainwindow/TSobreNexilo.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"
#include "windows/printing/PrintDialogs.h"

namespace windowtest {
namespace {

constexpr int kMaiorLayout = 61;
constexpr int kRack = 67;
constexpr int kUmaTabela = 100;

class TextoCabe : public EditorFixture, public ::testing::WithParamInterface<int> {
 protected:
  int Idioma() const { return GetParam(); }

  // Checks the window as shown now and writes its picture; `aceito` tells a
  // cut that the window means to make.
  void Verifica(QWidget& janela, const QString& nome,
                const std::function<bool(const TextoCortado&)>& aceito = [](const TextoCortado&) { return false; }) {
    janela.show();
    QCoreApplication::processEvents();
    std::vector<TextoCortado> cortes = TextosCortados(janela);
    std::erase_if(cortes, aceito);
    EXPECT_TRUE(cortes.empty()) << "language " << Idioma() << ", " << nome.toStdString() << ":\n"
                                << Descreve(cortes).toStdString();
    SaveGrab(janela, QString("texto-%1-%2").arg(nome).arg(Idioma()));
  }

  // A box or dialog at least as wide as the title bar needs for its caption.
  void VerificaTitulo(QWidget& janela, const QString& nome) {
    EXPECT_GE(janela.width(), LarguraDoTitulo(janela, janela.windowTitle()))
        << "language " << Idioma() << ", " << nome.toStdString() << ": \"" << janela.windowTitle().toStdString()
        << "\"";
  }

  // Shows the message through the program's own message box, checked as a window.
  void VerificaMensagem(const platform::Message& mensagem, const QString& nome) {
    OnModal([&](QWidget& caixa) {
      EXPECT_EQ(caixa.windowTitle(), mensagem.caption);
      Verifica(caixa, nome);
      VerificaTitulo(caixa, nome);
      static_cast<QDialog&>(caixa).reject();
    });
    DialogMessageSink().show(mensagem);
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
  // The main window at its default size with recipes and slots of the models
  // with the widest names, named with 30 characters.
  Start(Idioma());
  const std::vector<int> largos = ModelosMaisLargos(Window().lvwReceitas->fontMetrics(), 3);
  for (int codigo : largos) Store(codigo, 0, QString("Receita %1").arg(codigo));
  for (int codigo : largos) Store(codigo, 0, QString("Camara fria linha %1 - MWWW").arg(codigo, 5, 10, QChar('0')));
  Window().CarregaReceitas();
  Plug(Memory("Bancada de testes 3", {{"Camara fria", Header(kUmaTabela, 3)},
                                      {"Estufa de maturacao numero 004", Header(largos[0], 4)},
                                      {"Forno", Header(largos[1], 1)},
                                      {"Antigo", Header(largos[2], 2)}}));
  ReadDevice();
  QCoreApplication::processEvents();
  for (int r = 0; r < Window().gridReceitas->topLevelItemCount(); ++r)
    ASSERT_LE(Window().gridReceitas->topLevelItem(r)->text(TfrmNexilo::kNome).size(), 30);
  // The main window keeps its size: the names get the room first, and a model
  // that does not fit is elided, whole in its tooltip.
  const auto modeloElidido = [&](const TextoCortado& corte) {
    const std::pair<const TvqSkinListView*, int> colunas[] = {{Window().gridReceitas, TfrmNexilo::kModelo},
                                                              {Window().lvwReceitas, TfrmNexilo::kModeloSlot}};
    return std::any_of(std::begin(colunas), std::end(colunas), [&](const auto& c) {
      return corte.onde.startsWith(Window().objectName() + "/" + c.first->objectName() + " ") &&
             corte.onde.endsWith(QString(",%1").arg(c.second));
    });
  };
  Verifica(Window(), "principal", modeloElidido);

  for (int codigo : {kMaiorLayout, kRack, kUmaTabela}) {
    TfrmMainForm& editor = Novo(codigo, Idioma());
    Verifica(editor, QString("editor-%1").arg(codigo));
    editor.hide();
  }

  // The print options dialog: its title is the report system's, the rest speaks the language.
  TfrmMainForm& editor = Novo(kUmaTabela, Idioma());
  OnModal([&](QWidget& dialogo) {
    Verifica(dialogo, "opcoes-impressao");
    VerificaTitulo(dialogo, "opcoes-impressao");
    const QStringList esperados[] = {{"Enviar relatório para", "Visualizar", "Formato", "Cancelar"},
                                     {"Send report to", "Preview", "Format", "Cancel"},
                                     {"Enviar informe a", "Vista previa", "Formato", "Cancelar"},
                                     {"Envoyer le rapport vers", "Aperçu", "Format", "Annuler"}};
    QStringList textos;
    for (const QGroupBox* g : dialogo.findChildren<QGroupBox*>()) textos << g->title();
    for (const QRadioButton* b : dialogo.findChildren<QRadioButton*>()) textos << b->text();
    for (const QLabel* l : dialogo.findChildren<QLabel*>()) textos << l->text();
    for (const QPushButton* b : dialogo.findChildren<QPushButton*>()) textos << b->text();
    for (const QString& esperado : esperados[Idioma() - 1])
      EXPECT_TRUE(textos.contains(esperado)) << esperado.toStdString() << " in " << textos.join(", ").toStdString();
    EXPECT_EQ(dialogo.windowTitle(), "Opções de impressão");
    static_cast<QDialog&>(dialogo).reject();
  });
  QtPrintDialogs impressao;
  EXPECT_FALSE(impressao.EscolheDestino(&editor).has_value());
  const char* const titulosPdf[] = {"Salvar relatório em PDF", "Save report as PDF", "Guardar informe en PDF",
                                    "Enregistrer le rapport en PDF"};
  OnModal([&](QWidget& dialogo) {
    EXPECT_EQ(dialogo.windowTitle(), QString::fromUtf8(titulosPdf[Idioma() - 1]));
    static_cast<QDialog&>(dialogo).reject();
  });
  EXPECT_TRUE(impressao.ArquivoPdf(&editor, dir.file("Camara.pdf")).isEmpty());

  // The value box's errors, captioned with the editor's title, and the
  // editor's question, each in the program's message box.
  sink.messages.clear();
  Digita(1, "");
  Digita(1, "-");
  for (int linha = 1; linha < Grade().RowCount(); ++linha) {
    if (Grade().Cell(StringGridModel::kColunaMaximo, linha) != "23:59") continue;
    Digita(linha, "12:75");
    break;
  }
  ASSERT_GE(sink.messages.size(), 2u);
  std::vector<platform::Message> mensagens = sink.messages;
  for (const platform::Message& m : mensagens) {
    EXPECT_EQ(m.caption, editor.windowTitle()) << m.text.toStdString();
    EXPECT_FALSE(m.text.contains("is not a valid") && Idioma() != 2) << m.text.toStdString();
  }
  editor.btnSetMaxClick();
  sink.messages.clear();
  editor.reject();  // the recording sink answers Cancel: the editor stays
  ASSERT_EQ(sink.messages.size(), 1u);
  mensagens.push_back(sink.messages[0]);
  editor.hide();
  for (std::size_t i = 0; i < mensagens.size(); ++i) VerificaMensagem(mensagens[i], QString("mensagem-%1").arg(i));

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

  // The slot chooser over the device's slots of the widest model names.
  auto* escolhaSlot = new TfrmNexiloReceitas(&Window());
  Verifica(*escolhaSlot, "slots");
  escolhaSlot->hide();

  // The progress box of a long import, captioned as the import dialog.
  {
    TfrmImportar importar;
    importar.show();  // which gives it its caption
    QProgressBar barra;
    ProgressoCopia progresso(importar, barra, 10);
    auto* caixa = importar.findChild<QProgressDialog*>();
    ASSERT_NE(caixa, nullptr);
    Verifica(*caixa, "progresso");
    VerificaTitulo(*caixa, "progresso");
  }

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

  // The start's word on a recipe database this user cannot write, in the
  // program's message box.
  {
    const QString pasta = dir.file("outro");
    ASSERT_TRUE(QDir().mkpath(pasta));
    {
      ClManipulaDadosRec dono(pasta + "/", QStringLiteral("receitas.cfg"));
      ASSERT_TRUE(dono.AbreBanco());
    }
    ASSERT_TRUE(DefineModo(dir.path(), 0755));
    ASSERT_TRUE(DefineModo(pasta, 0755));
    ASSERT_TRUE(DefineModo(pasta + "/receitas.cfg", 0444));
    QString aviso;
    {
      ComoOutroUsuario outro;
      ASSERT_TRUE(outro.Efetivo());
      ClManipulaDadosRec db(pasta + "/", QStringLiteral("receitas.cfg"));
      ASSERT_TRUE(db.AbreBanco());
      aviso = db.AvisoSemGravacao();
    }
    ASSERT_TRUE(DefineModo(pasta + "/receitas.cfg", 0644));
    ASSERT_FALSE(aviso.isEmpty());
    VerificaMensagem(
        {platform::MessageKind::Warning, QStringLiteral("Telvix"), aviso, platform::Ok, QString()},
        "sem-gravacao");
  }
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
