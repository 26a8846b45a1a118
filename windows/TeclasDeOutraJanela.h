#pragma once

// A key belongs to the window that saw it go down: its auto-repeats and its
// release never reach another window. Enter on a button that opens a dialog
// goes down in the main window; without this the dialog would take the
// release (or a repeat of the held key) as its own Enter and close at once.
// Installed once for the application; each window that opens others asks
// for it, after installing any filter of its own on the application.
void FiltraTeclasDeOutraJanela();
