/*
 * Brings up the recipe editor for tests and reads or types into its grid. The editor methods start
 * the main window on first use, so a language given later has no effect, and then set the editor's
 * content before showing it. The grid helpers work on that same editor, so one of the former must
 * have run first.
 */
#include "tests/windows/TfrmMainFormFixture.h"

#include <algorithm>

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "catalogue/Funcao.h"
#include "catalogue/Modelos.h"
#include "grid/Construtores.h"
#include "grid/CopiaValores.h"
#include "grid/StringGridModel.h"
#include "windows/UdmNexilo.h"

namespace windowtest {

TfrmMainForm& EditorFixture::Editor(int lang) {
  if (!frm_) Start(lang);
  return EditorReceitas();
}

TfrmMainForm& EditorFixture::Novo(int modelo, int lang) {
  TfrmMainForm& editor = Editor(lang);
  editor.nomeModeloEscolhido = Nome(modelo);
  editor.SetModo(TfrmMainForm::kModoNovo);
  editor.show();
  return editor;
}

TfrmMainForm& EditorFixture::Gravada(const QString& nome) {
  TfrmMainForm& editor = Editor();
  editor.EditaReceita(Stored(nome));
  editor.show();
  return editor;
}

TfrmMainForm& EditorFixture::Ativo(TfrmMainForm& editor) {
  // Stopped before the wait below, which runs the event loop and would let the timer fire.
  Window().timerVexo->stop();
  editor.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
  return editor;
}

StringGridModel& EditorFixture::Grade() {
  return *EditorReceitas().GetGrade();
}

QStringList EditorFixture::Coluna(int coluna) {
  QStringList textos;
  // Row 0 is left out, so entry 0 of the result is grid row 1.
  for (int linha = 1; linha < Grade().RowCount(); ++linha) textos << Grade().Cell(coluna, linha);
  return textos;
}

void EditorFixture::Digita(int linha, const QString& valor) {
  TfrmMainForm& editor = EditorReceitas();
  Grade().SetRow(linha);
  editor.edValor->clear();
  QTest::keyClicks(editor.edValor, valor);
  QTest::keyClick(editor.edValor, Qt::Key_Return);
}

int EditorFixture::LinhaNumerica() {
  const StringGridModel& grade = Grade();
  for (int r = 1; r < grade.RowCount(); ++r) {
    // Functions count from 0 and data rows from 1, so grid row 1 asks for function 0. A row
    // without a function gets -1 and is passed over.
    const Funcao* f = EditorReceitas().GetFuncaoLinha(r - 1);
    const int formato = f ? f->TipoValidacao() : -1;
    const QString maximo = grade.Cell(StringGridModel::kColunaMaximo, r);
    if ((formato == 1 || formato == 3 || formato == 4) && maximo != grade.Cell(StringGridModel::kColunaValor, r) &&
        maximo.toDouble() < 99999)
      return r;
  }
  return 0;
}

QString EditorFixture::Nome(int modelo) {
  return UdmNexilo->modelos->GetNome(modelo);
}

std::vector<int> EditorFixture::ModelosCompletos(bool soDispositivo) {
  std::vector<int> codigos;
  for (int codigo = 2; codigo <= 118; ++codigo) {
    if (soDispositivo &&
        std::find(ModelosDispositivo.begin(), ModelosDispositivo.end(), codigo) == ModelosDispositivo.end())
      continue;
    const CopiaModelo* copia = CopiaDoModelo(codigo);
    // Counts as copied with a description, or with both a load and a save function; one of these
    // two alone is not enough.
    const bool copiada = copia && (copia->descricao || (copia->carrega && copia->salva));
    if (ConstrutorDoModelo(codigo) && copiada) codigos.push_back(codigo);
  }
  return codigos;
}

}  // namespace windowtest
