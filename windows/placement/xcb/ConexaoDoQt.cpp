/*
 * Borrows the X connection that Qt already holds and turns names into atoms, with one blocking
 * round trip to the server for each name.
 */
#include "windows/placement/xcb/ConexaoDoQt.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>

xcb_connection_t* ConexaoDoQt() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atomo(xcb_connection_t* c, const char* nome) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr);
  // A failed request gives a null reply.
  const xcb_atom_t atomo = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return atomo;
}
