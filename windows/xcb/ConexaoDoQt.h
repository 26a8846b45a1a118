#pragma once
// Qt's own connection to the X server, for what the windows ask of the
// server directly.
#include <xcb/xcb.h>

// None where Qt does not run on X.
xcb_connection_t* ConexaoDoQt();
// The atom of the name; XCB_ATOM_NONE when the server gives none.
xcb_atom_t Atomo(xcb_connection_t* c, const char* nome);
