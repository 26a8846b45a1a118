#pragma once
// The X connection Qt draws the program's windows on, where Qt runs on X.
#include <xcb/xcb.h>

// None where Qt does not run on X.
xcb_connection_t* ConexaoDoQt();
// The server's atom of the name; XCB_ATOM_NONE when it does not answer.
xcb_atom_t Atomo(xcb_connection_t* c, const char* nome);
