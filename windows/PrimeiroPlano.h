#pragma once

// Bringing the running editor forward, as another start of the program asks.

#include "platform/SingleInstance.h"

// The main window back from the task bar, and the window the user works in
// (the modal dialog on top, else the main window) raised and activated.
void TrazAplicacaoFrente();

// Another start asked the editor to come forward: the recipe editor window's
// restore when that window exists, else the application to the front.
void TrazEditorFrente();

// One editor per user on the one database and device: the start's claim.
// When this start runs the editor, it comes forward from now on when another
// start asks; when a running editor held its lock without answering, the user
// is told.
platform::SingleInstance::Claim PartidaUnica(platform::SingleInstance& unica);
