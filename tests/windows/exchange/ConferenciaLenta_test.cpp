// The import's check of a file on a slow medium: the windows are drawn and
// answer while the file is read, the copy's progress box shows with its
// Cancel, and a Cancel leaves the dialog as before the file was chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "tests/windows/ExchangeFixture.h"
#include "tests/windows/MeioLento.h"
#include "windows/exchange/TabelaImportacao.h"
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
  void Lista(std::function<void()> passo) {
    QTimer vez;
    vez.setInterval(0);
    QObject::connect(&vez, &QTimer::timeout, passo);
    vez.start();
    dialogo->SetArquivo(Caminho("lento.rec"));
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

  MeioLento meio{"lento.rec"};
  Janela janela;
  std::unique_ptr<TfrmImportar> dialogo;
  int pedida = -1;
};

TEST_F(ConferenciaLentaTest, ACancelDuringTheCheckLeavesTheDialogAsBeforeTheFileWasChosen) {
  bool cancelada = false;
  Lista([&] {
    if (cancelada || !JanelaDesenhadaNaLeitura()) return;
    auto* cancelar = CaixaVisivel()->findChild<QPushButton*>();
    ASSERT_NE(cancelar, nullptr);
    QTest::mouseClick(cancelar, Qt::LeftButton);
    cancelada = true;
    meio.SoltaTodas();
  });
  ASSERT_TRUE(cancelada);
  EXPECT_EQ(CaixaVisivel(), nullptr);
  EXPECT_EQ(dialogo->cdsDados2->Quantidade(), 0);
  EXPECT_FALSE(dialogo->btnImportar->isEnabled());
  EXPECT_TRUE(dialogo->btnCancelar->isEnabled());
  EXPECT_TRUE(dialogo->edArq->text().isEmpty());
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  // The same file listed again, whole.
  meio.SoltaTodas();
  dialogo->SetArquivo(Caminho("lento.rec"));
  EXPECT_EQ(dialogo->cdsDados2->Quantidade(), 3);
}

// Each read of the check waits for a drawing of the window with the box on
// screen; then the file lists whole, no word said of it.
TEST_F(ConferenciaLentaTest, ASlowFileIsListedWithTheWindowDrawnAtEachRead) {
  int desenhos = 0;
  Lista([&] {
    if (!JanelaDesenhadaNaLeitura()) return;
    ++desenhos;
    meio.Solta();
  });
  EXPECT_GT(desenhos, 0);
  EXPECT_EQ(desenhos, meio.Lidas());
  EXPECT_EQ(CaixaVisivel(), nullptr);
  EXPECT_TRUE(Mostrados().isEmpty()) << Mostrados().join('\n').toStdString();
  ASSERT_EQ(dialogo->cdsDados2->Quantidade(), 3);
  EXPECT_EQ((*dialogo->cdsDados2)[0].nome, "a");
  EXPECT_TRUE(dialogo->btnImportar->isEnabled());
}

}  // namespace
}  // namespace exchange::test
