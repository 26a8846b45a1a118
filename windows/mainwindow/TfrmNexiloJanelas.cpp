// Where the windows that the main window opens but does not own plug in: the
// recipe editor window (edit, new recipe; the transfers use it in
// TfrmNexiloEnvio.cpp), and the recipe file import and export dialogs.
#include "windows/exchange/TfrmExportar.h"
#include "windows/exchange/TfrmImportar.h"
#include "windows/MainWindowAndEditor.h"
#include "windows/mainwindow/TfrmNexilo.h"

// The editor window on a stored recipe; true when it closed with the recipe saved.
bool TfrmNexilo::AbreEditor(const Receita& receita) {
  TfrmMainForm& editor = EditorReceitas();
  editor.EditaReceita(receita);
  return editor.exec() == QDialog::Accepted;
}

// The editor window on a new recipe of the chosen model; true when it was saved.
bool TfrmNexilo::AbreEditorNovo(const QString& modelo) {
  TfrmMainForm& editor = EditorReceitas();
  editor.nomeModeloEscolhido = modelo;
  editor.SetModo(TfrmMainForm::kModoNovo);
  return editor.exec() == QDialog::Accepted;
}

// The import dialog on the chosen file; true when it may have added recipes.
bool TfrmNexilo::ImportaArquivo(const QString& arquivo) {
  return ExecutaImportacao(this, arquivo);
}

// The export kind chooser and the export dialog.
void TfrmNexilo::ExportaArquivos() {
  ExecutaExportacao(this);
}

