#pragma once
#include <QWindow>
#include <QtGlobal>

#include <functional>
#include <memory>

class QAbstractNativeEventFilter;

// Whether the window manager's close of the window (WM_DELETE_WINDOW) waits
// in Qt's queue of the X server's events, not yet taken. False where Qt does
// not run on X, and where the look into that queue is absent: Qt of version
// versaoDoQt (the running one's) is not the one built against (FilaDoQt.h).
bool FechamentoPedidoNoXcb(WId janela, const char* versaoDoQt = qVersion());

// Runs the events waiting until the window's close has been taken, within a
// bound, dropping the person's input meanwhile: keys, buttons, the pointer's
// moves and every other window's close.
void TomaSoOFechamentoNoXcb(WId janela);

// Runs the events waiting, those that turns without the person's input held
// back included (which the look of FechamentoPedidoNoXcb does not see),
// dropping the person's input, until the server has answered a request
// sent now, within a bound: the window manager's close of the window goes
// on to the filters installed before (see DesviaFechamentoNoXcb), every
// other window's close is dropped.
void TomaEntradaRetidaNoXcb(WId janela);

// While the filter answered lives, the window manager's close of the window
// runs `aoFechar` as Qt takes it from the server's events, and goes no
// further: Qt would drop it while a modal window blocks the window. None
// where Qt does not run on X.
std::unique_ptr<QAbstractNativeEventFilter> DesviaFechamentoNoXcb(WId janela, std::function<void()> aoFechar);
