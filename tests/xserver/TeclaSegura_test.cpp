// A held key never acts in a window it did not go down in, on a real X
// server: the server repeats a held key as release and press pairs, which
// Qt marks as repeats only when it has both at hand. Each key is held as a
// person holds it while the program runs its real modal loops.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <xcb/xtest.h>

#include "components/visual/TvqSkinListView.h"
#include "frame/DialogMessageSink.h"
#include "grid/StringGridModel.h"
#include "tests/windows/TransferFixture.h"
#include "tests/xserver/JanelasNaTela.h"
#include "tests/xserver/XKeyboard.h"
#include "windows/editor/TSelectModelo.h"
#include "windows/mainwindow/TfrmNexilo.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"

namespace windowtest {
namespace {

// Presses, repeats included, a held key sends to the window it ends in.
constexpr int kRepeticoes = 3;

// Where the key goes down: the main window's control, after what the main
// window needs first; in the editor that control opens, with what it needs.
enum class Antes {
  Nada,
  UmSlot,           // a device of one slot
  SlotGravado,      // a slot chosen whose data reads back whole
  ValorAlterado,    // Enter opens the editor: one value changed there
  NomeApagado,      // Enter opens the editor: its name box emptied
};

struct Caso {
  const char* nome;
  const char* controle;        // the main window's control
  Antes antes;
  std::vector<Qt::Key> toque;  // tapped first where the key is held: opens the window it is held on
  std::vector<Qt::Key> tecla;  // the key held
  const char* abre;            // the window the held key opens, or null
  const char* fica;            // the window on top once it settles, or null
};

const Caso kCasos[] = {
    {"EnterNaSetaEnvio", "btnExportar", Antes::Nada, {}, {Qt::Key_Return}, "TfrmNexiloReceitas",
     "TfrmNexiloReceitas"},
    {"EnterNaSetaEnvioUmSlot", "btnExportar", Antes::UmSlot, {}, {Qt::Key_Return}, "QMessageBox", "QMessageBox"},
    {"EnterEmNovo", "btnNovo", Antes::Nada, {}, {Qt::Key_Return}, "TSelectModelo", "TSelectModelo"},
    {"EspacoEmNovo", "btnNovo", Antes::Nada, {}, {Qt::Key_Space}, "TSelectModelo", "TSelectModelo"},
    {"EnterNaListaPC", "gridReceitas", Antes::Nada, {}, {Qt::Key_Return}, "TfrmMainForm", "TfrmMainForm"},
    {"EnterEmImportarArquivo", "btnImportarArquivo", Antes::Nada, {}, {Qt::Key_Return}, "QFileDialog",
     "QFileDialog"},
    {"EnterEmExportarArquivo", "btnExportarArquivo", Antes::Nada, {}, {Qt::Key_Return}, "TfrmExportar",
     "TfrmExportar"},
    {"EnterEmSobre", "btnSobre", Antes::Nada, {}, {Qt::Key_Return}, "TSobreNexilo", "TSobreNexilo"},
    {"EnterNaSetaRecepcao", "btnImportar", Antes::SlotGravado, {}, {Qt::Key_Return}, "TfrmMainForm",
     "TfrmMainForm"},
    {"EscNoEditorAlterado", "gridReceitas", Antes::ValorAlterado, {}, {Qt::Key_Escape}, "QMessageBox",
     "QMessageBox"},
    {"EnterNaPerguntaDeDescarte", "gridReceitas", Antes::ValorAlterado, {Qt::Key_Escape}, {Qt::Key_Return},
     nullptr, nullptr},
    {"EscNaPerguntaDeDescarte", "gridReceitas", Antes::ValorAlterado, {Qt::Key_Escape}, {Qt::Key_Escape},
     nullptr, "TfrmMainForm"},
    {"CtrlSSemNome", "btnImportar", Antes::NomeApagado, {}, {Qt::Key_Control, Qt::Key_S}, "QMessageBox",
     "QMessageBox"},
    {"EnterNoAvisoSemNome", "btnImportar", Antes::NomeApagado, {Qt::Key_Control, Qt::Key_S}, {Qt::Key_Return},
     nullptr, "TfrmMainForm"},
    {"CtrlSNoAvisoSemNome", "btnImportar", Antes::NomeApagado, {Qt::Key_Control, Qt::Key_S},
     {Qt::Key_Control, Qt::Key_S}, nullptr, "QMessageBox"},
};

bool NoEditor(Antes antes) { return antes == Antes::ValorAlterado || antes == Antes::NomeApagado; }

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

// The windows the held key's events reach, each once, in order. Installed on
// the application before any window asks for the key filter, it runs after
// that filter: it sees what the filter lets through.
class JanelasDaTecla : public QObject {
 public:
  static JanelasDaTecla& Instalado() {
    static auto* espiao = new JanelasDaTecla(qApp);
    return *espiao;
  }
  void Comeca(const std::vector<Qt::Key>& teclas) {
    teclas_ = teclas;
    janelas_.clear();
  }
  QStringList Para() {
    teclas_.clear();
    return janelas_;
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease && tipo != QEvent::ShortcutOverride) return false;
    const auto* w = qobject_cast<QWidget*>(objeto);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (w == nullptr || std::find(teclas_.begin(), teclas_.end(), tecla) == teclas_.end()) return false;
    const QString janela = Classe(w->window());
    if (!janelas_.contains(janela)) janelas_ << janela;
    return false;
  }

 private:
  explicit JanelasDaTecla(QObject* pai) : QObject(pai) { pai->installEventFilter(this); }
  std::vector<Qt::Key> teclas_;
  QStringList janelas_;
};

class TeclaSegura : public TransferFixture, public ::testing::WithParamInterface<Caso> {
 protected:
  void TearDown() override {
    fechaTudo.Para();
    platform::setMessageSink(&sink);
    TransferFixture::TearDown();
  }

  // The main window with the control where the key goes down.
  QWidget* Prepara(const Caso& caso) {
    StartWithChosenRecipe(caso.antes == Antes::UmSlot);
    platform::setMessageSink(&caixas);
    if (caso.antes == Antes::SlotGravado || caso.antes == Antes::NomeApagado) ChooseWrittenSlot();
    return Window().findChild<QWidget*>(caso.controle);
  }

  // The focus on the control, its window active on the server.
  static void Foca(QWidget& controle) {
    QWidget* janela = controle.window();
    janela->activateWindow();
    ASSERT_TRUE(TemOTeclado(janela));
    controle.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&controle] { return QApplication::focusWidget() == &controle; }, kEsperaMs))
        << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing")
        << ", " << controle.objectName().toStdString() << " is " << (controle.isEnabled() ? "enabled" : "disabled");
  }

  // The top modal window once it is active on the server with the focus in it.
  static QWidget* Topo() {
    QWidget* modal = QApplication::activeModalWidget();
    EXPECT_NE(modal, nullptr);
    if (modal == nullptr) return nullptr;
    EXPECT_TRUE(TemOTeclado(modal)) << Classe(modal).toStdString();
    return modal;
  }

  // In the editor opened from the control: one value changed, or the name box emptied.
  void PreparaEditor(Antes antes, TfrmMainForm& editor) {
    if (antes == Antes::ValorAlterado) {
      const QStringList valores = Coluna(StringGridModel::kColunaValor);
      for (int linha = 1; linha < Grade().RowCount(); ++linha) {
        const QString maximo = Grade().Cell(StringGridModel::kColunaMaximo, linha);
        if (maximo != Grade().Cell(StringGridModel::kColunaValor, linha)) {
          Digita(linha, maximo);
          break;
        }
      }
      EXPECT_NE(Coluna(StringGridModel::kColunaValor), valores) << "no value changed";
      editor.ConfigPainel->setFocus();  // Esc in a value box empties the box first
    } else {
      editor.edReceita->setFocus();
      editor.edReceita->clear();
    }
  }

  // What the held key left once it settled, taken there; the windows are
  // closed then.
  struct Visto {
    QStringList mostradas;
    QStringList janelasDaTecla;
    QString topo;
    bool editorVisivel = false;
    int slot = -1;
    QStringList memoria;
  };

  // Holds the key where the test stands; `visto` is filled once it settled.
  void Segura(const Caso& caso, Visto& visto) {
    auto mostradas = std::make_shared<JanelasMostradas>();
    JanelasDaTecla::Instalado().Comeca(caso.tecla);
    teclado.Press(caso.tecla, {kRepeticoes, JanelaNoTopo}, [this, mostradas, &visto] {
      visto.mostradas = mostradas->classes;
      visto.janelasDaTecla = JanelasDaTecla::Instalado().Para();
      visto.topo = Classe(QApplication::activeModalWidget());
      visto.editorVisivel = frmMainForm != nullptr && frmMainForm->isVisible();
      visto.slot = Window().slotEscolhido;
      visto.memoria = Memoria();
      if (auto* escolha = qobject_cast<TfrmNexiloReceitas*>(QApplication::activeModalWidget())) {
        EXPECT_EQ(escolha->Indice(), -1) << "a slot was chosen";
      }
      if (auto* modelo = qobject_cast<TSelectModelo*>(QApplication::activeModalWidget())) {
        EXPECT_EQ(modelo->txtModelo->text(), QString()) << "the search box took the key";
      }
      fechaTudo.Comeca();
    });
  }

  // The slots' names and headers as the device keeps them.
  QStringList Memoria() {
    QStringList memoria;
    const emulator::DeviceMemory m = Emulated().memory();
    for (std::size_t i = 0; i < m.recipeSlots.size(); ++i)
      memoria << SlotName(static_cast<int>(i)) + ':' + QString::number(m.recipeSlots[i].header.size());
    return memoria;
  }

  // Opens the window where the key is held: the keys tapped first, in the
  // editor the control opens when the case starts there. Each step starts
  // in the modal loop the one before opened, and returns to it.
  void AbreESegura(const Caso& caso, Visto& visto) {
    auto seguraNoTopo = [this, &caso, &visto] {
      if (caso.toque.empty()) return Segura(caso, visto);
      teclado.Press(caso.toque, XKeyboard::Tap(), [this, &caso, &visto] {
        QWidget* topo = Topo();
        if (topo == nullptr) return;
        // Enter on a question answers what has the focus: here its OK.
        if (auto* caixa = qobject_cast<QMessageBox*>(topo); caixa && caixa->button(QMessageBox::Ok)) {
          QAbstractButton* ok = caixa->button(QMessageBox::Ok);
          ok->setFocus();
          EXPECT_TRUE(QTest::qWaitFor([ok] { return QApplication::focusWidget() == ok; }, kEsperaMs))
              << Classe(QApplication::focusWidget()).toStdString() << " has the focus";
        }
        Segura(caso, visto);
      });
    };
    if (!NoEditor(caso.antes)) return seguraNoTopo();
    teclado.Press({Qt::Key_Return}, XKeyboard::Tap(), [this, &caso, seguraNoTopo] {
      auto* editor = qobject_cast<TfrmMainForm*>(Topo());
      if (editor == nullptr) return ADD_FAILURE() << "no editor opened";
      PreparaEditor(caso.antes, *editor);
      seguraNoTopo();
    });
  }

  XKeyboard teclado;
  DialogMessageSink caixas;
  FechaTudo fechaTudo;
};

TEST_P(TeclaSegura, AHeldKeyActsOnlyInTheWindowItWentDownIn) {
  const Caso& caso = GetParam();
  JanelasDaTecla::Instalado();
  ASSERT_TRUE(teclado.ok()) << teclado.error().toStdString();
  QWidget* controle = Prepara(caso);
  ASSERT_NE(controle, nullptr) << caso.controle;
  Foca(*controle);
  const int slot = Window().slotEscolhido;
  const QStringList memoria = Memoria();
  Visto visto;
  AbreESegura(caso, visto);
  ASSERT_TRUE(teclado.WaitSettled());
  fechaTudo.Para();

  EXPECT_LE(visto.janelasDaTecla.size(), 1) << "the key reached " << visto.janelasDaTecla.join(", ").toStdString();
  EXPECT_EQ(visto.mostradas.join(' ').toStdString(), caso.abre ? caso.abre : "");
  EXPECT_EQ(visto.topo.toStdString(), caso.fica ? caso.fica : "");
  EXPECT_EQ(visto.slot, slot);
  EXPECT_EQ(visto.memoria, memoria) << "the device was written";
  if (caso.fica == nullptr) {
    EXPECT_FALSE(visto.editorVisivel);
  }
}

// A key that goes down in the main window just as a dialog opens over it:
// Qt drops the press there, the window being blocked, and once the dialog
// has the focus the server sends it the held key's repeats and release.
// Only the server's own events tell where the key went down.
TEST_F(TeclaSegura, AKeyThatWentDownInTheWindowADialogBlocksDoesNotActInTheDialog) {
  ASSERT_TRUE(teclado.ok()) << teclado.error().toStdString();
  StartWithChosenRecipe(false);
  Foca(*Window().btnNovo);
  QString busca = QStringLiteral("not settled");
  bool aberto = false;
  OnModal([this, &busca, &aberto](QWidget& janela) {
    auto* dialogo = qobject_cast<TSelectModelo*>(&janela);
    if (dialogo == nullptr) return ADD_FAILURE() << Classe(&janela).toStdString() << " opened";
    EXPECT_TRUE(TemOTeclado(dialogo));
    EXPECT_TRUE(QTest::qWaitFor([this, dialogo] { return teclado.PressesTo(dialogo->winId()) >= 3; }, kEsperaMs))
        << "the held key's repeats never went to the dialog";
    teclado.Up({Qt::Key_A}, [this, dialogo, &busca, &aberto] {
      busca = dialogo->txtModelo->text();
      aberto = dialogo->isVisible();
      fechaTudo.Comeca();
    });
  });
  teclado.Down({Qt::Key_A});
  Window().btnNovo->click();
  ASSERT_TRUE(teclado.WaitSettled());
  fechaTudo.Para();
  EXPECT_TRUE(aberto);
  EXPECT_EQ(busca.toStdString(), "") << "the dialog took the key";
}

// A key held on Modify: its press opens the device's name for editing, and
// none of its repeats types into the name it opened, which a Send would
// write to the device.
TEST_F(TeclaSegura, AKeyHeldOnModifyTypesNothingIntoTheNameItOpens) {
  ASSERT_TRUE(teclado.ok()) << teclado.error().toStdString();
  StartWithChosenRecipe(false);
  for (const Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return}) {
    SCOPED_TRACE(tecla);
    QLineEdit& nome = *Window().edNexilo;
    const QString antes = nome.text();
    ASSERT_TRUE(nome.isReadOnly());
    Foca(*Window().btnEditar);
    QString depois;
    bool editando = false;
    ASSERT_TRUE(teclado.Hold({tecla}, {kRepeticoes}, [&nome, &depois, &editando] {
      depois = nome.text();
      editando = !nome.isReadOnly();
    }));
    EXPECT_TRUE(editando);
    EXPECT_EQ(depois.toStdString(), antes.toStdString());
    Window().btnCancelar->click();
  }
}

// Steps taken on the server in one go: no other client (the window
// manager, or the program asking it to, which moves the focus on to the
// dialog that blocks the window it went to) acts between them. Requests
// sent together are not enough: the server turns to other clients once one
// has had its share of time, which a busy machine cuts short; so the server
// is grabbed meanwhile.
struct Passo {
  xcb_window_t foco;  // the server's focus moves there, when no key is given
  uint8_t tecla;      // else a press or a release of the key
};

void NoServidor(xcb_keycode_t codigo, std::initializer_list<Passo> passos) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  xcb_grab_server(c);
  for (const Passo& p : passos) {
    if (p.tecla == 0) {
      xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, p.foco, XCB_CURRENT_TIME);
    } else {
      xcb_test_fake_input(c, p.tecla, codigo, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    }
  }
  xcb_ungrab_server(c);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  xcb_disconnect(c);
}

// A window's claim on a key ends with its hold, also where Qt delivered
// neither the press nor the release (the window was blocked): once the key
// goes down where no window of ours sees it, and the focus comes to one of
// ours while it is held, its repeats act there as any key's.
TEST_F(TeclaSegura, AHoldNoWindowSawEndedFreesTheKeyOnceItGoesDownElsewhere) {
  ASSERT_TRUE(teclado.ok()) << teclado.error().toStdString();
  StartWithChosenRecipe(false);
  Foca(*Window().btnSobre);
  QDialog dialogo(&Window());
  auto* caixa = new QLineEdit(&dialogo);
  dialogo.setModal(true);
  dialogo.show();
  ASSERT_TRUE(TemOTeclado(&dialogo));
  caixa->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([caixa] { return QApplication::focusWidget() == caixa; }, kEsperaMs));
  const xcb_keycode_t a = teclado.Keycode(Qt::Key_A);
  const auto principal = static_cast<xcb_window_t>(Window().winId());
  const auto doDialogo = static_cast<xcb_window_t>(dialogo.winId());
  // Down and up in the main window, which the dialog blocks: the server
  // sends both there, and Qt delivers neither.
  NoServidor(a, {{principal, 0}, {0, XCB_KEY_PRESS}, {0, XCB_KEY_RELEASE}, {doDialogo, 0}});
  ASSERT_TRUE(QTest::qWaitFor([this, principal] { return teclado.PressesTo(principal) == 1; }, kEsperaMs))
      << "the press did not go to the main window but " << teclado.PressesTo(doDialogo) << " to the dialog, "
      << teclado.Presses() << " in all";
  // Down where the server sends it to no window; the focus comes to the
  // dialog while it is held.
  NoServidor(a, {{XCB_NONE, 0}, {0, XCB_KEY_PRESS}, {doDialogo, 0}});
  EXPECT_TRUE(QTest::qWaitFor([this, doDialogo] { return teclado.PressesTo(doDialogo) >= 3; }, kEsperaMs))
      << "the held key's repeats never went to the dialog";
  QString texto;
  teclado.Up({Qt::Key_A}, [caixa, &texto] { texto = caixa->text(); });
  ASSERT_TRUE(teclado.WaitSettled());
  EXPECT_EQ(teclado.PressesTo(principal), 1);
  EXPECT_TRUE(texto.startsWith(QLatin1String("aa"))) << "the box has \"" << texto.toStdString() << '"';
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclaSegura, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace windowtest
