// A click on another row of the editor's grid while the value box holds a
// value its row refuses, on a real X server with the real message box: the
// refusal shows once, over the row the value was typed for (the table has
// not moved to the clicked row behind it), and once it is answered the row,
// the selection and the typed value are where they were.
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "frame/DialogMessageSink.h"
#include "grid/StringGridModel.h"
#include "tests/windows/TfrmMainFormFixture.h"
#include "tests/xserver/JanelasNaTela.h"
#include "tests/xserver/XPerson.h"

namespace windowtest {
namespace {

constexpr int kPlain = 100;  // one table of plain numbers
const QString kAcimaDeTudo = QStringLiteral("99999");  // above every plain row's maximum

class CliqueNaGrade : public EditorFixture {
 protected:
  void TearDown() override {
    platform::setMessageSink(&sink);
    EditorFixture::TearDown();
  }

  XPerson pessoa;
  DialogMessageSink caixas;
};

TEST_F(CliqueNaGrade, AClickOnAnotherRowOverARefusedValueKeepsTheRowAndItsSelection) {
  ASSERT_TRUE(pessoa.ok()) << pessoa.error().toStdString();
  TfrmMainForm& editor = Ativo(Novo(kPlain));
  const int linha = LinhaNumerica();
  ASSERT_GT(linha, 0);
  const int outra = linha + 1 < Grade().RowCount() ? linha + 1 : linha - 1;
  Grade().SetRow(linha);
  editor.edValor->setFocus();
  QTest::keyClicks(editor.edValor, kAcimaDeTudo);
  platform::setMessageSink(&caixas);

  QTableView& tabela = *editor.ConfigPainel;
  const QModelIndex alvo = tabela.model()->index(outra, 1);
  tabela.scrollTo(alvo);
  const QPoint clique = tabela.viewport()->mapToGlobal(tabela.visualRect(alvo).center());
  int caixasVistas = 0;
  QString texto;
  int atualAtras = -1;  // the table's current row behind the box
  QModelIndexList selecionadasAtras;
  // The refusal's box answered with Enter, from the loop it runs.
  pessoa.Click(clique, 1, [&] {
    auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (caixa == nullptr) return;
    ++caixasVistas;
    texto = caixa->text();
    atualAtras = tabela.currentIndex().row();
    selecionadasAtras = tabela.selectionModel()->selectedRows();
    pessoa.Keyboard().Press({Qt::Key_Return}, XKeyboard::Tap(), [] {
      if (auto* outraCaixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        outraCaixa->reject();
    });
  });
  ASSERT_TRUE(pessoa.Keyboard().WaitSettled());
  ASSERT_TRUE(QTest::qWaitFor([&editor] { return QApplication::activeModalWidget() == &editor; }, kEsperaMs));
  // The window manager gives the editor the keyboard back once the box is
  // gone, a moment after the box's loop has ended.
  ASSERT_TRUE(TemOTeclado(&editor));

  EXPECT_EQ(caixasVistas, 1);
  EXPECT_EQ(texto.toStdString(), "Valor fora dos limites");
  // The click asked before the table moved: behind the question the row
  // stands where the value was typed.
  EXPECT_EQ(atualAtras, linha);
  ASSERT_EQ(selecionadasAtras.size(), 1);
  EXPECT_EQ(selecionadasAtras[0].row(), linha);
  EXPECT_EQ(Grade().Row(), linha);
  EXPECT_EQ(tabela.currentIndex().row(), linha);
  const QModelIndexList selecionadas = tabela.selectionModel()->selectedRows();
  ASSERT_EQ(selecionadas.size(), 1);
  EXPECT_EQ(selecionadas[0].row(), linha);
  EXPECT_EQ(editor.edValor->text(), kAcimaDeTudo);
  EXPECT_EQ(QApplication::focusWidget(), editor.edValor);
}

}  // namespace
}  // namespace windowtest
