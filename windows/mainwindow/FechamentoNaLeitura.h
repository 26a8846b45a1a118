#pragma once
#include <QtGlobal>

class QWidget;

// A device read runs no window events: the person's keys and clicks wait for
// its end, as they always did, and act then. The window manager's close of
// the main window is taken during the read all the same, alone: when it
// waits among the events, the events run with the person's input dropped
// (the program ends), the close reaches the window, and the window ends the
// work on the device (TUArt::Encerra). For TUArt::OnReadWait; it costs a
// look at the queue otherwise.
//
// A close the window would not take now (a modal window over it) is left
// where it is, as at any time. Only where Qt runs on X, and where the Qt
// running, of version versaoDoQt, is the one the program was built against
// (the look into Qt's queue is Qt's private interface); elsewhere the close
// waits for the read's end.
void TomaFechamentoNaLeitura(QWidget& principal, const char* versaoDoQt = qVersion());

// Whether a close that comes during a device read is taken during it: where
// Qt runs on X and is the version built against. Elsewhere the close waits
// among the events for the read's end.
bool FechamentoTomadoNaLeitura(const char* versaoDoQt = qVersion());
