// On screens smaller than the windows' designed sizes (800 x 600, a laptop's
// 1366 x 768 at 125 %, a netbook's 1024 x 600) every window fits the free
// area, every control lies inside its window, and the lists and the grid show
// some rows and scroll for the rest.
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include "components/visual/TvqSkinListView.h"
#include "frame/IniFile.h"
#include "tests/support/Grab.h"
#include "tests/windows/TransferFixture.h"
#include "windows/mainwindow/TfrmNexiloReceitas.h"

namespace windowtest {
namespace {

constexpr int kRack = 67;  // the 200-row rack
constexpr int kLinhasVistas = 3;

class TelasPequenas : public TransferFixture {
 protected:
  void Coloca(const char* secao, const QRect& tela, QSize tamanho) {
    IniFile ini(dir.file("data/Brivant/Telvix/"));
    ini.WriteInteger(secao, "Left", tela.x() + 5);
    ini.WriteInteger(secao, "Top", tela.y() + 5);
    ini.WriteInteger(secao, "Width", tamanho.width());
    ini.WriteInteger(secao, "Height", tamanho.height());
  }

  // A control inside a list's or grid's scrolled area is reached by scrolling.
  static bool Rolado(const QWidget& w) {
    for (const QWidget* p = &w; p->parentWidget() != nullptr; p = p->parentWidget()) {
      const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
      if (area != nullptr && p == area->viewport()) return true;
    }
    return false;
  }

  // The window's frame inside the screen's free area, and each control shown
  // inside the window.
  static void Cabe(QWidget& janela, const QRect& tela) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(tela.contains(janela.frameGeometry()))
        << janela.objectName().toStdString() << " frame " << janela.frameGeometry().width() << "x"
        << janela.frameGeometry().height() << " at " << janela.frameGeometry().x() << ","
        << janela.frameGeometry().y();
    for (QWidget* w : janela.findChildren<QWidget*>()) {
      if (w->window() != &janela || !w->isVisible() || Rolado(*w)) continue;
      const QRect onde(w->mapTo(&janela, QPoint(0, 0)), w->size());
      EXPECT_TRUE(janela.rect().contains(onde))
          << janela.objectName().toStdString() << "/" << w->objectName().toStdString() << " ("
          << w->metaObject()->className() << ") at " << onde.x() << "," << onde.y() << " " << onde.width()
          << "x" << onde.height() << " in " << janela.width() << "x" << janela.height();
    }
  }

  // At least a few rows show; when more rows exist, the scroll bar reaches them.
  static void MostraLinhas(QAbstractItemView& vista) {
    ASSERT_GT(vista.model()->rowCount(), 0) << vista.objectName().toStdString();
    int altura = 0;
    for (int r = 0; r < vista.model()->rowCount() && altura == 0; ++r) {
      for (int c = 0; c < vista.model()->columnCount() && altura == 0; ++c)
        altura = vista.visualRect(vista.model()->index(r, c)).height();
    }
    ASSERT_GT(altura, 0) << vista.objectName().toStdString();
    const int vistas = vista.viewport()->height() / altura;
    EXPECT_GE(vistas, kLinhasVistas) << vista.objectName().toStdString() << ": viewport "
                                     << vista.viewport()->height() << ", row " << altura;
    if (vista.model()->rowCount() > vistas) {
      EXPECT_TRUE(vista.verticalScrollBar()->isVisible()) << vista.objectName().toStdString();
      EXPECT_GT(vista.verticalScrollBar()->maximum(), 0) << vista.objectName().toStdString();
    }
  }
};

TEST_F(TelasPequenas, EveryWindowFitsAndItsListsAndGridShowRows) {
  StartNine();  // the data folder where the placements go
  const QList<QScreen*> telas = QGuiApplication::screens();
  for (int i = 0; i < telas.size(); ++i) {
    const QRect tela = telas.at(i)->availableGeometry();
    if (tela.width() >= TfrmNexilo::kLarguraMinima && tela.height() >= TfrmNexilo::kAlturaMinima) continue;
    SCOPED_TRACE(telas.at(i)->name().toStdString());
    TearDown();
    Coloca("Vexo", tela, {TfrmNexilo::kLarguraMinima, TfrmNexilo::kAlturaMinima});
    Coloca("Main", tela, {TfrmMainForm::kLarguraMinima, TfrmMainForm::kAlturaMinima});
    Coloca("VexoReceitas", tela, {TfrmNexiloReceitas::kLargura, TfrmNexiloReceitas::kAltura});
    StartNine();
    for (int k = 1; k <= 40 && Window().gridReceitas->topLevelItemCount() == 0; ++k)
      Store(100, -1, QString("Expositor de congelados %1").arg(k, 6, 10, QChar('0')));
    Window().CarregaReceitas();
    QCoreApplication::processEvents();
    for (const auto& m : sink.messages) ADD_FAILURE() << m.text.toStdString();
    Cabe(Window(), tela);
    MostraLinhas(*Window().gridReceitas);
    MostraLinhas(*Window().lvwReceitas);
    SaveGrab(Window(), QString("small-screen-main-%1").arg(telas.at(i)->name()));

    TfrmMainForm& editor = Novo(kRack);
    Cabe(editor, tela);
    MostraLinhas(*editor.ConfigPainel);
    SaveGrab(editor, QString("small-screen-editor-%1").arg(telas.at(i)->name()));
    editor.hide();

    auto* escolha = new TfrmNexiloReceitas(&Window());
    escolha->show();
    Cabe(*escolha, tela);
    MostraLinhas(*escolha->lvwReceitas);
    SaveGrab(*escolha, QString("small-screen-slots-%1").arg(telas.at(i)->name()));
    escolha->hide();
  }
}

}  // namespace
}  // namespace windowtest
