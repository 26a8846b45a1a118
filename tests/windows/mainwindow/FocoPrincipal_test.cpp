// Where the main window's focus is and how it shows: each list shows that it
// has the focus apart from the selection it keeps without it, and a send
// leaves the focus where the technician was, not on New.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <string>

#include "components/visual/TvqSkinListView.h"
#include "tests/support/Grab.h"
#include "tests/windows/TransferFixture.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"

namespace windowtest {
namespace {

constexpr int kPlain = 100;

class FocoPrincipal : public TransferFixture {
 protected:
  TvqSkinListView& Pcs() { return *Window().gridReceitas; }
  TvqSkinListView& Slots() { return *Window().lvwReceitas; }
  // The main window made the active one (a dialog of its own counts as active
  // for qWaitForWindowActive, so the wait is on the application's state).
  void Ativa() {
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Window(); }));
  }
  // Alfa on a nine-slot device, chosen in the PC list, and the send arrow
  // reached from there by Tab.
  void NaSeta() {
    StartNine();
    Store(kPlain, -1, "Alfa");
    Ativa();
    Choose("Alfa");
    Pcs().setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&Pcs(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Window().btnExportar);
  }
  // The focus once the main window is active again after a modal box, as a
  // window manager activates it (the offscreen platform leaves that to us).
  std::string FocoDepois() {
    Ativa();
    const QWidget* foco = QApplication::focusWidget();
    return foco ? foco->objectName().toStdString() : std::string();
  }
};

// The list as drawn with and without the focus, its selection unchanged,
// differs outside the selected row: the focus is not told by the row alone.
void ConfereFocoForaDaSelecao(TfrmNexilo& janela, TvqSkinListView& lista, const QString& nome) {
  ASSERT_NE(lista.currentItem(), nullptr);
  ASSERT_TRUE(lista.currentItem()->isSelected());
  lista.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(lista.hasFocus());
  const QImage comFoco = lista.grab().toImage();
  SaveGrab(janela, nome + "-com-foco");
  janela.btnNovo->setFocus(Qt::TabFocusReason);
  ASSERT_FALSE(lista.hasFocus());
  const QImage semFoco = lista.grab().toImage();
  SaveGrab(janela, nome + "-sem-foco");
  ASSERT_EQ(comFoco.size(), semFoco.size());
  QRect linha = lista.visualItemRect(lista.currentItem());
  linha.moveTopLeft(lista.viewport()->mapTo(&lista, linha.topLeft()));
  linha.setLeft(0);
  linha.setRight(lista.width());
  int diferentes = 0;
  for (int y = 0; y < comFoco.height(); ++y) {
    for (int x = 0; x < comFoco.width(); ++x) {
      if (!linha.contains(x, y) && comFoco.pixel(x, y) != semFoco.pixel(x, y)) ++diferentes;
    }
  }
  EXPECT_GT(diferentes, 0) << nome.toStdString() << ": the focus shows only where the selection is";
}

class FocoDasListas : public FocoPrincipal, public ::testing::WithParamInterface<int> {};

TEST_P(FocoDasListas, EachListShowsItsFocusApartFromTheSelectionItKeeps) {
  const int lang = GetParam();
  StartNine({4, 4}, lang);
  Store(kPlain, -1, "Alfa");
  Ativa();
  Choose("Alfa");
  ConfereFocoForaDaSelecao(Window(), Pcs(), QStringLiteral("lista-pc-%1").arg(lang));
  ClickAt(Slots(), 0, ColumnLeft(Slots(), TfrmNexilo::kNomeSlot) + 5);
  ConfereFocoForaDaSelecao(Window(), Slots(), QStringLiteral("lista-slots-%1").arg(lang));
}

INSTANTIATE_TEST_SUITE_P(Idiomas, FocoDasListas, ::testing::Values(1, 2, 3, 4));

TEST_F(FocoPrincipal, CancelInTheSlotChooserLeavesTheFocusOnTheSendArrow) {
  NaSeta();
  OnModal([](QWidget& dialog) {
    QTest::mouseClick(static_cast<TfrmNexiloReceitas&>(dialog).btnCancelar, Qt::LeftButton);
  });
  const QString antes = SlotName(1);
  QTest::keyClick(Window().btnExportar, Qt::Key_Return);
  EXPECT_EQ(SlotName(1), antes);
  ASSERT_TRUE(Window().btnExportar->isEnabled()) << "the offer stands";
  EXPECT_EQ(FocoDepois(), "btnExportar");
  SaveGrab(Window(), "main-window-cancel-slot-chooser");
}

// The arrow is off after a send until another row is clicked: the focus goes
// back to the PC list it follows, whose Tab reaches the arrow again.
TEST_F(FocoPrincipal, AfterASendTheFocusIsBesideTheSendArrowNotOnNew) {
  NaSeta();
  OnModal([](QWidget& dialog) { DoubleClick(*static_cast<TfrmNexiloReceitas&>(dialog).lvwReceitas, 1); });
  QTest::keyClick(Window().btnExportar, Qt::Key_Return);
  ASSERT_EQ(SlotName(1), "Alfa");
  ASSERT_FALSE(Window().btnExportar->isEnabled());
  EXPECT_EQ(FocoDepois(), "gridReceitas");
  SaveGrab(Window(), "main-window-after-send-focus");
}

}  // namespace
}  // namespace windowtest
