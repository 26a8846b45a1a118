#pragma once

// A key that goes down while a list or a menu is open (a drop-down list, a
// context menu, an item's drop-down editor) is the open list's: it acts on
// nothing else. The list takes it as it always does, and no shortcut of the
// window behind the list takes it as well, also when the list closes on it
// (a drop-down list closes on Esc's shortcut override without claiming it:
// the window's Esc would close the window on the same press).
//
// Installed once for the application, with the key filter of the windows
// (FiltraTeclasDeOutraJanela), ahead of it.
void FiltraTeclasDaListaAberta();
