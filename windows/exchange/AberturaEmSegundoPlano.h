#pragma once

class ClManipulaDadosRec;
class QProgressBar;
class QWidget;

// How an opening of a file from elsewhere ended.
enum class Abertura { Aberta, Recusada, Cancelada };

// Opens a file from elsewhere (ClManipulaDadosRec::AbreExistente, whose
// checks read the whole file) on a thread of its own: the windows keep
// being drawn and answering however slow the medium. Once the opening has
// run a second (platform clock) and the copy's own delay, the copy's
// progress box shows over `dono`, `barra` running meanwhile. Its Cancel
// stops the checks at the engine's next turn (a read in hand ends first)
// and answers Cancelada, whatever the opening did: the caller drops the
// file. Until the box shows, the person's clicks and keys wait, as during
// a copy.
Abertura AbreEmSegundoPlano(QWidget& dono, QProgressBar& barra, ClManipulaDadosRec& dados, bool gravar = false);
