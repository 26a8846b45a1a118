// The Cancel of a copy's progress box, worked by a person on a real X
// server: a click on the button or Esc, given once the box shows. The copy
// is held at the end of the step in which the box showed until the
// person's events have come from the server (which may hold them a while),
// kept from the box meanwhile; then they go back into the program's queue
// of window-system input as they came: from there on only the copy's own
// turns of the event loop can take them. The person's clicks and keys on
// the form before the box shows are held the same way, at the copy's first
// turn.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

#include "components/visual/TvqSkinListView.h"
#include "tests/windows/ExchangeFixture.h"
#include "tests/windows/MeioLento.h"
#include "tests/xserver/XPerson.h"
#include "tests/xserver/XServer.h"
#include "windows/exchange/ProgressoCopia.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"
#include "windows/exchange/TfrmSobreRenomear.h"
#include "windows/mainwindow/TfrmNexilo.h"
#include "windows/mainwindow/xcb/FechamentoNoXcb.h"
#include "windows/xcb/ConexaoDoQt.h"

namespace exchange::test {
namespace {

enum class Copia {
  Exportacao,            // many recipes into a new file
  ExportacaoComPergunta, // the recipe after the box shows asks for its name
  // After several exports of the same program, the first recipe asks for
  // its name: the box shows before it.
  PerguntaDepoisDeOutras,
  // Esc and a click on the form's None, given before the box shows; the box
  // then shows over the form.
  EntradaAntesDaCaixa,
  Importacao,            // many recipes into the program
  // The check of a file, whose reads wait, before the import lists it.
  Conferencia,
};
enum class Gesto { Clique, Esc };

struct Caso {
  const char* nome;
  Copia copia;
  Gesto gesto;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

constexpr int kReceitas = 20;
constexpr int kEsperaMs = 60000;  // a bound far above any load

QString Nome(int i) { return QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0')); }

// Keeps the person's clicks and keys on one window from it while it lives,
// and puts them back into the program's queue of window-system input when
// told: delivered by the next turn of an event loop that takes input.
class GestoRetido : public QObject {
 public:
  explicit GestoRetido(QWindow& janela) : janela_(janela) { qApp->installEventFilter(this); }
  ~GestoRetido() override { qApp->removeEventFilter(this); }

  // Whether the last of the gesture (a release) has come.
  bool Completo() const { return completo_; }
  // How many releases (the ends of taps and clicks) have come.
  int Soltos() const { return soltos_; }

  void Devolve() {
    qApp->removeEventFilter(this);
    for (const Evento& e : eventos_) {
      if (e.tecla != 0) {
        QtQueueKey(janela_, e.tipo, e.tecla, e.modificadores);
      } else {
        QtQueueMouse(janela_, e.local, e.global, e.botoes, e.botao, e.tipo, e.modificadores);
      }
    }
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    // A shortcut would take the key before the window: none may.
    if (tipo == QEvent::ShortcutOverride) {
      auto* w = qobject_cast<QWidget*>(objeto);
      if (w == nullptr || w->window()->windowHandle() != &janela_) return false;
      evento->accept();
      return true;
    }
    if (objeto != &janela_) return false;
    if (tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease) {
      const auto& k = static_cast<QKeyEvent&>(*evento);
      eventos_.push_back({tipo, k.key(), k.modifiers(), {}, {}, {}, Qt::NoButton});
      completo_ = tipo == QEvent::KeyRelease;
      soltos_ += completo_ ? 1 : 0;
      return true;
    }
    if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease) {
      const auto& m = static_cast<QMouseEvent&>(*evento);
      eventos_.push_back(
          {tipo, 0, m.modifiers(), m.scenePosition(), m.globalPosition(), m.buttons(), m.button()});
      completo_ = tipo == QEvent::MouseButtonRelease;
      soltos_ += completo_ ? 1 : 0;
      return true;
    }
    return false;
  }

 private:
  struct Evento {
    QEvent::Type tipo;
    int tecla;
    Qt::KeyboardModifiers modificadores;
    QPointF local;
    QPointF global;
    Qt::MouseButtons botoes;
    Qt::MouseButton botao;
  };
  QWindow& janela_;
  std::vector<Evento> eventos_;
  bool completo_ = false;
  int soltos_ = 0;
};

// Counts the events of a type that Qt delivers to a window while it lives
// (Qt's own state of the mouse buttons may be stale: the release of a press
// it took may have gone to a window that had gone by then).
class ContaEventos : public QObject {
 public:
  ContaEventos(QWindow& janela, QEvent::Type tipo) : janela_(janela), tipo_(tipo) { janela_.installEventFilter(this); }
  ~ContaEventos() override { janela_.removeEventFilter(this); }
  int Quantos() const { return quantos_; }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    quantos_ += evento->type() == tipo_ ? 1 : 0;
    return false;
  }

 private:
  QWindow& janela_;
  QEvent::Type tipo_;
  int quantos_ = 0;
};

// The server's time of the box's going, as the program has the server stamp
// it (an empty append to a property of the box's window), once it comes.
class FimDaCaixa : public QAbstractNativeEventFilter {
 public:
  explicit FimDaCaixa(QWidget& caixa) : janela(static_cast<xcb_window_t>(caixa.winId())) {
    xcb_connection_t* c = ConexaoDoQt();
    const char nome[] = "_NEXILO_FIM_DA_CAIXA";
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nome - 1, nome), nullptr);
    marca = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    qApp->installNativeEventFilter(this);
  }
  ~FimDaCaixa() override { qApp->removeNativeEventFilter(this); }
  FimDaCaixa(const FimDaCaixa&) = delete;
  FimDaCaixa& operator=(const FimDaCaixa&) = delete;

  bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
    const auto* evento = static_cast<const xcb_generic_event_t*>(mensagem);
    if (tipo != "xcb_generic_event_t" || (evento->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* mudanca = static_cast<const xcb_property_notify_event_t*>(mensagem);
    if (mudanca->window == janela && mudanca->atom == marca && !hora) hora = mudanca->time;
    return false;
  }

  const xcb_window_t janela;
  xcb_atom_t marca;
  std::optional<xcb_timestamp_t> hora;
};

// The person at the box of a copy, and the copy's questions.
class PessoaNaCopia : public ExchangeTest {
 protected:
  PessoaNaCopia() {
    // The questions wait for the person in their own modal loops.
    SetExecutorModal({});
  }
  ~PessoaNaCopia() override {
    ProgressoCopia::DefineEspera(esperaAnterior);
    ProgressoCopia::DefineAoMostrar(std::move(aoMostrarAnterior));
    ProgressoCopia::DefineAoPausar(std::move(aoPausarAnterior));
  }

  // Until the box shows and the server gives it the keys, the person's
  // input held.
  void EsperaCaixaAtiva(QProgressDialog& caixa) {
    ASSERT_TRUE(person.ok()) << person.error().toStdString();
    QWindow* janela = caixa.windowHandle();
    ASSERT_NE(janela, nullptr);
    ASSERT_TRUE(WaitHoldingInput([this, janela] {
      return janela->isExposed() && QGuiApplication::focusWindow() == janela && person.HasFocus(*janela);
    })) << "the box never became the active window";
  }

  // Once the box shows, the person cancels it as the case says; the copy
  // goes on only once the program holds the person's events.
  void CancelaAoMostrar(Gesto gesto) {
    aoMostrarAnterior = ProgressoCopia::DefineAoMostrar([this, gesto](QProgressDialog& caixa) {
      ++mostradas;
      if (mostradas > 1) return;
      ASSERT_NO_FATAL_FAILURE(EsperaCaixaAtiva(caixa));
      GestoRetido retido(*caixa.windowHandle());
      Cancela(caixa, gesto);
      ASSERT_TRUE(QTest::qWaitFor([&retido] { return retido.Completo(); }, kEsperaMs))
          << "the person's gesture never reached the box";
      retido.Devolve();
    });
  }

  // Where the server shows the middle of the box's Cancel; no other window
  // (a panel, another of the program's) covers it.
  void CentroDoCancelar(QProgressDialog& caixa, QPoint& centro) {
    auto* cancelar = caixa.findChild<QPushButton*>();
    ASSERT_NE(cancelar, nullptr);
    QWindow* janela = caixa.windowHandle();
    ASSERT_NE(janela, nullptr);
    centro = person.OnScreen(*janela, cancelar->mapTo(&caixa, cancelar->rect().center()));
    ASSERT_EQ(person.WindowAt(centro), static_cast<xcb_window_t>(janela->winId()))
        << "another window covers the box's Cancel at " << centro.x() << "," << centro.y();
  }

  // The person's gesture on the box; the window manager has handled it on return.
  void Cancela(QProgressDialog& caixa, Gesto gesto) {
    if (gesto == Gesto::Esc) {
      ASSERT_TRUE(person.Tap(Qt::Key_Escape)) << person.error().toStdString();
      return;
    }
    QPoint centro;
    ASSERT_NO_FATAL_FAILURE(CentroDoCancelar(caixa, centro));
    ASSERT_TRUE(person.Click(centro)) << person.error().toStdString();
  }

  // A name question that comes is answered Sobrescrever by the person;
  // `antes`, when given, is what the person does first on the question.
  void RespondeSobrescrever(std::function<void(TfrmSobreRenomear&)> antes = {}) {
    NaPergunta([this, antes = std::move(antes)](TfrmSobreRenomear& pergunta) {
      if (antes) antes(pergunta);
      ClicaSobrescrever(pergunta);
    });
  }

  // Once a name question has come and has the keys, the person does `acao` on it.
  void NaPergunta(std::function<void(TfrmSobreRenomear&)> acao) {
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [this, acao = std::move(acao)] {
      auto* pergunta = qobject_cast<TfrmSobreRenomear*>(QApplication::activeModalWidget());
      if (pergunta == nullptr || QGuiApplication::focusWindow() != pergunta->windowHandle()) return;
      vigia.stop();
      ++perguntas;
      acao(*pergunta);
    });
    vigia.start();
  }

  void ClicaSobrescrever(TfrmSobreRenomear& pergunta) {
    QPushButton* botao = pergunta.btSobrescrever;
    const QPoint centro = person.OnScreen(*pergunta.windowHandle(), botao->mapTo(&pergunta, botao->rect().center()));
    EXPECT_EQ(person.WindowAt(centro), static_cast<xcb_window_t>(pergunta.winId()))
        << "another window covers the question's Sobrescrever at " << centro.x() << "," << centro.y();
    EXPECT_TRUE(person.Click(centro)) << person.error().toStdString();
    // A click that never reaches the question leaves no case waiting for
    // a person: the question goes unanswered after the bound.
    QTimer::singleShot(kEsperaMs, &pergunta, [&pergunta] {
      if (!pergunta.isVisible()) return;
      ADD_FAILURE() << "the person's Sobrescrever never reached the question";
      pergunta.done(TfrmSobreRenomear::kCancelar);
    });
  }

  // The export dialog on the program's recipes, all ticked, run into
  // `caminho`; `noInicio`, when given, runs at the copy's first turn of the
  // event loop.
  void Exporta(const QString& caminho, const std::function<void(TfrmExportar&)>& noInicio = {}) {
    TfrmExportar d;
    d.CarregaReceitas();
    d.btTodasClick();
    arquivos.push_back(caminho);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTimer inicio;
    inicio.setSingleShot(true);
    inicio.setInterval(0);
    if (noInicio) {
      QObject::connect(&inicio, &QTimer::timeout, [&d, &noInicio] { noInicio(d); });
      inicio.start();
    }
    d.btExportarClick();
    EXPECT_FALSE(inicio.isActive()) << "the copy never turned the event loop";
  }

  // Exports of every recipe into new files, the box shown and left alone,
  // as a technician's session runs before the export that matters.
  void ExportacoesAntes(int quantas) {
    for (int i = 0; i < quantas; ++i) Exporta(Caminho(QStringLiteral("antes%1.rec").arg(i)));
    ASSERT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  }

  // Before the box shows, the person presses Esc on the form and clicks its
  // None, all held from the form as the person's gestures on the box are.
  void EntradaNoForm(TfrmExportar& d) {
    ASSERT_TRUE(person.ok()) << person.error().toStdString();
    QWindow* janela = d.windowHandle();
    ASSERT_NE(janela, nullptr);
    ASSERT_FALSE(CaixaVisivel()) << "the box showed before the person's input";
    GestoRetido retido(*janela);
    ASSERT_TRUE(person.Tap(Qt::Key_Escape)) << person.error().toStdString();
    const QPoint nenhuma = person.OnScreen(*janela, d.btNenhuma->mapTo(&d, d.btNenhuma->rect().center()));
    ASSERT_EQ(person.WindowAt(nenhuma), static_cast<xcb_window_t>(janela->winId()))
        << "another window covers the form's None at " << nenhuma.x() << "," << nenhuma.y();
    ASSERT_TRUE(person.Click(nenhuma)) << person.error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&retido] { return retido.Soltos() == 2; }, kEsperaMs))
        << "the person's input never reached the form";
    retido.Devolve();
  }

  // The recipes of an export of "antes", "mesma" and "depois" into a file
  // that holds "mesma" already: the second asks for its name.
  void ProgramaComPergunta() {
    Grava(Programa(), "antes", 10);
    Grava(Programa(), "mesma", 99);
    Grava(Programa(), "depois", 30);
    Grava(*Arquivo("alvo.rec"), "mesma", 1);
  }

  // A Cancel given before the name question came wins: no answer was given
  // (`vistas` questions came, none when the Cancel reached the program before
  // the question), the file holds its own "mesma" and the recipe exported
  // before.
  void ExpectParouNaPergunta(int vistas = 0) {
    EXPECT_EQ(perguntas, vistas);
    EXPECT_EQ(Mostrados().join('\n').toStdString(),
              ("Exportação cancelada: 1 de 3 receitas foram exportadas para o arquivo\n" + Caminho("alvo.rec"))
                  .toStdString());
    EXPECT_EQ(Cabecalhos(Caminho("alvo.rec")).join(' ').toStdString(), "1:mesma:2 2:antes:2");
    auto arquivo = Arquivo("alvo.rec");
    EXPECT_EQ(Setpoint(*arquivo, "mesma"), 1);
  }

  static bool CaixaVisivel() {
    for (QWidget* janela : QApplication::topLevelWidgets()) {
      if (qobject_cast<QProgressDialog*>(janela) != nullptr && janela->isVisible()) return true;
    }
    return false;
  }

  static constexpr int kEsperaCaixaMs = 1000;

  // The file "origem.rec" of kReceitas recipes on the slow medium, whose
  // reads wait long (the clock passes the box's delays) until the box has
  // taken the person's Cancel, while it lives.
  class ArquivoLento {
   public:
    ArquivoLento(PessoaNaCopia& teste, MeioLento& meio) {
      {
        auto arquivo = teste.Arquivo("origem.rec");
        for (int i = 1; i <= kReceitas; ++i) Grava(*arquivo, Nome(i), i);
      }
      vigiaCaixa.setInterval(0);
      QObject::connect(&vigiaCaixa, &QTimer::timeout, [this, &teste, &meio] {
        if (meio.Esperando()) teste.fakeClock.now += kEsperaMs;
        for (QWidget* janela : QApplication::topLevelWidgets()) {
          auto* caixa = qobject_cast<QProgressDialog*>(janela);
          if (caixa == nullptr || ligada) continue;
          QObject::connect(caixa, &QProgressDialog::canceled, [&meio] { meio.SoltaTodas(); });
          ligada = true;
        }
      });
      vigiaCaixa.start();
      // A Cancel that never reaches the box leaves no case waiting.
      QTimer::singleShot(kEsperaMs, &vigiaCaixa, [this, &meio] {
        ADD_FAILURE() << "the person's Cancel never reached the box" << (ligada ? "" : " (no box)");
        meio.SoltaTodas();
      });
    }

   private:
    QTimer vigiaCaixa;
    bool ligada = false;
  };

  XPerson person;
  QTimer vigia;
  int mostradas = 0;
  int perguntas = 0;
  int esperaAnterior = ProgressoCopia::DefineEspera(0);
  ProgressoCopia::AoMostrar aoMostrarAnterior;
  ProgressoCopia::AoMostrar aoPausarAnterior;
};

class CancelaCopia : public PessoaNaCopia, public ::testing::WithParamInterface<Caso> {};

TEST_P(CancelaCopia, ThePersonsCancelStopsTheCopy) {
  const Caso& caso = GetParam();
  switch (caso.copia) {
    case Copia::Exportacao: {
      for (int i = 1; i <= kReceitas; ++i) Grava(Programa(), Nome(i), i);
      CancelaAoMostrar(caso.gesto);
      Exporta(Caminho("novo.rec"));
      // The box showed before the first recipe; the first's step took the Cancel.
      EXPECT_EQ(Mostrados().join('\n').toStdString(),
                QStringLiteral("Exportação cancelada: 1 de %1 receitas foram exportadas para o arquivo\n%2")
                    .arg(kReceitas)
                    .arg(Caminho("novo.rec"))
                    .toStdString());
      EXPECT_EQ(Cabecalhos(Caminho("novo.rec")).join(' ').toStdString(), "1:r01:2");
      auto arquivo = Arquivo("novo.rec");
      EXPECT_EQ(Setpoint(*arquivo, "r01"), 1);
      break;
    }
    case Copia::ExportacaoComPergunta: {
      ProgramaComPergunta();
      CancelaAoMostrar(caso.gesto);
      RespondeSobrescrever();
      Exporta(Caminho("alvo.rec"));
      ExpectParouNaPergunta();
      break;
    }
    case Copia::PerguntaDepoisDeOutras: {
      Grava(Programa(), "mesma", 99);
      for (int i = 1; i <= kReceitas; ++i) Grava(Programa(), Nome(i), i);
      ExportacoesAntes(5);
      Grava(*Arquivo("alvo.rec"), "mesma", 1);
      const auto antes = Linhas(Caminho("alvo.rec"));
      CancelaAoMostrar(caso.gesto);
      RespondeSobrescrever();
      Exporta(Caminho("alvo.rec"));
      // The Cancel given before the question came wins: none is asked, and
      // the file is left as it was.
      EXPECT_EQ(perguntas, 0);
      EXPECT_EQ(Mostrados().join('\n').toStdString(),
                QStringLiteral("Exportação cancelada: 0 de %1 receitas foram exportadas para o arquivo\n%2")
                    .arg(kReceitas + 1)
                    .arg(Caminho("alvo.rec"))
                    .toStdString());
      EXPECT_TRUE(Linhas(Caminho("alvo.rec")) == antes) << "the file was written";
      break;
    }
    case Copia::EntradaAntesDaCaixa: {
      for (int i = 1; i <= kReceitas; ++i) Grava(Programa(), Nome(i), i);
      ProgressoCopia::DefineEspera(kEsperaCaixaMs);
      CancelaAoMostrar(caso.gesto);
      bool marcadas = false;
      Exporta(Caminho("novo.rec"), [this, &marcadas](TfrmExportar& d) {
        EntradaNoForm(d);
        QObject::connect(d.pbProgresso, &QProgressBar::valueChanged, &d, [this, &d, &marcadas](int passo) {
          // A step of the copy passed after the person's input, the box
          // still hidden; the box's delay runs out at the next.
          if (passo == 2) fakeClock.now += kEsperaCaixaMs;
          // The form's None, clicked while the copy ran, did nothing: the
          // box, modal over the form once it showed, dropped it with the Esc.
          if (!CaixaVisivel()) return;
          marcadas = true;
          for (int i = 0; i < d.bsSkinCheckListBox->count(); ++i)
            marcadas = marcadas && d.bsSkinCheckListBox->item(i)->checkState() == Qt::Checked;
        });
      });
      EXPECT_TRUE(marcadas) << "the form took the person's click while the copy ran";
      // Only the box's Cancel stopped the copy, after the recipes it had written.
      const QStringList mostrados = Mostrados();
      ASSERT_EQ(mostrados.size(), 1) << mostrados.join('\n').toStdString();
      EXPECT_TRUE(mostrados[0].startsWith(QStringLiteral("Exportação cancelada: ")))
          << mostrados[0].toStdString();
      EXPECT_FALSE(mostrados[0].startsWith(QStringLiteral("Exportação cancelada: 0 ")))
          << mostrados[0].toStdString();
      EXPECT_FALSE(mostrados[0].startsWith(QStringLiteral("Exportação cancelada: %1 ").arg(kReceitas)))
          << mostrados[0].toStdString();
      break;
    }
    case Copia::Importacao: {
      {
        auto arquivo = Arquivo("origem.rec");
        for (int i = 1; i <= kReceitas; ++i) Grava(*arquivo, Nome(i), i);
      }
      Grava(Programa(), "minha", 9);
      const auto antes = Linhas(CaminhoPrograma());
      CancelaAoMostrar(caso.gesto);
      TfrmImportar d;
      d.SetArquivo(Caminho("origem.rec"));
      for (int linha = 0; linha < d.cdsDados2->Quantidade(); ++linha) d.cdsDados2->SetCheck(linha, true);
      d.show();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
      d.setResult(-1);
      d.btnImportarClick();
      EXPECT_NE(d.result(), TfrmImportar::kImportado);
      EXPECT_EQ(Cabecalhos(CaminhoPrograma()).join(' ').toStdString(), "1:minha:2");
      EXPECT_TRUE(Linhas(CaminhoPrograma()) == antes);
      EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
      break;
    }
    case Copia::Conferencia: {
      MeioLento meio("origem.rec");
      ArquivoLento lento(*this, meio);
      CancelaAoMostrar(caso.gesto);
      TfrmImportar d;
      d.SetArquivo(Caminho("origem.rec"));
      EXPECT_EQ(d.cdsDados2->Quantidade(), 0);
      EXPECT_TRUE(d.edArq->text().isEmpty());
      EXPECT_FALSE(d.btnImportar->isEnabled());
      EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
      break;
    }
  }
  EXPECT_EQ(mostradas, 1);
}

// The import's check of the file on the slow medium, started from the main
// window: the import dialog shows only after it, and the box shows over the
// main window meanwhile.
class ConferenciaPelaPrincipal : public PessoaNaCopia {
 protected:
  ConferenciaPelaPrincipal() {
    Grava(Programa(), "minha", 9);
    principal.show();
    principal.timerVexo->stop();  // no device read, and its message
    // The import dialog, if it opens: how many rows it lists, closed at once.
    SetExecutorModal([this](QDialog& dialogo) {
      auto* importar = qobject_cast<TfrmImportar*>(&dialogo);
      abertos.push_back(importar != nullptr ? importar->cdsDados2->Quantidade() : -1);
      return TfrmImportar::kFechar;
    });
  }

  // The import of the file chosen in the main window; once the box shows and
  // has the keys, the person does `naCaixa`.
  void Importa(const std::function<void(QProgressDialog&)>& naCaixa) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, kEsperaMs));
    MeioLento meio("origem.rec");
    ArquivoLento lento(*this, meio);
    aoMostrarAnterior = ProgressoCopia::DefineAoMostrar([this, &naCaixa, &meio](QProgressDialog& caixa) {
      if (++mostradas > 1) return;
      [&] {
        ASSERT_NO_FATAL_FAILURE(EsperaCaixaAtiva(caixa));
        naCaixa(caixa);
      }();
      // A case that failed there leaves nothing waiting.
      if (HasFailure()) meio.SoltaTodas();
    });
    principal.ImportaArquivoEscolhido(Caminho("origem.rec"));
  }

  // Clicks the middle of a control of the main window.
  void ClicaNaPrincipal(QWidget& controle) {
    const QPoint onde =
        person.OnScreen(*principal.windowHandle(), controle.mapTo(&principal, controle.rect().center()));
    ASSERT_TRUE(person.Click(onde)) << person.error().toStdString();
  }

  TfrmNexilo principal;
  std::vector<int> abertos;
};

// Clicks on the main window's list and on its Importar, which its window
// manager answers by raising it, leave the box and its Cancel above it; the
// Cancel clicked then stops the check, and the dialog opens as before the
// file was chosen.
TEST_F(ConferenciaPelaPrincipal, ClicksOnTheMainWindowLeaveTheBoxAndItsCancelInSight) {
  Importa([this](QProgressDialog& caixa) {
    const std::pair<const char*, QWidget*> controles[] = {{"the list", principal.gridReceitas->viewport()},
                                                          {"Importar", principal.btnImportarArquivo}};
    for (const auto& [nome, controle] : controles) {
      ASSERT_NO_FATAL_FAILURE(ClicaNaPrincipal(*controle));
      QPoint centro;
      ASSERT_NO_FATAL_FAILURE(CentroDoCancelar(caixa, centro)) << "after a click on " << nome;
    }
    ASSERT_NO_FATAL_FAILURE(Cancela(caixa, Gesto::Clique));
  });
  EXPECT_EQ(mostradas, 1);
  EXPECT_EQ(abertos, std::vector<int>{0});
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

// The window manager's close of the main window, which the box over it
// would drop, cancels the check; no import dialog opens, and the main window
// closes.
TEST_F(ConferenciaPelaPrincipal, TheManagersCloseOfTheMainWindowCancelsTheCheckAndClosesIt) {
  Importa([this](QProgressDialog&) {
    ASSERT_TRUE(person.CloseWithManager(static_cast<xcb_window_t>(principal.winId())))
        << person.error().toStdString();
  });
  EXPECT_EQ(mostradas, 1);
  EXPECT_TRUE(abertos.empty()) << "the import dialog opened";
  EXPECT_TRUE(QTest::qWaitFor([this] { return !principal.isVisible(); }, kEsperaMs))
      << "the main window stayed";
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

// Sees the window manager's close of a window as the program takes it from
// the server, and lets it go on; installed after the program's own watch,
// it sees it first.
class VeFechamento : public QAbstractNativeEventFilter {
 public:
  explicit VeFechamento(QWidget& janela_) : janela(static_cast<xcb_window_t>(janela_.winId())) {
    qApp->installNativeEventFilter(this);
  }
  ~VeFechamento() override { qApp->removeNativeEventFilter(this); }
  VeFechamento(const VeFechamento&) = delete;
  VeFechamento& operator=(const VeFechamento&) = delete;

  bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
    const auto* evento = static_cast<const xcb_generic_event_t*>(mensagem);
    if (tipo != "xcb_generic_event_t" || (evento->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    visto = visto || static_cast<const xcb_client_message_event_t*>(mensagem)->window == janela;
    return false;
  }

  const xcb_window_t janela;
  bool visto = false;
};

// The window manager's close of the export dialog while the opening of an
// existing file on a slow medium reads it, before the opening's box shows
// (the clock stands): the opening's Cancel, whether the program takes the
// close at once or only once the opening's reads are done (Qt holds it back
// with the person's input). The dialog closes, nothing is written into the
// file, and no box is left.
TEST_F(PessoaNaCopia, TheManagersCloseOfTheExportBeforeTheOpeningsBoxCancelsTheOpening) {
  Grava(Programa(), "minha", 9);
  Grava(*Arquivo("alvo.rec"), "antiga", 1);
  const auto antes = Linhas(Caminho("alvo.rec"));
  TfrmExportar d;
  d.CarregaReceitas();
  d.btTodasClick();
  arquivos.push_back(Caminho("alvo.rec"));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  MeioLento meio("alvo.rec");
  std::optional<VeFechamento> ve;
  bool pedido = false;
  bool caixaAntes = false;
  QTimer vez;
  vez.setInterval(0);
  QObject::connect(&vez, &QTimer::timeout, [&] {
    if (!meio.Esperando()) return;
    if (!pedido) {
      caixaAntes = CaixaVisivel();
      ve.emplace(d);
      pedido = true;
      EXPECT_TRUE(person.CloseWithManager(static_cast<xcb_window_t>(d.winId()))) << person.error().toStdString();
      return;
    }
    if (ve->visto || FechamentoPedidoNoXcb(d.winId())) meio.SoltaTodas();
  });
  vez.start();
  // A close that never reaches the program leaves no case waiting.
  QTimer::singleShot(kEsperaMs, &vez, [&meio] {
    ADD_FAILURE() << "the manager's close never reached the program";
    meio.SoltaTodas();
  });
  d.setResult(-1);
  d.btExportarClick();
  vez.stop();
  ve.reset();
  EXPECT_TRUE(pedido);
  EXPECT_FALSE(caixaAntes) << "the box showed before the close";
  EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, kEsperaMs)) << "the dialog stayed";
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_FALSE(CaixaVisivel());
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_TRUE(Linhas(Caminho("alvo.rec")) == antes) << "the file was written";
}

// The person's gesture as a name question is about to come, and when the
// program gets it. Given while the box showed (the server stamped it before
// the box went), a press on the box's Cancel or Esc on the box is the
// person's Cancel, however late it reaches the program and whenever its
// release comes (unless the press moved off the Cancel and was released while
// the box showed, as Qt's button has it): no question waits, the file is left
// as the recipes before it made it. Anything else given then is dropped; what
// is given once the question shows is the question's.
enum class Alvo {
  Cancelar,          // the middle of the box's Cancel
  AoLadoDoCancelar,  // the box, just left of its Cancel
  TextoDaCaixa,      // the box's text
  // The box where the server would show the Cancel were Qt's pixels its
  // own: elsewhere on the box where Qt's pixels are larger than the server's.
  CancelarEmPixelsDoQt,
  FormularioAtras,   // the form's None, beside the box
  Esc,
  OutraTecla,        // a letter
};
enum class Momento {
  // Given whole while the box shows; the program reads it once the box went.
  AntesDeEsconder,
  // Pressed, and taken by the program, while the box shows; released once
  // the box went (at the copy's next step, or as the question shows).
  PressaoLida,
  // Pressed as above, the button held until the export has ended (or the
  // question needs it).
  PressaoPelaPergunta,
  // Pressed while the box shows; the server keeps the press from the
  // program (as when another client holds the device for a while) until the
  // question shows.
  RetidaAtePergunta,
  // Given once the question shows, where the Cancel was.
  DepoisNaPergunta,
  // Pressed on the box beside the Cancel, moved there and released, while the
  // box shows; the program reads it once the box went.
  ArrastoAteAqui,
  // Pressed there, moved onto the box beside the Cancel and released, all
  // taken by the program while the box shows.
  ArrastoDaquiLido,
  // Stamped by the server in the very millisecond the box went, read by the
  // program only once the question shows.
  NoMilissegundoDoFim,
};
struct CasoTardio {
  const char* nome;
  Alvo alvo;
  Momento momento;
  bool cancela;
};

void PrintTo(const CasoTardio& caso, std::ostream* os) { *os << caso.nome; }

class CancelaTardio : public PessoaNaCopia, public ::testing::WithParamInterface<CasoTardio> {
 protected:
  // Once the input waiting has been taken, the box still on screen.
  void AoPausar(const std::function<void(QProgressDialog&)>& gesto) {
    aoPausarAnterior = ProgressoCopia::DefineAoPausar([this, gesto](QProgressDialog& caixa) {
      ++pausas;
      if (pausas > 1) return;
      ASSERT_NO_FATAL_FAILURE(EsperaCaixaAtiva(caixa));
      gesto(caixa);
    });
  }

  // Where the server shows the point of the box (in Qt's pixels), which
  // must be the box's and not a widget of the Cancel.
  void NaCaixa(QProgressDialog& caixa, QPointF local, QPoint& onde) {
    ASSERT_NE(caixa.childAt(local.toPoint()), caixa.findChild<QPushButton*>()) << "the point is on the Cancel";
    onde = person.OnScreen(*caixa.windowHandle(), local);
    ASSERT_EQ(person.WindowAt(onde), static_cast<xcb_window_t>(caixa.winId()))
        << "another window covers the box at " << onde.x() << "," << onde.y();
  }

  // The box just left of its Cancel.
  void AoLado(QProgressDialog& caixa, QPoint& onde) {
    auto* cancelar = caixa.findChild<QPushButton*>();
    ASSERT_NE(cancelar, nullptr);
    const QRect botao(cancelar->mapTo(&caixa, QPoint(0, 0)), cancelar->size());
    ASSERT_NO_FATAL_FAILURE(NaCaixa(caixa, QPoint(botao.left() - 4, botao.center().y()), onde));
  }

  // Where the person's click goes on the screen.
  void Lugar(QProgressDialog& caixa, Alvo alvo, QPoint& onde) {
    auto* cancelar = caixa.findChild<QPushButton*>();
    ASSERT_NE(cancelar, nullptr);
    switch (alvo) {
      case Alvo::Cancelar:
        ASSERT_NO_FATAL_FAILURE(CentroDoCancelar(caixa, onde));
        break;
      case Alvo::AoLadoDoCancelar:
        ASSERT_NO_FATAL_FAILURE(AoLado(caixa, onde));
        break;
      case Alvo::TextoDaCaixa: {
        auto* texto = caixa.findChild<QLabel*>();
        ASSERT_NE(texto, nullptr);
        ASSERT_NO_FATAL_FAILURE(NaCaixa(caixa, texto->mapTo(&caixa, texto->rect().center()), onde));
        break;
      }
      case Alvo::CancelarEmPixelsDoQt: {
        const QPointF centro = cancelar->mapTo(&caixa, cancelar->rect().center());
        ASSERT_NO_FATAL_FAILURE(NaCaixa(caixa, centro / caixa.windowHandle()->devicePixelRatio(), onde));
        break;
      }
      case Alvo::FormularioAtras: {
        auto* form = qobject_cast<TfrmExportar*>(caixa.parentWidget());
        ASSERT_NE(form, nullptr);
        QToolButton* nenhuma = form->btNenhuma;
        onde = person.OnScreen(*form->windowHandle(), nenhuma->mapTo(form, nenhuma->rect().center()));
        ASSERT_EQ(person.WindowAt(onde), static_cast<xcb_window_t>(form->winId()))
            << "another window covers the form's None at " << onde.x() << "," << onde.y();
        break;
      }
      case Alvo::Esc:
      case Alvo::OutraTecla:
        break;
    }
  }

  // The person's gesture on the box, as the case gives it.
  void Gesto(QProgressDialog& caixa, const CasoTardio& caso, QPoint& onde) {
    ASSERT_NO_FATAL_FAILURE(Lugar(caixa, caso.alvo, onde));
    if (caso.alvo == Alvo::Esc || caso.alvo == Alvo::OutraTecla) {
      // The key is sent once the question shows, with the stamp of the
      // box's going, watched for from now.
      if (caso.momento == Momento::NoMilissegundoDoFim) {
        fimDaCaixa = std::make_unique<FimDaCaixa>(caixa);
        return;
      }
      ASSERT_EQ(caso.momento, Momento::AntesDeEsconder);
      ASSERT_TRUE(person.Tap(caso.alvo == Alvo::Esc ? Qt::Key_Escape : Qt::Key_J)) << person.error().toStdString();
      return;
    }
    switch (caso.momento) {
      case Momento::AntesDeEsconder:
        ASSERT_TRUE(person.Click(onde)) << person.error().toStdString();
        break;
      case Momento::PressaoLida:
      case Momento::PressaoPelaPergunta: {
        ContaEventos pressoes(*caixa.windowHandle(), QEvent::MouseButtonPress);
        ASSERT_TRUE(person.Press(onde)) << person.error().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&pressoes] { return pressoes.Quantos() > 0; }, kEsperaMs))
            << "the program never took the press";
        break;
      }
      case Momento::RetidaAtePergunta:
        ASSERT_TRUE(person.PressKeptByServer(onde)) << person.error().toStdString();
        break;
      case Momento::DepoisNaPergunta:
      case Momento::NoMilissegundoDoFim:  // a key's
        break;
      case Momento::ArrastoAteAqui: {
        QPoint lado;
        ASSERT_NO_FATAL_FAILURE(AoLado(caixa, lado));
        ASSERT_TRUE(person.Drag(lado, onde)) << person.error().toStdString();
        break;
      }
      case Momento::ArrastoDaquiLido: {
        QPoint lado;
        ASSERT_NO_FATAL_FAILURE(AoLado(caixa, lado));
        ContaEventos pressoes(*caixa.windowHandle(), QEvent::MouseButtonPress);
        ContaEventos solturas(*caixa.windowHandle(), QEvent::MouseButtonRelease);
        ASSERT_TRUE(person.Press(onde)) << person.error().toStdString();
        ASSERT_TRUE(person.Move(lado)) << person.error().toStdString();
        ASSERT_TRUE(person.Release()) << person.error().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pressoes.Quantos() > 0 && solturas.Quantos() > 0; }, kEsperaMs))
            << "the program never took the press and the release";
        break;
      }
    }
  }

  // What the person does once the question shows.
  void NaPerguntaDoCaso(const CasoTardio& caso, const QPoint& onde) {
    if (caso.momento == Momento::NoMilissegundoDoFim) {
      NaPergunta([this](TfrmSobreRenomear& pergunta) {
        if (fimDaCaixa == nullptr || !fimDaCaixa->hora) {
          ADD_FAILURE() << "the box's going was never stamped";
        } else {
          EXPECT_TRUE(person.KeyStampedAt(fimDaCaixa->janela, Qt::Key_Escape, *fimDaCaixa->hora))
              << person.error().toStdString();
        }
        ResponderSeAberta(pergunta, "the Esc stamped as the box went");
      });
      return;
    }
    if (caso.momento == Momento::RetidaAtePergunta) {
      NaPergunta([this](TfrmSobreRenomear& pergunta) {
        ASSERT_TRUE(person.LetPressGo()) << person.error().toStdString();
        ASSERT_TRUE(person.Release()) << person.error().toStdString();
        ResponderSeAberta(pergunta, "the person's Cancel");
      });
      return;
    }
    RespondeSobrescrever([this, &caso, &onde](TfrmSobreRenomear& pergunta) {
      // The form's None reached it, if at all, before the question came.
      if (caso.alvo == Alvo::FormularioAtras) formMarcado = TudoMarcado(pergunta.parentWidget());
      // The button, still held, is needed for the question.
      Solta();
      if (caso.momento == Momento::DepoisNaPergunta) {
        EXPECT_TRUE(person.Click(onde)) << person.error().toStdString();
      }
    });
  }

  // Once the program has read what the server sent so far, the question
  // must have gone with the Cancel that `cancelamento` tells; if not, the
  // person answers it.
  void ResponderSeAberta(TfrmSobreRenomear& pergunta, const char* cancelamento) {
    person.Keyboard().Settle([this, cancelamento, aberta = QPointer<TfrmSobreRenomear>(&pergunta)] {
      if (aberta == nullptr || !aberta->isVisible()) return;
      ADD_FAILURE() << "the question stayed open after " << cancelamento << " reached the program";
      ClicaSobrescrever(*aberta);
    });
  }

  // The person lets go of the button, if held.
  void Solta() {
    if (person.Holding()) {
      EXPECT_TRUE(person.Release()) << person.error().toStdString();
    }
  }

  static bool TudoMarcado(QWidget* janela) {
    auto* form = qobject_cast<TfrmExportar*>(janela);
    if (form == nullptr) return false;
    for (int i = 0; i < form->bsSkinCheckListBox->count(); ++i)
      if (form->bsSkinCheckListBox->item(i)->checkState() != Qt::Checked) return false;
    return true;
  }

  int pausas = 0;
  bool formMarcado = false;
  std::unique_ptr<FimDaCaixa> fimDaCaixa;
};

TEST_P(CancelaTardio, AGestureOnTheBoxCountsByItsServerTime) {
  const CasoTardio& caso = GetParam();
  if (caso.alvo == Alvo::CancelarEmPixelsDoQt && qApp->devicePixelRatio() == 1)
    GTEST_SKIP() << "where Qt's pixels are the server's, the point is the Cancel itself";
  ProgramaComPergunta();
  QPoint onde;
  AoPausar([this, &caso, &onde](QProgressDialog& caixa) {
    ASSERT_NO_FATAL_FAILURE(Gesto(caixa, caso, onde));
    if (caso.momento != Momento::PressaoLida) return;
    // The copy's next step comes once the box went.
    auto* form = qobject_cast<TfrmExportar*>(caixa.parentWidget());
    ASSERT_NE(form, nullptr);
    QObject::connect(form->pbProgresso, &QProgressBar::valueChanged, form, [this] { Solta(); });
  });
  NaPerguntaDoCaso(caso, onde);
  Exporta(Caminho("alvo.rec"));
  Solta();
  EXPECT_EQ(pausas, 1);
  if (caso.cancela) {
    // The question, if it came, went with the person's Cancel.
    const bool naPergunta =
        caso.momento == Momento::RetidaAtePergunta || caso.momento == Momento::NoMilissegundoDoFim;
    ExpectParouNaPergunta(naPergunta ? 1 : 0);
    return;
  }
  EXPECT_EQ(perguntas, 1);
  const QStringList mostrados = Mostrados();
  EXPECT_FALSE(!mostrados.isEmpty() && mostrados[0].startsWith(QStringLiteral("Exportação cancelada")))
      << mostrados.join('\n').toStdString();
  auto arquivo = Arquivo("alvo.rec");
  EXPECT_EQ(Setpoint(*arquivo, "mesma"), 99);
  EXPECT_EQ(Setpoint(*arquivo, "depois"), 30);
  if (caso.alvo == Alvo::FormularioAtras) {
    EXPECT_TRUE(formMarcado) << "the form took the click given while the box showed";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CancelaTardio,
    ::testing::Values(CasoTardio{"CliqueAntesDeEsconder", Alvo::Cancelar, Momento::AntesDeEsconder, true},
                      CasoTardio{"EscAntesDeEsconder", Alvo::Esc, Momento::AntesDeEsconder, true},
                      CasoTardio{"PressaoLidaSoltaDepois", Alvo::Cancelar, Momento::PressaoLida, true},
                      CasoTardio{"PressaoPelaPergunta", Alvo::Cancelar, Momento::PressaoPelaPergunta, true},
                      CasoTardio{"PressaoRetidaAtePergunta", Alvo::Cancelar, Momento::RetidaAtePergunta, true},
                      CasoTardio{"EscNoMilissegundoDoFim", Alvo::Esc, Momento::NoMilissegundoDoFim, true},
                      CasoTardio{"CliqueAoLado", Alvo::AoLadoDoCancelar, Momento::AntesDeEsconder, false},
                      CasoTardio{"PressaoLidaAoLado", Alvo::AoLadoDoCancelar, Momento::PressaoLida, false},
                      CasoTardio{"CliqueNoTexto", Alvo::TextoDaCaixa, Momento::AntesDeEsconder, false},
                      CasoTardio{"CliqueNoCancelarEmPixelsDoQt", Alvo::CancelarEmPixelsDoQt,
                                 Momento::AntesDeEsconder, false},
                      CasoTardio{"OutraTecla", Alvo::OutraTecla, Momento::AntesDeEsconder, false},
                      CasoTardio{"CliqueNoFormulario", Alvo::FormularioAtras, Momento::AntesDeEsconder, false},
                      CasoTardio{"CliqueDepoisNaPergunta", Alvo::Cancelar, Momento::DepoisNaPergunta, false},
                      CasoTardio{"ArrastoAteOCancelar", Alvo::Cancelar, Momento::ArrastoAteAqui, false},
                      CasoTardio{"ArrastoDoCancelarLido", Alvo::Cancelar, Momento::ArrastoDaquiLido, false}),
    [](const ::testing::TestParamInfo<CasoTardio>& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    Casos, CancelaCopia,
    ::testing::Values(Caso{"CliqueNaExportacao", Copia::Exportacao, Gesto::Clique},
                      Caso{"EscNaExportacao", Copia::Exportacao, Gesto::Esc},
                      Caso{"CliqueAntesDaPergunta", Copia::ExportacaoComPergunta, Gesto::Clique},
                      Caso{"EscAntesDaPergunta", Copia::ExportacaoComPergunta, Gesto::Esc},
                      Caso{"CliqueDepoisDeOutras", Copia::PerguntaDepoisDeOutras, Gesto::Clique},
                      Caso{"EscDepoisDeOutras", Copia::PerguntaDepoisDeOutras, Gesto::Esc},
                      Caso{"CliqueComEntradaAntes", Copia::EntradaAntesDaCaixa, Gesto::Clique},
                      Caso{"EscComEntradaAntes", Copia::EntradaAntesDaCaixa, Gesto::Esc},
                      Caso{"CliqueNaImportacao", Copia::Importacao, Gesto::Clique},
                      Caso{"EscNaImportacao", Copia::Importacao, Gesto::Esc},
                      Caso{"CliqueNaConferencia", Copia::Conferencia, Gesto::Clique},
                      Caso{"EscNaConferencia", Copia::Conferencia, Gesto::Esc}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace exchange::test
