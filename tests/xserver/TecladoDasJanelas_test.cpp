// Each window's keyboard, from one table, on a real X server: the control
// that has the focus when the window opens, and what Enter, the keypad's
// Enter, Esc and a held Enter do there and on each of its buttons, each
// button reached by Tab as a person reaches it. The keys go through the
// server's test extension while the program runs its real modal loops.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/visual/TvqSkinListView.h"
#include "frame/DialogMessageSink.h"
#include "platform/MessageSink.h"
#include "tests/windows/TransferFixture.h"
#include "tests/xserver/JanelasNaTela.h"
#include "tests/xserver/XKeyboard.h"
#include "windows/ExecucaoModal.h"
#include "windows/exchange/TfrmEditarNome.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmImportar.h"
#include "windows/exchange/TfrmSelecExportacao.h"
#include "windows/exchange/TfrmSobreRenomear.h"
#include "windows/printing/PrintDialogs.h"

namespace windowtest {
namespace {

constexpr int kRepeticoes = 3;    // presses, repeats included, a held key sends to the window it ends in
constexpr int kMaisTabs = 16;     // more than any window has stops
constexpr int kCasoMs = 120000;   // a bound far above any load for a whole case

// The window stays open (a result no window gives).
constexpr int kFica = INT_MIN;

// What a key does in a window: the result the window closes with, or kFica;
// the windows it opens, by class, in order.
struct Efeito {
  int resultado;
  const char* abre;
};

constexpr Efeito Fica{kFica, ""};
constexpr Efeito Fecha(int resultado, const char* abre = "") { return {resultado, abre}; }
constexpr Efeito Abre(const char* abre) { return {kFica, abre}; }

// How the window is opened, and what the program holds before.
enum class Abertura {
  Principal,        // the main window as it starts, a recipe stored, on a device of nine slots
  PrincipalReceita, // the same, the recipe chosen for a send
  PrincipalSlot,    // the same, a slot written and chosen for a receive
  Editor,           // Enter on the chosen recipe in the main window's list
  EditorNovo,       // New in the main window, Enter in the model chooser
  EditorRecebido,   // a receive from the slot written
  Modelo,           // New in the main window
  Slot,             // a send to the device of nine slots
  Importacao,       // the import of a file holding the chosen recipe
  ImportacaoNome,   // the same, its name being edited in the list
  Exportacao,       // Export in the main window
  TipoExportacao,
  Pergunta,         // the export's question on a name the target file holds
  NovoNome,         // its Rename
  OpcoesImpressao,
  Sobre,            // About in the main window
  Confirmacao,      // a message box with OK and Cancel
  Aviso,            // a message box with OK only
};

struct Botao {
  const char* nome;
  Efeito enter;  // Enter on it, held or not, and the keypad's
  Abertura abertura;
};

struct Janela {
  const char* nome;
  Abertura abertura;
  const char* foco;  // the control that has the focus at opening
  Efeito enter;      // Enter on that control
  Efeito esc;        // Esc anywhere in the window
  std::vector<Botao> botoes;
  bool focoDesenhado = true;  // the focus at opening is drawn
  std::optional<Efeito> escNoFoco = {};  // Esc at the focus of the opening, where it is not the window's
};

constexpr int kAceito = QDialog::Accepted;
constexpr int kRecusado = QDialog::Rejected;

// Unless a window says otherwise, Enter on a focused button
// clicks it once and Esc is the window's Cancel.
const Janela kJanelas[] = {
    // Enter in the PC list edits the chosen recipe: none is chosen at start.
    {"Principal", Abertura::Principal, "gridReceitas", Fica, Fica,
     {{"btnNovo", Abre("TSelectModelo"), Abertura::Principal},
      {"btnImportarArquivo", Abre("QFileDialog"), Abertura::Principal},
      {"btnExportarArquivo", Abre("TfrmExportar"), Abertura::Principal},
      {"btnSobre", Abre("TSobreNexilo"), Abertura::Principal},
      {"btnExportar", Abre("TfrmNexiloReceitas"), Abertura::PrincipalReceita},
      {"btnEditar", Fica, Abertura::Principal},
      {"btnRefresh", Fica, Abertura::Principal},
      {"btnImportar", Abre("TfrmMainForm"), Abertura::PrincipalSlot}}},
    // A stored recipe: its name cannot change, the value box of its first row
    // has the focus; Enter there checks the value, and an empty one is refused.
    {"Editor", Abertura::Editor, "edValor", Abre("QMessageBox"), Fecha(kRecusado),
     {{"btnSalvar", Fecha(kAceito), Abertura::Editor},
      {"btnDesfazer", Fecha(kRecusado), Abertura::Editor},
      {"btnImprimir", Abre("QDialog"), Abertura::Editor},
      {"btnCopy", Fica, Abertura::Editor},
      {"btnSelect", Fica, Abertura::Editor}}},
    // A new recipe: no name yet, and Print off until it is stored (Ctrl+P prints).
    {"EditorNovo", Abertura::EditorNovo, "edReceita", Fica, Fecha(kRecusado),
     {{"btnSalvar", Abre("QMessageBox"), Abertura::EditorNovo},
      {"btnDesfazer", Fecha(kRecusado), Abertura::EditorNovo},
      {"btnCopy", Fica, Abertura::EditorNovo},
      {"btnSelect", Fica, Abertura::EditorNovo}}},
    // A received recipe: the name is what the technician must give it.
    {"EditorRecebido", Abertura::EditorRecebido, "edReceita", Fica, Fecha(kRecusado),
     {{"btnSalvar", Abre("QMessageBox"), Abertura::EditorRecebido},
      {"btnDesfazer", Fecha(kRecusado), Abertura::EditorRecebido},
      {"btnImprimir", Abre("QDialog"), Abertura::EditorRecebido},
      {"btnCopy", Fica, Abertura::EditorRecebido},
      {"btnSelect", Fica, Abertura::EditorRecebido}}},
    {"Modelo", Abertura::Modelo, "txtModelo", Fecha(kAceito, "TfrmMainForm"), Fecha(kRecusado),
     {{"btnOK", Fecha(kAceito, "TfrmMainForm"), Abertura::Modelo},
      {"btnCancelar", Fecha(kRecusado), Abertura::Modelo}}},
    {"Slot", Abertura::Slot, "lvwReceitas", Fecha(kAceito), Fecha(kRecusado),
     {{"btnOk", Fecha(kAceito), Abertura::Slot}, {"btnCancelar", Fecha(kRecusado), Abertura::Slot}}},
    {"Importacao", Abertura::Importacao, "bsSkinDBCtrlGrid", Fica, Fecha(TfrmImportar::kFechar),
     {{"btnImportar", Fecha(TfrmImportar::kImportado), Abertura::Importacao},
      {"btnCancelar", Fecha(TfrmImportar::kFechar), Abertura::Importacao}}},
    // A name being edited in the import's list: Tab goes on to the buttons
    // all the same.
    {"ImportacaoNome", Abertura::ImportacaoNome, "", Fica, Fecha(TfrmImportar::kFechar),
     {{"btnImportar", Fecha(TfrmImportar::kImportado), Abertura::ImportacaoNome},
      {"btnCancelar", Fecha(TfrmImportar::kFechar), Abertura::ImportacaoNome}},
     true,
     Fica},  // Esc in the editor ends only the editing
    {"Exportacao", Abertura::Exportacao, "bsSkinCheckListBox", Fica, Fecha(kRecusado),
     {{"btTodas", Fica, Abertura::Exportacao},
      {"btNenhuma", Fica, Abertura::Exportacao},
      {"btExportar", Abre("QMessageBox"), Abertura::Exportacao},
      {"btCancelar", Fecha(kRecusado), Abertura::Exportacao}}},
    {"TipoExportacao", Abertura::TipoExportacao, "btnCancel", Fecha(TfrmSelecExportacao::kResultadoCancelar),
     Fecha(TfrmSelecExportacao::kResultadoCancelar),
     {{"btnCancel", Fecha(TfrmSelecExportacao::kResultadoCancelar), Abertura::TipoExportacao}}},
    // No default button and no way out but the buttons: a bare Enter skips
    // the recipe, never overwrites.
    {"Pergunta", Abertura::Pergunta, "btCancelar", Fecha(TfrmSobreRenomear::kCancelar), Fica,
     {{"btSobrescrever", Fecha(TfrmSobreRenomear::kSobrescrever), Abertura::Pergunta},
      {"btRenomear", Abre("TfrmEditarNome"), Abertura::Pergunta},
      {"btCancelar", Fecha(TfrmSobreRenomear::kCancelar), Abertura::Pergunta}},
     true},
    // No default button: Enter in the name box does nothing.
    {"NovoNome", Abertura::NovoNome, "bsSkinEdit", Fica, Fica,
     {{"TButton", Fica, Abertura::NovoNome}, {"TButton1", Fecha(kRecusado), Abertura::NovoNome}}},
    {"OpcoesImpressao", Abertura::OpcoesImpressao, "VISUALIZAR", Fecha(kAceito), Fecha(kRecusado),
     {{"btnOK", Fecha(kAceito), Abertura::OpcoesImpressao},
      {"btnCancelar", Fecha(kRecusado), Abertura::OpcoesImpressao}}},
    {"Sobre", Abertura::Sobre, "Button1", Fecha(kAceito), Fecha(kRecusado),
     {{"Button1", Fecha(kAceito), Abertura::Sobre}}},
    {"Confirmacao", Abertura::Confirmacao, "MSG_BTN_OK", Fecha(QMessageBox::Ok), Fecha(QMessageBox::Cancel),
     {{"MSG_BTN_OK", Fecha(QMessageBox::Ok), Abertura::Confirmacao},
      {"MSG_BTN_CANCEL", Fecha(QMessageBox::Cancel), Abertura::Confirmacao}}},
    {"Aviso", Abertura::Aviso, "MSG_BTN_OK", Fecha(QMessageBox::Ok), Fecha(QMessageBox::Ok),
     {{"MSG_BTN_OK", Fecha(QMessageBox::Ok), Abertura::Aviso}}},
};

enum class Tecla { Abertura, Enter, EnterNumerico, Esc, EnterSegurado };

struct TeclaNome {
  Tecla tecla;
  const char* nome;
};
constexpr TeclaNome kTeclas[] = {{Tecla::Enter, "Enter"},
                                 {Tecla::EnterNumerico, "EnterNumerico"},
                                 {Tecla::Esc, "Esc"},
                                 {Tecla::EnterSegurado, "EnterSegurado"}};

// One case: a key on a control of a window (the focus at opening when no
// button is named), or the opening alone.
struct Caso {
  const Janela* janela;
  const Botao* botao;
  Tecla tecla;
  std::string nome;
};

std::vector<Caso> Casos() {
  std::vector<Caso> casos;
  for (const Janela& j : kJanelas) {
    casos.push_back({&j, nullptr, Tecla::Abertura, std::string(j.nome) + "_Foco"});
    for (const TeclaNome& t : kTeclas) casos.push_back({&j, nullptr, t.tecla, std::string(j.nome) + '_' + t.nome});
    for (const Botao& b : j.botoes) {
      for (const TeclaNome& t : kTeclas)
        casos.push_back({&j, &b, t.tecla, std::string(j.nome) + '_' + b.nome + '_' + t.nome});
    }
  }
  return casos;
}

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

Qt::Key Codigo(Tecla tecla) {
  switch (tecla) {
    case Tecla::EnterNumerico:
      return Qt::Key_Enter;
    case Tecla::Esc:
      return Qt::Key_Escape;
    default:
      return Qt::Key_Return;
  }
}

Efeito Esperado(const Caso& caso) {
  if (caso.tecla == Tecla::Esc && caso.botao == nullptr && caso.janela->escNoFoco) return *caso.janela->escNoFoco;
  if (caso.tecla == Tecla::Esc) return caso.janela->esc;
  return caso.botao != nullptr ? caso.botao->enter : caso.janela->enter;
}

QString NomeDe(const QWidget* w) { return w != nullptr ? w->objectName() : QStringLiteral("(nothing)"); }

// What the key did, taken once it settled.
struct Visto {
  QString foco;           // at opening
  bool focoDesenhado = false;
  QString alcancado;      // where Tab took the focus
  int cliques = 0;        // of the button the key went down on
  int resultado = kFica;  // the window's, when it closed
  QStringList mostradas;  // windows shown once the key went down
  int pressoes = 0;       // the key's presses, repeats included
  bool concluido = false;
};

class TecladoDasJanelas : public TransferFixture, public ::testing::WithParamInterface<Caso> {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    flash_ = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // a text cursor that does not blink between two pictures
  }
  void TearDown() override {
    fechaTudo.Para();
    QApplication::setCursorFlashTime(flash_);
    platform::setMessageSink(&sink);
    TransferFixture::TearDown();
  }

  // The program's state before the window opens, then the window opened;
  // `naJanela` runs in its modal loop once it has the server's keyboard.
  void Abre(Abertura abertura, std::function<void(QWidget&)> naJanela) {
    if (abertura == Abertura::Principal) {
      StartNine();
      Store(100, -1, QStringLiteral("Camara"));
      Window().CarregaReceitas();
    } else {
      StartWithChosenRecipe(false);
    }
    platform::setMessageSink(&caixas);
    auto quandoModal = [naJanela](QWidget& janela) {
      EXPECT_TRUE(TemOTeclado(&janela)) << Classe(&janela).toStdString();
      naJanela(janela);
    };
    switch (abertura) {
      case Abertura::EditorRecebido:
        ChooseWrittenSlot();
        return Depois(quandoModal, [this] { Window().btnImportar->click(); });
      case Abertura::Principal:
      case Abertura::PrincipalReceita:
      case Abertura::PrincipalSlot: {
        if (abertura == Abertura::PrincipalSlot) ChooseWrittenSlot();
        Window().activateWindow();
        EXPECT_TRUE(TemOTeclado(&Window()));
        return naJanela(Window());
      }
      case Abertura::Editor:
        Window().gridReceitas->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(TemOTeclado(&Window()));
        teclado.Press({Qt::Key_Return}, XKeyboard::Tap(), [quandoModal] {
          QWidget* editor = QApplication::activeModalWidget();
          if (editor == nullptr) return ADD_FAILURE() << "no editor opened";
          quandoModal(*editor);
        });
        return;
      case Abertura::Modelo:
        return Depois(quandoModal, [this] { Window().btnNovo->click(); });
      case Abertura::EditorNovo:
        return Depois(
            [this, quandoModal](QWidget& escolha) {
              EXPECT_TRUE(TemOTeclado(&escolha));
              teclado.Press({Qt::Key_Return}, XKeyboard::Tap(), [quandoModal] {
                QWidget* editor = QApplication::activeModalWidget();
                if (Classe(editor) != QLatin1String("TfrmMainForm"))
                  return ADD_FAILURE() << "no editor opened";
                quandoModal(*editor);
              });
            },
            [this] { Window().btnNovo->click(); });
      case Abertura::Slot:
        return Depois(quandoModal, [this] { Window().btnExportar->click(); });
      case Abertura::Exportacao:
        return Depois(quandoModal, [this] { Window().btnExportarArquivo->click(); });
      case Abertura::Sobre:
        return Depois(quandoModal, [this] { Window().btnSobre->click(); });
      case Abertura::Importacao:
      case Abertura::ImportacaoNome: {
        const QString arquivo = pasta.filePath(QStringLiteral("receitas.rec"));
        EXPECT_TRUE(QFile::copy(UdmNexilo->modelos->dados->Arquivo(), arquivo));
        auto editaNome = [abertura, quandoModal](QWidget& janela) {
          if (abertura == Abertura::ImportacaoNome) {
            auto* lista = janela.findChild<QTableView*>(QStringLiteral("bsSkinDBCtrlGrid"));
            if (lista == nullptr) return ADD_FAILURE() << Classe(&janela).toStdString() << " opened";
            EXPECT_TRUE(TemOTeclado(&janela));
            lista->setCurrentIndex(lista->model()->index(0, TabelaImportacao::Nome));
            EXPECT_TRUE(QTest::qWaitFor([lista] { return QApplication::focusWidget() != lista; }, kEsperaMs))
                << "no name editor opened";
          }
          quandoModal(janela);
        };
        return Depois(editaNome, [this, arquivo] { ExecutaImportacao(&Window(), arquivo); });
      }
      case Abertura::TipoExportacao:
        return Depois(quandoModal, [this] {
          TfrmSelecExportacao tipo(&Window());
          ExecutaModal(tipo);
        });
      case Abertura::Pergunta:
        return Depois(quandoModal, [this] {
          TfrmSobreRenomear pergunta(&Window());
          pergunta.SetNome(QStringLiteral("Camara"));
          ExecutaModal(pergunta);
        });
      case Abertura::NovoNome:
        return Depois(quandoModal, [this] {
          TfrmEditarNome novoNome(&Window());
          novoNome.SetNome(QStringLiteral("Camara"));
          ExecutaModal(novoNome);
        });
      case Abertura::OpcoesImpressao:
        return Depois(quandoModal, [this] { QtPrintDialogs().EscolheDestino(&Window()); });
      case Abertura::Confirmacao:
      case Abertura::Aviso: {
        const unsigned botoes = abertura == Abertura::Confirmacao ? platform::Ok | platform::Cancel : platform::Ok;
        const platform::MessageKind tipo = abertura == Abertura::Confirmacao ? platform::MessageKind::Confirmation
                                                                            : platform::MessageKind::Information;
        return Depois(quandoModal, [tipo, botoes] {
          DialogMessageSink().show({tipo, QStringLiteral("Telvix"), QStringLiteral("Apagar a receita Camara?"), botoes, {}});
        });
      }
    }
  }

  // Opens the modal window from the main window's event loop, as a click does.
  void Depois(const std::function<void(QWidget&)>& quandoModal, std::function<void()> abre) {
    OnModal(quandoModal);
    QTimer::singleShot(0, &Window(), std::move(abre));
  }

  // Tab until the focus is on the control, as a person reaches it.
  void Alcanca(const QString& nome, int restam, std::function<void()> depois) {
    if (NomeDe(QApplication::focusWidget()) == nome || restam == 0) return depois();
    teclado.Press({Qt::Key_Tab}, XKeyboard::Tap(),
                  [this, nome, restam, depois] { Alcanca(nome, restam - 1, depois); });
  }

  // The control at opening drawn otherwise once Tab has taken the focus
  // from it: a focus the user sees.
  void Desenho(Visto& visto) {
    QPointer<QWidget> foco = QApplication::focusWidget();
    if (foco == nullptr) return Conclui(visto);
    auto aberto = std::make_shared<QImage>(foco->grab().toImage());
    teclado.Press({Qt::Key_Tab}, XKeyboard::Tap(), [this, &visto, foco, aberto] {
      // A list's editor goes with the focus.
      visto.focoDesenhado = foco == nullptr || foco->grab().toImage() != *aberto;
      Conclui(visto);
    });
  }

  // The key on the control reached; what it did once it settled.
  void Pressiona(QWidget& janela, const Caso& caso, Visto& visto) {
    visto.alcancado = NomeDe(QApplication::focusWidget());
    if (auto* botao = qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
      QObject::connect(botao, &QAbstractButton::clicked, botao, [&visto] { ++visto.cliques; });
    if (auto* dialogo = qobject_cast<QDialog*>(&janela))
      QObject::connect(dialogo, &QDialog::finished, dialogo, [&visto](int r) {
        if (!visto.concluido) visto.resultado = r;
      });
    auto mostradas = std::make_shared<JanelasMostradas>();
    const int antes = teclado.Presses();
    const auto segura = caso.tecla == Tecla::EnterSegurado ? XKeyboard::HoldUntil{kRepeticoes, JanelaNoTopo}
                                                           : XKeyboard::Tap();
    teclado.Press({Codigo(caso.tecla)}, segura, [this, mostradas, antes, &visto] {
      visto.mostradas = mostradas->classes;
      visto.pressoes = teclado.Presses() - antes;
      Conclui(visto);
    });
  }

  void Conclui(Visto& visto) {
    visto.concluido = true;
    fechaTudo.Comeca();
  }

  XKeyboard teclado;
  DialogMessageSink caixas;
  FechaTudo fechaTudo;
  QTemporaryDir pasta;
  int flash_ = 0;
};

TEST_P(TecladoDasJanelas, EachKeyDoesWhatTheTableSays) {
  const Caso& caso = GetParam();
  ASSERT_TRUE(teclado.ok()) << teclado.error().toStdString();
  Visto visto;
  Abre(caso.botao ? caso.botao->abertura : caso.janela->abertura, [this, &caso, &visto](QWidget& janela) {
    visto.foco = NomeDe(QApplication::focusWidget());
    if (caso.tecla == Tecla::Abertura) return Desenho(visto);
    // At the focus of the opening the key goes where the window put it.
    const QString alvo = QString::fromLatin1(caso.botao ? caso.botao->nome : caso.janela->foco);
    Alcanca(alvo, caso.botao ? kMaisTabs : 0, [this, &janela, &caso, &visto] { Pressiona(janela, caso, visto); });
  });
  ASSERT_TRUE(QTest::qWaitFor([&visto] { return visto.concluido; }, kCasoMs));
  ASSERT_TRUE(teclado.WaitSettled());
  fechaTudo.Para();

  const std::string alvo = caso.botao ? caso.botao->nome : caso.janela->foco;
  if (caso.tecla == Tecla::Abertura) {
    EXPECT_EQ(visto.foco.toStdString(), caso.janela->foco) << "the focus at opening";
    if (caso.janela->focoDesenhado) {
      EXPECT_TRUE(visto.focoDesenhado) << "the focus at opening is not drawn";
    }
    return;
  }
  ASSERT_EQ(visto.alcancado.toStdString(), alvo) << (caso.botao ? "Tab does not reach it" : "the focus at opening");
  const Efeito esperado = Esperado(caso);
  EXPECT_EQ(visto.mostradas.join(' ').toStdString(), esperado.abre) << "the windows it opened";
  if (esperado.resultado == kFica) {
    EXPECT_EQ(visto.resultado, kFica) << "the window closed";
  } else {
    EXPECT_EQ(visto.resultado, esperado.resultado) << "the window's result";
  }
  if (caso.botao != nullptr && caso.tecla != Tecla::Esc) {
    EXPECT_EQ(visto.cliques, 1) << "the button's clicks";
  }
  if (caso.tecla == Tecla::EnterSegurado) {
    EXPECT_GE(visto.pressoes, kRepeticoes) << "the key was not held";
  }
}

INSTANTIATE_TEST_SUITE_P(Janelas, TecladoDasJanelas, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nome; });

}  // namespace
}  // namespace windowtest
