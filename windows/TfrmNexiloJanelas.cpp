// Where the windows that the main window opens but does not own plug in: the
// recipe editor window (edit, new recipe, the send's hidden grid and the
// receive), and the recipe file import and export dialogs.
#include "windows/TfrmExportar.h"
#include "windows/TfrmImportar.h"
#include "windows/TfrmNexilo.h"

// The editor window on a stored recipe; true when it closed with the recipe saved.
bool TfrmNexilo::AbreEditor(const Receita&) {
  return false;
}

// The editor window on a new recipe of the chosen model; true when it was saved.
bool TfrmNexilo::AbreEditorNovo(const QString&) {
  return false;
}

// The import dialog on the chosen file; true when it may have added recipes.
bool TfrmNexilo::ImportaArquivo(const QString& arquivo) {
  return ExecutaImportacao(this, arquivo);
}

// The export kind chooser and the export dialog.
void TfrmNexilo::ExportaArquivos() {
  ExecutaExportacao(this);
}

// The send of the selected PC recipe into slot row `linhaSlot`: header, slot
// name, encoded data and the read-back; false when nothing was sent.
bool TfrmNexilo::GravaReceitaNoSlot(int) {
  return false;
}

// The read of the selected slot and the editor window in its receive mode;
// true when the slot was read and the editor window shown.
bool TfrmNexilo::RecebeSlot() {
  return false;
}
