#pragma once

// Enter, or the keypad's Enter, on a focused push or tool button clicks it,
// as Space does, in every window of the program; a held Enter clicks once,
// on its press. A check box or a radio button keeps Enter for its dialog.
//
// Installed once for the application; each window with such buttons asks
// for it, before the key filter of the windows (FiltraTeclasDeOutraJanela),
// so that a repeat of a key that went down in another window never gets here.
void EnterNosBotoes();
