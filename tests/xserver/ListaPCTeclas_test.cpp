// The PC list under a person's keys on a real X server, at 1,000 and at
// 20,000 recipes, and at 50, whose start's fill puts its rows in place where
// the larger ones make the list anew: at a start its first row is current, so that Space chooses
// it and Tab and Enter send it; a typed name lands on its row; and recipes
// deleted one after another by the keys leave the row after each one current,
// so that every move key goes on from there. At 1,000 recipes: a move key
// that stays on the first row at a start chooses it, for Enter and Delete;
// and a name typed after a click on another column's cell is looked for
// among the names.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <ostream>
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
#include "tests/xserver/XPerson.h"
#include "windows/editor/TfrmMainForm.h"

namespace windowtest {
namespace {

// The recipes are of a model quick to load, which the device does not take;
// the first, which a start offers for a send, is of one it takes.
constexpr int kQueSeCarrega = 2;
constexpr int kQueSeEnvia = 100;

// Two names in the middle of the listing, one the start of the other's
// first letters: "receita 1" to "receita n" stand around them.
const QString kCabine = QStringLiteral("Cabine");
const QString kCamara = QStringLiteral("Camara");
// Names that begin with a letter made with a dead key, each beside the name
// with the bare letter, after those two.
const QStringList kAcentuadas = {QStringLiteral("Agua gelada"), QStringLiteral("Água gelada"),
                                 QStringLiteral("Elan"),        QStringLiteral("Élan"),
                                 QStringLiteral("Onibus"),      QStringLiteral("Ônibus"),
                                 QStringLiteral("Anodo"),       QStringLiteral("Ãnodo")};
// The size of the cases that do not depend on it.
constexpr int kReceitas = 1000;
// A key tapped alone, or with others held (Shift).
using Toque = std::vector<Qt::Key>;

// A step of the deletes by the keys: Delete and OK, or a key that chooses
// the recipe to delete next.
enum class Passo { Apaga, Abaixo, Acima, PaginaAbaixo, Fim, Espaco };

class ListaPC : public TransferFixture {
 protected:
  // The program started on a database of the case's size, on the device of
  // nine slots, its window holding the server's keyboard.
  void SetUp() override {
    TransferFixture::SetUp();
    ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
    const int n = Receitas();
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
      QStringList comandos = {
          QStringLiteral("attach database '%1' as uma").arg(umaEditavel),
          QStringLiteral("delete from %1 where id = 1").arg(recipedb::TabelaDoModelo(kQueSeCarrega, -1)),
          QStringLiteral("insert into %1 select * from uma.%1 where id = 1")
              .arg(recipedb::TabelaDoModelo(kQueSeEnvia, -1)),
          "update receitas set (modelo, tipo, versao) = "
          "(select modelo, tipo, versao from uma.receitas where id = 1) where id = 1",
          QStringLiteral("update receitas set nome = '%1' where id = %2").arg(kCabine).arg(n / 2),
          QStringLiteral("update receitas set nome = '%1' where id = %2").arg(kCamara).arg(n / 2 + 1)};
      for (int i = 0; i < kAcentuadas.size(); ++i) {
        comandos << QStringLiteral("update receitas set nome = '%1' where id = %2")
                        .arg(kAcentuadas[i])
                        .arg(n / 2 + 2 + i);
      }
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
  virtual int Receitas() const { return kReceitas; }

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
  void Toca(Toque teclas) {
    ASSERT_TRUE(teclado.Hold(std::move(teclas), XKeyboard::Tap(), [] {}));
  }

  // Letters typed one after another: each within the keyboard's interval of
  // the one before, however busy the machine.
  void Digita(const std::vector<Toque>& toques) {
    const int intervalo = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(INT_MAX);
    for (const Toque& toque : toques) Toca(toque);
    QApplication::setKeyboardInputInterval(intervalo);
  }

  // The recipe named is chosen, current and in sight.
  void EscolhidaE(const QString& nome) {
    QTreeWidgetItem* escolhida = Escolhida();
    ASSERT_NE(escolhida, nullptr) << "nothing chosen";
    EXPECT_EQ(Nome(escolhida), nome.toStdString());
    EXPECT_EQ(Pcs().currentItem(), escolhida);
    EXPECT_TRUE(Visivel(*escolhida));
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
    teclado.Press({Qt::Key_Delete}, XKeyboard::Tap(), [this, &pergunta] {
      auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (caixa == nullptr) return ADD_FAILURE() << "no question";
      EXPECT_TRUE(TemOTeclado(caixa));
      pergunta = caixa->text();
      teclado.Press({Qt::Key_Return}, XKeyboard::Tap(), [] {});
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

  XPerson pessoa;
  XKeyboard& teclado = pessoa.Keyboard();
  DialogMessageSink caixas;
};

class ListaPCTeclas : public ListaPC, public ::testing::WithParamInterface<int> {
 protected:
  int Receitas() const override { return GetParam(); }
};

TEST_P(ListaPCTeclas, AtAStartSpaceChoosesTheFirstRowAndTabAndEnterSendIt) {
  Toca({Qt::Key_Space});
  EXPECT_EQ(Nome(Escolhida()), "receita 1");
  EXPECT_TRUE(Window().btnExportar->isEnabled()) << "the send is not offered";
  Toca({Qt::Key_Tab});
  ASSERT_EQ(QApplication::focusWidget(), Window().btnExportar);
  QString aberta;
  teclado.Press({Qt::Key_Return}, XKeyboard::Tap(), [this, &aberta] {
    QWidget* escolha = QApplication::activeModalWidget();
    aberta = Classe(escolha);
    if (escolha != nullptr && TemOTeclado(escolha)) teclado.Press({Qt::Key_Escape}, XKeyboard::Tap(), [] {});
  });
  ASSERT_TRUE(teclado.WaitSettled());
  EXPECT_EQ(aberta.toStdString(), "TfrmNexiloReceitas");
}

TEST_P(ListaPCTeclas, ATypedNameLandsOnItsRow) {
  Digita({{Qt::Key_C}, {Qt::Key_A}, {Qt::Key_M}});
  EscolhidaE(kCamara);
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

// A move key whose row is the first, the current one at a start, and the
// key then given to the recipe it chose.
enum class Depois { Enter, Delete };
struct PrimeiraTecla {
  const char* nome;
  Toque tecla;
  Depois depois;
};

void PrintTo(const PrimeiraTecla& caso, std::ostream* os) { *os << caso.nome; }

class ListaPCPrimeiraTecla : public ListaPC, public ::testing::WithParamInterface<PrimeiraTecla> {};

TEST_P(ListaPCPrimeiraTecla, AtAStartAKeyThatStaysOnTheFirstRowChoosesIt) {
  Toca(GetParam().tecla);
  EscolhidaE(QStringLiteral("receita 1"));
  if (HasFatalFailure()) return;
  if (GetParam().depois == Depois::Delete) return ApagaPelasTeclas();
  std::string editada = "(no editor)";
  teclado.Press({Qt::Key_Return}, XKeyboard::Tap(), [this, &editada] {
    auto* editor = qobject_cast<TfrmMainForm*>(QApplication::activeModalWidget());
    if (editor == nullptr) return;
    editada = editor->ReceitaAtual().nome.toStdString();
    EXPECT_TRUE(TemOTeclado(editor));
    teclado.Press({Qt::Key_Escape}, XKeyboard::Tap(), [] {});
  });
  ASSERT_TRUE(teclado.WaitSettled());
  EXPECT_EQ(editada, "receita 1");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Receitas, ListaPCPrimeiraTecla,
    ::testing::Values(PrimeiraTecla{"HomeEnter", {Qt::Key_Home}, Depois::Enter},
                      PrimeiraTecla{"UpDelete", {Qt::Key_Up}, Depois::Delete},
                      PrimeiraTecla{"PageUpEnter", {Qt::Key_PageUp}, Depois::Enter},
                      PrimeiraTecla{"CtrlHomeDelete", {Qt::Key_Control, Qt::Key_Home}, Depois::Delete}),
    [](const ::testing::TestParamInfo<PrimeiraTecla>& info) { return info.param.nome; });

// The keys of a name's first letters on a Brazilian layout, a dead key among
// them, and the recipe they land on.
struct Acentuada {
  const char* nome;
  std::vector<Toque> toques;
  const char* receita;
};

void PrintTo(const Acentuada& caso, std::ostream* os) { *os << caso.nome; }

class ListaPCAcentuada : public ListaPC, public ::testing::WithParamInterface<Acentuada> {
 protected:
  void SetUp() override {
    ListaPC::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(teclado.SetLayout(QStringLiteral("br")));
  }
  // The server's own layout again, for the cases after in the same program.
  void TearDown() override {
    teclado.SetLayout(QStringLiteral("us"));
    ListaPC::TearDown();
  }
};

// The letter a dead key composes reaches the list as an input method's text,
// not as a key's.
TEST_P(ListaPCAcentuada, ANameBeginningWithALetterMadeWithADeadKeyIsFound) {
  Digita(GetParam().toques);
  EscolhidaE(QString::fromUtf8(GetParam().receita));
}

INSTANTIATE_TEST_SUITE_P(
    Receitas, ListaPCAcentuada,
    ::testing::Values(
        Acentuada{"AgudoE", {{Qt::Key_Dead_Acute}, {Qt::Key_E}}, "Élan"},
        Acentuada{"AgudoAMaiuscula", {{Qt::Key_Dead_Acute}, {Qt::Key_Shift, Qt::Key_A}}, "Água gelada"},
        Acentuada{"Circunflexo", {{Qt::Key_Shift, Qt::Key_Dead_Circumflex}, {Qt::Key_O}}, "Ônibus"},
        Acentuada{"TilEDepois", {{Qt::Key_Dead_Tilde}, {Qt::Key_A}, {Qt::Key_N}}, "Ãnodo"}),
    [](const ::testing::TestParamInfo<Acentuada>& info) { return info.param.nome; });

// A click on a cell of another column than the names' (the model's, the
// version's) of a row far from the name's: the name typed after is looked
// for among the names all the same.
class ListaPCClique : public ListaPC, public ::testing::WithParamInterface<int> {};

TEST_P(ListaPCClique, ANameTypedAfterAClickOnAnotherColumnIsFoundByTheName) {
  QTreeWidgetItem* linha = Pcs().topLevelItem(2);
  const QModelIndex celula = Pcs().indexFromItem(linha, GetParam());
  const QPoint clique = Pcs().viewport()->mapToGlobal(Pcs().visualRect(celula).center());
  pessoa.Click(clique, 1, [] {});
  ASSERT_TRUE(teclado.WaitSettled());
  ASSERT_EQ(Escolhida(), linha);
  ASSERT_EQ(Pcs().currentIndex().column(), GetParam());
  Digita({{Qt::Key_C}, {Qt::Key_A}, {Qt::Key_M}});
  EscolhidaE(kCamara);
}

INSTANTIATE_TEST_SUITE_P(Receitas, ListaPCClique, ::testing::Values(TfrmNexilo::kModelo, TfrmNexilo::kVersao),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == TfrmNexilo::kModelo ? "Modelo" : "Versao";
                         });

}  // namespace
}  // namespace windowtest
