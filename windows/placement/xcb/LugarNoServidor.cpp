/*
 * Finds where a window stands on the screen and how wide a frame the window manager would put
 * round one. The place is read over Qt's own connection with two blocking requests. The margins
 * come from a probe window on a short-lived second connection: it is created, typed, announced to
 * the manager and then watched for a property change until a deadline. Both give nothing where Qt
 * does not run on X.
 */
#include "windows/placement/LugarNoServidor.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "windows/placement/xcb/ConexaoDoQt.h"

namespace {

// However busy the machine, the manager answers well within this.
constexpr int kRespostaMs = 5000;

// _NET_FRAME_EXTENTS: left, right, top, bottom.
std::optional<QMargins> Extensoes(xcb_connection_t* c, xcb_window_t janela, xcb_atom_t extensoes) {
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, janela, extensoes, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  std::optional<QMargins> margens;
  // Four 32-bit values make 16 bytes; an absent property comes back with format 0 and leaves the
  // result empty.
  if (r != nullptr && r->format == 32 && xcb_get_property_value_length(r) == 16) {
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
    // QMargins takes left, top, right, bottom, so the middle values change places: 1, 2, 30, 4
    // becomes left 1, top 30, right 2, bottom 4.
    margens = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                       static_cast<int>(v[3]));
  }
  std::free(r);
  return margens;
}

bool Suporta(xcb_connection_t* c, xcb_window_t raiz, xcb_atom_t pedido) {
  // Reads at most 4096 atoms, so one further down the list counts as not supported.
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c, xcb_get_property(c, 0, raiz, Atomo(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr);
  bool suporta = false;
  if (r != nullptr && r->format == 32) {
    const auto* atomos = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
    const int quantos = xcb_get_property_value_length(r) / static_cast<int>(sizeof(xcb_atom_t));
    suporta = std::find(atomos, atomos + quantos, pedido) != atomos + quantos;
  }
  std::free(r);
  return suporta;
}

// The manager answers by setting the property on a window of the kind that
// has never shown, an event that Qt's connection would take: it is asked on a
// connection of the program's own, to the display Qt took (DISPLAY).
std::optional<QMargins> Pergunta(bool dialogo) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  std::optional<QMargins> margens;
  // xcb_connect does not return null on failure, so the error is tested here and the disconnect
  // below runs either way.
  if (xcb_connection_has_error(c) == 0) {
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pedido = Atomo(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extensoes = Atomo(c, "_NET_FRAME_EXTENTS");
    if (Suporta(c, raiz, pedido)) {
      const xcb_window_t sonda = xcb_generate_id(c);
      const uint32_t eventos = XCB_EVENT_MASK_PROPERTY_CHANGE;
      // Property events are selected at creation, before the request goes out, so the answer
      // cannot slip by unseen.
      xcb_create_window(c, XCB_COPY_FROM_PARENT, sonda, raiz, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                        XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventos);
      const xcb_atom_t tipo = Atomo(c, dialogo ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL");
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, sonda, Atomo(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                          &tipo);
      xcb_client_message_event_t m{};
      m.response_type = XCB_CLIENT_MESSAGE;
      m.format = 32;
      m.window = sonda;
      m.type = pedido;
      xcb_send_event(c, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                     reinterpret_cast<const char*>(&m));
      // Without the flush the request could stay in the local buffer while the loop waits for its
      // answer.
      xcb_flush(c);
      const QDeadlineTimer prazo(kRespostaMs);
      bool respondeu = false;
      while (!respondeu && !prazo.hasExpired() && xcb_connection_has_error(c) == 0) {
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        // Waits only for the time left, so other events do not restart the limit: one at 2000 ms
        // leaves 3000. A negative timeout would make poll wait forever.
        poll(&p, 1, static_cast<int>(std::max<qint64>(prazo.remainingTime(), 0)));
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
          const auto* mudanca = reinterpret_cast<const xcb_property_notify_event_t*>(e);
          // The mask drops the bit that marks events sent by another client.
          respondeu = respondeu || ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && mudanca->window == sonda &&
                                    mudanca->atom == extensoes);
          std::free(e);
        }
      }
      if (respondeu) margens = Extensoes(c, sonda, extensoes);
      xcb_destroy_window(c, sonda);
      xcb_flush(c);
    }
  }
  xcb_disconnect(c);
  return margens;
}

}  // namespace

std::optional<QRect> LugarNoServidor(const QWindow& nativa) {
  xcb_connection_t* c = ConexaoDoQt();
  // The handle is tested first because winId() would create the native window.
  if (c == nullptr || nativa.handle() == nullptr) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(nativa.winId());
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
  if (g == nullptr) return std::nullopt;
  // The geometry's own x and y are relative to the parent, which may be a frame, so the window's
  // corner is translated to the root.
  xcb_translate_coordinates_reply_t* t =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, g->root, 0, 0), nullptr);
  std::optional<QRect> lugar;
  if (t != nullptr) lugar = QRect(t->dst_x, t->dst_y, g->width, g->height);
  std::free(t);
  std::free(g);
  return lugar;
}

std::optional<QMargins> MargensPedidas(bool dialogo) {
  if (ConexaoDoQt() == nullptr) return std::nullopt;
  // The outer optional tells whether the kind was asked, the inner one holds the answer. An empty
  // answer is kept too, so a silent manager costs the wait once for each kind.
  static std::optional<std::optional<QMargins>> respostas[2];
  std::optional<std::optional<QMargins>>& resposta = respostas[dialogo ? 1 : 0];
  if (!resposta) resposta = Pergunta(dialogo);
  return *resposta;
}
