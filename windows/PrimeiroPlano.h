#pragma once

// Bringing the running editor forward, as another start of the program asks.

// The main window back from the task bar, and the window the user works in
// (the modal dialog on top, else the main window) raised and activated.
void TrazAplicacaoFrente();

// Another start asked the editor to come forward: the recipe editor window's
// restore when that window exists, else the application to the front.
void TrazEditorFrente();
