// The PC list under a person's keys on a real X server, at 1,000 and at
// 20,000 recipes, and at 50, whose start's fill puts its rows in place where
// the larger ones make the list anew: at a start its first row is current, so that Space chooses
// it and Tab and Enter send it; a typed name lands on its row; and recipes
// deleted one after another by the keys leave the row after each one current,
// so that every move key goes on from there.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/BasesDeReceitas.h"
#include "components/TvqSqliteQuery.h"
#include "components/TvqSqliteServer.h"
#include "components/visual/TvqSkinListView.h"
#include "frame/DialogMessageSink.h"
#include "recipedb/TabelasApaga.h"
#include "tests/windows/TransferFixture.h"
#include "tests/xserver/JanelasNaTela.h"
#include "tests/xserver/XKeyboard.h"

namespace windowtest {
namespace {

using namespace std::chrono_literals;

// The recipes are of a model quick to load, which the device does not take;
// the first, which a start offers for a send, is of one it takes.
constexpr int kQueSeCarrega = 2;
constexpr int kQueSeEnvia = 100;

// Two names in the middle of the listing, one the start of the other's
// first letters: "receita 1" to "receita n" stand around them.
const QString kCabine = QStringLiteral("Cabine");
const QString kCamara = QStringLiteral("Camara");

// A step of the deletes by the keys: Delete and OK, or a key that chooses
// the recipe to delete next.
enum class Passo { Apaga, Abaixo, Acima, PaginaAbaixo, Fim, Espaco };

class ListaPCTeclas : public TransferFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The program started on a database of the case's size, on the device of
  // nine slots, its window holding the server's keyboard.
  void SetUp() override {
    TransferFixture::SetUp();
    ASSERT_TRUE(teclado.ok()) << teclado.error().toStdString();
    const int n = GetParam();
    const QString pasta = dir.file("data/Brivant/Telvix/");
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString arquivo = pasta + QStringLiteral("receitas.cfg");
    BasesDeReceitas::Escreve(arquivo, Bases().De(n));
    const QString umaEditavel = dir.file("editavel.cfg");
    BasesDeReceitas::Escreve(umaEditavel, Bases().De(1, BasesDeReceitas::Tipo::Editaveis));
    {
      TvqSqliteServer servidor;
      ASSERT_TRUE(servidor.Connect(arquivo));
      TvqSqliteQuery query(&servidor);
      const QStringList comandos = {
          QStringLiteral("attach database '%1' as uma").arg(umaEditavel),
          QStringLiteral("delete from %1 where id = 1").arg(recipedb::TabelaDoModelo(kQueSeCarrega, -1)),
          QStringLiteral("insert into %1 select * from uma.%1 where id = 1")
              .arg(recipedb::TabelaDoModelo(kQueSeEnvia, -1)),
          "update receitas set (modelo, tipo, versao) = "
          "(select modelo, tipo, versao from uma.receitas where id = 1) where id = 1",
          QStringLiteral("update receitas set nome = '%1' where id = %2").arg(kCabine).arg(n / 2),
          QStringLiteral("update receitas set nome = '%1' where id = %2").arg(kCamara).arg(n / 2 + 1)};
      for (const QString& comando : comandos) ASSERT_TRUE(query.Exec(comando)) << comando.toStdString();
    }
    Plug(NineSlots());
    Start();
    ASSERT_EQ(Pcs().topLevelItemCount(), n);
    // The device is read once the window shows, as its timer reads it: read
    // before any wait on the server, which a busy machine may make outlast
    // the timer's delay.
    ReadDevice();
    ASSERT_TRUE(Window().Conectado());
    platform::setMessageSink(&caixas);
    Window().activateWindow();
    ASSERT_TRUE(TemOTeclado(&Window()));
    ASSERT_EQ(QApplication::focusWidget(), &Pcs()) << "the window opens on the PC list";
  }
  void TearDown() override {
    platform::setMessageSink(&sink);
    TransferFixture::TearDown();
  }

  // The databases are made once a program, each as its contents.
  static BasesDeReceitas& Bases() {
    static BasesDeReceitas bases;
    return bases;
  }

  TvqSkinListView& Pcs() { return *Window().gridReceitas; }
  QTreeWidgetItem* Escolhida() {
    const QList<QTreeWidgetItem*> escolhidas = Pcs().selectedItems();
    return escolhidas.isEmpty() ? nullptr : escolhidas.first();
  }
  static std::string Nome(const QTreeWidgetItem* linha) {
    return linha ? linha->text(TfrmNexilo::kNome).toStdString() : "(none)";
  }
  bool Visivel(const QTreeWidgetItem& linha) {
    return Pcs().viewport()->rect().contains(Pcs().visualItemRect(&linha));
  }

  // The keys tapped together, as a person presses them, once they reached
  // the program.
  void Toca(std::vector<Qt::Key> teclas) {
    ASSERT_TRUE(teclado.Hold(std::move(teclas), 0ms, [] {}));
  }

  // Delete on the chosen recipe, and Enter on the question, which names it:
  // the recipe goes, nothing is selected, the list keeps its scroll, and the
  // row that took its place, or the one before it at the list's end, is
  // current.
  void ApagaPelasTeclas() {
    QTreeWidgetItem* escolhida = Escolhida();
    ASSERT_NE(escolhida, nullptr);
    const QString nome = escolhida->text(TfrmNexilo::kNome);
    const int linha = Pcs().indexOfTopLevelItem(escolhida);
    const int rolagem = Pcs().verticalScrollBar()->value();
    QString pergunta;
    teclado.Press({Qt::Key_Delete}, 0ms, [this, &pergunta] {
      auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (caixa == nullptr) return ADD_FAILURE() << "no question";
      EXPECT_TRUE(TemOTeclado(caixa));
      pergunta = caixa->text();
      teclado.Press({Qt::Key_Return}, 0ms, [] {});
    });
    ASSERT_TRUE(teclado.WaitSettled());
    EXPECT_TRUE(pergunta.contains(nome)) << pergunta.toStdString() << " does not name " << nome.toStdString();
    ASSERT_TRUE(Pcs().findItems(nome, Qt::MatchExactly, TfrmNexilo::kNome).isEmpty()) << "not deleted";
    EXPECT_EQ(Escolhida(), nullptr);
    const QTreeWidgetItem* lugar = Pcs().topLevelItem(std::min(linha, Pcs().topLevelItemCount() - 1));
    EXPECT_EQ(Nome(Pcs().currentItem()), Nome(lugar));
    EXPECT_EQ(Pcs().verticalScrollBar()->value(), std::min(rolagem, Pcs().verticalScrollBar()->maximum()));
  }

  // A key that chooses a recipe from the current row: the row below or above
  // it, one a page further down, the last, or the current row itself.
  void Escolhe(Passo passo) {
    if (passo == Passo::Apaga) return ApagaPelasTeclas();
    QTreeWidgetItem* corrente = Pcs().currentItem();
    ASSERT_NE(corrente, nullptr) << "no current row";
    const int linha = Pcs().indexOfTopLevelItem(corrente);
    // The keys, and the row they choose; none for a page.
    std::vector<Qt::Key> teclas{Qt::Key_PageDown};
    const QTreeWidgetItem* esperada = nullptr;
    switch (passo) {
      case Passo::Abaixo:
        teclas = {Qt::Key_Down};
        esperada = Pcs().itemBelow(corrente);
        break;
      case Passo::Acima:
        teclas = {Qt::Key_Up};
        esperada = Pcs().itemAbove(corrente);
        break;
      case Passo::Fim:
        teclas = {Qt::Key_Control, Qt::Key_End};
        esperada = Pcs().topLevelItem(Pcs().topLevelItemCount() - 1);
        break;
      case Passo::Espaco:
        teclas = {Qt::Key_Space};
        esperada = corrente;
        break;
      default:
        break;
    }
    Toca(teclas);
    QTreeWidgetItem* escolhida = Escolhida();
    ASSERT_NE(escolhida, nullptr) << "nothing chosen";
    if (esperada != nullptr) {
      EXPECT_EQ(Nome(escolhida), Nome(esperada));
    } else {
      EXPECT_GT(Pcs().indexOfTopLevelItem(escolhida), linha + 1) << Nome(escolhida);
    }
    EXPECT_TRUE(Visivel(*escolhida)) << Nome(escolhida);
  }

  XKeyboard teclado;
  DialogMessageSink caixas;
};

TEST_P(ListaPCTeclas, AtAStartSpaceChoosesTheFirstRowAndTabAndEnterSendIt) {
  Toca({Qt::Key_Space});
  EXPECT_EQ(Nome(Escolhida()), "receita 1");
  EXPECT_TRUE(Window().btnExportar->isEnabled()) << "the send is not offered";
  Toca({Qt::Key_Tab});
  ASSERT_EQ(QApplication::focusWidget(), Window().btnExportar);
  QString aberta;
  teclado.Press({Qt::Key_Return}, 0ms, [this, &aberta] {
    QWidget* escolha = QApplication::activeModalWidget();
    aberta = Classe(escolha);
    if (escolha != nullptr && TemOTeclado(escolha)) teclado.Press({Qt::Key_Escape}, 0ms, [] {});
  });
  ASSERT_TRUE(teclado.WaitSettled());
  EXPECT_EQ(aberta.toStdString(), "TfrmNexiloReceitas");
}

// Letters typed one after another: each within the keyboard's interval of
// the one before, however busy the machine.
TEST_P(ListaPCTeclas, ATypedNameLandsOnItsRow) {
  const int intervalo = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(INT_MAX);
  for (const Qt::Key letra : {Qt::Key_C, Qt::Key_A, Qt::Key_M}) Toca({letra});
  QApplication::setKeyboardInputInterval(intervalo);
  QTreeWidgetItem* escolhida = Escolhida();
  ASSERT_NE(escolhida, nullptr) << "nothing chosen";
  EXPECT_EQ(Nome(escolhida), kCamara.toStdString());
  EXPECT_EQ(Pcs().currentItem(), escolhida);
  EXPECT_TRUE(Visivel(*escolhida));
}

TEST_P(ListaPCTeclas, RecipesDeletedOneAfterAnotherByTheKeysKeepThePlace) {
  QTreeWidgetItem* primeira = Pcs().topLevelItem(GetParam() / 4);
  Pcs().setCurrentItem(primeira);
  Pcs().scrollToItem(primeira, QAbstractItemView::PositionAtCenter);
  for (const Passo passo : {Passo::Apaga, Passo::Abaixo, Passo::Apaga, Passo::Acima, Passo::Apaga,
                            Passo::PaginaAbaixo, Passo::Apaga, Passo::Fim, Passo::Apaga, Passo::Espaco}) {
    SCOPED_TRACE(static_cast<int>(passo));
    Escolhe(passo);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Receitas, ListaPCTeclas, ::testing::Values(50, 1000, 20000),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param);
                         });

}  // namespace
}  // namespace windowtest
