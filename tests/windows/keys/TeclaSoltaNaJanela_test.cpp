// A key that opens a window belongs to the window it went down in: the
// window opened does not take its release, nor its repeats, marked as such
// or not, as its own.
// The keys go through the platform's key path to the focused window, press
// and release apart, with the events between them processed, as a keyboard
// delivers them.
#include <QAbstractButton>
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
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

#include "components/visual/TvqSkinListView.h"
#include "frame/DialogMessageSink.h"
#include "tests/windows/TransferFixture.h"
#include "windows/keys/TeclasDeOutraJanela.h"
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
    {"ModificarComEspaco", Onde::Modificar, Qt::Key_Space, nullptr},
};

void PrintTo(const Caso& caso, std::ostream* os) {
  *os << caso.nome;
}

// The key's code on the X server.
quint32 CodigoDaTecla(int tecla) {
  switch (tecla) {
    case Qt::Key_Return:
      return 36;
    case Qt::Key_Escape:
      return 9;
    case Qt::Key_A:
      return 38;
    case Qt::Key_Space:
      return 65;
    default:
      return 119;
  }
}

QString TextoDaTecla(int tecla) {
  if (tecla == Qt::Key_Return) return QStringLiteral("\r");
  if (tecla == Qt::Key_Delete) return QString(QChar(0x7f));
  if (tecla == Qt::Key_A) return QStringLiteral("a");
  if (tecla == Qt::Key_Space) return QStringLiteral(" ");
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
  TeclaNoServidor(tipo, CodigoDaTecla(tecla), momento, janela);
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
    // Modify starts the rename (Enter on the press, Space on a release); the
    // name box it opens takes nothing of the key.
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

// A key that went down in another program, the focus coming to one of our
// windows while it is held: it reaches the window as repeats and a release.
// What the key did here before does not matter; a key that went down here
// and is still held stays its window's, also once that window is gone.
enum class Antes {
  FechadaDepois,    // it went down and up in a window since deleted
  EmOutra,          // it went down and up in another window, still open
  NaMesma,          // it went down and up in the window it is carried into
  SeguraAteFechar,  // it went down in a window since deleted and is still held: no carrying
};

struct CasoDeFora {
  const char* nome;
  Antes antes;
  const char* texto;  // what the repeats type in the window
};

const CasoDeFora kCasosDeFora[] = {
    {"DesceuNumaJanelaFechada", Antes::FechadaDepois, "aaa"},
    {"DesceuEmOutraJanela", Antes::EmOutra, "aaa"},
    {"DesceuNaMesmaJanela", Antes::NaMesma, "aaa"},
    {"SeguraDesdeUmaJanelaFechada", Antes::SeguraAteFechar, ""},
};

void PrintTo(const CasoDeFora& caso, std::ostream* os) {
  *os << caso.nome;
}

// A window with a text box that has the focus.
struct JanelaDeTexto {
  QWidget janela;
  QLineEdit* texto = new QLineEdit(&janela);

  JanelaDeTexto() {
    (new QVBoxLayout(&janela))->addWidget(texto);
    janela.show();
  }
  bool Ativa() {
    janela.activateWindow();
    texto->setFocus();
    return QTest::qWaitForWindowActive(&janela) &&
           QTest::qWaitFor([this] { return QApplication::focusWidget() == texto; });
  }
};

// With the server's events, as the program reads them on an X server, or
// only with Qt's.
class TeclaDeFora : public ::testing::TestWithParam<std::tuple<CasoDeFora, bool>> {
 protected:
  void SetUp() override { FiltraTeclasDeOutraJanela(); }

  // One event of the key A to the focused window.
  void Evento(QEvent::Type tipo, bool repeticao, ulong momento) {
    QWindow* janela = QGuiApplication::focusWindow();
    ASSERT_NE(janela, nullptr);
    if (std::get<1>(GetParam())) DoServidor(tipo, Qt::Key_A, momento, janela->winId());
    Tecla(tipo, Qt::Key_A, repeticao, momento);
  }
};

TEST_P(TeclaDeFora, AKeyWhosePressNoWindowOfOursSawIsLeftAlone) {
  const CasoDeFora& caso = std::get<0>(GetParam());
  auto destino = std::make_unique<JanelaDeTexto>();
  auto antes = caso.antes == Antes::NaMesma ? nullptr : std::make_unique<JanelaDeTexto>();
  JanelaDeTexto& primeira = antes ? *antes : *destino;
  ASSERT_TRUE(primeira.Ativa());
  Evento(QEvent::KeyPress, false, ++relogio);
  if (caso.antes != Antes::SeguraAteFechar) Evento(QEvent::KeyRelease, false, ++relogio);
  primeira.texto->clear();
  if (caso.antes == Antes::FechadaDepois || caso.antes == Antes::SeguraAteFechar) antes.reset();

  ASSERT_TRUE(destino->Ativa());
  for (int i = 0; i < 3; ++i) {
    const ulong momento = ++relogio;
    Evento(QEvent::KeyRelease, true, momento);
    Evento(QEvent::KeyPress, true, momento);
  }
  Evento(QEvent::KeyRelease, false, ++relogio);
  EXPECT_EQ(destino->texto->text().toStdString(), caso.texto);
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclaDeFora,
                         ::testing::Combine(::testing::ValuesIn(kCasosDeFora), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<CasoDeFora, bool>>& info) {
                           return std::string(std::get<0>(info.param).nome) +
                                  (std::get<1>(info.param) ? "ComOServidor" : "SoQt");
                         });

}  // namespace
}  // namespace windowtest
