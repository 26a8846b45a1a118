// The import's check and listing of a file on a slow medium, and the
// export's opening of an existing one: the windows are drawn and answer
// while the file is read, the copy's progress box shows with its Cancel, and
// a Cancel leaves the dialog as before the file was chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>

#include "tests/recipedb/ArquivosAlheios.h"
#include "tests/windows/ExchangeFixture.h"
#include "tests/windows/MeioLento.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"

namespace exchange::test {
namespace {

// A window of the program behind the dialog, which counts its drawings.
class Janela : public QWidget {
 public:
  int pinturas = 0;

 protected:
  bool event(QEvent* evento) override {
    if (evento->type() == QEvent::Paint) ++pinturas;
    return QWidget::event(evento);
  }
};

QProgressDialog* CaixaVisivel() {
  for (QWidget* janela : QApplication::topLevelWidgets()) {
    if (auto* caixa = qobject_cast<QProgressDialog*>(janela); caixa != nullptr && caixa->isVisible()) return caixa;
  }
  return nullptr;
}

// Past any delay of the box.
constexpr std::int64_t kLongaMs = 60000;

// Counts the turns of the opening's wait, each once it is done: the wait
// turns on a timer of its own, the one timer of the windows' thread here
// that repeats with an interval and has no owner, and a slot connected to
// it after the opening's own runs after that.
class VoltasDaEspera : public QObject {
 public:
  VoltasDaEspera() { QCoreApplication::instance()->installEventFilter(this); }
  ~VoltasDaEspera() override { QCoreApplication::instance()->removeEventFilter(this); }
  VoltasDaEspera(const VoltasDaEspera&) = delete;
  VoltasDaEspera& operator=(const VoltasDaEspera&) = delete;

  int Feitas() const { return feitas; }
  // From now on the wait turns no more, as on a machine too busy to give
  // it its next turn before the opening ends.
  void Retem() { retidas = true; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::Timer) return false;
    auto* timer = qobject_cast<QTimer*>(objeto);
    if (timer != nullptr && timer == volta) return retidas;
    if (timer == nullptr || timer->parent() != nullptr || timer->isSingleShot() || timer->interval() == 0)
      return false;
    volta = timer;
    connect(timer, &QTimer::timeout, this, [this] { ++feitas; });
    return false;
  }

 private:
  QPointer<QTimer> volta;
  int feitas = 0;
  bool retidas = false;
};

class ConferenciaLentaTest : public ExchangeTest {
 protected:
  ConferenciaLentaTest() {
    {
      auto arquivo = Arquivo("lento.rec");
      Grava(*arquivo, "a", 1);
      Grava(*arquivo, "b", 2);
      Grava(*arquivo, "c", 3);
    }
    janela.resize(300, 200);
    janela.show();
    dialogo = std::make_unique<TfrmImportar>(&janela);
  }
  // Runs `passo` at each turn of the windows' thread while the dialog lists
  // the file, as ExecutaImportacao does before the dialog shows.
  void Lista(const std::function<void()>& passo) { Enquanto(passo, ListaOArquivo()); }
  std::function<void()> ListaOArquivo() {
    return [this] { dialogo->SetArquivo(Caminho("lento.rec")); };
  }
  // Runs `passo` at each turn of the windows' thread while `acao` runs.
  static void Enquanto(const std::function<void()>& passo, const std::function<void()>& acao) {
    QTimer vez;
    vez.setInterval(0);
    QObject::connect(&vez, &QTimer::timeout, passo);
    vez.start();
    acao();
  }
  // While `acao` runs, lets each read go once the window was drawn with the
  // box on screen: every read waits for a drawing.
  void DesenhadaACadaLeitura(const std::function<void()>& acao) {
    int desenhos = 0;
    Enquanto(
        [&] {
          if (!JanelaDesenhadaNaLeitura()) return;
          ++desenhos;
          meio.Solta();
        },
        acao);
    EXPECT_GT(desenhos, 0);
    EXPECT_EQ(desenhos, meio.Lidas());
    EXPECT_EQ(CaixaVisivel(), nullptr);
  }
  // While `acao` runs, clicks the box's Cancel once the window was drawn
  // with the box on screen, then does `depois` and lets every read go.
  void CancelaNaLeitura(const std::function<void()>& acao, const std::function<void()>& depois = {}) {
    bool cancelada = false;
    Enquanto(
        [&] {
          if (cancelada || !JanelaDesenhadaNaLeitura()) return;
          ClicaCancelar();
          cancelada = true;
          if (depois) depois();
          meio.SoltaTodas();
        },
        acao);
    ASSERT_TRUE(cancelada);
  }

  // Whether the window was drawn anew while a read waits with the box on
  // screen: asked for a drawing at one turn, it must have drawn at a later
  // one. A read that waits is long: the clock passes the box's delays.
  bool JanelaDesenhadaNaLeitura() {
    if (meio.Esperando()) fakeClock.now += kLongaMs;
    if (!meio.Esperando() || CaixaVisivel() == nullptr) {
      pedida = -1;
      return false;
    }
    if (pedida >= 0 && janela.pinturas > pedida) {
      pedida = -1;
      return true;
    }
    if (pedida < 0) {
      pedida = janela.pinturas;
      janela.update();
    }
    return false;
  }

  static void ClicaCancelar() {
    auto* cancelar = CaixaVisivel()->findChild<QPushButton*>();
    ASSERT_NE(cancelar, nullptr);
    QTest::mouseClick(cancelar, Qt::LeftButton);
  }

  // The dialog as before the file was chosen, no word said of the file.
  void ComoAntesDoArquivo() {
    EXPECT_EQ(CaixaVisivel(), nullptr);
    EXPECT_EQ(dialogo->cdsDados2->Quantidade(), 0);
    EXPECT_FALSE(dialogo->btnImportar->isEnabled());
    EXPECT_TRUE(dialogo->btnCancelar->isEnabled());
    EXPECT_TRUE(dialogo->edArq->text().isEmpty());
    EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  }

  MeioLento meio{"lento.rec"};
  Janela janela;
  std::unique_ptr<TfrmImportar> dialogo;
  int pedida = -1;
};

TEST_F(ConferenciaLentaTest, ACancelDuringTheCheckLeavesTheDialogAsBeforeTheFileWasChosen) {
  ASSERT_NO_FATAL_FAILURE(CancelaNaLeitura(ListaOArquivo()));
  ComoAntesDoArquivo();
  // The same file listed again, whole.
  meio.SoltaTodas();
  dialogo->SetArquivo(Caminho("lento.rec"));
  EXPECT_EQ(dialogo->cdsDados2->Quantidade(), 3);
}

// A Cancel given as the check's last read goes, which the check's end
// overtakes before the wait's next turn, counts all the same.
TEST_F(ConferenciaLentaTest, ACancelThatTheChecksEndOvertakesStillCounts) {
  VoltasDaEspera voltas;
  ASSERT_NO_FATAL_FAILURE(CancelaNaLeitura(ListaOArquivo(), [&voltas] { voltas.Retem(); }));
  ComoAntesDoArquivo();
}

// A Cancel given as the listing reads the file's last page of headers,
// after its checks: the statement that lists is stopped in hand, and the
// error it then raises goes with the listing, never shown after the
// person's own Cancel. The file's many long names fill pages of headers
// that its small suggested cache (as another program may leave) cannot
// keep, so the listing reads them from the medium again; each read after
// the Cancel waits for a turn of the wait that came after it, which stops
// the statement.
TEST_F(ConferenciaLentaTest, NoErrorOfTheListingStoppedByTheCancelIsShown) {
  {
    RawDb db(Caminho("lento.rec"));
    ASSERT_TRUE(db.Exec(QStringLiteral("pragma default_cache_size = 10")));
    ASSERT_TRUE(db.Exec(
        QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 100) "
                       "insert into receitas(id, nome, modelo) select 100 + i, printf('r%03d', i) || "
                       "hex(zeroblob(500)), 2 from n")));
  }
  const QStringList programa = Cabecalhos(CaminhoPrograma());
  meio.SoltaTodas();
  dialogo->SetArquivo(Caminho("lento.rec"));
  ASSERT_EQ(dialogo->cdsDados2->Quantidade(), 103);
  const int todas = meio.Lidas();

  dialogo = std::make_unique<TfrmImportar>(&janela);
  MeioLento lento{"lento.rec"};
  VoltasDaEspera voltas;
  bool cancelada = false;
  // The turns done when the Cancel was given, then at each read let go.
  int vistaEm = -1;
  Enquanto(
      [&] {
        if (!lento.Esperando()) return;
        if (!cancelada) {
          if (lento.Lidas() < todas - 1) {
            lento.Solta();
            return;
          }
          fakeClock.now += kLongaMs;
          if (CaixaVisivel() == nullptr) return;
          ClicaCancelar();
          cancelada = true;
          vistaEm = voltas.Feitas();
          return;
        }
        if (voltas.Feitas() == vistaEm) return;
        vistaEm = voltas.Feitas();
        lento.Solta();
      },
      ListaOArquivo());
  ASSERT_TRUE(cancelada);
  EXPECT_EQ(lento.Lidas(), todas);
  ComoAntesDoArquivo();
  EXPECT_EQ(Cabecalhos(CaminhoPrograma()), programa);
}

// Where the person cancels the check: at its first read, as the
// connection opens and before any statement of it runs, or halfway through
// the file, inside a statement of the checks; `muda`: another program
// commits to the file then, and the checks run again on a new connection.
struct CasoDoCancel {
  const char* nome;
  bool metade;
  bool muda;
};

void PrintTo(const CasoDoCancel& caso, std::ostream* saida) {
  *saida << caso.nome;
}

const CasoDoCancel kCasosDoCancel[] = {
    {"AtTheFirstRead", false, false},
    {"HalfwayAsTheFileChanges", true, true},
};

class CancelDaConferenciaTest : public ConferenciaLentaTest, public ::testing::WithParamInterface<CasoDoCancel> {};

// An interrupt asked while no statement of the connection runs, or of the
// connection before, is lost: each turn of the wait after the Cancel stops
// the connection open then. Each read waits for a turn of the wait that
// came after it; the checks stop within a few reads of the file's hundreds
// of pages.
TEST_P(CancelDaConferenciaTest, StopsTheChecksWithinAFewReads) {
  const CasoDoCancel& caso = GetParam();
  const QString caminho = Caminho("lento.rec");
  // Read as it lies (no lock holds another program off), on many pages.
  ASSERT_TRUE(recipedb::test::EmPaginasPequenasSemLog(caminho));
  constexpr int kBytesPorPagina = 512;
  constexpr int kLidasAposCancel = 12;
  const qint64 paginas = QFileInfo(caminho).size() / kBytesPorPagina;
  ASSERT_GT(paginas, 10 * kLidasAposCancel);
  VoltasDaEspera voltas;
  bool cancelada = false;
  int lidasNoCancel = 0;
  int inicioNoCancel = 0;
  // The turns done when the read that waits was seen; none seen.
  int vistaEm = -1;
  Lista([&] {
    if (!meio.Esperando()) return;
    if (!cancelada) {
      if (caso.metade && meio.Lidas() < paginas / 2) {
        meio.Solta();
        return;
      }
      fakeClock.now += kLongaMs;
      if (CaixaVisivel() == nullptr) return;
      ClicaCancelar();
      if (caso.muda) {
        EXPECT_TRUE(recipedb::test::GravaEFecha(caminho, {recipedb::test::kSomaCem}));
      }
      cancelada = true;
      lidasNoCancel = meio.Lidas();
      inicioNoCancel = meio.LidasDoInicio();
      vistaEm = voltas.Feitas();
      return;
    }
    // Past the bound the test has failed: the rest is read at once.
    if (meio.Lidas() - lidasNoCancel > kLidasAposCancel) meio.SoltaTodas();
    if (vistaEm < 0) vistaEm = voltas.Feitas();
    if (voltas.Feitas() == vistaEm) return;
    vistaEm = -1;
    meio.Solta();
  });
  ASSERT_TRUE(cancelada);
  // A new connection read the file's header.
  if (caso.muda) {
    EXPECT_GT(meio.LidasDoInicio(), inicioNoCancel);
  }
  EXPECT_LE(meio.Lidas() - lidasNoCancel, kLidasAposCancel);
  ComoAntesDoArquivo();
}

INSTANTIATE_TEST_SUITE_P(Casos, CancelDaConferenciaTest, ::testing::ValuesIn(kCasosDoCancel),
                         [](const ::testing::TestParamInfo<CasoDoCancel>& info) { return info.param.nome; });

// The check's first read waits while the clock stands in the second before
// the box, through a turn of the wait, then the file is read: neither the
// box nor the dialog's bar showed at any turn, and the file lists whole.
TEST_F(ConferenciaLentaTest, ACheckThatEndsWithinASecondShowsNoBox) {
  constexpr std::int64_t kAntesDaCaixaMs = 1000;
  VoltasDaEspera voltas;
  const std::int64_t inicio = fakeClock.now;
  int vistaEm = -1;
  bool mostrou = false;
  Lista([&] {
    mostrou = mostrou || CaixaVisivel() != nullptr || !dialogo->pbProgresso->isHidden();
    if (!meio.Esperando()) return;
    if (vistaEm < 0) {
      fakeClock.now = inicio + kAntesDaCaixaMs - 1;
      vistaEm = voltas.Feitas();
      return;
    }
    if (voltas.Feitas() > vistaEm) meio.SoltaTodas();
  });
  EXPECT_GE(vistaEm, 0);
  EXPECT_FALSE(mostrou);
  EXPECT_EQ(dialogo->cdsDados2->Quantidade(), 3);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
}

// Each read of the check and of the listing waits for a drawing of the
// window with the box on screen, none read on the windows' thread; then the
// file lists whole, no word said of it.
TEST_F(ConferenciaLentaTest, ASlowFileIsListedWithTheWindowDrawnAtEachRead) {
  DesenhadaACadaLeitura(ListaOArquivo());
  EXPECT_EQ(meio.LidasNaJanela(), 0);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  ASSERT_EQ(dialogo->cdsDados2->Quantidade(), 3);
  EXPECT_EQ((*dialogo->cdsDados2)[0].nome, "a");
  EXPECT_TRUE(dialogo->btnImportar->isEnabled());
}

// The export of the program's recipe "x" into the existing file on the
// slow medium, from a dialog shown over the window.
class AberturaLentaTest : public ConferenciaLentaTest {
 protected:
  AberturaLentaTest() {
    Grava(Programa(), "x", 7);
    exportar = std::make_unique<TfrmExportar>(&janela);
    exportar->CarregaReceitas();
    exportar->btTodasClick();
    exportar->show();
  }
  // The export's click on Exportar, the file chosen.
  std::function<void()> ExportaOArquivo() {
    return [this] {
      arquivos.push_back(Caminho("lento.rec"));
      exportar->setResult(-1);
      exportar->btExportarClick();
    };
  }
  void ExpectExportada() {
    EXPECT_EQ(exportar->result(), QDialog::Accepted);
    EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
    EXPECT_EQ(Cabecalhos(Caminho("lento.rec")).join(' ').toStdString(), "1:a:2 2:b:2 3:c:2 4:x:2");
  }

  std::unique_ptr<TfrmExportar> exportar;
};

// Each read of the opening's checks waits for a drawing of the window with
// the box on screen; then the recipe goes into the file.
TEST_F(AberturaLentaTest, AnExistingFileIsOpenedWithTheWindowDrawnAtEachRead) {
  DesenhadaACadaLeitura(ExportaOArquivo());
  ExpectExportada();
}

// The dialog stays as it was, the file too, nothing said; the same file
// chosen again takes the recipe.
TEST_F(AberturaLentaTest, ACancelDuringTheOpeningLeavesTheExportAsBefore) {
  const auto antes = Linhas(Caminho("lento.rec"));
  ASSERT_NO_FATAL_FAILURE(CancelaNaLeitura(ExportaOArquivo()));
  EXPECT_EQ(CaixaVisivel(), nullptr);
  EXPECT_EQ(exportar->result(), -1);
  EXPECT_TRUE(exportar->isVisible());
  EXPECT_TRUE(exportar->btExportar->isEnabled());
  EXPECT_FALSE(exportar->pbProgresso->isVisible());
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_TRUE(Linhas(Caminho("lento.rec")) == antes) << "the file was written";
  ExportaOArquivo()();
  ExpectExportada();
}

// The dialog's close while the opening reads the file, before the box
// shows (the clock stands in the opening's first second): the opening's
// Cancel. The dialog closes once the opening has stopped, nothing is
// written into the file, nothing is said and no box is left.
TEST_F(AberturaLentaTest, TheDialogsCloseBeforeTheBoxIsTheOpeningsCancel) {
  const auto antes = Linhas(Caminho("lento.rec"));
  bool fechada = false;
  Enquanto(
      [&] {
        if (fechada || !meio.Esperando()) return;
        EXPECT_EQ(CaixaVisivel(), nullptr);
        exportar->close();
        fechada = true;
        meio.SoltaTodas();
      },
      ExportaOArquivo());
  ASSERT_TRUE(fechada);
  EXPECT_TRUE(exportar->isVisible()) << "the dialog went while its opening went on";
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(exportar->isVisible());
  EXPECT_EQ(exportar->result(), QDialog::Rejected);
  EXPECT_EQ(CaixaVisivel(), nullptr);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  EXPECT_TRUE(Linhas(Caminho("lento.rec")) == antes) << "the file was written";
}

}  // namespace
}  // namespace exchange::test
