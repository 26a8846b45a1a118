// A key that opens a window belongs to the window it went down in: the
// window opened does not take its release, nor its repeats, marked as such
// or not, as its own.
// The keys go through the platform's key path to the focused window, press
// and release apart, with the events between them processed, as a keyboard
// delivers them.
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <xcb/xproto.h>

#include "components/visual/TvqSkinListView.h"
#include "frame/DialogMessageSink.h"
#include "tests/windows/TransferFixture.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"

// The platform's key path, with the event's time as the platform gives it.
class Q_GUI_EXPORT QWindowSystemInterface {
 public:
  static bool handleExtendedKeyEvent(QWindow* window, ulong timestamp, QEvent::Type type, int key,
                                     Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                     quint32 nativeVirtualKey, quint32 nativeModifiers, const QString& text,
                                     bool autorep, ushort count, bool tryShortcut);
};

namespace windowtest {
namespace {

// Where the key goes down, and what it opens.
enum class Onde {
  Novo,
  ImportarArquivo,
  ExportarArquivo,
  Sobre,
  SetaEnvio,
  SetaEnvioUmSlot,
  SetaRecepcao,
  EnterNaListaPC,
  DeleteNaListaPC,
  Modificar,
};

struct Caso {
  const char* nome;
  Onde onde;
  int tecla;
  const char* abre;  // the class of the window opened; null: the key opens none
};

const Caso kCasos[] = {
    {"Novo", Onde::Novo, Qt::Key_Return, "TSelectModelo"},
    {"ImportarArquivo", Onde::ImportarArquivo, Qt::Key_Return, "QFileDialog"},
    {"ExportarArquivo", Onde::ExportarArquivo, Qt::Key_Return, "TfrmExportar"},
    {"Sobre", Onde::Sobre, Qt::Key_Return, "TSobreNexilo"},
    {"SetaEnvio", Onde::SetaEnvio, Qt::Key_Return, "TfrmNexiloReceitas"},
    {"SetaEnvioUmSlot", Onde::SetaEnvioUmSlot, Qt::Key_Return, "QMessageBox"},
    {"SetaRecepcao", Onde::SetaRecepcao, Qt::Key_Return, "TfrmMainForm"},
    {"EnterNaListaPC", Onde::EnterNaListaPC, Qt::Key_Return, "TfrmMainForm"},
    {"DeleteNaListaPC", Onde::DeleteNaListaPC, Qt::Key_Delete, "QMessageBox"},
    {"Modificar", Onde::Modificar, Qt::Key_Return, nullptr},
};

void PrintTo(const Caso& caso, std::ostream* os) {
  *os << caso.nome;
}

// The key's code on the X server.
quint32 CodigoDaTecla(int tecla) {
  return tecla == Qt::Key_Return ? 36 : tecla == Qt::Key_Escape ? 9 : 119;
}

QString TextoDaTecla(int tecla) {
  if (tecla == Qt::Key_Return) return QStringLiteral("\r");
  if (tecla == Qt::Key_Delete) return QString(QChar(0x7f));
  return {};
}

// How a held key repeats: not at all (a short press); as release and press
// pairs marked as repeats; unmarked, each pair with one time, as an X
// server's repeats come when Qt does not yet hold the pair's press; or so,
// with each pair's release lost before a window got it (Qt drops a release
// sent to a window a dialog has just blocked), which only the server's own
// events, read before Qt delivers them, still tell.
enum class Forma { Solta, Marcada, SemMarca, SoltaPerdida };

// The platform's clock: every event a later time, but a repeat's pair.
ulong relogio = 1000;

// One key event to the focused window, through the platform's key path.
void Tecla(QEvent::Type tipo, int tecla, bool repeticao, ulong momento = ++relogio) {
  QWindow* janela = QGuiApplication::focusWindow();
  ASSERT_NE(janela, nullptr);
  QWindowSystemInterface::handleExtendedKeyEvent(janela, momento, tipo, tecla, Qt::NoModifier,
                                                 CodigoDaTecla(tecla), 0, 0, TextoDaTecla(tecla), repeticao, 1,
                                                 true);
  QCoreApplication::processEvents();
}

// A key event as the program reads it from the X server, before Qt has
// delivered it to any window.
void DoServidor(QEvent::Type tipo, int tecla, ulong momento, WId janela = 0) {
  xcb_key_press_event_t e{};
  e.event = static_cast<xcb_window_t>(janela);
  e.response_type = tipo == QEvent::KeyPress ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
  e.detail = static_cast<xcb_keycode_t>(CodigoDaTecla(tecla));
  e.time = static_cast<xcb_timestamp_t>(momento);
  qintptr resultado = 0;
  QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &e, &resultado);
}

// A held key: the platform repeats it as a release and a press.
void Repeticoes(int tecla, Forma forma) {
  if (forma == Forma::Solta) return;
  for (int i = 0; i < 3; ++i) {
    const ulong momento = ++relogio;
    if (forma == Forma::SoltaPerdida) {
      DoServidor(QEvent::KeyRelease, tecla, momento);
      DoServidor(QEvent::KeyPress, tecla, momento);
    } else {
      Tecla(QEvent::KeyRelease, tecla, forma == Forma::Marcada, momento);
    }
    Tecla(QEvent::KeyPress, tecla, forma == Forma::Marcada, momento);
  }
}

// What a window shows that a key could change: texts, current and selected
// rows, cell texts, ticks and choices.
QStringList Estado(const QWidget& janela) {
  QStringList estado{janela.isVisible() ? "visível" : "oculta"};
  for (const QLineEdit* e : janela.findChildren<QLineEdit*>()) estado << e->objectName() + '=' + e->text();
  for (const QAbstractItemView* v : janela.findChildren<QAbstractItemView*>()) {
    estado << v->objectName() + '@' + QString::number(v->currentIndex().row());
    if (v->selectionModel()) {
      for (const QModelIndex& i : v->selectionModel()->selectedIndexes())
        estado << QStringLiteral("%1+%2,%3").arg(v->objectName()).arg(i.row()).arg(i.column());
    }
  }
  for (const QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
    if (b->isCheckable()) estado << b->objectName() + (b->isChecked() ? "[x]" : "[ ]");
  }
  for (const QComboBox* c : janela.findChildren<QComboBox*>())
    estado << c->objectName() + '#' + QString::number(c->currentIndex());
  return estado;
}

class TeclaSoltaNaJanela : public TransferFixture,
                           public ::testing::WithParamInterface<std::tuple<Caso, Forma>> {
 protected:
  void TearDown() override {
    platform::setMessageSink(&sink);
    TransferFixture::TearDown();
  }

  // The window in the state where the key acts; answers the control that has the focus.
  QWidget* Prepara(const Caso& caso) {
    StartWithChosenRecipe(caso.onde == Onde::SetaEnvioUmSlot);
    TfrmNexilo& w = Window();
    if (caso.abre && QByteArray(caso.abre) == "QMessageBox") platform::setMessageSink(&caixas);
    switch (caso.onde) {
      case Onde::Novo:
        return w.btnNovo;
      case Onde::ImportarArquivo:
        return w.btnImportarArquivo;
      case Onde::ExportarArquivo:
        return w.btnExportarArquivo;
      case Onde::Sobre:
        return w.btnSobre;
      case Onde::SetaEnvio:
      case Onde::SetaEnvioUmSlot:
        return w.btnExportar;
      case Onde::SetaRecepcao:
        ChooseWrittenSlot();
        return w.btnImportar;
      case Onde::EnterNaListaPC:
      case Onde::DeleteNaListaPC:
        return w.gridReceitas;
      case Onde::Modificar:
        return w.btnEditar;
    }
    return nullptr;
  }

  // Puts the focus on the control in the active main window.
  void Foca(QWidget& controle) {
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Window(); }));
    controle.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&controle] { return QApplication::focusWidget() == &controle; }));
    ASSERT_TRUE(controle.isEnabled()) << controle.objectName().toStdString();
  }

  // Every window that shows from now on is closed, so that a window that
  // took the key wrongly does not wait for a person.
  void FechaQualquerJanela() {
    fechador.setInterval(0);
    QObject::connect(&fechador, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      if (auto* dialogo = qobject_cast<QDialog*>(modal)) return dialogo->done(QDialog::Rejected);
      modal->close();
    });
    fechador.start();
  }

  DialogMessageSink caixas;
  QTimer fechador;
};

TEST_P(TeclaSoltaNaJanela, TheWindowOpenedOnThePressIgnoresTheReleaseAndTheRepeats) {
  const auto [caso, forma] = GetParam();
  QWidget* foco = Prepara(caso);
  ASSERT_NE(foco, nullptr);
  Foca(*foco);

  if (caso.abre == nullptr) {
    // Modify starts the rename on the press; the rest of the key changes nothing.
    const QString nome = Window().edNexilo->text();
    Tecla(QEvent::KeyPress, caso.tecla, false);
    Repeticoes(caso.tecla, forma);
    Tecla(QEvent::KeyRelease, caso.tecla, false);
    EXPECT_EQ(Window().btnEditar->text(), "Enviar");
    EXPECT_TRUE(Window().btnCancelar->isVisible());
    EXPECT_FALSE(Window().edNexilo->isReadOnly());
    EXPECT_EQ(Window().edNexilo->text(), nome);
    EXPECT_EQ(SlotName(0), "Primeira");
    return;
  }

  QPointer<QWidget> aberta;
  QStringList antes;
  QStringList depois;
  bool ativa = false;
  OnModal([&](QWidget& janela) {
    aberta = &janela;
    EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    // The window settles with the focus in it before the key comes up.
    EXPECT_TRUE(QTest::qWaitFor([&janela] {
      const QWidget* foco = QApplication::focusWidget();
      return foco != nullptr && foco->window() == &janela;
    }));
    QCoreApplication::processEvents();
    antes = Estado(janela);
    Repeticoes(caso.tecla, forma);
    Tecla(QEvent::KeyRelease, caso.tecla, false);
    ativa = aberta && aberta->isVisible() && QApplication::activeModalWidget() == aberta;
    if (aberta) depois = Estado(*aberta);
    FechaQualquerJanela();
  });
  Tecla(QEvent::KeyPress, caso.tecla, false);
  fechador.stop();

  ASSERT_FALSE(antes.isEmpty()) << "no window opened";
  EXPECT_TRUE(aberta == nullptr || aberta->inherits(caso.abre)) << aberta->metaObject()->className();
  EXPECT_TRUE(ativa) << "the window opened closed or gave way to another";
  EXPECT_EQ(depois, antes);
  EXPECT_EQ(Window().slotEscolhido, -1);
}

// A key that went down in the main window while a dialog blocked it (the
// press Qt dropped there) does not act in the dialog with its repeats.
TEST_F(TeclaSoltaNaJanela, AKeyThatWentDownInABlockedWindowDoesNotActInTheDialog) {
  StartWithChosenRecipe(false);
  bool aberta = false;
  bool ficou = false;
  OnModal([&](QWidget& dialogo) {
    aberta = true;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    ulong momento = ++relogio;
    DoServidor(QEvent::KeyPress, Qt::Key_Escape, momento, Window().winId());
    for (int i = 0; i < 3; ++i) {
      momento = ++relogio;
      DoServidor(QEvent::KeyRelease, Qt::Key_Escape, momento, Window().winId());
      DoServidor(QEvent::KeyPress, Qt::Key_Escape, momento, dialogo.winId());
      Tecla(QEvent::KeyRelease, Qt::Key_Escape, true, momento);
      Tecla(QEvent::KeyPress, Qt::Key_Escape, true, momento);
    }
    ficou = dialogo.isVisible();
    static_cast<QDialog&>(dialogo).reject();
  });
  Window().btnSobreClick();
  EXPECT_TRUE(aberta);
  EXPECT_TRUE(ficou) << "the held key's repeats closed the dialog";
}

std::string NomeDoCaso(const ::testing::TestParamInfo<std::tuple<Caso, Forma>>& info) {
  static const char* const kFormas[] = {"Solta", "Repetida", "RepetidaSemMarca", "RepetidaSemSolta"};
  return std::string(std::get<0>(info.param).nome) + kFormas[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclaSoltaNaJanela,
                         ::testing::Combine(::testing::ValuesIn(kCasos),
                                            ::testing::Values(Forma::Solta, Forma::Marcada, Forma::SemMarca,
                                                              Forma::SoltaPerdida)),
                         NomeDoCaso);

}  // namespace
}  // namespace windowtest
