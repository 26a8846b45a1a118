#pragma once
#include <QWindow>

// Whether the window manager's close of the window (WM_DELETE_WINDOW) waits
// in Qt's queue of the X server's events, not yet taken. False where Qt does
// not run on X.
bool FechamentoPedidoNoXcb(WId janela);

// Runs the events waiting until the window's close has been taken, within a
// bound, dropping the person's input meanwhile: keys, buttons, the pointer's
// moves and every other window's close.
void TomaSoOFechamentoNoXcb(WId janela);
