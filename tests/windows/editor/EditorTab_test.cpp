// The recipe editor walked by the keyboard alone: Tab and Shift+Tab reach
// every control in the order they are laid out, each stop shows that it has
// the focus, and walking never moves the grid's row. Esc in the name box is
// the window's Esc: a typed name goes only after the discard question.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <string>
#include <tuple>
#include <vector>

#include "grid/StringGridModel.h"
#include "tests/support/Grab.h"
#include "tests/windows/TfrmMainFormFixture.h"

namespace windowtest {
namespace {

constexpr int kTresCaixas = 48;  // version, unit and range boxes over a long grid
const char* const kDescarte = "Os valores alterados não foram salvos. Deseja descartá-los?";

struct Parada {
  QWidget* foco = nullptr;
  QImage comFoco;
  int linha = 0;
};

class EditorTab : public EditorFixture {
 protected:
  // The controls a walk forward from the name box must meet, in their order.
  static std::vector<QWidget*> Ordem(TfrmMainForm& e) {
    std::vector<QWidget*> todos{e.edReceita, e.txtModelo};
    for (QComboBox* caixa : e.combosOpcao) todos.push_back(caixa);
    for (QWidget* w : std::initializer_list<QWidget*>{e.edValor, e.ConfigPainel, e.btnSalvar, e.btnDesfazer,
                                                      e.btnImprimir, e.btnCopy, e.btnSelect})
      todos.push_back(w);
    std::vector<QWidget*> alcancaveis;
    for (QWidget* w : todos) {
      if (w->isVisible() && w->isEnabled()) alcancaveis.push_back(w);
    }
    return alcancaveis;
  }

  // Presses the key `passos` times from the name box and records each stop.
  std::vector<Parada> Caminha(TfrmMainForm& editor, bool paraTras, std::size_t passos, const QString& nomeGrab) {
    editor.edReceita->setFocus(Qt::TabFocusReason);
    std::vector<Parada> paradas;
    for (std::size_t i = 0; i < passos; ++i) {
      QWidget* antes = QApplication::focusWidget();
      if (paraTras) {
        QTest::keyClick(antes, Qt::Key_Backtab, Qt::ShiftModifier);
      } else {
        QTest::keyClick(antes, Qt::Key_Tab);
      }
      Parada p;
      p.foco = QApplication::focusWidget();
      p.linha = Grade().Row();
      if (p.foco != nullptr) p.comFoco = p.foco->grab().toImage();
      if (p.foco == editor.ConfigPainel || p.foco == editor.btnSalvar)
        SaveGrab(editor, nomeGrab + "-" + p.foco->objectName());
      paradas.push_back(p);
    }
    return paradas;
  }

  // Each stop is drawn otherwise once the focus has gone on to another control.
  void ConfereFocoVisivel(TfrmMainForm& editor, const std::vector<Parada>& paradas) {
    for (const Parada& p : paradas) {
      if (p.foco == nullptr) continue;
      QWidget* outro = p.foco == editor.edReceita ? editor.edValor : editor.edReceita;
      outro->setFocus(Qt::TabFocusReason);
      EXPECT_NE(p.foco->grab().toImage(), p.comFoco) << p.foco->objectName().toStdString() << " shows no focus";
    }
  }

  void ConfereCaminho(TfrmMainForm& editor, bool paraTras, const QString& nomeGrab) {
    std::vector<QWidget*> esperado = Ordem(editor);
    // From the name box: forward the rest of the list, then the name box again.
    std::vector<QWidget*> seguinte(esperado.begin() + 1, esperado.end());
    seguinte.push_back(esperado.front());
    if (paraTras) seguinte.assign(esperado.rbegin(), esperado.rend());
    const int linha = Grade().Row();
    const std::vector<Parada> paradas = Caminha(editor, paraTras, seguinte.size(), nomeGrab);
    QStringList vistos;
    QStringList esperados;
    for (const Parada& p : paradas) vistos << (p.foco ? p.foco->objectName() : QStringLiteral("(none)"));
    for (const QWidget* w : seguinte) esperados << w->objectName();
    EXPECT_EQ(vistos.join(' ').toStdString(), esperados.join(' ').toStdString());
    for (const Parada& p : paradas) {
      if (p.foco == nullptr) continue;
      EXPECT_EQ(p.foco->window(), &editor);
      EXPECT_TRUE(p.foco->isVisible() && !p.foco->visibleRegion().isEmpty())
          << p.foco->objectName().toStdString();
      EXPECT_EQ(p.linha, linha) << "the grid's row moved at " << p.foco->objectName().toStdString();
    }
    ConfereFocoVisivel(editor, paradas);
  }
};

// Forward or backward, in each language (the boxes' widths differ by language).
class CaminhoPorTab : public EditorTab, public ::testing::WithParamInterface<std::tuple<bool, int>> {
 protected:
  bool ParaTras() const { return std::get<0>(GetParam()); }
  int Idioma() const { return std::get<1>(GetParam()); }
  // The second row selected as the technician selects it, from the value box.
  void Linha2(TfrmMainForm& editor) {
    editor.edValor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor.edValor, Qt::Key_Down);
    ASSERT_EQ(Grade().Row(), 2);
  }
  QString NomeGrab(const char* caso) const {
    return QStringLiteral("%1-%2-%3").arg(caso, ParaTras() ? "shift-tab" : "tab").arg(Idioma());
  }
};

TEST_P(CaminhoPorTab, ANewRecipeIsWalkedThroughEveryControlWithAVisibleFocusAndTheRowKept) {
  TfrmMainForm& editor = Ativo(Novo(kTresCaixas, Idioma()));
  Linha2(editor);
  ASSERT_GE(Ordem(editor).size(), 10u) << "name, model, boxes, value, grid and the toolbar";
  ConfereCaminho(editor, ParaTras(), NomeGrab("editor"));
  EXPECT_EQ(Grade().Row(), 2);
}

TEST_P(CaminhoPorTab, AStoredRecipeIsWalkedPastItsFixedModelAndOptions) {
  Start(Idioma());
  Store(kTresCaixas, -1, "Rack");
  TfrmMainForm& editor = Ativo(Gravada("Rack"));
  Linha2(editor);
  ASSERT_TRUE(editor.btnImprimir->isEnabled());
  ConfereCaminho(editor, ParaTras(), NomeGrab("editor-gravada"));
}

INSTANTIATE_TEST_SUITE_P(SentidosEIdiomas, CaminhoPorTab,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(1, 2, 3, 4)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "ShiftTab" : "Tab") +
                                  std::to_string(std::get<1>(info.param));
                         });

// --- Esc in the name box ---

TEST_F(EditorTab, EscInTheNameBoxOfANewRecipeAsksBeforeTheTypedNameGoes) {
  TfrmMainForm& editor = Ativo(Novo(kTresCaixas));
  ASSERT_EQ(QApplication::focusWidget(), editor.edReceita);
  QTest::keyClicks(editor.edReceita, "Rack A");
  QTest::keyClick(editor.edReceita, Qt::Key_Escape);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(kDescarte));
  EXPECT_TRUE(editor.isVisible()) << "Cancel keeps the window";
  EXPECT_EQ(editor.edReceita->text(), "Rack A") << "and the name";

  // A second Esc asks again; OK discards.
  sink.answers.push_back(platform::Ok);
  QTest::keyClick(editor.edReceita, Qt::Key_Escape);
  EXPECT_EQ(sink.messages.size(), 2u);
  EXPECT_FALSE(editor.isVisible());
}

}  // namespace
}  // namespace windowtest
