#pragma once

#include <QEvent>
#include <QWindow>

class QKeyEvent;

// A key belongs to the window that saw it go down: its auto-repeats and its
// release never reach another window. Enter on a button that opens a dialog
// goes down in the main window; without this the dialog would take the
// release (or a repeat of the held key) as its own Enter and close at once.
// Within its window the key belongs to the control that had the focus when
// it went down: a box its press opened and gave the focus to does not take
// the repeats as typing.
//
// What it covers: the key events of physical keys (press, release, repeat
// and a shortcut's override) that reach the program's widgets. Text that an
// input method or a compose sequence commits comes as an input method event,
// not a key event, and is let through. A key whose press no window of ours
// saw (it went down in another program and the focus came here while it was
// held) is left alone, whatever it did here before. A window's claim on a
// key lasts as long as the key's hold, also once the window is gone.
//
// Installed once for the application; each window that opens others asks
// for it, after installing any filter of its own on the application. It
// brings the open list's claim on its keys (FiltraTeclasDaListaAberta). Where
// Qt runs on an X server, the server's own key events are read as well (see
// TeclaNoServidor).
void FiltraTeclasDeOutraJanela();

// A key event as the window system sent it, read as it comes in, ahead of
// Qt's delivery: the key's native scan code, the server's time and the
// native window it went to. Qt drops a key event sent to a window a dialog
// blocks, or to one that has just closed; this tells the filter where such
// a key went down, and which presses are a held key's repeats. Fed by the
// reading of the X server's events; without it the filter goes by what Qt
// delivers.
void TeclaNoServidor(QEvent::Type tipo, quint32 codigo, quint64 momento, WId janela);

// Whether the key press being delivered is a held key's repeat, in either
// form it comes (see the filter): Qt marks an X server's repeats only now and
// then. For what acts on a press and must act once while the key is held.
// Without the filter installed, Qt's mark alone.
bool TeclaRepetida(const QKeyEvent& evento);
