#pragma once
#include <functional>

class ClManipulaDadosRec;
class QProgressBar;
class QWidget;

// How an opening of a file from elsewhere ended. Fechada: the window
// manager closed the window that the box showed over; the opening was
// cancelled, and that window gets its close once the caller has returned to
// the event loop (the caller opens no window meanwhile).
enum class Abertura { Aberta, Recusada, Cancelada, Fechada };

// Runs `abre` (ClManipulaDadosRec::AbreExistente on `dados`, whose checks
// read the whole file, and what reads the file right after) on a thread of
// its own: the windows keep being drawn and answering however slow the
// medium. Once the opening has run a second (platform clock) and the copy's
// own delay, the copy's progress box shows over `dono` (or the window on
// screen it belongs to), `barra` running meanwhile. Its Cancel stops the
// reads at the engine's next turn (a read in hand ends first) and answers
// Cancelada, whatever the opening did: the caller drops the file. A Cancel
// given as the opening ends counts too. Until the box shows, the person's
// clicks and keys wait, as during a copy. The errors `dados` would show
// meanwhile are shown once `abre` has ended, unless it was cancelled.
// Aberta when `abre` answered true, else Recusada.
Abertura AbreEmSegundoPlano(QWidget& dono, QProgressBar& barra, ClManipulaDadosRec& dados,
                            const std::function<bool()>& abre);
