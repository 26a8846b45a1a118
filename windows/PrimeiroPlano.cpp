/*
 * Brings forward whichever window can take the user's input, with the recipe editor's own restore
 * going first when that window exists.
 */
#include "windows/PrimeiroPlano.h"

#include <QApplication>
#include <QWidget>

#include "windows/MainWindowAndEditor.h"
#include "windows/editor/EditorEntry.h"

void TrazAplicacaoFrente() {
  if (frmNexilo != nullptr && frmNexilo->isMinimized()) {
    // Clears only the minimised bit, so a window minimised while maximised comes back maximised.
    frmNexilo->setWindowState(frmNexilo->windowState() & ~Qt::WindowMinimized);
  }
  QWidget* frente = QApplication::activeModalWidget();
  if (frente == nullptr) frente = frmNexilo;
  // A hidden window is left hidden.
  if (frente == nullptr || !frente->isVisible()) return;
  if (frente->isMinimized()) frente->setWindowState(frente->windowState() & ~Qt::WindowMinimized);
  frente->raise();
  frente->activateWindow();
}

void TrazEditorFrente() {
  if (frmMainForm != nullptr) {
    frmMainForm->Restaura();
  } else {
    TrazAplicacaoFrente();
  }
}
